#include "engine/standrijen.h"

#include "state/game.h"
#include "text/boodschap.h"

#include <cmath>

std::array<StandRij, kMaxSpelers + 1> standrijen(const Game& g) {
    std::array<StandRij, kMaxSpelers + 1> rijen;
    const Spel& sp = g.spel;
    const int n = sp.aantal();
    for (int p = 1; p <= kMaxSpelers && p <= n; ++p) {
        StandRij& r = rijen[size_t(p)];
        r.kleurZichtbaar = true;
        r.kleur = sp.spelerkleur[size_t(p)];
        r.naam = sp.spelernaam[size_t(p)];
        // Cash can carry a fraction (half a mortgage with interest); the panel shows whole money.
        r.geld = geldtekst(g, std::nearbyint(sp.spelergeld[size_t(p)]));
        r.aanDeBeurt = p == sp.beurt;
    }
    return rijen;
}
