#pragma once

#include "engine/engine.h"
#include "sim/simopties.h"
#include "sim/stilscherm.h"
#include "state/game.h"
#include "state/invarianten.h"
#include "state/random.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct Spelstand;

// Headless play: computer players play whole games on the real engine through the silent port.

// A game as start-up leaves it, built in memory: the built-in language and board with the fixed
// prices, the default options with jumping pawns and computer turns that run on their own. The
// settings file is neither read nor written.
// With a variant file (`variantpad`) the board comes from that file and `variant` is not used.
std::unique_ptr<Game> basisSpel(int variant, int taal, const QString& variantpad = {});

// The money audit of a debt resolution: what the game is worth (cash, the pot, property at its
// mortgage value, buildings at half their price) when it starts and when it ends.
struct Geldmeting {
    double vermogen = 0;
    int spelers = 0;
    double afronding = 0;  // the largest rounding error single-precision cash can carry now
    double onderNul = 0;   // the players' cash below zero, added up
};
Geldmeting meetGeld(const Game& g);
// Debt resolution only moves money: the worth must stay the same within the rounding of
// single-precision cash. A bankruptcy may lower it (the pot takes whole units) and raise it by
// no more than the bankrupt's cash below zero, which leaves the game with him. The broken rule
// in words, or nothing.
std::optional<QString> geldcontrole(const Geldmeting& voor, const Geldmeting& na);

// How a game of the runner ended.
enum class Afloop {
    Winnaar,      // one player left
    Rondegrens,   // the round limit was passed: no winner
    Beurtgrens,   // the number of turns asked for was played; stopped at the start of the next
    Schending,    // a rule of the game state was broken
    Vastgelopen,  // the game waits for something no computer does (a click, a person's answer)
};

struct Spelverslag {
    Afloop afloop = Afloop::Vastgelopen;
    QString winnaar;
    int winnaarStoel = 0;  // the winner's player number when the game started; 0 = none
    Strategie winnaarStrategie = Strategie::standaard;  // ... and the strategy it played by
    int ronde = 0;        // the round the game ended in, or the last round played at a limit
    int64_t beurten = 0;  // turns played to the end (a turn: one handover to the next)
    QString schending;    // the broken rule, or what the game waited for
};

// One game of computer players. Each game has its own state, engine, port and generator, so
// games never influence each other and any of them can be played again from its seed alone.
class Simspel {
  public:
    // `basis` is copied; `dobbels` are the first die throws, then the generator takes over.
    Simspel(const Game& basis, uint64_t seed, const std::vector<int>& dobbels,
            StilScherm::Logboek logboek = {});
    Simspel(const Simspel&) = delete;
    Simspel& operator=(const Simspel&) = delete;

    // A new game with `spelers` computer seats: the real new-game flow, up to the first roll.
    // Seat p plays by `strategieen`[p - 1], the standard computer where the list has none.
    void nieuw(int spelers, const Huisregels& regels,
               const std::vector<Strategie>& strategieen = {});
    // A saved position, every seat played by the computer; it goes on at the start of its turn.
    void laad(const Spelstand& stand, const std::vector<Strategie>& strategieen = {});

    // Plays until the game is won, the round limit is passed, `beurten` turns have been played
    // (then it stops at the start of the next turn, before the roll), or a rule breaks. May be
    // called again after a turn limit to play on.
    Spelverslag speel(int maxRondes, std::optional<int64_t> beurten = std::nullopt);

    Game& game() { return *g_; }
    Engine& engine() { return engine_; }
    Random& random() { return random_; }
    StilScherm& scherm() { return scherm_; }
    // True between two turns: the roll of the player on turn has not been thrown yet.
    bool aanBeurtbegin() const { return worpWacht_; }
    // The players' names when the game started (or was loaded), by player number from 1.
    const QStringList& stoelen() const { return stoelen_; }

  private:
    void onthoudStoelen();
    Spelverslag verslag(Afloop afloop, int ronde, const QString& schending = {}) const;

    void waarneemGeldnood(bool begin);
    void waarneemRuil(bool begin);

    std::unique_ptr<Game> g_;
    Toestandswacht wacht_;  // the rules of the game state, checked at the start of every turn
    StilScherm scherm_;
    Random random_;
    Engine engine_;
    bool worpWacht_ = false;
    int64_t beurten_ = 0;
    QStringList stoelen_;  // names of the players when the game started, by player number
    // The money audit of debt resolution: the worth when it started, and the first fault.
    bool inGeldnood_ = false;
    Geldmeting geldVoor_;
    QString geldfout_;
    // The money audit of trades: nothing may appear or vanish when property changes hands.
    double vermogenVoorRuil_ = 0;
};
