#pragma once

#include "property/weggeefkeuze.h"
#include "state/spel.h"

#include <array>
#include <functional>
#include <vector>

struct Game;

// What square s is worth to creditor c when debtor d hands it over: what c gains by it, plus the
// price of a street that comes without a mortgage, less a tenth of what d loses. Only for the
// squares d owns; 0 elsewhere.
std::array<double, kVelden + 1> weggeefwaarden(const Game& g, int d, int c);

// The candidates of the search: d's free squares with their worth to c, in square order.
std::vector<Kandidaat> weggeefkandidaten(const Game& g, int d, int c);

// How the search for squares to hand over ended.
struct WeggeefUitkomst {
    enum class Einde { gevonden, failliet, teVaak };
    Einde einde = Einde::failliet;
    std::vector<int> velden;  // the chosen squares, ascending (when found)
    int verkocht = 0;         // buildings sold since the last restart from the snapshot
    int hypotheken = 0;       // mortgages taken since then
};

// Looks for squares that computer d can hand to creditor c instead of `schuld` in cash. Between
// attempts it sells buildings evenly, then tears down one group at a time from the position it
// started with, then everything at once; those sales and mortgages stay when a set is found.
// `reserve` is the mortgage reserve as it stood when debt resolution began. `geduld` is called
// at the moments the search can tell the player it is still busy.
WeggeefUitkomst zoekWeggeefSet(Game& g, int d, int c, int reserve,
                               const std::function<void()>& geduld = {});

// More attempts than any position can need; past it the search gives up.
inline constexpr int kMaxWeggeefPogingen = 100;
