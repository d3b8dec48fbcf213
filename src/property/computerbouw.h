#pragma once

#include "property/bouwregels.h"
#include "state/spel.h"

// What a computer player does with its money at the end of its turn.

// Redeems the mortgages player p can afford while keeping 50 in hand: first squares of groups
// that are being built on, then streets, then the rest. Returns how many were redeemed.
int computerLostAf(const Bord& b, Spel& sp, int p);

// Builds evenly on p's complete groups, the cheapest rents first, keeping 100 in hand and
// within the bank's 34 houses and 13 hotels unless building is unlimited. Returns how many
// buildings went up.
int computerBouwt(const Bord& b, Spel& sp, int p);
