// The board clicks, the trade buttons and the buttons of a selection on the main window; the
// flows are the trading and debt controllers'.

#include "engine/bezitknoppen.h"
#include "engine/engine.h"
#include "property/ruilselectie.h"
#include "state/bordgeometrie.h"

void Engine::bordKlik(double x, double y) {
    veldKlik(klikveld(x, y));
}

void Engine::veldKlik(int s) {
    if (s < 0 || s > kVelden) return;
    if (g_.spel.ruilstand[4] == ruilmodus::geen) return toonBewijsVan(s);
    ruilen_.klik(s);
}

void Engine::koopknopClick() {
    if (!koopknopDoetIets(*this)) return;
    if (g_.spel.ruilstand[4] != ruilmodus::geen) return annuleerruilknopClick();
    if (meekijken_) return voorstelAanTafel();
    ruilen_.beginVoorstel();
}

void Engine::ruilvoorstelknopClick() {
    ruilen_.ruilvoorstel();
}

void Engine::volgenderuilknopClick() {
    verloop_.naSelectie(ruilen_.volgende());
    naSelectieAanTafel();
}

void Engine::annuleerruilknopClick() {
    verloop_.naSelectie(ruilen_.annuleer());
    naSelectieAanTafel();
}
