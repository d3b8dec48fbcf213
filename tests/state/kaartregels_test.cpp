/*
 * Tests kaartActie, which turns a card's code and argument, given the drawing player's square and
 * the number of players, into a KaartActie. The result carries a kind, an amount, an amount per
 * player, a number of steps, a direction and a card factor. Moves come out as steps from the
 * player's square rather than as a target square. Targets that cannot be reached become
 * verkeerdDoel, while codes outside the known range give niets.
 */
#include "state/kaartregels.h"
#include "state/bordregels.h"
#include "state/game.h"
#include "support/bordspel.h"

#include <gtest/gtest.h>

namespace {

using Soort = KaartActie::Soort;

struct Kaarten : ::testing::Test {
    Game g;
    void SetUp() override {
        zetBord(g, 1);
        // Four players, so payments to or from everyone involve three others.
        g.spel.aantalspelers = QStringLiteral("4");
    }
};

// Steps count forward round the ring of kVelden squares: from 37, reaching 40 takes 3, Start takes
// 4, and 25 takes 28 (3 to the corner plus 25). A target the player already stands on gives 0
// steps rather than verkeerdDoel, and the utility and station argument comes back as kaartfactor.
TEST_F(Kaarten, WhatEachCodeDoesFromWhereThePlayerStands) {
    struct {
        const char* wat;
        int code, argument, plek;
        KaartActie actie;
    } gevallen[] = {
        {"pay into the pot", kaartcode::betalen, 15, 8, {Soort::betalen, 15}},
        {"receive", kaartcode::ontvangen, 50, 8, {Soort::ontvangen, 50}},
        {"pay each of three others",
         kaartcode::iedereenBetalen,
         10,
         8,
         {Soort::iedereenBetalen, 30, 10}},
        {"each of three others pays", kaartcode::vanIedereen, 10, 8, {Soort::vanIedereen, 30, 10}},
        {"a jail-free card", kaartcode::vrijkaart, 0, 8, {Soort::vrijkaart}},
        {"to jail", kaartcode::naarDeGevangenis, 0, 8, {Soort::naarDeGevangenis}},
        {"pay or draw a chance card", kaartcode::betalenOfKans, 10, 3, {Soort::kiezen, 10}},
        {"forward to a square ahead", kaartcode::naarVeld, 40, 37, {Soort::zet, 0, 0, 3, false}},
        {"forward to Start, round the corner",
         kaartcode::naarVeld,
         kStart,
         37,
         {Soort::zet, 0, 0, 4, false}},
        {"forward to a square behind: a whole way round",
         kaartcode::naarVeld,
         25,
         37,
         {Soort::zet, 0, 0, 28, false}},
        {"forward to where it stands: no move",
         kaartcode::naarVeld,
         37,
         37,
         {Soort::zet, 0, 0, 0, false}},
        {"forward to square 0", kaartcode::naarVeld, 0, 37, {Soort::verkeerdDoel}},
        {"forward to square 41", kaartcode::naarVeld, 41, 37, {Soort::verkeerdDoel}},
        {"back to a square behind",
         kaartcode::terugNaarVeld,
         kGevangenis,
         23,
         {Soort::zet, 0, 0, 12, true}},
        {"back to a square ahead: round the corner",
         kaartcode::terugNaarVeld,
         kGevangenis,
         8,
         {Soort::zet, 0, 0, 37, true}},
        {"back to square 41", kaartcode::terugNaarVeld, 41, 8, {Soort::verkeerdDoel}},
        {"three squares forward", kaartcode::vooruit, 3, 37, {Soort::zet, 0, 0, 3, false}},
        {"three squares back", kaartcode::achteruit, 3, 3, {Soort::zet, 0, 0, 3, true}},
        {"a whole round forward", kaartcode::vooruit, kVelden, 3, {Soort::zet, 0, 0, 40, false}},
        {"no squares forward", kaartcode::vooruit, 0, 3, {Soort::verkeerdDoel}},
        {"more than a round back", kaartcode::achteruit, 41, 3, {Soort::verkeerdDoel}},
        {"to the utility ahead", kaartcode::naarBedrijf, 10, 8, {Soort::zet, 0, 0, 5, false, 10}},
        {"to the next utility from the first",
         kaartcode::naarBedrijf,
         10,
         kElektriciteit,
         {Soort::zet, 0, 0, 16, false, 10}},
        {"to the first utility, round the corner",
         kaartcode::naarBedrijf,
         10,
         37,
         {Soort::zet, 0, 0, 16, false, 10}},
        {"to the station ahead", kaartcode::naarStation, 2, 8, {Soort::zet, 0, 0, 8, false, 2}},
        {"to the first station, round the corner",
         kaartcode::naarStation,
         2,
         37,
         {Soort::zet, 0, 0, 9, false, 2}},
        {"to the next station from a station",
         kaartcode::naarStation,
         2,
         36,
         {Soort::zet, 0, 0, 10, false, 2}},
        {"a code the game does not know", kKaartcodes + 1, 10, 8, {Soort::niets}},
        {"code 0", 0, 10, 8, {Soort::niets}},
    };
    for (const auto& c : gevallen) {
        // Each case gets its own copy of the game with player 2 placed, so no case leaks into the
        // next; all six fields are compared, including those the expected values leave at their
        // defaults.
        Spel sp = g.spel;
        sp.spelerplek[2] = int16_t(c.plek);
        const KaartActie a = kaartActie(g.bord, sp, 2, c.code, c.argument);
        EXPECT_EQ(a.soort, c.actie.soort) << c.wat;
        EXPECT_EQ(a.bedrag, c.actie.bedrag) << c.wat;
        EXPECT_EQ(a.perSpeler, c.actie.perSpeler) << c.wat;
        EXPECT_EQ(a.stappen, c.actie.stappen) << c.wat;
        EXPECT_EQ(a.achteruit, c.actie.achteruit) << c.wat;
        EXPECT_EQ(a.kaartfactor, c.actie.kaartfactor) << c.wat;
    }
}

TEST_F(Kaarten, AMoveToAStationOrUtilityEndsOnOne) {
    for (int plek = 1; plek <= kVelden; ++plek) {
        Spel sp = g.spel;
        sp.spelerplek[1] = int16_t(plek);
        const KaartActie bedrijf = kaartActie(g.bord, sp, 1, kaartcode::naarBedrijf, 10);
        const KaartActie station = kaartActie(g.bord, sp, 1, kaartcode::naarStation, 2);
        // The landing square wraps the sum into 1..kVelden: from 37 with 9 steps, (37 + 9 − 1) %
        // 40 + 1 = 6, a station.
        EXPECT_TRUE(isBedrijf((plek + bedrijf.stappen - 1) % kVelden + 1)) << plek;
        EXPECT_TRUE(isStation((plek + station.stappen - 1) % kVelden + 1)) << plek;
        // At least one step to a utility and at most ten to a station: standing on one, the player
        // goes on to the next, as the case from 36 with 10 steps to 46 − 40 = 6 shows.
        EXPECT_GE(bedrijf.stappen, 1) << plek;
        EXPECT_LE(station.stappen, 10) << plek;
    }
}

TEST_F(Kaarten, RepairsChargeTheHousesAndHotelsOfThePlayersStreets) {
    EXPECT_EQ(kaartHotelprijs(25), 100);
    EXPECT_EQ(kaartHotelprijs(40), 115);  // the card that charges 40 a house asks 115 a hotel

    Spel& sp = g.spel;
    sp.eigenaar[2] = 1;
    sp.huizen[2] = 3;
    sp.eigenaar[4] = 1;
    sp.huizen[4] = 5;
    sp.eigenaar[38] = 2;  // someone else's houses cost nothing
    sp.huizen[38] = 4;
    sp.eigenaar[6] = 1;  // a station carries no buildings, whatever the state says
    sp.huizen[6] = 2;
    struct {
        int perHuis, totaal;
    } gevallen[] = {{25, 3 * 25 + 100}, {40, 3 * 40 + 115}, {0, 0}};
    for (const auto& c : gevallen) {
        const KaartActie a = kaartActie(g.bord, sp, 1, kaartcode::herstel, c.perHuis);
        EXPECT_EQ(a.soort, Soort::betalen) << c.perHuis;
        EXPECT_EQ(a.bedrag, c.totaal) << c.perHuis;
    }
    EXPECT_EQ(kaartActie(g.bord, sp, 3, kaartcode::herstel, 25).bedrag, 0);
}

TEST_F(Kaarten, PaymentsBetweenPlayersCountThePlayersInTheGame) {
    for (int n = 2; n <= kMaxSpelers; ++n) {
        Spel sp = g.spel;
        sp.aantalspelers = QString::number(n);
        // The amount is the per-player sum times the n − 1 others, for example 50 × 3 = 150 with n
        // = 4.
        EXPECT_EQ(kaartActie(g.bord, sp, 1, kaartcode::iedereenBetalen, 50).bedrag, 50 * (n - 1));
        EXPECT_EQ(kaartActie(g.bord, sp, 1, kaartcode::vanIedereen, 10).bedrag, 10 * (n - 1));
    }
}

}  // namespace
