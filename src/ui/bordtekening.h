#pragma once

#include <QString>

class QPainter;
struct Game;

// Draws the standard board of the variant in force, in board pixels (0..523): the squares with
// their names, colour bands and prices, the four corners and the middle. Nothing that changes
// during play is drawn here.
void tekenBord(QPainter& p, const Game& g);

// Everything the drawn board shows, as one text: when it changes, the board must be drawn again.
QString bordSleutel(const Game& g);
