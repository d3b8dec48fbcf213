#pragma once

#include "port/stoel.h"
#include "property/waardering.h"
#include "state/spel.h"

#include <array>
#include <cstring>
#include <vector>

// The rules of trading as plain functions of the game state: how a computer player judges a
// proposal, which street it goes after at the end of its turn, when a swap between two computer
// players is made, how it answers a person who names a price for a street, what it suggests to a
// person, and whether it buys a street offered for sale. Nothing here changes the game; the
// flows that show the questions and move the property build on these.

using Ruilmerken = std::array<int16_t, kVelden + 1>;
using Ruilgelden = std::array<int16_t, kMaxSpelers + 1>;

// --- Judging a proposal ------------------------------------------------------------------

// The seven rules in their order; each rule whose condition holds sets the outcome, so a later
// rule overrides an earlier one.
Oordeel computerOordeel(const Oordeelgegevens& o);

// Square owners after the exchange of a proposal: every marked square passes to its mark.
Eigenaars naRuil(const Spel& sp, const Ruilmerken& merk);

// The participants of a proposal so far, and the first owner of a wanted street who has not
// been offered anything yet (0 when every owner has been): the proposer first, then the owners
// of the wanted streets in square order, each once.
struct Partners {
    std::vector<int> deelnemers;
    int nogTeBedienen = 0;
};
Partners ruilpartners(const Spel& sp, int voorsteller, const Ruilmerken& merk,
                      const Ruilgelden& geld);

struct Voorsteluitslag {
    bool akkoord = true;
    std::vector<int> computers;  // computer participants other than the proposer, in list order
    int afwijzer = 0;            // the computer that turned it down
    int regel = 0;               // ... by this rule
};
// Judges a proposal of `voorsteller` to `deelnemers` (proposer first). Only the computer players
// among them are judged, in list order, until one turns it down; `stoelen` says who is a
// computer and lets each judge by its own strategy (without it: the stored kind, and the rules
// of computerOordeel). Whether persons agree is asked by the flow.
Voorsteluitslag beoordeelVoorstel(const Bord& b, const Spel& sp, int voorsteller,
                                  const std::vector<int>& deelnemers, const Ruilmerken& merk,
                                  const Ruilgelden& geld, Stoelen* stoelen = nullptr,
                                  const Game* g = nullptr);

// --- The computer's search at the end of its turn ----------------------------------------

// Whether computer player c looks for a trade at all: not after doubles, not while the waiting
// rule holds back building, not with less than 180 in cash, not when it is 1000 or more ahead of
// every other player, and only with at least three squares without buildings.
bool magRuilzoeken(const Bord& b, const Spel& sp, int c);

// A street c would like: without buildings, owned by another player in the game, in a group
// worth at least 100 to c.
bool isRuilkandidaat(const Bord& b, const Spel& sp, int c, int s);

// Gain lists: gain per square and the squares in sorted order, positions 1..40.
struct Ruillijst {
    std::array<int16_t, kVelden + 1> winst{};
    std::array<int16_t, kVelden + 1> volgorde{};
};
// Sorts the gains from high to low, taking the squares along: the exchange sort the game has
// always used, which fixes the order of equal gains.
void sorteerRuillijst(Ruillijst& l);

// c's candidates with their gains, sorted: what each street would add to c's holdings.
Ruillijst ruilkandidaten(const Bord& b, const Spel& sp, int c);

// What square `vierkant` is worth to player p on top of what p holds: bezitwaarde with it
// minus without it, as a whole number.
int winstVan(const Bord& b, const Spel& sp, int p, int vierkant);

// The square a computer owner o would take from c in return for w: the first entry of o's gain
// list over c's squares without buildings, skipping streets of w's group, as long as the gain
// is at least 10. 0 when there is none.
int ruilaanbod(const Bord& b, const Spel& sp, int c, int o, int w);

struct Ruilwinsten {
    double gc = 0, go = 0;
};
// The gains of a one-for-one swap: w passes to c, f to o.
Ruilwinsten swapwinsten(const Bord& b, const Spel& sp, int c, int o, int w, int f);
// The six conditions under which both computers agree to the swap.
bool swapAkkoord(const Ruilwinsten& r);

// One step of the search: the next candidate of `lijst` to try, counting tries in `poging`
// (at most three). 0 when the search is over. Squares that stopped being candidates count as
// tried.
int volgendeKandidaat(const Bord& b, const Spel& sp, int c, const Ruillijst& lijst, int& poging);

// Where the search of c ends, played on without a person's answer.
struct Zoekuitkomst {
    enum Soort { niets, ruil, verzoek } soort = niets;
    int w = 0;                    // the street c wants
    int o = 0;                    // its owner
    int f = 0;                    // the square c gives in a swap
    std::vector<int> geprobeerd;  // the candidates tried, in order
};
// From try `poging` on: swaps with computer owners are judged on the spot; a person owner is
// skipped when `geenVerzoeken` (the box "Niet ruilen"), otherwise the search stops there to ask.
Zoekuitkomst zoekRuil(const Bord& b, const Spel& sp, int c, const Ruillijst& lijst, int& poging,
                      bool geenVerzoeken);

// Everything the search above (magRuilzoeken, ruilkandidaten, zoekRuil) reads of the board and
// the game for player c. Two equal keys give the same search, so a computer may keep what its
// last search found and use it again while nothing it looks at has changed: in a long game the
// same position comes back turn after turn, with only cash moving that makes no difference.
// The board's prices and rents are not in it (a copy would cost more than the rest together):
// who keeps a search keeps a Ruilzoekbord beside it.
// It is made at every step of every computer's search, so its parts are plain bytes that are
// worked out many at a time.
struct Ruilzoeksleutel {
    Eigenaars eigenaar{};
    uint16_t computers = 0;  // bit p: player p is a computer
    int16_t c = 0;
    int16_t aantal = 0;
    uint16_t vlaggen = 0;  // kDubbel | kWachten | kGenoegGeld
    static constexpr uint16_t kDubbel = 1, kWachten = 2, kGenoegGeld = 4;  // 180 to search with
    std::array<uint8_t, 44> bebouwd{};  // 1 where square 1..40 has buildings; the rest 0
    // bouwgeldtrap of groups 1..8 (slots 0..7) for players 1.. (slot 0 unused)
    std::array<std::array<uint8_t, 8>, kMaxSpelers + 1> geldtrap{};

    // Compared byte for byte: there are no gaps between the fields (checked where it is made).
    bool operator==(const Ruilzoeksleutel& o) const {
        return std::memcmp(this, &o, sizeof(Ruilzoeksleutel)) == 0;
    }
};
Ruilzoeksleutel ruilzoeksleutel(const Bord& b, const Spel& sp, int c);

// The cash bands of bouwgeldtrap for groups 1..8 of a board (slot 0 unused): below `laag` is
// band 0, above `hoog` band 2.
struct Geldbanden {
    std::array<double, 9> laag{}, hoog{};
};
Geldbanden geldbanden(const Bord& b);
// The same key with the board's bands already worked out.
Ruilzoeksleutel ruilzoeksleutel(const Geldbanden& banden, const Spel& sp, int c);

// What the search reads of the board, kept to see whether it is still the board in play; the
// same bits, so the same search. Its bands are those of that board.
struct Ruilzoekbord {
    std::array<float, kVelden + 1> prijs{};
    std::array<std::array<float, 6>, kVelden + 1> huur{};
    Geldbanden banden;
    explicit Ruilzoekbord(const Bord& b) : prijs(b.prijs), huur(b.huur), banden(geldbanden(b)) {}
    bool isZoals(const Bord& b) const {
        return std::memcmp(prijs.data(), b.prijs.data(), sizeof prijs) == 0 &&
               std::memcmp(huur.data(), b.huur.data(), sizeof huur) == 0;
    }
};

// --- A person's answer to the computer's request -----------------------------------------

struct Antwoordoordeel {
    enum Soort { leeg, teveel, akkoord, geweigerd } soort = geweigerd;
    double gc = 0, go = 0;
};
// Computer c asked person o for w; o marked `gegeven` of c's squares and asks `bedrag` in money.
Antwoordoordeel beoordeelAntwoord(const Bord& b, const Spel& sp, int c, int o, int w,
                                  const std::vector<int>& gegeven, int bedrag);

// --- The suggestion button -----------------------------------------------------------------

// The proposer's square computer p would like most, skipping streets of groups in which the
// proposer already wants a street; 0 when none gains p at least 10.
int ruilsuggestie(const Bord& b, const Spel& sp, int voorsteller, int p, const Ruilmerken& merk);

// --- Selling a street ----------------------------------------------------------------------

// Whether computer player with `geld` in cash buys square s at `prijs`. r1 and r2 are the two
// draws in [0, 1) of the buyer's own generator, taken in that order for every decision.
bool computerKooptStraat(const Bord& b, int s, int prijs, double geld, double r1, double r2);
