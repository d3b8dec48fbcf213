#include "property/waardering.h"

#include "state/bordregels.h"
#include "state/game.h"

namespace {

// The value of group g to p with the owner of each square read through `eigenaar`(t). The one
// formula behind every public form below, so a what-if answer is the same number, to the last
// bit, as the plain one.
template <class Eigenaar>
double waardeVanGroep(const Bord& b, const Spel& sp, const Eigenaar& eigenaar, int g, int p) {
    if (g < 1 || g > 8) return 0;
    const int eerste = (g - 1) * 5 + 2;
    const double h = 50 * ((g + 1) / 2);  // huisprijs(g)
    double waarde = 0;
    int n = 0, eigen = 0, vrij = 0;
    for (int t = eerste; t <= eerste + 3; ++t) {
        if (b.huur[t][1] == 0) continue;
        const int e = eigenaar(t);
        if (e == p) {
            waarde += b.prijs[t] + b.huur[t][2] - 3 * h;
            ++eigen;
        }
        ++n;
        if (e == 0) ++vrij;
    }
    if (eigen == n) {
        waarde += 2500.0 * n;
        // What the owner can spend on houses decides how much the complete group promises.
        const double geld = p >= 0 && p <= kMaxSpelers ? sp.spelergeld[p] : 0;
        const int m = bouwgeldtrap(geld, n, h);
        const int f = g == 8 ? 38 : eerste;  // eerstestraat(g)
        waarde += m * n * b.huur[f][3] - 6 * h;
    }
    if (eigen == n - 1) waarde += 500.0 * n;
    if (vrij != 0) waarde -= 1000;
    if (g == 1) waarde -= 2100;
    return waarde < 0 ? 0 : waarde;
}

// The groups, then the stations, then the utilities, in this order: the sum is taken in the
// same order whichever form asks.
template <class Groep, class Eigenaar>
double somVanBezit(const Bord& b, const Groep& groep, const Eigenaar& eigenaar, int p) {
    double totaal = 0;
    for (int g = 1; g <= 8; ++g)
        totaal += groep(g);
    int stations = 0;
    for (int s : kStations) {
        if (eigenaar(s) != p) continue;
        totaal += b.prijs[s] / 2;
        ++stations;
    }
    totaal += 50.0 * stations;
    for (int s : kBedrijven)
        if (eigenaar(s) == p) totaal += b.prijs[s];
    return totaal;
}

}  // namespace

int bouwgeldtrap(const Bord& b, const Spel& sp, int g, int p) {
    if (g < 1 || g > 8) return 0;
    const int eerste = (g - 1) * 5 + 2;
    int n = 0;
    for (int t = eerste; t <= eerste + 3; ++t)
        if (b.huur[t][1] != 0) ++n;
    const double geld = p >= 0 && p <= kMaxSpelers ? sp.spelergeld[p] : 0;
    return bouwgeldtrap(geld, n, 50 * ((g + 1) / 2));
}

double groepwaarde(const Bord& b, const Spel& sp, int g, int p) {
    return groepwaarde(b, sp, sp.eigenaar, g, p);
}

double groepwaarde(const Bord& b, const Spel& sp, const Eigenaars& eigenaar, int g, int p) {
    return waardeVanGroep(
        b, sp, [&](int t) { return eigenaar[t]; }, g, p);
}

double groepwaardeMet(const Bord& b, const Spel& sp, int s, int q, int g, int p) {
    return waardeVanGroep(
        b, sp, [&](int t) { return t == s ? q : sp.eigenaar[t]; }, g, p);
}

Groepwaarden groepwaarden(const Bord& b, const Spel& sp, const Eigenaars& eigenaar, int p) {
    Groepwaarden w{};
    for (int g = 1; g <= 8; ++g)
        w[size_t(g)] = groepwaarde(b, sp, eigenaar, g, p);
    return w;
}

double bezitwaarde(const Bord& b, const Spel& sp, int p) {
    return bezitwaarde(b, sp, sp.eigenaar, p);
}

double bezitwaarde(const Bord& b, const Spel& sp, const Eigenaars& eigenaar, int p) {
    const auto bij = [&](int t) { return eigenaar[t]; };
    return somVanBezit(
        b, [&](int g) { return waardeVanGroep(b, sp, bij, g, p); }, bij, p);
}

double bezitwaarde(const Bord& b, const Groepwaarden& groepen, const Eigenaars& eigenaar, int p) {
    return somVanBezit(
        b, [&](int g) { return groepen[size_t(g)]; }, [&](int t) { return eigenaar[t]; }, p);
}

double bezitwaarde(const Game& g, int p) {
    return bezitwaarde(g.bord, g.spel, p);
}
