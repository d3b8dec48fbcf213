#include "state/invarianten.h"
#include "state/game.h"
#include "variant/prijstabel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A sound position in a running game of three players.
Game gezondSpel() {
    Game g;
    leesPrijstabel(g.bord);
    Spel& s = g.spel;
    s.spelbezig = 1;
    s.aantalspelers = QStringLiteral("3");
    s.beurt = 2;
    s.spelerplek = {0, 1, 0, 40};
    for (int d = 1; d <= 2; ++d) {
        s.kaartwijzer[d] = 5;
        for (int k = 1; k <= 16; ++k)
            s.kaartvolgorde[k][d] = int16_t(17 - k);
    }
    s.eigenaar[2] = 1;
    s.eigenaar[4] = 1;
    s.huizen[2] = 3;
    s.huizen[4] = 5;
    s.eigenaar[6] = 3;
    s.hypotheek[6] = 1;
    return g;
}

TEST(Invariants, SoundPositionPasses) {
    EXPECT_FALSE(schendingVan(gezondSpel()));
}

TEST(Invariants, EachBrokenRuleIsFound) {
    struct Geval {
        const char* naam;
        std::function<void(Spel&)> breek;
    };
    const Geval gevallen[] = {
        {"hotel level above 5", [](Spel& s) { s.huizen[2] = 6; }},
        {"owner beyond the players", [](Spel& s) { s.eigenaar[9] = 4; }},
        {"owner of a square that cannot be owned", [](Spel& s) { s.eigenaar[5] = 1; }},
        {"house on a station",
         [](Spel& s) {
             s.huizen[6] = 1;
             s.hypotheek[6] = 0;
         }},
        {"house on an unowned street", [](Spel& s) { s.huizen[7] = 1; }},
        {"house on a mortgaged street", [](Spel& s) { s.hypotheek[2] = 1; }},
        {"mortgage without owner", [](Spel& s) { s.hypotheek[9] = 1; }},
        {"deck with a repeated card",
         [](Spel& s) { s.kaartvolgorde[3][2] = s.kaartvolgorde[4][2]; }},
        {"deck pointer 0", [](Spel& s) { s.kaartwijzer[1] = 0; }},
        {"turn beyond the players", [](Spel& s) { s.beurt = 4; }},
        {"pawn off the board", [](Spel& s) { s.spelerplek[3] = 41; }},
    };
    for (const auto& geval : gevallen) {
        Game g = gezondSpel();
        // A watch that saw the sound position pass finds the same broken rule.
        Toestandswacht wacht;
        EXPECT_FALSE(wacht.schending(g));
        geval.breek(g.spel);
        const auto fout = schendingVan(g);
        EXPECT_TRUE(fout) << geval.naam;
        EXPECT_EQ(wacht.schending(g), fout) << geval.naam;
    }
}

// A watch passes a position it has seen pass without walking the squares; a change of the board
// itself (a square that can no longer be owned, a street that is one no more) counts as a
// change as much as one of the game.
TEST(Invariants, TheWatchFindsWhatTheCheckFindsAlsoAfterTheBoardChanged) {
    struct Geval {
        const char* naam;
        std::function<void(Game&)> breek;
    };
    const Geval gevallen[] = {
        {"owned square made unbuyable", [](Game& g) { g.bord.prijs[6] = 0; }},
        {"built street made a plain square", [](Game& g) { g.bord.huur[2][1] = 0; }},
        {"a player leaves who owns squares",
         [](Game& g) { g.spel.aantalspelers = QStringLiteral("2"); }},
    };
    for (const auto& geval : gevallen) {
        Game g = gezondSpel();
        Toestandswacht wacht;
        EXPECT_FALSE(wacht.schending(g));
        EXPECT_FALSE(wacht.schending(g)) << "the same position passes again";
        geval.breek(g);
        ASSERT_TRUE(schendingVan(g)) << geval.naam;
        EXPECT_EQ(wacht.schending(g), schendingVan(g)) << geval.naam;
        // Mended again, the position passes once more.
        Game heel = gezondSpel();
        EXPECT_FALSE(wacht.schending(heel)) << geval.naam;
    }
}

}  // namespace
