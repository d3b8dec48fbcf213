// The property overview: which squares the chosen owner holds, how they are drawn.

#include "property/eigendomzie.h"
#include "property/geldnoodspel.h"

namespace {

using Stijl = Eigendomzie::Stijl;

// Finds the entry for square s by its veld number. A square that is missing records a non-fatal
// failure and returns the first entry, so the caller's later checks still have something to read;
// this needs velden to be non-empty.
const Eigendomzie::Veld& veld(const Eigendomzie& z, int s) {
    for (const auto& v : z.velden)
        if (v.veld == s) return v;
    ADD_FAILURE() << "square " << s << " not listed";
    return z.velden.front();
}

// The 28 entries are the board's ownable squares. With the fixture's four players the combo holds
// five items: the unsold squares at index 0, then one item per player, so index 4 is the fourth
// player.
TEST_F(GeldnoodSpel, OverviewListsEveryOwnableSquareByGroup) {
    const Eigendomzie z(g);
    EXPECT_EQ(z.velden.size(), 28u);
    EXPECT_EQ(z.venstertitel, QStringLiteral("Eigendommen bekijken"));
    EXPECT_EQ(z.label1, QStringLiteral("Eigendommen van"));
    ASSERT_EQ(z.combo1.size(), 5);
    EXPECT_EQ(z.combo1[0], QStringLiteral("Onverkochte straten"));
    EXPECT_EQ(z.combo1[4], QStringLiteral("Dirk"));
    // Expected squares for each group, indexed by group number 1 to 8. Row 0 is unused. A 0 pads
    // groups 1 and 8, which have two squares, and is skipped when the expected list is built.
    const int groepen[9][3] = {{},           {2, 4, 0},    {7, 9, 10},   {12, 14, 15}, {17, 19, 20},
                               {22, 24, 25}, {27, 28, 30}, {32, 33, 35}, {38, 40, 0}};
    for (int gr = 1; gr <= 8; ++gr) {
        std::vector<int> verwacht;
        for (int s : groepen[gr])
            if (s) verwacht.push_back(s);
        std::vector<int> echt;
        for (const auto* v : z.groep(gr))
            echt.push_back(v->veld);
        EXPECT_EQ(echt, verwacht) << gr;
    }
    std::vector<int> stations, bedrijven;
    for (const auto* v : z.vanSoort(Eigendomzie::Soort::station))
        stations.push_back(v->veld);
    for (const auto* v : z.vanSoort(Eigendomzie::Soort::bedrijf))
        bedrijven.push_back(v->veld);
    EXPECT_EQ(stations, (std::vector<int>{6, 16, 26, 36}));
    EXPECT_EQ(bedrijven, (std::vector<int>{13, 29}));
    // The Dutch board names its groups after cities.
    EXPECT_EQ(z.koppen[1].tekst, g.bord.groepnaam[1]);
    EXPECT_EQ(z.koppen[2].kleur, 0xFFFF80);
}

TEST_F(GeldnoodSpel, OverviewHeadingsAreColoursOnOtherBoards) {
    // Board 6 in language 2 gives English texts. The assertion guards that this board's naamvorm
    // is not 2, the case these headings are expected to come out as colour words for.
    zetBord(g, 6);
    zetTaal(g, 2);
    ASSERT_NE(g.bord.naamvorm, 2);
    const Eigendomzie z(g);
    EXPECT_EQ(z.koppen[1].tekst, QStringLiteral("Dark purple"));
    EXPECT_EQ(z.koppen[8].tekst, QStringLiteral("Blue"));
    EXPECT_EQ(z.venstertitel, QStringLiteral("Property"));
    EXPECT_EQ(z.label1, QStringLiteral("Property owned by"));
}

TEST_F(GeldnoodSpel, OverviewOfTheBankShowsTheUnsoldSquares) {
    // Player 2 holds 2, 6 and 13 while player 3 is on turn. The overview first shows the player on
    // turn. Choosing index 0 shows the bank's view: unsold squares are drawn normally, sold ones
    // in the ander style, and no square shows buildings.
    geef(2, {2, 6, 13});
    sp.beurt = 3;
    Eigendomzie z(g);
    EXPECT_EQ(z.keuze(), 3);  // the player on turn
    z.combo1Click(0);
    EXPECT_EQ(z.keuze(), 0);
    for (const auto& v : z.velden) {
        const bool verkocht = v.veld == 2 || v.veld == 6 || v.veld == 13;
        EXPECT_EQ(v.stijl, verkocht ? Stijl::ander : Stijl::normaal) << v.veld;
        EXPECT_TRUE(v.gebouwen.isEmpty()) << v.veld;
    }
}

TEST_F(GeldnoodSpel, OverviewOfAPlayerWithMortgagesAndAHotel) {
    // Player 2 holds 38 with two houses and 40 with a building count of 5, which is shown as
    // "Hotel". Squares 6 and 12 are mortgaged. Player 3 holds 2 with three houses.
    geef(2, {38, 40, 6, 16, 12});
    sp.huizen[38] = 2;
    sp.huizen[40] = 5;
    sp.hypotheek[6] = 1;
    sp.hypotheek[12] = 1;
    geef(3, {2});
    sp.huizen[2] = 3;
    Eigendomzie z(g);
    z.combo1Click(2);
    // Buildings do not change the style: a built square stays normaal, and only a mortgage gives
    // the hypotheek style.
    EXPECT_EQ(veld(z, 40).stijl, Stijl::normaal);
    EXPECT_EQ(veld(z, 40).gebouwen, QStringLiteral("Hotel"));
    EXPECT_EQ(veld(z, 38).gebouwen, QStringLiteral("2 huizen"));
    EXPECT_EQ(veld(z, 6).stijl, Stijl::hypotheek);
    EXPECT_EQ(veld(z, 12).stijl, Stijl::hypotheek);
    EXPECT_EQ(veld(z, 16).stijl, Stijl::normaal);
    EXPECT_TRUE(veld(z, 16).gebouwen.isEmpty());
    // Another player's houses are not Bert's.
    EXPECT_EQ(veld(z, 2).stijl, Stijl::ander);
    EXPECT_TRUE(veld(z, 2).gebouwen.isEmpty());
    // Switching to Carla redraws at once.
    z.combo1Click(3);
    EXPECT_EQ(veld(z, 2).stijl, Stijl::normaal);
    EXPECT_EQ(veld(z, 2).gebouwen, QStringLiteral("3 huizen"));
    EXPECT_EQ(veld(z, 40).stijl, Stijl::ander);
    EXPECT_TRUE(veld(z, 40).gebouwen.isEmpty());
}

TEST_F(GeldnoodSpel, OverviewOfAPlayerWithoutProperty) {
    geef(2, {2});
    Eigendomzie z(g);
    // Player 4 owns nothing, so every square is drawn in the ander style, the square that player 2
    // holds included.
    z.combo1Click(4);
    for (const auto& v : z.velden)
        EXPECT_EQ(v.stijl, Stijl::ander) << v.veld;
    z.combo1Click(9);  // not in the list: nothing changes
    EXPECT_EQ(z.keuze(), 4);
}

TEST_F(GeldnoodSpel, OverviewSetsLongNamesSmaller) {
    // The two names, 18 and 17 characters long, sit on either side of the limit: only the longer
    // one is set klein.
    g.bord.straatnaam[2] = QStringLiteral("Achttien letters!!");  // 18
    g.bord.straatnaam[4] = QStringLiteral("Zeventien letters");   // 17
    const Eigendomzie z(g);
    EXPECT_TRUE(veld(z, 2).klein);
    EXPECT_FALSE(veld(z, 4).klein);
}

TEST_F(GeldnoodSpel, FourOpensTheOverviewOnlyDuringAPersonsTurn) {
    // With player 1 a person on turn, the menu click opens exactly one Eigendomzie window. Once
    // player 1 is marked as a computer, the same click opens nothing.
    e.menueigdClick();
    ASSERT_EQ(scherm.vensters.size(), 1u);
    EXPECT_EQ(scherm.vensters[0], Venster::Eigendomzie);
    scherm.wis();
    sp.computerspeler[1] = 1;
    e.menueigdClick();
    EXPECT_TRUE(scherm.vensters.empty());
}

}  // namespace
