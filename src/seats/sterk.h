#pragma once

#include "property/waardering.h"
#include "seats/standaard.h"

#include <array>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

// A computer that plays to win. It sees only what a player at the table sees: the board, owners,
// buildings, mortgages and cash; never the dice or the cards to come. Decisions it does not make
// its own way are the standard computer's.
//
// Its lever is the deal: for the street or two that make a group of its own whole it offers a
// computer owner money, with a square or two of its own or without, the least money for which
// the owner's own rules say yes. It also takes, the same way, the one street a rival lacks of a
// group from the computer that holds it, before the two can swap it. It hands a rival a whole
// group, in its own deals or in a swap it is offered, only for a clearly stronger one of its own.
// It never gives up. It is polite to persons: it asks a person for a street at most once a round,
// and never asks again for what was turned down while nothing on the board changed hands.
class Sterkecomputer : public Standaardcomputer {
  public:
    explicit Sterkecomputer(uint64_t zaad) : Standaardcomputer(zaad) {}

    Strategie strategie() const override { return Strategie::sterk; }

    bool geeftOp(const Game& g, int p) override;
    bool neemtSwapAan(const Game& g, int o, int c, int w, int f) override;
    bool begintRuilzoek(Game& g, int c) override;
    Ruilkeuze volgendeRuil(Game& g, int c, bool geenVerzoeken) override;

    // What a whole group g is worth to the player who builds on it: the rent of its streets with
    // three houses, where the return on houses is steepest.
    static double groepskracht(const Bord& b, int g);

    // The least money c must add to the deal k (o's squares for c's, either side may give no
    // square) for the computer owner o to agree by the rules a computer judges a proposal by;
    // nullopt when no amount c can pay (or o can pay, when it is negative) makes it agree.
    static std::optional<int> prijsVoorAkkoord(const Bord& b, const Spel& sp, int c,
                                               const Ruilkeuze& k);

    // The deals that make a group of c's whole and leave c with `geld` enough to build on it,
    // and those that take from a computer the street a rival lacks of a group, best first: what
    // the group brings in (a share of it for the rival's) less the money and squares it costs.
    static std::vector<Ruilkeuze> deals(const Bord& b, const Spel& sp, int c, double geld);

  private:
    // The deals still to offer this turn, best last.
    std::vector<Ruilkeuze> pogingen_;
    // The search under way is its own (else the standard computer's).
    bool eigenZoek_ = false;
    // Requests to persons: the round of the last one per person, and each (person, street,
    // owners of the board) asked already.
    std::array<int, kMaxSpelers + 1> laatsteVerzoek_{};
    std::set<std::tuple<int, int, Eigenaars>> gevraagd_;
};
