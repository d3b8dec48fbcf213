#pragma once

#include "state/spel.h"

// The fixed geometry of the board and the colour-group queries. Every query takes a square
// 1..40 and returns 0 for a square that is not a street (no rent with one house).

inline constexpr int kStations[4] = {6, 16, 26, 36};
inline constexpr int kBedrijven[2] = {13, 29};

inline bool isStraat(const Bord& b, int s) {
    return s >= 1 && s <= kVelden && b.huur[s][1] > 0;
}
inline bool isStation(int s) {
    return s == 6 || s == 16 || s == 26 || s == 36;
}
inline bool isBedrijf(int s) {
    return s == 13 || s == 29;
}
inline bool isKoopbaar(const Bord& b, int s) {
    return s >= 1 && s <= kVelden && b.prijs[s] != 0;
}
bool isKansveld(const Bord& b, int s);
bool isFondsveld(const Bord& b, int s);

int groepnummer(const Bord& b, int s);
int groepshuizen(const Bord& b, const Spel& g, int s);
int groepsgrootte(const Bord& b, int s);
int groepbezit(const Bord& b, const Spel& g, int s);
int groepcompleet(const Bord& b, const Spel& g, int s);
int groepontbreekt(const Bord& b, const Spel& g, int s);

// The first street of group 1..8 (38 for group 8, where 37 is a card square).
int eerstestraat(int groep);
// Price of one house or hotel in group 1..8; selling one back yields half.
int huisprijs(int groep);

// The group colours as 0x00BBGGRR, groups 1..8.
int32_t groepkleur(int groep);
