// A computer player's trade search at the end of its turn: a swap with another computer player
// on the spot, or a request to a person that waits for the person's answer.
//
// The request is a small state machine kept in `ruilstand`(4):
//   geen --(search meets a person's street)--> verzoek (3): the person marks and names a price
//   verzoek --(OK)--> antwoord (4) --(handover judges)--> agreed: done / refused: search on
//                                                     \-> nothing chosen or too much: verzoek
//   verzoek --(Annuleren)--> search on with the next candidate
//   verzoek --(OK with no amount, a negative one or above 10000)--> said so, verzoek
// The search keeps its place in `ruilvolgorde` and `ruilpoging` while the person answers.

#include "trade/ruilen.h"

#include "property/ruilselectie.h"
#include "state/bordregels.h"
#include "text/boodschap.h"
#include "text/geldlezen.h"
#include "trade/ruilregels.h"

#include <QStringList>

#include <cmath>

namespace {

QString naam(const Game& g, int p) {
    return g.spel.spelernaam[size_t(p)];
}

}  // namespace

void Ruilen::meld(bool begin) {
    if (waarnemer) waarnemer(begin);
}

// Shows (again) the computer's request for street w to its owner, the person o.
void Ruilen::toonVerzoek(int w) {
    Spel& sp = k_.g.spel;
    const int c = sp.beurt;
    const int o = sp.eigenaar[size_t(w)];
    k_.scherm.vernieuw();
    k_.bed.tekstveld1 =
        boodschap(k_.g, 230, naam(k_.g, o), naam(k_.g, c), k_.g.bord.straatnaam[size_t(w)]);
    k_.bed.tekstveld1Ondoorzichtig = true;
    k_.bed.tekstveld1Rand = true;
    k_.bed.tekstveld1Zichtbaar = true;
    k_.bed.focus = Focus::annuleerruilknop;
    sp.ruilstand[4] = ruilmodus::verzoek;
    sp.ruilverzoek = 1;
}

void Ruilen::vraagPersoon(int w) {
    Spel& sp = k_.g.spel;
    const int c = sp.beurt;
    beginSelectie(k_.g, k_.bed, ruilmodus::verzoek, k_.bed.tekstveld1);
    markeer(k_.g, k_.bed, w, c);
    sp.ruilpartner = 0;
    sp.ruilgeld.fill(0);
    k_.bed.knop(Knop::volgenderuilknop).caption = k_.g.taal.regel(128);
    k_.bed.ruiltekst.clear();
    k_.bed.ruiltekstZichtbaar = true;
    k_.bed.ruilvaluta = k_.g.inst.valuta;
    k_.bed.ruiltekst2.clear();
    k_.bed.ruiltekst2Zichtbaar = false;
    toonVerzoek(w);
}

// w (and w2) pass to c and f (and f2, when there are) to o, marked on the board for the moment of
// the message, and c pays o `geld` (o pays c when it is negative).
void Ruilen::maakSwap(int c, const Ruilkeuze& z) {
    Game& g = k_.g;
    Spel& sp = g.spel;
    const int o = z.o;
    const int naarC[2] = {z.w, z.w2};
    const int naarO[2] = {z.f, z.f2};
    meld(true);
    for (int s : naarO)
        if (s != 0) markeer(g, k_.bed, s, o);
    for (int s : naarC)
        if (s != 0) markeer(g, k_.bed, s, c);
    for (int s : naarC)
        if (s != 0) sp.eigenaar[size_t(s)] = c;
    for (int s : naarO)
        if (s != 0) sp.eigenaar[size_t(s)] = o;
    sp.spelergeld[size_t(c)] -= float(z.geld);
    sp.spelergeld[size_t(o)] += float(z.geld);
    k_.speelaf(QStringLiteral("ruilen.wav"));
    // What each side hands over: its squares, then its money.
    const auto lijst = [&](const int(&velden)[2], int bedrag) {
        QStringList delen;
        for (int s : velden)
            if (s != 0) delen << g.bord.straatnaam[size_t(s)];
        if (bedrag > 0) delen << geldtekst(g, bedrag);
        return delen.join(QStringLiteral(", "));
    };
    k_.scherm.bericht(
        boodschap(g, 229, naam(g, c), naam(g, o), lijst(naarC, -z.geld), lijst(naarO, z.geld)),
        k_.titel(), Knoppen::Ok, Icoon::Informatie);
    for (int s : naarO)
        if (s != 0) markeer(g, k_.bed, s, 0);
    for (int s : naarC)
        if (s != 0) markeer(g, k_.bed, s, 0);
    ++swaps;
    meld(false);
    k_.scherm.vernieuw();
}

// A plain swap is judged by the owner's seat as a swap; a deal (money, money alone, or second
// squares) as a proposal of the seeker that hands o's squares over for the seeker's and the
// money.
bool Ruilen::neemtAan(int c, const Ruilkeuze& z) {
    Game& g = k_.g;
    if (!z.isDeal()) return k_.stoel(z.o).neemtSwapAan(g, z.o, c, z.w, z.f);
    Ruilmerken merk{};
    for (int s : {z.w, z.w2})
        if (s != 0) merk[size_t(s)] = int16_t(c);
    for (int s : {z.f, z.f2})
        if (s != 0) merk[size_t(s)] = int16_t(z.o);
    Ruilgelden geld{};
    geld[size_t(z.o)] = int16_t(z.geld);
    return beoordeelVoorstel(g.bord, g.spel, c, {z.o}, merk, geld, &k_.stoelen, &g).akkoord;
}

// The seeker's seat names the next try; a swap needs the owner's seat to agree as well, and a
// refused one lets the search go on. Every try takes a candidate (or the search's one try), so
// the search ends.
Ruilen::Uitkomst Ruilen::zoekVerder() {
    Game& g = k_.g;
    Spel& sp = g.spel;
    const int c = sp.beurt;
    Stoel& zoeker = k_.stoel(c);
    for (int poging = 0; poging <= kVelden; ++poging) {
        const Ruilkeuze z = zoeker.volgendeRuil(g, c, k_.bed.ruilvakjeAan);
        switch (z.soort) {
            case Ruilkeuze::Soort::swap:
                if (!isSwap(c, z)) return Uitkomst::niets;
                // A person is asked for the street as the computer's request asks.
                if (!k_.isComputer(z.o)) {
                    if (k_.bed.ruilvakjeAan) continue;
                    vraagPersoon(z.w);
                    return Uitkomst::verzoek;
                }
                if (!neemtAan(c, z)) continue;
                maakSwap(c, z);
                return Uitkomst::gedaan;
            case Ruilkeuze::Soort::verzoek:
                if (z.w < 1 || z.w > kVelden || k_.isComputer(sp.eigenaar[size_t(z.w)]))
                    return Uitkomst::niets;
                vraagPersoon(z.w);
                return Uitkomst::verzoek;
            case Ruilkeuze::Soort::niets:
                break;
        }
        break;
    }
    return Uitkomst::niets;
}

// A swap a seat proposed is one the rules allow: a square of c without buildings for one of
// another player, o. A deal may add a second square on either side (each once), money the payer
// has and no more than a proposal may carry, and c may give no square at all when it pays.
bool Ruilen::isSwap(int c, const Ruilkeuze& z) const {
    const Spel& sp = k_.g.spel;
    const auto vrij = [&](int p, int s) {
        return s >= 1 && s <= kVelden && sp.eigenaar[size_t(s)] == p && sp.huizen[size_t(s)] == 0;
    };
    if (!(z.o >= 1 && z.o <= sp.aantal() && z.o != c && vrij(z.o, z.w))) return false;
    if (!z.isDeal()) return vrij(c, z.f);
    if (std::abs(z.geld) > kGrootsteGeefbedrag) return false;
    if (z.geld > sp.spelergeld[size_t(c)] || -z.geld > sp.spelergeld[size_t(z.o)]) return false;
    if (z.w2 != 0 && (z.w2 == z.w || !vrij(z.o, z.w2))) return false;
    if (z.f == 0) return z.f2 == 0 && z.geld > 0;
    return vrij(c, z.f) && (z.f2 == 0 || (z.f2 != z.f && vrij(c, z.f2)));
}

// The person's answer (mode 4) or cancel (mode 3 left standing by the cancel button).
Ruilen::Uitkomst Ruilen::verzoekBeantwoord() {
    Spel& sp = k_.g.spel;
    const int c = sp.beurt;
    const int modus = sp.ruilstand[4];
    sp.ruilstand[4] = ruilmodus::geen;
    sp.ruilverzoek = 0;
    if (modus == ruilmodus::verzoek) return zoekVerder();

    int w = 0;
    std::vector<int> gegeven;
    for (int s = 1; s <= kVelden; ++s) {
        if (sp.ruilmerk[size_t(s)] == 0) continue;
        if (sp.eigenaar[size_t(s)] == c)
            gegeven.push_back(s);
        else if (sp.ruilmerk[size_t(s)] == c)
            w = s;
    }
    if (w == 0) {
        // The street asked for changed hands meanwhile; nothing left to answer.
        eindigSelectie(k_.g, k_.bed);
        return zoekVerder();
    }
    const int o = sp.eigenaar[size_t(w)];
    // "Volgende >" read the box and refused what is no amount; what is left is zero or more.
    const int bedrag = int(std::floor(leesBedrag(k_.g, k_.bed.ruiltekst).bedrag));
    switch (k_.stoel(c).beoordeelAntwoord(k_.g, c, o, w, gegeven, bedrag)) {
        case Verzoekoordeel::leeg:
            k_.scherm.bericht(boodschap(k_.g, 231, naam(k_.g, o)), k_.titel(), Knoppen::Ok,
                              Icoon::Fout);
            toonVerzoek(w);
            return Uitkomst::verzoek;
        case Verzoekoordeel::teveel:
            k_.scherm.bericht(boodschap(k_.g, 232, naam(k_.g, o), naam(k_.g, c)), k_.titel(),
                              Knoppen::Ok, Icoon::Fout);
            toonVerzoek(w);
            return Uitkomst::verzoek;
        case Verzoekoordeel::geweigerd:
            k_.scherm.bericht(boodschap(k_.g, 233, naam(k_.g, c)), k_.titel(), Knoppen::Ok,
                              Icoon::Waarschuwing);
            sp.ruilstand[4] = ruilmodus::antwoord;
            eindigSelectie(k_.g, k_.bed);
            return zoekVerder();
        case Verzoekoordeel::akkoord:
            break;
    }
    meld(true);
    k_.speelaf(QStringLiteral("ruilen.wav"));
    k_.scherm.bericht(boodschap(k_.g, 234, naam(k_.g, c)), k_.titel(), Knoppen::Ok,
                      Icoon::Informatie);
    sp.eigenaar[size_t(w)] = c;
    for (int s : gegeven)
        sp.eigenaar[size_t(s)] = o;
    sp.spelergeld[size_t(c)] -= float(bedrag);
    sp.spelergeld[size_t(o)] += float(bedrag);
    meld(false);
    k_.scherm.vernieuw();
    sp.ruilstand[4] = ruilmodus::antwoord;
    eindigSelectie(k_.g, k_.bed);
    return Uitkomst::gedaan;
}

Ruilen::Uitkomst Ruilen::computerRuilzoek() {
    Spel& sp = k_.g.spel;
    if (sp.ruilstand[4] == ruilmodus::verzoek || sp.ruilstand[4] == ruilmodus::antwoord)
        return verzoekBeantwoord();
    const int c = sp.beurt;
    if (!k_.stoel(c).begintRuilzoek(k_.g, c)) return Uitkomst::niets;
    return zoekVerder();
}
