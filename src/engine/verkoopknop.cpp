// "Straten verkopen": the title-deed window opens in its sale mode.

#include "engine/bezitknoppen.h"
#include "engine/engine.h"
#include "property/kaartjes.h"
#include "property/ruilselectie.h"

void Engine::verkoopknopClick() {
    if (!verkoopknopDoetIets(*this)) return;
    g_.spel.venstermodus = 5;
    Kaartjes kaartjes(g_, scherm_);
    ruilen_.richtVerkoopIn(kaartjes);
    openVenster(kaartjes);
}
