/*
 * Checks the board rules read from the built-in price table: prices and rents per square, which
 * squares are streets, their group numbers and sizes, the houses and owners within a group, and
 * the house price per group. The Board fixture fills bord before each test and leaves spel at its
 * defaults.
 */
#include "state/bordregels.h"
#include "variant/prijstabel.h"

#include <gtest/gtest.h>

namespace {

struct Board : ::testing::Test {
    Bord bord;
    Spel spel;
    void SetUp() override { leesPrijstabel(bord); }
};

TEST_F(Board, PriceTableHoldsTheFixedValues) {
    EXPECT_EQ(bord.prijs[2], 60);
    EXPECT_EQ(bord.prijs[40], 400);
    EXPECT_EQ(bord.prijs[6], 200);
    EXPECT_EQ(bord.prijs[13], 150);
    EXPECT_EQ(bord.huur[38][0], 35);
    EXPECT_EQ(bord.huur[40][5], 2000);
    EXPECT_EQ(bord.huur[32][5], 1275);
    EXPECT_EQ(bord.huur[6][0], 25);
    EXPECT_EQ(bord.huur[29][0], 1);
    EXPECT_EQ(bord.huur[5][5], 0);
    int streets = 0;
    for (int s = 1; s <= 40; ++s)
        streets += isStraat(bord, s);
    EXPECT_EQ(streets, 22);
}

TEST_F(Board, GroupNumbers) {
    struct {
        int square, group;
    } cases[] = {{2, 1},  {4, 1},  {7, 2},  {9, 2},  {10, 2}, {12, 3}, {15, 3}, {17, 4},
                 {20, 4}, {22, 5}, {25, 5}, {27, 6}, {30, 6}, {32, 7}, {35, 7}, {38, 8},
                 {40, 8}, {1, 0},  {5, 0},  {6, 0},  {13, 0}, {29, 0}, {8, 0},  {31, 0}};
    for (auto c : cases)
        EXPECT_EQ(groepnummer(bord, c.square), c.group) << c.square;
}

// On a board where every square had a rent, each would belong to the group of the nearest lower
// square numbered 5n + 1 at most five below it; square 1 has none.
TEST_F(Board, GroupNumberOfEverySquareFollowsTheStretch) {
    for (int s = 1; s <= kVelden; ++s)
        bord.huur[size_t(s)][1] = 10;
    for (int s = 1; s <= kVelden; ++s) {
        int grens = 0;
        // For s = 9 the loop looks at 8 down to 4 and finds 6, giving group (6 − 1) / 5 + 1 = 2;
        // for s = 2 it finds 1, group 1; for s = 1 it finds nothing, group 0.
        for (int t = s - 1; t >= s - 5 && t > 0; --t)
            if (t % 10 == 1 || t % 10 == 6) grens = t;
        EXPECT_EQ(groepnummer(bord, s), grens == 0 ? 0 : (grens - 1) / 5 + 1) << s;
    }
}

TEST_F(Board, GroupSizesSkipNonStreets) {
    EXPECT_EQ(groepsgrootte(bord, 12), 3);
    EXPECT_EQ(groepsgrootte(bord, 38), 2);
    EXPECT_EQ(groepsgrootte(bord, 2), 2);
    EXPECT_EQ(groepsgrootte(bord, 13), 0);
}

TEST_F(Board, GroupHousesCountTheOtherSquaresOnly) {
    // The count is of squares with buildings, not of buildings: level 5 on 15 and 2 houses on 14
    // give 2 for square 12.
    spel.huizen[15] = 5;
    spel.huizen[14] = 2;
    EXPECT_EQ(groepshuizen(bord, spel, 12), 2);
    spel = Spel{};
    spel.huizen[12] = 3;
    // Houses on the asked square itself are left out, so 12 gives 0 while its neighbour 14 counts
    // square 12 with its 3 houses as one.
    EXPECT_EQ(groepshuizen(bord, spel, 12), 0);
    EXPECT_EQ(groepshuizen(bord, spel, 14), 1);
}

TEST_F(Board, CompleteGroupsCompareOwnersAsPlainValues) {
    spel.eigenaar[38] = 2;
    spel.eigenaar[40] = 2;
    EXPECT_EQ(groepcompleet(bord, spel, 38), 1);
    EXPECT_EQ(groepbezit(bord, spel, 38), 2);
    spel.eigenaar[40] = 3;
    EXPECT_EQ(groepcompleet(bord, spel, 38), 0);
    spel.eigenaar[40] = 0;
    EXPECT_EQ(groepcompleet(bord, spel, 38), 0);
    // An unowned street in a wholly unowned group counts as complete.
    EXPECT_EQ(groepcompleet(bord, spel, 2), 1);
}

TEST_F(Board, MissingStreetIsTheHighestOtherOwner) {
    spel.eigenaar[27] = 1;
    // Only 27 is owned, by player 1; the answer 30 is the highest square of its group not owned by
    // that player, and it falls to 28 once 30 is player 1's too.
    EXPECT_EQ(groepontbreekt(bord, spel, 27), 30);
    spel.eigenaar[28] = 1;
    spel.eigenaar[30] = 1;
    EXPECT_EQ(groepontbreekt(bord, spel, 27), 0);
    spel.eigenaar[28] = 2;
    EXPECT_EQ(groepontbreekt(bord, spel, 27), 28);
}

TEST(HousePrice, FollowsTheGroupPairs) {
    const int expected[9] = {0, 50, 50, 100, 100, 150, 150, 200, 200};
    for (int g = 1; g <= 8; ++g)
        EXPECT_EQ(huisprijs(g), expected[g]) << g;
    EXPECT_EQ(eerstestraat(1), 2);
    EXPECT_EQ(eerstestraat(7), 32);
    EXPECT_EQ(eerstestraat(8), 38);
}

}  // namespace
