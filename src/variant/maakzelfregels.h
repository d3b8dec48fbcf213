#pragma once

#include "state/kaartregels.h"

#include <QString>

#include <optional>

struct Game;

// The checks of the variant editor that keep a typed value from breaking the variant file or
// the game, and the editor's own texts (Dutch, or English for any other language). Each check
// returns the message to show, or nothing when the value is fine.

// What a card's argument means for its action code, and the range it must lie in.
struct ArgumentBereik {
    int van = 0;
    int tot = 0;
    bool gebruikt = true;  // false: the action has no argument (get out of jail, go to jail)
};
ArgumentBereik argumentBereik(int code);

// A short note beside the argument box saying what the argument of this action is.
QString argumentUitleg(const Game& g, int code);

// The argument box read as the card stores it: the whole number at its start, rounded, 0 when
// there is none. nullopt when the box holds something that does not start with a number.
std::optional<int> leesArgument(const QString& tekst);

// The argument box checked for action `code`.
std::optional<QString> argumentFout(const Game& g, int code, const QString& tekst);

// A card's text as the card window shows it breaks into at most this many lines of this many
// characters; more would not fit the card.
inline constexpr int kKaartRegels = 8;
inline constexpr int kKaartBreedte = 40;

// The number of lines the shown text `tekst` (lines split by "\n") takes on the card.
int kaartregels(const QString& tekst);
std::optional<QString> kaarttekstFout(const Game& g, const QString& getoond);

// The characters of `tekst` that a variant file (Windows-1252) cannot hold, each once, in the
// order they appear; empty when all can.
QString vreemdeTekens(const QString& tekst);
// Names the box (by its caption) and the characters it cannot keep.
std::optional<QString> tekensFout(const Game& g, const QString& veld, const QString& tekst);

// The board picture must be a bare file name in the variant's folder.
std::optional<QString> bordplaatjeFout(const Game& g, const QString& naam);

QString geenWerkingTekst(const Game& g);
QString schrijfFoutTekst(const Game& g, const QString& reden);
// "Vak 7 van 40" / "Square 7 of 40": which square of the board is being edited.
QString vakAanduiding(const Game& g, int vak);
