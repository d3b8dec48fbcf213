#pragma once

#include "port/scherm.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

struct Game;
class Stoelen;

// Selling a street to another player: after the title-deed window has put the square in
// `verkoopdata`(2), the price window asks the price and the buyer window offers it to a player.

// The price window `straatkoopgeld`.
class Straatkoopgeld : public VensterModel {
  public:
    // `kiesKoper` opens the buyer window once the price is in `verkoopdata`(4).
    Straatkoopgeld(Game& g, Scherm& scherm, std::function<void()> kiesKoper);
    Venster soort() const override { return Venster::Straatkoopgeld; }
    // Unwatched, nothing is sold.
    void sluitOnbekeken() override { gesloten = true; }

    QString venstertitel;
    QString label1;  // "Anna, voor hoeveel wil je ... verkopen?"
    QString label2;  // the currency, in front of the box
    QString text1;   // the price as typed, in displayed units
    QString command1;

    bool gesloten = false;
    bool verborgen = false;  // hidden while the buyer window is open
    // Set by the dialog while it shows this window: hides it for the buyer window. Hiding ends
    // the dialog's modal loop, so a hidden window never comes back; it closes after the buyer's.
    std::function<void()> verberg;

    void activate();
    void command1Click();  // OK, also Enter in the box

  private:
    Game& g_;
    Scherm& scherm_;
    std::function<void()> kiesKoper_;
    int venstermodus_ = 0;
};

// The buyer window `verkoop`.
class Verkoop : public VensterModel {
  public:
    struct Gevolgen {
        std::function<void(const QString&)> speelaf;  // a sound from the program folder
        std::function<void(bool)> geldWaarnemer;      // around the exchange, for an audit
        std::function<void()> verkocht;               // after a sale (the message line empties)
        // A window watching a table elsewhere: the chosen buyer goes to the host with the
        // square and the price, when this says it went; nothing is sold here.
        std::function<bool(int veld, int koper, int prijs)> elders;
    };
    // Each buyer's seat answers the offer (`stoelen`).
    Verkoop(Game& g, Scherm& scherm, Stoelen& stoelen, Gevolgen gevolgen);
    Venster soort() const override { return Venster::Verkoop; }
    void sluitOnbekeken() override { knopClick(0); }

    QString venstertitel;
    QString label1;
    std::array<QString, 7> knop;  // 0 = "Niemand", 1..6 the players
    std::array<bool, 7> knopZichtbaar{};

    bool gesloten = false;
    bool isVerkocht = false;

    void knopClick(int b);

  private:
    void verkoopAan(int b);

    Game& g_;
    Scherm& scherm_;
    Stoelen& stoelen_;
    Gevolgen gevolgen_;
};

// The price typed in the price window, in whole units of the board; nullopt when it is not a
// price (no number, less than one unit, more than the 32767 a price can hold).
std::optional<int> verkoopprijs(const Game& g, const QString& tekst);
