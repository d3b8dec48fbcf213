// The strong computer's own decisions on small tables.

#include "seats/sterk.h"
#include "port/stoel.h"
#include "seats/maakstoel.h"
#include "state/bordregels.h"
#include "state/game.h"
#include "support/bordspel.h"
#include "trade/ruilregels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Board 1: group 1 is squares 2 and 4, group 2 is 7, 9 and 10, group 8 is 38 and 40; 6 is a
// station.
struct Sterktafel : ::testing::Test {
    Game g;
    Spel& sp = g.spel;
    Sterkecomputer sterk{7};

    void SetUp() override {
        zetTaal(g, 1);
        zetBord(g, 1);
        sp.aantalspelers = QStringLiteral("3");
        for (int p = 1; p <= 3; ++p) {
            sp.spelernaam[size_t(p)] = QStringLiteral("P%1").arg(p);
            sp.spelergeld[size_t(p)] = 1500;
            sp.spelerplek[size_t(p)] = 1;
            sp.computerspeler[size_t(p)] = 1;
        }
        sp.strategie[1] = uint8_t(Strategie::sterk);
        sp.beurt = 1;
        sp.ronde = 1;
        sp.spelbezig = 1;
    }
    void geef(int p, const std::vector<int>& velden) {
        for (int s : velden)
            sp.eigenaar[size_t(s)] = p;
    }
};

TEST_F(Sterktafel, ItIsMadeForItsStrategyAndNamedStrong) {
    const auto stoel = maakComputerstoel(Strategie::sterk, 1);
    EXPECT_EQ(stoel->strategie(), Strategie::sterk);
    EXPECT_TRUE(stoel->isComputer());
    EXPECT_EQ(strategieVanNaam(QStringLiteral("strong")), Strategie::sterk);
}

// Two players left and the rival's hotels all over the board: the standard computer gives up
// there, the strong one plays on.
TEST_F(Sterktafel, ItNeverGivesUp) {
    sp.aantalspelers = QStringLiteral("2");
    geef(2, {7, 9, 10, 38, 40, 2, 4});
    for (int s : {7, 9, 10, 38, 40, 2, 4})
        sp.huizen[size_t(s)] = 5;
    sp.spelergeld[1] = 100;
    Standaardcomputer standaard{7};
    ASSERT_TRUE(standaard.geeftOp(g, 1));
    EXPECT_FALSE(sterk.geeftOp(g, 1));
}

// Board 1: group 3 is 12, 14 and 15. Player 1 holds 12 and 14, player 2 (a computer) 15.
// (Player 3 lacks no single street of a group, so no deal of another kind comes in between.)
TEST_F(Sterktafel, ItOffersTheLeastMoneyTheOwnerTakesForTheStreetThatMakesItsGroupWhole) {
    geef(1, {12, 14, 2});
    geef(2, {15, 7});
    geef(3, {9, 40});
    sp.spelergeld[1] = 3500;
    const std::vector<Ruilkeuze> lijst = Sterkecomputer::deals(g.bord, sp, 1, 3500);
    ASSERT_FALSE(lijst.empty());
    for (const Ruilkeuze& k : lijst) {
        SCOPED_TRACE(testing::Message() << "f " << k.f << " f2 " << k.f2 << " geld " << k.geld);
        EXPECT_EQ(k.w, 15);
        EXPECT_EQ(k.w2, 0);
        EXPECT_EQ(k.o, 2);
        for (int f : {k.f, k.f2}) {
            if (f == 0) continue;
            EXPECT_EQ(sp.eigenaar[size_t(f)], 1);
            EXPECT_NE(f, 12);
            EXPECT_NE(f, 14);
        }
        // It leaves the money for a house on each street of the group, and 300 besides.
        EXPECT_LE(k.geld, 3500 - 3 * huisprijs(3) - 300);
        if (!k.isDeal()) {
            EXPECT_TRUE(swapAkkoord(swapwinsten(g.bord, sp, 1, 2, k.w, k.f)));
            continue;
        }
        // The owner's rules say yes to this amount and no to one less.
        const auto eens = [&](int geld) {
            Ruilmerken merk{};
            for (int t : {k.w, k.w2})
                if (t != 0) merk[size_t(t)] = 1;
            for (int t : {k.f, k.f2})
                if (t != 0) merk[size_t(t)] = 2;
            Ruilgelden gelden{};
            gelden[2] = int16_t(geld);
            return beoordeelVoorstel(g.bord, sp, 1, {2}, merk, gelden).akkoord;
        };
        EXPECT_TRUE(eens(k.geld));
        // (A money amount of 0 would make it a plain swap, judged by the swap rules.)
        const int minder = k.geld - 1 == 0 ? -1 : k.geld - 1;
        if (minder >= -1500 && (k.f != 0 || minder >= 1)) {
            EXPECT_FALSE(eens(minder));
        }
    }
}

TEST_F(Sterktafel, ItMakesNoDealItCannotPayOrThatHandsTheOwnerAStrongerGroup) {
    // Player 1 wants 15 for group 3 (12, 14, 15); 9 would make player 2's group 2 (7, 9, 10)
    // whole, a weaker group: a deal may hand it over.
    geef(1, {12, 14, 9});
    geef(2, {15, 7, 10});
    const auto geeft = [&](const std::vector<Ruilkeuze>& lijst, int s) {
        return std::any_of(lijst.begin(), lijst.end(),
                           [s](const Ruilkeuze& k) { return k.f == s || k.f2 == s; });
    };
    EXPECT_TRUE(geeft(Sterkecomputer::deals(g.bord, sp, 1, 5000), 9));
    // The other way round (player 1 wants 9 for group 2 and would hand over 15): never.
    sp.eigenaar = {};
    geef(1, {7, 10, 15});
    geef(2, {9, 12, 14});
    EXPECT_FALSE(geeft(Sterkecomputer::deals(g.bord, sp, 1, 5000), 15));
    sp.eigenaar = {};
    geef(1, {12, 14, 9});
    geef(2, {15, 7, 10});
    // Too little money to pay and still build.
    EXPECT_TRUE(Sterkecomputer::deals(g.bord, sp, 1, 300).empty());
    // The owner is a person: no deal (a person is asked by a request, when at all).
    sp.computerspeler[2] = 0;
    EXPECT_TRUE(Sterkecomputer::deals(g.bord, sp, 1, 5000).empty());
    // The missing street is the bank's: nothing to deal for.
    sp.computerspeler[2] = 1;
    sp.eigenaar[15] = 0;
    EXPECT_TRUE(Sterkecomputer::deals(g.bord, sp, 1, 5000).empty());
    // A house on the owner's group keeps its streets out of any deal.
    sp.eigenaar[15] = 2;
    sp.eigenaar[9] = 2;
    sp.huizen[7] = 1;
    EXPECT_FALSE(geeft(Sterkecomputer::deals(g.bord, sp, 1, 5000), 7));
}

// Group 3 is 12, 14 and 15. Player 1 completes nothing; it may take from a computer the street
// a rival lacks of a group, at a price that computer's own rules accept.
TEST_F(Sterktafel, ItTakesTheStreetARivalLacksOfAGroupFromTheComputerThatHoldsIt) {
    struct Geval {
        const char* naam;
        std::vector<int> van1, van2, van3;
        bool persoon3;  // player 3 is a person
        int w;          // the street it deals for; 0 for no deal at all
    } const gevallen[] = {
        {"player 2 lacks 15, player 3 holds it", {}, {12, 14}, {15}, false, 15},
        {"player 3 lacks 12, player 2 holds it", {}, {12}, {14, 15}, false, 12},
        {"the holder is a person", {}, {12, 14}, {15}, true, 0},
        {"the group is split three ways", {15}, {12}, {14}, false, 0},
        {"a street of the group is the bank's", {}, {12}, {15}, false, 0},
    };
    for (const Geval& k : gevallen) {
        SCOPED_TRACE(k.naam);
        sp.eigenaar = {};
        geef(1, {6, 26});
        geef(1, k.van1);
        geef(2, k.van2);
        geef(3, k.van3);
        sp.computerspeler[3] = k.persoon3 ? 0 : 1;
        const std::vector<Ruilkeuze> lijst = Sterkecomputer::deals(g.bord, sp, 1, 1500);
        if (k.w == 0) {
            EXPECT_TRUE(lijst.empty());
            continue;
        }
        ASSERT_FALSE(lijst.empty());
        const Ruilkeuze& d = lijst[0];
        EXPECT_EQ(d.w, k.w);
        EXPECT_EQ(d.w2, 0);
        EXPECT_EQ(d.o, sp.eigenaar[size_t(k.w)]);
        EXPECT_LT(d.geld, 1500 - 100);
        Ruilmerken merk{};
        merk[size_t(d.w)] = 1;
        for (int t : {d.f, d.f2})
            if (t != 0) merk[size_t(t)] = int16_t(d.o);
        Ruilgelden gelden{};
        gelden[size_t(d.o)] = int16_t(d.geld);
        EXPECT_TRUE(beoordeelVoorstel(g.bord, sp, 1, {d.o}, merk, gelden).akkoord);
    }
}

// Player 1 deals with player 2 for 15 (group 3 is 12, 14, 15) and could hand over 7 or 13. 7 is
// all player 3 lacks of group 2 (7, 9, 10) while player 3 holds 9 and 10: then it keeps 7 back.
TEST_F(Sterktafel, ItKeepsBackTheStreetThatKeepsARivalsGroupOut) {
    struct Geval {
        const char* naam;
        std::vector<int> van3;
        bool geeft7;
    } const gevallen[] = {
        {"player 3 lacks only 7", {9, 10}, false},
        {"10 is the bank's", {9}, true},
    };
    for (const Geval& k : gevallen) {
        SCOPED_TRACE(k.naam);
        sp.eigenaar = {};
        geef(1, {12, 14, 7, 13});
        geef(2, {15});
        geef(3, k.van3);
        sp.spelergeld[1] = 4000;
        const std::vector<Ruilkeuze> lijst = Sterkecomputer::deals(g.bord, sp, 1, 4000);
        ASSERT_FALSE(lijst.empty());
        const bool geeft7 = std::any_of(lijst.begin(), lijst.end(), [](const Ruilkeuze& d) {
            return d.w == 15 && (d.f == 7 || d.f2 == 7);
        });
        EXPECT_EQ(geeft7, k.geeft7);
    }
}

// Player 2 offers the strong player 1 street f of its own for player 1's street w.
TEST_F(Sterktafel, ItHandsARivalAWholeGroupInASwapOnlyForAClearlyStrongerOne) {
    struct Geval {
        const char* naam;
        std::vector<int> van1, van2;
        int w, f;
        bool alsStandaard;  // the standard computer's answer decides; else no
    } const gevallen[] = {
        // Player 2 completes group 2 (7, 9, 10), player 1 the stronger group 3.
        {"its group stronger", {12, 14, 9}, {15, 7, 10}, 9, 15, true},
        // Player 2 completes group 3, player 1 only group 2.
        {"its group weaker", {7, 10, 15}, {9, 12, 14}, 15, 9, false},
        // Player 2 completes group 3 and player 1 nothing.
        {"only the rival completes", {15, 2}, {12, 14, 38}, 15, 38, false},
        // Nobody completes: as the standard computer.
        {"nobody completes", {12, 38}, {9, 40, 14}, 38, 9, true},
    };
    Standaardcomputer standaard{7};
    for (const Geval& k : gevallen) {
        SCOPED_TRACE(k.naam);
        sp.eigenaar = {};
        geef(1, k.van1);
        geef(2, k.van2);
        const bool verwacht = k.alsStandaard && standaard.neemtSwapAan(g, 1, 2, k.w, k.f);
        EXPECT_EQ(sterk.neemtSwapAan(g, 1, 2, k.w, k.f), verwacht);
    }
    // The first case is one the standard computer takes, so the strong one takes it too.
    sp.eigenaar = {};
    geef(1, {12, 14, 9});
    geef(2, {15, 7, 10});
    EXPECT_TRUE(standaard.neemtSwapAan(g, 1, 2, 9, 15));
}

// Group 7 is 32, 33 and 35.
TEST_F(Sterktafel, BothStreetsOfOneOwnerComeInOneDeal) {
    geef(1, {32, 2, 13});
    geef(2, {33, 35});
    sp.spelergeld[1] = 9000;
    const std::vector<Ruilkeuze> lijst = Sterkecomputer::deals(g.bord, sp, 1, 9000);
    ASSERT_FALSE(lijst.empty());
    EXPECT_EQ(lijst[0].o, 2);
    EXPECT_EQ(std::min(lijst[0].w, lijst[0].w2), 33);
    EXPECT_EQ(std::max(lijst[0].w, lijst[0].w2), 35);
    EXPECT_TRUE(lijst[0].isDeal());
}

TEST_F(Sterktafel, TheSearchOffersItsBestDealFirstAndEndsAfterAFew) {
    geef(1, {12, 14, 6, 26, 2});
    geef(2, {15});
    sp.spelergeld[1] = 4000;
    const std::vector<Ruilkeuze> lijst = Sterkecomputer::deals(g.bord, sp, 1, 4000);
    ASSERT_FALSE(lijst.empty());
    ASSERT_TRUE(sterk.begintRuilzoek(g, 1));
    for (size_t i = 0; i < std::min<size_t>(lijst.size(), 4); ++i) {
        const Ruilkeuze k = sterk.volgendeRuil(g, 1, false);
        EXPECT_EQ(k.soort, Ruilkeuze::Soort::swap);
        EXPECT_EQ(k.f, lijst[i].f);
        EXPECT_EQ(k.geld, lijst[i].geld);
    }
    EXPECT_EQ(sterk.volgendeRuil(g, 1, false).soort, Ruilkeuze::Soort::niets);
}

// Player 2 is a person who holds the street player 1 wants; the standard search would ask for it
// at every end of a turn.
TEST_F(Sterktafel, ItAsksAPersonAtMostOnceARoundAndNotAgainOnTheSameBoard) {
    geef(1, {12, 14, 2, 7});
    geef(2, {15});
    geef(3, {6, 16, 26, 38, 40});
    sp.computerspeler[2] = 0;
    const auto vraagt = [&] {
        if (!sterk.begintRuilzoek(g, 1)) return false;
        const Ruilkeuze k = sterk.volgendeRuil(g, 1, false);
        return k.soort == Ruilkeuze::Soort::verzoek && k.w == 15;
    };
    Standaardcomputer standaard{7};
    ASSERT_TRUE(standaard.begintRuilzoek(g, 1));
    ASSERT_EQ(standaard.volgendeRuil(g, 1, false).soort, Ruilkeuze::Soort::verzoek);
    EXPECT_TRUE(vraagt());
    // The same round, and the next with nothing changed: not again.
    EXPECT_FALSE(vraagt());
    sp.ronde = 2;
    EXPECT_FALSE(vraagt());
    // Something changed hands: a new question, once.
    sp.eigenaar[36] = 3;
    EXPECT_TRUE(vraagt());
    EXPECT_FALSE(vraagt());
    // The box "Niet ruilen" keeps the person out of it altogether.
    sp.ronde = 3;
    sp.eigenaar[36] = 0;
    ASSERT_TRUE(sterk.begintRuilzoek(g, 1));
    EXPECT_EQ(sterk.volgendeRuil(g, 1, true).soort, Ruilkeuze::Soort::niets);
}

}  // namespace
