#pragma once

// Walking the board with the arrow keys: a cursor stands on one square at a time and an arrow
// takes it to the nearest square straight in that direction on the screen. Along a row that is
// the next square of the ring; across a row it is the square facing it on the other side of the
// board; where nothing lies that way the cursor stays.

enum class Richting { links, rechts, omhoog, omlaag };

// The square the cursor goes to from square s (1..40); any other s starts on Start (1).
int buurveld(int s, Richting r);
