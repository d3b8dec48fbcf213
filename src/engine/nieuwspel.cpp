#include "engine/nieuwspel.h"

#include "state/game.h"

Nieuwspel::Nieuwspel(Game& g, Scherm& scherm, std::function<bool()> schrijfInstellingen)
    : g_(g), scherm_(scherm), schrijfInstellingen_(std::move(schrijfInstellingen)) {}
