// The buttons of an open selection of squares: a person's proposal, the answer to a computer's
// request, and property given away in debt.

#include "property/ruilselectie.h"
#include "trade/ruilen.h"

#include <algorithm>
#include <cmath>

void Ruilen::klik(int s) {
    const int doel = selectieDoel(k_.g, s);
    if (doel != 0) markeer(k_.g, k_.bed, s, doel);
}

Ruilen::Vervolg Ruilen::volgende() {
    Spel& sp = k_.g.spel;
    Bediening& bed = k_.bed;
    const int modus = sp.ruilstand[4];
    if (modus == ruilmodus::geen || modus == ruilmodus::antwoord) return Vervolg::niets;
    const double geven = bedragUitVak(k_.g, bed.ruiltekst);
    const double krijgen = bed.ruiltekst2Zichtbaar ? bedragUitVak(k_.g, bed.ruiltekst2) : 0;
    // Money changes hands one way per box; a negative amount in either box is as meaningless as
    // a huge one, and could make a player pay who never agreed to.
    if (geven > 10000 || geven < 0 || krijgen < 0) return Vervolg::annuleren;
    if (bed.ruiltekstZichtbaar && sp.ruilpartner >= 1 && sp.ruilpartner <= kMaxSpelers) {
        const double verschil = std::clamp(std::nearbyint(geven - krijgen), -32768.0, 32767.0);
        sp.ruilgeld[size_t(sp.ruilpartner)] = int16_t(verschil);
    }
    switch (modus) {
        case ruilmodus::weggeven:
            return Vervolg::weggeefVoorstel;
        case ruilmodus::verzoek:
            // The person answered the computer's request: the handover judges it.
            sp.ruilstand[4] = ruilmodus::antwoord;
            return Vervolg::overdracht;
        default:
            return voorstelVerder();
    }
}

Ruilen::Vervolg Ruilen::annuleer() {
    if (k_.g.spel.ruilstand[4] == ruilmodus::geen) return Vervolg::niets;
    // A request of a computer that the person turned down: its turn goes on.
    if (eindigSelectie(k_.g, k_.bed) == ruilmodus::verzoek) return Vervolg::overdracht;
    return Vervolg::niets;
}
