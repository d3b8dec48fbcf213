// The board clicks and the two buttons of a selection on the main window.

#include "engine/engine.h"
#include "property/geldnood.h"
#include "state/bordgeometrie.h"
#include "trade/ruilselectie.h"

#include <algorithm>
#include <cmath>

void Engine::bordKlik(double x, double y) {
    if (g_.spel.ruilstand[4] == ruilmodus::geen) return;
    const int s = klikveld(x, y);
    const int doel = selectieDoel(g_, s);
    if (doel != 0) markeer(g_, bed_, s, doel);
}

void Engine::volgenderuilknopClick() {
    Spel& sp = g_.spel;
    const int modus = sp.ruilstand[4];
    if (modus == ruilmodus::geen) return;
    const double geven = bedragUitVak(g_, bed_.ruiltekst);
    if (geven > 10000) return annuleerruilknopClick();
    if (bed_.ruiltekstZichtbaar && sp.ruilpartner >= 1 && sp.ruilpartner <= kMaxSpelers) {
        const double krijgen = bedragUitVak(g_, bed_.ruiltekst2);
        const double verschil = std::clamp(std::nearbyint(geven - krijgen), -32768.0, 32767.0);
        sp.ruilgeld[size_t(sp.ruilpartner)] = int16_t(verschil);
    }
    switch (modus) {
        case ruilmodus::weggeven:
            persoonWeggeefVoorstel(*this);
            return;
        default:
            // Proposals and answers to a computer's request are weighed by the trade flow.
            return;
    }
}

void Engine::annuleerruilknopClick() {
    if (g_.spel.ruilstand[4] == ruilmodus::geen) return;
    eindigSelectie(g_, bed_);
}
