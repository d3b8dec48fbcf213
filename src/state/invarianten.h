#pragma once

#include <QString>

#include <optional>

struct Game;

// Checks the rules the game state must always keep between two events: buildings only on
// unmortgaged owned streets, owners within the game, decks that are permutations, positions and
// the turn within range. Returns the first rule that is broken, in words, or nothing.
std::optional<QString> schendingVan(const Game& g);
