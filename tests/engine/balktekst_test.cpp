#include "engine/balktekst.h"

#include "state/game.h"
#include "support/voorbeeldbord.h"

#include <gtest/gtest.h>

namespace {

struct StatusBar : ::testing::Test {
    Game g;
    void SetUp() override {
        vulTaal(g, 1);
        vulVoorbeeldbord(g);
        g.spel.aantalspelers = QStringLiteral("2");
        g.spel.ronde = 5;
        g.spel.beurt = 1;
    }
};

TEST_F(StatusBar, RoundTextHasTheSignPositionBeforeTheNumber) {
    EXPECT_EQ(rondetekst(g), QStringLiteral("Ronde:  5"));
    g.spel.ronde = 12;
    EXPECT_EQ(rondetekst(g), QStringLiteral("Ronde:  12"));
    vulTaal(g, 2);
    g.spel.ronde = 5;
    EXPECT_EQ(rondetekst(g), QStringLiteral("Round:   5"));
}

TEST_F(StatusBar, MiddleAndOutsideShowTheRound) {
    EXPECT_EQ(balktekst(g, 261, 261), QStringLiteral("Ronde:  5"));
    EXPECT_EQ(balktekst(g, -10, 300), QStringLiteral("Ronde:  5"));
}

TEST_F(StatusBar, StreetsCarryTheirCityByNamingMode) {
    struct {
        int naamvorm;
        double x, y;
        const char* tekst;
    } cases[] = {
        {2, 30, 433.5, "Barteljorisstraat, Haarlem"},  // square 12, group city
        {2, 490, 89.5, "Lange Voorhout, Den Haag"},    // square 32
        {2, 175.5, 30, "Vismarkt, Groningen"},         // square 24
        {2, 30, 261.5, "Station West"},                // square 16: stations stand alone
        {2, 30, 390.5, "Electriciteitsbedrijf"},       // square 13
        {2, 304.5, 490, "Inkomstenbelasting"},         // square 5
        {3, 30, 433.5, "Barteljorisstraat, Spaarne"},  // own city of square 12
        {3, 30, 261.5, "Station West"},
        {1, 30, 433.5, "Barteljorisstraat"},
        {2, 490, 440, "Start"},  // lower half of square 40
    };
    g.bord.straatstad[12] = QStringLiteral("Spaarne");
    g.bord.straatstad[16] = QStringLiteral("Nergens");
    for (const auto& c : cases) {
        g.bord.naamvorm = int16_t(c.naamvorm);
        EXPECT_EQ(balktekst(g, c.x, c.y), QString::fromUtf8(c.tekst)) << c.tekst;
    }
}

TEST_F(StatusBar, NoChangeBeforeAGameDuringAComputerTurnOrWithNamesOff) {
    ASSERT_TRUE(balktekst(g, 30, 433.5).has_value());
    {
        Game h = g;
        h.spel.ronde = 0;
        EXPECT_FALSE(balktekst(h, 30, 433.5).has_value());
        EXPECT_FALSE(balktekst(h, 261, 261).has_value());
    }
    {
        Game h = g;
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
    EXPECT_EQ(veldnaamtekst(g, 0), QString());
    EXPECT_EQ(veldnaamtekst(g, 41), QString());
    EXPECT_EQ(veldnaamtekst(g, 1), QStringLiteral("Start"));
}

}  // namespace
