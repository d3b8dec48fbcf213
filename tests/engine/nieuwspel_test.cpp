// The new-game dialog: seats, the person/computer pairing, colours, house rules, and what
// starting the game leaves in the game and in the settings file.

#include "engine/nieuwspel.h"

#include "port/stoel.h"
#include "state/game.h"
#include "storage/instellingen.h"
#include "storage/linefile.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using R = Nieuwspel::Regel;

// Fixture that points the program path at a temporary directory, so the settings file is written
// there, and sets language 1, board 1 and default settings. Player count "6" lets tests see
// whether a start changed it.
class NieuwspelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        g.prog.programmapad = dir.path() + u'/';
        zetTaal(g, 1);
        zetBord(g, 1);
        zetStandaardInstellingen(g.inst, 1);
        g.spel.aantalspelers = QStringLiteral("6");  // as a new game leaves it
        g.spel.metpot = 1;
    }

    // Builds a fresh dialog, freeing any earlier one. The write callback counts its calls in
    // geschreven and writes the settings only while schrijfLukt is true, so a test can make the
    // write fail.
    Nieuwspel& open() {
        venster = std::make_unique<Nieuwspel>(g, scherm, [this] {
            ++geschreven;
            // With schrijfLukt false the && stops before writing, and the callback reports
            // failure.
            return schrijfLukt && schrijfInstellingen(g);
        });
        return *venster;
    }

    // Settings file as a list of lines, or an empty list when it cannot be read.
    QStringList bestand() const { return readLineFile(instellingenPad(g)).value_or(QStringList()); }
    // Line of the settings file for row r, column k (1..4), name (5) or colour (6).
    static int regel(int r, int k) { return 17 + 6 * (r - 1) + (k - 1); }

    // Unticks all six seats, then ticks only the given ones, so which seats take part does not
    // depend on the remembered settings.
    void alleenStoelen(const std::vector<int>& meedoen) {
        for (int i = 1; i <= 6; ++i)
            venster->check1Click(i, false);
        for (int i : meedoen)
            venster->check1Click(i, true);
    }

    QTemporaryDir dir;
    Game g;
    FakeScherm scherm;
    std::unique_ptr<Nieuwspel> venster;
    int geschreven = 0;
    bool schrijfLukt = true;
};

TEST_F(NieuwspelTest, CaptionsComeFromTheLanguageWithTheBoardsTerms) {
    // Each case gives a language, an optional change to the board's terms, and the captions
    // expected.
    struct {
        int taal;
        void (*bord)(Bord&);
        const char* titel;
        const char* mens;
        const char* kleur;
        const char* check8;
        const char* check10;
        const char* check4;
        const char* check9;
        const char* start;
    } const gevallen[] = {
        {1, nullptr, "Nieuw spel starten", "Mens ", "Selecteer kleur",
         "Onbeperkt aantal huizen en hotels",
         "Wachten met huizen bouwen tot alle straten verkocht zijn",
         "Dubbel salaris bij landen op Start",
         "Bij faillissement gaan bezittingen altijd naar de bank", "Beginnen maar..."},
        {1,
         [](Bord& b) {
             // Replacing the board's words for houses, streets, start and bank shows that the
             // captions take them from the board.
             b.huisterm[2] = QStringLiteral("hutten");
             b.straatterm[2] = QStringLiteral("lanen");
             b.startterm = QStringLiteral("Begin");
             b.bankterm = QStringLiteral("de Spaarbank");
         },
         "Nieuw spel starten", "Mens ", "Selecteer kleur", "Onbeperkt aantal hutten en hotels",
         "Wachten met hutten bouwen tot alle lanen verkocht zijn",
         "Dubbel salaris bij landen op Begin",
         "Bij faillissement gaan bezittingen altijd naar de Spaarbank", "Beginnen maar..."},
        {2, nullptr, "Start new game", "Human", "Choose colour", "Unlimited houses and hotels",
         "Wait with building houses until all properties have been sold",
         "Collect double salary when landing on Go", "On bankruptcy the Bank collects all property",
         "Let's go!"},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.check8);
        zetTaal(g, c.taal);
        zetBord(g, 1);
        // Board 1 is reloaded each round so one case's terms do not carry into the next.
        if (c.bord) c.bord(g.bord);
        // Opened after the language and board are set, so the captions reflect this case.
        const Nieuwspel& v = open();
        EXPECT_EQ(v.venstertitel, c.titel);
        EXPECT_EQ(v.label2, c.mens);
        EXPECT_EQ(v.command2, c.kleur);
        EXPECT_EQ(v.regeltekst[R::Check8], c.check8);
        EXPECT_EQ(v.regeltekst[R::Check10], c.check10);
        EXPECT_EQ(v.regeltekst[R::Check4], c.check4);
        EXPECT_EQ(v.regeltekst[R::Check9], c.check9);
        EXPECT_EQ(v.command1, c.start);
    }
}

TEST_F(NieuwspelTest, CaptionsTakeNoCapitalWhereTheLineHasNone) {
    // Line 46 is used as it stands; every other caption goes through the formatter.
    g.taal.taaltekst[46] = QStringLiteral("kies <huizen>");
    g.taal.taaltekst[41] = QStringLiteral("naam");
    const Nieuwspel& v = open();
    EXPECT_EQ(v.command2, "kies <huizen>");
    EXPECT_EQ(v.label1, "Naam");
}

TEST_F(NieuwspelTest, LoadShowsTheRememberedChoicesWithOneBoxOfEachPairTicked) {
    // Indexed by row, then column.
    auto& k = g.inst.nieuwspelkeuze;
    // Columns: (unused), takes part, person, computer, house rule.
    k[1] = {0, 1, 1, 1, 0};  // both boxes: shown as what it starts as, a computer
    k[2] = {0, 0, 0, 0, 0};  // neither, not taking part: a person
    k[3] = {0, 1, 1, 0, 0};
    k[4] = {0, 1, 0, 1, 0};
    // Column 4 holds the house-rule ticks, with the row given by the Regel value.
    for (R r : {R::Check3, R::Check6, R::Check10})
        k[r][4] = 1;
    g.inst.nieuwspelnaam[2] = QStringLiteral("Truus");
    g.inst.nieuwspelkleur[2] = 0x123456;
    const Nieuwspel& v = open();

    EXPECT_TRUE(v.stoel[1].check1 && !v.stoel[1].mens && v.stoel[1].compu);
    EXPECT_TRUE(!v.stoel[2].check1 && v.stoel[2].mens && !v.stoel[2].compu);
    EXPECT_TRUE(v.stoel[3].check1 && v.stoel[3].mens && !v.stoel[3].compu);
    EXPECT_TRUE(v.stoel[4].check1 && !v.stoel[4].mens && v.stoel[4].compu);
    EXPECT_EQ(v.stoel[2].naampje, "Truus");
    EXPECT_EQ(v.stoel[2].kleurtje, 0x123456);
    // Only the three rules ticked above show as ticked.
    for (R r : Nieuwspel::kRegels)
        EXPECT_EQ(v.regel[r], r == R::Check3 || r == R::Check6 || r == R::Check10) << int(r);
    // Dealing the streets greys out waiting for them to be sold.
    EXPECT_FALSE(v.check10Enabled);
}

TEST_F(NieuwspelTest, PersonAndComputerBoxesPair) {
    // Each case gives seat 4's boxes before, which box is clicked, and the boxes expected after.
    struct {
        bool mens, compu;
        bool klikMens;
        bool naMens, naCompu;
    } const gevallen[] = {
        {false, false, true, true, false}, {false, false, false, false, true},
        {true, false, true, true, false},  // a ticked person box stays ticked
        {true, false, false, false, true}, {false, true, false, false, true},
        {false, true, true, true, false},  {true, true, true, true, false},
        {true, true, false, false, true},
    };
    Nieuwspel& v = open();
    // All cases share one dialog; each sets seat 4's boxes first so none depends on the previous
    // one.
    for (const auto& c : gevallen) {
        SCOPED_TRACE(testing::Message() << c.mens << c.compu << c.klikMens);
        v.stoel[4].mens = c.mens;
        v.stoel[4].compu = c.compu;
        // Copy of the neighbouring seat, to check that a click changes only its own seat.
        const auto buur = v.stoel[5];
        if (c.klikMens)
            v.mensClick(4);
        else
            v.compuClick(4);
        EXPECT_EQ(v.stoel[4].mens, c.naMens);
        EXPECT_EQ(v.stoel[4].compu, c.naCompu);
        EXPECT_EQ(v.stoel[5].mens, buur.mens);
        EXPECT_EQ(v.stoel[5].compu, buur.compu);
    }
}

TEST_F(NieuwspelTest, DealingTheStreetsGreysOutWaitingButKeepsItsValue) {
    Nieuwspel& v = open();
    // Check10 is ticked before Check6, to show that greying it out keeps its tick.
    v.regelClick(R::Check10, true);
    v.regelClick(R::Check6, true);
    EXPECT_FALSE(v.check10Enabled);
    EXPECT_TRUE(v.regel[R::Check10]);
    v.regelClick(R::Check6, false);
    EXPECT_TRUE(v.check10Enabled);
    EXPECT_TRUE(v.regel[R::Check10]);

    // Greyed out but ticked still counts.
    v.regelClick(R::Check6, true);
    // Check6 is ticked again before the start, so Check10 is greyed but still ticked, and the game
    // takes the tick.
    v.command1Click();
    EXPECT_EQ(g.spel.wachtenmetbouwen, 1);
    EXPECT_EQ(g.spel.stratenverdelen, 1);
}

TEST_F(NieuwspelTest, PlayersAreNumberedInSeatOrderSkippingSeatsThatDoNotTakePart) {
    Nieuwspel& v = open();
    // Seats 2, 4 and 5 take part; seats 1, 3 and 6 do not.
    alleenStoelen({2, 4, 5});
    for (int i = 1; i <= 6; ++i) {
        v.naampjeChange(i, QStringLiteral("Stoel %1").arg(i));
        v.stoel[i].kleurtje = 1000 + i;
    }
    v.compuClick(4);
    v.mensClick(2);
    // Seat 5 keeps neither box ticked: a person.
    v.stoel[5].mens = v.stoel[5].compu = false;
    v.command1Click();

    EXPECT_TRUE(v.gesloten);
    EXPECT_EQ(g.spel.aantalspelers, "3");
    // Maps player number to seat, with index 0 unused: players 1, 2 and 3 come from seats 2, 4 and
    // 5. Only player 2, from seat 4 where compuClick was done, is a computer.
    const int stoelVan[] = {0, 2, 4, 5};
    const int computer[] = {0, 0, 1, 0};
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(g.spel.spelernaam[p], QStringLiteral("Stoel %1").arg(stoelVan[p]));
        EXPECT_EQ(g.spel.spelerkleur[p], 1000 + stoelVan[p]);
        EXPECT_EQ(g.spel.computerspeler[p], computer[p]) << p;
    }
    EXPECT_TRUE(scherm.berichten.empty());
}

TEST_F(NieuwspelTest, BothBoxesTickedStartsAsAComputer) {
    // Row 1 has both the person and the computer box ticked; row 2 has the person box alone.
    g.inst.nieuwspelkeuze[1] = {0, 1, 1, 1, 0};
    g.inst.nieuwspelkeuze[2] = {0, 1, 1, 0, 0};
    Nieuwspel& v = open();
    alleenStoelen({1, 2});
    v.command1Click();
    EXPECT_EQ(g.spel.computerspeler[1], 1);
    EXPECT_EQ(g.spel.computerspeler[2], 0);
    // Remembered as shown: the computer box alone.
    EXPECT_EQ(g.inst.nieuwspelkeuze[1][2], 0);
    EXPECT_EQ(g.inst.nieuwspelkeuze[1][3], 1);
}

TEST_F(NieuwspelTest, FewerThanTwoSeatsStartNothing) {
    Nieuwspel& v = open();
    // No seats and a single seat are both too few; the name typed in seat 3 must not reach the
    // game.
    for (const std::vector<int>& meedoen : {std::vector<int>{}, std::vector<int>{3}}) {
        alleenStoelen(meedoen);
        v.naampjeChange(3, QStringLiteral("Alleen"));
        v.command1Click();
        EXPECT_FALSE(v.gesloten);
        EXPECT_FALSE(v.kanBeginnen());
        // Still the fixture's "6": a refused start leaves the player count alone.
        EXPECT_EQ(g.spel.aantalspelers, "6");
        EXPECT_NE(g.spel.spelernaam[1], "Alleen");
        EXPECT_EQ(geschreven, 0);
        // No settings file is created by a refused start.
        EXPECT_FALSE(QFile::exists(instellingenPad(g)));
        EXPECT_TRUE(scherm.berichten.empty());
    }
    // Seat 6 together with seat 3 makes two seats, enough to start; player 1 is then seat 3, named
    // "Alleen".
    v.check1Click(6, true);
    v.command1Click();
    EXPECT_TRUE(v.gesloten);
    EXPECT_EQ(g.spel.aantalspelers, "2");
    EXPECT_EQ(g.spel.spelernaam[1], "Alleen");
    EXPECT_EQ(geschreven, 1);
}

TEST_F(NieuwspelTest, HouseRulesSetTheGame) {
    // Each rule box, the Spel field it sets through a pointer to member, and the value it gives
    // when ticked. Check2 is the inverted one: ticked gives hypotheekrente 0.
    struct {
        R box;
        int16_t Spel::*waarde;
        int aan;  // value when the box is ticked
    } const gevallen[] = {
        {R::Check3, &Spel::metpot, 1},
        {R::Check2, &Spel::hypotheekrente, 0},
        {R::Check8, &Spel::onbeperktbouwen, 1},
        {R::Check6, &Spel::stratenverdelen, 1},
        {R::Check10, &Spel::wachtenmetbouwen, 1},
        {R::Check4, &Spel::dubbelsalaris, 1},
        {R::Check9, &Spel::faillietbank, 1},
    };
    for (const auto& c : gevallen) {
        for (bool aangevinkt : {true, false}) {
            SCOPED_TRACE(testing::Message() << int(c.box) << " " << aangevinkt);
            Nieuwspel& v = open();
            for (R r : Nieuwspel::kRegels)
                v.regelClick(r, r == c.box ? aangevinkt : !aangevinkt);
            v.command1Click();
            // With aan 1 the field follows the tick; with aan 0 it is the reverse, 1 - aan.
            EXPECT_EQ(g.spel.*c.waarde, aangevinkt ? c.aan : 1 - c.aan);
            // Every other rule took the opposite box value.
            for (const auto& ander : gevallen) {
                if (ander.box == c.box) continue;
                EXPECT_EQ(g.spel.*ander.waarde, !aangevinkt ? ander.aan : 1 - ander.aan)
                    << int(ander.box);
            }
        }
    }
}

TEST_F(NieuwspelTest, StartingRemembersEverythingInTheSettingsFile) {
    auto& k = g.inst.nieuwspelkeuze;
    // Rows 7..9 carry values the dialog never shows; rows 4 and 6 of column 4 hold no rule.
    k[7] = {0, 1, 0, 1, 0};
    k[8] = {0, 0, 1, 1, 0};
    k[4][4] = 1;
    k[6][4] = 1;
    g.inst.nieuwspelnaam[7] = QStringLiteral("reserve");
    g.inst.nieuwspelkleur[9] = 4242;

    Nieuwspel& v = open();
    alleenStoelen({1, 3, 6});
    v.naampjeChange(3, QStringLiteral("Karel"));
    v.compuClick(6);
    v.mensClick(3);
    v.stoel[6].kleurtje = 255;
    // Only Check2, Check9 and Check10 are ticked.
    for (R r : Nieuwspel::kRegels)
        v.regelClick(r, r == R::Check2 || r == R::Check9 || r == R::Check10);
    v.command1Click();
    ASSERT_EQ(geschreven, 1);

    const QStringList regels = bestand();
    ASSERT_EQ(regels.size(), kInstellingRegels);
    // Indexed by seat, with index 0 unused: seats 1, 3 and 6 take part.
    const int meedoen[] = {0, 1, 0, 1, 0, 0, 1};
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(regels[regel(i, 1) - 1], numberLine(meedoen[i]));
        EXPECT_EQ(regels[regel(i, 2) - 1], numberLine(v.stoel[i].mens));
        EXPECT_EQ(regels[regel(i, 3) - 1], numberLine(v.stoel[i].compu));
        EXPECT_EQ(regels[regel(i, 5) - 1], v.stoel[i].naampje);
        EXPECT_EQ(regels[regel(i, 6) - 1], numberLine(v.stoel[i].kleurtje));
    }
    EXPECT_EQ(regels[regel(3, 5) - 1], "Karel");
    // Numbers are written with a space on each side, as in " 255 ".
    EXPECT_EQ(regels[regel(6, 6) - 1], " 255 ");
    EXPECT_EQ(regels[regel(6, 3) - 1], " 1 ");
    EXPECT_EQ(regels[regel(3, 2) - 1], " 1 ");
    // Expected column 4 for rows 1 to 9, with index 0 unused: the three ticks land in rows 1, 8
    // and 9, and the 1s placed in rows 4 and 6 are written as 0.
    const int kolom4[] = {0, 1, 0, 0, 0, 0, 0, 0, 1, 1};
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(regels[regel(r, 4) - 1], numberLine(kolom4[r])) << r;
    EXPECT_EQ(regels[regel(7, 1) - 1], " 1 ");
    EXPECT_EQ(regels[regel(7, 2) - 1], " 0 ");
    EXPECT_EQ(regels[regel(7, 3) - 1], " 1 ");
    EXPECT_EQ(regels[regel(8, 1) - 1], " 0 ");
    EXPECT_EQ(regels[regel(8, 2) - 1], " 1 ");
    EXPECT_EQ(regels[regel(7, 5) - 1], "reserve");
    EXPECT_EQ(regels[regel(9, 6) - 1], " 4242 ");

    // The next game's dialog shows the same again. Opening it frees this one, so what this
    // one showed is copied first.
    const auto stoelen = v.stoel;
    const auto vinkjes = v.regel;
    Nieuwspel& weer = open();
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(weer.stoel[i].check1, stoelen[i].check1);
        EXPECT_EQ(weer.stoel[i].naampje, stoelen[i].naampje);
        EXPECT_EQ(weer.stoel[i].kleurtje, stoelen[i].kleurtje);
    }
    for (R r : Nieuwspel::kRegels)
        EXPECT_EQ(weer.regel[r], vinkjes[r]);
}

TEST_F(NieuwspelTest, ChoosingAColourShowsItOnlyUntilTheStart) {
    Nieuwspel& v = open();
    const int32_t voor = v.stoel[2].kleurtje;
    // The fake colour picker first returns nothing, as on a cancel, then 0x00FF00.
    scherm.kleuren = {std::nullopt, 0x00FF00};
    v.command2Click(2);  // cancelled
    EXPECT_EQ(v.stoel[2].kleurtje, voor);
    v.command2Click(2);
    EXPECT_EQ(v.stoel[2].kleurtje, 0x00FF00);
    // The new colour is only in the dialog; the remembered settings take it at the start.
    EXPECT_EQ(g.inst.nieuwspelkleur[2], voor);
    v.command1Click();
    EXPECT_EQ(g.inst.nieuwspelkleur[2], 0x00FF00);
}

TEST_F(NieuwspelTest, DefaultColoursAreRememberedAtOnceAndWrittenAtTheStart) {
    for (int i = 1; i <= 6; ++i)
        g.inst.nieuwspelkleur[i] = 7 * i;
    g.inst.nieuwspelkleur[7] = 99;
    Nieuwspel& v = open();
    v.command3Click();
    // Default colour per seat, with index 0 unused. The button sets the dialog and the remembered
    // settings at once and leaves row 7's 99 alone.
    const int32_t standaard[] = {0, 16744576, 8421631, 8454143, 8454016, 16744703, 8438015};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(v.stoel[i].kleurtje, standaard[i]);
        EXPECT_EQ(g.inst.nieuwspelkleur[i], standaard[i]);
    }
    EXPECT_EQ(g.inst.nieuwspelkleur[7], 99);
    v.command1Click();
    const QStringList regels = bestand();
    ASSERT_EQ(regels.size(), kInstellingRegels);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(regels[regel(i, 6) - 1], numberLine(standaard[i]));
}

TEST_F(NieuwspelTest, AFailedSettingsWriteStillStartsTheGame) {
    // The write callback reports failure, yet the start must still fill the game and the
    // remembered names.
    schrijfLukt = false;
    Nieuwspel& v = open();
    v.naampjeChange(1, QStringLiteral("Anna"));
    v.command1Click();
    EXPECT_EQ(geschreven, 1);
    EXPECT_TRUE(v.gesloten);
    EXPECT_EQ(g.spel.spelernaam[1], "Anna");
    EXPECT_EQ(g.inst.nieuwspelnaam[1], "Anna");
}

TEST_F(NieuwspelTest, ClosingTheWindowCancelsWithoutStarting) {
    // With enough seats or not, a close is not a start: nothing is taken, nothing written.
    for (const std::vector<int>& meedoen : {std::vector<int>{5}, std::vector<int>{1, 5}}) {
        Nieuwspel& v = open();
        alleenStoelen(meedoen);
        v.naampjeChange(5, QStringLiteral("Vijf"));
        EXPECT_TRUE(v.closeRequest());
        EXPECT_TRUE(v.gesloten);
        EXPECT_TRUE(v.geannuleerd);
        EXPECT_EQ(g.spel.aantalspelers, "6");
        EXPECT_NE(g.spel.spelernaam[1], "Vijf");
        EXPECT_NE(g.inst.nieuwspelnaam[5], "Vijf");
        EXPECT_EQ(geschreven, 0);
    }

    // Once started, a late close changes nothing.
    Nieuwspel& v = open();
    alleenStoelen({1, 2});
    v.command1Click();
    // A close after the start is still accepted, but it does not count as a cancel.
    EXPECT_TRUE(v.closeRequest());
    EXPECT_FALSE(v.geannuleerd);
    EXPECT_EQ(g.spel.aantalspelers, "2");
}

TEST_F(NieuwspelTest, NamesAreTakenAsTypedOnOneLine) {
    Nieuwspel& v = open();
    v.naampjeChange(1, QStringLiteral("  Jan  "));
    // The \r\n pair becomes two spaces, leading and trailing spaces stay, and an empty name is
    // accepted.
    v.naampjeChange(2, QStringLiteral("Piet\r\nHein"));
    v.naampjeChange(3, QString());
    v.command1Click();
    EXPECT_EQ(g.spel.spelernaam[1], "  Jan  ");
    EXPECT_EQ(g.spel.spelernaam[2], "Piet  Hein");
    EXPECT_EQ(g.spel.spelernaam[3], "");
    const QStringList regels = bestand();
    ASSERT_EQ(regels.size(), kInstellingRegels);
    // The file holds the name on one line, so a typed line break cannot shift the settings file's
    // later lines.
    EXPECT_EQ(regels[regel(2, 5) - 1], "Piet  Hein");
}

}  // namespace

namespace {

// The strong computer is a third box beside the person and the computer: the one clicked ends
// up the only one ticked, from whatever the seat showed.
TEST_F(NieuwspelTest, PersonComputerAndStrongComputerBoxesActAsAGroup) {
    // Which of the three boxes a case clicks.
    enum Klik { mens, compu, sterk };
    struct {
        bool mens, compu, sterk;
        Klik klik;
    } const gevallen[] = {
        {true, false, false, sterk}, {false, true, false, sterk},  {false, false, true, sterk},
        {true, true, false, sterk},  {false, false, false, sterk}, {false, false, true, mens},
        {false, false, true, compu}, {true, false, true, compu},   {true, true, true, mens},
    };
    Nieuwspel& v = open();
    for (const auto& c : gevallen) {
        SCOPED_TRACE(testing::Message() << c.mens << c.compu << c.sterk << int(c.klik));
        // Seat 2 is rebuilt in full from each case, so cases do not depend on each other.
        v.stoel[2] = {true, QStringLiteral("Max"), c.mens, c.compu, c.sterk, 0};
        // Seat 3 is copied to check that the click leaves the neighbouring seat as it was.
        const auto buur = v.stoel[3];
        if (c.klik == mens) v.mensClick(2);
        if (c.klik == compu) v.compuClick(2);
        if (c.klik == sterk) v.sterkClick(2);
        EXPECT_EQ(v.stoel[2].mens, c.klik == mens);
        EXPECT_EQ(v.stoel[2].compu, c.klik == compu);
        EXPECT_EQ(v.stoel[2].sterk, c.klik == sterk);
        EXPECT_EQ(v.stoel[3].sterk, buur.sterk);
        EXPECT_EQ(v.stoel[3].compu, buur.compu);
    }
    // Seats outside 1..6 are no seats.
    v.sterkClick(0);
    v.sterkClick(7);
}

TEST_F(NieuwspelTest, AStrongSeatStartsAStrongComputerAndIsRememberedAsAComputer) {
    Nieuwspel& v = open();
    alleenStoelen({1, 2, 4});
    v.mensClick(1);
    v.sterkClick(2);
    v.compuClick(4);
    EXPECT_FALSE(v.stoel[1].sterk);  // a new window shows no seat strong
    v.command1Click();
    ASSERT_TRUE(v.gesloten);
    const Spel& s = g.spel;
    EXPECT_EQ(s.aantalspelers, "3");
    EXPECT_EQ(s.computerspeler[1], 0);
    // strategie holds the Strategie value as a byte.
    EXPECT_EQ(s.strategie[1], uint8_t(Strategie::standaard));
    EXPECT_EQ(s.computerspeler[2], 1);
    EXPECT_EQ(s.strategie[2], uint8_t(Strategie::sterk));
    EXPECT_EQ(s.computerspeler[3], 1);
    EXPECT_EQ(s.strategie[3], uint8_t(Strategie::standaard));
    // The settings file holds 0 or 1 in the computer column; the strong seat is a 1 there.
    const QStringList f = bestand();
    // Row 2 is seat 2, the strong one: 0 in the person column and 1 in the computer column.
    EXPECT_EQ(f.value(regel(2, 2) - 1), " 0 ");
    EXPECT_EQ(f.value(regel(2, 3) - 1), " 1 ");
}

TEST_F(NieuwspelTest, TheStrongColumnIsNamedInBothLanguagesAndInEnglishForALanguageFile) {
    const struct {
        int taal;
        const char* kop;
        const char* toegang;
    } gevallen[] = {
        {1, "Computer (sterk)", "Computer (sterk), stoel 3"},
        {2, "Computer (strong)", "Computer (strong), seat 3"},
        {0, "Computer (strong)", "Computer (strong), seat 3"},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.taal);
        // The language is set directly in g.inst.taal, and the dialog opened next reads it.
        // Language 0, a language file, expects the English texts.
        g.inst.taal = int16_t(c.taal);
        Nieuwspel& v = open();
        EXPECT_EQ(v.labelSterk, c.kop);
        // toegang joins the label with the seat number, in the dialog's language.
        EXPECT_EQ(v.toegang(v.labelSterk, 3), c.toegang);
    }
}

}  // namespace
