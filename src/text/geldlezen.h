#pragma once

#include <QString>

struct Game;

// Reading an amount of money that a player typed: every money box of the game (the trade boxes,
// the gift in debt, the answer to a computer's request, a sale's price) reads it here, and accepts
// an amount the way the game itself shows money ("f 20.000", "$ 150,000"): blanks anywhere, the
// currency symbol before or after the number, the thousands grouped with the language's separator.
// A fraction is written after a point (as the game writes one) or after the other separator of
// the language ("1,5" in Dutch).

struct Geldinvoer {
    enum class Soort {
        bedrag,      // an amount of zero or more; an empty box is 0
        negatief,    // a number below zero
        onleesbaar,  // something that is no amount
    };
    Soort soort = Soort::bedrag;
    double getypt = 0;  // the number as typed, in the units shown (0 when unreadable)
    double bedrag = 0;  // the same in whole units of the board: divided by the money factor

    bool goed() const { return soort == Soort::bedrag; }
};

Geldinvoer leesBedrag(const Game& g, const QString& tekst);

// Why `tekst`, read as `invoer`, is no amount a box can take, in the game's language; empty for a
// good amount.
QString geldinvoerMelding(const Game& g, const Geldinvoer& invoer, const QString& tekst);

// An amount above `grens` (in units of the board) does not fit the box, in the game's language.
QString teGrootBedragMelding(const Game& g, double grens);
