#pragma once

#include "port/kontext.h"

// A computer player's end of turn, before the handover passes the dice on: it redeems the
// mortgages it can afford, then builds.
class Computereinde {
  public:
    explicit Computereinde(Kontext& k) : k_(k) {}

    enum class Uitkomst {
        geenComputer,  // the player on turn is a person: nothing was done
        gewacht,       // the waiting rule kept the computer from building, and from trading
        klaar,         // done; the turn goes on without a trade (doubles, or short of money)
        magRuilen,     // done; the computer may now look for trades
    };
    Uitkomst eindeBeurt();

  private:
    Kontext& k_;
};
