#pragma once

#include "state/spel.h"

// Where a building may go and what a mortgage costs: the rules that a person's house and
// title-deed windows and the computer's end of turn share, so both decide alike.

// The bank's supply of buildings, unless building is unlimited.
inline constexpr int kHuizenVoorraad = 34;
inline constexpr int kHotelsVoorraad = 13;

struct Voorraad {
    int huizen = 0;  // houses standing on the board (hotels not counted)
    int hotels = 0;
};

// The buildings standing on the board now.
Voorraad opHetBord(const Spel& sp);

enum class VoorraadGrens { vrij, hotelsOp, huizenOp };

// Whether the bank still has the next building for street s: a hotel when s has four houses,
// a house otherwise. Always free with onbeperktbouwen.
VoorraadGrens voorraadVoor(const Spel& sp, int s);
// The same with what stands on the board counted already (opHetBord of this game).
VoorraadGrens voorraadVoor(const Spel& sp, int s, const Voorraad& opBord);

// The house rule that forbids building until every square is sold holds now: squares are still
// for sale and nobody has built yet. Once any building stands, it no longer blocks.
bool wachtMetBouwen(const Bord& b, const Spel& sp);

// Even building and selling within the group of street s, among the streets of the same owner:
// a building may go on s only while s has no more than any of them (and no hotel), and may come
// off s only while s has no fewer than any of them (and has a building).
bool gelijkBijbouwen(const Bord& b, const Spel& sp, int s);

// Whether one more building may go on street s of p now: p holds the whole group without a
// mortgage in it, builds evenly, the bank has the building and p the cash for it. What a seat's
// own building plan and a joined player's buildings are held to.
bool kanBouwen(const Bord& b, const Spel& sp, int p, int s);
bool gelijkAfbreken(const Bord& b, const Spel& sp, int s);

// The squares of group g's stretch of the board: 5 * (g - 1) + 1 to 5 * g.
inline int stretchBegin(int groep) {
    return 5 * (groep - 1) + 1;
}
inline int stretchEinde(int groep) {
    return 5 * groep;
}

// What redeeming the mortgage on s costs: half the price (what the mortgage paid, see
// hypotheekwaarde), plus a tenth of that, rounded down, with the house rule of mortgage interest.
double aflosprijs(const Bord& b, const Spel& sp, int s);
