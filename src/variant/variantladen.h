#pragma once

#include <QString>

struct Game;
class Scherm;

struct VariantUitkomst {
    // The variant was just picked in the choice window (the number carried the 1000 offset),
    // so the player should be told that it has been loaded.
    bool gekozen = false;
    // The chosen variant could not be found and the built-in Dutch board took its place.
    bool teruggevallen = false;
};

// Loads the variant chosen by `variantnummer` and `variantpad` onto the board: a built-in text
// or the player's own variant file. A missing file or a number without a built-in board is
// reported and replaced by the Dutch board. Prices, rents, owners, buildings and money are left
// alone, so this may happen in the middle of a game.
VariantUitkomst pasVariantToe(Game& g, Scherm& s);

// The full path of a variant's own board picture: the folder of the variant file joined with the
// picture's file name. The name must be a bare file name; anything that could reach outside the
// variant's folder (a path, "..", a drive) gives an empty result, as does a blank name.
QString bordplaatjePad(const QString& variantpad, const QString& bordplaatje);

// The picture to show as the board, or empty when the standard board is to be shown.
QString eigenBordplaatje(const Game& g);

// The picture name of a board with its own picture when that name is refused (it names a
// folder, a drive or ".."), so the standard board shows instead; empty otherwise.
QString geweigerdBordplaatje(const Game& g);
