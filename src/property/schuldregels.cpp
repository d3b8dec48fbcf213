/*
 * Works out what a debtor's property can raise, and carries out the two ways of raising it. The
 * reserves add up, square by square, the same hypotheekwaarde and halvehuisprijs amounts that
 * zetHypotheek and verkoopGebouw pay out, so a reserve equals what those calls would bring.
 * Neither action checks ownership or state; callers test isVrij, kanHypotheek or the building
 * count first.
 */
#include "property/schuldregels.h"

#include "state/game.h"

#include "state/bordregels.h"

int halvehuisprijs(const Bord& b, int s) {
    return huisprijs(groepnummer(b, s)) / 2;
}

int hypotheekwaarde(const Bord& b, int s) {
    // The int conversion drops any half: a price of 175 gives 87.
    return int(b.prijs[s] / 2);
}

bool isVrij(const Bord& b, const Spel& sp, int d, int s) {
    // One built street anywhere in the group makes every square of that group unfree.
    return sp.eigenaar[s] == d && sp.huizen[s] == 0 && groepshuizen(b, sp, s) == 0;
}

bool kanHypotheek(const Bord& b, const Spel& sp, int d, int s) {
    return isVrij(b, sp, d, s) && sp.hypotheek[s] == 0;
}

int hypotheekreserve(const Bord& b, const Spel& sp, int d) {
    int r = 0;
    for (int s = 1; s <= kVelden; ++s)
        if (kanHypotheek(b, sp, d, s)) r += hypotheekwaarde(b, s);
    return r;
}

int bouwreserve(const Bord& b, const Spel& sp, int d) {
    int r = 0;
    for (int s = 1; s <= kVelden; ++s)
        if (sp.eigenaar[s] == d && sp.huizen[s] > 0)
            r += sp.huizen[s] * halvehuisprijs(b, s) + hypotheekwaarde(b, s);
    return r;
}

void zetHypotheek(const Bord& b, Spel& sp, int d, int s) {
    sp.hypotheek[s] = 1;
    sp.spelergeld[d] += float(hypotheekwaarde(b, s));
}

void verkoopGebouw(const Bord& b, Spel& sp, int d, int s) {
    // Precondition: s carries at least one building.
    --sp.huizen[s];
    sp.spelergeld[d] += float(halvehuisprijs(b, s));
}

int aantalVelden(const Spel& sp, int d) {
    int n = 0;
    for (int s = 1; s <= kVelden; ++s)
        if (sp.eigenaar[s] == d) ++n;
    return n;
}

int bebouwdeVelden(const Spel& sp, int d) {
    int n = 0;
    for (int s = 1; s <= kVelden; ++s)
        if (sp.eigenaar[s] == d && sp.huizen[s] > 0) ++n;
    return n;
}

double vermogen(const Game& g) {
    const Spel& sp = g.spel;
    // Slot 0 of spelergeld is counted alongside the players' slots 1..aantal().
    double totaal = double(sp.spelergeld[0]) + sp.potgeld;
    for (int p = 1; p <= sp.aantal(); ++p)
        totaal += sp.spelergeld[size_t(p)];
    for (int s = 1; s <= kVelden; ++s) {
        if (sp.eigenaar[s] == 0) continue;
        // A mortgaged square has already paid out its mortgage value, so only its buildings still
        // count.
        if (sp.hypotheek[s] == 0) totaal += hypotheekwaarde(g.bord, s);
        totaal += sp.huizen[s] * halvehuisprijs(g.bord, s);
    }
    return totaal;
}
