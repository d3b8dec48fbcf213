/*
 * Holds the state of the board-variant editor for its window: general fields, street and city or
 * group names, card texts with their action codes, and the other names of board terms. klad_ keeps
 * whole working copies of the board's name and card arrays. The text boxes show one square
 * (vaknummer_) and one card (stapelnummer_, kaartnummer_), which toonStraat and toonKaart load and
 * bewaarStraat and bewaarKaart write back. voorbeeld applies everything to a copy of the game
 * without touching g_. Saving validates, writes the file and only then copies the result into g_
 * and sets gesloten.
 */
#include "variant/maakzelf.h"

#include "state/bordregels.h"
#include "state/verzoeken.h"
#include "storage/linefile.h"
#include "text/boodschap.h"
#include "text/help.h"
#include "text/tweetalig.h"
#include "variant/kaarttekst.h"
#include "variant/variantbestand.h"
#include "variant/variantcontrole.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The squares whose names come from the Kans and Algemeen Fonds words, not from the editor's walk.
bool isKaartvak(int s) {
    return s == 3 || s == 8 || s == 18 || s == 23 || s == 34 || s == 37;
}

// Row i of the other names: the term's message and its two fields in the board.
constexpr int kTermBoodschap[12] = {77, 81, 79, 83, 85, 87, 89, 90, 91, 92, 93, 95};

// The row order matches kTermBoodschap. pasToe relies on rows 6, 7 and 8 being the start, Kans and
// Fonds terms.
std::array<QString*, 12> enkelvoud(Bord& b) {
    return {&b.straatterm[1],  &b.stadterm[1],    &b.huisterm[1],   &b.hotelterm[1],
            &b.stationterm[1], &b.bedrijfterm[1], &b.startterm,     &b.kansterm,
            &b.fondsterm,      &b.gevangenisterm, &b.onbebouwdterm, &b.bankterm};
}

// Only the first six rows have a plural, which is why text7 and the i < 6 checks stop there.
std::array<QString*, 6> meervoud(Bord& b) {
    return {&b.straatterm[2], &b.stadterm[2],    &b.huisterm[2],
            &b.hotelterm[2],  &b.stationterm[2], &b.bedrijfterm[2]};
}

// The light grey of a square that belongs to no colour group.
constexpr int32_t kGeenGroep = 224 | (224 << 8) | (224 << 16);

// A card text keeps its lines with "/", the card's own line break: a real line break would
// split the line of the variant file in two.
QString kaartregel(QString tekst) {
    // The pair is replaced first so that one Windows line break becomes a single "/": "a\r\nb"
    // gives "a/b", not "a//b".
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("/"));
    tekst.replace(u'\n', u'/');
    tekst.replace(u'\r', u'/');
    return tekst;
}

int16_t alsKlein(int waarde) {
    // This clamps instead of wrapping: 40000 is stored as 32767, not as a negative number.
    return int16_t(std::clamp(waarde, -32768, 32767));
}

}  // namespace

// The constructor fills the labels from the language table, copies the board into klad_ and the
// boxes, and takes the begin_ snapshot last.
Maakzelf::Maakzelf(Game& g, Scherm& s, std::function<bool()> writeSettings)
    : g_(g), s_(s), writeSettings_(std::move(writeSettings)) {
    const TaalTabel& t = g.taal;
    const Bord& b = g.bord;

    venstertitel = t.regel(376);
    label1 = t.regel(376);
    for (int i = 0; i < 3; ++i)
        label2[size_t(i)] = t.regel(377 + i);
    check2Caption = t.regel(380);
    command1 = t.regel(381);
    label8 = boodschap(g, 382);
    for (int k = 0; k < 3; ++k)
        option1[size_t(k)] = boodschap(g, 383 + k);
    label3 = boodschap(g, 386);
    label4 = boodschap(g, 387);
    label9 = t.regel(388);
    label6 = t.regel(390);
    label7 = t.regel(391);
    for (int k = 0; k < kKaartcodes; ++k)
        combo2Items[size_t(k)] = t.regel(400 + k);
    label10 = t.regel(392);
    label12 = t.regel(414);
    label13 = t.regel(415);
    for (int i = 0; i < 12; ++i) {
        label11[size_t(i)] = boodschap(g, kTermBoodschap[i]);
        text6Standaard[size_t(i)] = t.regel(kTermBoodschap[i]);
    }
    for (int i = 0; i < 6; ++i)
        text7Standaard[size_t(i)] = t.regel(kTermBoodschap[i] + 1);
    command8 = t.regel(27);
    command6 = t.regel(393);
    command7 = t.regel(114);

    text1[0] = b.titel;
    text1[1] = g.inst.valuta;
    // A damaged file may hold another number; the editor shows it as the plainest mode.
    klad_.kladvorm = b.naamvorm >= 1 && b.naamvorm <= 3 ? b.naamvorm : 1;
    check2 = b.standaardbord == 0;
    // The picture name is loaded only when the board is not the standard one; otherwise text1[2]
    // stays empty.
    if (check2) text1[2] = b.bordplaatje;

    klad_.kladnaam = b.straatnaam;
    klad_.kladstad = b.straatstad;
    klad_.kladgroep = b.groepnaam;
    klad_.kladkaart = b.kaarttekst;
    klad_.kladwerking = b.kaartwerking;

    toonStraat();
    toonKaart();

    // enkelvoud and meervoud need a non-const Bord, and b is const, so the terms are read through
    // a copy.
    Bord kopie = b;
    const auto enkel = enkelvoud(kopie);
    const auto meer = meervoud(kopie);
    for (int i = 0; i < 12; ++i) {
        text6[size_t(i)] = *enkel[size_t(i)];
        check1[size_t(i)] = b.benamingaan[size_t(i)] != 0;
    }
    for (int i = 0; i < 6; ++i)
        text7[size_t(i)] = *meer[size_t(i)];
    focus = Veld::Naam;
    // The snapshot is taken after every field is filled, so an editor nobody has touched reports
    // no change.
    begin_ = variantFromGame(voorbeeld());
}

bool Maakzelf::gewijzigd() const {
    // Builds the whole preview each time, so text still in the boxes counts as a change.
    return variantFromGame(voorbeeld()) != begin_;
}

// --- What the window shows ---------------------------------------------------------------------

bool Maakzelf::text3Zichtbaar() const {
    // Mode 1 has no second name, and squares that are not streets never have one.
    return klad_.kladvorm != 1 && isStraat(g_.bord, vaknummer_);
}

int32_t Maakzelf::shape1() const {
    const int groep = groepnummer(g_.bord, vaknummer_);
    return groep >= 1 ? groepkleur(groep) : kGeenGroep;
}

QString Maakzelf::label5() const {
    // Message 395 or 396 is chosen by the deck, followed by the card number.
    return g_.taal.regel(stapelnummer_ == 1 ? 395 : 396) + numberText(kaartnummer_);
}

QString Maakzelf::vakAanduiding() const {
    return ::vakAanduiding(g_, vaknummer_);
}

QString Maakzelf::argumentUitleg() const {
    // combo2 is a 0-based list index and action codes start at 1, so -1 (nothing chosen) becomes
    // code 0.
    return ::argumentUitleg(g_, combo2 + 1);
}

Game Maakzelf::voorbeeld() const {
    // Works on copies of klad_ and g_, so the preview includes the boxes' current contents without
    // storing them.
    Klad k = klad_;
    bewaarStraat(k);
    bewaarKaart(k);
    Game kopie = g_;
    pasToe(kopie, k);
    return kopie;
}

QString Maakzelf::kaartVoorbeeld() const {
    return kaartTekst(voorbeeld(), stapelnummer_, kaartnummer_);
}

// --- Streets page ----------------------------------------------------------------------------

void Maakzelf::laadText3() {
    const Bord& b = g_.bord;
    text3.clear();
    if (!isStraat(b, vaknummer_)) return;
    // In mode 2 the box shows the group's name, which all streets of that group share; in mode 3
    // it shows this square's own city.
    if (klad_.kladvorm == 2)
        text3 = klad_.kladgroep[size_t(groepnummer(b, vaknummer_))];
    else if (klad_.kladvorm == 3)
        text3 = klad_.kladstad[size_t(vaknummer_)];
}

void Maakzelf::bewaarText3(Klad& k) const {
    const Bord& b = g_.bord;
    if (!isStraat(b, vaknummer_)) return;
    if (k.kladvorm == 2)
        k.kladgroep[size_t(groepnummer(b, vaknummer_))] = textLine(text3);
    else if (k.kladvorm == 3)
        k.kladstad[size_t(vaknummer_)] = textLine(text3);
}

void Maakzelf::bewaarStraat(Klad& k) const {
    k.kladnaam[size_t(vaknummer_)] = textLine(text2);
    bewaarText3(k);
}

void Maakzelf::toonStraat() {
    text2 = klad_.kladnaam[size_t(vaknummer_)];
    laadText3();
}

// Always returns false, so each check can end with return meldFout(...). The page and focus move
// to the faulty field for the window to show.
bool Maakzelf::meldFout(const QString& tekst, Pagina p, Veld v) {
    s_.bericht(tekst, g_.bord.titel, Knoppen::Ok, Icoon::Fout);
    pagina = p;
    focus = v;
    return false;
}

bool Maakzelf::controleerStraat() {
    const bool stad = text3Zichtbaar();
    // The first failing check is the one reported: empty name, empty second name, then the
    // characters of each.
    if (text2.trimmed().isEmpty())
        return meldFout(boodschap(g_, 394), Pagina::Straten, Veld::Straat);
    if (stad && text3.trimmed().isEmpty())
        return meldFout(boodschap(g_, 394), Pagina::Straten, Veld::Stad);
    if (auto fout = tekensFout(g_, label3, text2))
        return meldFout(*fout, Pagina::Straten, Veld::Straat);
    if (stad)
        if (auto fout = tekensFout(g_, label4, text3))
            return meldFout(*fout, Pagina::Straten, Veld::Stad);
    return true;
}

void Maakzelf::option1Click(int index) {
    if (index < 0 || index > 2) return;
    // What was typed as a city or group name stays with the mode it was typed in, so switching
    // back and forth loses nothing.
    bewaarText3(klad_);
    // Option index 0..2 becomes naming mode 1..3.
    klad_.kladvorm = index + 1;
    laadText3();
    focus = Veld::Geen;
}

void Maakzelf::command2Click() {
    // With bladerstap_ at -2, command3Click's step becomes -1, one square back. command3Click
    // resets it, so the next call goes forward again.
    bladerstap_ = -2;
    command3Click();
}

void Maakzelf::command3Click() {
    const int stap = bladerstap_ + 1;
    bladerstap_ = 0;
    // A square that fails its check stays shown and unsaved.
    if (!controleerStraat()) return;
    bewaarStraat(klad_);
    // The do-while always moves at least once and keeps moving past card squares. Squares 0 and 1
    // are never reached: forward from kVelden gives 2, and back from 2 gives kVelden.
    do {
        vaknummer_ += stap;
        if (vaknummer_ > kVelden) vaknummer_ = 2;
        if (vaknummer_ < 2) vaknummer_ = kVelden;
    } while (isKaartvak(vaknummer_));
    toonStraat();
    pagina = Pagina::Straten;
    focus = Veld::Straat;
}

// --- Cards page ------------------------------------------------------------------------------

void Maakzelf::toonKaart() {
    const auto c = size_t(kaartnummer_);
    const auto d = size_t(stapelnummer_);
    text4 = klad_.kladkaart[c][d];
    const int code = klad_.kladwerking[1][c][d];
    // A stored code outside 1..kKaartcodes shows as no selection, which controleerKaart then
    // refuses.
    combo2 = code >= 1 && code <= kKaartcodes ? code - 1 : -1;
    text5 = QString::number(klad_.kladwerking[2][c][d]);
}

void Maakzelf::bewaarKaart(Klad& k) const {
    const auto c = size_t(kaartnummer_);
    const auto d = size_t(stapelnummer_);
    k.kladkaart[c][d] = kaartregel(text4);
    k.kladwerking[1][c][d] = int16_t(combo2 + 1);
    // An argument that leesArgument cannot read is stored as 0.
    k.kladwerking[2][c][d] = alsKlein(leesArgument(text5).value_or(0));
}

bool Maakzelf::controleerKaart(bool tekstVerplicht) {
    // tekstVerplicht is false only when saving, so the card being shown may be saved with an empty
    // text.
    if (tekstVerplicht && text4.trimmed().isEmpty())
        return meldFout(boodschap(g_, 394), Pagina::Kaarten, Veld::Kaarttekst);
    if (combo2 < 0 || combo2 >= kKaartcodes)
        return meldFout(geenWerkingTekst(g_), Pagina::Kaarten, Veld::Werking);
    if (auto fout = argumentFout(g_, combo2 + 1, text5))
        return meldFout(*fout, Pagina::Kaarten, Veld::Argument);
    if (auto fout = tekensFout(g_, label5(), text4))
        return meldFout(*fout, Pagina::Kaarten, Veld::Kaarttekst);
    // This last check runs on the text with its slots filled in, so inserted money and street
    // names are checked as well.
    if (auto fout = kaarttekstFout(g_, kaartVoorbeeld()))
        return meldFout(*fout, Pagina::Kaarten, Veld::Kaarttekst);
    return true;
}

void Maakzelf::command4Click() {
    bladerstap_ = -2;
    command5Click();
}

void Maakzelf::command5Click() {
    const int stap = bladerstap_ + 1;
    bladerstap_ = 0;
    if (!controleerKaart(true)) return;
    bewaarKaart(klad_);
    kaartnummer_ += stap;
    // Going back also crosses decks: from Kans card 1, step -1 gives 0, which becomes Algemeen
    // Fonds card 16.
    if (kaartnummer_ > kKaarten || kaartnummer_ < 1) {
        // The decks follow each other round: Kans 1..16, then Algemeen Fonds 1..16, then Kans.
        kaartnummer_ = kaartnummer_ > kKaarten ? 1 : kKaarten;
        stapelnummer_ = stapelnummer_ == 1 ? 2 : 1;
    }
    toonKaart();
    pagina = Pagina::Kaarten;
    focus = Veld::Kaarttekst;
}

// --- General section -------------------------------------------------------------------------

void Maakzelf::check2Click() {
    check2 = !check2;
}

void Maakzelf::command1Click() {
    const bool nl = tweetaligNederlands(g_.inst);
    const QString filter = nl ? QStringLiteral("Afbeeldingen (*.png *.jpg *.jpeg *.bmp *.gif)")
                              : QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)");
    const QString naam = s_.openBestand(QStringLiteral("Open"), filter);
    if (naam.isEmpty()) return;
    // Only the file name counts: the picture belongs in the folder of the variant file.
    const qsizetype scheiding = std::max(naam.lastIndexOf(u'/'), naam.lastIndexOf(u'\\'));
    const QString bestand = naam.mid(scheiding + 1);
    // A path that ends in a separator leaves no file name and changes nothing.
    if (bestand.trimmed().isEmpty()) return;
    s_.bestandGelukt(filter, naam);
    text1[2] = bestand;
    // Choosing a picture also switches on the own-board box.
    check2 = true;
    focus = Veld::Plaatje;
}

bool Maakzelf::controleerAlgemeen() {
    // Faults in the general fields are reported on whichever page is shown, since pagina is passed
    // unchanged.
    if (auto fout = tekensFout(g_, label2[0], text1[0])) return meldFout(*fout, pagina, Veld::Naam);
    if (auto fout = tekensFout(g_, label2[1], text1[1]))
        return meldFout(*fout, pagina, Veld::Valuta);
    if (check2) {
        if (auto fout = tekensFout(g_, check2Caption, text1[2]))
            return meldFout(*fout, pagina, Veld::Plaatje);
        if (auto fout = bordplaatjeFout(g_, text1[2]))
            return meldFout(*fout, pagina, Veld::Plaatje);
    }
    return true;
}

// --- Other names -----------------------------------------------------------------------------

bool Maakzelf::controleerBenamingen() {
    for (int i = 0; i < 12; ++i) {
        // The first loop requires text only in rows that are switched on. The second loop checks
        // the characters of every row, switched on or not.
        if (!check1[size_t(i)]) continue;
        if (text6[size_t(i)].trimmed().isEmpty() || (i < 6 && text7[size_t(i)].trimmed().isEmpty()))
            return meldFout(boodschap(g_, 397), Pagina::Benamingen, Veld::Term);
    }
    for (int i = 0; i < 12; ++i) {
        if (auto fout = tekensFout(g_, label11[size_t(i)], text6[size_t(i)]))
            return meldFout(*fout, Pagina::Benamingen, Veld::Term);
        if (i < 6)
            if (auto fout = tekensFout(g_, label11[size_t(i)], text7[size_t(i)]))
                return meldFout(*fout, Pagina::Benamingen, Veld::Term);
    }
    return true;
}

// --- Saving ----------------------------------------------------------------------------------

bool Maakzelf::kiesBestand(QString& pad) {
    const QString titel = g_.bord.titel;
    // This offers to overwrite the file already loaded, but only when zonderVerzoek gives 0 for
    // the variant number and a path is known. Answering no falls through to the save dialog.
    if (zonderVerzoek(g_.inst.variantnummer) == 0 && !g_.inst.variantpad.trimmed().isEmpty()) {
        if (s_.bericht(boodschap(g_, 398), titel, Knoppen::JaNee, Icoon::Vraag) == Antwoord::Ja) {
            pad = g_.inst.variantpad;
            return true;
        }
    }
    for (;;) {
        QString naam = s_.bewaarBestand(g_.taal.regel(393), QStringLiteral("*.mpv"));
        if (naam.trimmed().isEmpty()) return false;
        // The extension is compared without regard to case, so "BORD.MPV" keeps its name and
        // "bord" becomes "bord.mpv".
        if (naam.right(4).toLower() != u".mpv") naam += QStringLiteral(".mpv");
        if (!QFileInfo::exists(naam)) {
            pad = naam;
            return true;
        }
        const Antwoord a =
            s_.bericht(boodschap(g_, 399), titel, Knoppen::JaNeeAnnuleer, Icoon::Vraag);
        if (a == Antwoord::Annuleer) return false;
        // Nee asks for another name, because the loop shows the save dialog again.
        if (a == Antwoord::Ja) {
            pad = naam;
            return true;
        }
    }
}

void Maakzelf::pasToe(Game& doel, const Klad& k) const {
    Bord& b = doel.bord;
    b.straatnaam = k.kladnaam;
    b.straatstad = k.kladstad;
    // Enabled terms first go onto their squares trimmed. The non-empty terms written further down
    // come later and win.
    if (check1[6]) b.straatnaam[1] = text6[6].trimmed();
    for (int s : {8, 23, 37})
        if (check1[7]) b.straatnaam[size_t(s)] = text6[7].trimmed();
    for (int s : {3, 18, 34})
        if (check1[8]) b.straatnaam[size_t(s)] = text6[8].trimmed();

    b.groepnaam = k.kladgroep;
    b.titel = textLine(text1[0]);
    doel.inst.valuta = textLine(text1[1]);

    b.kaarttekst = k.kladkaart;
    b.kaartwerking = k.kladwerking;

    const QString plaatje = textLine(text1[2]).trimmed();
    // A checked box with an empty picture name leaves standaardbord and bordplaatje as the copied
    // game had them. Unchecking keeps the old picture name but marks the board as standard.
    if (check2 && !plaatje.isEmpty()) {
        b.standaardbord = 0;
        b.bordplaatje = plaatje;
    } else if (!check2) {
        b.standaardbord = 1;
    }

    for (int i = 0; i < 12; ++i)
        b.benamingaan[size_t(i)] = check1[size_t(i)] ? 1 : 0;
    const auto enkel = enkelvoud(b);
    const auto meer = meervoud(b);
    for (int i = 0; i < 12; ++i)
        *enkel[size_t(i)] = textLine(text6[size_t(i)]);
    for (int i = 0; i < 6; ++i)
        *meer[size_t(i)] = textLine(text7[size_t(i)]);

    if (!b.kansterm.isEmpty())
        for (int s : {8, 23, 37})
            b.straatnaam[size_t(s)] = b.kansterm;
    if (!b.fondsterm.isEmpty())
        for (int s : {3, 18, 34})
            b.straatnaam[size_t(s)] = b.fondsterm;
    if (!b.startterm.isEmpty()) b.straatnaam[1] = b.startterm;
    if (!b.gevangenisterm.isEmpty()) b.straatnaam[0] = b.gevangenisterm;

    for (int niveau = 0; niveau <= 5; ++niveau)
        b.bouwtekst[size_t(niveau)] = boodschap(doel, 70 + niveau, {}, {}, {}, {}, "geenhoofd");
    b.naamvorm = int16_t(k.kladvorm);
}

void Maakzelf::command6Click() {
    // Checks run in this order and stop at the first fault; meldFout has already moved the page
    // and focus to it.
    if (!controleerStraat()) return;
    if (!controleerSteden()) return;
    if (!controleerBenamingen()) return;
    // The card shown is stored as it is, also with an empty text; what it stores must still
    // make a working card.
    if (!controleerKaart(false)) return;
    if (!controleerAlgemeen()) return;

    // The edits go into a copy, so klad_ changes only after the file is written.
    Klad k = klad_;
    bewaarStraat(k);
    bewaarKaart(k);
    Game kopie = g_;
    pasToe(kopie, k);
    // The file as it would be written gets the same whole-file check as every reader of variant
    // files, so the editor never saves a board that the choice window or the runner refuses.
    if (!controleerBestand(variantToLines(variantFromGame(kopie), g_.inst.taal, g_.prog.versie)))
        return;

    QString pad;
    if (!kiesBestand(pad)) return;

    // The file is written before anything changes: when it cannot be written, the game, the
    // settings and any old file stay exactly as they were and the editor stays open.
    QString reden;
    if (!writeVariantFile(pad, variantFromGame(kopie), g_.inst.taal, g_.prog.versie, &reden)) {
        meldFout(schrijfFoutTekst(g_, reden), pagina, Veld::Geen);
        return;
    }

    // Only from here on are the editor, the game and the settings changed.
    s_.bestandGelukt(QStringLiteral("*.mpv"), pad);
    klad_ = k;
    g_.bord = kopie.bord;
    g_.inst.valuta = kopie.inst.valuta;
    g_.inst.variantpad = pad;
    g_.inst.variantnummer = 0;
    // The result of writing the settings is not checked; an empty callback is skipped.
    if (writeSettings_) writeSettings_();
    bewaard = true;
    gesloten = true;
}

bool Maakzelf::controleerSteden() {
    // The city or group box is checked on each square as the player leaves it, but a change of
    // naming mode brings up names of squares never visited in that mode: each must be there.
    if (klad_.kladvorm != 2 && klad_.kladvorm != 3) return true;
    // The current square's unsaved boxes are included. Each street is checked, so in mode 2 a
    // group's name is checked once for each of its streets.
    Klad k = klad_;
    bewaarStraat(k);
    const Bord& b = g_.bord;
    for (int s = 2; s <= kVelden; ++s) {
        if (!isStraat(b, s)) continue;
        const QString& naam =
            k.kladvorm == 2 ? k.kladgroep[size_t(groepnummer(b, s))] : k.kladstad[size_t(s)];
        if (!naam.trimmed().isEmpty()) continue;
        // Before jumping to the square with no name, the current square's boxes are kept in klad_.
        bewaarStraat(klad_);
        vaknummer_ = s;
        toonStraat();
        return meldFout(boodschap(g_, 394), Pagina::Straten, Veld::Stad);
    }
    return true;
}

bool Maakzelf::controleerBestand(const QStringList& regels) {
    const VariantControle controle = controleerVariant(regels);
    if (!controle.fout) return true;
    const QString tekst =
        tweetalig(g_.inst, QStringLiteral("De spelvariant is niet opgeslagen:\n%1"),
                  QStringLiteral("The variant was not saved:\n%1"))
            .arg(variantfout(g_.inst, controle));
    // Where the page can show what is wrong, it goes there.
    const int r = controle.regel;
    if (r >= 10 && r <= 89) {
        const int vak = (r - 10) / 2 + 1;
        if (vak >= 2 && !isKaartvak(vak)) {
            bewaarStraat(klad_);
            vaknummer_ = vak;
            toonStraat();
            return meldFout(tekst, Pagina::Straten, Veld::Straat);
        }
    } else if (r >= 98 && r <= 193) {
        bewaarKaart(klad_);
        stapelnummer_ = r < 146 ? 1 : 2;
        kaartnummer_ = (r - (stapelnummer_ == 1 ? 98 : 146)) / 3 + 1;
        toonKaart();
        return meldFout(tekst, Pagina::Kaarten, Veld::Kaarttekst);
    }
    return meldFout(tekst, pagina, Veld::Geen);
}

void Maakzelf::command7Click() {
    // Closes without writing anything back to the game.
    gesloten = true;
}

void Maakzelf::sluitVerzoek() {
    if (gesloten) return;
    if (!gewijzigd()) {
        command7Click();
        return;
    }
    // Ja runs the full save, which keeps the editor open if any check or the write fails. Annuleer
    // leaves everything as it is.
    const Antwoord a = s_.bericht(
        tweetalig(g_.inst, QStringLiteral("Wil je de wijzigingen in je spelvariant opslaan?"),
                  QStringLiteral("Do you want to save the changes to your variant?")),
        g_.bord.titel, Knoppen::JaNeeAnnuleer, Icoon::Vraag);
    if (a == Antwoord::Ja)
        command6Click();
    else if (a == Antwoord::Nee)
        command7Click();
}

void Maakzelf::command8Click() {
    // The help window opens over the editor on its instructions; the editor stays as it is.
    toonHelp(g_, s_, Helppagina::editor);
}
