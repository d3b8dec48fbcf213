// The three buttons of a person in debt, pressed as the player presses them.

#include "property/geldnoodspel.h"
#include "property/ruilselectie.h"

namespace {

struct Schuldknoppen : GeldnoodSpel {
    void SetUp() override {
        GeldnoodSpel::SetUp();
        spelers({false, true, false});
        geef(1, {2, 40});
        geld(1) = 100;
        schuldAan(2, 300);
        e.rood();
        scherm.wis();
    }
};

TEST_F(Schuldknoppen, DoorgaanWithoutTheMoneyShowsTheDebtAgain) {
    e.volgendeknopClick();
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_TRUE(scherm.berichten[0].tekst.startsWith("Anna, je kunt niet betalen!!!"));
    EXPECT_EQ(sp.schuldmodus, 1);
    EXPECT_EQ(sp.beurt, 1);
}

TEST_F(Schuldknoppen, DoorgaanWithTheMoneyPaysAndEndsTheDebtMode) {
    geld(1) = 350;  // raised meanwhile, as by selling or mortgaging
    e.volgendeknopClick();
    ASSERT_FALSE(scherm.berichten.empty());
    EXPECT_EQ(scherm.berichten[0].tekst, "Oef! Je kunt door!");
    EXPECT_EQ(geld(1), 50);
    EXPECT_EQ(geld(2), 1800);
    EXPECT_EQ(sp.schuldmodus, 0);
    EXPECT_EQ(bed.knop(Knop::koopja).caption, "Kopen");
    EXPECT_FALSE(bed.tekstveld1Rand);
}

TEST_F(Schuldknoppen, BezitWeggevenStartsTheSelection) {
    e.gooiknopClick();
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::weggeven);
    klik(40);
    e.volgenderuilknopClick();
    EXPECT_EQ(sp.eigenaar[40], 2);
    EXPECT_EQ(sp.schuld, 0);
    // The turn went on to Bert, a computer.
    EXPECT_EQ(sp.beurt, 2);
}

TEST_F(Schuldknoppen, FaillietVerklarenAsksFirst) {
    scherm.antwoorden = {Antwoord::Ja};
    e.koopjaClick();
    EXPECT_EQ(sp.aantal(), 2);
    EXPECT_EQ(sp.eigenaar[40], 1);  // Bert's, as player 1
    EXPECT_EQ(sp.spelernaam[1], "Bert");
}

}  // namespace
