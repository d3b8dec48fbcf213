/*
 * Exercises the card decks through the Tafel harness. Each deck has a shuffled order
 * `kaartvolgorde[position][deck]` and a pointer `kaartwijzer[deck]` to the next position.
 * `kaartwerking[1 or 2][card][deck]` holds a card's action code and argument, and legKaart sets
 * the code and argument of the next card a deck will give. `trek` rolls a player onto a card
 * square to cause a draw. The tests then check cash, pot, debt, position, messages and windows for
 * money cards, moves, jail cards, loans and the fine-or-chance choice.
 */
#include "tafel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Two persons and Robo, whose seat carries the computer flag.
std::vector<Zitplaats> drieSpelers() {
    return {{QStringLiteral("Anna")}, {QStringLiteral("Bert")}, {QStringLiteral("Robo"), true}};
}

// `speler` throws 1 + 2 onto the card square `veld`.
void trek(Tafel& t, int speler, int veld) {
    // Three squares short of `veld`, so the 1+2 lands on it without doubles and the turn does not
    // roll again. Clearing the screen first leaves only this draw's output.
    t.geefBeurt(speler, veld - 3);
    t.scherm.wis();
    t.gooi(1, 2);
}

// Every deck-1 card becomes code 2 with its own number as argument, so the cash gained tells which
// card was drawn. Square 8 draws from deck 1. Two rounds of the deck must follow kaartvolgorde in
// order, wrap, and leave the pointer back at 1. Each draw opens one window and leaves kaartstapel
// at 0.
TEST(Kaarten, DeckIsDrawnInItsShuffledOrderAndComesRound) {
    Tafel t;
    t.start();
    for (int kaart = 1; kaart <= kKaarten; ++kaart) {
        t.g.bord.kaartwerking[1][size_t(kaart)][1] = 2;
        t.g.bord.kaartwerking[2][size_t(kaart)][1] = int16_t(kaart);
    }
    std::vector<int> getrokken;
    int getoond = 0;
    for (int i = 0; i < 2 * kKaarten; ++i) {
        const float voor = t.sp.spelergeld[1];
        trek(t, 1, 8);
        getrokken.push_back(int(t.sp.spelergeld[1] - voor));
        EXPECT_EQ(t.sp.kaartstapel, 0);
        EXPECT_TRUE(t.scherm.geluiden.contains("Kans.wav"));
        getoond += int(t.scherm.vensters.size());
    }
    EXPECT_EQ(getoond, 2 * kKaarten);
    for (int i = 0; i < 2 * kKaarten; ++i)
        EXPECT_EQ(getrokken[size_t(i)], t.sp.kaartvolgorde[size_t(i % kKaarten + 1)][1]) << i;
    EXPECT_EQ(t.sp.kaartwijzer[1], 1);
    // Deck 2 was never drawn from, so its pointer has not moved.
    EXPECT_EQ(t.sp.kaartwijzer[2], 1);
}

// Square 18 draws from deck 2. While the card window is open, kaartstapel is 2 and the pointer
// still 1. After OK the pointer is 2 and kaartstapel is back to 0, and only the deck-2 sound
// played.
TEST(Kaarten, CardWindowShowsTheCardOfTheRightDeck) {
    Tafel t;
    t.start();
    t.legKaart(2, 2, 0);
    int stapel = -1;
    int wijzer = -1;
    t.scherm.vensterActies[Venster::Kansfonds] = [&](VensterModel& m) {
        stapel = t.sp.kaartstapel;
        wijzer = t.sp.kaartwijzer[2];
        static_cast<Kansfonds&>(m).okClick();
    };
    trek(t, 1, 18);
    EXPECT_EQ(stapel, 2);
    EXPECT_EQ(wijzer, 1);
    EXPECT_EQ(t.sp.kaartwijzer[2], 2);
    EXPECT_EQ(t.sp.kaartstapel, 0);
    EXPECT_TRUE(t.scherm.geluiden.contains("Algemeen fonds.wav"));
    EXPECT_FALSE(t.scherm.geluiden.contains("Kans.wav"));
}

// The next deck-1 card is a code 8 card, which the player keeps; the card after it becomes code 2
// with 7. When Bert and Robo both hold such a card, it is skipped and the next card is drawn
// (1507, pointer 3). When only Bert holds one, Anna takes it (1500, pointer 2).
TEST(Kaarten, JailFreeCardIsSkippedOnlyWhileBothAreHeld) {
    for (int gehouden : {1, 2}) {
        Tafel t(drieSpelers());
        t.start();
        t.legKaart(1, 8, 0);
        const int volgende = t.sp.kaartvolgorde[2][1];
        t.g.bord.kaartwerking[1][size_t(volgende)][1] = 2;
        t.g.bord.kaartwerking[2][size_t(volgende)][1] = 7;
        t.sp.vrijkaarten[2] = 1;
        if (gehouden == 2) t.sp.vrijkaarten[3] = 1;
        trek(t, 1, 8);
        if (gehouden == 2) {
            EXPECT_EQ(t.sp.vrijkaarten[1], 0);
            EXPECT_EQ(t.sp.spelergeld[1], 1507.0f);
            EXPECT_EQ(t.sp.kaartwijzer[1], 3);
        } else {
            EXPECT_EQ(t.sp.vrijkaarten[1], 1);
            EXPECT_EQ(t.sp.spelergeld[1], 1500.0f);
            EXPECT_EQ(t.sp.kaartwijzer[1], 2);
        }
    }
}

// One money-card case: a label, the card code and argument, an optional setup, each player's
// change of cash, the pot, and the debt with its creditor.
struct Geldkaart {
    const char* wat;
    int code, argument;
    std::function<void(Tafel&)> opzet;
    float anna, bert, robo;  // changes of cash
    int pot;
    int schuld, schuldeiser;
};

// Paying 15 goes to the pot. 80 is short of 100, so the 100 is owed to the bank (creditor 0) and
// cash is untouched. Paying 50 to each of two others costs 100, and a birthday of 10 from each
// brings in 20. Repairs count only Anna's buildings on 2 and 4, not Bert's on 40, and go to the
// pot. Code 15 has no action and only raises a message.
TEST(Kaarten, MoneyCardsPayTheBankThePlayersOrThePot) {
    const auto huizen = [](Tafel& t) {
        t.sp.eigenaar[2] = 1;
        t.sp.huizen[2] = 2;
        t.sp.eigenaar[4] = 1;
        t.sp.huizen[4] = 5;
        t.sp.eigenaar[40] = 2;
        t.sp.huizen[40] = 3;
    };
    const auto krap = [](Tafel& t) { t.sp.spelergeld[1] = 80; };
    // clang-format off
    const Geldkaart gevallen[] = {
        {"pay", 1, 15, {}, -15, 0, 0, 15, 0, 0},
        {"pay without the money", 1, 100, krap, 0, 0, 0, 0, 100, 0},
        {"receive", 2, 100, {}, 100, 0, 0, 0, 0, 0},
        {"pay everyone", 3, 50, {}, -100, 50, 50, 0, 0, 0},
        {"pay everyone without the money", 3, 50, krap, 0, 0, 0, 0, 100, 7},
        {"birthday", 4, 10, {}, 20, -10, -10, 0, 0, 0},
        {"repairs", 5, 25, huizen, -150, 0, 0, 150, 0, 0},
        {"repairs, the dear hotel", 5, 40, huizen, -195, 0, 0, 195, 0, 0},
        {"repairs without buildings", 5, 25, {}, 0, 0, 0, 0, 0, 0},
        {"unknown action", 15, 500, {}, 0, 0, 0, 0, 0, 0},
    };
    // clang-format on
    for (const auto& c : gevallen) {
        Tafel t(drieSpelers());
        t.start();
        if (c.opzet) c.opzet(t);
        t.legKaart(1, c.code, c.argument);
        // A copy of all cash before the draw, so each player's change can be measured.
        const auto voor = t.sp.spelergeld;
        trek(t, 1, 8);
        EXPECT_EQ(t.sp.spelergeld[1] - voor[1], c.anna) << c.wat;
        EXPECT_EQ(t.sp.spelergeld[2] - voor[2], c.bert) << c.wat;
        EXPECT_EQ(t.sp.spelergeld[3] - voor[3], c.robo) << c.wat;
        EXPECT_EQ(t.sp.potgeld, c.pot) << c.wat;
        EXPECT_EQ(t.sp.schuld, c.schuld) << c.wat;
        EXPECT_EQ(t.sp.schuldeiser, c.schuldeiser) << c.wat;
        // Only the card window speaks up, about an action it does not know (a debt goes on to
        // debt resolution, which has its own say).
        if (c.schuld == 0) {
            EXPECT_EQ(t.scherm.berichten.size(), c.code == 15 ? 1u : 0u) << c.wat;
        }
        EXPECT_TRUE(t.knop(Knop::volgendeknop).zichtbaar) << c.wat;
    }
}

// Bert has 5, short of 10. Anna still gets 20, Robo pays 10, and Bert's share becomes a loan of 10
// with a warning naming him. At Bert's own handover, with 100 in cash, the loan is paid: 90 is
// left, 10 goes into the pot and the turn moves on to Robo.
TEST(Kaarten, BirthdayLoanCoversAShortPlayerUntilTheirHandover) {
    Tafel t(drieSpelers());
    t.start();
    t.sp.spelergeld[2] = 5;
    t.legKaart(1, 4, 10);
    trek(t, 1, 8);
    EXPECT_EQ(t.sp.spelergeld[1], 1520.0f);
    EXPECT_EQ(t.sp.spelergeld[2], 5.0f);
    EXPECT_EQ(t.sp.spelergeld[3], 1490.0f);
    EXPECT_EQ(t.sp.leenschuld[2], 10);
    ASSERT_EQ(t.scherm.berichten.size(), 1u);
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(167, "Bert"));
    EXPECT_EQ(t.scherm.berichten[0].icoon, Icoon::Waarschuwing);
    EXPECT_EQ(t.scherm.berichten[0].titel, t.g.bord.titel);

    // Bert's turn: at its handover the loan is due.
    t.engine.volgendeknopClick();
    ASSERT_EQ(t.sp.beurt, 2);
    t.gooi(1, 2);
    // Cash is set after Bert's roll so that the loan can be paid when his handover comes.
    t.sp.spelergeld[2] = 100;
    t.scherm.wis();
    t.engine.volgendeknopClick();
    ASSERT_FALSE(t.scherm.berichten.empty());
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(228));
    EXPECT_EQ(t.sp.leenschuld[2], 0);
    EXPECT_EQ(t.sp.spelergeld[2], 90.0f);
    EXPECT_EQ(t.sp.potgeld, 10);
    EXPECT_EQ(t.sp.schuld, 0);
    EXPECT_EQ(t.sp.beurt, 3);
}

// A loan of 10 against 4 in cash becomes a debt of 10 to the bank at the handover. Cash is
// untouched and the turn stays with player 1.
TEST(Kaarten, LoanThatCannotBePaidIsADebtToTheBank) {
    Tafel t(drieSpelers());
    t.start();
    t.sp.leenschuld[1] = 10;
    t.sp.spelergeld[1] = 4;
    t.gooi(1, 2);
    t.engine.volgendeknopClick();
    EXPECT_EQ(t.sp.schuld, 10);
    EXPECT_EQ(t.sp.schuldeiser, 0);
    EXPECT_EQ(t.sp.spelergeld[1], 4.0f);
    EXPECT_EQ(t.sp.beurt, 1);
}

// Code 9 sends the player from 18 to jail (0) silently, and the status line shows text 173.
TEST(Kaarten, GoToJailCardNeedsNoMessageOrSound) {
    Tafel t;
    t.start();
    t.legKaart(2, 9, 0);
    trek(t, 1, 18);
    EXPECT_EQ(t.sp.spelerplek[1], 0);
    EXPECT_TRUE(t.scherm.berichten.empty());
    EXPECT_FALSE(t.scherm.geluiden.contains("Naar de gevangenis.wav"));
    EXPECT_EQ(t.bed().tekstveld1, t.tekst(173));
}

TEST(Kaarten, GetOutOfJailCardIsKept) {
    Tafel t;
    t.start();
    t.legKaart(2, 8, 0);
    trek(t, 1, 18);
    EXPECT_EQ(t.sp.vrijkaarten[1], 1);
}

// Deck 2's card is code 10 with 10, and deck 1's is code 2 with 33. A person answering No pays 10
// into the pot. Answering Yes draws from deck 1 instead (+33, a second window, pointer 2). The
// computer takes the chance card without being asked.
TEST(Kaarten, FineOrAChanceCard) {
    struct {
        bool computer;
        Antwoord antwoord;
        bool kans;
    } gevallen[] = {{false, Antwoord::Nee, false}, {false, Antwoord::Ja, true}, {true, {}, true}};
    for (const auto& c : gevallen) {
        Tafel t(drieSpelers());
        t.start();
        t.legKaart(2, 10, 10);
        t.legKaart(1, 2, 33);
        if (!c.computer) t.scherm.antwoorden = {c.antwoord};
        const int speler = c.computer ? 3 : 1;
        trek(t, speler, 18);
        const float geld = t.sp.spelergeld[size_t(speler)];
        if (c.kans) {
            EXPECT_EQ(geld, 1533.0f);
            EXPECT_EQ(t.sp.potgeld, 0);
            EXPECT_EQ(t.sp.kaartwijzer[1], 2);
            EXPECT_EQ(t.scherm.vensters.size(), 2u);
            EXPECT_TRUE(t.scherm.geluiden.contains("Kans.wav"));
        } else {
            EXPECT_EQ(geld, 1490.0f);
            EXPECT_EQ(t.sp.potgeld, 10);
            EXPECT_EQ(t.sp.kaartwijzer[1], 1);
            EXPECT_EQ(t.scherm.vensters.size(), 1u);
        }
        if (c.computer) {
            EXPECT_TRUE(t.scherm.berichten.empty());
        } else {
            ASSERT_EQ(t.scherm.berichten.size(), 1u);
            EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(168));
            EXPECT_EQ(t.scherm.berichten[0].knoppen, Knoppen::JaNee);
        }
    }
}

// One move-card case: the card square, code and argument, double salary, the expected square, the
// cash change and the expected message (0 for none).
struct Kaartzet {
    int veld, code, argument;
    int dubbelsalaris;
    int naar;
    float verschil;  // salary and what the landing costs
    int bericht;     // the salary message, or -1 for the wrong-argument box
};

// Code 6 goes to a square and pays salary when it passes Start (37 to 1 lands on Start). Code 7
// also reaches its target but pays no salary (23 to 2). Code 12 steps back: 8 back 3 is the income
// tax of 200. Code 11 steps forward: 37 plus 5 reaches 2 past Start. Codes 13 and 14 go to the
// nearest utility or station ahead, reaching 13 or 6 from 37 past Start. A target of 41 or 0, and
// 50 steps back, are refused with a message and no move.
TEST(Kaarten, MovesGoForwardWithSalaryOrBackWithout) {
    // clang-format off
    const Kaartzet gevallen[] = {
        {37, 6, 1, 0, 1, 200, 177},
        {37, 6, 1, 1, 1, 400, 177},
        {8, 6, 25, 0, 25, 0, 0},
        {23, 7, 2, 0, 2, 0, 0},
        {8, 7, 40, 0, 40, 0, 0},
        {23, 7, 6, 0, 6, 0, 0},
        {8, 12, 3, 0, 5, -200, 0},  // back onto the income tax
        {37, 11, 5, 0, 2, 200, 178},
        {8, 13, 10, 0, 13, 0, 0},
        {23, 13, 10, 0, 29, 0, 0},
        {37, 13, 10, 0, 13, 200, 178},
        {8, 14, 2, 0, 16, 0, 0},
        {23, 14, 2, 0, 26, 0, 0},
        {37, 14, 2, 0, 6, 200, 178},
        {8, 6, 8, 0, 8, 0, 0},  // already there: nobody moves
        {8, 6, 41, 0, 8, 0, -1},
        {8, 7, 0, 0, 8, 0, -1},
        {8, 11, 0, 0, 8, 0, -1},
        {8, 12, 50, 0, 8, 0, -1},
    };
    // clang-format on
    for (const auto& c : gevallen) {
        Tafel t;
        t.start();
        t.sp.dubbelsalaris = int16_t(c.dubbelsalaris);
        t.legKaart(1, c.code, c.argument);
        trek(t, 1, c.veld);
        const std::string wat = std::to_string(c.veld) + " code " + std::to_string(c.code) +
                                " arg " + std::to_string(c.argument);
        EXPECT_EQ(t.sp.spelerplek[1], c.naar) << wat;
        EXPECT_EQ(t.sp.spelergeld[1], 1500.0f + c.verschil) << wat;
        EXPECT_TRUE(t.scherm.geluiden.contains("Ga naar.wav")) << wat;
        if (c.bericht == -1) {
            ASSERT_EQ(t.scherm.berichten.size(), 1u) << wat;
            EXPECT_EQ(
                t.scherm.berichten[0].tekst,
                QStringLiteral("Verkeerd argument opgegeven bij kanskaart (%1)").arg(c.argument));
        } else if (c.bericht != 0) {
            ASSERT_EQ(t.scherm.berichten.size(), 1u) << wat;
            EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(c.bericht, t.geld(c.verschil)));
        } else {
            EXPECT_TRUE(t.scherm.berichten.empty()) << wat;
        }
        // A real move counts a visit to the target and starts the status line with text 138, which
        // names Anna and the square.
        if (c.naar != c.veld) {
            EXPECT_EQ(t.sp.bezoeken[size_t(c.naar)], 1) << wat;
            EXPECT_TRUE(t.bed().tekstveld1.startsWith(t.tekst(138, "Anna", t.naam(c.naar))));
        }
        EXPECT_EQ(t.g.frm.achteruit, 0);
        EXPECT_EQ(t.g.frm.kaartfactor, 0);
        EXPECT_TRUE(t.knop(Knop::volgendeknop).zichtbaar) << wat;
    }
}

// Language 1 gives the Dutch text; languages 2 and 0 both give the English one.
TEST(Kaarten, AWrongTargetIsSaidInTheGamesLanguage) {
    for (int taal : {1, 2, 0}) {
        Tafel t;
        t.start();
        t.g.inst.taal = int16_t(taal);
        t.legKaart(1, 6, 41);
        trek(t, 1, 8);
        ASSERT_EQ(t.scherm.berichten.size(), 1u) << taal;
        EXPECT_EQ(t.scherm.berichten[0].tekst,
                  taal == 1 ? QStringLiteral("Verkeerd argument opgegeven bij kanskaart (41)")
                            : QStringLiteral("Wrong argument given for chance card (41)"));
    }
}

// Bert owns the listed squares. From 37 the nearest station is 6, reached past Start: with three
// stations owned the rent is 200, plus 200 salary. From 8 the station 16, owned alone, costs 50.
TEST(Kaarten, NearestStationAndUtilityMultiplyTheRent) {
    struct {
        int veld, code, argument;
        std::vector<int> vanBert;
        int naar;
        int huur;
        float salaris;
    } gevallen[] = {
        {37, 14, 2, {6, 16, 26}, 6, 200, 200},
        {8, 14, 2, {16}, 16, 50, 0},
        // A utility asks its factor times the squares the card moved, times the card's factor:
        // 8 to 13 is 5 squares, 4 x 5 x 10; 23 to 29 with both utilities 10 x 6 x 10.
        {8, 13, 10, {13}, 13, 200, 0},
        {23, 13, 10, {13, 29}, 29, 600, 0},
        {8, 13, 1, {13}, 13, 20, 0},
        // From 37 to 13 through Start: 16 squares.
        {37, 13, 10, {13}, 13, 640, 200},
    };
    for (const auto& c : gevallen) {
        Tafel t(drieSpelers());
        t.start();
        for (int s : c.vanBert)
            t.sp.eigenaar[size_t(s)] = 2;
        t.legKaart(1, c.code, c.argument);
        trek(t, 1, c.veld);
        EXPECT_EQ(t.sp.spelerplek[1], c.naar);
        EXPECT_EQ(t.sp.spelergeld[1], 1500.0f + c.salaris - float(c.huur)) << c.naar;
        EXPECT_EQ(t.sp.spelergeld[2], 1500.0f + float(c.huur)) << c.naar;
        EXPECT_EQ(t.g.frm.kaartfactor, 0);
        if (c.code == 13) {
            // The message names the squares moved, not the dice.
            const int stappen = (c.naar - c.veld + 40) % 40;
            EXPECT_TRUE(t.bed().tekstveld1.contains(QStringLiteral(" %1 gegooid").arg(stappen)))
                << t.bed().tekstveld1.toStdString();
        }
    }
}

// After the card move to 13, a later 1+3 from 25 onto Bert's utility 29 costs 4 x 4 = 16, without
// the card's factor of 10.
TEST(Kaarten, CardFactorDoesNotOutliveTheCardMove) {
    // The card sends the player to an unowned utility; the next rent is a plain one.
    Tafel t(drieSpelers());
    t.start();
    t.legKaart(1, 13, 10);
    trek(t, 1, 8);
    ASSERT_EQ(t.sp.spelerplek[1], 13);
    EXPECT_EQ(t.g.frm.kaartfactor, 0);
    t.sp.eigenaar[29] = 2;
    t.geefBeurt(1, 25);
    t.gooi(1, 3);
    EXPECT_EQ(t.sp.spelergeld[2], 1500.0f + 16);
}

// The deck-2 card gives 45; the 1545 and the two card windows show both draws happened.
TEST(Kaarten, CardMoveOntoAnotherCardSquareDrawsAgain) {
    Tafel t;
    t.start();
    t.legKaart(1, 7, 3);  // from Kans 8 back to Algemeen Fonds 3
    t.legKaart(2, 2, 45);
    trek(t, 1, 8);
    EXPECT_EQ(t.sp.spelerplek[1], 3);
    EXPECT_EQ(t.sp.spelergeld[1], 1545.0f);
    EXPECT_EQ(t.scherm.vensters.size(), 2u);
}

// From 34 the 1+2 takes three ticks to reach 37. The card (code 6 to 1) then walks four more
// ticks, 38, 39, 40, 1, and pays the 200 through the salary mark rather than a message.
TEST(Kaarten, WalkingPawnSentByACardWalksToo) {
    Tafel t;
    t.g.inst.pionlopen = 1;
    t.start();
    t.legKaart(1, 6, 1);
    t.geefBeurt(1, 34);
    t.gooi(1, 2);
    EXPECT_EQ(t.vuurAlles(3), 3);
    ASSERT_EQ(t.sp.spelerplek[1], 37);
    EXPECT_TRUE(t.engine.lopend());
    EXPECT_EQ(t.vuurAlles(), 4);
    EXPECT_EQ(t.sp.spelerplek[1], 1);
    EXPECT_EQ(t.sp.spelergeld[1], 1700.0f);
    EXPECT_TRUE(t.scherm.berichten.empty());
    EXPECT_TRUE(t.bed().startpoen);
    // The mark goes at the handover.
    t.engine.volgendeknopClick();
    EXPECT_FALSE(t.bed().startpoen);
}

}  // namespace
