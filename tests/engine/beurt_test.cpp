/*
 * Tests the handover of the turn by the next button and the computer timer. Each test builds a
 * table and starts it. Where a case needs it, the test sets the state fields by hand, then clicks
 * or fires a timer. It then checks the turn, the round, the money and what the buttons and message
 * line show. The cases cover open debt paid or kept, doubles giving another roll, computers
 * playing alone, the end button in an all-computer game, and the handover after a bankruptcy.
 */
#include "tafel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Overdracht, TurnGoesRoundAndCountsRounds) {
    Tafel t({{"Anna"}, {"Bert"}, {"Cees"}});
    t.start();
    // Each player rolls 1+2, which is not doubles, so every click passes the turn on. The round
    // stays 1 until the third player hands back to the first.
    for (int speler : {1, 2, 3}) {
        ASSERT_EQ(t.sp.beurt, speler);
        EXPECT_EQ(t.sp.ronde, 1);
        t.gooi(1, 2);
        t.engine.volgendeknopClick();
    }
    EXPECT_EQ(t.sp.beurt, 1);
    EXPECT_EQ(t.sp.ronde, 2);
    EXPECT_EQ(t.bed().balk, "Ronde:  2");
    EXPECT_EQ(t.bed().tekstveld1, t.tekst(200, "Anna"));
    EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_FALSE(t.knop(Knop::volgendeknop).zichtbaar);
    EXPECT_FALSE(t.knop(Knop::koopja).zichtbaar);
    EXPECT_FALSE(t.bed().dobbelZichtbaar);
    EXPECT_EQ(t.bed().focus, Focus::gooiknop);
    EXPECT_EQ(t.g.frm.beurtbegin, 1);
}

TEST(Overdracht, OpenDebtIsPaidToItsCreditor) {
    // The debt of 90 is paid out by creditor and street. Creditor 7 with no street splits it over
    // the other three players, 30 each. Creditor 3 with street 12 gives all 90 to player 3 and
    // books it as revenue of square 12. Creditor 0 puts it in the pot.
    struct {
        int eiser;
        int straat;
        std::vector<float> verschil;  // players 1..4
        int pot;
    } gevallen[] = {
        {7, 0, {-90, 30, 30, 30}, 0},
        {3, 12, {-90, 0, 90, 0}, 0},
        {0, 0, {-90, 0, 0, 0}, 90},
    };
    for (const auto& c : gevallen) {
        Tafel t({{"Anna"}, {"Bert"}, {"Cees"}, {"Dirk"}});
        t.start();
        t.gooi(1, 2);
        t.sp.schuld = 90;
        t.sp.schuldeiser = int16_t(c.eiser);
        t.sp.schuldstraat = int16_t(c.straat);
        // Set on purpose, so the test can see the handover clear it.
        t.bed().tekstveld1Ondoorzichtig = true;
        const auto voor = t.sp.spelergeld;
        t.scherm.wis();
        t.engine.volgendeknopClick();
        ASSERT_EQ(t.scherm.berichten.size(), 1u);
        EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(228));
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(t.sp.spelergeld[size_t(p)] - voor[size_t(p)], c.verschil[size_t(p - 1)])
                << c.eiser << " player " << p;
        // Slot 0 belongs to no player and must stay at zero whoever is paid.
        EXPECT_EQ(t.sp.spelergeld[0], 0.0f);
        EXPECT_EQ(t.sp.potgeld, c.pot);
        if (c.straat != 0) {
            EXPECT_EQ(t.sp.opbrengst[size_t(c.straat)], 90);
        }
        EXPECT_EQ(t.sp.schuld, 0);
        EXPECT_EQ(t.sp.schuldeiser, 0);
        EXPECT_EQ(t.sp.schuldstraat, 0);
        EXPECT_FALSE(t.bed().tekstveld1Ondoorzichtig);
        EXPECT_EQ(t.knop(Knop::gooiknop).caption, t.regel(110));
        EXPECT_EQ(t.sp.beurt, 2);
    }
}

TEST(Overdracht, DebtTheCashDoesNotCoverStaysOpen) {
    Tafel t;
    t.start();
    t.gooi(1, 2);
    // 2000 is more than the 1500 cash, so nothing is paid, the debt stays open and the turn does
    // not pass.
    t.sp.schuld = 2000;
    t.sp.schuldeiser = 2;
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.schuld, 2000);
    EXPECT_EQ(t.sp.spelergeld[1], 1500.0f);
    EXPECT_EQ(t.sp.spelergeld[2], 1500.0f);
    EXPECT_EQ(t.sp.beurt, 1);
    EXPECT_EQ(t.sp.ronde, 1);
}

TEST(Overdracht, DoublesGiveTheSamePlayerAnotherRoll) {
    Tafel t({{"Anna"}, {"Robo", true}});
    t.start();
    // 2+2 is doubles, so the handover leaves player 1 on turn and counts one double.
    t.gooi(2, 2);
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.beurt, 1);
    EXPECT_EQ(t.sp.dubbelteller, 1);
    EXPECT_EQ(t.bed().tekstveld1, t.regel(235));
    t.gooi(1, 2);
    t.engine.volgendeknopClick();
    ASSERT_EQ(t.sp.beurt, 2);

    // The computer's doubles: it says so and rolls again by itself.
    t.geefBeurt(2, 1);
    t.gooi(3, 3);
    t.random.queueDice({1, 2});
    t.vuur(Timer::Computimer);
    EXPECT_EQ(t.sp.beurt, 2);
    EXPECT_EQ(t.sp.spelerplek[2], 10);
    EXPECT_EQ(t.sp.dubbelteller, 0);
    EXPECT_TRUE(t.scherm.loopt(Timer::Computimer));
}

TEST(Overdracht, ComputersPlayTheirTurnsOnTheirOwn) {
    Tafel t({{"Anna"}, {"Robo", true}, {"Rita", true}});
    t.start();
    t.gooi(1, 2);
    // Queued dice are used in order: Robo rolls 2+3 from square 1 to 6, then Rita rolls 4+2 from
    // square 1 to 7.
    t.random.queueDice({2, 3, 4, 2});
    t.engine.volgendeknopClick();
    // Robo rolled and landed; its pause runs.
    EXPECT_EQ(t.sp.beurt, 2);
    EXPECT_EQ(t.sp.spelerplek[2], 6);
    EXPECT_FALSE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_FALSE(t.knop(Knop::volgendeknop).zichtbaar);
    EXPECT_TRUE(t.engine.computerBeurt());
    t.vuur(Timer::Computimer);
    EXPECT_EQ(t.sp.beurt, 3);
    EXPECT_EQ(t.sp.spelerplek[3], 7);
    t.vuur(Timer::Computimer);
    // Rita's handover brings the turn back to Anna in round 2, and with a person on turn the
    // computer timer stops.
    EXPECT_EQ(t.sp.beurt, 1);
    EXPECT_EQ(t.sp.ronde, 2);
    EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_FALSE(t.scherm.loopt(Timer::Computimer));
    EXPECT_FALSE(t.knop(Knop::afsluitknop).zichtbaar);
}

TEST(Overdracht, WithOnlyComputersTheEndButtonStopsTheGameAtTheHandover) {
    Tafel t({{"Robo", true}, {"Rita", true}});
    // One pair is for the first computer's opening roll and one for the second computer's roll
    // after the timer.
    t.random.queueDice({1, 2});
    t.engine.nieuwpotje();
    t.random.queueDice({1, 2});
    t.vuur(Timer::Computimer);
    ASSERT_EQ(t.sp.beurt, 2);
    EXPECT_TRUE(t.knop(Knop::afsluitknop).zichtbaar);
    EXPECT_EQ(t.knop(Knop::afsluitknop).caption, t.regel(113));

    // The click only marks the stop; the game ends at the next handover, which shows message 175
    // and leaves nobody on the move.
    t.engine.afsluitknopClick();
    EXPECT_FALSE(t.knop(Knop::afsluitknop).zichtbaar);
    EXPECT_EQ(t.sp.spelbezig, 1);
    t.scherm.wis();
    t.vuur(Timer::Computimer);
    ASSERT_EQ(t.scherm.berichten.size(), 1u);
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(175));
    EXPECT_EQ(t.scherm.berichten[0].icoon, Icoon::Informatie);
    EXPECT_EQ(t.sp.spelbezig, 0);
    EXPECT_EQ(t.sp.beurt, 1);
    EXPECT_EQ(t.bed().tekstveld1, t.regel(176));
    EXPECT_FALSE(t.knop(Knop::afsluitknop).zichtbaar);
    EXPECT_FALSE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_FALSE(t.bed().scorepaneelZichtbaar);
    EXPECT_FALSE(t.scherm.loopt(Timer::Computimer));
    EXPECT_FALSE(t.scherm.loopt(Timer::Timer1));
    // A tick that was still on its way changes nothing.
    t.engine.computimerTimer();
    EXPECT_EQ(t.sp.spelbezig, 0);
}

TEST(Overdracht, AfterABankruptcyTheNumberOnTurnMovesNext) {
    Tafel t({{"Anna"}, {"Bert"}, {"Cees"}});
    t.start();
    // Set by hand before the handover. The handover clears it and the doubles count, player 1
    // stays the number on turn, and Anna is told to roll.
    t.sp.verkoopdata[10] = 1;
    t.sp.dubbelteller = 1;
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.beurt, 1);
    EXPECT_EQ(t.sp.verkoopdata[10], 0);
    EXPECT_EQ(t.sp.dubbelteller, 0);
    EXPECT_EQ(t.bed().tekstveld1, t.tekst(200, "Anna"));
    EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);

    // One player left: nobody rolls.
    t.sp.aantalspelers = QStringLiteral("1");
    t.sp.verkoopdata[10] = 1;
    // Hidden first, so the check below shows that the handover did not make it visible again.
    t.bed().knop(Knop::gooiknop).zichtbaar = false;
    t.engine.volgendeknopClick();
    EXPECT_FALSE(t.knop(Knop::gooiknop).zichtbaar);
}

TEST(Overdracht, EnterPlaysAPersonsTurnFromTheKeyboard) {
    // Every step leaves the focus on the button that carries the turn on.
    Tafel t;
    t.start();
    EXPECT_EQ(t.bed().focus, Focus::gooiknop);
    t.gooi(1, 2);
    EXPECT_EQ(t.bed().focus, Focus::koopja);
    t.engine.koopjaClick();
    EXPECT_EQ(t.bed().focus, Focus::volgendeknop);
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.bed().focus, Focus::gooiknop);
    EXPECT_EQ(t.sp.beurt, 2);
}

}  // namespace
