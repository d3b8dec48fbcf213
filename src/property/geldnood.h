#pragma once

#include "port/kontext.h"

#include <functional>

// How a step of debt resolution ended, and so what the main window does next.
enum class GeldnoodUitkomst {
    niets,            // nothing changed hands (a refusal, a button that does not apply now)
    persoonKiest,     // a person in debt has the debt buttons and chooses
    verder,           // the debtor is done: the handover takes the game on (and pays a debt the
                      // cash now covers)
    naFaillissement,  // a bankruptcy is done: the main window's activation takes the game on
    selectieDicht,    // the offer of property was not taken: the selection ends as Cancel ends it
};

// Debt resolution and bankruptcy. The current player (`beurt`) owes `schuld` to `schuldeiser` and
// cannot pay it: a person gets the debt buttons, a computer raises money, gives property away or
// goes bankrupt by its rules. Each step returns what the main window does next.
class Geldnood {
  public:
    explicit Geldnood(Kontext& k) : k_(k) {}

    // Debt resolution starts (or, for a computer that gave up, its bankruptcy).
    GeldnoodUitkomst rood();
    // "Bezit weggeven": a person in debt starts choosing property for the creditor.
    void bezitWeggeven();
    // "Failliet verklaren": a person in debt declares bankruptcy after a confirmation.
    GeldnoodUitkomst faillietVerklaren();
    // "Volgende >" while a person in debt chooses property for the creditor: weighs the offer,
    // and settles the debt when the creditor accepts it.
    GeldnoodUitkomst weggeefVoorstel();

    // Seconds on a steady clock; a long search for property to give away measures its patience
    // with it. Empty: the system's steady clock.
    std::function<double()> klok;
    // Told when debt resolution or a bankruptcy starts to move the debtor's money and property
    // (true) and when it is done with them, just before the game goes on (false). Lets a test or
    // a headless run audit the money; empty in play.
    std::function<void(bool begin)> waarnemer;

  private:
    // The steps of a computer in debt (geldnood.cpp, weggeven.cpp, faillissement.cpp).
    GeldnoodUitkomst persoonInSchuld();
    GeldnoodUitkomst computerInSchuld();
    GeldnoodUitkomst computerBrengtOp(const std::vector<Geldstap>& stappen);
    // What the raised money came from: mortgages only, buildings only, or buildings and then
    // mortgages.
    enum class Opgebracht { hypotheken, gebouwen, beide };
    void meldOpgebracht(Opgebracht soort, int verkocht, int hypotheken);
    // A computer debtor hands squares over to a player creditor instead of paying: looks for the
    // squares, settles the rest in cash, or goes bankrupt when nothing will do. `reserve` is the
    // mortgage reserve as it stood when debt resolution began.
    GeldnoodUitkomst computerGeeftWeg(int reserve);
    // The computer's bankruptcy: the end of debt resolution when nothing else works, or at once
    // when it gave up.
    GeldnoodUitkomst computerFaillissement();
    // The winner's sound and message, when one player is left.
    void meldWinnaar();
    // The property a player creditor received, marked on the board for the moment of a message.
    void toonOntvangen(const std::vector<int>& velden, int c);
    // Debt resolution is done with the debtor: the observer hears of it, and the handover takes
    // the game on ...
    GeldnoodUitkomst gaVerder();
    // ... or the main window's activation does, after a bankruptcy.
    GeldnoodUitkomst naFaillissement();
    // Tells the observer that debt resolution starts, or ends without going on itself.
    void meld(bool begin);
    void info(const QString& tekst);
    double seconden() const;

    Kontext& k_;
};
