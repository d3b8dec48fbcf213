/*
 * Answers board questions by square number from the fixed board data and the game's owners and
 * buildings. Card squares are known by sharing a name with a sample square, and group questions
 * scan the four squares after groepsgrens.
 */
#include "state/bordregels.h"

bool isKansveld(const Bord& b, int s) {
    // The range check comes first because it keeps the name lookup inside the array.
    return s >= 1 && s <= kVelden && b.straatnaam[s] == b.straatnaam[kKansvoorbeeld];
}

bool isFondsveld(const Bord& b, int s) {
    return s >= 1 && s <= kVelden && b.straatnaam[s] == b.straatnaam[kFondsvoorbeeld];
}

int groepshuizen(const Bord& b, const Spel& sp, int s) {
    if (!isStraat(b, s)) return 0;
    const int g = groepsgrens(s);
    if (g == 0) return 0;
    int n = 0;
    // Counts the other streets of the group that carry buildings; s itself is left out.
    for (int t = g + 1; t <= g + 4; ++t)
        if (t != s && sp.huizen[t] > 0) ++n;
    return n;
}

int groepontbreekt(const Bord& b, const Spel& sp, int s) {
    if (!isStraat(b, s)) return 0;
    const int g = groepsgrens(s);
    if (g == 0) return 0;
    int last = 0;
    for (int t = g + 1; t <= g + 4; ++t)
        if (b.huur[t][1] > 0 && sp.eigenaar[t] != sp.eigenaar[s]) last = t;
    return last;
}

int eerstestraat(int groep) {
    // Group 1 gives 2 and group 7 gives 32.
    return groep == 8 ? 38 : (groep - 1) * 5 + 2;
}

int huisprijs(int groep) {
    // Groups pair up: 1 and 2 give 50, 3 and 4 give 100, and 7 and 8 give 200.
    return 50 * ((groep + 1) / 2);
}

int32_t groepkleur(int groep) {
    static constexpr int32_t kleuren[9] = {
        0,
        0xC000C0,  // dark purple
        0xFFFF00,  // cyan (0x00BBGGRR)
        0xFF00FF,  // light purple
        0x0080FF,  // orange
        0x0000FF,  // red
        0x00FFFF,  // yellow
        0x00C000,  // green
        0xFF0000,  // blue
    };
    // Out-of-range groups give 0.
    return groep >= 1 && groep <= 8 ? kleuren[groep] : 0;
}
