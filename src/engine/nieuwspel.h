#pragma once

#include "engine/scherm.h"

#include <functional>

struct Game;

// The new-game dialog. When it closes, aantalspelers is 2..6 and players 1..aantalspelers have
// their name, colour and computer flag, and the seven house rules are set; the remembered
// choices have been written to the settings file. It cannot be cancelled.
class Nieuwspel : public VensterModel {
  public:
    Nieuwspel(Game& g, Scherm& scherm, std::function<bool()> schrijfInstellingen);
    Venster soort() const override { return Venster::Nieuwspel; }

    bool gesloten = false;

  private:
    Game& g_;
    Scherm& scherm_;
    std::function<bool()> schrijfInstellingen_;
};
