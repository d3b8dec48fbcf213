/*
 * Tests the status bar text shown for a point on the board: the round text, square names with
 * their city according to the naming mode, and the cases where no text is given at all. The
 * fixture sets up language 1 and board 1, whose texts are Dutch, two players, round 5 and player
 * 1's turn.
 */
#include "engine/balktekst.h"

#include "state/game.h"
#include "support/bordspel.h"

#include <gtest/gtest.h>

namespace {

struct StatusBar : ::testing::Test {
    Game g;
    void SetUp() override {
        zetTaal(g, 1);
        zetBord(g, 1);
        g.spel.aantalspelers = QStringLiteral("2");
        g.spel.ronde = 5;
        g.spel.beurt = 1;
    }
};

TEST_F(StatusBar, RoundTextHasTheSignPositionBeforeTheNumber) {
    // Spacing is compared exactly and differs between the Dutch and English texts.
    EXPECT_EQ(rondetekst(g), QStringLiteral("Ronde:  5"));
    g.spel.ronde = 12;
    EXPECT_EQ(rondetekst(g), QStringLiteral("Ronde:  12"));
    zetTaal(g, 2);
    g.spel.ronde = 5;
    EXPECT_EQ(rondetekst(g), QStringLiteral("Round:   5"));
}

TEST_F(StatusBar, MiddleAndOutsideShowTheRound) {
    // The centre and a point off the board both give the round text rather than a square.
    EXPECT_EQ(balktekst(g, 261, 261), QStringLiteral("Ronde:  5"));
    EXPECT_EQ(balktekst(g, -10, 300), QStringLiteral("Ronde:  5"));
}

TEST_F(StatusBar, StreetsCarryTheirCityByNamingMode) {
    // Each case is a naming mode, a point on the board and the expected text; the remarks name the
    // square the point lies on.
    struct {
        int naamvorm;
        double x, y;
        const char* tekst;
    } cases[] = {
        {2, 30, 433.5, "Barteljorisstraat, Haarlem"},  // square 12, the group's city
        {2, 490, 89.5, "Oudegracht, Utrecht"},         // square 32
        {2, 175.5, 30, "Vughterstraat, Den Bosch"},    // square 24
        {2, 30, 261.5, "Leiden Centraal"},             // square 16: stations stand alone
        {2, 30, 390.5, "Electriciteitsbedrijf"},       // square 13
        {2, 304.5, 490, "Inkomstenbelasting"},         // square 5
        {3, 30, 433.5, "Barteljorisstraat, Spaarne"},  // the square's own city
        {3, 30, 261.5, "Leiden Centraal"},
        {1, 30, 433.5, "Barteljorisstraat"},
        {2, 490, 440, "Start"},  // lower half of square 40
    };
    // Own cities for squares 12 and 16 let mode 3 differ from mode 2, and show that a station
    // never gets its city added.
    g.bord.straatstad[12] = QStringLiteral("Spaarne");
    g.bord.straatstad[16] = QStringLiteral("Nergens");
    for (const auto& c : cases) {
        g.bord.naamvorm = int16_t(c.naamvorm);
        EXPECT_EQ(balktekst(g, c.x, c.y), QString::fromUtf8(c.tekst)) << c.tekst;
    }
}

TEST_F(StatusBar, BelgianBoardNamesEachStreetsOwnCity) {
    zetBord(g, 2);
    EXPECT_EQ(balktekst(g, 30, 433.5), QStringLiteral("Leiestraat, Kortrijk"));
    EXPECT_EQ(balktekst(g, 490, 420), QStringLiteral("Kustlaan, Knokke-Heist"));
    EXPECT_EQ(balktekst(g, 30, 261.5), QStringLiteral("Brussel-Noord"));
}

TEST_F(StatusBar, NoChangeBeforeAGameDuringAComputerTurnOrWithNamesOff) {
    // The baseline has a text, so each missing text below comes from the one change in its block.
    ASSERT_TRUE(balktekst(g, 30, 433.5).has_value());
    {
        // Each block works on a copy so its change does not reach the next block.
        Game h = g;
        h.spel.ronde = 0;
        EXPECT_FALSE(balktekst(h, 30, 433.5).has_value());
        EXPECT_FALSE(balktekst(h, 261, 261).has_value());
    }
    {
        Game h = g;
        // Marks player 1, whose turn it is, as a computer player.
        h.spel.computerspeler[1] = 1;
        EXPECT_FALSE(balktekst(h, 30, 433.5).has_value());
        h.spel.beurt = 2;  // the person's turn again
        EXPECT_TRUE(balktekst(h, 30, 433.5).has_value());
    }
    {
        Game h = g;
        h.inst.straatnaamtonen = 0;
        EXPECT_FALSE(balktekst(h, 30, 433.5).has_value());
    }
}

TEST_F(StatusBar, SquareNameOutsideTheBoardIsEmpty) {
    // Squares run from 1 to 40, so 0 and 41 give an empty name.
    EXPECT_EQ(veldnaamtekst(g, 0), QString());
    EXPECT_EQ(veldnaamtekst(g, 41), QString());
    EXPECT_EQ(veldnaamtekst(g, 1), QStringLiteral("Start"));
}

}  // namespace
