#pragma once

#include "port/kontext.h"

#include <cstdint>
#include <functional>

class Kaartjes;

// Trading: a person's proposal, the computer's search for swaps and its request to a person,
// selling a street, and the buttons of an open selection of squares (shared with the give-away
// in debt; the machinery of choosing squares is property/ruilselectie.h). Each step returns what
// the main window does next; nothing here calls back up into it.
class Ruilen {
  public:
    explicit Ruilen(Kontext& k) : k_(k) {}

    // What the main window does after a step of a selection.
    enum class Vervolg {
        niets,            // nothing more
        annuleren,        // the selection ends as "Annuleren" ends it
        overdracht,       // the handover goes on: the person answered or turned down a computer's
                          // request, whose turn continues from there
        weggeefVoorstel,  // a person in debt offers the marked property: debt resolution weighs it
    };

    // --- The computer's search (computerruil.cpp) ------------------------------------------
    // What came of a computer's search for trades.
    enum class Uitkomst {
        niets,    // nothing to trade
        gedaan,   // a trade was made; the turn goes on
        verzoek,  // the computer asked a person for a street: the turn waits for the answer
    };
    // The computer on turn looks for trades at the end of its turn, or, while `ruilstand`(4) is
    // 3 or 4, judges the person's answer to its request and goes on with its next candidate.
    Uitkomst computerRuilzoek();

    // --- A person's proposal (voorstel.cpp) -------------------------------------------------
    // "Straten kopen of ruilen" with no selection open: the proposal starts when another player
    // owns a street that could change hands.
    void beginVoorstel();
    // "Ruilvoorstel": the computer partner of a proposal suggests a street it would like.
    void ruilvoorstel();

    // --- The open selection (selectie.cpp) --------------------------------------------------
    // A click on square s while a selection is open: marks or unmarks it when it may be chosen.
    void klik(int s);
    // "Volgende >": takes the money boxes into `ruilgeld`, then the step of the open mode.
    Vervolg volgende();
    // "Annuleren": the open selection ends.
    Vervolg annuleer();

    // --- Selling a street (verkopen.cpp) ----------------------------------------------------
    // The player on turn has something to sell: a street without buildings in its group.
    bool kanVerkopen() const;
    // Sets up the title-deed window, opened in its sale mode (`venstermodus` 5), to open the
    // price and buyer windows.
    void richtVerkoopIn(Kaartjes& kaartjes);

    // Told when a trade or a sale starts to move property and money (true) and when it is done
    // (false). Lets a test or a headless run audit the money; empty in play.
    std::function<void(bool begin)> waarnemer;
    // Swaps made between computer players since the controller was made.
    int64_t swaps = 0;

  private:
    void meld(bool begin);
    // The computer's request to a person.
    void toonVerzoek(int w);
    void vraagPersoon(int w);
    void maakSwap(int c, const Ruilkeuze& z);
    bool neemtAan(int c, const Ruilkeuze& z);
    Uitkomst zoekVerder();
    bool isSwap(int c, const Ruilkeuze& z) const;
    Uitkomst verzoekBeantwoord();
    // The proposal's steps.
    Vervolg voorstelVerder();
    Vervolg beoordeelRuil();

    Kontext& k_;
};
