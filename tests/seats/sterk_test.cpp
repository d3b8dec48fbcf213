// The strong computer's own decisions on small tables.

#include "seats/sterk.h"
#include "port/stoel.h"
#include "seats/maakstoel.h"
#include "state/game.h"
#include "support/bordspel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Board 1: group 1 is squares 2 and 4, group 2 is 7, 9 and 10, group 8 is 38 and 40; 6 is a
// station.
struct Sterktafel : ::testing::Test {
    Game g;
    Spel& sp = g.spel;
    Sterkecomputer sterk{7};

    void SetUp() override {
        zetTaal(g, 1);
        zetBord(g, 1);
        sp.aantalspelers = QStringLiteral("3");
        for (int p = 1; p <= 3; ++p) {
            sp.spelernaam[size_t(p)] = QStringLiteral("P%1").arg(p);
            sp.spelergeld[size_t(p)] = 1500;
            sp.spelerplek[size_t(p)] = 1;
            sp.computerspeler[size_t(p)] = 1;
        }
        sp.strategie[1] = uint8_t(Strategie::sterk);
        sp.beurt = 1;
        sp.ronde = 1;
        sp.spelbezig = 1;
    }
    void geef(int p, const std::vector<int>& velden) {
        for (int s : velden)
            sp.eigenaar[size_t(s)] = p;
    }
};

TEST_F(Sterktafel, ItIsMadeForItsStrategyAndNamedStrong) {
    const auto stoel = maakComputerstoel(Strategie::sterk, 1);
    EXPECT_EQ(stoel->strategie(), Strategie::sterk);
    EXPECT_TRUE(stoel->isComputer());
    EXPECT_EQ(strategieVanNaam(QStringLiteral("strong")), Strategie::sterk);
}

// Two players left and the rival's hotels all over the board: the standard computer gives up
// there, the strong one plays on.
TEST_F(Sterktafel, ItNeverGivesUp) {
    sp.aantalspelers = QStringLiteral("2");
    geef(2, {7, 9, 10, 38, 40, 2, 4});
    for (int s : {7, 9, 10, 38, 40, 2, 4})
        sp.huizen[size_t(s)] = 5;
    sp.spelergeld[1] = 100;
    Standaardcomputer standaard{7};
    ASSERT_TRUE(standaard.geeftOp(g, 1));
    EXPECT_FALSE(sterk.geeftOp(g, 1));
}

}  // namespace
