#pragma once

#include "state/kaartregels.h"

#include <QString>

struct Game;

// The text of card `kaart` (1..16) of deck `stapel` (1 Kans, 2 Algemeen Fonds) as the card window
// shows it: its "*" slots filled from left to right by what its action code puts there (money,
// a square name, the salary), the board's terms put in for their tokens, and a line break for
// every "/". A code the game does not know is filled as a payment. Empty for a card that does
// not exist.
QString kaartTekst(const Game& g, int stapel, int kaart);
