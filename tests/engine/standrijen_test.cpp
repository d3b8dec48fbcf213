/*
 * Checks standrijen, which turns the game state into one score row per seat from 1 to 6. The
 * fixture seats three players with their own colours and cash, makes the second one the player on
 * turn, and leaves a name and colour behind in seat 4. The tests then check the filled rows, the
 * highlight of the player on turn, and that every row past the player count stays blank.
 */
#include "engine/standrijen.h"

#include "state/game.h"
#include "support/bordspel.h"

#include <gtest/gtest.h>

namespace {

struct ScoreRows : ::testing::Test {
    Game g;
    void SetUp() override {
        zetTaal(g, 1);
        zetBord(g, 1);
        g.inst.geldfactor = 1;
        Spel& sp = g.spel;
        sp.aantalspelers = QStringLiteral("3");
        const char* namen[] = {"", "Anna", "Bert", "Computer"};
        const int32_t kleuren[] = {0, 0x0000FF, 0x00FF00, 0xFF0000};
        // With geldfactor 1 these show unscaled: 1500 as "f 1.500" with a dot between the
        // thousands, and 192.5 as "f 192", rounding half to even.
        const float geld[] = {0, 1500, 192.5f, 12000};
        for (int p = 1; p <= 3; ++p) {
            sp.spelernaam[size_t(p)] = QString::fromUtf8(namen[p]);
            sp.spelerkleur[size_t(p)] = kleuren[p];
            sp.spelergeld[size_t(p)] = geld[p];
        }
        // Leftovers of a bigger game must not show in the empty rows.
        sp.spelernaam[4] = QStringLiteral("Weg");
        sp.spelerkleur[4] = 0x123456;
        // Bert on turn is the default; HighlightFollowsTheTurn sets the turn itself for each case.
        sp.beurt = 2;
    }
};

TEST_F(ScoreRows, PlayersShowColourNameAndWholeCash) {
    const auto rijen = standrijen(g);
    struct {
        int p;
        const char* naam;
        const char* geld;
        int32_t kleur;
    } cases[] = {{1, "Anna", "f 1.500", 0x0000FF},
                 {2, "Bert", "f 192", 0x00FF00},  // half a guilder rounds to the even one
                 {3, "Computer", "f 12.000", 0xFF0000}};
    for (const auto& c : cases) {
        const StandRij& r = rijen[size_t(c.p)];
        EXPECT_TRUE(r.kleurZichtbaar) << c.p;
        EXPECT_EQ(r.kleur, c.kleur) << c.p;
        EXPECT_EQ(r.naam, QString::fromUtf8(c.naam)) << c.p;
        EXPECT_EQ(r.geld, QString::fromUtf8(c.geld)) << c.p;
    }
}

TEST_F(ScoreRows, HighlightFollowsTheTurn) {
    for (int beurt : {1, 2, 3}) {
        g.spel.beurt = int16_t(beurt);
        const auto rijen = standrijen(g);
        // All six rows are checked, so rows 4 to 6 must never be highlighted, whatever the turn.
        for (int p = 1; p <= 6; ++p)
            EXPECT_EQ(rijen[size_t(p)].aanDeBeurt, p == beurt) << p;
    }
}

TEST_F(ScoreRows, RowsBeyondThePlayersAreBlank) {
    const auto rijen = standrijen(g);
    for (int p = 4; p <= 6; ++p) {
        EXPECT_FALSE(rijen[size_t(p)].kleurZichtbaar) << p;
        EXPECT_TRUE(rijen[size_t(p)].naam.isEmpty()) << p;
        EXPECT_TRUE(rijen[size_t(p)].geld.isEmpty()) << p;
        EXPECT_FALSE(rijen[size_t(p)].aanDeBeurt) << p;
    }
    // With no players and no turn, no row shows a colour, including seat 4 with its leftover
    // colour.
    g.spel.aantalspelers = QStringLiteral("0");
    g.spel.beurt = 0;
    for (const StandRij& r : standrijen(g))
        EXPECT_FALSE(r.kleurZichtbaar);
}

}  // namespace
