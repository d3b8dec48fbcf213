/*
 * Checks that clicking a board square opens the title-deed window for that square, and only while
 * the deeds may be looked at. The window action reads the shown deed's square out of the opened
 * Kaartjes model, and scherm.wis clears the recorded windows before each click.
 */
#include "property/geldnoodspel.h"
#include "property/kaartjes.h"

namespace {

using BewijsKlik = GeldnoodSpel;

TEST_F(BewijsKlik, AClickOnASquareShowsItsTitleDeed) {
    geef(2, {40});
    int getoond = 0;
    scherm.vensterActies[Venster::Kaartjes] = [&](VensterModel& m) {
        getoond = static_cast<Kaartjes&>(m).kaart.veld;
    };
    struct {
        int veld;
        int verwacht;  // the deed shown, 0 = no window
    } const gevallen[] = {{40, 40}, {6, 6}, {13, 13}, {5, 0}, {11, 0}, {1, 0}};
    for (const auto& c : gevallen) {
        getoond = 0;
        scherm.wis();
        klik(c.veld);
        EXPECT_EQ(getoond, c.verwacht) << c.veld;
        EXPECT_EQ(scherm.vensters.size(), c.verwacht ? 1u : 0u) << c.veld;
    }
}

TEST_F(BewijsKlik, NotWhileTheDeedsCannotBeLookedAt) {
    const auto probeer = [&](const char* wat) {
        scherm.wis();
        klik(40);
        EXPECT_TRUE(scherm.vensters.empty()) << wat;
    };
    // Each blocking state is set, tried and undone before the next one, so that every refusal is
    // tested on its own.
    sp.ronde = 0;
    probeer("before a game");
    sp.ronde = 1;
    sp.computerspeler[1] = 1;
    probeer("during a computer's turn");
    sp.computerspeler[1] = 0;
    g.frm.looppositie = 5;
    probeer("while a pawn walks");
}

}  // namespace
