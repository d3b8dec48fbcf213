#pragma once

#include <QString>

struct Game;
struct Bediening;

// Choosing squares on the board: the machinery shared by a person's trade proposal, a
// computer's request to a person and a person giving property away in debt. While a selection
// is open, `ruilstand`(4) holds its mode, `ruilmerk`(s) the player each chosen square is to pass
// to, and the board's trade labels show those players.
//
// Modes of `ruilstand`(4).
namespace ruilmodus {
inline constexpr int geen = 0;
inline constexpr int gewenst = 1;   // a person picks the streets to get
inline constexpr int geven = 2;     // ... and what to give to `ruilpartner`
inline constexpr int verzoek = 3;   // a computer asks a person for a street
inline constexpr int antwoord = 4;  // the person has answered that request
inline constexpr int weggeven = 5;  // a person in debt picks property for the creditor
}  // namespace ruilmodus

// Opens a selection in `modus`: the three action buttons are hidden (their visibility kept in
// `ruilstand`(1..3)), "Volgende >" and "Annuleren" are shown, the running message is kept in
// `bewaardetekst` and `tekst` takes its place, opaque and framed. Money boxes are the caller's.
void beginSelectie(Game& g, Bediening& bed, int modus, const QString& tekst);

// For a click on square s: the player s is to pass to in the open selection, or 0 when the
// click chooses nothing (no selection, a square that cannot be owned, has no owner in the game,
// carries buildings, lies in a group with buildings on another street (except when given away
// in debt), or does not belong to the right side).
int selectieDoel(const Game& g, int s);

// Marks square s for player p, or takes the mark off with p = 0.
void markeer(Game& g, Bediening& bed, int s, int p);
// Takes every mark and every trade label off the board.
void wisMarkeringen(Game& g, Bediening& bed);

// Ends the selection as the cancel button does: marks gone, buttons and message back, money
// boxes emptied and hidden. The message keeps its frame in mode 5 (the debt goes on). Returns
// the mode that ended; mode 3 stays set in `ruilstand`(4), since the computer's turn that asked
// goes on from it.
int eindigSelectie(Game& g, Bediening& bed);

// The most money one box of a selection can give, in units of the board.
inline constexpr double kGrootsteGeefbedrag = 10000;
