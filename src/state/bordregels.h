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
