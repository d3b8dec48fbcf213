#pragma once

#include "state/spel.h"

// The fixed geometry of the board and the colour-group queries. Every query takes a square
// 1..40 and returns 0 for a square that is not a street (no rent with one house).

// Squares with the same meaning on every board. A player in jail stands on no square
// (`spelerplek` 0); the jail square itself is where a visitor stands and a freed player leaves.
inline constexpr int kInDeCel = 0;
inline constexpr int kStart = 1;
inline constexpr int kFondsvoorbeeld = 3;  // a community chest square: its name marks the others
inline constexpr int kInkomstenbelasting = 5;
inline constexpr int kKansvoorbeeld = 8;  // a chance square: its name marks the others
inline constexpr int kGevangenis = 11;
inline constexpr int kElektriciteit = 13;
inline constexpr int kPotveld = 21;  // free parking, where the pot is paid out
inline constexpr int kWaterleiding = 29;
inline constexpr int kNaarDeGevangenis = 31;
inline constexpr int kExtraBelasting = 39;
inline constexpr int kStations[4] = {6, 16, 26, 36};
inline constexpr int kBedrijven[2] = {kElektriciteit, kWaterleiding};

inline bool isStraat(const Bord& b, int s) {
    return s >= 1 && s <= kVelden && b.huur[s][1] > 0;
}
inline bool isStation(int s) {
    return s == kStations[0] || s == kStations[1] || s == kStations[2] || s == kStations[3];
}
inline bool isBedrijf(int s) {
    return s == kElektriciteit || s == kWaterleiding;
}
inline bool isKoopbaar(const Bord& b, int s) {
    return s >= 1 && s <= kVelden && b.prijs[s] != 0;
}
bool isKansveld(const Bord& b, int s);
bool isFondsveld(const Bord& b, int s);

// The boundary square of a street's group: the nearest lower square numbered 5n + 1; the
// group's streets are the four squares after it. Square 1 has none; the fixed price table never
// makes it a street. Every five squares in a row hold exactly one such square, so it is found
// by arithmetic.
inline int groepsgrens(int s) {
    return s >= 2 ? s - 1 - (s - 2) % 5 : 0;
}

// The group rules below are asked thousands of times a turn by the computer's valuation, so
// the small ones live here where every caller can inline them.
inline int groepnummer(const Bord& b, int s) {
    if (!isStraat(b, s)) return 0;
    const int g = groepsgrens(s);
    return g == 0 ? 0 : (g - 1) / 5 + 1;
}
int groepshuizen(const Bord& b, const Spel& g, int s);
inline int groepsgrootte(const Bord& b, int s) {
    if (!isStraat(b, s)) return 0;
    const int g = groepsgrens(s);
    if (g == 0) return 0;
    int n = 0;
    for (int t = g + 1; t <= g + 4; ++t)
        if (b.huur[t][1] > 0) ++n;
    return n;
}
inline int groepbezit(const Bord& b, const Spel& sp, int s) {
    if (!isStraat(b, s)) return 0;
    const int g = groepsgrens(s);
    if (g == 0) return 0;
    int n = 0;
    for (int t = g + 1; t <= g + 4; ++t)
        if (b.huur[t][1] > 0 && sp.eigenaar[t] == sp.eigenaar[s]) ++n;
    return n;
}
// 1 when s's owner holds every street of its group. (What groepbezit counts is a part of what
// groepsgrootte counts, so the two are equal exactly when no street has another owner.)
inline int groepcompleet(const Bord& b, const Spel& sp, int s) {
    if (!isStraat(b, s)) return 0;
    const int g = groepsgrens(s);
    if (g == 0) return 1;
    for (int t = g + 1; t <= g + 4; ++t)
        if (b.huur[t][1] > 0 && sp.eigenaar[t] != sp.eigenaar[s]) return 0;
    return 1;
}
int groepontbreekt(const Bord& b, const Spel& g, int s);

// The first street of group 1..8 (38 for group 8, where 37 is a card square).
int eerstestraat(int groep);
// Price of one house or hotel in group 1..8; selling one back yields half.
int huisprijs(int groep);

// The group colours as 0x00BBGGRR, groups 1..8.
int32_t groepkleur(int groep);
