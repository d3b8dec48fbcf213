/*
 * Checks that ScorePaneel draws one row per seat from the game state and redraws it on vernieuw.
 * SetUp gives two players with names, colours, money and the turn; rows 3 to 6 stay unused.
 */
#include "ui/scorepaneel.h"

#include "state/game.h"
#include "support/bordspel.h"

#include <QFrame>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

struct ScorePanel : ::testing::Test {
    Game g;
    void SetUp() override {
        zetTaal(g, 1);
        zetBord(g, 1);
        g.inst.geldfactor = 1;
        g.spel.aantalspelers = QStringLiteral("2");
        g.spel.spelernaam[1] = QStringLiteral("Anna");
        g.spel.spelernaam[2] = QStringLiteral("Bert");
        // The tests expect 0x0000FF to show as red and 0xFF0000 as blue, so the lowest byte is
        // read as red.
        g.spel.spelerkleur[1] = 0x0000FF;
        g.spel.spelerkleur[2] = 0xFF0000;
        g.spel.spelergeld[1] = 1500;
        g.spel.spelergeld[2] = 75;
        g.spel.beurt = 1;
    }
};

TEST_F(ScorePanel, ShowsThePlayersAndHighlightsTheTurn) {
    ScorePaneel paneel(&g);
    paneel.show();
    EXPECT_EQ(paneel.naamhok(1)->text(), QStringLiteral("Anna"));
    // Money is shown after the currency symbol with a dot between thousands, at geldfactor 1.
    EXPECT_EQ(paneel.geldhok(1)->text(), QStringLiteral("f 1.500"));
    EXPECT_EQ(paneel.geldhok(2)->text(), QStringLiteral("f 75"));
    EXPECT_TRUE(paneel.skleur(2)->isVisible());
    EXPECT_EQ(paneel.skleur(1)->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(paneel.skleur(2)->palette().color(QPalette::Window), QColor(0, 0, 255));
    // The player whose turn it is gets a grey name box, and every other player gets white.
    EXPECT_EQ(paneel.naamhok(1)->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(paneel.naamhok(2)->palette().color(QPalette::Window), QColor(Qt::white));

    // The panel only changes on vernieuw, so the state is changed first and then redrawn.
    g.spel.beurt = 2;
    g.spel.spelergeld[1] = 1200;
    paneel.vernieuw();
    EXPECT_EQ(paneel.naamhok(1)->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(paneel.naamhok(2)->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(paneel.geldhok(1)->text(), QStringLiteral("f 1.200"));
}

TEST_F(ScorePanel, RowsBeyondThePlayersAreEmptyWhiteBoxes) {
    ScorePaneel paneel(&g);
    paneel.show();
    for (int p = 3; p <= 6; ++p) {
        EXPECT_FALSE(paneel.skleur(p)->isVisible()) << p;
        EXPECT_TRUE(paneel.naamhok(p)->text().isEmpty()) << p;
        EXPECT_TRUE(paneel.geldhok(p)->text().isEmpty()) << p;
        EXPECT_EQ(paneel.naamhok(p)->palette().color(QPalette::Window), QColor(Qt::white)) << p;
    }
    // After a bankruptcy the last row empties.
    g.spel.aantalspelers = QStringLiteral("1");
    paneel.vernieuw();
    EXPECT_FALSE(paneel.skleur(2)->isVisible());
    EXPECT_TRUE(paneel.naamhok(2)->text().isEmpty());
}

}  // namespace
