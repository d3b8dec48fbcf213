/*
 * Exercises the engine's dice roll through the Tafel harness. Tafel bundles the engine with the
 * game state `sp`, a recording screen `scherm` (messages, sounds, timers, open windows and
 * buttons) and a dice source that can be preloaded. Each test calls start(), adjusts the state,
 * hands a turn over with geefBeurt and rolls with gooi. Where needed it then drives the handover
 * with volgendeknopClick, or fires timers to advance a walking pawn or a computer's next step. The
 * tests cover the Start salary, walking pawns, doubles and jail, jail turns for persons and
 * computers, the computer giving up, the reserve copy, ending the game and the handover button's
 * role.
 */
#include "tafel.h"

#include "state/bordregels.h"
#include "storage/spelbestand.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// One roll case: the square rolled from, the two dice, the square expected, whether double salary
// is on, the salary expected and the message id.
struct Sprong {
    int van, a, b, naar;
    int dubbelsalaris;
    int salaris;
    int bericht;  // 177 landing on Start, 178 passing it, 0 none
};

// From 38, 2+3 wraps past 40 to 3 and passes Start (178, 200). From 35, 2+4 reaches 41, which
// wraps to 1 and lands on Start (177, 200, or 400 with double salary). From 38, 1+3 ends on 2, a
// pass that pays 200 even with double salary. From 20, 2+5 reaches 27 without touching Start.
TEST(Gooien, JumpPaysSalaryForPassingOrLandingOnStart) {
    const Sprong gevallen[] = {
        {38, 2, 3, 3, 0, 200, 178}, {35, 2, 4, 1, 0, 200, 177}, {35, 2, 4, 1, 1, 400, 177},
        {38, 1, 3, 2, 1, 200, 178},  // passing pays 200 also with double salary
        {20, 2, 5, 27, 0, 0, 0},
    };
    for (const auto& c : gevallen) {
        Tafel t;
        t.start();
        t.sp.dubbelsalaris = int16_t(c.dubbelsalaris);
        // Only the first case ends on square 3; a card that changed money there would spoil its
        // salary check.
        t.legKaart(2, 2, 0);  // square 3 draws a card that changes nothing
        t.geefBeurt(1, c.van);
        // Read after the turn is handed over, so the difference covers the roll alone.
        const float voor = t.sp.spelergeld[1];
        t.gooi(c.a, c.b);
        EXPECT_EQ(t.sp.spelerplek[1], c.naar) << c.van;
        // Without a Start event only the absence of the Start sound is checked; the remaining
        // checks apply to salary cases only.
        if (c.bericht == 0) {
            EXPECT_FALSE(t.scherm.geluiden.contains("Langs start.wav")) << c.van;
            continue;
        }
        ASSERT_FALSE(t.scherm.berichten.empty()) << c.van;
        EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(c.bericht, t.geld(c.salaris))) << c.van;
        EXPECT_EQ(t.scherm.berichten[0].titel, t.g.bord.titel);
        EXPECT_TRUE(t.scherm.geluiden.contains("Langs start.wav"));
        // When a message box reports the salary, the salary mark near Start stays off.
        EXPECT_FALSE(t.bed().startpoen);
        EXPECT_EQ(t.sp.spelergeld[1], voor + float(c.salaris)) << c.van;
    }
}

// Walking pawns move one square per Timer1 tick at the set interval of 120. So after the roll the
// pawn is still on 38, and the roll and handover buttons stay hidden until the walk ends.
TEST(Gooien, WalkingPawnStepsOnEachTickAndShowsTheSalaryMark) {
    Tafel t;
    t.g.inst.pionlopen = 1;
    t.g.inst.loopinterval = 120;
    t.start();
    t.legKaart(2, 2, 0);
    t.geefBeurt(1, 38);
    t.gooi(2, 3);
    EXPECT_TRUE(t.scherm.geluiden.contains("Dobbelsteen.wav"));
    EXPECT_EQ(t.sp.spelerplek[1], 38);
    ASSERT_TRUE(t.scherm.loopt(Timer::Timer1));
    EXPECT_EQ(t.scherm.timers[Timer::Timer1], 120);
    EXPECT_EQ(t.g.frm.zetbezig, 1);
    EXPECT_TRUE(t.engine.lopend());
    EXPECT_FALSE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_FALSE(t.knop(Knop::volgendeknop).zichtbaar);

    // 38 plus 2+3 walks 39, 40, 1, 2, 3; the salary mark shows only while the pawn stands on 1.
    const int verwacht[] = {39, 40, 1, 2, 3};
    for (int stap = 0; stap < 5; ++stap) {
        ASSERT_TRUE(t.vuur(Timer::Timer1)) << stap;
        EXPECT_EQ(t.sp.spelerplek[1], verwacht[stap]);
        EXPECT_EQ(t.bed().startpoen, verwacht[stap] == 1) << stap;
    }
    EXPECT_FALSE(t.scherm.loopt(Timer::Timer1));
    // The starting 1500 plus the 200 salary collected during the walk.
    EXPECT_EQ(t.sp.spelergeld[1], 1700.0f);
    // With walking pawns the salary gets the mark near Start, never a message box.
    EXPECT_TRUE(t.scherm.berichten.empty());
    EXPECT_EQ(t.g.frm.looppositie, 0);
    EXPECT_EQ(t.g.frm.zetbezig, 0);
    // The landing on 3 is counted once, when the walk ends.
    EXPECT_EQ(t.sp.bezoeken[3], 1);
    EXPECT_TRUE(t.knop(Knop::volgendeknop).zichtbaar);
    // A late tick after the walk does nothing.
    t.random.queueDice({6, 6});
    t.engine.timer1Timer();
    EXPECT_EQ(t.sp.spelerplek[1], 3);
    EXPECT_TRUE(t.random.hasQueuedDice());
}

TEST(Gooien, WalkingBackPastStartKeepsWalkingToTheSquare) {
    // Square 3 is an Algemeen Fonds square; the card sends the pawn back four squares, through
    // Start, onto the extra tax.
    Tafel t;
    t.g.inst.pionlopen = 1;
    t.start();
    t.legKaart(2, 12, 4);
    t.geefBeurt(1, 1);
    t.gooi(1, 1);
    // The 1+1 from square 1 takes two ticks, 2 then 3, before the deck-2 card is drawn there.
    ASSERT_EQ(t.vuurAlles(2), 2);
    ASSERT_EQ(t.sp.spelerplek[1], 3);
    EXPECT_TRUE(t.scherm.geluiden.contains("Ga naar.wav"));
    const float voor = t.sp.spelergeld[1];
    const int verwacht[] = {2, 1, 40, 39};
    for (int plek : verwacht) {
        ASSERT_TRUE(t.engine.lopend());
        ASSERT_TRUE(t.vuur(Timer::Timer1));
        EXPECT_EQ(t.sp.spelerplek[1], plek);
    }
    EXPECT_FALSE(t.scherm.loopt(Timer::Timer1));
    EXPECT_EQ(t.sp.spelergeld[1], voor - 100);  // the tax, and no salary backwards
    // The tax paid on square 39 goes into the pot.
    EXPECT_EQ(t.sp.potgeld, 100);
    // The backwards flag is cleared once the walk ends.
    EXPECT_EQ(t.g.frm.achteruit, 0);
    EXPECT_FALSE(t.bed().startpoen);
}

// Both players' rolls are checked. The person's 4+2 shows both dice and plays the dice sound once.
// The computer's turn, started by the handover, moves Robo from 1 by its preloaded 1+3 to 5
// without another sound. A second table with sound switched off records no sounds at all.
TEST(Gooien, DiceShowTheThrowAndOnlyAPersonsRollSounds) {
    Tafel t({{"Anna"}, {"Robo", true}});
    t.start();
    t.gooi(4, 2);
    EXPECT_EQ(t.bed().dobbel[1], 4);
    EXPECT_EQ(t.bed().dobbel[2], 2);
    EXPECT_TRUE(t.bed().dobbelZichtbaar);
    EXPECT_EQ(t.scherm.geluiden.count("Dobbelsteen.wav"), 1);
    t.random.queueDice({1, 3});
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.spelerplek[2], 5);
    EXPECT_EQ(t.scherm.geluiden.count("Dobbelsteen.wav"), 1);

    Tafel stil;
    stil.g.inst.geluid = 0;
    stil.start();
    stil.gooi(2, 3);
    EXPECT_TRUE(stil.scherm.geluiden.isEmpty());
}

// From square 1, 3+3 goes to 7 and the handover gives the same player a new roll; 2+2 goes to 11,
// and again. The third double, 1+1, sends the player to jail (square 0) instead of 13, resets the
// doubles counter and shows one message with an empty title.
TEST(Gooien, ThreeDoublesSendThePlayerToJailWithoutMoving) {
    Tafel t;
    t.start();
    t.gooi(3, 3);
    EXPECT_EQ(t.sp.spelerplek[1], 7);
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.beurt, 1);
    // After doubles the handover keeps the turn and hides the dice until the next roll.
    EXPECT_EQ(t.bed().tekstveld1, t.regel(235));
    EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_FALSE(t.bed().dobbelZichtbaar);
    t.gooi(2, 2);
    EXPECT_EQ(t.sp.spelerplek[1], 11);
    t.engine.volgendeknopClick();
    // Cleared so the single message checked below is the third double's.
    t.scherm.wis();
    t.gooi(1, 1);
    EXPECT_EQ(t.sp.spelerplek[1], 0);
    EXPECT_EQ(t.sp.dubbelteller, 0);
    ASSERT_EQ(t.scherm.berichten.size(), 1u);
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(136));
    EXPECT_TRUE(t.scherm.berichten[0].titel.isEmpty());
    EXPECT_EQ(t.bed().tekstveld1, t.tekst(173));
    // Square 13 would be 11 plus 1+1; no visit there shows the pawn never moved.
    EXPECT_EQ(t.sp.bezoeken[13], 0);
    // No further roll: the turn passes on.
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.beurt, 2);
}

// The counter is preset to two, so the computer's 5+5 is its third double. It goes to jail with no
// message, and the computer timer runs for its next step.
TEST(Gooien, ComputerThrowingThreeDoublesGoesToJailSilently) {
    Tafel t({{"Anna"}, {"Robo", true}});
    t.start();
    t.geefBeurt(2, 1);
    t.sp.dubbelteller = 2;
    t.gooi(5, 5);
    EXPECT_EQ(t.sp.spelerplek[2], 0);
    EXPECT_TRUE(t.scherm.berichten.empty());
    EXPECT_TRUE(t.scherm.loopt(Timer::Computimer));
}

// A person starting a jail turn: the handover counts it and offers to pay, a card, or a roll.
struct Celbeurt : ::testing::Test {
    // Two persons, so neither jail turn is played by the computer.
    Tafel t{{{"Anna"}, {"Bert"}}};
    // Puts `speler` in jail for the given jail turn with the given cards and cash, then lets the
    // other player's handover start that turn. The count is stored one lower because the handover
    // adds the turn it starts. The screen is cleared so tests see only what follows.
    void naarCel(int speler, int beurten, int kaarten, float geld) {
        t.start();
        t.sp.spelerplek[size_t(speler)] = 0;
        t.sp.celbeurten[size_t(speler)] = int16_t(beurten - 1);
        t.sp.vrijkaarten[size_t(speler)] = int16_t(kaarten);
        t.sp.spelergeld[size_t(speler)] = geld;
        // The other player must hold the turn so that the handover passes it to `speler`.
        t.sp.beurt = int16_t(speler == 1 ? 2 : 1);
        t.engine.volgendeknopClick();
        ASSERT_EQ(t.sp.beurt, speler);
        t.scherm.wis();
    }
};

// First jail turn with a card and money: paying 50, using the card (the handover button, caption
// 124) and rolling are all offered, with focus on the roll. A second default table puts the player
// on the third jail turn without a card, so the text names turn 3 and the handover button is
// hidden.
TEST_F(Celbeurt, HandoverOffersPayingACardAndTheRoll) {
    naarCel(1, 1, 1, 1500);
    EXPECT_EQ(t.sp.celbeurten[1], 1);
    EXPECT_EQ(t.bed().tekstveld1, t.tekst(199, "Anna"));
    EXPECT_TRUE(t.knop(Knop::koopja).zichtbaar);
    EXPECT_EQ(t.knop(Knop::koopja).caption, t.tekst(123, t.geld(50)));
    EXPECT_TRUE(t.knop(Knop::volgendeknop).zichtbaar);
    EXPECT_EQ(t.knop(Knop::volgendeknop).caption, t.regel(124));
    EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_EQ(t.bed().focus, Focus::gooiknop);

    Tafel tweede;
    tweede.start();
    tweede.sp.spelerplek[1] = 0;
    tweede.sp.celbeurten[1] = 2;
    tweede.sp.beurt = 2;
    tweede.engine.volgendeknopClick();
    EXPECT_EQ(tweede.bed().tekstveld1, tweede.tekst(198, "Anna", " 3"));
    EXPECT_FALSE(tweede.knop(Knop::volgendeknop).zichtbaar);
}

// A double 2+2 from jail counts from square 11 and lands on 15. The jail count clears and the
// doubles counter is 1, so the handover grants another roll.
TEST_F(Celbeurt, DoublesSetThePersonFreeToMoveByThatThrow) {
    naarCel(1, 1, 0, 1500);
    t.gooi(2, 2);
    ASSERT_EQ(t.scherm.berichten.size(), 1u);
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(145));
    EXPECT_EQ(t.scherm.berichten[0].icoon, Icoon::Informatie);
    EXPECT_EQ(t.sp.spelerplek[1], 15);
    EXPECT_EQ(t.sp.celbeurten[1], 0);
    EXPECT_EQ(t.sp.dubbelteller, 1);
    // The throw was doubles: another roll.
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.beurt, 1);
    EXPECT_EQ(t.bed().tekstveld1, t.regel(235));
}

// Second jail turn without doubles: the pawn stays at 0 and the geendubbel flag marks the failed
// roll. Only the handover remains; it passes the turn and clears the flag.
TEST_F(Celbeurt, NoDoublesEndsTheTurnInJail) {
    naarCel(1, 2, 0, 1500);
    t.gooi(1, 2);
    EXPECT_EQ(t.sp.spelerplek[1], 0);
    EXPECT_EQ(t.g.frm.geendubbel, 1);
    EXPECT_EQ(t.bed().tekstveld1, t.regel(147));
    EXPECT_TRUE(t.knop(Knop::volgendeknop).zichtbaar);
    EXPECT_EQ(t.knop(Knop::volgendeknop).caption, t.regel(112));
    EXPECT_FALSE(t.knop(Knop::koopja).zichtbaar);
    EXPECT_FALSE(t.knop(Knop::gooiknop).zichtbaar);
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.beurt, 2);
    EXPECT_EQ(t.g.frm.geendubbel, 0);
}

// On the third failed roll with a card, the player must leave by paying or by the card. Using the
// card frees the player onto 11 at no cost and ends the turn without a move. The 1+2 thrown is not
// used, so the pawn is still on 11 after the next handover.
TEST_F(Celbeurt, ThirdFailedRollWithACardLeavesPayingOrTheCard) {
    naarCel(1, 3, 1, 1500);
    t.gooi(1, 2);
    EXPECT_EQ(t.bed().tekstveld1, t.regel(147) + ' ' + t.tekst(148));
    EXPECT_TRUE(t.knop(Knop::koopja).zichtbaar);
    EXPECT_EQ(t.knop(Knop::koopja).caption, t.tekst(123, t.geld(50)));
    EXPECT_TRUE(t.knop(Knop::volgendeknop).zichtbaar);
    EXPECT_EQ(t.knop(Knop::volgendeknop).caption, t.regel(124));
    EXPECT_EQ(t.bed().focus, Focus::volgendeknop);
    EXPECT_FALSE(t.knop(Knop::gooiknop).zichtbaar);

    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.vrijkaarten[1], 0);
    EXPECT_EQ(t.sp.spelerplek[1], 11);
    EXPECT_EQ(t.sp.celbeurten[1], 0);
    EXPECT_EQ(t.bed().tekstveld1, t.tekst(189));
    EXPECT_EQ(t.sp.spelergeld[1], 1500.0f);
    // The turn ends without a move.
    EXPECT_FALSE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_TRUE(t.knop(Knop::volgendeknop).zichtbaar);
    EXPECT_EQ(t.knop(Knop::volgendeknop).caption, t.regel(112));
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.beurt, 2);
    EXPECT_EQ(t.sp.spelerplek[1], 11);
}

// Third failed roll without a card: paying is the only choice, so the handover button is hidden.
// Paying 50 takes 1500 to 1450, puts 50 in the pot, frees the player onto 11 and restores the
// koopja caption to regel(111).
TEST_F(Celbeurt, ThirdFailedRollWithoutACardMustPay) {
    naarCel(1, 3, 0, 1500);
    t.gooi(6, 5);
    EXPECT_TRUE(t.knop(Knop::koopja).zichtbaar);
    EXPECT_FALSE(t.knop(Knop::volgendeknop).zichtbaar);
    EXPECT_EQ(t.bed().focus, Focus::koopja);
    t.engine.koopjaClick();
    EXPECT_EQ(t.sp.spelergeld[1], 1450.0f);
    EXPECT_EQ(t.sp.potgeld, 50);
    EXPECT_EQ(t.sp.spelerplek[1], 11);
    EXPECT_EQ(t.g.frm.geendubbel, 0);
    EXPECT_EQ(t.bed().tekstveld1, t.tekst(189));
    EXPECT_FALSE(t.knop(Knop::koopja).zichtbaar);
    EXPECT_EQ(t.knop(Knop::koopja).caption, t.regel(111));
    EXPECT_FALSE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_TRUE(t.knop(Knop::volgendeknop).zichtbaar);
    EXPECT_EQ(t.bed().focus, Focus::volgendeknop);
}

// With 40 in cash the fine of 50 cannot be paid. It becomes a debt of 50 to the bank (creditor 0)
// and cash stays 40. The player is out of jail on 11 with the celboete flag set.
TEST_F(Celbeurt, ThirdFailedRollWithoutTheMoneyBecomesADebtOutsideJail) {
    naarCel(1, 3, 0, 40);
    t.gooi(6, 5);
    t.engine.koopjaClick();
    // The message comes first; debt resolution may say more after it.
    ASSERT_FALSE(t.scherm.berichten.empty());
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(188));
    EXPECT_EQ(t.sp.spelerplek[1], 11);
    EXPECT_EQ(t.sp.celbeurten[1], 0);
    EXPECT_EQ(t.g.frm.celboete, 1);
    EXPECT_EQ(t.g.frm.geendubbel, 0);
    EXPECT_EQ(t.sp.schuld, 50);
    EXPECT_EQ(t.sp.schuldeiser, 0);
    EXPECT_EQ(t.sp.spelergeld[1], 40.0f);
    EXPECT_TRUE(t.knop(Knop::volgendeknop).zichtbaar);
}

// Before the roll, paying needs the full 50. With 40 a message refuses: the player stays in jail
// with no debt and may still roll. With 60 the fine leaves 10, frees the player onto 11 and keeps
// the roll for this turn, so 1+2 ends on 14.
TEST_F(Celbeurt, PayingBeforeTheRollNeedsTheMoneyAndGivesTheRollBack) {
    naarCel(1, 1, 0, 40);
    t.engine.koopjaClick();
    ASSERT_EQ(t.scherm.berichten.size(), 1u);
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(187));
    EXPECT_EQ(t.sp.spelerplek[1], 0);
    EXPECT_EQ(t.sp.schuld, 0);
    EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);

    t.sp.spelergeld[1] = 60;
    t.engine.koopjaClick();
    EXPECT_EQ(t.sp.spelergeld[1], 10.0f);
    EXPECT_EQ(t.sp.potgeld, 50);
    EXPECT_EQ(t.sp.spelerplek[1], 11);
    EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_EQ(t.bed().focus, Focus::gooiknop);
    EXPECT_EQ(t.g.frm.beurtbegin, 1);
    EXPECT_FALSE(t.knop(Knop::volgendeknop).zichtbaar);
    t.gooi(1, 2);
    EXPECT_EQ(t.sp.spelerplek[1], 14);
}

// With two cards, the handover at the turn's start uses one, frees the player onto 11 and leaves
// the roll with the same player.
TEST_F(Celbeurt, UsingTheCardAtTheStartGivesTheRoll) {
    naarCel(1, 1, 2, 1500);
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.vrijkaarten[1], 1);
    EXPECT_EQ(t.sp.spelerplek[1], 11);
    EXPECT_EQ(t.sp.beurt, 1);
    EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_FALSE(t.knop(Knop::volgendeknop).zichtbaar);
    EXPECT_FALSE(t.knop(Knop::koopja).zichtbaar);
    EXPECT_EQ(t.g.frm.beurtbegin, 1);
}

// An open loan does not stop the card. The loan is collected only by the handover that ends the
// turn, and that handover then passes the turn to player 2.
TEST_F(Celbeurt, UsingTheCardWithALoanOpenStillSetsThePlayerFree) {
    naarCel(1, 1, 1, 1500);
    t.sp.leenschuld[1] = 10;
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.spelerplek[1], 11);
    EXPECT_EQ(t.sp.beurt, 1);
    EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);
    // The loan waits for the handover at the end of this turn.
    EXPECT_EQ(t.sp.leenschuld[1], 10);
    t.gooi(1, 2);
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.leenschuld[1], 0);
    EXPECT_EQ(t.sp.beurt, 2);
}

// A computer player in its third jail turn, without doubles.
struct ComputerCel {
    int kaarten;
    float geld;
    float geldNa;
    int kaartenNa;
};

// Three cases: with one card the card is used and cash stays 100; without a card 50 is paid, from
// 100 or from exactly 50. In every case the computer ends on 11 instead of moving by 1+2 to 14,
// and the turn goes back to the person.
TEST(ComputerInJail, ThirdFailedRollUsesTheCardOrPaysAndPassesTheTurn) {
    const ComputerCel gevallen[] = {{1, 100, 100, 0}, {0, 100, 50, 0}, {0, 50, 0, 0}};
    for (const auto& c : gevallen) {
        Tafel t({{"Anna"}, {"Robo", true}});
        t.start();
        // Two or fewer unsold squares: the computer stays in jail and tries for doubles.
        for (int s = 1; s <= kVelden; ++s)
            if (t.g.bord.prijs[s] != 0 && s != 2) t.sp.eigenaar[s] = 1;
        t.sp.spelerplek[2] = 0;
        t.sp.celbeurten[2] = 2;
        t.sp.vrijkaarten[2] = int16_t(c.kaarten);
        t.sp.spelergeld[2] = c.geld;
        // Non-double dice for the computer's third jail roll, which is taken during the handover.
        t.random.queueDice({1, 2});
        t.engine.volgendeknopClick();
        EXPECT_EQ(t.sp.spelergeld[2], c.geldNa) << c.geld;
        EXPECT_EQ(t.sp.vrijkaarten[2], c.kaartenNa);
        EXPECT_EQ(t.sp.spelerplek[2], 11);
        EXPECT_EQ(t.sp.celbeurten[2], 0);
        EXPECT_EQ(t.sp.potgeld, 0);  // the computer's fine does not go into the pot
        EXPECT_EQ(t.sp.bezoeken[14], 0);
        // The turn has passed to the person without a move.
        EXPECT_EQ(t.sp.beurt, 1);
        EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);
    }
}

// Robo holds only square 40 and 30 in cash, short of the fine; every other priced square is
// Anna's.
TEST(ComputerInJail, ThirdFailedRollWithoutMoneyGoesToDebtResolution) {
    Tafel t({{"Anna"}, {"Robo", true}});
    t.start();
    for (int s = 1; s <= kVelden; ++s)
        if (t.g.bord.prijs[s] != 0) t.sp.eigenaar[s] = s == 40 ? 2 : 1;
    t.sp.spelerplek[2] = 0;
    t.sp.celbeurten[2] = 2;
    t.sp.spelergeld[2] = 30;
    t.random.queueDice({1, 2});
    t.engine.volgendeknopClick();
    // The fine of 50 to the bank is owed, or already raised and paid into the pot.
    EXPECT_TRUE((t.sp.schuld == 50 && t.sp.schuldeiser == 0) || t.sp.potgeld == 50)
        << t.sp.schuld << " " << t.sp.potgeld;
    // Owing the fine, the computer is out of jail; it does not move this turn.
    EXPECT_EQ(t.sp.spelerplek[2], 11);
    EXPECT_EQ(t.sp.celbeurten[2], 0);
    EXPECT_EQ(t.sp.bezoeken[14], 0);
}

// On a fresh board every street is unsold, so the computer leaves jail on its first jail turn if
// it can. It leaves by card (cash 1500 kept) or by paying 50 (1450), then moves 2+3 from 11 to 16,
// and the cash check against the price of 16 shows it bought the square. With 40 it cannot pay, so
// it stays on 0 and its jail count becomes 1.
TEST(ComputerInJail, LeavesAtOnceWhileStreetsAreForSale) {
    struct {
        int kaarten;
        float geld;
        bool vrij;
        float geldNa;
    } gevallen[] = {{1, 1500, true, 1500}, {0, 1500, true, 1450}, {0, 40, false, 40}};
    for (const auto& c : gevallen) {
        Tafel t({{"Anna"}, {"Robo", true}});
        t.start();
        t.sp.spelerplek[2] = 0;
        t.sp.vrijkaarten[2] = int16_t(c.kaarten);
        t.sp.spelergeld[2] = c.geld;
        t.random.queueDice({2, 3});
        t.engine.volgendeknopClick();
        EXPECT_EQ(t.sp.spelerplek[2], c.vrij ? 16 : 0) << c.geld;
        EXPECT_EQ(t.sp.celbeurten[2], c.vrij ? 0 : 1);
        if (c.vrij) {
            EXPECT_EQ(t.sp.spelergeld[2], c.geldNa - t.g.bord.prijs[16]);
        }
        if (!c.vrij) {
            EXPECT_EQ(t.sp.spelergeld[2], c.geldNa);
        }
        // The computer's fine reaches the pot in none of the three cases.
        EXPECT_EQ(t.sp.potgeld, 0);
    }
}

// Anna owns every priced square, so the computer stays in jail and tries for doubles. Its 3+3
// frees it and moves it from 11 to 17, with message 146 naming it. The doubles counter of 1 gives
// it another roll: firing the computer timer rolls 1+2 to 20 while the turn is still its own.
TEST(ComputerInJail, DoublesSetItFreeAndItMovesByTheSameThrow) {
    Tafel t({{"Anna"}, {"Robo", true}});
    t.start();
    for (int s = 1; s <= kVelden; ++s)
        if (t.g.bord.prijs[s] != 0) t.sp.eigenaar[s] = 1;
    t.sp.spelerplek[2] = 0;
    t.random.queueDice({3, 3});
    t.engine.volgendeknopClick();
    EXPECT_FALSE(t.random.hasQueuedDice());
    ASSERT_FALSE(t.scherm.berichten.empty());
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(146, "Robo"));
    EXPECT_EQ(t.sp.spelerplek[2], 17);
    EXPECT_EQ(t.sp.dubbelteller, 1);
    // After the handover it rolls again.
    t.random.queueDice({1, 2});
    t.vuur(Timer::Computimer);
    EXPECT_EQ(t.sp.spelerplek[2], 20);
    EXPECT_EQ(t.sp.beurt, 2);
}

// Anna holds hotels (5 houses) on seven given streets, and with 400 in cash the computer does not
// roll at all. With six such streets it rolls 1+2 from 1 to 4.
TEST(Gooien, ComputerGivesUpAgainstHotelsEverywhere) {
    Tafel t({{"Anna"}, {"Robo", true}});
    t.start();
    for (int s : {22, 24, 25, 27, 28, 30, 32}) {
        t.sp.eigenaar[s] = 1;
        t.sp.huizen[s] = 5;
    }
    t.sp.spelergeld[2] = 400;
    t.geefBeurt(2, 1);
    t.random.queueDice({1, 2});
    t.engine.gooiknopClick();
    // It does not roll.
    EXPECT_TRUE(t.random.hasQueuedDice());
    EXPECT_EQ(t.sp.spelerplek[2], 1);

    // With one street fewer in hotels it plays on.
    Tafel u({{"Anna"}, {"Robo", true}});
    u.start();
    for (int s : {22, 24, 25, 27, 28, 30}) {
        u.sp.eigenaar[s] = 1;
        u.sp.huizen[s] = 5;
    }
    u.sp.spelergeld[2] = 400;
    u.geefBeurt(2, 1);
    u.gooi(1, 2);
    EXPECT_EQ(u.sp.spelerplek[2], 4);
}

// The reserve file does not exist before the person's roll and does exist afterwards. Reading it
// back shows the pawn on 1, the position before the roll, and the reservebewaren flag is cleared.
TEST(Gooien, PersonsRollKeepsAReserveCopyOfTheGame) {
    Tafel t({{"Anna"}, {"Robo", true}});
    t.start();
    const QString pad = reservePad(t.g);
    EXPECT_FALSE(QFileInfo::exists(pad));
    t.gooi(1, 2);
    ASSERT_TRUE(QFileInfo::exists(pad));
    const SpelLezing lezing = leesSpel(pad, t.g);
    ASSERT_TRUE(lezing.gelukt());
    EXPECT_EQ(lezing.stand->spelerplek[1], 1);  // taken before the roll
    EXPECT_EQ(t.g.frm.reservebewaren, 0);

    // A folder that cannot be written costs the copy and nothing else.
    Tafel s;
    // A program path under a folder that does not exist makes writing the copy fail; the roll
    // still moves the pawn to 4 and shows no message.
    s.g.prog.programmapad = s.map.path() + QStringLiteral("/bestaat/niet/");
    s.start();
    s.gooi(1, 2);
    EXPECT_TRUE(s.scherm.berichten.empty());
    EXPECT_EQ(s.sp.spelerplek[1], 4);
}

// With spelstoppen set, the roll itself ends the game. The pawn stays on 1, message 175 shows,
// spelbezig drops to 0 and only the close button (caption regel(11)) is left.
TEST(Gooien, EndGameButtonTakesEffectAtTheRoll) {
    Tafel t;
    t.start();
    t.g.frm.spelstoppen = 1;
    t.gooi(1, 2);
    EXPECT_EQ(t.sp.spelerplek[1], 1);
    ASSERT_EQ(t.scherm.berichten.size(), 1u);
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(175));
    EXPECT_EQ(t.sp.spelbezig, 0);
    EXPECT_EQ(t.sp.beurt, 1);
    EXPECT_EQ(t.bed().tekstveld1, t.regel(176));
    EXPECT_TRUE(t.knop(Knop::afsluitknop).zichtbaar);
    EXPECT_EQ(t.knop(Knop::afsluitknop).caption, t.regel(11));
    EXPECT_FALSE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_FALSE(t.knop(Knop::hypoknop).zichtbaar);
    EXPECT_FALSE(t.bed().ruilvakjeZichtbaar);
    EXPECT_FALSE(t.bed().scorepaneelZichtbaar);
}

}  // namespace

// A language file may give "Volgende" and "Kaart gebruiken" the same word. The handover button
// does what its role says, whatever its caption: the turn passes, and the card is used only
// when the button offered it.
TEST(VolgendeRol, TheButtonsRoleDecidesNotItsCaption) {
    // Runs once with distinct captions and once with the card caption 124 overwritten by the
    // handover caption 112.
    for (const bool zelfdeWoord : {false, true}) {
        SCOPED_TRACE(zelfdeWoord);
        Tafel t;
        t.start();
        if (zelfdeWoord) t.g.taal.taaltekst[124] = t.g.taal.taaltekst[112];
        // A plain turn: roll, land, and the handover passes the dice on.
        t.gooi(1, 2);
        ASSERT_TRUE(t.knop(Knop::volgendeknop).zichtbaar);
        // The plain handover role is checked through volgendeRol, not through the caption.
        EXPECT_EQ(t.bed().volgendeRol, VolgendeRol::volgende);
        t.engine.volgendeknopClick();
        EXPECT_EQ(t.sp.beurt, 2);

        // Anna starts her next turn in jail with a card: the button offers it and uses it.
        t.sp.spelerplek[1] = 0;
        t.sp.celbeurten[1] = 0;
        t.sp.vrijkaarten[1] = 1;
        // This is player 2's roll, so the next handover starts Anna's turn.
        t.gooi(1, 2);
        t.engine.volgendeknopClick();
        ASSERT_EQ(t.sp.beurt, 1);
        EXPECT_EQ(t.bed().volgendeRol, VolgendeRol::kaartGebruiken);
        EXPECT_EQ(t.knop(Knop::volgendeknop).caption, t.regel(124));
        t.engine.volgendeknopClick();
        EXPECT_EQ(t.sp.vrijkaarten[1], 0);
        EXPECT_EQ(t.sp.spelerplek[1], 11);
    }
}
