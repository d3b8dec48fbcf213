// "Straten verkopen": the title-deed window opens in its sale mode.

#include "engine/bezitknoppen.h"
#include "engine/engine.h"
#include "property/ruilselectie.h"

void Engine::verkoopknopClick() {
    if (!verkoopknopDoetIets(*this)) return;
    if (meekijken_) return verkoopAanTafel();
    g_.spel.venstermodus = venstermodus::verkopen;
    // Through the same opener as the other modes, so "Alle eigendommen zien..." and F4 work
    // while the player picks a street to sell.
    openKaartjes([this](Kaartjes& kaartjes) { ruilen_.richtVerkoopIn(kaartjes); });
}
