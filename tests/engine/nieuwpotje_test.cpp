/*
 * Tests starting a new game through the engine on a Tafel table: what nieuwpotje leaves in the
 * Spel state, on the buttons and in the status texts, when it asks first and when it does nothing.
 * isPermutatie checks a shuffled card pile, and Verdeling lists for each table size how many
 * squares each seat receives when the streets are dealt. Computer players are driven by queued
 * dice and by firing the Computimer timer, so each test steps through throw, pause and handover in
 * a fixed order.
 */
#include "tafel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// True when the kKaarten entries of pile stapel, read from index 1, are exactly 1..kKaarten. The
// set's size rules out duplicates, and its lowest and highest values fix the range. For example,
// with 3 cards {2,3,1} passes, while {1,1,3} shrinks to a set of size 2 and fails.
bool isPermutatie(const Spel& sp, int stapel) {
    std::set<int> kaarten;
    for (int p = 1; p <= kKaarten; ++p)
        kaarten.insert(sp.kaartvolgorde[size_t(p)][size_t(stapel)]);
    return kaarten.size() == kKaarten && *kaarten.begin() == 1 && *kaarten.rbegin() == kKaarten;
}

TEST(NieuwPotje, GivesEveryoneStartMoneyAndTheFirstTurnToPlayerOne) {
    Tafel t({{"Anna"}, {"Bert"}, {"Cees"}});
    t.engine.nieuwpotje();
    const Spel& sp = t.sp;
    ASSERT_EQ(t.scherm.vensters.size(), 1u);
    EXPECT_EQ(t.scherm.vensters[0], Venster::Nieuwspel);
    EXPECT_EQ(sp.spelbezig, 1);
    EXPECT_EQ(sp.ronde, 1);
    EXPECT_EQ(sp.beurt, 1);
    EXPECT_EQ(sp.aantal(), 3);
    EXPECT_EQ(sp.potgeld, 0);
    EXPECT_EQ(sp.metpot, 1);
    for (int p = 1; p <= 3; ++p) {
        // Every one of the three seats starts with 1500 and stands on square 1.
        EXPECT_EQ(sp.spelergeld[p], 1500.0f);
        EXPECT_EQ(sp.spelerplek[p], 1);
    }
    for (int s = 1; s <= kVelden; ++s)
        EXPECT_EQ(sp.eigenaar[s], 0) << s;
    for (int d = 1; d <= 2; ++d) {
        // Piles 1 and 2 must both be full shuffles, with their pointer on the first card.
        EXPECT_TRUE(isPermutatie(sp, d)) << d;
        EXPECT_EQ(sp.kaartwijzer[d], 1);
    }
    // The turn text names the first seat, in line with beurt 1.
    EXPECT_EQ(t.bed().tekstveld1, "Anna is aan de beurt.");
    EXPECT_TRUE(t.bed().tekstveld1Zichtbaar);
    EXPECT_FALSE(t.bed().tekstveld1Ondoorzichtig);
    EXPECT_EQ(t.bed().balk, "Ronde:  1");
    EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_EQ(t.knop(Knop::gooiknop).caption, "Gooien");
    EXPECT_FALSE(t.knop(Knop::koopja).zichtbaar);
    EXPECT_FALSE(t.knop(Knop::volgendeknop).zichtbaar);
    EXPECT_EQ(t.bed().focus, Focus::gooiknop);
    EXPECT_EQ(t.g.frm.beurtbegin, 1);
    EXPECT_TRUE(t.bed().ruilvakjeZichtbaar);
    EXPECT_FALSE(t.bed().ruilvakjeAan);
    for (Knop k : {Knop::hypoknop, Knop::aflosknop, Knop::koopknop, Knop::verkoopknop,
                   Knop::huiskoopknop, Knop::huisverkoopknop})
        EXPECT_TRUE(t.knop(k).zichtbaar);
    EXPECT_TRUE(t.scherm.berichten.empty());
}

TEST(NieuwPotje, RunningGameAsksFirstAndNoKeepsIt) {
    Tafel t;
    t.start();
    t.gooi(1, 2);
    t.engine.koopjaClick();
    ASSERT_EQ(t.sp.eigenaar[4], 1);
    // Copy of the whole state after one purchase, compared field by field after the answer no.
    const Spel voor = t.sp;

    // The fake screen answers the next question with these answers, in order.
    t.scherm.antwoorden = {Antwoord::Nee};
    t.engine.nieuwpotje();
    ASSERT_EQ(t.scherm.berichten.size(), 1u);
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(132));
    EXPECT_EQ(t.scherm.berichten[0].knoppen, Knoppen::JaNee);
    EXPECT_EQ(t.sp.eigenaar, voor.eigenaar);
    EXPECT_EQ(t.sp.spelergeld, voor.spelergeld);
    EXPECT_EQ(t.sp.kaartvolgorde, voor.kaartvolgorde);
    EXPECT_TRUE(t.scherm.vensters.empty());

    // A yes restarts: square 4, bought above, is free again and player 1 has 1500 once more.
    t.scherm.antwoorden = {Antwoord::Ja};
    t.engine.nieuwpotje();
    EXPECT_EQ(t.sp.eigenaar[4], 0);
    EXPECT_EQ(t.sp.spelergeld[1], 1500.0f);
    EXPECT_EQ(t.sp.beurt, 1);
}

TEST(NieuwPotje, NothingHappensWhileAPawnWalks) {
    Tafel t;
    // Set before start so the pawn walks square by square; looppositie stays non-zero while it
    // walks.
    t.g.inst.pionlopen = 1;
    t.start();
    t.gooi(2, 3);
    ASSERT_NE(t.g.frm.looppositie, 0);
    t.engine.nieuwpotje();
    // Both routes to a new game are tried mid-walk; neither asks, opens a window or ends the game.
    t.engine.menuNieuwClick();
    EXPECT_TRUE(t.scherm.berichten.empty());
    EXPECT_TRUE(t.scherm.vensters.empty());
    EXPECT_EQ(t.sp.spelbezig, 1);
}

struct Verdeling {
    int spelers;
    bool computerEerst;
    // Squares each seat should own after the deal, in seat order.
    std::vector<int> aantallen;
};

TEST(NieuwPotje, DealingGivesAll28SquaresRoundTheTable) {
    const Verdeling gevallen[] = {
        {2, false, {14, 14}},
        {3, false, {10, 9, 9}},
        {4, false, {7, 7, 7, 7}},
        {6, false, {5, 5, 5, 5, 4, 4}},
        // A computer player 1 starts its turn only after the deal.
        {3, true, {10, 9, 9}},
        {6, true, {5, 5, 5, 5, 4, 4}},
    };
    for (const auto& v : gevallen) {
        std::vector<Zitplaats> stoelen;
        for (int p = 1; p <= v.spelers; ++p)
            stoelen.push_back({QStringLiteral("S%1").arg(p), p == 1 && v.computerEerst});
        Tafel t(stoelen);
        // Fills the dialog's result as a user would: names and computer flags from stoelen, with
        // street dealing on. stoelen is captured by value and t by reference.
        t.scherm.vensterActies[Venster::Nieuwspel] = [&t, stoelen](VensterModel&) {
            t.sp.aantalspelers = QString::number(stoelen.size());
            for (size_t i = 0; i < stoelen.size(); ++i) {
                t.sp.spelernaam[i + 1] = stoelen[i].naam;
                t.sp.computerspeler[i + 1] = stoelen[i].computer ? 1 : 0;
            }
            t.sp.stratenverdelen = 1;
        };
        t.engine.nieuwpotje();
        std::vector<int> tel(size_t(v.spelers), 0);
        int verdeeld = 0;
        for (int s = 1; s <= kVelden; ++s) {
            const int e = t.sp.eigenaar[s];
            // Exactly the squares with a price get an owner, which is how the count of 28 is
            // reached.
            EXPECT_EQ(e != 0, t.g.bord.prijs[s] != 0) << s;
            if (e == 0) continue;
            ASSERT_LE(e, v.spelers);
            ++tel[size_t(e - 1)];
            ++verdeeld;
            // Dealt squares come without a mortgage or houses.
            EXPECT_EQ(t.sp.hypotheek[s], 0);
            EXPECT_EQ(t.sp.huizen[s], 0);
        }
        EXPECT_EQ(verdeeld, 28) << v.spelers;
        EXPECT_EQ(tel, v.aantallen) << v.spelers << (v.computerEerst ? " computer" : "");
        ASSERT_FALSE(t.scherm.berichten.empty());
        EXPECT_EQ(t.scherm.berichten[0].tekst,
                  QStringLiteral("     ") + t.tekst(56) + QStringLiteral("     "));
        EXPECT_EQ(t.scherm.berichten[0].icoon, Icoon::Informatie);
        if (v.computerEerst) {
            // The computer rolled after the deal and is now waiting for its handover.
            EXPECT_FALSE(t.knop(Knop::gooiknop).zichtbaar);
            EXPECT_TRUE(t.scherm.loopt(Timer::Computimer));
            EXPECT_TRUE(t.bed().tekstveld1.startsWith("S1 is geland op"))
                << t.bed().tekstveld1.toStdString();
        } else {
            EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);
            EXPECT_TRUE(t.bed().tekstveld1Zichtbaar);
        }
    }
}

TEST(NieuwPotje, ComputerPlayerOneStartsItsOwnTurn) {
    Tafel t({{"Robo", true}, {"Anna"}});
    t.random.queueDice({1, 2});
    t.engine.nieuwpotje();
    EXPECT_EQ(t.sp.beurt, 1);
    // Dice 1 and 2 move player 1 from square 1 to square 4, which it then owns.
    EXPECT_EQ(t.sp.spelerplek[1], 4);
    EXPECT_EQ(t.sp.eigenaar[4], 1);
    EXPECT_FALSE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_EQ(t.g.frm.beurtbegin, 0);
    EXPECT_TRUE(t.scherm.loopt(Timer::Computimer));
    // Its pause over, the turn goes to the person.
    t.vuur(Timer::Computimer);
    // After the timer fires, the turn has passed to seat 2, a person, whose throw button is shown
    // and focused.
    EXPECT_EQ(t.sp.beurt, 2);
    EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_EQ(t.bed().focus, Focus::gooiknop);
}

}  // namespace
