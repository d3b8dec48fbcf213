/*
 * Keeps the game's message history and writes it out as text. A Verslaggever wraps the real port,
 * and each port call that waits or draws first checks the message line, so lines, message boxes
 * and cards enter the Geschiedenis in the order the player saw them. Round and player on turn are
 * stored only while a game runs. alsRegel flattens one entry to one line, alsTekst joins entries
 * from a start index, and bewaarGeschiedenis asks for a file and writes that text through
 * schrijfGeschiedenis.
 */
#include "engine/geschiedenis.h"

#include "engine/kansfonds.h"
#include "port/bediening.h"
#include "state/game.h"
#include "text/tweetalig.h"

#include <QFileInfo>
#include <QSaveFile>

// The two vectors grow together, so index i in meldingen_ and alleenHier_ names the same entry;
// anything that removes from one must remove from the other.
void Geschiedenis::voegToe(Melding m, bool alleenHier) {
    meldingen_.push_back(std::move(m));
    alleenHier_.push_back(alleenHier);
}

void Geschiedenis::wis() {
    meldingen_.clear();
    alleenHier_.clear();
    // generatie_ rises on every clear, even of an empty history, so a view comparing it with the
    // value it last saw knows its count of read entries is stale.
    ++generatie_;
}

QString Geschiedenis::alsRegel(const Melding& m, bool nederlands) {
    QString tekst = m.tekst;
    // "\r\n" goes first; the single-character passes alone would turn it into " /  / ".
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
    tekst.replace(u'\r', QStringLiteral(" / "));
    tekst.replace(u'\n', QStringLiteral(" / "));
    QString regel;
    // Round 0 means outside a game and gets no label; round 3 in English gives "[Round 3] ".
    if (m.ronde > 0)
        regel = (nederlands ? QStringLiteral("[Ronde %1] ") : QStringLiteral("[Round %1] "))
                    .arg(m.ronde);
    // A chat line says who typed it, not whose turn it was.
    if (m.soort == Soort::chat)
        return regel + QStringLiteral("[Chat] ") + m.naam + QStringLiteral(": ") + tekst;
    // Player 0 means nobody on turn, so the name is left off even if one was stored.
    if (m.speler > 0 && !m.naam.isEmpty()) regel += m.naam + QStringLiteral(": ");
    return regel + tekst;
}

QString Geschiedenis::alsTekst(bool nederlands, int vanaf) const {
    QString tekst;
    // A negative vanaf counts from 0; a vanaf past the end gives an empty string.
    for (size_t i = size_t(std::max(0, vanaf)); i < meldingen_.size(); ++i) {
        tekst += alsRegel(meldingen_[i], nederlands);
        tekst += u'\n';
    }
    return tekst;
}

QString schrijfGeschiedenis(const QString& pad, const QString& tekst) {
    // QSaveFile writes to a temporary file and replaces the target only on commit.
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Text)) return bestand.errorString();
    const QByteArray bytes = tekst.toUtf8();
    // On a short write the error is read before cancelWriting, so the partial file never replaces
    // the target and the reason is kept.
    if (bestand.write(bytes) != bytes.size()) {
        const QString fout = bestand.errorString();
        bestand.cancelWriting();
        return fout;
    }
    if (!bestand.commit()) return bestand.errorString();
    // An empty string means success; callers test isEmpty.
    return {};
}

GeschiedenisTeksten geschiedenisTeksten(const Game& g) {
    const Instellingen& i = g.inst;
    return {
        tweetalig(i, QStringLiteral("&Spelverloop"), QStringLiteral("Game &history")),
        tweetalig(i, QStringLiteral("Spelverloop"), QStringLiteral("Game history")),
        tweetalig(i, QStringLiteral("&Kopiëren"), QStringLiteral("&Copy")),
        tweetalig(i, QStringLiteral("&Opslaan als tekst..."), QStringLiteral("&Save as text...")),
        tweetalig(i, QStringLiteral("Alle meldingen van dit spel"),
                  QStringLiteral("Every message of this game"))};
}

void bewaarGeschiedenis(const Game& g, Scherm& scherm, const Geschiedenis& h) {
    const Instellingen& i = g.inst;
    const QString titel =
        tweetalig(i, QStringLiteral("Spelverloop opslaan"), QStringLiteral("Save game history"));
    for (;;) {
        QString pad = scherm.bewaarBestand(titel, QStringLiteral("*.txt"));
        if (pad.isEmpty()) return;
        // "verloop" becomes "verloop.txt", and the existence check below tests that new name.
        if (QFileInfo(pad).suffix().isEmpty()) pad += QStringLiteral(".txt");
        if (QFileInfo::exists(pad)) {
            const Antwoord a =
                scherm.bericht(tweetalig(i, QStringLiteral("%1 bestaat al. Overschrijven?"),
                                         QStringLiteral("%1 already exists. Overwrite it?"))
                                   .arg(QFileInfo(pad).fileName()),
                               titel, Knoppen::JaNeeAnnuleer, Icoon::Vraag);
            // No reopens the save dialog for another name; Cancel or any other answer ends without
            // writing.
            if (a == Antwoord::Nee) continue;
            if (a != Antwoord::Ja) return;
        }
        const QString fout = schrijfGeschiedenis(pad, h.alsTekst(tweetaligNederlands(i)));
        if (fout.isEmpty()) {
            scherm.bestandGelukt(QStringLiteral("*.txt"), pad);
            return;
        }
        scherm.bericht(tweetalig(i, QStringLiteral("Het spelverloop is niet opgeslagen: %1"),
                                 QStringLiteral("The game history was not saved: %1"))
                           .arg(fout),
                       titel, Knoppen::Ok, Icoon::Fout);
        return;
    }
}

void Verslaggever::schrijf(Geschiedenis::Soort soort, const QString& tekst) {
    // A game nobody sees keeps no history: nobody will read it. A window that watches a table
    // elsewhere shows that table's history, not one of its own.
    if (g_.prog.ongezien || stil_ || tekst.trimmed().isEmpty()) return;
    const Spel& sp = g_.spel;
    Geschiedenis::Melding m;
    // Outside a game round and player stay 0; a beurt outside 1..kMaxSpelers leaves the player 0
    // and the name empty.
    if (sp.spelbezig == 1) {
        m.ronde = sp.ronde;
        if (sp.beurt >= 1 && sp.beurt <= kMaxSpelers) {
            m.speler = sp.beurt;
            m.naam = sp.spelernaam[size_t(sp.beurt)];
        }
    }
    m.soort = soort;
    m.tekst = tekst;
    geschiedenis_.voegToe(std::move(m), alleenHier_);
}

void Verslaggever::kijkNaarRegel() {
    if (g_.prog.ongezien || bed_.tekstveld1 == laatsteRegel_) return;
    // The line is remembered before schrijf, so a line schrijf drops, blank or while stil, is not
    // tried again.
    laatsteRegel_ = bed_.tekstveld1;
    schrijf(Geschiedenis::Soort::regel, laatsteRegel_);
}

void Verslaggever::begin() {
    // With laatsteRegel_ empty, the next port call writes whatever non-blank line then stands as
    // the new history's first entry.
    geschiedenis_.wis();
    laatsteRegel_.clear();
}

namespace {

// The history's last entry is this message box again, in the same round and turn.
bool herhaling(const Geschiedenis& h, const Game& g, const QString& tekst) {
    if (h.aantal() == 0) return false;
    const Geschiedenis::Melding& m = h.melding(h.aantal() - 1);
    const Spel& sp = g.spel;
    const bool inSpel = sp.spelbezig == 1;
    // These rules match schrijf's, so the comparison uses the round and player schrijf would have
    // stored now.
    const int speler = inSpel && sp.beurt >= 1 && sp.beurt <= kMaxSpelers ? sp.beurt : 0;
    return m.soort == Geschiedenis::Soort::bericht && m.tekst == tekst &&
           m.ronde == (inSpel ? sp.ronde : 0) && m.speler == speler;
}

}  // namespace

Antwoord Verslaggever::bericht(const QString& tekst, const QString& titel, Knoppen knoppen,
                               Icoon icoon) {
    // The line may have changed just before the box: the order is the order the player saw.
    kijkNaarRegel();
    // A box that says again what the one just written said (a suggestion asked for once more)
    // adds nothing to the history; it is written once.
    if (!herhaling(geschiedenis_, g_, tekst)) schrijf(Geschiedenis::Soort::bericht, tekst);
    // The box is written before it is shown, so the history already holds it while the player
    // answers.
    return binnen_.bericht(tekst, titel, knoppen, icoon);
}

void Verslaggever::toon(VensterModel& model) {
    kijkNaarRegel();
    if (model.soort() == Venster::Kansfonds) {
        // The cast relies on soort() having reported Kansfonds; the card is written as "label1:
        // label2".
        const auto& kaart = static_cast<const Kansfonds&>(model);
        schrijf(Geschiedenis::Soort::kaart, kaart.label1 + QStringLiteral(": ") + kaart.label2);
    }
    binnen_.toon(model);
}

QString Verslaggever::openBestand(const QString& titel, const QString& filter) {
    // A dialog waits for the player, so the line standing before it is written first.
    kijkNaarRegel();
    return binnen_.openBestand(titel, filter);
}

QString Verslaggever::bewaarBestand(const QString& titel, const QString& filter) {
    kijkNaarRegel();
    return binnen_.bewaarBestand(titel, filter);
}

void Verslaggever::vernieuw() {
    kijkNaarRegel();
    binnen_.vernieuw();
}
