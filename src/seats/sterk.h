#pragma once

#include "seats/standaard.h"

// A computer that plays to win. It sees only what a player at the table sees: the board, owners,
// buildings, mortgages and cash; never the dice or the cards to come. Its own random choices
// come from its seat's generator. Decisions it does not make its own way are the standard
// computer's.
class Sterkecomputer : public Standaardcomputer {
  public:
    explicit Sterkecomputer(uint64_t zaad) : Standaardcomputer(zaad) {}

    Strategie strategie() const override { return Strategie::sterk; }

    bool geeftOp(const Game& g, int p) override;
};
