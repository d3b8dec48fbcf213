#pragma once

#include <QPoint>
#include <QRect>

// Where everything sits on the board, in its own 523 x 523 pixel space: origin top-left, x to
// the right, y downward. The screen scales this space; the rules of the game (pawn places, the
// square under the mouse) are stated in it, so they stay the same at every window size.

inline constexpr int kBordMaat = 523;    // the board is a square of this size
inline constexpr int kHoekMaat = 68;     // corner squares, and the depth of every side square
inline constexpr int kVeldBreedte = 43;  // a side square along its side
inline constexpr int kBandDiepte = 13;   // the colour band along a street's inner edge
inline constexpr int kPionMaat = 12;
inline constexpr int kHuisMaat = 9;

// Which edge of the board a square lies on. Corners are squares 1, 11, 21 and 31.
enum class Zijde { hoek, onder, links, boven, rechts };

Zijde zijdeVan(int s);

// The whole tile of square s (1..40).
QRect veldRect(int s);

// The colour band along the inner edge of a side square; empty for a corner.
QRect kleurband(int s);

// House mark k (1..4) of a side square. House 1 sits at the end of the band nearest the
// lower-numbered neighbour, the marks 10 px apart.
QRect huisRect(int s, int k);

// The hotel bar, which doubles as the mortgage mark: 33 x 9 (9 x 33 on the left and right
// columns), centred in the band.
QRect hotelRect(int s);

// The owner frame: for a street the part of the tile that carries the name and price, for any
// other ownable square the whole tile.
QRect eigenaarRect(int s, bool straat);

// The small trade label of a square, in the middle of the part that carries the name.
QRect ruilRect(int s);

// The middle of the board, inside the four rows of squares.
QRect middenRect();

// The jail cell inside corner 11, where jailed pawns stand; visitors stand along its edges.
QRect celRect();

// Top-left corner of player p's pawn (1..6) on spelerplek s (0 = in jail, 1..40).
QPoint pionPlek(int p, int s);

// The square under the mouse at (x, y): 1..40, or 0 for the middle of the board and outside it.
// The rules follow the board's own pixel space only; negative coordinates are off the board.
int muisveld(double x, double y);
// The square a click at (x, y) chooses: as muisveld, except that the top row ends at square 30.
int klikveld(double x, double y);
