#include "property/bouwregels.h"

#include "state/bordregels.h"

#include <cmath>

Voorraad opHetBord(const Spel& sp) {
    Voorraad v;
    for (int s = 1; s <= kVelden; ++s) {
        if (sp.huizen[s] == 5) ++v.hotels;
        if (sp.huizen[s] >= 1 && sp.huizen[s] <= 4) v.huizen += sp.huizen[s];
    }
    return v;
}

VoorraadGrens voorraadVoor(const Spel& sp, int s) {
    return voorraadVoor(sp, s, opHetBord(sp));
}

VoorraadGrens voorraadVoor(const Spel& sp, int s, const Voorraad& v) {
    if (sp.onbeperktbouwen == 1) return VoorraadGrens::vrij;
    // A hotel takes the street's four houses back to the bank, so it needs no house.
    if (sp.huizen[s] == 4)
        return v.hotels >= kHotelsVoorraad ? VoorraadGrens::hotelsOp : VoorraadGrens::vrij;
    return v.huizen >= kHuizenVoorraad ? VoorraadGrens::huizenOp : VoorraadGrens::vrij;
}

bool wachtMetBouwen(const Bord& b, const Spel& sp) {
    if (sp.wachtenmetbouwen != 1) return false;
    bool teKoop = false;
    for (int s = 1; s <= kVelden; ++s) {
        if (sp.huizen[s] != 0) return false;
        if (isKoopbaar(b, s) && sp.eigenaar[s] == 0) teKoop = true;
    }
    return teKoop;
}

namespace {

// Walks the other streets of s's group that have the same owner; false as soon as `houdt`
// says s may not take part.
template <typename Test>
bool tegenGroep(const Bord& b, const Spel& sp, int s, Test houdt) {
    const int g = groepnummer(b, s);
    if (g == 0) return false;
    for (int t = stretchBegin(g); t <= stretchEinde(g); ++t)
        if (t != s && isStraat(b, t) && sp.eigenaar[t] == sp.eigenaar[s] &&
            !houdt(sp.huizen[s], sp.huizen[t]))
            return false;
    return true;
}

}  // namespace

bool gelijkBijbouwen(const Bord& b, const Spel& sp, int s) {
    if (!isStraat(b, s) || sp.huizen[s] >= 5) return false;
    return tegenGroep(b, sp, s, [](int hier, int daar) { return hier <= daar; });
}

bool kanBouwen(const Bord& b, const Spel& sp, int p, int s) {
    if (!isStraat(b, s) || sp.eigenaar[size_t(s)] != p || sp.huizen[size_t(s)] >= 5) return false;
    if (groepcompleet(b, sp, s) != 1) return false;
    const int groep = groepnummer(b, s);
    for (int t = 1; t <= kVelden; ++t)
        if (isStraat(b, t) && groepnummer(b, t) == groep && sp.hypotheek[size_t(t)] != 0)
            return false;
    if (!(sp.spelergeld[size_t(p)] >= huisprijs(groep))) return false;
    return gelijkBijbouwen(b, sp, s) && voorraadVoor(sp, s) == VoorraadGrens::vrij;
}

bool gelijkAfbreken(const Bord& b, const Spel& sp, int s) {
    if (!isStraat(b, s) || sp.huizen[s] <= 0) return false;
    return tegenGroep(b, sp, s, [](int hier, int daar) { return hier >= daar; });
}

double aflosprijs(const Bord& b, const Spel& sp, int s) {
    const double helft = b.prijs[s] / 2.0;
    // 55 % of the price, worked in whole hundredths so that 0.55 never rounds a whole amount
    // down to one less.
    return sp.hypotheekrente == 1 ? std::floor(double(b.prijs[s]) * 55.0 / 100.0) : helft;
}
