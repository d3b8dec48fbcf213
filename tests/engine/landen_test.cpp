/*
 * Tests what follows once a throw ends on a square: rent by houses, groups, stations and
 * utilities; buying by a person, and by a computer that may mortgage; free parking, taxes and the
 * go-to-jail square; and how a person's or a computer's turn goes on. Most cases start a fresh
 * Tafel, set its game state directly, then land a player with landOp. landOp places the player so
 * that a given throw ends exactly on the square, then clears the screen record. The checks compare
 * the message line, money, counters, sounds, message boxes, buttons and the computer timer.
 */
#include "tafel.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace {

// Anna and Bert are persons, Robo is a computer player; Bert owns what is rented out.
std::vector<Zitplaats> drieSpelers() {
    return {{QStringLiteral("Anna")}, {QStringLiteral("Bert")}, {QStringLiteral("Robo"), true}};
}

// The payer (1 = Anna, 3 = Robo) throws a + b onto square `veld`.
void landOp(Tafel& t, int speler, int veld, int a = 1, int b = 2) {
    // The start square is the target less the throw. When that falls below 1, kVelden is added so
    // it wraps round the board: square 1 with a throw of 3 starts at kVelden − 2.
    int van = veld - a - b;
    if (van < 1) van += kVelden;
    t.geefBeurt(speler, van);
    // The record is cleared after the turn is handed over, so the sounds, messages and timers
    // checked later come only from the throw.
    t.scherm.wis();
    t.gooi(a, b);
}

// One rent case: vanBert lists the squares Bert owns, huizen pairs a square with its house count,
// a and b are the dice, and huur is the rent expected.
struct Huurgeval {
    const char* wat;
    int veld;
    std::vector<int> vanBert;
    std::vector<std::pair<int, int>> huizen;
    int speler;
    int a, b;
    int huur;
    // The part of the message between "<square> is van Bert." and "<rent> betalen.".
    std::function<QString(const Tafel&)> midden;
};

// Worked rents: a street rents 4 alone and 8 with its whole group. Stations give 25, 50, 100 and
// 200 for one to four owned. Utilities give 4 times the throw for one and 10 times for both, so 7
// gives 28 and 70, 11 gives 110 and 8 gives 32. Five houses on square 40 give 2000.
TEST(Landen, RentFollowsBuildingsGroupsStationsAndUtilities) {
    using T = const Tafel&;
    // clang-format off
    const Huurgeval gevallen[] = {
        {"street", 4, {4}, {}, 1, 1, 2, 4, [](T t) { return t.regel(157); }},
        {"whole group", 4, {2, 4}, {}, 1, 1, 2, 8, [](T t) { return t.tekst(156, "Bert") + ' ' + t.regel(158); }},
        {"one house", 4, {2, 4}, {{4, 1}}, 1, 1, 2, 20, [](T t) { return t.tekst(153) + ' ' + t.regel(158); }},
        {"three houses", 4, {2, 4}, {{4, 3}, {2, 3}}, 1, 1, 2, 180, [](T t) { return t.tekst(154, "3") + ' ' + t.regel(158); }},
        {"hotel", 40, {38, 40}, {{40, 5}, {38, 4}}, 1, 1, 2, 2000, [](T t) { return t.tekst(155) + ' ' + t.regel(158); }},
        {"computer, whole group", 40, {38, 40}, {}, 3, 1, 2, 100, [](T t) { return t.tekst(156, "Bert") + ' ' + t.tekst(165, "Robo"); }},
        {"one station", 6, {6}, {}, 1, 1, 2, 25, [](T t) { return t.regel(157); }},
        {"two stations", 6, {6, 36}, {}, 1, 1, 2, 50, [](T t) { return t.tekst(163, "Bert", "2", "Anna"); }},
        {"three stations, computer", 16, {6, 16, 26}, {}, 3, 1, 2, 100, [](T t) { return t.tekst(164, "Bert", "3", "Robo"); }},
        {"four stations", 26, {6, 16, 26, 36}, {}, 1, 1, 2, 200, [](T t) { return t.tekst(163, "Bert", "4", "Anna"); }},
        {"one station, computer", 36, {36}, {}, 3, 1, 2, 25, [](T t) { return t.tekst(165, "Robo"); }},
        {"one utility", 13, {13}, {}, 1, 3, 4, 28, [](T t) { return t.tekst(161, " 7", "Anna", "Bert"); }},
        {"both utilities", 13, {13, 29}, {}, 1, 3, 4, 70, [](T t) { return t.tekst(159, " 7", "Anna", "Bert"); }},
        {"both utilities, computer", 29, {13, 29}, {}, 3, 5, 6, 110, [](T t) { return t.tekst(160, " 11", "Robo", "Bert"); }},
        {"one utility, computer", 29, {29}, {}, 3, 2, 6, 32, [](T t) { return t.tekst(162, " 8", "Robo", "Bert"); }},
    };
    // clang-format on
    for (const auto& c : gevallen) {
        Tafel t(drieSpelers());
        t.start();
        for (int s : c.vanBert)
            t.sp.eigenaar[size_t(s)] = 2;
        for (auto [s, h] : c.huizen)
            t.sp.huizen[size_t(s)] = int16_t(h);
        // The payer gets 5000, so every rent here is paid in cash. Bert's expected money is his
        // 1500 plus the rent.
        t.sp.spelergeld[size_t(c.speler)] = 5000;
        landOp(t, c.speler, c.veld, c.a, c.b);
        ASSERT_EQ(t.sp.spelerplek[size_t(c.speler)], c.veld) << c.wat;
        const QString naam = t.naam(c.veld);
        const QString speler = t.sp.spelernaam[size_t(c.speler)];
        // A person and a computer get different opening texts. Every message ends with the rent
        // amount, passed with the "geenhoofd" argument.
        const QString begin =
            c.speler == 1 ? t.tekst(138, speler, naam) : t.tekst(141, speler, naam);
        const QString verwacht = begin + ' ' + t.tekst(152, naam, "Bert") + ' ' + c.midden(t) +
                                 ' ' + t.tekst(166, t.geld(c.huur), {}, {}, {}, "geenhoofd");
        EXPECT_EQ(t.bed().tekstveld1, verwacht) << c.wat;
        EXPECT_EQ(t.sp.spelergeld[size_t(c.speler)], 5000.0f - float(c.huur)) << c.wat;
        EXPECT_EQ(t.sp.spelergeld[2], 1500.0f + float(c.huur)) << c.wat;
        EXPECT_EQ(t.sp.opbrengst[size_t(c.veld)], c.huur) << c.wat;
        EXPECT_EQ(t.sp.bezoeken[size_t(c.veld)], 1) << c.wat;
        EXPECT_TRUE(t.scherm.geluiden.contains("Huur betalen.wav")) << c.wat;
        // After paying, a person must press the button to go on, while a computer's turn goes on
        // through its timer.
        if (c.speler == 1) {
            EXPECT_TRUE(t.knop(Knop::volgendeknop).zichtbaar) << c.wat;
            EXPECT_EQ(t.bed().focus, Focus::volgendeknop) << c.wat;
        } else {
            EXPECT_FALSE(t.knop(Knop::volgendeknop).zichtbaar) << c.wat;
            EXPECT_TRUE(t.scherm.loopt(Timer::Computimer)) << c.wat;
        }
    }
}

TEST(Landen, SquaresWithTheirOwnSound) {
    const std::pair<int, const char*> gevallen[] = {
        {6, "station.wav"},  {16, "station.wav"},       {26, "station.wav"},
        {36, "station.wav"}, {13, "Electriciteit.mp3"}, {29, "Waterleiding.wav"}};
    for (auto [veld, geluid] : gevallen) {
        Tafel t;
        t.start();
        landOp(t, 1, veld);
        EXPECT_TRUE(t.scherm.geluiden.contains(geluid)) << veld;
    }
    Tafel t;
    t.start();
    // Square 7 has no sound of its own, so the dice sound is the only one recorded.
    landOp(t, 1, 7);
    EXPECT_EQ(t.scherm.geluiden, QStringList{"Dobbelsteen.wav"});
}

// The throw of 1 and 2 lands Anna on square 4, priced 60, and buying leaves 1440 of her 1500.
// Focus goes first to the buy button, then to the button that goes on.
TEST(Landen, PersonIsOfferedTheSquareAndBuysIt) {
    Tafel t;
    t.start();
    t.gooi(1, 2);
    const QString straat = t.naam(4);
    EXPECT_EQ(t.bed().tekstveld1,
              t.tekst(138, "Anna", straat) + ' ' + t.tekst(139, straat, t.geld(60)));
    EXPECT_TRUE(t.knop(Knop::koopja).zichtbaar);
    EXPECT_EQ(t.knop(Knop::koopja).caption, "Kopen");
    EXPECT_TRUE(t.knop(Knop::volgendeknop).zichtbaar);
    EXPECT_EQ(t.bed().focus, Focus::koopja);

    t.engine.koopjaClick();
    EXPECT_EQ(t.sp.eigenaar[4], 1);
    EXPECT_EQ(t.sp.spelergeld[1], 1440.0f);
    EXPECT_TRUE(t.scherm.geluiden.contains("Kopen.wav"));
    EXPECT_EQ(t.bed().tekstveld1, t.tekst(190, straat, t.geld(60)));
    EXPECT_FALSE(t.knop(Knop::koopja).zichtbaar);
    EXPECT_TRUE(t.knop(Knop::volgendeknop).zichtbaar);
    EXPECT_EQ(t.bed().focus, Focus::volgendeknop);
    // A second press buys nothing more.
    t.engine.koopjaClick();
    EXPECT_EQ(t.sp.spelergeld[1], 1440.0f);
}

// 50 is below the price of 60. An error box without a title opens, nothing changes hands, the buy
// button stays, and focus moves to the other button.
TEST(Landen, BuyingWithTooLittleMoneyLeavesTheOfferOpen) {
    Tafel t;
    t.start();
    t.sp.spelergeld[1] = 50;
    t.gooi(1, 2);
    t.engine.koopjaClick();
    ASSERT_EQ(t.scherm.berichten.size(), 1u);
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(187));
    EXPECT_EQ(t.scherm.berichten[0].icoon, Icoon::Fout);
    EXPECT_TRUE(t.scherm.berichten[0].titel.isEmpty());
    EXPECT_EQ(t.sp.eigenaar[4], 0);
    EXPECT_EQ(t.sp.spelergeld[1], 50.0f);
    EXPECT_TRUE(t.knop(Knop::koopja).zichtbaar);
    EXPECT_EQ(t.bed().focus, Focus::volgendeknop);
}

// One table serves all cases in turn, so money is compared against a copy taken just before each
// landing. Landing on one's own square, mortgaged or not, or on Bert's mortgaged square costs
// nothing and plays no rent sound. For a person the mortgaged-square texts are joined without a
// space, for a computer with one.
TEST(Landen, OwnSquaresAndMortgagedSquaresCostNothing) {
    Tafel t(drieSpelers());
    t.start();
    const QString straat = t.naam(9);
    struct {
        int speler;
        int eigenaar;
        int hypotheek;
        std::function<QString()> tekst;
    } gevallen[] = {
        {1, 1, 0, [&] { return t.tekst(138, "Anna", straat) + ' ' + t.tekst(140, straat); }},
        {1, 1, 1, [&] { return t.tekst(138, "Anna", straat) + ' ' + t.tekst(140, straat); }},
        {3, 3, 1,
         [&] { return t.tekst(141, "Robo", straat) + ' ' + t.tekst(142, straat, "Robo"); }},
        {1, 2, 1,
         [&] {
             return t.tekst(138, "Anna", straat) + ' ' + t.tekst(149, straat, "Bert") +
                    t.regel(151);
         }},
        {3, 2, 1,
         [&] {
             return t.tekst(141, "Robo", straat) + ' ' + t.tekst(149, straat, "Bert") + ' ' +
                    t.tekst(150, "Robo");
         }},
    };
    for (const auto& c : gevallen) {
        t.sp.eigenaar[9] = c.eigenaar;
        t.sp.hypotheek[9] = int16_t(c.hypotheek);
        const auto geld = t.sp.spelergeld;
        landOp(t, c.speler, 9);
        EXPECT_EQ(t.bed().tekstveld1, c.tekst()) << c.speler << c.eigenaar;
        EXPECT_EQ(t.sp.spelergeld, geld);
        EXPECT_FALSE(t.scherm.geluiden.contains("Huur betalen.wav"));
        EXPECT_FALSE(t.knop(Knop::koopja).zichtbaar);
    }
}

// Square 40 with two houses, and its group partner 38 also built, rents 600, more than Anna's 500.
// Nothing is paid: the debt records the amount, the creditor and the square, and rent earned stays
// 0. With 700 the button pays it: Anna keeps 100, Bert has 2100, the square has earned 600, and
// the turn passes to Bert.
TEST(Landen, RentPersonCannotPayBecomesTheDebtOfThatSquare) {
    Tafel t(drieSpelers());
    t.start();
    t.sp.eigenaar[40] = 2;
    t.sp.huizen[40] = 2;
    t.sp.eigenaar[38] = 2;
    t.sp.huizen[38] = 2;
    t.sp.spelergeld[1] = 500;
    landOp(t, 1, 40);
    EXPECT_EQ(t.sp.schuld, 600);
    EXPECT_EQ(t.sp.schuldeiser, 2);
    EXPECT_EQ(t.sp.schuldstraat, 40);
    EXPECT_EQ(t.sp.spelergeld[1], 500.0f);
    EXPECT_EQ(t.sp.spelergeld[2], 1500.0f);
    EXPECT_EQ(t.sp.opbrengst[40], 0);
    // The button after the landing lets the debt be collected once there is money.
    ASSERT_TRUE(t.knop(Knop::volgendeknop).zichtbaar);
    t.sp.spelergeld[1] = 700;
    t.scherm.wis();
    t.engine.volgendeknopClick();
    ASSERT_FALSE(t.scherm.berichten.empty());
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(228));
    EXPECT_EQ(t.scherm.berichten[0].icoon, Icoon::Waarschuwing);
    EXPECT_EQ(t.sp.spelergeld[1], 100.0f);
    EXPECT_EQ(t.sp.spelergeld[2], 2100.0f);
    EXPECT_EQ(t.sp.opbrengst[40], 600);
    EXPECT_EQ(t.sp.schuld, 0);
    EXPECT_EQ(t.sp.schuldstraat, 0);
    EXPECT_EQ(t.sp.beurt, 2);
}

// A loaded game may start a square's visits and rent earned anywhere in their range: landing
// there and paying the rent, now or later as a debt, counts on and stops at the end of the range
// instead of running past it.
TEST(Landen, VisitsAndRentEarnedStopAtTheEndOfTheirRange) {
    // The two ends of the int32 range.
    constexpr int32_t hoog = std::numeric_limits<int32_t>::max();
    constexpr int32_t laag = std::numeric_limits<int32_t>::min();
    struct Geval {
        int32_t bezoeken, opbrengst;
        int32_t bezoekenNa, opbrengstNa;
    };
    // Bert's single street on square 4 rents for 4.
    const Geval gevallen[] = {{hoog, hoog, hoog, hoog},
                              {hoog - 1, hoog - 2, hoog, hoog},
                              {0, laag, 1, laag + 4},
                              {7, 10, 8, 14}};
    // At the top, both counters stay where they are. One below the top plus one visit reaches the
    // top, and two below plus a rent of 4 stops at the top instead of passing it. From the bottom,
    // the rent adds as usual, and ordinary values grow by 1 and 4.
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.opbrengst);
        Tafel t(drieSpelers());
        t.start();
        t.sp.eigenaar[4] = 2;
        t.sp.bezoeken[4] = c.bezoeken;
        t.sp.opbrengst[4] = c.opbrengst;
        landOp(t, 1, 4);
        EXPECT_EQ(t.sp.bezoeken[4], c.bezoekenNa);
        EXPECT_EQ(t.sp.opbrengst[4], c.opbrengstNa);
        EXPECT_EQ(t.sp.spelergeld[1], 1496.0f);
        EXPECT_EQ(t.sp.spelergeld[2], 1504.0f);
    }

    // Rent of 600 that Anna pays later as a debt.
    Tafel t(drieSpelers());
    t.start();
    for (int s : {38, 40}) {
        t.sp.eigenaar[size_t(s)] = 2;
        t.sp.huizen[size_t(s)] = 2;
    }
    // 100 below the top plus 600 would pass it, so the debt paid later also stops at the top.
    t.sp.opbrengst[40] = hoog - 100;
    t.sp.spelergeld[1] = 500;
    landOp(t, 1, 40);
    ASSERT_EQ(t.sp.schuld, 600);
    t.sp.spelergeld[1] = 700;
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.schuld, 0);
    EXPECT_EQ(t.sp.opbrengst[40], hoog);
    EXPECT_EQ(t.sp.spelergeld[2], 2100.0f);
}

// One pot case: metpot turns the free-parking rule on or off, and pot is the money in the pot.
struct Potgeval {
    int metpot;
    int pot;
    int regel;  // 169, 170, 171, or 0 when nothing is paid
};

// Square 21 pays out the pot only with the rule on. A pot of 120 or 50 uses one message, 30
// another, and an empty pot a third with no amount. The pot then drops to 0 and Anna gains it,
// with the pot sound only when something was paid. With the rule off, the message ends after the
// landing text and no money moves.
TEST(Landen, FreeParkingPaysOutThePotWhenThatRuleIsOn) {
    const Potgeval gevallen[] = {
        {1, 120, 169}, {1, 50, 169}, {1, 30, 170}, {1, 0, 171}, {0, 120, 0}};
    for (const auto& c : gevallen) {
        Tafel t;
        t.start();
        t.sp.metpot = int16_t(c.metpot);
        t.sp.potgeld = c.pot;
        landOp(t, 1, 21);
        const QString begin = t.tekst(138, "Anna", t.naam(21));
        if (c.regel == 0) {
            EXPECT_EQ(t.bed().tekstveld1, begin);
            EXPECT_EQ(t.sp.potgeld, c.pot);
            EXPECT_EQ(t.sp.spelergeld[1], 1500.0f);
            continue;
        }
        const QString stuk = c.regel == 171 ? t.regel(171) : t.tekst(c.regel, t.geld(c.pot));
        EXPECT_EQ(t.bed().tekstveld1, begin + ' ' + stuk) << c.pot;
        EXPECT_EQ(t.sp.potgeld, 0);
        EXPECT_EQ(t.sp.spelergeld[1], 1500.0f + float(c.pot));
        EXPECT_EQ(t.scherm.geluiden.contains("Pot.wav"), c.pot > 0);
    }
}

// Square 5 taxes 200 and square 39 taxes 100. With only 150, the 200 becomes a debt to creditor 0,
// and both Anna's money and the pot stay untouched.
TEST(Landen, TaxesGoIntoThePotOrBecomeADebtToTheBank) {
    struct {
        int veld;
        float geld;
        int belasting;
        bool schuld;
    } gevallen[] = {{5, 1500, 200, false}, {39, 1500, 100, false}, {5, 150, 200, true}};
    for (const auto& c : gevallen) {
        Tafel t;
        t.start();
        t.sp.metpot = 0;  // the pot fills whatever the rule says
        t.sp.spelergeld[1] = c.geld;
        landOp(t, 1, c.veld);
        EXPECT_TRUE(t.scherm.geluiden.contains("Belasting.wav"));
        // A debt hands the message line over to debt resolution.
        if (!c.schuld) {
            EXPECT_EQ(t.bed().tekstveld1, t.tekst(138, "Anna", t.naam(c.veld)) + ' ' +
                                              t.tekst(174, t.geld(c.belasting)));
        }
        if (c.schuld) {
            EXPECT_EQ(t.sp.schuld, c.belasting);
            EXPECT_EQ(t.sp.schuldeiser, 0);
            EXPECT_EQ(t.sp.spelergeld[1], c.geld);
            EXPECT_EQ(t.sp.potgeld, 0);
        } else {
            EXPECT_EQ(t.sp.spelergeld[1], c.geld - float(c.belasting));
            EXPECT_EQ(t.sp.potgeld, c.belasting);
            EXPECT_EQ(t.sp.schuld, 0);
        }
    }
}

// A double of 3 and 3 onto square 31 sends Anna to square 0 and resets the double count, so she
// gets no further throw; the visit to 31 still counts. A person sees one box without a title and
// the computer Robo none, though both hear the jail sound.
TEST(Landen, GoToJailSquareEndsTheTurnInJailEvenAfterDoubles) {
    Tafel t(drieSpelers());
    t.start();
    landOp(t, 1, 31, 3, 3);
    ASSERT_EQ(t.scherm.berichten.size(), 1u);
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(172));
    EXPECT_TRUE(t.scherm.berichten[0].titel.isEmpty());
    EXPECT_TRUE(t.scherm.geluiden.contains("Naar de gevangenis.wav"));
    EXPECT_EQ(t.sp.spelerplek[1], 0);
    EXPECT_EQ(t.sp.dubbelteller, 0);
    EXPECT_EQ(t.bed().tekstveld1, t.tekst(173));
    EXPECT_EQ(t.sp.bezoeken[31], 1);
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.beurt, 2);

    landOp(t, 3, 31);
    EXPECT_TRUE(t.scherm.berichten.empty());
    EXPECT_TRUE(t.scherm.geluiden.contains("Naar de gevangenis.wav"));
    EXPECT_EQ(t.sp.spelerplek[3], 0);
}

// geld is the computer's cash before landing, hypotheken the squares expected to be mortgaged
// afterwards, and geldNa its cash afterwards.
struct Computerkoop {
    const char* wat;
    float geld;
    std::vector<int> bezit;    // squares of the computer, unmortgaged
    std::vector<int> bebouwd;  // squares with a house (owned by Bert)
    bool koopt;
    std::vector<int> hypotheken;
    float geldNa;
};

// A mortgage of square 2 brings 30 (100 + 30 − 120 = 10), and one of square 40 brings 200 (100 +
// 200 − 120 = 180). When both are owned, only square 40 is mortgaged. Cash of exactly 120 buys,
// yet 90 plus the 30 from square 2 does not. Square 2 shares a group with Bert's built square 4,
// so it is not mortgaged.
TEST(Landen, ComputerBuysWhatItCanPayMortgagingIfItMust) {
    // Square 10 costs 120.
    const Computerkoop gevallen[] = {
        {"enough cash", 1500, {}, {}, true, {}, 1380},
        {"exactly the price", 120, {}, {}, true, {}, 0},
        {"one mortgage", 100, {2}, {}, true, {2}, 10},
        {"highest square first", 100, {2, 40}, {}, true, {40}, 180},
        {"mortgages reach only the price", 90, {2}, {}, false, {}, 90},
        {"group with a house", 100, {2}, {4}, false, {}, 100},
        {"nothing to mortgage", 100, {}, {}, false, {}, 100},
    };
    for (const auto& c : gevallen) {
        Tafel t(drieSpelers());
        t.start();
        for (int s : c.bezit)
            t.sp.eigenaar[size_t(s)] = 3;
        for (int s : c.bebouwd) {
            t.sp.eigenaar[size_t(s)] = 2;
            t.sp.huizen[size_t(s)] = 1;
        }
        t.sp.spelergeld[3] = c.geld;
        landOp(t, 3, 10);
        EXPECT_EQ(t.sp.eigenaar[10], c.koopt ? 3 : 0) << c.wat;
        EXPECT_EQ(t.sp.spelergeld[3], c.geldNa) << c.wat;
        // Every square is checked, so a mortgage anywhere outside the list fails the case.
        for (int s = 1; s <= kVelden; ++s) {
            const bool hyp =
                std::find(c.hypotheken.begin(), c.hypotheken.end(), s) != c.hypotheken.end();
            EXPECT_EQ(t.sp.hypotheek[size_t(s)], hyp ? 1 : 0) << c.wat << " square " << s;
        }
        const QString begin = t.tekst(141, "Robo", t.naam(10));
        if (c.koopt) {
            EXPECT_EQ(t.bed().tekstveld1,
                      begin + ' ' + t.tekst(144, "Robo", t.naam(10), t.geld(120)))
                << c.wat;
            EXPECT_TRUE(t.scherm.geluiden.contains("Kopen.wav"));
        } else {
            EXPECT_EQ(t.bed().tekstveld1, begin) << c.wat;
            EXPECT_FALSE(t.scherm.geluiden.contains("Kopen.wav"));
        }
        if (c.hypotheken.empty()) {
            EXPECT_TRUE(t.scherm.berichten.empty()) << c.wat;
            EXPECT_FALSE(t.scherm.geluiden.contains("Hypotheek.wav"));
        } else {
            ASSERT_EQ(t.scherm.berichten.size(), 1u) << c.wat;
            EXPECT_EQ(t.scherm.berichten[0].tekst,
                      t.tekst(143, "Robo", QString::number(c.hypotheken.size()), t.naam(10)));
            EXPECT_EQ(t.scherm.berichten[0].icoon, Icoon::Informatie);
            EXPECT_EQ(t.scherm.berichten[0].titel, t.g.bord.titel);
            EXPECT_TRUE(t.scherm.geluiden.contains("Hypotheek.wav"));
        }
        EXPECT_FALSE(t.knop(Knop::koopja).zichtbaar);
    }
}

// The timer runs with the set interval, 333 here, while the button stays hidden. With computersnel
// at 0 no timer starts and the button is shown instead. Pressing it ends Robo's turn and passes it
// to Anna, player 1.
TEST(Landen, ComputerWaitsForItsTimerOrForTheButton) {
    Tafel t(drieSpelers());
    t.g.inst.computerinterval = 333;
    t.start();
    landOp(t, 3, 7);
    EXPECT_TRUE(t.scherm.loopt(Timer::Computimer));
    EXPECT_EQ(t.scherm.timers[Timer::Computimer], 333);
    EXPECT_FALSE(t.knop(Knop::volgendeknop).zichtbaar);

    Tafel langzaam(drieSpelers());
    langzaam.g.inst.computersnel = 0;
    langzaam.start();
    landOp(langzaam, 3, 7);
    EXPECT_FALSE(langzaam.scherm.loopt(Timer::Computimer));
    EXPECT_TRUE(langzaam.knop(Knop::volgendeknop).zichtbaar);
    // A person's click hands the computer's turn over.
    langzaam.engine.volgendeknopClick();
    EXPECT_EQ(langzaam.sp.beurt, 1);
}

}  // namespace
