#pragma once

#include "state/spel.h"

// What landing on a square means, and what it costs: the rules of a landing over the game state
// alone. The turn controller says it, shows it and moves the money.

// The money amounts of a turn that no board changes.
inline constexpr int kSalaris = 200;  // for passing Start; twice that with the house rule
inline constexpr int kCelboete = 50;  // the fine to leave jail (not paid into the pot by a
                                      // computer at the start of its jail turn)

// `huur`[s][0] marks the squares whose rent is not a street's: a station holds the rent with one
// station, a utility a 1. No street on a built-in board has either.
inline constexpr float kStationHuur = 25;
inline constexpr float kBedrijfHuur = 1;

enum class Landing {
    niets,               // nothing happens (Start, visiting jail, the pot without its house rule)
    koop,                // unowned and for sale
    huur,                // another player's square: rent
    eigen,               // the player's own square
    kans,                // draw a chance card
    fonds,               // draw a community chest card
    pot,                 // the pot square
    naarDeGevangenis,    // go to jail
    inkomstenbelasting,  // tax of 200
    extraBelasting,      // tax of 100
    hypotheek,           // another player's mortgaged square: no rent
};

// What square s does to player `speler` who lands on it; a later rule wins over an earlier one.
Landing landingSoort(const Bord& bord, const Spel& sp, int speler, int s);

// The rent owed on square s, and what the message says of it.
struct Huur {
    enum class Soort { straat, station, bedrijf };
    Soort soort = Soort::straat;
    float bedrag = 0;
    int huizen = 0;         // a street: 0..4 houses, 5 a hotel
    bool compleet = false;  // a street without buildings whose whole group one owner holds: double
    int stations = 0;       // a station: how many stations its owner holds
    bool beideBedrijven = false;  // a utility: one owner holds both
};
// `stappen` is the length of the move that ended on s (a utility asks a multiple of it); a card
// that sent the pawn to a station or utility multiplies that rent by `kaartfactor` (0: no card).
Huur huurVan(const Bord& bord, const Spel& sp, int s, int stappen, int kaartfactor);

// The tax on square s (one of the two tax squares).
int belastingOp(int s);

// The salary for going past Start: twice as much with the house rule, only when the move ends
// on Start itself (`opStart`).
struct Salaris {
    int bedrag = kSalaris;
    bool opStart = false;
};
Salaris salarisVoor(const Spel& sp, int beginplek, int stappen);
