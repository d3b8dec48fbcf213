#include "state/bordcursor.h"
#include "state/bordgeometrie.h"

#include <gtest/gtest.h>

namespace {

using R = Richting;

TEST(Bordcursor, ArrowsWalkTheRingAndCrossTheBoard) {
    struct Geval {
        int van;
        Richting r;
        int naar;
    } const gevallen[] = {
        // Along each row the arrow follows the ring, both ways.
        {1, R::links, 2},
        {2, R::links, 3},
        {10, R::links, 11},
        {3, R::rechts, 2},
        {11, R::omhoog, 12},
        {20, R::omhoog, 21},
        {15, R::omlaag, 14},
        {12, R::omlaag, 11},
        {21, R::rechts, 22},
        {30, R::rechts, 31},
        {25, R::links, 24},
        {22, R::links, 21},
        {31, R::omlaag, 32},
        {40, R::omlaag, 1},
        {35, R::omhoog, 34},
        {32, R::omhoog, 31},
        {1, R::omhoog, 40},
        {11, R::rechts, 10},
        {21, R::omlaag, 20},
        {31, R::links, 30},
        // Across the middle to the square facing it.
        {2, R::omhoog, 30},
        {10, R::omhoog, 22},
        {30, R::omlaag, 2},
        {12, R::rechts, 40},
        {20, R::rechts, 32},
        {36, R::links, 16},
        // Off the board there is nothing: the cursor stays.
        {1, R::rechts, 1},
        {1, R::omlaag, 1},
        {5, R::omlaag, 5},
        {15, R::links, 15},
        {25, R::omhoog, 25},
        {35, R::rechts, 35},
        {21, R::links, 21},
        {21, R::omhoog, 21},
        // No square yet: the cursor starts on Start.
        {0, R::links, 1},
        {41, R::omhoog, 1},
    };
    for (const Geval& c : gevallen)
        EXPECT_EQ(buurveld(c.van, c.r), c.naar) << c.van << " " << int(c.r);
}

TEST(Bordcursor, EverySquareCanBeReachedAndLeftBothWays) {
    // Walking back undoes a step along the ring, from every square and in every direction.
    for (int s = 1; s <= 40; ++s) {
        for (auto [heen, terug] :
             {std::pair{R::links, R::rechts}, std::pair{R::omhoog, R::omlaag}}) {
            const int t = buurveld(s, heen);
            if (t != s) {
                EXPECT_EQ(buurveld(t, terug), s) << s;
            }
        }
    }
    // Following the ring from Start with the arrow along each side visits all 40 squares.
    int s = 1;
    for (int stap = 1; stap < 40; ++stap) {
        const Zijde z = zijdeVan(s);
        R r = R::links;
        if (s == 11 || z == Zijde::links) r = R::omhoog;
        if (s == 21 || z == Zijde::boven) r = R::rechts;
        if (s == 31 || z == Zijde::rechts) r = R::omlaag;
        s = buurveld(s, r);
        EXPECT_EQ(s, stap + 1);
    }
}

}  // namespace
