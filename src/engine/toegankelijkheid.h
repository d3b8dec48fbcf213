#pragma once

#include <QString>

struct Bediening;
struct Eigendomsbewijs;
struct Game;
class Statistiek;

// What screen readers hear: names for the controls that show no words of their own, and each
// square of the board told in words (its name, owner, buildings, mortgage, a trade mark and
// the pawns on it), in the game's language.
struct Toegankelijkheidsteksten {
    QString bord;       // the board as a whole
    QString dobbels;    // the dice, without their pips
    QString startpoen;  // the salary mark near Start
    QString scorepaneel;
    QString balk;        // the status bar
    QString bericht;     // the message line over the board
    QString ruiltekst;   // the money box of what the player gives
    QString ruiltekst2;  // ... and of what the player gets
    QString kleur;       // a player's colour box: "<name>'s colour"
    QString geld;        // a player's cash: "<name>'s money"
    QString leeg;        // an empty row of the score panel
    QString greep;       // the status bar's corner that resizes the window
};
Toegankelijkheidsteksten toegankelijkheidsteksten(const Game& g);

// "Dobbelstenen: 3 en 4" / "Dice: 3 and 4"; without pips, just the name.
QString dobbeltekst(const Game& g, int a, int b);

// A title deed as a screen reader reads the printed card: the header, the name, the price, each
// rent, the building prices and the mortgage value, one sentence after the other.
QString bewijsbeschrijving(const Eigendomsbewijs& k);

// The statistics charts in words: per street the rent it earned and how often a pawn ended its
// move there, the headings of the window as the words for both.
QString statistiekbeschrijving(const Statistiek& s);

// The name a screen reader gives square s (1..40).
QString veldnaam(const Game& g, int s);
// The rest of what it says about square s: owner, buildings, mortgage, the trade label of a
// selection (from `bed`, when given) and the pawns on it. Empty for an empty square nobody
// owns or stands on.
QString veldbeschrijving(const Game& g, const Bediening* bed, int s);
