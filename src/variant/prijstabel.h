#pragma once

#include "state/spel.h"

#include <QString>

// Every board plays with the same prices and rents. They are kept as seven lists of 40 values,
// each value ended by a comma (blanks and line breaks before a value are skipped): the prices,
// then the rents without buildings, with one to four houses and with a hotel.
void leesPrijstabel(Bord& bord);

// The lists as they are kept: 0 the prices, 1 to 6 the rents at levels 0 to 5 (an empty text for
// any other number).
const char* prijslijst(int lijst);

// Cuts one such list into its 40 values.
std::array<float, kVelden + 1> datahaal(const char* lijst);
