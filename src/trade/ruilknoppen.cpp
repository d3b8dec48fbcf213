// The board clicks and the buttons of a selection on the main window.

#include "engine/engine.h"
#include "property/geldnood.h"
#include "property/ruilselectie.h"
#include "state/bordgeometrie.h"

#include <algorithm>
#include <cmath>

void Engine::bordKlik(double x, double y) {
    const int s = klikveld(x, y);
    if (g_.spel.ruilstand[4] == ruilmodus::geen) return toonBewijsVan(s);
    const int doel = selectieDoel(g_, s);
    if (doel != 0) markeer(g_, bed_, s, doel);
}

void Engine::volgenderuilknopClick() {
    Spel& sp = g_.spel;
    const int modus = sp.ruilstand[4];
    if (modus == ruilmodus::geen || modus == ruilmodus::antwoord) return;
    const double geven = bedragUitVak(g_, bed_.ruiltekst);
    const double krijgen = bed_.ruiltekst2Zichtbaar ? bedragUitVak(g_, bed_.ruiltekst2) : 0;
    // Money changes hands one way per box; a negative amount in either box is as meaningless as
    // a huge one, and could make a player pay who never agreed to.
    if (geven > 10000 || geven < 0 || krijgen < 0) return annuleerruilknopClick();
    if (bed_.ruiltekstZichtbaar && sp.ruilpartner >= 1 && sp.ruilpartner <= kMaxSpelers) {
        const double verschil = std::clamp(std::nearbyint(geven - krijgen), -32768.0, 32767.0);
        sp.ruilgeld[size_t(sp.ruilpartner)] = int16_t(verschil);
    }
    switch (modus) {
        case ruilmodus::weggeven:
            persoonWeggeefVoorstel(*this);
            return;
        case ruilmodus::verzoek:
            // The person answered the computer's request: the handover judges it.
            sp.ruilstand[4] = ruilmodus::antwoord;
            volgendeknopClick();
            return;
        default:
            voorstelVerder();
            return;
    }
}

void Engine::annuleerruilknopClick() {
    if (g_.spel.ruilstand[4] == ruilmodus::geen) return;
    // A request of a computer that the person turned down: its turn goes on.
    if (eindigSelectie(g_, bed_) == ruilmodus::verzoek) volgendeknopClick();
}
