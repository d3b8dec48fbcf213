#include "property/waardering.h"

#include "state/bordregels.h"
#include "state/game.h"
#include "state/random.h"
#include "support/bordspel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Waardering : ::testing::Test {
    Game g;
    Spel& sp = g.spel;
    void SetUp() override {
        zetBord(g, 1);
        sp.aantalspelers = QStringLiteral("3");
        for (int p = 1; p <= 3; ++p)
            sp.spelergeld[size_t(p)] = 1500;
    }
    void geef(int p, std::initializer_list<int> velden) {
        for (int s : velden)
            sp.eigenaar[size_t(s)] = p;
    }
};

struct Geval {
    const char* wat;
    std::function<void(Waardering&)> zet;
    int groep;  // 0: bezitwaarde of player 1 instead of one group
    double verwacht;
};

const Geval kGevallen[] = {
    // Group 8 complete with money to build: (350 + 500 - 600) + (400 + 600 - 600) + 2 x 2500
    // + 2 x 2 x 1100 - 6 x 200.
    {"group 8 complete",
     [](Waardering& w) {
         w.geef(1, {38, 40});
     },
     8, 8850},
    // Group 1 complete with 50 in cash: no house affordable, so the rents count for nothing:
    // -90 + 5000 - 300 - 2100.
    {"group 1 complete, cash 50",
     [](Waardering& w) {
         w.geef(1, {2, 4});
         w.sp.spelergeld[1] = 50;
     },
     1, 2510},
    {"one of group 2, rest with the bank", [](Waardering& w) { w.geef(1, {7}); }, 2, 0},
    {"four stations",
     [](Waardering& w) {
         w.geef(1, {6, 16, 26, 36});
     },
     0, 600},
    {"nothing owned", [](Waardering&) {}, 0, 0},
    {"group 0",
     [](Waardering& w) {
         w.geef(1, {38, 40});
     },
     -1, 0},
    // Two of three with the third unsold: 2 x (100 + 90 - 150) + 1500 - 1000.
    {"two of group 2, third unsold",
     [](Waardering& w) {
         w.geef(1, {7, 9});
     },
     2, 580},
    {"two of group 2, third with a player",
     [](Waardering& w) {
         w.geef(1, {7, 9});
         w.geef(2, {10});
     },
     2, 1580},
    {"none of a group, all with another player",
     [](Waardering& w) {
         w.geef(2, {7, 9, 10});
     },
     2, 0},
    // Cash decides how many houses the group promises: below n x h none, above 3 x n x h two
    // rounds, one in between.
    {"group 8, cash 399",
     [](Waardering& w) {
         w.geef(1, {38, 40});
         w.sp.spelergeld[1] = 399;
     },
     8, 4450},
    {"group 8, cash 400",
     [](Waardering& w) {
         w.geef(1, {38, 40});
         w.sp.spelergeld[1] = 400;
     },
     8, 6650},
    {"group 8, cash 1200",
     [](Waardering& w) {
         w.geef(1, {38, 40});
         w.sp.spelergeld[1] = 1200;
     },
     8, 6650},
    {"group 8, cash 1201",
     [](Waardering& w) {
         w.geef(1, {38, 40});
         w.sp.spelergeld[1] = 1201;
     },
     8, 8850},
    {"incomplete group ignores cash",
     [](Waardering& w) {
         w.geef(1, {7, 9});
         w.geef(2, {10});
         w.sp.spelergeld[1] = 10;
     },
     2, 1580},
    // Mortgages and buildings play no part.
    {"group 8 mortgaged and built",
     [](Waardering& w) {
         w.geef(1, {38, 40});
         w.sp.hypotheek[38] = 1;
         w.sp.huizen[40] = 5;
     },
     8, 8850},
    // Stations at half price plus 50 each, utilities at full price.
    {"two stations and both utilities",
     [](Waardering& w) {
         w.geef(1, {6, 36, 13, 29});
     },
     0, 100 + 100 + 100 + 150 + 150},
};

TEST_F(Waardering, WorkedValues) {
    for (const Geval& geval : kGevallen) {
        SCOPED_TRACE(geval.wat);
        sp.eigenaar.fill(0);
        sp.hypotheek.fill(0);
        sp.huizen.fill(0);
        sp.spelergeld[1] = 1500;
        geval.zet(*this);
        const double waarde = geval.groep == 0    ? bezitwaarde(g, 1)
                              : geval.groep == -1 ? groepwaarde(g.bord, sp, 0, 1)
                                                  : groepwaarde(g.bord, sp, geval.groep, 1);
        EXPECT_DOUBLE_EQ(waarde, geval.verwacht);
    }
}

TEST_F(Waardering, PropertyValueAddsGroupsStationsAndUtilities) {
    geef(1, {38, 40, 6, 13, 2});
    geef(2, {4});
    double groepen = 0;
    for (int groep = 1; groep <= 8; ++groep)
        groepen += groepwaarde(g.bord, sp, groep, 1);
    EXPECT_DOUBLE_EQ(bezitwaarde(g, 1), groepen + 100 + 50 + 150);
    // Group 1 split between two players: 60 + 30 - 150 + 1000 - 2100 is clipped to 0.
    EXPECT_DOUBLE_EQ(groepen, 8850);
}

TEST_F(Waardering, OwnerOverrideAsksWhatIf) {
    geef(1, {38});
    geef(2, {40});
    Eigenaars alsof = sp.eigenaar;
    alsof[40] = 1;
    EXPECT_DOUBLE_EQ(bezitwaarde(g.bord, sp, alsof, 1), 8850);
    EXPECT_EQ(sp.eigenaar[40], 2);              // the game itself is untouched
    EXPECT_DOUBLE_EQ(bezitwaarde(g, 1), 1250);  // 350 + 500 - 600, + 1000 for one of two
}

// The quick forms of a search (one square changed, group values kept) give the very same
// number, to the last bit, as the plain one; prices with fractions make a different order of
// adding show.
TEST_F(Waardering, QuickFormsGiveThePlainNumber) {
    Random r(3);
    Bord& b = g.bord;
    for (int s = 1; s <= kVelden; ++s) {
        b.prijs[size_t(s)] += float(r.draw(9)) / 10.0f;
        b.huur[size_t(s)][2] += float(r.draw(9)) / 7.0f;
        b.huur[size_t(s)][3] += float(r.draw(9)) / 3.0f;
    }
    sp.aantalspelers = QStringLiteral("4");
    for (int positie = 0; positie < 300; ++positie) {
        for (int s = 1; s <= kVelden; ++s)
            sp.eigenaar[size_t(s)] = isKoopbaar(b, s) ? r.draw(5) - 1 : 0;
        for (int p = 1; p <= 4; ++p)
            sp.spelergeld[size_t(p)] = float(r.draw(4000)) + 0.5f;
        const int s = r.draw(kVelden);
        const int q = r.draw(5) - 1;
        Eigenaars met = sp.eigenaar;
        met[size_t(s)] = q;
        for (int p = 1; p <= 4; ++p) {
            const Groepwaarden groepen = groepwaarden(b, sp, met, p);
            for (int gr = 1; gr <= 8; ++gr) {
                ASSERT_EQ(groepwaardeMet(b, sp, s, q, gr, p), groepwaarde(b, sp, met, gr, p))
                    << "position " << positie << " group " << gr;
                ASSERT_EQ(groepen[size_t(gr)], groepwaarde(b, sp, met, gr, p));
            }
            ASSERT_EQ(bezitwaarde(b, groepen, met, p), bezitwaarde(b, sp, met, p))
                << "position " << positie << " player " << p;
        }
    }
}

}  // namespace
