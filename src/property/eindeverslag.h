#pragma once

#include "state/spel.h"

#include <QStringList>

struct Game;

// What computer player p did with its money at the end of its turn, from the state before it
// (`voor`) to the game's state now: a line per square redeemed ("Sofie lost de hypotheek op
// Kalverstraat af.") and per square built on ("Sofie bouwt 3 huizen op Kalverstraat."), in the
// game's language with the board's own words for houses and hotels. Empty when it did nothing.
QStringList eindeverslag(const Game& g, int p, const Spel& voor);
