/*
 * Pins down the pixel geometry of the board: which square a mouse point names, where up to six
 * pawns stand on a square or in the jail cell, the rectangles of the 40 tiles, and where house,
 * hotel, owner and trade marks sit on them. The expected tiles form a 523 px square. Its corners
 * are 68 × 68 and its 36 other tiles are 43 px along the side and 68 px deep. Numbering starts at
 * Start in the bottom right and runs along the bottom, up the left, across the top and down the
 * right.
 */
#include "state/bordgeometrie.h"
#include "state/bordregels.h"
#include "variant/prijstabel.h"

#include <gtest/gtest.h>

namespace {

// The waar strings name the rules a to d of muisveld; the cases fix their precedence, the clamps
// at the board's edges, and the points that give 0 because they name no square.
TEST(MouseSquare, RulesInOrder) {
    struct {
        double x, y;
        int veld;
        const char* waar;
    } cases[] = {
        {433.5, 490, 2, "square 2, first of the bottom row"},
        {89.5, 490, 10, "square 10, last of the bottom row"},
        {30, 433.5, 12, "square 12, first of the left column"},
        {30, 89.5, 20, "square 20, last of the left column"},
        {89.5, 30, 22, "square 22, first of the top row"},
        {433.5, 30, 30, "square 30, last of the top row"},
        {490, 89.5, 32, "square 32, first of the right column"},
        {490, 420, 40, "upper half of square 40"},
        {490, 440, 1, "lower half of square 40: rule c passes 40 and names Start"},
        {490, 454, 1, "bottom edge of square 40"},
        {30, 500, 11, "jail corner: rule a gives nothing, rule d gives 11"},
        {30, 30, 21, "free parking: rule b overrides rule a"},
        {490, 30, 31, "go to jail: rule c overrides the clamp of rule b"},
        {470, 490, 1, "inner edge of the Start corner, by rule d"},
        {490, 490, 0, "middle of the Start corner: rules c and d both fall off the board"},
        {600, 30, 30, "top edge right of the board: rule b clamps to 30"},
        {521, 30, 30, "just right of the board at the top"},
        {521, 200, 0, "just right of the board: rule c stops short of 520"},
        {261.5, 261.5, 0, "middle of the board"},
        {100, 100, 0, "inner corner of the middle"},
        {-5, 200, 0, "left of the board"},
        {200, -5, 0, "above the board"},
        {200, 600, 0, "below the board"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(muisveld(c.x, c.y), c.veld) << c.waar;
}

TEST(MouseSquare, TileCentresNameTheirSquare) {
    // The rules count the first square of a side from 87 px, a little before the tile's centre,
    // so the middle of square 40 already lies in the part that rule c turns into Start.
    for (int s = 1; s <= 40; ++s) {
        if (zijdeVan(s) == Zijde::hoek) continue;
        const QPointF c = QRectF(veldRect(s)).center();
        // veldRect(40) is 455, 412, 68, 43, so its centre is (489, 433.5) and the expected square
        // is 1, as for (490, 440) above.
        EXPECT_EQ(muisveld(c.x(), c.y()), s == 40 ? 1 : s) << s;
    }
}

struct PawnCase {
    int veld;
    // Index 0 is left empty so players 1 to 6 index the array directly; square 0 stands for the
    // jail cell and 11 for visiting.
    QPoint plek[7];
};

TEST(PawnPlaces, SixPlayersOnOneSquare) {
    // Neighbouring places lie 16 px apart: on square 5 player 1 is at (292, 472), player 2 at
    // (308, 472) and player 3 a row lower at (292, 488).
    const PawnCase cases[] = {
        // bottom row: two columns of three
        {5, {{}, {292, 472}, {308, 472}, {292, 488}, {308, 488}, {292, 504}, {308, 504}}},
        // left column: three columns of two
        {15, {{}, {4, 292}, {20, 292}, {36, 292}, {4, 308}, {20, 308}, {36, 308}}},
        // top row: two columns of three
        {25, {{}, {204, 3}, {220, 3}, {204, 19}, {220, 19}, {204, 35}, {220, 35}}},
        // right column: three columns of two
        {35, {{}, {472, 204}, {488, 204}, {504, 204}, {472, 220}, {488, 220}, {504, 220}}},
        // in jail: one block inside the cell
        {0, {{}, {20, 472}, {36, 472}, {52, 472}, {20, 488}, {36, 488}, {52, 488}}},
        // visiting: an L along the left and bottom edges
        {11, {{}, {4, 476}, {4, 492}, {4, 508}, {20, 508}, {36, 508}, {52, 508}}},
        {1, {{}, {472, 472}, {488, 472}, {504, 472}, {472, 488}, {488, 488}, {504, 488}}},
        {21, {{}, {4, 28}, {20, 28}, {36, 28}, {4, 44}, {20, 44}, {36, 44}}},
        {31, {{}, {472, 28}, {488, 28}, {504, 28}, {472, 44}, {488, 44}, {504, 44}}},
    };
    for (const auto& c : cases)
        for (int p = 1; p <= 6; ++p)
            EXPECT_EQ(pionPlek(p, c.veld), c.plek[p]) << c.veld << " " << p;
}

TEST(PawnPlaces, StayOnTheirSquareAndOffTheColourBand) {
    // Streets come from the price table, since only they carry a colour band the pawns must stay
    // clear of.
    Bord bord;
    leesPrijstabel(bord);
    for (int s = 1; s <= 40; ++s) {
        for (int p = 1; p <= 6; ++p) {
            const QRect pion(pionPlek(p, s), QSize(kPionMaat, kPionMaat));
            EXPECT_TRUE(veldRect(s).contains(pion)) << s << " " << p;
            if (isStraat(bord, s)) {
                EXPECT_FALSE(kleurband(s).intersects(pion)) << s << " " << p;
            }
        }
    }
}

TEST(PawnPlaces, JailedPawnsInsideTheCellVisitorsOutside) {
    for (int p = 1; p <= 6; ++p) {
        EXPECT_TRUE(celRect().contains(QRect(pionPlek(p, 0), QSize(kPionMaat, kPionMaat)))) << p;
        EXPECT_FALSE(celRect().intersects(QRect(pionPlek(p, 11), QSize(kPionMaat, kPionMaat))))
            << p;
    }
}

TEST(PawnPlaces, NoPawnForABadPlayerOrSquare) {
    // A player outside 1 to 6 or a square beyond 40 gives a null point rather than a place on the
    // board.
    EXPECT_EQ(pionPlek(0, 5), QPoint());
    EXPECT_EQ(pionPlek(7, 5), QPoint());
    EXPECT_EQ(pionPlek(1, 41), QPoint());
}

TEST(Tiles, CoverTheRingWithoutOverlap) {
    int oppervlak = 0;
    for (int s = 1; s <= 40; ++s) {
        const QRect v = veldRect(s);
        oppervlak += v.width() * v.height();
        EXPECT_TRUE(QRect(0, 0, kBordMaat, kBordMaat).contains(v)) << s;
        EXPECT_FALSE(v.intersects(middenRect())) << s;
        for (int t = s + 1; t <= 40; ++t)
            EXPECT_FALSE(v.intersects(veldRect(t))) << s << " " << t;
    }
    // With no overlaps and every tile inside the board, an equal area means the tiles exactly fill
    // the ring: 4 × 68 × 68 + 36 × 43 × 68 = 123760, which is 523² − 387² for a middle of 387 px.
    EXPECT_EQ(oppervlak, kBordMaat * kBordMaat - middenRect().width() * middenRect().height());
}

TEST(Tiles, PlacedInPlayingOrder) {
    struct {
        int veld;
        QRect rect;
    } cases[] = {
        {1, {455, 455, 68, 68}}, {2, {412, 455, 43, 68}}, {10, {68, 455, 43, 68}},
        {11, {0, 455, 68, 68}},  {12, {0, 412, 68, 43}},  {20, {0, 68, 68, 43}},
        {21, {0, 0, 68, 68}},    {22, {68, 0, 43, 68}},   {30, {412, 0, 43, 68}},
        {31, {455, 0, 68, 68}},  {32, {455, 68, 68, 43}}, {40, {455, 412, 68, 43}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(veldRect(c.veld), c.rect) << c.veld;
}

TEST(Marks, HousesRunFromTheLowerNumberedNeighbour) {
    struct {
        int veld;
        QRect huis1, huis4, hotel;
    } cases[] = {
        {2, {444, 457, 9, 9}, {414, 457, 9, 9}, {417, 457, 33, 9}},  // bottom: right to left
        {12, {57, 444, 9, 9}, {57, 414, 9, 9}, {57, 417, 9, 33}},    // left: bottom to top
        {22, {70, 57, 9, 9}, {100, 57, 9, 9}, {73, 57, 33, 9}},      // top: left to right
        {32, {457, 70, 9, 9}, {457, 100, 9, 9}, {457, 73, 9, 33}},   // right: top to bottom
    };
    for (const auto& c : cases) {
        EXPECT_EQ(huisRect(c.veld, 1), c.huis1) << c.veld;
        EXPECT_EQ(huisRect(c.veld, 4), c.huis4) << c.veld;
        EXPECT_EQ(hotelRect(c.veld), c.hotel) << c.veld;
    }
}

TEST(Marks, SitInsideTheBandAndTheOwnerFrameLeavesItOut) {
    Bord bord;
    leesPrijstabel(bord);
    for (int s = 1; s <= 40; ++s) {
        if (!isKoopbaar(bord, s)) continue;
        const bool straat = isStraat(bord, s);
        EXPECT_TRUE(kleurband(s).contains(hotelRect(s))) << s;
        EXPECT_EQ(hotelRect(s).center(), kleurband(s).center()) << s;
        if (straat) {
            for (int k = 1; k <= 4; ++k)
                EXPECT_TRUE(kleurband(s).contains(huisRect(s, k))) << s;
            // For a street the owner frame is the tile without its colour band, so the two
            // together make up the tile exactly; other buyable squares have no band and the frame
            // is the whole tile.
            EXPECT_FALSE(eigenaarRect(s, true).intersects(kleurband(s))) << s;
            EXPECT_EQ(eigenaarRect(s, true).united(kleurband(s)), veldRect(s)) << s;
        } else {
            EXPECT_EQ(eigenaarRect(s, false), veldRect(s)) << s;
        }
        EXPECT_TRUE(eigenaarRect(s, true).contains(ruilRect(s))) << s;
    }
    // House numbers outside 1 to 4 and a hotel on a corner give an empty rectangle.
    EXPECT_TRUE(huisRect(2, 0).isNull());
    EXPECT_TRUE(huisRect(2, 5).isNull());
    EXPECT_TRUE(hotelRect(11).isNull());
}

}  // namespace
