#pragma once

#include "state/game.h"
#include "text/taal.h"

#include <memory>

// A game with one of the built-in language tables loaded and the currency that goes with it,
// as the main window leaves it after applying the language.
inline std::unique_ptr<Game> spelMetTaal(int taal) {
    auto g = std::make_unique<Game>();
    taalhaal(g->taal, ingebouwdeTaal(taal));
    g->inst.taal = int16_t(taal);
    g->inst.valuta = taal == 2 ? QStringLiteral("$") : QStringLiteral("f");
    g->inst.geldfactor = 1;
    return g;
}
