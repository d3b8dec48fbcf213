#pragma once

#include "state/spel.h"

#include <array>

struct Game;

// How much property is worth to a computer player: a judgement, not a price. A complete group
// with money to build on is worth thousands, a lone cheap street nothing. Cash is not part of
// the value; callers add it where they need it. Mortgages and buildings play no part.

// Owner of every square, 1..40 (0 = the bank). The valuation reads ownership only through this,
// so a caller can ask "what if square s belonged to q" without touching the game.
using Eigenaars = std::array<int32_t, kVelden + 1>;

// What an owner's cash promises for building on a complete group of n streets with houses at h:
// 0 (not enough for one house each), 1, or 2 (more than three each). The only way cash enters
// the valuation.
inline int bouwgeldtrap(double geld, int n, double h) {
    if (geld < n * h) return 0;
    if (geld > 3 * n * h) return 2;
    return 1;
}
// The same for p's cash and group g (1..8) of the board.
int bouwgeldtrap(const Bord& b, const Spel& sp, int g, int p);

// The value of colour group g (1..8) to player p; 0 for g = 0. Never negative.
double groepwaarde(const Bord& b, const Spel& sp, int g, int p);
double groepwaarde(const Bord& b, const Spel& sp, const Eigenaars& eigenaar, int g, int p);

// The value of group g to p when square s belongs to q and every other square to its owner in
// the game: what one square would change, without a copy of all owners.
double groepwaardeMet(const Bord& b, const Spel& sp, int s, int q, int g, int p);

// The values of groups 1..8 to p (slot 0 unused). A search that weighs many changes of one or
// two squares keeps these and works out only the groups that change.
using Groepwaarden = std::array<double, 9>;
Groepwaarden groepwaarden(const Bord& b, const Spel& sp, const Eigenaars& eigenaar, int p);

// The value of all property of player p: the groups, the stations and the utilities.
double bezitwaarde(const Bord& b, const Spel& sp, int p);
double bezitwaarde(const Bord& b, const Spel& sp, const Eigenaars& eigenaar, int p);
// The same from the group values already known for these owners; the very same number.
double bezitwaarde(const Bord& b, const Groepwaarden& groepen, const Eigenaars& eigenaar, int p);
double bezitwaarde(const Game& g, int p);
