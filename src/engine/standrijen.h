#pragma once

#include "state/spel.h"

#include <QString>

#include <array>
#include <cstdint>

struct Game;

// What one row of the score panel beside the board shows.
struct StandRij {
    bool kleurZichtbaar = false;  // the small square in the player's colour (Skleur)
    int32_t kleur = 0;            // 0x00BBGGRR
    QString naam;                 // naamhok
    QString geld;                 // geldhok
    bool aanDeBeurt = false;      // naamhok light grey instead of white
};

// The six rows, index 1..6 (0 unused). Rows beyond the players in the game are blank: no colour
// square, no texts, white.
std::array<StandRij, kMaxSpelers + 1> standrijen(const Game& g);
