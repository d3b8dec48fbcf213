/*
 * Checks the landing rules against the board that zetBord sets up. landingSoort classifies a
 * square for the player on it, huurVan gives the rent and the facts a rent message needs, and
 * belastingOp and salarisVoor give the taxes and the Start salary. Each table-driven test copies
 * the fixture's Spel, changes only owners, mortgages, houses or the doubling flag, and calls the
 * rule on that copy. The fixture's Bord is only read, and expected street rents are taken from its
 * huur table rather than written as numbers.
 */
#include "state/landingregels.h"
#include "state/bordregels.h"
#include "state/game.h"
#include "support/bordspel.h"

#include <gtest/gtest.h>

namespace {

// Shared setup: a Game holding board 1 with three players, so the owners 1 to 3 used by the cases
// are all seats in play.
struct Landingen : ::testing::Test {
    Game g;
    void SetUp() override {
        zetBord(g, 1);
        // The player count is held as text in Spel, so it is set as a string.
        g.spel.aantalspelers = QStringLiteral("3");
    }
};

TEST_F(Landingen, WhatASquareMeansForThePlayerOnIt) {
    // One case per kind of square. The mover is always player 1. An eigenaar of 0 means unowned, 1
    // means the mover, and 2 or 3 mean another player.
    struct {
        const char* wat;
        int veld;
        int eigenaar;
        bool hypotheek;
        Landing soort;
    } gevallen[] = {
        {"Start", kStart, 0, false, Landing::niets},
        {"visiting jail", kGevangenis, 0, false, Landing::niets},
        {"an unowned street", 2, 0, false, Landing::koop},
        {"an unowned station", 16, 0, false, Landing::koop},
        {"an unowned utility", kWaterleiding, 0, false, Landing::koop},
        {"one's own street", 2, 1, false, Landing::eigen},
        {"one's own mortgaged street", 2, 1, true, Landing::eigen},
        {"another's street", 2, 2, false, Landing::huur},
        {"another's utility", kElektriciteit, 3, false, Landing::huur},
        {"another's mortgaged street", 2, 2, true, Landing::hypotheek},
        {"another's mortgaged station", 36, 3, true, Landing::hypotheek},
        {"chance", kKansvoorbeeld, 0, false, Landing::kans},
        {"chance further on", 37, 0, false, Landing::kans},
        {"community chest", kFondsvoorbeeld, 0, false, Landing::fonds},
        {"community chest further on", 34, 0, false, Landing::fonds},
        {"the pot", kPotveld, 0, false, Landing::pot},
        {"go to jail", kNaarDeGevangenis, 0, false, Landing::naarDeGevangenis},
        {"income tax", kInkomstenbelasting, 0, false, Landing::inkomstenbelasting},
        {"luxury tax", kExtraBelasting, 0, false, Landing::extraBelasting},
    };
    for (const auto& c : gevallen) {
        // A fresh copy per case, so owners and mortgages set by earlier cases do not carry over.
        Spel sp = g.spel;
        sp.eigenaar[c.veld] = c.eigenaar;
        // The mortgage is stored as a 0/1 number. A mortgage changes the outcome only for another
        // player's square: it turns huur into hypotheek, while one's own square stays eigen either
        // way.
        sp.hypotheek[c.veld] = c.hypotheek ? 1 : 0;
        EXPECT_EQ(landingSoort(g.bord, sp, 1, c.veld), c.soort) << c.wat;
    }
}

// Stations and utilities are recognised by a marker in the first rent column. Every station holds
// kStationHuur there and every utility holds kBedrijfHuur, so no street may hold either value, or
// it would be taken for one of them.
TEST_F(Landingen, TheBoardsMarkersOfStationsAndUtilities) {
    for (int s : kStations)
        EXPECT_EQ(g.bord.huur[s][0], kStationHuur) << s;
    for (int s : kBedrijven)
        EXPECT_EQ(g.bord.huur[s][0], kBedrijfHuur) << s;
    // Squares are numbered from 1 to kVelden.
    for (int s = 1; s <= kVelden; ++s)
        if (isStraat(g.bord, s)) {
            EXPECT_NE(g.bord.huur[s][0], kStationHuur) << s;
            EXPECT_NE(g.bord.huur[s][0], kBedrijfHuur) << s;
        }
}

// Player 2 owns `veld` in every case. Stations pay 25, 50, 100 or 200 for one to four stations.
// One utility pays four times the move (4 × 7 = 28) and both pay ten times (10 × 7 = 70). A card
// factor of 2 doubles the two-station rent from 50 to 100, and it leaves a street's rent alone.
TEST_F(Landingen, RentOfStreetsStationsAndUtilities) {
    using S = Huur::Soort;
    struct {
        const char* wat;
        int veld;
        std::vector<int> vanEigenaar;  // squares player 2 holds besides `veld`
        int huizen;
        int stappen, kaartfactor;
        S soort;
        // The float bedrag is compared exactly; every expected value is a whole number, and those
        // compare exactly as floats.
        float bedrag;
    } gevallen[] = {
        {"a bare street", 38, {}, 0, 7, 0, S::straat, g.bord.huur[38][0]},
        {"a bare street of a whole group doubles",
         38,
         {40},
         0,
         7,
         0,
         S::straat,
         2 * g.bord.huur[38][0]},
        {"one house", 38, {40}, 1, 7, 0, S::straat, g.bord.huur[38][1]},
        {"four houses", 38, {40}, 4, 7, 0, S::straat, g.bord.huur[38][4]},
        {"a hotel", 38, {40}, 5, 7, 0, S::straat, g.bord.huur[38][5]},
        {"a card factor does not touch a street", 38, {}, 0, 7, 2, S::straat, g.bord.huur[38][0]},
        {"one station", 6, {}, 0, 7, 0, S::station, 25},
        {"two stations", 6, {16}, 0, 7, 0, S::station, 50},
        {"three stations", 6, {16, 26}, 0, 7, 0, S::station, 100},
        {"four stations", 6, {16, 26, 36}, 0, 7, 0, S::station, 200},
        {"two stations, sent there by a card", 26, {36}, 0, 3, 2, S::station, 100},
        {"one utility: four times the move", kElektriciteit, {}, 0, 7, 0, S::bedrijf, 28},
        {"both utilities: ten times the move",
         kWaterleiding,
         {kElektriciteit},
         0,
         7,
         0,
         S::bedrijf,
         70},
        {"a utility, sent there by a card", kElektriciteit, {}, 0, 5, 10, S::bedrijf, 200},
    };
    for (const auto& c : gevallen) {
        Spel sp = g.spel;
        sp.eigenaar[c.veld] = 2;
        for (int t : c.vanEigenaar)
            sp.eigenaar[t] = 2;
        // Column 5 of the rent table is the hotel rent, so huizen 5 is the hotel case.
        sp.huizen[c.veld] = int16_t(c.huizen);
        // stappen is the move that brought the player here; a kaartfactor of 0 means no card was
        // involved.
        const Huur h = huurVan(g.bord, sp, c.veld, c.stappen, c.kaartfactor);
        EXPECT_EQ(h.soort, c.soort) << c.wat;
        EXPECT_EQ(h.bedrag, c.bedrag) << c.wat;
    }
}

// A single Spel is changed step by step here, so each check also sees the owners set before it.
// compleet holds only while one owner has the whole group and it is unbuilt.
TEST_F(Landingen, WhatTheRentMessageSays) {
    Spel sp = g.spel;
    sp.eigenaar[38] = 2;
    sp.eigenaar[40] = 3;
    EXPECT_FALSE(huurVan(g.bord, sp, 38, 7, 0).compleet);
    sp.eigenaar[40] = 2;
    EXPECT_TRUE(huurVan(g.bord, sp, 38, 7, 0).compleet);
    // A house anywhere makes it the rent of the houses, not the doubled bare rent.
    sp.huizen[38] = 2;
    const Huur bebouwd = huurVan(g.bord, sp, 38, 7, 0);
    EXPECT_FALSE(bebouwd.compleet);
    EXPECT_EQ(bebouwd.huizen, 2);

    // Squares 6 and 26 are still unowned in this copy, so player 2 holds exactly two stations, 16
    // and 36.
    sp.eigenaar[16] = 2;
    sp.eigenaar[36] = 2;
    EXPECT_EQ(huurVan(g.bord, sp, 16, 7, 0).stations, 2);
    sp.eigenaar[kElektriciteit] = 2;
    sp.eigenaar[kWaterleiding] = 3;
    EXPECT_FALSE(huurVan(g.bord, sp, kElektriciteit, 7, 0).beideBedrijven);
    sp.eigenaar[kWaterleiding] = 2;
    EXPECT_TRUE(huurVan(g.bord, sp, kElektriciteit, 7, 0).beideBedrijven);
}

// Income tax and luxury tax are fixed amounts. Passing Start pays kSalaris. Landing exactly on
// Start sets opStart, and with dubbelsalaris on it pays twice that; the doubling does nothing when
// Start is only passed.
TEST_F(Landingen, TaxesAndTheSalary) {
    EXPECT_EQ(belastingOp(kInkomstenbelasting), 200);
    EXPECT_EQ(belastingOp(kExtraBelasting), 100);

    struct {
        const char* wat;
        int beginplek, stappen;
        bool dubbel;
        Salaris salaris;
    } gevallen[] = {
        {"past Start", 36, 8, false, {kSalaris, false}},
        {"past Start, doubling on", 36, 8, true, {kSalaris, false}},
        {"onto Start", 36, 5, false, {kSalaris, true}},
        {"onto Start, doubling on", 36, 5, true, {2 * kSalaris, true}},
        {"onto Start by a card's long move", 2, 39, true, {2 * kSalaris, true}},
    };
    for (const auto& c : gevallen) {
        Spel sp = g.spel;
        // From square 36, five steps land on Start and eight go past it. From square 2, a card's
        // long move of 39 steps also ends on Start.
        sp.dubbelsalaris = c.dubbel ? 1 : 0;
        const Salaris s = salarisVoor(sp, c.beginplek, c.stappen);
        EXPECT_EQ(s.bedrag, c.salaris.bedrag) << c.wat;
        EXPECT_EQ(s.opStart, c.salaris.opStart) << c.wat;
    }
}

}  // namespace
