#pragma once

#include "engine/engine.h"
#include "engine/kansfonds.h"
#include "state/game.h"
#include "state/random.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"
#include "text/boodschap.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

struct Zitplaats {
    QString naam;
    bool computer = false;
};

// A game table for scenarios: the Dutch board and language, money shown without the factor of
// 100, a fake screen, dice the test puts on the table, and jumping pawns unless a test wants them
// to walk. The new-game window seats the players given; the card window is closed with OK.
struct Tafel {
    explicit Tafel(std::vector<Zitplaats> spelers = {{QStringLiteral("Anna")},
                                                     {QStringLiteral("Bert")}});

    QTemporaryDir map;
    std::unique_ptr<Game> gp = std::make_unique<Game>();
    Game& g = *gp;
    Spel& sp = g.spel;
    FakeScherm scherm;
    Random random{20240613};
    Engine engine{g, scherm, random};
    std::vector<Zitplaats> zitplaatsen;

    Bediening& bed() { return engine.bediening(); }
    KnopStand& knop(Knop k) { return engine.bediening().knop(k); }

    // A new game with the seats; afterwards the fake screen's records are cleared.
    void start();
    // The current player throws a and b.
    void gooi(int a, int b);
    // Fires the requested timers, oldest kind first, until none is left or `max` ticks were
    // given. Returns the number of ticks.
    int vuurAlles(int max = 1000);
    // Fires one timer if it is running.
    bool vuur(Timer t);
    // The card that the next draw of `stapel` turns up gets action `code` with `argument`.
    void legKaart(int stapel, int code, int argument);
    // Makes `speler` the player on turn, standing on `plek`, with no throw pending.
    void geefBeurt(int speler, int plek);

    QString geld(double bedrag) const { return geldtekst(g, bedrag); }
    QString tekst(int n, const QString& a1 = {}, const QString& a2 = {}, const QString& a3 = {},
                  const QString& a4 = {}, const QString& a5 = {}) const {
        return boodschap(g, n, a1, a2, a3, a4, a5);
    }
    QString regel(int n) const { return g.taal.regel(n); }
    QString naam(int s) const { return g.bord.straatnaam[size_t(s)]; }
};
