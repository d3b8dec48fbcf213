#pragma once

#include "engine/geschiedenis.h"
#include "port/kontext.h"
#include "property/computereinde.h"
#include "property/geldnood.h"
#include "trade/ruilen.h"

#include <QString>

#include <functional>

class VensterModel;

// Every player of the game is a computer.
bool alleComputers(const Kontext& k);

// The turn: the roll, jail, doubles, the pawn's move, the landing (purchase, rent, the pot,
// taxes, cards) and the handover to the same player after doubles or to the next. It takes
// Kontext& like the other controllers and drives them: debt resolution when a payment is larger
// than the cash, the computer's end of turn and its trades at the handover. What a landing means
// and costs are rules over the state (state/landingregels.h, state/kaartregels.h); this
// controller says it, shows it and moves the money. Everything of a turn in progress is in the
// game's `frm` (FrmMain), so a copy of the game holds it.
//
// The turn runs as nested calls: a computer's handover starts its roll, a card's move lands
// again, debt resolution ends in the handover. Two things it needs of the main window happen in
// the middle of that nesting, where a returned outcome would have to be carried up through
// every step: the window's activation after the card window or a bankruptcy (`activeer`) and
// the end of a game the player stopped (`spelGestopt`). They are callbacks the event layer sets.
class Beurtverloop {
  public:
    Beurtverloop(Kontext& k, Verslaggever& verslag, Geldnood& geldnood,
                 Computereinde& computereinde, Ruilen& ruilen)
        : k_(k),
          verslag_(verslag),
          geldnood_(geldnood),
          computereinde_(computereinde),
          ruilen_(ruilen) {}

    // "Gooien": the dice, jail, doubles and the move; in debt, "Bezit weggeven".
    void gooi();
    // The action button: buy the square, pay the jail fine, or (in debt) declare bankruptcy.
    void koop();
    // The handover ("Volgende"): collect an open debt, use a jail-free card, finish a
    // computer's turn, another roll after doubles or the next player.
    void geefDoor();
    // One step of a walking pawn (Timer1); a tick that comes late does nothing.
    void loopTik();
    // A computer player's pause is over (Computimer): its turn is handed over.
    void computerTik();
    // A saved game has just been put into the state: the turn it was saved at starts afresh.
    void hervat();
    // Debt resolution takes over, and the game goes on as its outcome says.
    void rood();
    void naGeldnood(GeldnoodUitkomst uitkomst);
    // Does what a selection's button asks next (see Ruilen::Vervolg).
    void naSelectie(Ruilen::Vervolg vervolg);

    // Set by the event layer. The main window's activation, after the card window has closed
    // and after a bankruptcy.
    std::function<void()> activeer;
    // A game the player stopped ends here (the final score); `vanuitWorp` when it ended at a
    // roll or a move rather than at a handover.
    std::function<void(bool vanuitWorp)> spelGestopt;
    // Headless play: when set, the handover that gives the dice to a computer player calls this
    // instead of starting the roll, and the caller rolls (gooi) from its own loop.
    std::function<void()> computerworpMelding;

  private:
    // Rolling and moving (gooien.cpp).
    void bewaarReserve();
    bool computerGeeftOp();
    void gooiDobbels();
    bool celWorp();
    void zetBegin();
    void loopStap();
    void zetEinde();
    void startvang();
    void naarGevangenis();
    // Landing (landen.cpp). Each part that settles the square appends to the running text and
    // says whether the landing still ends the usual way (false: a debt, a move or jail took over).
    void landen();
    bool computerKoopt(QString& tekst);
    bool huurBetalen(QString& tekst);
    bool potUitbetalen(QString& tekst);
    bool belastingBetalen(QString& tekst);
    void landingKlaar(const QString& tekst);
    void landingSchuld(const QString& tekst);
    // Cards (kaarten.cpp).
    bool kaartTrekken(int stapel, QString& tekst);
    bool kaartUitvoeren(int code, int argument, QString& tekst);
    bool kaartZet(int stappen, bool achteruit);
    // Handover (beurt.cpp).
    void computerCelkeuze();
    bool schuldInnen();
    void vrijkaartGebruiken();
    void beurtDoorgeven();
    void wachtOpVolgende();
    void uitDeGevangenis();
    void spelBeeindigen(bool vanuitWorp) { spelGestopt(vanuitWorp); }
    void openVenster(VensterModel& model);

    void toonKnop(Knop k, int regel);
    void verbergKnop(Knop k, int regel);
    // volgendeknop with a role and its caption, shown; or back to "Volgende", hidden.
    void toonVolgende(VolgendeRol rol);
    void verbergVolgende();
    bool isComputer(int speler) const { return k_.isComputer(speler); }
    bool computerAanZet() const { return k_.computerAanZet(); }
    QString spelernaam(int speler) const { return g_.spel.spelernaam[size_t(speler)]; }
    QString titel() const { return k_.titel(); }
    void speelaf(const QString& welkgeluid) { k_.speelaf(welkgeluid); }

    Kontext& k_;
    // The flow reaches the port through the history's reporter, as every controller does.
    Game& g_ = k_.g;
    Scherm& scherm_ = k_.scherm;
    Random& random_ = k_.random;
    Bediening& bed_ = k_.bed;
    Verslaggever& verslag_;
    Geldnood& geldnood_;
    Computereinde& computereinde_;
    Ruilen& ruilen_;
};
