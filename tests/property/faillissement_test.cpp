// Bankruptcy: where the possessions go, who leaves the table and who wins.

#include "property/faillissement.h"
#include "property/geldnoodspel.h"

namespace {

// One row of the transfer table: who the creditor is, whether the bank rule is on, and the state
// expected after draagBezitOver has moved player 1's possessions.
struct Overdracht {
    const char* wat;
    // Creditor 0 is the bank, 2 is player 2 and 7 stands for all players, as the row labels show.
    int eiser;
    int faillietbank;
    // Expected afterwards, for the squares 7 (two houses, free of mortgage) and 40 (mortgaged).
    int eigenaar;
    int hypotheek40;
    float geldSchuldenaar;
    float geldEiser;  // player 2
    int pot;
};

// Anna holds 7 with two houses (25 each back) and 40 under mortgage, and 90.5 in cash; the pot
// holds 10. Player 2 is Bert with 1500.
const Overdracht kOverdrachten[] = {
    {"to a player", 2, 0, 2, 1, 0, 1500 + 50 + 90.5f, 10},
    {"to the bank", 0, 0, 0, 0, 0, 1500, 10 + 140},  // 140.5 rounds to the even 140
    {"to all players", 7, 0, 0, 0, 90.5f, 1500, 10},
    {"to a player, bank rule", 2, 1, 0, 0, 0, 1500, 10},
    {"to the bank, bank rule", 0, 1, 0, 0, 0, 1500, 10},
};

// In the first row player 2 gets both squares and keeps the mortgage on 40. Player 2 is paid 50
// for the two houses sold back plus the 90.5 cash. Paying the bank puts 90.5 + 50 = 140.5 into the
// pot, stored as 140. With all players as creditor the debtor keeps the cash. Under the bank rule
// nobody is paid and the pot is unchanged. In every row the houses on 7 are gone.
TEST_F(GeldnoodSpel, TransferTable) {
    for (const Overdracht& o : kOverdrachten) {
        SCOPED_TRACE(o.wat);
        // SetUp resets the players, their cash and the settings but not ownership, so each row
        // clears the owners by hand before giving 7 and 40 to player 1.
        SetUp();
        sp.eigenaar.fill(0);
        geef(1, {7, 40});
        sp.huizen[7] = 2;
        sp.hypotheek[40] = 1;
        geld(1) = 90.5f;
        sp.potgeld = 10;
        sp.faillietbank = int16_t(o.faillietbank);
        // The returned list holds the squares the receiving player got; it is expected to be
        // non-empty only in the row where player 2 ends up as owner.
        const std::vector<int> ontvangen = draagBezitOver(g.bord, sp, 1, o.eiser);
        EXPECT_EQ(sp.eigenaar[7], o.eigenaar);
        EXPECT_EQ(sp.eigenaar[40], o.eigenaar);
        EXPECT_EQ(sp.huizen[7], 0);
        EXPECT_EQ(sp.hypotheek[40], o.hypotheek40);
        EXPECT_FLOAT_EQ(geld(1), o.geldSchuldenaar);
        EXPECT_FLOAT_EQ(geld(2), o.geldEiser);
        EXPECT_EQ(sp.potgeld, o.pot);
        // The bank's transit slot at index 0 must hold nothing once a transfer is done.
        EXPECT_EQ(sp.spelergeld[0], 0);
        EXPECT_EQ(ontvangen, o.eigenaar == 2 ? (std::vector<int>{7, 40}) : std::vector<int>{});
    }
}

// Players 2, 3 and 4 own 6, 7 and 9. Removing seat 2 shifts seats 3 and 4 down by one, carrying
// their ownership, loan debt, free cards, place and colour along.
TEST_F(GeldnoodSpel, RemovingAPlayerMovesTheLaterOnesDown) {
    geef(2, {6});
    geef(3, {7});
    geef(4, {8 + 1});
    sp.vrijkaarten[4] = 1;
    sp.leenschuld[3] = 10;
    sp.spelerplek[4] = 0;
    sp.beurt = 2;
    sp.dubbelteller = 2;
    sp.eigenaar[6] = 0;  // Bert's square went to the creditor already
    verwijderSpeler(sp, 2);
    EXPECT_EQ(sp.aantal(), 3);
    EXPECT_EQ(sp.spelernaam[2], "Carla");
    EXPECT_EQ(sp.spelernaam[3], "Dirk");
    EXPECT_EQ(sp.eigenaar[7], 2);
    EXPECT_EQ(sp.eigenaar[9], 3);
    EXPECT_EQ(sp.leenschuld[2], 10);
    EXPECT_EQ(sp.vrijkaarten[3], 1);
    EXPECT_EQ(sp.spelerplek[3], 0);
    // 0x3000 is the colour the fixture gave seat 3 (0x1000 times the seat), so the colour moved
    // with the player.
    EXPECT_EQ(sp.spelerkleur[2], 0x3000);
    // The turn number is left as it is. The player who moved into seat 2 therefore plays next, the
    // doubles counter resets, and the round does not advance.
    EXPECT_EQ(sp.beurt, 2);  // now Carla's number: she moves next
    EXPECT_EQ(sp.dubbelteller, 0);
    EXPECT_EQ(sp.ronde, 1);
}

TEST_F(GeldnoodSpel, RemovingTheLastSeatStartsANewRound) {
    // Removing the player on the last seat while that player is on turn wraps the turn to seat 1
    // and counts a new round. Seats before the removed one keep their names.
    sp.beurt = 4;
    verwijderSpeler(sp, 4);
    EXPECT_EQ(sp.aantal(), 3);
    EXPECT_EQ(sp.beurt, 1);
    EXPECT_EQ(sp.ronde, 2);
    EXPECT_EQ(sp.spelernaam[3], "Carla");
}

// A person declares bankruptcy with "Failliet verklaren".
struct PersoonFailliet : GeldnoodSpel {
    // Player 2 is put on turn holding 6 (mortgaged) and 7, 9 and 10 with one house each, plus 20
    // in cash; player 4 owns 40. The debt is then entered through rood, and the screen is cleared
    // so that only the bankruptcy's messages and sounds are recorded.
    void inSchuld(int eiser, int bedrag) {
        sp.beurt = 2;
        geef(2, {6, 7, 9, 10});
        sp.huizen[7] = 1;
        sp.huizen[9] = 1;
        sp.huizen[10] = 1;
        sp.hypotheek[6] = 1;
        geef(4, {40});
        geld(2) = 20;
        schuldAan(eiser, bedrag);
        e.rood();
        scherm.wis();
    }
};

TEST_F(PersoonFailliet, ToALaterPlayer) {
    // A debt of 500 to player 4 cannot be met. The single Ja answers the confirmation question.
    inSchuld(4, 500);
    scherm.antwoorden = {Antwoord::Ja};
    e.faillietVerklaren();
    // Dirk received everything and is player 3 now; the turn stays with number 2, Carla.
    EXPECT_EQ(sp.aantal(), 3);
    EXPECT_EQ(sp.spelernaam[3], "Dirk");
    for (int s : {6, 7, 9, 10, 40})
        EXPECT_EQ(sp.eigenaar[size_t(s)], 3) << s;
    // The mortgage on 6 goes along with the square. The houses are sold back instead of handed
    // over, and the creditor is paid 25 each.
    EXPECT_EQ(sp.hypotheek[6], 1);
    EXPECT_EQ(sp.huizen[7], 0);
    // 1500 plus the debtor's 20 cash plus three houses at 25.
    EXPECT_FLOAT_EQ(geld(3), 1500 + 20 + 3 * 25);
    EXPECT_EQ(sp.beurt, 2);
    EXPECT_EQ(scherm.geluiden, QStringList{"failliet.mp3"});
    EXPECT_EQ(scherm.teksten(),
              (QStringList{"Pas op!! Weet je het zeker dat je jezelf failliet wilt verklaren?",
                           "Bert, je ligt eruit!!!",
                           "Het geld en de bezittingen van Bert gaan naar Dirk."}));
    EXPECT_EQ(scherm.berichten[0].knoppen, Knoppen::JaNee);
    EXPECT_EQ(scherm.berichten[1].icoon, Icoon::Waarschuwing);
    // The debt mode is over.
    EXPECT_EQ(sp.schuldmodus, 0);
    EXPECT_EQ(sp.schuld, 0);
    EXPECT_EQ(sp.schuldeiser, 0);
    EXPECT_EQ(bed.knop(Knop::volgendeknop).caption, "Volgende");
    EXPECT_EQ(bed.knop(Knop::koopja).caption, "Kopen");
    EXPECT_EQ(bed.knop(Knop::gooiknop).caption, "Gooien");
    EXPECT_FALSE(bed.tekstveld1Rand);
    EXPECT_TRUE(bed.tekstveld1Zichtbaar);
    // The handover gives the turn to Carla without advancing once more.
    EXPECT_EQ(bed.tekstveld1, "Carla is aan de beurt.");
    EXPECT_EQ(sp.verkoopdata[10], 0);
    EXPECT_TRUE(bed.knop(Knop::gooiknop).zichtbaar);
    // No square is left marked in the trade block after the handover.
    for (int s = 1; s <= kVelden; ++s)
        EXPECT_EQ(bed.ruilblok[size_t(s)], 0);
    EXPECT_FALSE(bed.knop(Knop::afsluitknop).zichtbaar);
    EXPECT_EQ(sp.spelbezig, 1);
}

TEST_F(PersoonFailliet, AnswerNoChangesNothing) {
    inSchuld(4, 500);
    // A full copy of the game state, so that the No answer can be checked to have changed nothing.
    const Spel voor = sp;
    scherm.antwoorden = {Antwoord::Nee};
    e.faillietVerklaren();
    EXPECT_EQ(sp.aantal(), 4);
    EXPECT_EQ(sp.eigenaar, voor.eigenaar);
    EXPECT_EQ(sp.spelergeld, voor.spelergeld);
    EXPECT_EQ(sp.schuldmodus, 1);
    // Only the confirmation question is shown, with no sound; debt mode stays on and the button
    // keeps its bankruptcy caption.
    EXPECT_EQ(scherm.berichten.size(), 1u);
    EXPECT_TRUE(scherm.geluiden.isEmpty());
    EXPECT_EQ(bed.knop(Knop::koopja).caption, "Failliet verklaren");
}

struct NaarDeBank {
    const char* wat;
    int eiser;
    int metpot;
    int faillietbank;
    QStringList berichten;  // after the confirmation and "je ligt eruit"
    int potErbij;
};

TEST_F(PersoonFailliet, ToTheBankAllPlayersOrByTheBankRule) {
    // Each case gives the creditor, the pot setting, the bank rule, the messages expected after
    // the first two, and the pot's gain. With the bank as creditor the pot gains 20 cash plus 75
    // for three houses whether metpot is set or not; only the message differs. With all players as
    // creditor, or with the bank rule on, the pot gains nothing.
    const NaarDeBank gevallen[] = {
        {"bank with pot",
         0,
         1,
         0,
         {"Het geld van Bert gaat naar de pot, de bezittingen gaan naar de bank."},
         20 + 75},
        {"bank without pot", 0, 0, 0, {}, 20 + 75},
        {"all players", 7, 1, 0, {}, 0},
        {"bank rule", 4, 1, 1, {"Het geld en de bezittingen van Bert gaan naar de bank."}, 0},
    };
    for (const NaarDeBank& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // SetUp does not reset ownership, buildings, mortgages, the pot or the controls, so they
        // are cleared here before inSchuld rebuilds the position.
        SetUp();
        sp.eigenaar.fill(0);
        sp.huizen.fill(0);
        sp.hypotheek.fill(0);
        sp.potgeld = 0;
        bed = Bediening{};
        sp.metpot = int16_t(geval.metpot);
        sp.faillietbank = int16_t(geval.faillietbank);
        inSchuld(geval.eiser, 5000);
        // The cash of the player on seat 4, read before seat 2 leaves; afterwards that player is
        // on seat 3.
        const float dirk = geld(4);
        scherm.antwoorden = {Antwoord::Ja};
        e.faillietVerklaren();
        QStringList teksten = scherm.teksten();
        ASSERT_GE(teksten.size(), 2);
        EXPECT_EQ(teksten[1], "Bert, je ligt eruit!!!");
        EXPECT_EQ(teksten.mid(2), geval.berichten);
        for (int s : {6, 7, 9, 10}) {
            EXPECT_EQ(sp.eigenaar[size_t(s)], 0);
            EXPECT_EQ(sp.hypotheek[size_t(s)], 0);
            EXPECT_EQ(sp.huizen[size_t(s)], 0);
        }
        EXPECT_EQ(sp.eigenaar[40], 3);  // Dirk's, under his new number
        EXPECT_EQ(geld(3), dirk);       // nobody is paid
        EXPECT_EQ(sp.potgeld, geval.potErbij);
    }
}

TEST_F(PersoonFailliet, LeavingOnlyComputersOffersToEndTheGame) {
    // Seats 1 and 3 are computers, so once the bankrupt person on seat 2 leaves, only computers
    // remain and the button for ending the game is shown.
    spelers({true, false, true});
    inSchuld(1, 500);
    scherm.antwoorden = {Antwoord::Ja};
    e.faillietVerklaren();
    EXPECT_TRUE(bed.knop(Knop::afsluitknop).zichtbaar);
    EXPECT_EQ(bed.knop(Knop::afsluitknop).caption, "Spel be\u00EBindigen");
}

TEST_F(PersoonFailliet, LastSeatHandsTheTurnToPlayerOne) {
    // The person on the last seat goes bankrupt to player 1. The turn wraps to seat 1, round 2
    // starts, and square 2 goes to the creditor.
    spelers({false, false, true, false});
    sp.beurt = 4;
    geef(4, {2});
    geld(4) = 5;
    schuldAan(1, 100);
    e.rood();
    scherm.antwoorden = {Antwoord::Ja};
    e.faillietVerklaren();
    EXPECT_EQ(sp.aantal(), 3);
    EXPECT_EQ(sp.beurt, 1);
    EXPECT_EQ(sp.ronde, 2);
    EXPECT_EQ(sp.eigenaar[2], 1);
}

TEST_F(PersoonFailliet, TheLastPersonStandingWins) {
    // With two persons, the bankruptcy leaves one player. That player wins with its own sound and
    // message, the game stops, the turn goes to seat 1, and the controls and panels are hidden.
    spelers({false, false});
    inSchuld(1, 500);
    scherm.antwoorden = {Antwoord::Ja};
    e.faillietVerklaren();
    EXPECT_EQ(sp.aantal(), 1);
    EXPECT_EQ(scherm.geluiden, (QStringList{"failliet.mp3", "menswint.mp3"}));
    EXPECT_EQ(scherm.teksten().last(), "Anna heeft GEWONNEN!!!");
    EXPECT_EQ(scherm.berichten.back().icoon, Icoon::Geen);
    // The game has ended.
    EXPECT_EQ(sp.spelbezig, 0);
    EXPECT_EQ(sp.beurt, 1);
    EXPECT_EQ(sp.verkoopdata[10], 0);
    for (Knop k : {Knop::gooiknop, Knop::koopja, Knop::volgendeknop, Knop::afsluitknop})
        EXPECT_FALSE(bed.knop(k).zichtbaar);
    EXPECT_FALSE(bed.scorepaneelZichtbaar);
    EXPECT_FALSE(bed.tekstveld1Zichtbaar);
}

// A computer's bankruptcy at the end of debt resolution.
struct ComputerFailliet : GeldnoodSpel {
    // Seats 1 and 3 are computers. Player 1 holds 7, 9 and 10 with one house each and 40 under
    // mortgage, and has 30 in cash.
    void SetUp() override {
        GeldnoodSpel::SetUp();
        spelers({true, false, true, false});
        geef(1, {7, 9, 10, 40});
        for (int s : {7, 9, 10})
            sp.huizen[size_t(s)] = 1;
        sp.hypotheek[40] = 1;
        geld(1) = 30;
    }
};

TEST_F(ComputerFailliet, ToTheBankWithAndWithoutThePot) {
    // SetUp is run again so that each of the two passes starts from the same position.
    for (int metpot : {1, 0}) {
        SCOPED_TRACE(metpot);
        SetUp();
        sp.metpot = int16_t(metpot);
        sp.potgeld = 0;
        schuldAan(0, 2000);
        e.rood();
        // Everything was sold and mortgaged first (75 + 160); all of it ends in the pot.
        EXPECT_EQ(sp.potgeld, 30 + 75 + 160);
        for (int s : {7, 9, 10, 40}) {
            EXPECT_EQ(sp.eigenaar[size_t(s)], 0);
            EXPECT_EQ(sp.hypotheek[size_t(s)], 0);
        }
        EXPECT_EQ(sp.aantal(), 3);
        const QStringList verwacht{
            "Anna moet f 2.000 aan de bank betalen. Anna heeft echter te weinig geld en "
            "bezittingen en verklaart zichzelf FAILLIET. Anna ligt eruit!!",
            metpot ? "Het geld van Anna gaat naar de pot, de bezittingen gaan naar de bank."
                   : "Het geld en de bezittingen van Anna gaan naar de bank."};
        EXPECT_EQ(scherm.teksten(), verwacht);
        EXPECT_EQ(scherm.berichten[0].icoon, Icoon::Waarschuwing);
        EXPECT_EQ(scherm.geluiden.first(), "failliet.mp3");
        EXPECT_EQ(sp.schuld, 0);
        EXPECT_EQ(sp.schuldeiser, 0);
        // Bert, now player 1, is on turn.
        EXPECT_EQ(sp.beurt, 1);
        EXPECT_EQ(bed.tekstveld1, "Bert is aan de beurt.");
    }
}

TEST_F(ComputerFailliet, GivingUpReturnsEverythingToTheBank) {
    // When the computer gives up, a single message is shown and the pot keeps its 5. The squares
    // return to the bank, and both the opgeven and celboete flags are reset.
    g.frm.opgeven = 1;
    g.frm.celboete = 1;
    sp.potgeld = 5;
    e.rood();
    EXPECT_EQ(scherm.teksten().size(), 1);
    EXPECT_EQ(sp.potgeld, 5);
    for (int s : {7, 9, 10, 40})
        EXPECT_EQ(sp.eigenaar[size_t(s)], 0);
    EXPECT_EQ(g.frm.celboete, 0);
    EXPECT_EQ(g.frm.opgeven, 0);
}

TEST_F(ComputerFailliet, BankRuleTakesAPlayersDue) {
    // With the bank rule on, the debt to player 2 is not paid: the debtor's goods go to the bank
    // and the creditor's cash is unchanged.
    sp.faillietbank = 1;
    schuldAan(2, 5000);
    const float bert = geld(2);
    e.rood();
    EXPECT_EQ(geld(1), bert);  // Bert, now player 1, got nothing
    for (int s : {7, 9, 10, 40})
        EXPECT_EQ(sp.eigenaar[size_t(s)], 0);
    EXPECT_EQ(scherm.teksten().last(), "Het geld en de bezittingen van Anna gaan naar de bank.");
}

TEST_F(ComputerFailliet, ComputerWinnerIsAnnounced) {
    // Both seats are computers. Seat 1's bankruptcy leaves seat 2 as winner, announced with the
    // computer's winning sound. Square 40, which SetUp gave seat 1, ends with the creditor, who
    // now sits on seat 1.
    spelers({false, true});
    sp.beurt = 1;
    sp.computerspeler[1] = 1;
    sp.computerspeler[2] = 1;
    schuldAan(2, 5000);
    e.rood();
    EXPECT_EQ(sp.aantal(), 1);
    EXPECT_EQ(scherm.geluiden.last(), "winnen.wav");
    EXPECT_EQ(scherm.teksten().last(), "Bert heeft GEWONNEN!!!");
    EXPECT_EQ(sp.spelbezig, 0);
    EXPECT_EQ(sp.eigenaar[40], 1);
}

}  // namespace
