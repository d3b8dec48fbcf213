#pragma once

#include "engine/beurtverloop.h"
#include "engine/geschiedenis.h"
#include "port/bediening.h"
#include "port/kontext.h"
#include "port/scherm.h"
#include "property/computereinde.h"
#include "property/geldnood.h"
#include "seats/maakstoel.h"
#include "state/game.h"
#include "state/random.h"
#include "trade/ruilen.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Kaartjes;

// The thin layer of the main window's events: start-up, the menus, the action buttons and the
// timers. Each method handles one event and runs to completion; a modal window or message box is
// the only thing it waits for, through the Scherm port. The flows behind the events live in
// feature controllers that share one Kontext (the turn, debt and bankruptcy, the computer's end
// of turn, trading); they return what happened, and this layer acts on it.
class Engine {
  public:
    Engine(Game& g, Scherm& scherm, Random& random);
    // The controllers hold on to this engine's control model.
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Game& game() { return g_; }
    const Game& game() const { return g_; }
    Bediening& bediening() { return bed_; }
    const Bediening& bediening() const { return bed_; }
    Random& random() { return random_; }
    Scherm& scherm() { return scherm_; }
    // Every message of the game so far, the message line as it stands now included.
    Geschiedenis& geschiedenis() {
        verslag_.kijkNaarRegel();
        return verslag_.geschiedenis();
    }

    // The feature controllers. Their observers (`waarnemer`, the debt search's `klok`) are
    // where a test or a headless run listens in.
    Geldnood& geldnood() { return geldnood_; }
    Ruilen& ruilen() { return ruilen_; }
    Computereinde& computereinde() { return computereinde_; }
    // The seats of the players.
    Stoelen& stoelen() { return stoelen_; }

    // --- Start-up -------------------------------------------------------------------------
    // Program start before the splash: notes the program folder, the version, and takes the
    // language from the settings file when there is one.
    void main(const QString& programmapad);
    // The main window's Load: settings (or first-start questions), price table, variant, language.
    void formLoad();
    // Runs whenever the main window becomes active again after a modal window has closed: acts
    // on the requests the windows left in the state.
    void formActivate();
    // True once the player asked to quit; the window then closes.
    bool programmaEinde() const { return programmaEinde_; }

    // --- Language -------------------------------------------------------------------------
    // Applies language n (1 Dutch, 2 English, 0 the language file), also when n carries the
    // request of the choice window (state/verzoeken.h).
    void menutaaltjeClick(int n);

    // --- Menus ----------------------------------------------------------------------------
    void menuNieuwClick();
    // Load (F7) and save (F8): only at the start of a person's turn, before the dice.
    void menuLadenClick();
    void menuopslaanClick();
    void menuEindeClick();
    void menuinstellingenClick();
    void menukiesvariantClick();
    void menumaakvariantClick();
    void menueigdClick();
    void menubewijzenClick();
    void menustandClick();
    void menustatistiekClick();
    void menutaalkiesClick();
    void menuhellepClick();
    void nieuwinknopClick();
    void menuspelregelsClick();
    void menuoverditspelClick();
    void menuspiekbriefjeClick();
    // The help window on page `pagina` (see Helppagina); a notice instead while a language file
    // is in force.
    void openHelp(int pagina);
    void afsluitknopClick();

    // --- Network play ---------------------------------------------------------------------
    // What the window does for play over the network. The network layer sets these (the game
    // knows nothing of connections); while they are unset the two menu entries are not shown.
    struct Netwerk {
        // Opens a table for the game just set up: `stoelen` are the player numbers played from
        // elsewhere, each under its name in the game. The words that tell the host what to give
        // the friends (address, port, names), or empty with the reason in `fout`.
        std::function<QString(const std::vector<int>& stoelen, QString* fout)> hosten;
        // Closes the table this window hosts (a new or loaded game, the program's end).
        std::function<void()> sluiten;
        // Asks where to join and joins.
        std::function<void()> meedoen;
        // Leaves the table this window watches.
        std::function<void()> verlaten;
        // Sends a chat line to the table; false when there is no table.
        std::function<bool(const QString&)> chat;
        // Sends what this window's player did on the buttons in the turn the host asked about;
        // false when it could not go (no table, or no longer asked).
        std::function<bool(const Beurtactie&)> actie;
    };
    void zetNetwerk(Netwerk n);
    const Netwerk& netwerk() const { return netwerk_; }
    // "Netwerkspel hosten...": the new-game window with a column for players elsewhere; the
    // game starts at once and the table opens for them.
    void menunethostenClick();
    // "Netwerkspel meedoen..."; while the window watches a table the same entry leaves it.
    void menunetmeedoenClick();
    // The chat line under the history: a line of at most kMaxChatregel characters without
    // control characters goes to the table. Whether it went; the reason is shown when not.
    static constexpr int kMaxChatregel = 200;
    bool chatregel(const QString& tekst);
    // Watching a table hosted elsewhere: this window shows the host's game and none of its own;
    // the controls that would change the game are off until `stopMeekijken`.
    void beginMeekijken(const QString& koptekst);
    void toonStand(const Spel& sp, const FrmMain& frm);
    void voegVerslagToe(const Geschiedenis::Melding& m);
    void stopMeekijken(const QString& melding);
    bool kijktMee() const { return meekijken_; }
    // A line from the table (a join, a leave, a chat line) in the history and the message line.
    void tafelmelding(const QString& van, const QString& tekst);
    // At a hosted table: what a player elsewhere would have read in a box here (how their trade
    // or sale came out), written in this game's history for every player.
    void meldVoorIedereen(const QString& tekst);
    // The dice as the host shows them (0, 0: none).
    void toonDobbels(int een, int twee);
    // Watching: the host asks this window's player (`speler`) to act on the buttons at moment
    // m of their turn, or (nothing) asks no longer. The buttons a person here would have then
    // are live until a click sends what the player did.
    void vraagBeurt(int speler, std::optional<Beurtmoment> m);
    std::optional<Beurtmoment> beurtGevraagd() const { return beurtvraag_; }
    // Hosting: player p, elsewhere, did `a` at moment m of their turn (Tafel asked). Carried
    // out as the same click here would be, when it is p's turn and the action fits the moment:
    // `verder` the moment goes on (ask again), `klaar` it is over; `geweigerd` nothing changed,
    // the reason in `reden`.
    enum class Actiegevolg { verder, klaar, geweigerd };
    Actiegevolg beurtactie(int p, Beurtmoment m, const Beurtactie& a, QString* reden);

    // --- Turn flow ------------------------------------------------------------------------
    // A new game: confirmation, the new-game window, decks, money, dealing, the first turn.
    // `hosten`: the new-game window offers seats for players elsewhere, and a table opens.
    void nieuwpotje(bool hosten = false);
    // The roll: dice, jail, doubles, and the move (a jump, or the first step of a walk).
    void gooiknopClick();
    // The action button: buy the square, pay the jail fine, or (in debt) declare bankruptcy.
    void koopjaClick();
    // The handover: collect an open debt, use a jail-free card, finish a computer's turn,
    // another roll after doubles or the next player.
    void volgendeknopClick();
    // One step of a walking pawn.
    void timer1Timer();
    // A computer player's pause is over: its turn is handed over.
    void computimerTimer();
    // A saved game has just been put into the state (pasSpelToe): the game goes on at the start
    // of the turn it was saved at, with the roll offered to the player on turn. Nothing of a
    // turn in progress survives (debt, trade selection, walking pawn, running timers).
    void spelGeladen();
    // Headless play: when set, the handover that gives the dice to a computer player calls this
    // instead of starting the roll, and the caller starts it (gooiknopClick) from its own loop.
    // The stack then unwinds at every turn, and the caller sees every start of a turn.
    void houdComputerworp(std::function<void()> melding) {
        verloop_.computerworpMelding = std::move(melding);
    }

    // --- Houses, hotels and mortgages of a person ---------------------------------------
    // Each opens its window for the current person: the house dialog to buy or to sell, the
    // title-deed window to mortgage or to redeem. Nothing happens when the person has nothing
    // the window could offer, or while a selection, a computer or a move holds the game.
    void huiskoopknopClick();
    void huisverkoopknopClick();
    void hypoknopClick();
    void aflosknopClick();

    // --- Money trouble ------------------------------------------------------------------
    // Debt resolution: the current player owes `schuld` to `schuldeiser` and cannot pay it.
    // A person gets the debt buttons; a computer raises money, gives property away or goes
    // bankrupt by its rules, and the game goes on from there.
    void rood();
    // The debt buttons of a person: "Bezit weggeven" (gooiknop) starts choosing property for
    // the creditor; "Failliet verklaren" (koopja) declares bankruptcy after a confirmation.
    void bezitWeggeven();
    void faillietVerklaren();

    // --- Choosing squares on the board (give-away, trades) -------------------------------
    // A click on the board at (x, y) in the board's logical pixels.
    void bordKlik(double x, double y);
    // Square s chosen on the board, by a click on it or with the keyboard's board cursor.
    void veldKlik(int s);
    void toonBewijsVan(int veld);  // the title deed of a clicked square
    void volgenderuilknopClick();
    void annuleerruilknopClick();
    // "Straten kopen of ruilen": a person's proposal starts, or the one under way is cancelled.
    void koopknopClick();
    // "Ruilvoorstel": the computer partner of a proposal suggests a street it would like.
    void ruilvoorstelknopClick();
    // "Straten verkopen": the person on turn picks a street in the title-deed window, names a
    // price and offers it to another player.
    void verkoopknopClick();

    // --- Board ----------------------------------------------------------------------------
    // The mouse moved over the board at (x, y) in the board's logical pixels.
    void muisOverBord(double x, double y);
    // A variant's own board picture could not be shown; the drawn board stays.
    void bordplaatjeNietGeladen(const QString& pad);

    // Sets the captions of the action buttons that hold terms (after a language or a variant).
    void zetKnopCaptions();
    // Shows a modal window, then lets the main window act on what it left in the state.
    void openVenster(VensterModel& model);
    // Plays a sound from the program folder when sounds are on; never waits.
    void speelaf(const QString& welkgeluid) { k_.speelaf(welkgeluid); }
    // Writes the settings file; a failure is reported once and the game goes on.
    bool schrijfInstellingen();

    // Guards of the menus.
    bool lopend() const { return g_.frm.looppositie != 0; }
    bool bezig() const { return g_.frm.zetbezig == 1; }
    bool computerAanZet() const { return k_.computerAanZet(); }  // the player on turn is a computer
    bool computerBeurt() const;  // ... and is not waiting for a person's answer
    bool standMag() const;       // the score and statistics windows may open
    // While a game this window hosts is under way the board is the one every player elsewhere
    // sees: says so and is true, and the board is not to be changed.
    bool bordVastAanTafel();
    QString titel() const { return g_.bord.titel; }

  private:
    // New game (nieuwpotje.cpp).
    void schudStapels();
    void verdeelStraten();
    // A game the player stopped ends at the next roll, move or handover: the final score.
    void spelBeeindigen(bool vanuitWorp);
    bool bezitknopMag() const;
    // Opens the title-deed window in the mode venstermodus holds; `inrichten` may hand the
    // window what it opens in turn (the sale's price window, the property overview).
    void openKaartjes(const std::function<void(Kaartjes&)>& inrichten = {});
    bool isComputer(int speler) const { return k_.isComputer(speler); }

    bool bestandmenuGeweigerd() const;
    void pasVariantEnTaalToe();
    void zetTaalCaptions();
    void eindstand();

    Game& g_;
    // The flow reaches the port through the history's reporter, so every message it shows is
    // written down on the way.
    Verslaggever verslag_;
    Scherm& scherm_;
    Random& random_;
    Bediening bed_;
    // The seats of the players: a person at this screen, or a computer of a strategy.
    Stoelen stoelen_{g_, scherm_, maakComputerstoel};
    Kontext k_{g_, scherm_, random_, bed_, stoelen_};
    Geldnood geldnood_{k_};
    Computereinde computereinde_{k_};
    Ruilen ruilen_{k_};
    Beurtverloop verloop_{k_, verslag_, geldnood_, computereinde_, ruilen_};
    bool programmaEinde_ = false;
    bool schrijfFoutGemeld_ = false;
    // Board picture names already reported as refused; the window asks at every activation.
    QStringList geweigerdGemeld_;
    // Games started or loaded by this engine: each gives its computer seats fresh generators.
    uint64_t potjes_ = 0;
    Netwerk netwerk_;
    bool hostend_ = false;  // this window hosts a table now
    bool meekijken_ = false;
    // Watching: the player this window plays at the table, and the moment the host asks about.
    int meekijkspeler_ = 0;
    std::optional<Beurtmoment> beurtvraag_;
    // Watching, while a property window works on this window's copy of the game: the host's
    // latest state, shown when the window closes.
    bool bezitOpen_ = false;
    std::unique_ptr<std::pair<Spel, FrmMain>> wachtendeStand_;
    // Watching, while the player picks squares for a proposal on this window's copy: the copy
    // as it was before, which comes back when the selection ends (the host's state waits too).
    std::unique_ptr<Spel> selectieVoor_;
    // Watching: what the player made in a window or selection on the copy (buildings, a
    // mortgage, a proposal, a sale), sent once it closed.
    std::optional<Beurtactie> teSturen_;
    // Watching: "Straten kopen of ruilen" and "Straten verkopen" on this window's copy.
    void voorstelAanTafel();
    void verkoopAanTafel();
    // Watching: a selection step ended the selection; the copy goes back to the host's state,
    // and a finished proposal goes to the host.
    void naSelectieAanTafel();
    void naVensterAanTafel();
    // Watching: a house, title-deed or sale window on the copy closed; the copy is `voor` again.
    void sluitVensterAanTafel(const Spel& voor);
    // Watching ends or starts again: an open selection ends, nothing of it is sent.
    void laatSelectieVallen();
    // Watching: the host asks at a moment where a person here may trade or sell.
    bool handelGevraagd() const;
    // Hosting: a player elsewhere sells a street through the buyer window's model.
    bool voerVerkoopUit(const Beurtactie& a, QString* waarom);
    void zetMeekijkBediening();
    // Watching: sends a click's action when the host asks for it, or says why it cannot.
    void stuurBeurtactie(const Beurtactie& a);
    // Watching: the house window (`huizen`) or the title-deed window in `modus`, on this
    // window's copy of the host's game; what the person did there is sent as one action.
    void bezitAanTafel(int modus, bool huizen);
    // Hosting: a player elsewhere's buildings or mortgage, click by click through the windows'
    // own models. False, with the reason, at the first click they do not allow.
    bool voerGebouwenUit(const Beurtactie& a, QString* waarom);
    bool voerHypotheekUit(const Beurtactie& a, QString* waarom);
};
