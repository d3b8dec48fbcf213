#pragma once

#include "port/kontext.h"
#include "trade/ruilregels.h"
#include "trade/verkoop.h"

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
    // A window watching a table elsewhere: the finished proposal (in `ruilmerk` and `ruilgeld`)
    // goes to the host to be judged instead of being judged here, when this says it went.
    std::function<bool()> voorstelElders;
    // The host: the player on turn, playing elsewhere, proposes `merk` and `geld`. Each mark is
    // checked as a click of the selection would be (another's street for the proposer, one's
    // own for an owner of a street asked for; no buildings in the group), the money as
    // "Volgende >" checks it, and every owner asked must be offered something; then it is
    // judged as a proposal here is, and its outcome is told to the proposer's seat. False, with
    // the reason, when it was not a proposal the board would have let the player make.
    bool voorstelVanElders(const Ruilmerken& merk, const Ruilgelden& geld, QString* waarom);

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
    // A window watching a table elsewhere: the buyer chosen in the buyer window, the square and
    // the price go to the host instead of the buyer's seat here, when this says they went.
    std::function<bool(int veld, int koper, int prijs)> verkoopElders;
    // The host: the player on turn, playing elsewhere, offers square s to `koper` for `prijs`,
    // through the buyer window as a click here would (the buyer's seat is asked); its messages
    // go to `naarVerkoper`. Whether it was sold.
    bool verkoopVanElders(int s, int koper, int prijs, Scherm& naarVerkoper);

    // Told when a trade or a sale starts to move property and money (true) and when it is done
    // (false). Lets a test or a headless run audit the money; empty in play.
    std::function<void(bool begin)> waarnemer;
    // Swaps made between computer players since the controller was made.
    int64_t swaps = 0;

  private:
    void meld(bool begin);
    Verkoop::Gevolgen verkoopgevolgen();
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
    // The proposal being judged came from a player elsewhere (voorstelVanElders).
    bool vanElders_ = false;
};
