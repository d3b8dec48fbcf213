// The strategies of computer players in a saved game: kept after the 298 lines, so a game of
// other computers comes back as it was saved, while the 298 lines stay exactly what a reader
// that knows nothing of strategies reads.

#include "port/stoel.h"
#include "storage/linefile.h"
#include "storage/spelbestand.h"
#include "storage/spelstanden.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Anna (person) and Bob (computer) of the small game, with Bob and the leftover player 3 made
// computers of the other strategies than the standard one.
struct SpelbestandStrategie : ::testing::Test {
    QTemporaryDir map;
    Game g = spelMetBord();
    void SetUp() override {
        kleineStand(g.spel);
        g.spel.computerspeler[3] = 1;
        g.spel.strategie[2] = uint8_t(kStrategieen - 1);  // the newest strategy
        g.spel.strategie[3] = uint8_t(Strategie::willekeurig);
    }
    // The game being played when a file is loaded: another game altogether.
    static Game anderSpel() {
        Game a = spelMetBord();
        Spelmaker(11).maak(a.bord, a.spel);
        for (int p = 1; p <= kMaxSpelers; ++p)
            a.spel.strategie[size_t(p)] =
                a.spel.computerspeler[size_t(p)] == 1 ? uint8_t(Strategie::willekeurig) : 0;
        a.spel.spelbezig = 1;
        return a;
    }
};

TEST_F(SpelbestandStrategie, ComputersOfOtherStrategiesComeBackAsSaved) {
    const QString pad = map.filePath("sterk.mp");
    ASSERT_TRUE(schrijfSpel(g, pad));
    const auto regels = readLineFile(pad);
    ASSERT_TRUE(regels);
    ASSERT_EQ(regels->size(), kSpelbestandMetStrategieRegels);
    EXPECT_EQ((*regels)[298], "Computerstrategie");
    EXPECT_EQ((*regels)[299], "standard");  // Anna, a person
    EXPECT_EQ((*regels)[300], strategienaam(Strategie(kStrategieen - 1)));
    EXPECT_EQ((*regels)[301], "random");
    EXPECT_EQ((*regels)[302], "standard");

    Game geladen = anderSpel();
    const SpelLezing lezing = laadSpel(geladen, pad);
    ASSERT_TRUE(lezing.gelukt()) << leesfoutTekst(lezing.fout, 2).toStdString();
    for (int p = 1; p <= kMaxSpelers; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(geladen.spel.strategie[size_t(p)], g.spel.strategie[size_t(p)]);
        EXPECT_EQ(geladen.spel.computerspeler[size_t(p)], g.spel.computerspeler[size_t(p)]);
    }
    EXPECT_EQ(spelRegels(geladen), *regels);
}

// What a reader that stops at line 298 sees: the game as a save of standard computers writes
// it, so it loads the same players with standard computers.
TEST_F(SpelbestandStrategie, The298LinesAreThoseOfTheSameGameWithStandardComputers) {
    Game standaard = g;
    standaard.spel.strategie = {};
    const QStringList met = spelRegels(g);
    const QStringList zonder = spelRegels(standaard);
    ASSERT_EQ(zonder.size(), kSpelbestandRegels);
    EXPECT_EQ(met.mid(0, kSpelbestandRegels), zonder);
}

TEST_F(SpelbestandStrategie, AGameOfStandardComputersIsSavedIn298LinesAsAlways) {
    g.spel.strategie = {};
    // A person keeps no strategy, whatever the game held for that number.
    g.spel.strategie[1] = uint8_t(Strategie::willekeurig);
    EXPECT_EQ(spelRegels(g).size(), kSpelbestandRegels);
}

TEST_F(SpelbestandStrategie, AnOldFileOrOtherLinesPast298LoadStandardComputers) {
    g.spel.strategie = {};
    const QStringList oud = spelRegels(g);
    const QStringList gevallen[] = {
        oud,
        oud + QStringList{QString()},
        oud + QStringList{QStringLiteral("iets anders"), QStringLiteral("strong")},
    };
    for (const QStringList& regels : gevallen) {
        SCOPED_TRACE(regels.size());
        // The game loaded into held computers of another strategy: none of it stays.
        Game geladen = anderSpel();
        const QString pad = map.filePath("oud.mp");
        ASSERT_TRUE(writeLineFile(pad, regels));
        const SpelLezing lezing = laadSpel(geladen, pad);
        ASSERT_TRUE(lezing.gelukt()) << leesfoutTekst(lezing.fout, 2).toStdString();
        EXPECT_EQ(geladen.spel.strategie, (std::array<uint8_t, kMaxSpelers + 1>{}));
        EXPECT_EQ(geladen.spel.computerspeler[2], 1);
    }
}

TEST_F(SpelbestandStrategie, APersonNamedWithAStrategyIsStillAPerson) {
    QStringList regels = spelRegels(g);
    regels[299] = QStringLiteral("random");  // Anna
    const SpelLezing lezing = leesSpelRegels(regels, g);
    ASSERT_TRUE(lezing.gelukt());
    EXPECT_EQ(lezing.stand->computerspeler[1], 0);
    EXPECT_EQ(lezing.stand->strategie[1], 0);
}

TEST_F(SpelbestandStrategie, ADamagedStrategyIsRefusedAtItsLineAndChangesNothing) {
    const struct {
        const char* naam;
        int regel;  // replaced; 0 = none
        const char* tekst;
        int afgekapt;  // lines kept; 0 = all
        Leesreden reden;
        int foutregel;
    } gevallen[] = {
        {"unknown name", 301, "clever", 0, Leesreden::OnbekendeStrategie, 301},
        {"a number", 302, " 2 ", 0, Leesreden::OnbekendeStrategie, 302},
        {"empty", 305, "", 0, Leesreden::OnbekendeStrategie, 305},
        {"letter case", 300, "Standard", 0, Leesreden::OnbekendeStrategie, 300},
        {"cut after the heading", 0, "", 299, Leesreden::Ontbreekt, 300},
        {"cut short", 0, "", 303, Leesreden::Ontbreekt, 304},
    };
    for (const auto& s : gevallen) {
        SCOPED_TRACE(s.naam);
        QStringList regels = spelRegels(g);
        if (s.regel > 0) regels[s.regel - 1] = QString::fromUtf8(s.tekst);
        if (s.afgekapt > 0) regels = regels.mid(0, s.afgekapt);
        const QString pad = map.filePath("kapot.mp");
        ASSERT_TRUE(writeLineFile(pad, regels));

        Game geladen = anderSpel();
        const Spel voor = geladen.spel;
        const SpelLezing lezing = laadSpel(geladen, pad);
        EXPECT_FALSE(lezing.gelukt());
        EXPECT_EQ(lezing.fout.reden, s.reden);
        EXPECT_EQ(lezing.fout.regel, s.foutregel);
        EXPECT_EQ(lezing.fout.plek.veld, SpelVeld::Strategie);
        EXPECT_EQ(lezing.fout.plek.index, s.foutregel - 299);
        EXPECT_TRUE(geladen.spel == voor);
    }
}

TEST_F(SpelbestandStrategie, TheMessageNamesThePlayerAndTheKnownStrategies) {
    QStringList regels = spelRegels(g);
    regels[300] = QStringLiteral("clever");
    const Leesfout fout = leesSpelRegels(regels, g).fout;
    const QString en = leesfoutTekst(fout, 2);
    const QString nl = leesfoutTekst(fout, 1);
    EXPECT_TRUE(
        en.startsWith("This saved game is damaged (line 301: the computer strategy of "
                      "player 2 should be one of standard, random"))
        << en.toStdString();
    EXPECT_TRUE(en.endsWith(", but the line reads “clever”) and has not been loaded."))
        << en.toStdString();
    EXPECT_TRUE(
        nl.startsWith("Dit opgeslagen spel is beschadigd (regel 301: de "
                      "computerstrategie van speler 2 moet een van deze zijn: standard, "
                      "random"))
        << nl.toStdString();
    EXPECT_TRUE(nl.endsWith(", maar er staat “clever”) en is niet geladen.")) << nl.toStdString();
}

}  // namespace
