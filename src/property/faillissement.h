#pragma once

#include "state/spel.h"

#include <vector>

// What happens to the possessions of bankrupt player d owing creditor c (0 the bank, 1..6 a
// player, 7 all players): the squares, the buildings and the cash go where the house rule and
// the creditor say. Returns the squares that went to a player creditor.
std::vector<int> draagBezitOver(const Bord& b, Spel& sp, int d, int c);

// Takes bankrupt player d out of the seat list: the later players move down one number and
// their squares with them. When d was the last seat the turn goes to player 1 in a new round.
void verwijderSpeler(Spel& sp, int d);
