#pragma once

#include "state/spel.h"

// The money a player in debt can raise from property, and the squares that may change hands.
// d is always the debtor.

// What a building on street s brings when sold back to the bank: half the house price.
int halvehuisprijs(const Bord& b, int s);
// What a mortgage on s brings: half the price, whole units.
int hypotheekwaarde(const Bord& b, int s);

// d owns s, it carries no buildings and no other street of its group does: the square may be
// mortgaged by a computer, given away, or traded.
bool isVrij(const Bord& b, const Spel& sp, int d, int s);
// ... and is not mortgaged yet.
bool kanHypotheek(const Bord& b, const Spel& sp, int d, int s);

// Mortgage reserve: what mortgaging every square d can mortgage would bring.
int hypotheekreserve(const Bord& b, const Spel& sp, int d);
// Building reserve: for every square of d with buildings, the buildings sold back plus the
// mortgage the bare square would then bring.
int bouwreserve(const Bord& b, const Spel& sp, int d);

// Mortgages s for d and pays d the mortgage value.
void zetHypotheek(const Bord& b, Spel& sp, int d, int s);
// Sells one building of s back to the bank for d.
void verkoopGebouw(const Bord& b, Spel& sp, int d, int s);

// How many squares d owns, and how many of them carry buildings.
int aantalVelden(const Spel& sp, int d);
int bebouwdeVelden(const Spel& sp, int d);

struct Game;
// Cash, the pot, and what the bank pays for every building and unmortgaged square: debt
// resolution and bankruptcy only turn one of these into another or hand it from player to
// player, so the total may never grow. Used to audit them.
double vermogen(const Game& g);
