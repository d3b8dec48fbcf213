// The card window: the text of a card with its slots, terms and line breaks, and what the
// window shows for a person and for a computer.

#include "engine/kansfonds.h"

#include "state/game.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the card text alone. SetUp sets language 1, currency "f" and a money factor of 1, so
// amounts show as entered. It also names squares 1 and 40, so the square slots of codes 6 and 7
// have a name to show.
class KaartTekstTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zetTaal(g, 1);
        g.inst.valuta = QStringLiteral("f");
        g.inst.geldfactor = 1;
        g.bord.straatnaam[1] = QStringLiteral("Start");
        g.bord.straatnaam[40] = QStringLiteral("Kalverstraat");
    }

    // Writes one card into the board and returns its text. The text is indexed [card][deck], and
    // the action code and its argument sit in kaartwerking[1] and kaartwerking[2] at the same
    // place. Each call overwrites that card, so cases run in a loop need no reset between them.
    QString kaart(const char* tekst, int code, int argument, int stapel = 1, int nummer = 5) {
        g.bord.kaarttekst[nummer][stapel] = QString::fromUtf8(tekst);
        g.bord.kaartwerking[1][nummer][stapel] = int16_t(code);
        g.bord.kaartwerking[2][nummer][stapel] = int16_t(argument);
        return kaartTekst(g, stapel, nummer);
    }

    Game g;
};

TEST_F(KaartTekstTest, SlotsAreFilledByTheActionCode) {
    // Every case uses the same text, whose two stars take the slots in order. Code 5 fills its
    // second slot with four times the argument, so 25 gives f 100. Code 9 fills f 200 even with an
    // argument of 0. Codes 6 and 7 put the name of the square numbered by the argument first and f
    // 200 second. Codes 8 and 11 to 14 leave both stars as written.
    struct {
        int code;
        int argument;
        const char* verwacht;
    } const gevallen[] = {
        {1, 50, "A f 50 B * C"},
        {2, 1500, "A f 1.500 B * C"},
        {3, 25, "A f 25 B * C"},
        {4, 10, "A f 10 B * C"},
        {5, 25, "A f 25 B f 100 C"},
        {5, 40, "A f 40 B f 115 C"},  // the one price that is not four houses
        {6, 40, "A Kalverstraat B f 200 C"},
        {7, 1, "A Start B f 200 C"},
        {8, 0, "A * B * C"},
        {9, 0, "A f 200 B * C"},
        {10, 10, "A f 10 B * C"},
        {11, 3, "A * B * C"},
        {12, 3, "A * B * C"},
        {13, 10, "A * B * C"},
        {14, 2, "A * B * C"},
        {0, 30, "A f 30 B * C"},  // unknown codes are filled as a payment
        {15, 30, "A f 30 B * C"},
        {-1, 30, "A f 30 B * C"},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " argument " << c.argument);
        EXPECT_EQ(kaart("A * B * C", c.code, c.argument), c.verwacht);
        // The same case on deck 2, card 16, so the result must not depend on the deck or on the
        // card's place, including the last card.
        EXPECT_EQ(kaart("A * B * C", c.code, c.argument, 2, 16), c.verwacht);
    }
}

// With a factor of 100, an argument of 50 shows as 5000. Language 1 groups thousands with a dot
// and language 2 with a comma. Code 5 with 40 gives 4000 and 11500, both scaled.
TEST_F(KaartTekstTest, MoneyFollowsTheMoneySettings) {
    g.inst.geldfactor = 100;
    g.inst.valuta = QStringLiteral("$");
    EXPECT_EQ(kaart("Pay *", 1, 50), "Pay $ 5.000");
    zetTaal(g, 2);
    EXPECT_EQ(kaart("Pay *", 1, 50), "Pay $ 5,000");
    EXPECT_EQ(kaart("Repairs: * and *", 5, 40), "Repairs: $ 4,000 and $ 11,500");
}

TEST_F(KaartTekstTest, ASquareNameIsFilledInAsItIs) {
    // A "*" or "/" the slot filled in is not taken for a slot; the name still goes through the
    // term and line-break steps after it.
    g.bord.straatnaam[12] = QStringLiteral("Ster*plein");
    EXPECT_EQ(kaart("Naar * en *", 6, 12), "Naar Ster*plein en f 200");
    // The bracketed term inside the name is swapped just like one in the card text, and it comes
    // out starting in lower case.
    g.bord.straatnaam[12] = QStringLiteral("<Station> Noord");
    EXPECT_EQ(kaart("Naar *", 7, 12), "Naar station Noord");
    // A target off the board has no name.
    EXPECT_EQ(kaart("Naar * (*)", 6, 41), "Naar  (f 200)");
}

// Terms come out in the letter case of the stored term, not the case typed on the card, so "<DE
// BANK>" and "<De Bank>" both give the stored text. Setting the unbuilt term leaves "<bebouwd>"
// alone. Only the inner pair of "<<kans>>" is taken, so the outer brackets stay.
TEST_F(KaartTekstTest, TermsKeepTheirOwnLetterCase) {
    struct {
        const char* tekst;
        void (*variant)(Bord&);
        const char* verwacht;
    } const gevallen[] = {
        {"Neem een '<kans>' kaart", nullptr, "Neem een 'Kans' kaart"},
        {"<de bank> betaalt", nullptr, "de bank betaalt"},  // no capital at the start
        {"<DE BANK> betaalt", nullptr, "de bank betaalt"},
        {"<De Bank> betaalt", nullptr, "de bank betaalt"},
        {"Verlaat <de gevangenis>", nullptr, "Verlaat de gevangenis"},
        {"per <huis> en per <HOTEL>", nullptr, "per huis en per hotel"},
        {"langs <start>", nullptr, "langs Start"},
        {"<de bank> betaalt", [](Bord& b) { b.bankterm = QStringLiteral("De Spaarbank"); },
         "De Spaarbank betaalt"},
        {"<de bank> betaalt", [](Bord& b) { b.bankterm = QStringLiteral("de spaarbank"); },
         "de spaarbank betaalt"},
        {"Neem een <kans>", [](Bord& b) { b.kansterm = QStringLiteral("Toeval"); },
         "Neem een Toeval"},
        {"per <huizen>", [](Bord& b) { b.huisterm[2] = QStringLiteral("hutten"); }, "per hutten"},
        {"<bebouwd>", [](Bord& b) { b.onbebouwdterm = QStringLiteral("kaal"); }, "bebouwd"},
        // Other text in angle brackets stays as written.
        {"<alle spelers> en <arg1>", nullptr, "<alle spelers> en <arg1>"},
        {"a < b > c <kans", nullptr, "a < b > c <kans"},
        {"<<kans>>", nullptr, "<Kans>"},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.tekst);
        // The board is rebuilt for each case, so a term changed by one variant does not carry into
        // the next.
        g.bord = Bord{};
        if (c.variant) c.variant(g.bord);
        EXPECT_EQ(kaart(c.tekst, 8, 0), c.verwacht);
    }
}

// Each slash becomes one line break, also when several stand in a row or one stands at the end.
// The second and third checks show the break working beside a filled slot and a term, with a
// changed chance term reaching the text as well.
TEST_F(KaartTekstTest, SlashesBreakTheLine) {
    EXPECT_EQ(kaart("Een/twee//drie/", 8, 0), "Een\ntwee\n\ndrie\n");
    EXPECT_EQ(kaart("Betaal * boete of neem /een '<kans>' kaart", 10, 10),
              "Betaal f 10 boete of neem \neen 'Kans' kaart");
    g.bord.kansterm = QStringLiteral("Gok");
    EXPECT_EQ(kaart("Betaal * boete of neem /een '<kans>' kaart", 10, 10),
              "Betaal f 10 boete of neem \neen 'Gok' kaart");
}

// Card 5 of deck 1 gets a text first. So the empty results come from deck 0, deck 3, card 0 and
// card 17 lying outside two decks of 16 cards, not from a missing text.
TEST_F(KaartTekstTest, NoCardNoText) {
    kaart("Betaal *", 1, 10);
    EXPECT_EQ(kaartTekst(g, 0, 5), "");
    EXPECT_EQ(kaartTekst(g, 3, 5), "");
    EXPECT_EQ(kaartTekst(g, 1, 0), "");
    EXPECT_EQ(kaartTekst(g, 1, 17), "");
    EXPECT_EQ(kaartTekst(g, 1, 5), "Betaal f 10");
}

// For four built-in boards, each in its given language, all 32 cards must have raw text and come
// out with no star, angle bracket or slash left. The count of line breaks must equal the count of
// slashes in the raw text, so no slash is lost or doubled.
TEST(KaartTekstBord, EveryBuiltInCardComesOutWhole) {
    struct {
        int variant;
        int taal;
    } const borden[] = {{1, 1}, {2, 1}, {4, 2}, {6, 2}};
    for (const auto& b : borden) {
        Game g;
        zetTaal(g, b.taal);
        zetBord(g, b.variant);
        for (int stapel = 1; stapel <= 2; ++stapel) {
            for (int k = 1; k <= 16; ++k) {
                SCOPED_TRACE(testing::Message()
                             << "board " << b.variant << " deck " << stapel << " card " << k);
                const QString ruw = g.bord.kaarttekst[k][stapel];
                const QString tekst = kaartTekst(g, stapel, k);
                ASSERT_FALSE(ruw.isEmpty());
                EXPECT_FALSE(tekst.contains(u'*')) << tekst.toStdString();
                EXPECT_FALSE(tekst.contains(u'<') || tekst.contains(u'>')) << tekst.toStdString();
                EXPECT_FALSE(tekst.contains(u'/'));
                EXPECT_EQ(tekst.count(u'\n'), ruw.count(u'/'));
            }
        }
    }
}

TEST(KaartTekstBord, DutchCardsReadAsPrinted) {
    Game g;
    zetTaal(g, 1);
    zetBord(g, 1);
    g.inst.geldfactor = 1;
    // Cards whose place in the built-in Dutch decks is known.
    EXPECT_EQ(kaartTekst(g, 1, 1), "Boete wegens dronkenschap:\nbetaal f 20");
    // The card refers to the board's own name for square 2, so the check holds whatever that name
    // is.
    EXPECT_EQ(kaartTekst(g, 2, 11), "Ga terug naar " + g.bord.straatnaam[2]);
    EXPECT_EQ(kaartTekst(g, 2, 12), "Betaal f 10 boete\nof neem een Kans-kaart");
}

// Fixture for the card window: three players, with Piet as player 2 on turn, and built-in board 1.
// Both decks are ordered in reverse, so pointer p names card 17 − p. Because the pointer and the
// card number then differ, a window that took the pointer itself as the card number would show the
// wrong card.
class KansfondsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zetTaal(g, 1);
        zetBord(g, 1);
        g.inst.geldfactor = 1;
        g.inst.valuta = QStringLiteral("f");
        Spel& s = g.spel;
        s.aantalspelers = QStringLiteral("3");
        s.spelernaam[2] = QStringLiteral("Piet");
        s.beurt = 2;
        for (int d = 1; d <= 2; ++d) {
            for (int p = 1; p <= 16; ++p)
                s.kaartvolgorde[p][d] = int16_t(17 - p);
            s.kaartwijzer[d] = 7;  // card 10 of each deck
        }
    }

    // Sets which deck is drawn and where player 2, the player on turn, stands; the window reads
    // both.
    void trek(int stapel, int plek) {
        g.spel.kaartstapel = int16_t(stapel);
        g.spel.spelerplek[2] = int16_t(plek);
    }

    Game g;
    FakeScherm scherm;
};

// label1 is the name of square 8 for deck 1 and of square 3 for deck 2, in capitals, whatever
// square was landed on: the case on square 34 still shows square 3's name. EXPECT_NE proves the
// capitals really changed the text. The window title names the square landed on, and no message
// box opens.
TEST_F(KansfondsTest, ShowsTheCardAtThePointerForItsDeck) {
    struct {
        int stapel;
        int plek;
        int32_t kleur;
    } const gevallen[] = {{1, 8, kKansKleur}, {2, 3, kFondsKleur}, {2, 34, kFondsKleur}};
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.plek);
        trek(c.stapel, c.plek);
        const Kansfonds k(g, scherm);
        const QString naam = g.bord.straatnaam[c.stapel == 1 ? 8 : 3];
        EXPECT_EQ(k.label1, naam.toUpper());
        EXPECT_NE(k.label1, naam);
        EXPECT_EQ(k.shape1, c.kleur);
        EXPECT_EQ(k.label2, kaartTekst(g, c.stapel, 10));
        EXPECT_FALSE(k.label2.isEmpty());
        EXPECT_EQ(k.venstertitel, "Piet, je bent geland op " + g.bord.straatnaam[c.plek] + ".");
        EXPECT_EQ(k.ok, "OK");
        EXPECT_TRUE(scherm.berichten.empty());
    }
    EXPECT_EQ(kKansKleur, 0xFFFFC0);  // light cyan, blue in the high byte
    EXPECT_EQ(kFondsKleur, 0xC0C0FF);
}

// The timer interval is the setting plus 100, so 500 gives 600 and 1200 gives 1300. The same game
// and screen serve all cases, and each case builds a new window after setting the player kind.
TEST_F(KansfondsTest, APersonPressesOkAComputerWaits) {
    struct {
        int computer;
        int interval;
    } const gevallen[] = {{0, 500}, {1, 500}, {1, 1200}};
    for (const auto& c : gevallen) {
        SCOPED_TRACE(testing::Message() << c.computer << " " << c.interval);
        g.spel.computerspeler[2] = int16_t(c.computer);
        g.inst.computerinterval = int16_t(c.interval);
        trek(1, 8);
        Kansfonds k(g, scherm);
        EXPECT_EQ(k.timerInterval, c.interval + 100);
        EXPECT_EQ(k.timerAan, c.computer == 1);
        EXPECT_EQ(k.okZichtbaar, c.computer == 0);
        EXPECT_EQ(k.okFocus, c.computer == 0);

        // The timer closes only a computer's card; OK closes either.
        k.timer1Tick();
        EXPECT_EQ(k.gesloten, c.computer == 1);
        // Closing sets the deck number back to 0. For a person the tick leaves the card open and
        // the deck at 1 until OK is pressed.
        EXPECT_EQ(g.spel.kaartstapel, c.computer == 1 ? 0 : 1);
        k.okClick();
        EXPECT_TRUE(k.gesloten);
        EXPECT_EQ(g.spel.kaartstapel, 0);
        EXPECT_FALSE(k.timerAan);
    }
}

// Action code 15 is unknown to the window. It raises one message holding the code, the deck and
// the pointer, here " 15 2 7", with no title and an OK button. The card is still filled as a
// payment of the argument, f 30.
TEST_F(KansfondsTest, AnUnknownActionIsReportedFirst) {
    g.bord.kaartwerking[1][10][2] = 15;
    g.bord.kaartwerking[2][10][2] = 30;
    g.bord.kaarttekst[10][2] = QStringLiteral("Betaal * voor niets");
    trek(2, 18);
    const Kansfonds k(g, scherm);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].tekst, " 15 2 7");
    EXPECT_EQ(scherm.berichten[0].titel, "");
    EXPECT_EQ(scherm.berichten[0].knoppen, Knoppen::Ok);
    EXPECT_EQ(k.label2, "Betaal f 30 voor niets");

    // A card of the other deck at the same pointer is fine.
    scherm.wis();
    trek(1, 8);
    const Kansfonds kans(g, scherm);
    EXPECT_TRUE(scherm.berichten.empty());
}

// With the pointer at 0 the window still opens with the deck name in capitals and an empty card
// text, and raises no message.
TEST_F(KansfondsTest, ABrokenDeckShowsAnEmptyCardRatherThanFailing) {
    trek(1, 8);
    g.spel.kaartwijzer[1] = 0;
    const Kansfonds k(g, scherm);
    EXPECT_EQ(k.label2, "");
    EXPECT_EQ(k.label1, g.bord.straatnaam[8].toUpper());
    EXPECT_TRUE(scherm.berichten.empty());
}

}  // namespace
