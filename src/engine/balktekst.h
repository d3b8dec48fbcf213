#pragma once

#include <QString>

#include <optional>

struct Game;

// The status bar text for the mouse at (x, y) in the board's pixel space: the name of the square
// under it, or the round when it is over the middle or off the board. Nothing (leave the bar as
// it is) before the first game, during a computer player's turn, and when square names are off.
std::optional<QString> balktekst(const Game& g, double x, double y);

// "Ronde:  5": the round line the status bar shows between squares and at every new round.
QString rondetekst(const Game& g);

// The name of square s as the status bar shows it: for a street with the group's city (naming
// mode 2) or its own city (naming mode 3) after a comma.
QString veldnaamtekst(const Game& g, int s);
