/*
 * Converts between the stored options and the options window's controls. The constructor fills the
 * captions and copies each stored option into the window's fields, turning the two intervals into
 * slider positions and the currency text into one of three choices. The window edits only those
 * fields; OK checks an own currency symbol, writes every field back and calls the settings writer,
 * while Cancel only marks the window closed.
 */
#include "engine/opties.h"

#include "state/game.h"
#include "storage/linefile.h"
#include "text/boodschap.h"
#include "text/tweetalig.h"

#include <algorithm>

namespace {

const QString kGulden = QStringLiteral("f");
const QString kEuro = QStringLiteral("\u20ac");

// Keeps every slider position within 0..kSliderMax, whatever the stored value.
int positie(int p) {
    return std::clamp(p, 0, Opties::kSliderMax);
}

// Characters the settings file cannot hold as they are: a line break would shift every line
// after it, and a character outside Windows-1252 would come back as "?".
QString onbewaarbaar(const QString& symbool) {
    QString vreemd;
    // Taken by code point, so a character outside the basic plane counts once.
    for (char32_t c : symbool.toUcs4()) {
        const QString teken = QString::fromUcs4(&c, 1);
        const bool stuur = c < 0x20 || c == 0x7F;
        // A "?" typed by the player encodes as itself and is not reported; each offending
        // character is listed once.
        if ((stuur || encodeCp1252(teken).contains('?')) && c != U'?' && !vreemd.contains(teken))
            vreemd += teken;
    }
    return vreemd;
}

}  // namespace

int Opties::slider1Van(int loopinterval) {
    // Interval 400 gives 10 − 4 = 6; an interval above 1099 goes negative and clamps to 0.
    return positie(10 - loopinterval / 100);
}

int Opties::slider2Van(int computerinterval) {
    return positie(10 - computerinterval / 300);
}

int Opties::loopintervalVan(int p) {
    // Position 6 gives 1001 − 600 = 401, and slider1Van(401) is 6 again, so a stored value
    // survives a round trip.
    return 1001 - 100 * positie(p);
}

int Opties::computerintervalVan(int p) {
    // Position 0 gives 3001 (slowest); position 10 gives 1.
    return 3001 - 300 * positie(p);
}

Opties::Opties(Game& g, Scherm& s, std::function<bool()> schrijfInstellingen)
    : g_(g), s_(s), schrijfInstellingen_(std::move(schrijfInstellingen)) {
    const TaalTabel& t = g.taal;
    venstertitel = t.regel(362);
    check1 = t.regel(363);
    check2 = t.regel(364);
    label1 = t.regel(365);
    check4 = t.regel(366);
    label2 = t.regel(367);
    check5 = t.regel(368);
    label3 = t.regel(369);
    option1 = t.regel(370);
    option2 = t.regel(371);
    check7 = t.regel(372);
    check3 = t.regel(373);
    check6 = boodschap(g, 374);
    command1 = t.regel(128);
    command2 = t.regel(114);

    const Instellingen& in = g.inst;
    pionlopen = in.pionlopen != 0;
    computerpionlopen = in.computerpionlopen != 0;
    eigenaartonen = in.eigenaartonen != 0;
    computersnel = in.computersnel != 0;
    geluid = in.geluid != 0;
    straatnaamtonen = in.straatnaamtonen != 0;
    slider1 = slider1Van(in.loopinterval);
    slider2 = slider2Van(in.computerinterval);
    slider3 = positie(in.volume);
    if (in.valuta == kEuro) {
        valuta = Valuta::Euro;
    } else if (in.valuta != kGulden) {
        valuta = Valuta::Eigen;
        text1 = in.valuta;
    } else {
        valuta = Valuta::Gulden;
    }
    // Any stored factor other than 1 shows as ticked; OK then stores 100.
    maalHonderd = in.geldfactor != 1;
}

void Opties::text1Change(const QString& tekst) {
    text1 = tekst;
    valuta = Valuta::Eigen;
}

QString Opties::valutaFout(const QString& symbool) const {
    if (symbool.isEmpty()) return g_.taal.regel(360);
    // Counted in code points: at most two characters.
    if (symbool.toUcs4().size() > 2) return g_.taal.regel(361);
    const QString vreemd = onbewaarbaar(symbool);
    if (vreemd.isEmpty()) return {};
    QStringList lijst;
    for (char32_t c : vreemd.toUcs4()) {
        // Control characters are named by code, such as a tab as "U+0009"; others are shown
        // quoted.
        lijst << (c < 0x20 || c == 0x7F
                      ? QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'))
                      : QStringLiteral("\u201c%1\u201d").arg(QString::fromUcs4(&c, 1)));
    }
    return tweetalig(g_.inst,
                     QStringLiteral("De valuta kan niet worden bewaard met %1. Kies andere "
                                    "tekens."),
                     QStringLiteral("The currency cannot be saved with %1. Please choose other "
                                    "characters."))
        .arg(lijst.join(QStringLiteral(" ")));
}

void Opties::command1Click() {
    // Only the trimmed symbol is checked and stored, and only when the own currency is chosen:
    // text left in the box under gulden or euro is ignored.
    const QString eigen = text1.trimmed();
    if (valuta == Valuta::Eigen) {
        if (const QString fout = valutaFout(eigen); !fout.isEmpty()) {
            // The window stays open with everything as the player left it.
            s_.bericht(fout, g_.bord.titel, Knoppen::Ok, Icoon::Waarschuwing);
            return;
        }
    }
    Instellingen& in = g_.inst;
    in.pionlopen = pionlopen ? 1 : 0;
    in.computerpionlopen = computerpionlopen ? 1 : 0;
    in.eigenaartonen = eigenaartonen ? 1 : 0;
    in.computersnel = computersnel ? 1 : 0;
    in.geluid = geluid ? 1 : 0;
    in.straatnaamtonen = straatnaamtonen ? 1 : 0;
    in.loopinterval = int16_t(loopintervalVan(slider1));
    in.computerinterval = int16_t(computerintervalVan(slider2));
    // The volume is clamped to 0..10 again before it is stored.
    in.volume = positie(slider3);
    in.valuta = valuta == Valuta::Euro ? kEuro : valuta == Valuta::Gulden ? kGulden : eigen;
    in.geldfactor = maalHonderd ? 100 : 1;
    if (schrijfInstellingen_) schrijfInstellingen_();
    gesloten = true;
}

void Opties::command2Click() {
    gesloten = true;
}
