/*
 * Tests writing a game to a saved file and reading it back: schrijfSpel writes a Game, laadSpel
 * loads a file into another Game, and spelRegels and leesSpelRegels do the same on a line list in
 * memory. Each test gets a temporary folder and two games with the price table read: bron to write
 * from and doel to load into, filled by kleineStand or Spelmaker.
 */
#include "storage/spelbestand.h"

#include "storage/linefile.h"
#include "storage/spelstanden.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads the file raw, with no decoding, so the bytes can be compared exactly. A file that won't
// open gives an empty array, which then fails the byte checks.
QByteArray inhoud(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

struct Spelbestand : ::testing::Test {
    QTemporaryDir map;
    Game bron = spelMetBord();
    Game doel = spelMetBord();

    QString pad(const char* naam = "spel.mp") const { return map.filePath(naam); }

    void schrijfRegels(const QStringList& regels, const char* naam = "spel.mp") {
        ASSERT_TRUE(writeLineFile(pad(naam), regels));
    }
};

TEST_F(Spelbestand, WritesTheExactBytes) {
    kleineStand(bron.spel);
    ASSERT_TRUE(schrijfSpel(bron, pad()));
    const QByteArray bytes = inhoud(pad());

    // The header and the first two player blocks, byte for byte.
    const QByteArray begin(
        "Windmolenteam Kavelrij\r\nKavelrij 4.2\r\n"
        " 255 \r\nAnna\r\n 0 \r\n 192.5 \r\n 0 \r\n 12 \r\n 0 \r\n 0 \r\n"
        " 16711680 \r\nBob, de Bouwer\r\n 10 \r\n 1500 \r\n 1 \r\n 0 \r\n 2 \r\n 1 \r\n"
        " 0 \r\nRen\xE9\r\n 0 \r\n 40 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n");
    // Each player block is eight lines, in the order kleineStand sets them: colour, name, loan
    // debt, money, free cards, square, jail turns, computer flag. Numbers get a blank on both
    // sides; names are written bare.
    EXPECT_TRUE(bytes.startsWith(begin)) << bytes.left(begin.size()).toStdString();

    EXPECT_TRUE(bytes.endsWith(" 0 \r\n 1 \r\n"));
    // Equal counts of CRLF, LF and CR show that every line ends in CRLF and that no lone CR or LF
    // sits inside a line.
    EXPECT_EQ(bytes.count("\r\n"), kSpelbestandRegels);
    EXPECT_EQ(bytes.count('\n'), kSpelbestandRegels);
    EXPECT_EQ(bytes.count('\r'), kSpelbestandRegels);

    const QList<QByteArray> regels = bytes.split('\n');
    ASSERT_EQ(regels.size(), kSpelbestandRegels + 1);
    struct {
        int regel;
        const char* tekst;
    } verwacht[] = {
        {43, " 0 "},    // player 6 colour
        {51, "2"},      // number of players, without blanks
        {52, " 1 "},    // turn
        {53, " 1 "},    // doubles
        {54, " 7 "},    // round
        {55, " 350 "},  // pot
        {56, " 0 "},    // square 1: owner
        {61, " 1 "},    // square 2: owner, houses, mortgage, rent earned, visits
        {62, " 3 "},    //
        {63, " 0 "},    //
        {64, " 120 "},  //
        {65, " 4 "},    //
        {81, " 2 "},    // square 6: owner 2, mortgaged
        {83, " 1 "},    //
        {256, " 3 "},   // deck 1 pointer and first and last card
        {257, " 16 "},  //
        {272, " 1 "},   //
        {273, " 16 "},  // deck 2 pointer and first card
        {274, " 1 "},   //
        {290, " 1 "},   // mortgage interest
        {291, " 0 "},   // double salary
        {292, " 1 "},   // pot
        {293, " 1 "},   // always 1
        {294, " 0 "},   // deal streets
        {295, ""},      // always empty
        {296, " 0 "},   // unlimited building
        {297, " 0 "},   // bankruptcy to the bank
        {298, " 1 "},   // wait before building
    };
    // Splitting on LF leaves the CR on each piece, and the table is 1-based, so line v.regel is
    // piece v.regel − 1 ending in '\r'.
    for (auto v : verwacht)
        EXPECT_EQ(regels[v.regel - 1], QByteArray(v.tekst) + '\r') << "regel " << v.regel;
}

TEST_F(Spelbestand, LineBreaksInANameCannotShiftTheFile) {
    kleineStand(bron.spel);
    bron.spel.spelernaam[1] = QStringLiteral("An\r\nna");
    const QStringList regels = spelRegels(bron);
    ASSERT_EQ(regels.size(), kSpelbestandRegels);
    EXPECT_EQ(regels[3], "An  na");
}

// Seed 7 makes the 200 games the same on every run, so a stand number from the trace can be
// replayed.
TEST_F(Spelbestand, RandomGamesComeBackFieldByField) {
    Spelmaker maker(7);
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(testing::Message() << "stand " << i);
        Game a = spelMetBord();
        Game b = spelMetBord();
        maker.maak(a.bord, a.spel);
        // The game being replaced is another possible game, so every field must really change.
        maker.maak(b.bord, b.spel);
        // These three fields are not in the file, so their marker values must come through the
        // load untouched.
        b.spel.schuld = 77;
        b.spel.ruilstand[4] = 2;
        b.frm.beurtbegin = 1;

        ASSERT_TRUE(schrijfSpel(a, pad()));
        const SpelLezing lezing = laadSpel(b, pad());
        ASSERT_TRUE(lezing.gelukt()) << leesfoutTekst(lezing.fout, 1).toStdString();
        EXPECT_FALSE(lezing.andereVersie);
        verwachtZelfdeSpelvelden(a.spel, b.spel);
        // What the file does not hold stays as it was.
        EXPECT_EQ(b.spel.schuld, 77);
        EXPECT_EQ(b.spel.ruilstand[4], 2);
        EXPECT_EQ(b.frm.beurtbegin, 1);
        // And the same lines are written again.
        EXPECT_EQ(spelRegels(b), spelRegels(a));
        if (HasFailure()) break;
    }
}

TEST_F(Spelbestand, ANameWithCommasAndQuotesSurvives) {
    kleineStand(bron.spel);
    bron.spel.spelernaam[1] = QString::fromUtf8("Jan, \"de Rijke\", €uro");
    // Commas, quotes and the euro sign must come back exactly, and Bob's name in the next block
    // must take none of them.
    ASSERT_TRUE(schrijfSpel(bron, pad()));
    ASSERT_TRUE(laadSpel(doel, pad()).gelukt());
    EXPECT_EQ(doel.spel.spelernaam[1], bron.spel.spelernaam[1]);
    EXPECT_EQ(doel.spel.spelernaam[2], "Bob, de Bouwer");
}

TEST_F(Spelbestand, AnOlderVersionLoadsWithAWarning) {
    kleineStand(bron.spel);
    QStringList regels = spelRegels(bron);
    regels[1] = QStringLiteral(" Kavelrij 4.1 ");
    schrijfRegels(regels);
    const SpelLezing lezing = laadSpel(doel, pad());
    ASSERT_TRUE(lezing.gelukt());
    EXPECT_TRUE(lezing.andereVersie);
    EXPECT_EQ(lezing.versie, "Kavelrij 4.1");
    verwachtZelfdeSpelvelden(bron.spel, doel.spel);

    // Our own version only differs by surrounding blanks: no warning.
    regels[1] = QStringLiteral("Kavelrij 4.2 ");
    EXPECT_FALSE(leesSpelRegels(regels, doel).andereVersie);
}

// Bob is on turn, on square 0 with celbeurten 2. The count read back must equal the saved one, not
// one more, however often the game is saved and loaded.
TEST_F(Spelbestand, JailTurnIsNotCountedTwice) {
    kleineStand(bron.spel);
    bron.spel.beurt = 2;  // in jail, in the second jail turn
    ASSERT_TRUE(schrijfSpel(bron, pad()));
    ASSERT_TRUE(laadSpel(doel, pad()).gelukt());
    EXPECT_EQ(doel.spel.celbeurten[2], 2);

    // Saving and loading again and again keeps the count.
    ASSERT_TRUE(schrijfSpel(doel, pad()));
    ASSERT_TRUE(laadSpel(doel, pad()).gelukt());
    EXPECT_EQ(doel.spel.celbeurten[2], 2);
}

// A player on turn on square 0 with 0 jail turns loads with 1. Player 3 also stands on square 0
// with 0, but is not on turn, so keeps 0.
TEST_F(Spelbestand, AFileWithoutTheJailTurnCountedStartsInTheFirst) {
    kleineStand(bron.spel);
    bron.spel.beurt = 2;
    bron.spel.celbeurten[2] = 0;
    bron.spel.spelerplek[3] = 0;  // not on turn: left alone
    bron.spel.celbeurten[3] = 0;
    ASSERT_TRUE(schrijfSpel(bron, pad()));
    ASSERT_TRUE(laadSpel(doel, pad()).gelukt());
    EXPECT_EQ(doel.spel.celbeurten[2], 1);
    EXPECT_EQ(doel.spel.celbeurten[3], 0);
}

TEST_F(Spelbestand, AcceptsWhatOtherWritersAndOwnBoardsCanProduce) {
    kleineStand(bron.spel);
    QStringList regels = spelRegels(bron);
    regels[5] = QStringLiteral("-12.25");  // cash made negative by a board's own card
    regels[54] = QStringLiteral("-40 ");   // the pot likewise
    regels[7] = QStringLiteral("  12");    // other spacing
    regels[52] = QStringLiteral("+1");
    regels[294] = QStringLiteral("anything");  // the empty line is ignored
    regels[292] = QStringLiteral(" 0 ");       // so is the value of the fixed line
    regels << QStringLiteral("extra") << QString();
    schrijfRegels(regels);
    const SpelLezing lezing = laadSpel(doel, pad());
    ASSERT_TRUE(lezing.gelukt()) << leesfoutTekst(lezing.fout, 2).toStdString();
    EXPECT_EQ(doel.spel.spelergeld[1], -12.25f);
    EXPECT_EQ(doel.spel.potgeld, -40);
    EXPECT_EQ(doel.spel.spelerplek[1], 12);
    EXPECT_EQ(doel.spel.dubbelteller, 1);
}

TEST_F(Spelbestand, ReadsFilesWithBareLineFeeds) {
    kleineStand(bron.spel);
    QFile f(pad());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(encodeCp1252(spelRegels(bron).join(u'\n') + u'\n'));
    f.close();
    ASSERT_TRUE(laadSpel(doel, pad()).gelukt());
    verwachtZelfdeSpelvelden(bron.spel, doel.spel);
}

TEST_F(Spelbestand, OverwritesWholeAndFailsCleanly) {
    kleineStand(bron.spel);
    ASSERT_TRUE(schrijfSpel(bron, pad()));
    bron.spel.spelernaam[1] = QStringLiteral("Tweede");
    ASSERT_TRUE(schrijfSpel(bron, pad()));
    ASSERT_TRUE(laadSpel(doel, pad()).gelukt());
    EXPECT_EQ(doel.spel.spelernaam[1], "Tweede");
    // Only spel.mp remains after two saves, so writing leaves no second file behind.
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{"spel.mp"});

    QString fout;
    EXPECT_FALSE(schrijfSpel(bron, map.filePath("bestaat/niet.mp"), &fout));
    EXPECT_FALSE(fout.isEmpty());
}

TEST(Spelbestandsnaam, ExtensionInAnyCase) {
    struct {
        const char* naam;
        bool heeft;
        const char* met;
    } gevallen[] = {
        {"spel", false, "spel.mp"},
        {"spel.mp", true, "spel.mp"},
        {"SPEL.MP", true, "SPEL.MP"},
        {"spel.Mp", true, "spel.Mp"},
        {"spel.mpv", false, "spel.mpv.mp"},
        {"mp", false, "mp.mp"},
        {"c:\\a b\\x.mp", true, "c:\\a b\\x.mp"},
    };
    // Letter case of '.mp' doesn't matter, but it must be the real ending. 'spel.mpv' and bare
    // 'mp' lack it and get '.mp' appended, while names that have it come back unchanged.
    for (auto g : gevallen) {
        EXPECT_EQ(heeftSpelExtensie(g.naam), g.heeft) << g.naam;
        EXPECT_EQ(metSpelExtensie(g.naam), g.met) << g.naam;
    }
}

TEST(Spelbestandsnaam, ReserveLivesInTheProgramFolder) {
    Game g;
    g.prog.programmapad = QStringLiteral("/spellen/kavelrij/");
    EXPECT_EQ(reservePad(g), "/spellen/kavelrij/reserve.mp");
}

}  // namespace
