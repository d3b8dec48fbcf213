// Selling a street: the title-deed window in its sale mode, then the price and buyer windows.

#include "engine/engine.h"
#include "property/kaartjes.h"
#include "state/bordregels.h"
#include "property/ruilselectie.h"
#include "trade/verkoop.h"

// Starts a street sale from the button. The sale is ignored unless a game is running, no trade
// selection is open, the computer is not to move, and neither bezig nor lopend reports true. It
// goes ahead only when the player to move owns a square without buildings in a group without
// buildings. It then sets window mode 5 and opens the title-deed window, whose straatVerkopen hook
// leads from the price window to the buyer window. Here the buyer seats come from random_, and no
// elders hook is set.
void Engine::verkoopknopClick() {
    Spel& sp = g_.spel;
    if (sp.spelbezig != 1 || sp.ruilstand[4] != ruilmodus::geen || computerAanZet() || bezig() ||
        lopend())
        return;
    const int v = sp.beurt;
    bool iets = false;
    for (int s = 1; s <= kVelden && !iets; ++s)
        iets = sp.eigenaar[size_t(s)] == v && sp.huizen[size_t(s)] == 0 &&
               groepshuizen(g_.bord, sp, s) == 0;
    if (!iets) return;

    sp.venstermodus = 5;
    Kaartjes kaartjes(g_, scherm_);
    kaartjes.straatVerkopen = [this] {
        Straatkoopgeld prijs(g_, scherm_, [this] {
            Verkoop::Gevolgen gevolgen;
            gevolgen.speelaf = [this](const QString& geluid) { speelaf(geluid); };
            gevolgen.geldWaarnemer = [this](bool begin) { meldRuil(begin); };
            gevolgen.verkocht = [this] {
                bed_.tekstveld1.clear();
                scherm_.vernieuw();
            };
            Verkoop koper(g_, scherm_, random_, gevolgen);
            scherm_.toon(koper);
        });
        scherm_.toon(prijs);
    };
    openVenster(kaartjes);
}
