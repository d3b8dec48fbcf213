#pragma once

#include "engine/scherm.h"

struct Game;

// The card window: shows the card at the pointer of deck kaartstapel. For a person it waits
// for OK; for a computer it closes itself after computerinterval + 100 ms (the window's own
// timer). Closing sets kaartstapel to 0.
class Kansfonds : public VensterModel {
  public:
    Kansfonds(Game& g, Scherm& scherm);
    Venster soort() const override { return Venster::Kansfonds; }

    void okClick();
    bool gesloten = false;

  private:
    Game& g_;
    Scherm& scherm_;
};
