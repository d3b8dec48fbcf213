/*
 * Tests the language table. taalhaal cuts a text at carriage returns into entries 1 to
 * kTaalRegels. ingebouwdeTaal gives the built-in text for language 1 or 2. leesTaalbestand fills a
 * table from a file. The tests check that splitting matches splitLines, that lines past the table
 * are dropped, that a short text leaves later entries as they were, and that a failed read changes
 * nothing.
 */
#include "text/taal.h"

#include "storage/linefile.h"
#include "taalspel.h"
#include "text/boodschap.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Only three CRs end lines: "een", "twee", and "dr"+"ie" with its LFs dropped. The unterminated
// "vier" is never stored, so entry 4 keeps its empty value and entry 5 keeps "oud".
TEST(Taalhaal, SplitsAtCarriageReturns) {
    TaalTabel t;
    t.taaltekst[5] = QStringLiteral("oud");
    taalhaal(t, QStringLiteral("een\r\ntwee\rdr\nie\n\r\nvier"));
    EXPECT_EQ(t.regel(1), "een");
    EXPECT_EQ(t.regel(2), "twee");
    EXPECT_EQ(t.regel(3), "drie");  // an LF is skipped wherever it stands
    EXPECT_EQ(t.regel(4), "");
    // The tail after the last CR is not a line; later entries keep what they held.
    EXPECT_EQ(t.regel(5), "oud");
}

// kTaalRegels + 5 lines are written. The last one stored is number kTaalRegels, and
// regel(kTaalRegels + 1) still reads "", so the extra five never land anywhere.
TEST(Taalhaal, NeverFillsPastTheTable) {
    TaalTabel t;
    QString tekst;
    for (int i = 1; i <= kTaalRegels + 5; ++i)
        tekst += QString::number(i) + QStringLiteral("\r\n");
    taalhaal(t, tekst);
    EXPECT_EQ(t.regel(kTaalRegels), QString::number(kTaalRegels));
    EXPECT_EQ(t.regel(kTaalRegels + 1), "");
}

// Each built-in text has exactly one CR per entry and ends with CR LF. That fills every entry and
// leaves no tail, and taalhaal and splitLines must agree line for line.
TEST(IngebouwdeTaal, FillsTheWholeTable) {
    struct {
        int taal;
        const char* naam;
        const char* regel42;
    } talen[] = {{1, "Nederlands", "Mens "}, {2, "English", "Human"}};
    for (const auto& c : talen) {
        SCOPED_TRACE(c.naam);
        const QString tekst = ingebouwdeTaal(c.taal);
        ASSERT_FALSE(tekst.isEmpty());
        EXPECT_EQ(tekst.count(u'\r'), kTaalRegels);
        EXPECT_TRUE(tekst.endsWith(QStringLiteral("\r\n")));

        TaalTabel t;
        taalhaal(t, tekst);
        // The line reader of the game's files splits the same text the same way.
        const QStringList regels = splitLines(tekst);
        ASSERT_EQ(regels.size(), kTaalRegels);
        for (int n = 1; n <= kTaalRegels; ++n)
            EXPECT_EQ(t.regel(n), regels[n - 1]) << n;
        EXPECT_EQ(t.regel(kTaalRegels + 1), "");

        EXPECT_EQ(t.regel(1), c.naam);
        EXPECT_EQ(t.regel(3), "Kavelrij 4.2");
        EXPECT_EQ(t.regel(4), "Windmolenteam Kavelrij");
        EXPECT_EQ(t.regel(42), c.regel42);
        // These entries are blank in both built-in languages.
        for (int leeg : {5, 9, 76, 99, 257, 269, 461})
            EXPECT_EQ(t.regel(leeg), "") << leeg;
        EXPECT_EQ(t.regel(460), c.taal == 1 ? "Taalbestand laden" : "Load language file");
    }
}

// The expected strings are built from UTF-8 bytes, so the non-ASCII letters in these two entries
// must come out of the built-in text as the same characters.
TEST(IngebouwdeTaal, DecodesWindows1252) {
    TaalTabel t;
    taalhaal(t, ingebouwdeTaal(1));
    EXPECT_EQ(t.regel(113), QString::fromUtf8("Spel be\xC3\xABindigen"));
    EXPECT_EQ(t.regel(431), QString::fromUtf8("Groot-Brittanni\xC3\xAB"));
}

// Only 1 and 2 give text; 0 and numbers above 2, such as 1001, give an empty string.
TEST(IngebouwdeTaal, OnlyDutchAndEnglishAreBuiltIn) {
    EXPECT_TRUE(ingebouwdeTaal(0).isEmpty());
    EXPECT_TRUE(ingebouwdeTaal(3).isEmpty());
    EXPECT_TRUE(ingebouwdeTaal(1001).isEmpty());
}

// Entry 19 of the English table is a placeholder in angle brackets. boodschap turns it into the
// shown caption, so the table entry and the message differ.
TEST(IngebouwdeTaal, EnglishMenuCaptionGoesThroughTheFormatter) {
    auto g = spelMetTaal(2);
    EXPECT_EQ(g->taal.regel(19), "<properties>");
    EXPECT_EQ(boodschap(*g, 19), "Properties");
}

class Taalbestand : public ::testing::Test {
  protected:
    QTemporaryDir map;

    // Writes `regels` numbered lines with non-ASCII letters into the temporary folder and returns
    // the path. The folder is deleted together with the fixture.
    QString bestand(int regels, const QString& naam = QStringLiteral("eigen.mpt")) {
        QStringList inhoud;
        for (int i = 1; i <= regels; ++i)
            inhoud << QString::fromUtf8("eigen \xC3\xA9\xC3\xA9n %1").arg(i);
        const QString pad = map.filePath(naam);
        EXPECT_TRUE(writeLineFile(pad, inhoud));
        return pad;
    }
};

// A 120-line file overwrites entries 1 to 120 only. From 121 up to one past the table, the game
// still matches a fresh English game; for example, 121 stays "Buy <houses>".
TEST_F(Taalbestand, ShortFileLeavesTheRestOfThePreviousLanguage) {
    auto g = spelMetTaal(2);
    const auto engels = spelMetTaal(2);
    ASSERT_TRUE(leesTaalbestand(g->taal, bestand(120)));
    EXPECT_EQ(g->taal.regel(1), QString::fromUtf8("eigen \xC3\xA9\xC3\xA9n 1"));
    EXPECT_EQ(g->taal.regel(120), QString::fromUtf8("eigen \xC3\xA9\xC3\xA9n 120"));
    for (int n = 121; n <= kTaalRegels + 1; ++n)
        EXPECT_EQ(g->taal.regel(n), engels->taal.regel(n)) << n;
    EXPECT_EQ(g->taal.regel(121), "Buy <houses>");
}

// The 40 lines past the table are dropped, and the entry past the end still reads empty.
TEST_F(Taalbestand, LinesPastTheTableAreIgnored) {
    TaalTabel t;
    ASSERT_TRUE(leesTaalbestand(t, bestand(kTaalRegels + 40)));
    EXPECT_EQ(t.regel(kTaalRegels),
              QString::fromUtf8("eigen \xC3\xA9\xC3\xA9n %1").arg(kTaalRegels));
    EXPECT_EQ(t.regel(kTaalRegels + 1), "");
}

// A missing file and a folder both return false, and both leave the Dutch table exactly as it was.
TEST_F(Taalbestand, UnreadableFileChangesNothing) {
    auto g = spelMetTaal(1);
    const auto nederlands = spelMetTaal(1);
    EXPECT_FALSE(leesTaalbestand(g->taal, map.filePath(QStringLiteral("bestaat-niet.mpt"))));
    EXPECT_FALSE(leesTaalbestand(g->taal, map.path()));  // a folder
    EXPECT_EQ(g->taal.taaltekst, nederlands->taal.taaltekst);
}

}  // namespace
