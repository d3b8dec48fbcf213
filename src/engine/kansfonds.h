#pragma once

#include "port/scherm.h"
#include "variant/kaarttekst.h"

#include <QString>

#include <cstdint>

struct Game;

// Background of a card of deck 1 (light cyan) and deck 2 (light red), 0x00BBGGRR.
inline constexpr int32_t kKansKleur = 0xFFFFC0;
inline constexpr int32_t kFondsKleur = 12632319;

// The card window: shows the card at the pointer of deck kaartstapel. For a person it waits
// for OK; for a computer it closes itself after computerinterval + 100 ms (the window's own
// timer). Closing sets kaartstapel to 0.
class Kansfonds : public VensterModel {
  public:
    // Reads the card at the pointer. A card whose action code the game does not know is
    // reported first, with the code, the deck and the pointer, so a broken variant is noticed.
    Kansfonds(Game& g, Scherm& scherm);
    Venster soort() const override { return Venster::Kansfonds; }
    // Unwatched, the card closes as a computer's timer closes it.
    void sluitOnbekeken() override { okClick(); }
    QString samenvatting() const override { return label2; }

    QString venstertitel;  // "<player>, je bent geland op <square>."
    QString label1;        // the deck's name in capitals
    QString label2;        // the card text, lines separated by "\n"
    int32_t shape1 = kKansKleur;
    QString ok;
    bool okZichtbaar = true;
    bool okFocus = true;
    // For a computer player the card closes by itself after timerInterval milliseconds.
    bool timerAan = false;
    int timerInterval = 600;

    void okClick();
    void timer1Tick();
    bool gesloten = false;

  private:
    Game& g_;
    Scherm& scherm_;
};
