// A computer player's trade search at the end of its turn: a swap with another computer player
// on the spot, or a request to a person that waits for the person's answer.
//
// The request is a small state machine kept in `ruilstand`(4):
//   geen --(search meets a person's street)--> verzoek (3): the person marks and names a price
//   verzoek --(OK)--> antwoord (4) --(handover judges)--> agreed: done / refused: search on
//                                                     \-> nothing chosen or too much: verzoek
//   verzoek --(Annuleren, or an amount above 10000)--> search on with the next candidate
// The search keeps its place in `ruilvolgorde` and `ruilpoging` while the person answers.

#include "engine/engine.h"
#include "property/ruilselectie.h"
#include "state/bordregels.h"
#include "text/boodschap.h"
#include "trade/ruilregels.h"

#include <cmath>

namespace {

QString naam(const Game& g, int p) {
    return g.spel.spelernaam[size_t(p)];
}

void bewaarLijst(Spel& sp, const Ruillijst& l) {
    sp.ruilwinst = l.winst;
    sp.ruilvolgorde = l.volgorde;
    sp.ruilpoging = 0;
}

Ruillijst bewaardeLijst(const Spel& sp) {
    Ruillijst l;
    l.winst = sp.ruilwinst;
    l.volgorde = sp.ruilvolgorde;
    return l;
}

}  // namespace

void Engine::meldRuil(bool begin) {
    if (ruilWaarnemer) ruilWaarnemer(begin);
}

// Shows (again) the computer's request for street w to its owner, the person o.
void Engine::toonVerzoek(int w) {
    Spel& sp = g_.spel;
    const int c = sp.beurt;
    const int o = sp.eigenaar[size_t(w)];
    scherm_.vernieuw();
    bed_.tekstveld1 = boodschap(g_, 230, naam(g_, o), naam(g_, c), g_.bord.straatnaam[size_t(w)]);
    bed_.tekstveld1Ondoorzichtig = true;
    bed_.tekstveld1Rand = true;
    bed_.tekstveld1Zichtbaar = true;
    bed_.focus = Focus::annuleerruilknop;
    sp.ruilstand[4] = ruilmodus::verzoek;
    sp.ruilverzoek = 1;
}

void Engine::vraagPersoon(int w) {
    Spel& sp = g_.spel;
    const int c = sp.beurt;
    beginSelectie(g_, bed_, ruilmodus::verzoek, bed_.tekstveld1);
    markeer(g_, bed_, w, c);
    sp.ruilpartner = 0;
    sp.ruilgeld.fill(0);
    bed_.knop(Knop::volgenderuilknop).caption = g_.taal.regel(128);
    bed_.ruiltekst.clear();
    bed_.ruiltekstZichtbaar = true;
    bed_.ruilvaluta = g_.inst.valuta;
    bed_.ruiltekst2.clear();
    bed_.ruiltekst2Zichtbaar = false;
    toonVerzoek(w);
}

// w passes to c and f to o, both marked on the board for the moment of the message.
void Engine::maakSwap(int c, int o, int w, int f) {
    Spel& sp = g_.spel;
    meldRuil(true);
    markeer(g_, bed_, f, o);
    markeer(g_, bed_, w, c);
    sp.eigenaar[size_t(w)] = c;
    sp.eigenaar[size_t(f)] = o;
    speelaf(QStringLiteral("ruilen.wav"));
    scherm_.bericht(boodschap(g_, 229, naam(g_, c), naam(g_, o), g_.bord.straatnaam[size_t(w)],
                              g_.bord.straatnaam[size_t(f)]),
                    titel(), Knoppen::Ok, Icoon::Informatie);
    markeer(g_, bed_, f, 0);
    markeer(g_, bed_, w, 0);
    ++swaps;
    meldRuil(false);
    scherm_.vernieuw();
}

Engine::RuilUitkomst Engine::zoekVerder() {
    Spel& sp = g_.spel;
    const int c = sp.beurt;
    const Ruillijst lijst = bewaardeLijst(sp);
    int poging = sp.ruilpoging;
    const Zoekuitkomst z = zoekRuil(g_.bord, sp, c, lijst, poging, bed_.ruilvakjeAan);
    sp.ruilpoging = int16_t(poging);
    switch (z.soort) {
        case Zoekuitkomst::ruil:
            maakSwap(c, z.o, z.w, z.f);
            return RuilUitkomst::gedaan;
        case Zoekuitkomst::verzoek:
            vraagPersoon(z.w);
            return RuilUitkomst::verzoek;
        case Zoekuitkomst::niets:
            break;
    }
    return RuilUitkomst::niets;
}

// The person's answer (mode 4) or cancel (mode 3 left standing by the cancel button).
Engine::RuilUitkomst Engine::verzoekBeantwoord() {
    Spel& sp = g_.spel;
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
        eindigSelectie(g_, bed_);
        return zoekVerder();
    }
    const int o = sp.eigenaar[size_t(w)];
    const double getypt = bedragUitVak(g_, bed_.ruiltekst);
    const int bedrag = int(std::floor(getypt));
    const Antwoordoordeel a = beoordeelAntwoord(g_.bord, sp, c, o, w, gegeven, bedrag);
    switch (a.soort) {
        case Antwoordoordeel::leeg:
            scherm_.bericht(boodschap(g_, 231, naam(g_, o)), titel(), Knoppen::Ok, Icoon::Fout);
            toonVerzoek(w);
            return RuilUitkomst::verzoek;
        case Antwoordoordeel::teveel:
            scherm_.bericht(boodschap(g_, 232, naam(g_, o), naam(g_, c)), titel(), Knoppen::Ok,
                            Icoon::Fout);
            toonVerzoek(w);
            return RuilUitkomst::verzoek;
        case Antwoordoordeel::geweigerd:
            scherm_.bericht(boodschap(g_, 233, naam(g_, c)), titel(), Knoppen::Ok,
                            Icoon::Waarschuwing);
            sp.ruilstand[4] = ruilmodus::antwoord;
            eindigSelectie(g_, bed_);
            return zoekVerder();
        case Antwoordoordeel::akkoord:
            break;
    }
    meldRuil(true);
    speelaf(QStringLiteral("ruilen.wav"));
    scherm_.bericht(boodschap(g_, 234, naam(g_, c)), titel(), Knoppen::Ok, Icoon::Informatie);
    sp.eigenaar[size_t(w)] = c;
    for (int s : gegeven)
        sp.eigenaar[size_t(s)] = o;
    sp.spelergeld[size_t(c)] -= float(bedrag);
    sp.spelergeld[size_t(o)] += float(bedrag);
    meldRuil(false);
    scherm_.vernieuw();
    sp.ruilstand[4] = ruilmodus::antwoord;
    eindigSelectie(g_, bed_);
    return RuilUitkomst::gedaan;
}

Engine::RuilUitkomst Engine::computerRuilzoek() {
    Spel& sp = g_.spel;
    if (sp.ruilstand[4] == ruilmodus::verzoek || sp.ruilstand[4] == ruilmodus::antwoord)
        return verzoekBeantwoord();
    const int c = sp.beurt;
    if (!magRuilzoeken(g_.bord, sp, c)) return RuilUitkomst::niets;
    bewaarLijst(sp, ruilkandidaten(g_.bord, sp, c));
    return zoekVerder();
}
