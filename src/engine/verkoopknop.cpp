// "Straten verkopen": the title-deed window opens in its sale mode.

#include "engine/engine.h"
#include "property/kaartjes.h"
#include "property/ruilselectie.h"

void Engine::verkoopknopClick() {
    if (g_.spel.spelbezig != 1 || g_.spel.ruilstand[4] != ruilmodus::geen || computerAanZet() ||
        bezig() || lopend() || !ruilen_.kanVerkopen())
        return;
    g_.spel.venstermodus = 5;
    Kaartjes kaartjes(g_, scherm_);
    ruilen_.richtVerkoopIn(kaartjes);
    openVenster(kaartjes);
}
