#pragma once

#include "port/scherm.h"
#include "state/game.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A seat at the table: whoever answers the decisions of one player. The flows of the game ask
// the seat of the player concerned (the addressee) instead of asking "the" screen or testing the
// stored kind; a new kind of player is a new kind of seat.
//
// Two kinds of decision:
// - what only a computer is asked: the main window offers a person the same choice on its
//   buttons, and the flow waits for the click (buy, jail, give up, the end of the turn, debt,
//   the trade search). A person's seat is never asked these.
// - questions that any player answers: they carry the words a person is asked, which a person's
//   seat shows in the port's message box; a computer answers by its strategy.
//
// A computer seat decides from what the game shows; its own random choices come from a
// generator of its own (see Stoelen::zaai), never from the dice.

// The strategies a computer seat can play by, kept per player in `Spel::strategie`.
enum class Strategie : uint8_t {
    standaard = 0,    // the computer player of the rules, exactly
    willekeurig = 1,  // a uniformly random legal choice at every decision
    sterk = 2,        // plays to win: trades for whole groups, builds hard
};
inline constexpr int kStrategieen = 3;
// Its name on the command line and in summaries: "standard", "random", "strong".
QString strategienaam(Strategie s);
std::optional<Strategie> strategieVanNaam(const QString& naam);

// At the start of a jail turn: stay and throw for doubles, use a card, or pay the fine.
enum class Celkeuze { gooien, kaart, betalen };

// Buying the unowned square the player stands on. The squares in `hypotheken` are mortgaged
// first, in that order, until the cash exceeds the price; the square is bought when `kopen` and
// the cash then covers the price.
struct Aankoop {
    bool kopen = false;
    std::vector<int> hypotheken;
};

// One step of raising money from property.
struct Geldstap {
    enum class Soort { gebouw, hypotheek } soort = Soort::hypotheek;
    int veld = 0;  // sells one building of this street, or mortgages this square
};

// How a computer in debt settles it.
struct Schuldplan {
    enum class Soort {
        volgensRegels,  // the standard computer's own way: sell, mortgage, hand property over
        stappen,        // the steps below, in order; bankrupt if the cash then falls short
        failliet,       // bankruptcy now
    } soort = Soort::volgensRegels;
    std::vector<Geldstap> stappen;
};

// What a computer participant of a person's proposal looks at. m = the money p receives from
// the proposer (negative: p pays).
struct Oordeelgegevens {
    double voorP = 0, naP = 0;  // bezitwaarde of p before and after the exchange
    double voorV = 0, naV = 0;  // ... of the proposer
    int m = 0;
    bool krijgtBezit = false;  // p receives at least one square of the proposer
    double geldP = 0, geldV = 0;
};

struct Oordeel {
    bool akkoord = true;
    int regel = 0;  // the standard rule that turned it down, 1..7; 0: none
};

// The next step of a computer's trade search at the end of its turn.
struct Ruilkeuze {
    enum class Soort {
        niets,    // the search is over
        swap,     // offer street f of the seeker for street w of computer o
        verzoek,  // ask the person o for street w; the turn waits for the answer
    } soort = Soort::niets;
    int w = 0;
    int o = 0;
    int f = 0;
    // A swap with money: the seeker pays o this much on top (negative: o pays the seeker), and
    // f may then be 0 (money only). The computer o judges such a deal, and one with the second
    // squares below, as it judges a proposal of the seeker; a person o is asked for w as by a
    // request.
    int geld = 0;
    int w2 = 0;  // a second street of o's that passes to the seeker with w; 0 for none
    int f2 = 0;  // a second square of the seeker's that passes to o with f; 0 for none

    // More than a plain swap of f for w.
    bool isDeal() const { return geld != 0 || f == 0 || w2 != 0 || f2 != 0; }
};

// How the seeker judges a person's answer to its request.
enum class Verzoekoordeel { leeg, teveel, akkoord, geweigerd };

// The moments of a turn at which a person here has the window's buttons: before the roll
// ("Gooien" ends it), after it ("Volgende" ends it), and in debt (paying or going bankrupt ends
// it).
enum class Beurtmoment : uint8_t { voorDeWorp, naDeWorp, inSchuld };

// One thing a person does on the window's buttons during the turn, as a player elsewhere sends
// it to the host, which carries it out as the click here would be carried out.
struct Beurtactie {
    enum class Soort : uint8_t {
        gooien,     // "Gooien": the roll (before it)
        klaar,      // "Volgende": the end of the turn (after the roll); in debt, paying it
        gebouwen,   // the house window: a building more on each of `bouw`, one less on `afbraak`
        hypotheek,  // the title-deed window mortgages square `veld`
        aflossen,   // ... redeems the mortgage on `veld`
        failliet,   // "Failliet verklaren", in debt
        voorstel,   // "Straten kopen of ruilen": the finished proposal, `merk` and `geld`
        verkoop,    // "Straten verkopen": square `veld` offered to `koper` for `prijs`
    } soort = Soort::gooien;
    // One entry per building, so a square may be named more than once.
    std::vector<int> bouw;
    std::vector<int> afbraak;
    int veld = 0;
    // A proposal as the selection on the board leaves it: for each square the player it is to
    // pass to (0: unmarked), and for each player the money the proposer pays them (negative:
    // they pay the proposer).
    std::array<int16_t, kVelden + 1> merk{};
    std::array<int16_t, kMaxSpelers + 1> geld{};
    // A sale: the buyer and the price in whole units of the board.
    int koper = 0;
    int prijs = 0;
    static Beurtactie van(Soort s) {
        Beurtactie a;
        a.soort = s;
        return a;
    }
    bool operator==(const Beurtactie&) const = default;
};

class Stoel {
  public:
    virtual ~Stoel() = default;

    // A computer plays this seat (the stored kind, `computerspeler`).
    virtual bool isComputer() const = 0;
    // The strategy it plays by; a person's seat says standaard.
    virtual Strategie strategie() const { return Strategie::standaard; }

    // --- Asked of a computer only ------------------------------------------------------------
    // Player p stands on unowned square s, which is for sale.
    virtual Aankoop koopt(const Game& g, int p, int s);
    // A jail turn of p starts.
    virtual Celkeuze celkeuze(const Game& g, int p);
    // p is one of two players left and about to roll: give up instead?
    virtual bool geeftOp(const Game& g, int p);
    // The end of p's turn: redeems mortgages, then builds, on the state itself and only by the
    // rules of building and redeeming. Each returns how many it did.
    virtual int lostAf(const Bord& b, Spel& sp, int p);
    virtual int bouwt(const Bord& b, Spel& sp, int p);
    // d owes `schuld` to `schuldeiser` and cannot pay.
    virtual Schuldplan inSchuld(const Game& g, int d);
    // The trade search at the end of c's turn: whether c looks at all (and sets up its search in
    // the state), then one step at a time; the flow asks again after a refused swap or after a
    // person's answer. `geenVerzoeken`: the box "Niet ruilen" keeps persons out of it.
    virtual bool begintRuilzoek(Game& g, int c);
    virtual Ruilkeuze volgendeRuil(Game& g, int c, bool geenVerzoeken);
    // c asked person o for w; o marked `gegeven` of c's squares and asks `bedrag`.
    virtual Verzoekoordeel beoordeelAntwoord(const Game& g, int c, int o, int w,
                                             const std::vector<int>& gegeven, int bedrag);

    // --- Asked of any player -------------------------------------------------------------------
    // Computer c offers its street f for o's street w: does o take it?
    virtual bool neemtSwapAan(const Game& g, int o, int c, int w, int f);
    // p takes part in a person's proposal, judged on the figures in `o`: agreed?
    virtual Oordeel beoordeelVoorstel(const Game& g, int p, const Oordeelgegevens& o);
    // p, partner of a person's proposal, is asked which of the proposer's squares it would
    // like; 0 for none.
    virtual int suggereert(const Game& g, int p, int voorsteller,
                           const std::array<int16_t, kVelden + 1>& merk);
    // p drew the card "pay a fine or take a Chance card": the card?
    virtual bool kiestKans(const Game& g, int p, const QString& vraag);
    // Creditor c is offered property of debtor d worth `winst` to it for the open debt.
    virtual bool neemtBezitAan(const Game& g, int c, int d, double winst, const QString& vraag);
    // b is offered street s for `prijs` by the player on turn, and has the cash for it.
    virtual bool kooptStraat(const Game& g, int b, int s, int prijs, const QString& vraag);

    // A computer's turn at moment m, where a person here would have the window's buttons: a seat
    // whose person plays elsewhere lets that person act now (roll, end the turn, ...) and returns
    // when the moment is over. A computer decides nothing here.
    virtual void kiestInBeurt(Game& g, int p, Beurtmoment m) {
        (void)g;
        (void)p;
        (void)m;
    }

    // A message meant for this player alone (a person sees it; a computer needs no telling).
    virtual void toon(const QString& tekst, const QString& titel, Icoon icoon) {
        (void)tekst;
        (void)titel;
        (void)icoon;
    }
    // The same for player p of this seat, where the player needs telling even when a computer
    // plays the seat here: the outcome of a trade or sale the player made elsewhere.
    virtual void meld(int p, const QString& tekst, const QString& titel, Icoon icoon) {
        (void)p;
        toon(tekst, titel, icoon);
    }
};

// A person at this screen: sees messages and answers questions in the port's message boxes.
class Mensstoel : public Stoel {
  public:
    Mensstoel(const Game& g, Scherm& scherm) : g_(g), scherm_(scherm) {}
    // Asks `vraag` with Yes and No under the board's title.
    bool vraag(const QString& vraag);
    bool isComputer() const override { return false; }
    bool kiestKans(const Game& g, int p, const QString& vraag) override;
    bool neemtBezitAan(const Game& g, int c, int d, double winst, const QString& vraag) override;
    bool kooptStraat(const Game& g, int b, int s, int prijs, const QString& vraag) override;
    void toon(const QString& tekst, const QString& titel, Icoon icoon) override;

  private:
    const Game& g_;
    Scherm& scherm_;
};

// The seats of a game, one per player number, following the players when one leaves. A person
// sits where `computerspeler` is 0; elsewhere a computer of the strategy `Spel::strategie`
// names, made on first use with a generator derived from the seed and its player number.
class Stoelen {
  public:
    using Maker = std::function<std::unique_ptr<Stoel>(Strategie, uint64_t zaad)>;

    Stoelen(const Game& g, Scherm& scherm, Maker maak);

    // The seat of player p; a person's seat for anything outside 1..6. Asked at every step of
    // a turn, so the seat already made is found without a call.
    Stoel& operator()(int p) {
        if (p < 1 || p > kMaxSpelers || g_.spel.computerspeler[size_t(p)] != 1) return mens_;
        const Plek& plek = plekken_[size_t(p)];
        if (plek.stoel && plek.strategie == Strategie(g_.spel.strategie[size_t(p)]))
            return *plek.stoel;
        return maakVoor(p);
    }
    // Whether a computer sits at p: the stored kind decides which seat is made, so this needs
    // no seat.
    bool isComputer(int p) const {
        return p >= 1 && p <= kMaxSpelers && g_.spel.computerspeler[size_t(p)] == 1 && maak_;
    }

    // Computers are made by `maak` from now on (a test seats a computer of its own making).
    void zetMaker(Maker maak) {
        maak_ = std::move(maak);
        zaai(zaad_);
    }
    // A new or a loaded game: every computer seat starts afresh from `zaad`.
    void zaai(uint64_t zaad);
    // Player d left the game; the players behind move up a number and keep their seats.
    void verwijder(int d);

    // The generator seed of player p's seat, derived from the game's seed and p alone, one way:
    // the game's seed cannot be found from it.
    static uint64_t zaadVoor(uint64_t zaad, int p);

  private:
    Stoel& maakVoor(int p);

    struct Plek {
        std::unique_ptr<Stoel> stoel;
        Strategie strategie = Strategie::standaard;
    };
    const Game& g_;
    Mensstoel mens_;
    Maker maak_;
    uint64_t zaad_ = 0;
    std::array<Plek, kMaxSpelers + 1> plekken_;
};
