#pragma once

#include "engine/scherm.h"

#include <QString>

#include <cstdint>

struct Game;

// The text of card `kaart` (1..16) of deck `stapel` (1 Kans, 2 Algemeen Fonds) as the card window
// shows it: its "*" slots filled from left to right by what its action code puts there (money,
// a square name, the salary), the board's terms put in for their tokens, and a line break for
// every "/". A code the game does not know is filled as a payment. Empty for a card that does
// not exist.
QString kaartTekst(const Game& g, int stapel, int kaart);

// Street repairs (action 5) charge this per hotel for `perHuis` per house.
int kaartHotelprijs(int perHuis);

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
