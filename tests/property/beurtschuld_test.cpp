// Debts that arise in play reach debt resolution, and the game goes on from what it decided.

#include "property/geldnoodspel.h"

namespace {

struct BeurtSchuld : GeldnoodSpel {
    void SetUp() override {
        GeldnoodSpel::SetUp();
        spelers({false, true});
        // Every square is sold; Bert, a computer, waits in jail for his third turn there.
        for (int s = 1; s <= kVelden; ++s)
            if (g.bord.prijs[size_t(s)] != 0) sp.eigenaar[size_t(s)] = 1;
        sp.spelerplek[2] = 0;
        sp.celbeurten[2] = 2;
        geld(2) = 30;
        sp.metpot = 1;
    }
};

TEST_F(BeurtSchuld, JailFineRaisedByAMortgageIsPaidAtTheHandover) {
    sp.eigenaar[40] = 2;
    random.queueDice({1, 2});
    e.volgendeknopClick();
    EXPECT_EQ(sp.hypotheek[40], 1);
    EXPECT_TRUE(
        scherm.teksten().contains("Bert heeft 1 hypotheek afgesloten om de bank te betalen..."));
    EXPECT_EQ(sp.schuld, 0);
    EXPECT_EQ(geld(2), 30 + 200 - 50);
    EXPECT_EQ(sp.potgeld, 50);
    EXPECT_EQ(sp.spelerplek[2], 11);
    // Anna's turn again, without a move for Bert.
    EXPECT_EQ(sp.beurt, 1);
    EXPECT_TRUE(bed.knop(Knop::gooiknop).zichtbaar);
}

TEST_F(BeurtSchuld, JailFineWithNothingLeftEndsTheGame) {
    random.queueDice({1, 2});
    e.volgendeknopClick();
    EXPECT_EQ(sp.aantal(), 1);
    EXPECT_EQ(sp.spelbezig, 0);
    EXPECT_EQ(sp.potgeld, 30);
    EXPECT_EQ(scherm.teksten().last(), "Anna heeft GEWONNEN!!!");
    EXPECT_EQ(scherm.geluiden.last(), "menswint.mp3");
    EXPECT_FALSE(bed.knop(Knop::gooiknop).zichtbaar);
    EXPECT_FALSE(scherm.loopt(Timer::Computimer));
}

}  // namespace
