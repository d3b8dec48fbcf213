// Settling a debt to a player with property: the computer's search and a person's offer.

#include "property/geldnoodspel.h"
#include "property/ruilselectie.h"
#include "text/geldlezen.h"

namespace {

// Anna (1) and Carla (3) are computers; Bert and Dirk are people. With Anna in debt, e.rood runs
// the computer's search at once, without waiting for a click.
struct ComputerGeeftWeg : GeldnoodSpel {
    void SetUp() override {
        GeldnoodSpel::SetUp();
        spelers({true, false, true, false});
    }
    // The expected messages read the square's name from the board, so they follow whichever board
    // is loaded.
    QString naamVan(int s) const { return g.bord.straatnaam[size_t(s)]; }
};

TEST_F(ComputerGeeftWeg, OneSquarePaysTheWholeDebt) {
    // Square 2 is worth 60 to Bert, square 40 760: 400 for what it adds to his holdings, 400 for
    // its price, less a tenth of the 400 Anna loses. Mortgages and cash make only 330 of the 700.
    geef(1, {2, 40});
    geld(1) = 100;
    schuldAan(2, 700);
    // Giving away a square moves no money. The total in play before the debt is settled must
    // therefore equal the total after.
    const double voor = geldInSpel();
    e.rood();
    EXPECT_EQ(sp.eigenaar[40], 2);
    EXPECT_EQ(sp.eigenaar[2], 1);
    EXPECT_EQ(sp.hypotheek[40], 0);
    // Square 40 alone is worth more than the 700 owed. Anna keeps her 100 cash, and square 40 is
    // handed over unmortgaged.
    EXPECT_EQ(geld(1), 100);
    EXPECT_EQ(geld(2), 1500);
    EXPECT_EQ(sp.schuld, 0);
    EXPECT_EQ(sp.schuldeiser, 0);
    EXPECT_EQ(geldInSpel(), voor);
    EXPECT_EQ(scherm.geluiden, QStringList{"weggeven.wav"});
    EXPECT_EQ(scherm.teksten(), QStringList{"Bert, Anna kan niet betalen. Daarom geeft Anna " +
                                            naamVan(40) + " aan jou."});
    // After settling, the selection marks on the board and in the game state are all cleared.
    for (int s = 1; s <= kVelden; ++s) {
        EXPECT_EQ(bed.ruilblok[size_t(s)], 0);
        EXPECT_EQ(sp.ruilmerk[size_t(s)], 0);
    }
}

// When the creditor is a computer, the message names Carla in the third person instead of
// addressing the creditor by name, as "Bert, ..." does.
TEST_F(ComputerGeeftWeg, ComputerCreditorIsNamedInTheThirdPerson) {
    geef(1, {2, 40});
    geld(1) = 100;
    schuldAan(3, 700);
    e.rood();
    EXPECT_EQ(sp.eigenaar[40], 3);
    EXPECT_EQ(scherm.teksten(), QStringList{"Anna kan niet betalen. Daarom geeft Anna " +
                                            naamVan(40) + " aan Carla."});
}

TEST_F(ComputerGeeftWeg, RestPaidInCashAfterMortgagingTheOthersFirst) {
    // The utility is worth 135 to Bert: 150 less a tenth of Anna's loss. With 100 in cash and 275
    // of mortgages it is enough, leaving 365 to pay. Square 40 is mortgaged first; that is not
    // enough, so the utility goes over mortgaged too.
    geef(1, {13, 40});
    geld(1) = 100;
    schuldAan(2, 500);
    // Worked numbers: 100 cash plus 275 of mortgages plus the utility worth 135 gives 510, which
    // is more than 500. The rest owed is 500 - 135 = 365. That leaves Anna with 100 + 275 - 365 =
    // 10, and Bert gets 1500 + 365 = 1865.
    const double voor = geldInSpel();
    e.rood();
    EXPECT_EQ(sp.eigenaar[13], 2);
    EXPECT_EQ(sp.hypotheek[13], 1);
    EXPECT_EQ(sp.eigenaar[40], 1);
    EXPECT_EQ(sp.hypotheek[40], 1);
    EXPECT_FLOAT_EQ(geld(1), 10);
    EXPECT_FLOAT_EQ(geld(2), 1865);
    // Only the 275 from the bank's mortgages adds to the money in play. The cash paid just passes
    // from Anna to Bert.
    EXPECT_DOUBLE_EQ(geldInSpel(), voor + 275);  // only the mortgages brought money in
    EXPECT_EQ(scherm.geluiden, (QStringList{"hypotheek.wav", "weggeven.wav"}));
    EXPECT_EQ(scherm.teksten(), (QStringList{"Anna heeft 2 hypotheken afgesloten.",
                                             "Bert, Anna kan niet betalen. Daarom geeft Anna " +
                                                 naamVan(13) + " en f 365 aan jou."}));
}

TEST_F(ComputerGeeftWeg, SellsBuildingsBetweenAttemptsAndKeepsTheSales) {
    // Two stations worth 135 each to Bert are 30 short; each house sold adds 25.
    geef(1, {6, 16, 7, 9, 10});
    for (int s : {7, 9, 10})
        sp.huizen[size_t(s)] = 2;
    geld(1) = 0;
    schuldAan(2, 500);
    // Worked numbers: the two stations are worth 270 to Bert. Mortgaging them brings in 200, which
    // is 30 short of 500. Two houses sold at 25 each cover that. Anna pays 500 - 270 = 230, which
    // leaves her 200 + 50 - 230 = 20.
    const double voor = geldInSpel();
    e.rood();
    EXPECT_EQ(sp.eigenaar[6], 2);
    EXPECT_EQ(sp.eigenaar[16], 2);
    EXPECT_EQ(sp.hypotheek[6], 1);
    EXPECT_EQ(sp.hypotheek[16], 1);
    // One house each is sold from squares 7 and 9, while square 10 keeps both of its houses. The
    // sales made during the search stay made.
    EXPECT_EQ(sp.huizen[7], 1);
    EXPECT_EQ(sp.huizen[9], 1);
    EXPECT_EQ(sp.huizen[10], 2);
    EXPECT_FLOAT_EQ(geld(1), 20);
    EXPECT_FLOAT_EQ(geld(2), 1730);
    EXPECT_DOUBLE_EQ(geldInSpel(), voor + 50 + 200);
    // The sounds follow the order of the steps: mortgages first, then house sales, then the gift.
    EXPECT_EQ(scherm.geluiden, (QStringList{"hypotheek.wav", "Huizenweg.wav", "weggeven.wav"}));
    EXPECT_EQ(scherm.teksten(),
              (QStringList{"Anna heeft 2 hypotheken afgesloten.", "Anna heeft 2 huizen verkocht.",
                           "Bert, Anna kan niet betalen. Daarom geeft Anna " + naamVan(6) + " en " +
                               naamVan(16) + " en f 230 aan jou."}));
}

TEST_F(ComputerGeeftWeg, NothingWorthEnoughIsBankruptcy) {
    geef(1, {6, 7, 9, 10});
    for (int s : {7, 9, 10})
        sp.huizen[size_t(s)] = 2;
    geld(1) = 0;
    // No set of squares covers 1000, so Anna goes bankrupt. She leaves the game, Bert becomes
    // player 1, and Anna's squares pass to him.
    schuldAan(2, 1000);
    e.rood();
    EXPECT_EQ(sp.aantal(), 3);
    for (int s : {6, 7, 9, 10})
        EXPECT_EQ(sp.eigenaar[size_t(s)], 1) << s;  // Bert, now player 1
    EXPECT_EQ(scherm.geluiden.first(), "failliet.mp3");
    EXPECT_TRUE(scherm.teksten().first().startsWith("Anna moet f 1.000 aan Bert betalen."));
}

TEST_F(ComputerGeeftWeg, LongSearchSaysItIsBusyOnce) {
    geef(1, {6, 16, 7, 9, 10});
    for (int s : {7, 9, 10})
        sp.huizen[size_t(s)] = 2;
    geld(1) = 0;
    schuldAan(2, 500);
    double nu = 0;
    // Each call of the clock advances it by 4. The search looks slow, so the busy message appears,
    // but only once, with no icon. The search still finishes and hands over square 6.
    e.geldnood().klok = [&] { return nu += 4; };
    e.rood();
    EXPECT_EQ(
        scherm.teksten().count("Anna berekent hoe de schuld afgelost kan worden, even geduld..."),
        1);
    EXPECT_EQ(scherm.berichten.front().icoon, Icoon::Geen);
    EXPECT_EQ(sp.eigenaar[6], 2);
}

TEST_F(ComputerGeeftWeg, QuickSearchSaysNothing) {
    geef(1, {6, 16, 7, 9, 10});
    for (int s : {7, 9, 10})
        sp.huizen[size_t(s)] = 2;
    geld(1) = 0;
    schuldAan(2, 500);
    // The clock never moves, so no time seems to pass and no busy message is shown.
    e.geldnood().klok = [] { return 100.0; };
    e.rood();
    EXPECT_FALSE(scherm.teksten().join(' ').contains("even geduld"));
}

// A person in debt offers property to the creditor.
struct PersoonGeeftWeg : GeldnoodSpel {
    // Anna is always the person in debt, while the creditor Bert is a computer or a person as
    // asked. The screen is cleared last, so each test sees only what its own clicks produce.
    void begin(bool computerEiser, int schuld) {
        spelers({false, computerEiser, false, false});
        geef(1, {2, 40});
        geld(1) = 100;
        schuldAan(2, schuld);
        e.rood();
        e.bezitWeggeven();
        scherm.wis();
    }
};

TEST_F(PersoonGeeftWeg, StartsTheSelection) {
    begin(true, 300);
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::weggeven);
    for (Knop k : {Knop::gooiknop, Knop::koopja, Knop::volgendeknop})
        EXPECT_FALSE(bed.knop(k).zichtbaar);
    // Entering the selection sets ruilstand[1] to [3] to 1. Slot 4 holds the mode.
    EXPECT_EQ((std::array{sp.ruilstand[1], sp.ruilstand[2], sp.ruilstand[3]}),
              (std::array<int16_t, 3>{1, 1, 1}));
    EXPECT_TRUE(bed.knop(Knop::volgenderuilknop).zichtbaar);
    EXPECT_EQ(bed.knop(Knop::volgenderuilknop).caption, "Volgende >");
    EXPECT_TRUE(bed.knop(Knop::annuleerruilknop).zichtbaar);
    EXPECT_TRUE(bed.ruiltekstZichtbaar);
    EXPECT_FALSE(bed.ruiltekst2Zichtbaar);
    EXPECT_EQ(bed.tekstveld1,
              "Kies de straat/straten die je wilt weggeven, en het eventuele bedrag dat je erbij "
              "doet.");
    EXPECT_TRUE(bed.tekstveld1Rand);
}

TEST_F(PersoonGeeftWeg, ClicksMarkOwnBareSquaresForTheCreditor) {
    begin(true, 300);
    sp.eigenaar[38] = 3;
    sp.eigenaar[7] = 1;
    sp.eigenaar[9] = 1;
    sp.eigenaar[10] = 1;
    sp.huizen[9] = 1;
    // A valid click marks the square with 2, the creditor's number. Only Anna's squares that carry
    // no houses themselves can be marked: square 7 counts even though square 9 in its group has a
    // house.
    klik(40);
    klik(38);              // someone else's
    klik(9);               // carries a house
    klik(7);               // bare, though its group is built on
    klik(5);               // cannot be owned
    e.bordKlik(260, 260);  // the middle of the board
    for (int s = 1; s <= kVelden; ++s) {
        const int verwacht = s == 40 || s == 7 ? 2 : 0;
        EXPECT_EQ(sp.ruilmerk[size_t(s)], verwacht) << s;
        EXPECT_EQ(bed.ruilblok[size_t(s)], verwacht) << s;
    }
}

// Square 40 is worth 760 to Bert, more than the 300 owed, so the computer accepts without asking
// anything.
TEST_F(PersoonGeeftWeg, ComputerAcceptsAnOfferWorthTheDebt) {
    begin(true, 300);
    klik(40);
    const double voor = geldInSpel();
    e.volgenderuilknopClick();
    EXPECT_EQ(sp.eigenaar[40], 2);
    EXPECT_EQ(sp.eigenaar[2], 1);
    EXPECT_EQ(sp.schuld, 0);
    EXPECT_EQ(sp.schuldeiser, 0);
    EXPECT_EQ(sp.schuldmodus, 0);
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::geen);
    EXPECT_EQ(geldInSpel(), voor);
    EXPECT_EQ(scherm.geluiden, QStringList{"weggeven.wav"});
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].tekst,
              "Door het bezit weg te geven is je schuld kwijtgescholden!");
    EXPECT_EQ(scherm.berichten[0].icoon, Icoon::Waarschuwing);
    EXPECT_EQ(bed.knop(Knop::volgendeknop).caption, "Volgende");
    EXPECT_EQ(bed.knop(Knop::koopja).caption, "Kopen");
    EXPECT_EQ(bed.knop(Knop::gooiknop).caption, "Gooien");
    EXPECT_FALSE(bed.knop(Knop::gooiknop).zichtbaar);
    EXPECT_FALSE(bed.knop(Knop::koopja).zichtbaar);
    EXPECT_FALSE(bed.knop(Knop::volgenderuilknop).zichtbaar);
    EXPECT_FALSE(bed.ruiltekstZichtbaar);
    EXPECT_FALSE(bed.tekstveld1Rand);
    EXPECT_EQ(bed.ruilblok[40], 0);
}

TEST_F(PersoonGeeftWeg, OfferWithMoney) {
    begin(true, 300);
    klik(40);
    bed.ruiltekst = QStringLiteral("50");
    e.volgenderuilknopClick();
    // The 50 added to the offer moves from Anna's 100 to Bert's 1500, and the message names the
    // amount.
    EXPECT_FLOAT_EQ(geld(1), 50);
    EXPECT_FLOAT_EQ(geld(2), 1550);
    EXPECT_EQ(scherm.teksten(),
              QStringList{
                  "Door de straten weg te geven en f 50 te betalen is je schuld kwijtgescholden!"});
}

TEST_F(PersoonGeeftWeg, ComputerRefusesAtAPercentage) {
    // Square 2 alone is worth its price of 60 to Bert: 6% of the 1000 owed.
    begin(true, 1000);
    klik(2);
    e.volgenderuilknopClick();
    EXPECT_EQ(sp.eigenaar[2], 1);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].tekst,
              "Bert is maar 6% tevreden met je voorstel, en gaat dus niet akkoord. Maak maar een "
              "hoger bod, alsjeblieft...");
    EXPECT_EQ(scherm.berichten[0].icoon, Icoon::Informatie);
    // Back at the debt choice.
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::geen);
    EXPECT_EQ(sp.schuldmodus, 1);
    EXPECT_EQ(sp.schuld, 1000);
    EXPECT_EQ(sp.ruilmerk[2], 0);
    for (Knop k : {Knop::gooiknop, Knop::koopja, Knop::volgendeknop})
        EXPECT_TRUE(bed.knop(k).zichtbaar);
    EXPECT_EQ(bed.knop(Knop::koopja).caption, "Failliet verklaren");
    EXPECT_TRUE(bed.tekstveld1.endsWith("Wat doe je?"));
    EXPECT_TRUE(bed.tekstveld1Rand);
    EXPECT_TRUE(bed.tekstveld1Ondoorzichtig);
}

TEST_F(PersoonGeeftWeg, PersonCreditorAnswersNoThenYes) {
    begin(false, 300);
    klik(2);
    // A person creditor is asked with Yes/No. A No keeps the selection and its marks, so the same
    // offer can be put again.
    scherm.antwoorden = {Antwoord::Nee};
    e.volgenderuilknopClick();
    EXPECT_EQ(scherm.teksten(), QStringList{"Bert, ga je akkoord met het voorstel van Anna??"});
    EXPECT_EQ(scherm.berichten[0].knoppen, Knoppen::JaNee);
    EXPECT_EQ(sp.eigenaar[2], 1);
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::weggeven);  // still choosing
    EXPECT_EQ(sp.ruilmerk[2], 2);
    EXPECT_EQ(sp.schuld, 300);

    // A person may accept what a computer would refuse.
    scherm.antwoorden = {Antwoord::Ja};
    e.volgenderuilknopClick();
    EXPECT_EQ(sp.eigenaar[2], 2);
    EXPECT_EQ(sp.schuld, 0);
    EXPECT_EQ(sp.schuldmodus, 0);
}

TEST_F(PersoonGeeftWeg, MoneyChecks) {
    begin(true, 300);
    klik(40);
    bed.ruiltekst = QStringLiteral("150");
    // 150 is more than Anna's 100 cash. The offer stays open and nothing changes hands.
    e.volgenderuilknopClick();
    EXPECT_EQ(scherm.teksten(), QStringList{"Zoveel geld heb je niet!"});
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::weggeven);
    EXPECT_EQ(sp.eigenaar[40], 1);

    // An amount the box cannot take is said so, and the offer stays as it was to be put right.
    struct Geval {
        const char* tekst;
        QString melding;
    } gevallen[] = {
        {"10001", teGrootBedragMelding(g, 10000)},
        {"-20", geldinvoerMelding(g, leesBedrag(g, "-20"), "-20")},
        {"-0.5", geldinvoerMelding(g, leesBedrag(g, "-0.5"), "-0.5")},
        {"twintig", geldinvoerMelding(g, leesBedrag(g, "twintig"), "twintig")},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.tekst);
        scherm.wis();
        bed.ruiltekst = QString::fromLatin1(c.tekst);
        e.volgenderuilknopClick();
        ASSERT_EQ(scherm.berichten.size(), 1u);
        EXPECT_EQ(scherm.berichten[0].tekst, c.melding);
        EXPECT_EQ(scherm.berichten[0].icoon, Icoon::Fout);
        EXPECT_EQ(sp.ruilstand[4], ruilmodus::weggeven);
        EXPECT_EQ(sp.ruilmerk[40], 2);
        EXPECT_EQ(bed.ruilblok[40], 2);
        EXPECT_EQ(bed.ruiltekst, QString::fromLatin1(c.tekst));
        EXPECT_EQ(bed.focus, Focus::ruiltekst);
        EXPECT_EQ(sp.eigenaar[40], 1);
        EXPECT_FLOAT_EQ(geld(1), 100);
        EXPECT_EQ(sp.schuldmodus, 1);
    }
    // Put right, the same offer goes through.
    scherm.wis();
    // The amount is read with its currency sign in front. Anna pays 20 of her 100 and keeps 80.
    bed.ruiltekst = QStringLiteral("f 20");
    e.volgenderuilknopClick();
    EXPECT_EQ(sp.eigenaar[40], 2);
    EXPECT_FLOAT_EQ(geld(1), 80);
    EXPECT_EQ(sp.schuld, 0);
}

TEST_F(PersoonGeeftWeg, NothingToGiveAway) {
    spelers({false, true, false, false});
    geef(1, {7, 9, 10});
    sp.huizen[7] = 1;
    geld(1) = 0;
    schuldAan(2, 300);
    e.rood();
    // Anna owns only the three squares of one group, one of them with a house, and has no cash.
    // The attempt to give property away ends in a warning, with no selection started and the debt
    // buttons still shown.
    scherm.wis();
    e.bezitWeggeven();
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].tekst, "Je hebt niets om weg te geven!");
    EXPECT_EQ(scherm.berichten[0].icoon, Icoon::Waarschuwing);
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::geen);
    EXPECT_TRUE(bed.knop(Knop::gooiknop).zichtbaar);
}

TEST_F(PersoonGeeftWeg, CancelReturnsToTheDebtChoice) {
    begin(true, 300);
    klik(40);
    bed.ruiltekst = QStringLiteral("20");
    // Cancelling clears the marks and the typed amount and hides the cancel button. It puts back
    // the debt choice without handing anything over.
    e.annuleerruilknopClick();
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::geen);
    EXPECT_EQ(sp.ruilmerk[40], 0);
    EXPECT_EQ(bed.ruilblok[40], 0);
    EXPECT_TRUE(bed.ruiltekst.isEmpty());
    EXPECT_FALSE(bed.knop(Knop::annuleerruilknop).zichtbaar);
    EXPECT_TRUE(bed.knop(Knop::gooiknop).zichtbaar);
    EXPECT_TRUE(bed.tekstveld1.endsWith("Wat doe je?"));
    EXPECT_TRUE(bed.tekstveld1Rand);
    EXPECT_EQ(sp.eigenaar[40], 1);
}

}  // namespace
