#include "property/waardering.h"

#include "state/bordregels.h"
#include "state/game.h"

double groepwaarde(const Bord& b, const Spel& sp, int g, int p) {
    return groepwaarde(b, sp, sp.eigenaar, g, p);
}

double groepwaarde(const Bord& b, const Spel& sp, const Eigenaars& eigenaar, int g, int p) {
    if (g < 1 || g > 8) return 0;
    const int eerste = (g - 1) * 5 + 2;
    const double h = huisprijs(g);
    double waarde = 0;
    int n = 0, eigen = 0, vrij = 0;
    for (int t = eerste; t <= eerste + 3; ++t) {
        if (b.huur[t][1] == 0) continue;
        if (eigenaar[t] == p) {
            waarde += b.prijs[t] + b.huur[t][2] - 3 * h;
            ++eigen;
        }
        ++n;
        if (eigenaar[t] == 0) ++vrij;
    }
    if (eigen == n) {
        waarde += 2500.0 * n;
        // What the owner can spend on houses decides how much the complete group promises.
        const double geld = p >= 0 && p <= kMaxSpelers ? sp.spelergeld[p] : 0;
        int m = 1;
        if (geld < n * h) m = 0;
        if (geld > 3 * n * h) m = 2;
        waarde += m * n * b.huur[eerstestraat(g)][3] - 6 * h;
    }
    if (eigen == n - 1) waarde += 500.0 * n;
    if (vrij != 0) waarde -= 1000;
    if (g == 1) waarde -= 2100;
    return waarde < 0 ? 0 : waarde;
}

double bezitwaarde(const Bord& b, const Spel& sp, int p) {
    return bezitwaarde(b, sp, sp.eigenaar, p);
}

double bezitwaarde(const Bord& b, const Spel& sp, const Eigenaars& eigenaar, int p) {
    double totaal = 0;
    for (int g = 1; g <= 8; ++g)
        totaal += groepwaarde(b, sp, eigenaar, g, p);
    int stations = 0;
    for (int s : kStations) {
        if (eigenaar[s] != p) continue;
        totaal += b.prijs[s] / 2;
        ++stations;
    }
    totaal += 50.0 * stations;
    for (int s : kBedrijven)
        if (eigenaar[s] == p) totaal += b.prijs[s];
    return totaal;
}

double bezitwaarde(const Game& g, int p) {
    return bezitwaarde(g.bord, g.spel, p);
}
