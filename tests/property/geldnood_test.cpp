// Debt resolution: a person gets the debt buttons; a computer raises money by its rules.

#include "property/geldnoodspel.h"
#include "property/schuldregels.h"

namespace {

using Schuld = GeldnoodSpel;

// Player 1, a person, owes 300 to player 2 and has 100. Debt mode starts with one message and one
// sound. The three buttons are relabelled for the debt and focus goes to the continue button, but
// no money moves.
TEST_F(Schuld, PersonGetsTheDebtButtons) {
    schuldAan(2, 300);
    geld(1) = 100;
    e.rood();
    EXPECT_EQ(sp.schuldmodus, 1);
    EXPECT_EQ(scherm.geluiden, QStringList{"Geld tekort.mp3"});
    ASSERT_EQ(scherm.berichten.size(), 1u);
    const QString tekst =
        "Anna, je kunt niet betalen!!! Je bent f 300 schuldig aan Bert. Je kunt extra geld "
        "proberen te krijgen, bezit weggeven of jezelf failliet verklaren.";
    EXPECT_EQ(scherm.berichten[0].tekst, tekst);
    EXPECT_EQ(scherm.berichten[0].titel, "Je kunt niet betalen!");
    EXPECT_EQ(scherm.berichten[0].icoon, Icoon::Waarschuwing);
    EXPECT_EQ(bed.tekstveld1, tekst + " Wat doe je?");
    EXPECT_TRUE(bed.tekstveld1Ondoorzichtig);
    EXPECT_TRUE(bed.tekstveld1Rand);
    EXPECT_EQ(bed.knop(Knop::volgendeknop).caption, "Doorgaan");
    EXPECT_EQ(bed.knop(Knop::koopja).caption, "Failliet verklaren");
    EXPECT_EQ(bed.knop(Knop::gooiknop).caption, "Bezit weggeven");
    for (Knop k : {Knop::volgendeknop, Knop::koopja, Knop::gooiknop})
        EXPECT_TRUE(bed.knop(k).zichtbaar);
    EXPECT_EQ(bed.focus, Focus::volgendeknop);
    // Nothing is paid or sold on the person's behalf.
    EXPECT_EQ(geld(1), 100);
    EXPECT_EQ(sp.schuld, 300);
}

TEST_F(Schuld, NoGiveAwayWhenOwingTheBankOrEveryone) {
    // Creditor 0 is the bank and 7 is all players. In both cases the give-away button stays hidden
    // while the bankruptcy button is shown. The screen is cleared each pass so that each pass has
    // exactly one message.
    for (int eiser : {0, 7}) {
        SCOPED_TRACE(eiser);
        scherm.wis();
        schuldAan(eiser, 300);
        geld(1) = 100;
        e.rood();
        EXPECT_FALSE(bed.knop(Knop::gooiknop).zichtbaar);
        EXPECT_TRUE(bed.knop(Knop::koopja).zichtbaar);
        ASSERT_EQ(scherm.berichten.size(), 1u);
        EXPECT_TRUE(
            scherm.berichten[0].tekst.contains(eiser == 0 ? "aan de bank." : "aan alle spelers."));
    }
}

// A second rood while still short repeats the same message and sound, and debt mode stays on.
TEST_F(Schuld, PersonWhoStillCannotPaySeesTheDebtAgain) {
    schuldAan(2, 300);
    geld(1) = 100;
    e.rood();
    geld(1) = 250;  // sold something, still short
    e.rood();
    ASSERT_EQ(scherm.berichten.size(), 2u);
    EXPECT_EQ(scherm.berichten[1].tekst, scherm.berichten[0].tekst);
    EXPECT_EQ(scherm.geluiden.size(), 2);
    EXPECT_EQ(sp.schuldmodus, 1);
}

struct ComputerSchuld : GeldnoodSpel {
    void SetUp() override {
        GeldnoodSpel::SetUp();
        spelers({true, false, true, false});
    }
    // Counts the mortgaged squares over squares 1 to kVelden by summing the hypotheek flags.
    int hypotheken() const {
        int n = 0;
        for (int s = 1; s <= kVelden; ++s)
            n += sp.hypotheek[size_t(s)];
        return n;
    }
};

TEST_F(ComputerSchuld, MortgagesFromTheTopUntilTheCashExceedsTheDebt) {
    // 38 (175) and 29 (75) make the 250 that, with 100 in hand, pays 300.
    geef(1, {2, 29, 38});
    sp.eigenaar[4] = 2;  // square 2 is worth 30 more, but 38 and 29 come first from the top
    geld(1) = 100;
    schuldAan(2, 300);
    // The computer mortgages from the highest square down and stops once cash is above the debt:
    // 100 + 175 = 275 is not enough, and adding 75 gives 350, so square 2 is never reached. One
    // sound and one message report the count.
    e.rood();
    EXPECT_EQ(sp.hypotheek[38], 1);
    EXPECT_EQ(sp.hypotheek[29], 1);
    EXPECT_EQ(sp.hypotheek[2], 0);
    EXPECT_EQ(scherm.geluiden, QStringList{"Hypotheek.wav"});
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].tekst,
              "Anna heeft 2 hypotheken afgesloten om Bert te betalen...");
    EXPECT_EQ(scherm.berichten[0].icoon, Icoon::Informatie);
    EXPECT_EQ(scherm.berichten[0].titel, "Kavelrij");
}

TEST_F(ComputerSchuld, OneMortgageHasItsOwnMessage) {
    // 150 plus the 200 that mortgaging 40 raises gives 350, which is above 300, so one mortgage is
    // enough.
    geef(1, {2, 40});
    geld(1) = 150;
    schuldAan(0, 300);
    e.rood();
    EXPECT_EQ(hypotheken(), 1);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].tekst,
              "Anna heeft 1 hypotheek afgesloten om de bank te betalen...");
}

TEST_F(ComputerSchuld, CashEqualToTheDebtIsNotEnough) {
    // After mortgaging 40 the cash is exactly 300: the computer mortgages 38 as well.
    geef(1, {38, 40});
    geld(1) = 100;
    schuldAan(2, 300);
    e.rood();
    // 100 plus 200 from 40 equals the debt exactly, which is not above it, so 38 (175) is
    // mortgaged as well.
    EXPECT_EQ(hypotheken(), 2);
    // 475 raised; the handover paid Bert.
    EXPECT_EQ(geld(1), 175);
    EXPECT_EQ(geld(2), 1800);
    EXPECT_EQ(sp.schuld, 0);
}

TEST_F(ComputerSchuld, BuildingsComeDownEvenlyHighestFirst) {
    // A hotel on 9 and three houses on 7 and 10; nothing free to mortgage.
    geef(1, {7, 9, 10});
    sp.huizen[7] = 3;
    sp.huizen[9] = 5;
    sp.huizen[10] = 3;
    geld(1) = 50;
    schuldAan(2, 200);
    e.rood();
    // 9: 5 -> 4 -> 3, then 7, 9, 10 to 2, then 7 to 1 (cash 200, not enough) and 9 to 1:
    // seven buildings at 25.
    EXPECT_EQ(sp.huizen[7], 1);
    EXPECT_EQ(sp.huizen[9], 1);
    EXPECT_EQ(sp.huizen[10], 2);
    // Seven buildings at 25 make 175; with the 50 in hand that is 225, and 200 of it went to
    // player 2.
    EXPECT_EQ(geld(1), 225 - 200);
    EXPECT_EQ(geld(2), 1700);
    EXPECT_EQ(hypotheken(), 0);
    EXPECT_EQ(scherm.geluiden, QStringList{"Hypotheek.wav"});
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].tekst, "Anna heeft 7 huizen verkocht om Bert te betalen...");
}

TEST_F(ComputerSchuld, OneBuildingSold) {
    geef(1, {7, 9, 10});
    sp.huizen[9] = 1;
    // Selling the single house brings 190 + 25 = 215, which is above 200.
    geld(1) = 190;
    schuldAan(2, 200);
    e.rood();
    EXPECT_EQ(sp.huizen[9], 0);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].tekst, "Anna heeft 1 huis verkocht om Bert te betalen...");
}

TEST_F(ComputerSchuld, AllBuildingsThenMortgages) {
    geef(1, {7, 9, 10});
    sp.huizen[7] = 3;
    sp.huizen[9] = 5;
    sp.huizen[10] = 3;
    geld(1) = 0;
    schuldAan(2, 400);
    e.rood();
    // 11 buildings bring 275; then 10 (60), 9 (50) and 7 (50) from the top: 435.
    for (int s : {7, 9, 10}) {
        EXPECT_EQ(sp.huizen[size_t(s)], 0);
        EXPECT_EQ(sp.hypotheek[size_t(s)], 1);
    }
    EXPECT_EQ(geld(1), 435 - 400);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].tekst,
              "Anna heeft 3 hypotheken afgesloten en 11 huizen verkocht om Bert te betalen...");
}

TEST_F(ComputerSchuld, OwingTheBankSellsAndMortgagesEverything) {
    // Mortgaging square 2 (30) cannot pay, and the debt is too far above it for buildings first.
    geef(1, {2, 7, 9, 10});
    sp.huizen[7] = 3;
    sp.huizen[9] = 5;
    sp.huizen[10] = 3;
    geld(1) = 0;
    schuldAan(0, 450);
    e.rood();
    // All 11 buildings bring 275, square 2 brings 30, and 7, 9 and 10 bring 160 together. The 450
    // goes to the pot because the bank is the creditor.
    EXPECT_EQ(geld(1), 275 + 30 + 160 - 450);
    EXPECT_EQ(sp.potgeld, 450);
    EXPECT_EQ(hypotheken(), 4);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].tekst,
              "Anna heeft alle huizen verkocht en overal een hypotheek gezet om de bank te kunnen "
              "betalen...");
}

TEST_F(ComputerSchuld, OwingTheBankMoreThanEverythingIsBankruptcy) {
    geef(1, {2, 7, 9, 10});
    sp.huizen[7] = 3;
    sp.huizen[9] = 5;
    sp.huizen[10] = 3;
    geld(1) = 0;
    // 470 owed to all players is more than the 465 that everything can raise, so player 1 goes
    // bankrupt and player 2 moves down to seat 1.
    schuldAan(7, 470);
    e.rood();
    EXPECT_EQ(sp.aantal(), 3);
    EXPECT_EQ(sp.spelernaam[1], "Bert");
    EXPECT_TRUE(scherm.teksten().contains(
        "Anna moet f 470 aan alle spelers betalen. Anna heeft echter te weinig geld en "
        "bezittingen en verklaart zichzelf FAILLIET. Anna ligt eruit!!"));
}

TEST_F(ComputerSchuld, NothingOwnedIsBankruptcy) {
    // Nothing to sell and 10 in cash against 100: bankruptcy, and the creditor receives the 10.
    geld(1) = 10;
    schuldAan(2, 100);
    e.rood();
    EXPECT_EQ(sp.aantal(), 3);
    EXPECT_EQ(scherm.geluiden.first(), "failliet.mp3");
    EXPECT_EQ(geld(1), 1510);  // Bert, now player 1, received Anna's 10
}

TEST_F(ComputerSchuld, GivingUpGoesStraightToBankruptcy) {
    geef(1, {38, 40});
    // With opgeven set, rood goes straight to bankruptcy without mortgaging 38 or 40 and without a
    // debt being set. It shows a single message of its own and resets the flag.
    g.frm.opgeven = 1;
    e.rood();
    EXPECT_EQ(sp.aantal(), 3);
    EXPECT_EQ(g.frm.opgeven, 0);
    EXPECT_EQ(scherm.teksten(),
              QStringList{"Anna heeft te weinig geld en bezittingen om nog te winnen en verklaart "
                          "zichzelf FAILLIET. Anna ligt eruit!!"});
}

TEST(Schuldregels, ReservesCountWhatCanBeRaised) {
    // Uses a bare Game on board 1 without the fixture. Player 1 owns 6, 7, 9, 10, 12 and 14.
    Game g;
    zetBord(g, 1);
    Spel& sp = g.spel;
    for (int s : {6, 7, 9, 10, 12, 14})
        sp.eigenaar[size_t(s)] = 1;
    sp.huizen[7] = 2;      // group 2 is built on: none of its squares is free
    sp.hypotheek[12] = 1;  // already mortgaged
    // Square 9 has no houses but is not free, because group 2 is built on through 7. Square 12 is
    // free but cannot be mortgaged again.
    EXPECT_FALSE(isVrij(g.bord, sp, 1, 9));
    EXPECT_TRUE(isVrij(g.bord, sp, 1, 12));
    EXPECT_FALSE(kanHypotheek(g.bord, sp, 1, 12));
    // Only free, unmortgaged squares count toward the mortgage reserve: 6 and 14, not the built-on
    // group or 12.
    EXPECT_EQ(hypotheekreserve(g.bord, sp, 1), 100 + 70);  // station 6 and square 14
    EXPECT_EQ(bouwreserve(g.bord, sp, 1), 2 * 25 + 50);
    EXPECT_EQ(halvehuisprijs(g.bord, 40), 100);
}

}  // namespace

namespace {

// Every way through debt resolution tells the observer once that it starts and once that it is
// done, before the game goes on.
TEST_F(GeldnoodSpel, ObserverHearsBeginAndEndOnce) {
    // One path through debt resolution: a person or a computer in debt, the creditor, and the
    // amount.
    struct Weg {
        const char* wat;
        bool computer;
        int eiser;
        int schuld;
    };
    const Weg wegen[] = {
        {"person", false, 2, 300},           {"mortgages", true, 2, 150},
        {"give away", true, 2, 700},         {"bank, bankrupt", true, 0, 5000},
        {"player, bankrupt", true, 2, 5000},
    };
    // Each pass resets the game, gives player 1 squares 2 and 40 and 100 cash, and sets the debt
    // for its path. The observer must hear true once at the start and false once at the end, in
    // that order.
    for (const Weg& w : wegen) {
        SCOPED_TRACE(w.wat);
        SetUp();
        sp.eigenaar.fill(0);
        sp.hypotheek.fill(0);
        sp.computerspeler[1] = w.computer ? 1 : 0;
        geef(1, {2, 40});
        geld(1) = 100;
        schuldAan(w.eiser, w.schuld);
        std::vector<bool> gehoord;
        // The observer is set after SetUp on each pass. Its lambda captures the local list by
        // reference.
        e.geldnood().waarnemer = [&](bool begin) { gehoord.push_back(begin); };
        e.rood();
        EXPECT_EQ(gehoord, (std::vector<bool>{true, false}));
    }
}

}  // namespace
