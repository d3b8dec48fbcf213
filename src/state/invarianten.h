#pragma once

#include "state/spel.h"

#include <QString>

#include <optional>

struct Game;

// Checks the rules the game state must always keep between two events: buildings only on
// unmortgaged owned streets, owners within the game, decks that are permutations, positions and
// the turn within range. Returns the first rule that is broken, in words, or nothing.
std::optional<QString> schendingVan(const Game& g);

// The same checks for a runner that asks at the start of every turn. What the rules of the
// squares read (owners, buildings, mortgages, the number of players, the board's prices and
// rents) is kept from the last check that found nothing; while it is still the same, those
// rules hold again without walking the squares. The order of the decks likewise. The answer is
// always schendingVan's.
class Toestandswacht {
  public:
    std::optional<QString> schending(const Game& g);

  private:
    struct Velden {
        std::array<int32_t, kVelden + 1> eigenaar{};
        std::array<int16_t, kVelden + 1> huizen{}, hypotheek{};
        int spelers = 0;
        std::array<float, kVelden + 1> prijs{};
        std::array<std::array<float, 6>, kVelden + 1> huur{};
        bool isZoals(const Game& g) const;
    };
    std::optional<Velden> goed_;
    std::optional<decltype(Spel::kaartvolgorde)> stapels_;  // the decks as they last passed
};
