/*
 * Tests the variant text format: reading a list of lines into a Variant, writing one back, the
 * on-disk file with CRLF line ends and one byte per character, the four compiled-in boards, and
 * copying a Variant into and out of a Game. Most mapping tests use numberedText, where each line
 * carries its own number, so a field read from the wrong line shows up as a wrong number instead
 * of passing unnoticed.
 */
#include "variant/variantbestand.h"

#include "state/game.h"
#include "storage/linefile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // An empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of the variant text that hold numbers; all others hold text.
std::set<int> numberLines() {
    std::set<int> n{5, 7, 9};
    for (int c = 0; c < 16; ++c) {
        n.insert({99 + 3 * c, 100 + 3 * c, 147 + 3 * c, 148 + 3 * c});
    }
    for (int r = 212; r <= 223; ++r)
        n.insert(r);
    return n;
}

// A variant text whose every line tells its own number: text line n reads "L<n>", number line
// n reads " <n> ". Where a field lands shows which line it came from.
QStringList numberedText(int count = kVariantRegels) {
    const auto numbers = numberLines();
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines.append(numbers.count(n) ? numberLine(n) : QStringLiteral("L%1").arg(n));
    return lines;
}

TEST(VariantText, EveryFieldComesFromItsLine) {
    const Variant v = variantFromLines(numberedText());
    EXPECT_EQ(v.titel, "L3");
    EXPECT_EQ(v.valuta, "L4");
    EXPECT_EQ(v.standaardbord, 7);
    EXPECT_EQ(v.bordplaatje, "L8");
    EXPECT_EQ(v.naamvorm, 9);
    for (int s = 1; s <= 40; ++s) {
        EXPECT_EQ(v.straatnaam[size_t(s)], QStringLiteral("L%1").arg(8 + 2 * s)) << s;
        EXPECT_EQ(v.straatstad[size_t(s)], QStringLiteral("L%1").arg(9 + 2 * s)) << s;
    }
    for (int gr = 1; gr <= 8; ++gr)
        EXPECT_EQ(v.groepnaam[size_t(gr)], QStringLiteral("L%1").arg(89 + gr));
    for (int d = 1; d <= 2; ++d) {
        for (int c = 1; c <= 16; ++c) {
            const int r = (d == 1 ? 95 : 143) + 3 * c;
            EXPECT_EQ(v.kaarttekst[size_t(c)][size_t(d)], QStringLiteral("L%1").arg(r));
            EXPECT_EQ(v.kaartwerking[1][size_t(c)][size_t(d)], r + 1);
            EXPECT_EQ(v.kaartwerking[2][size_t(c)][size_t(d)], r + 2);
        }
    }
    const std::array<QString, 3>* pairs[] = {&v.straatterm, &v.stadterm,    &v.huisterm,
                                             &v.hotelterm,  &v.stationterm, &v.bedrijfterm};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ((*pairs[i])[1], QStringLiteral("L%1").arg(194 + i));
        EXPECT_EQ((*pairs[i])[2], QStringLiteral("L%1").arg(200 + i));
    }
    const QString singles[] = {v.startterm,      v.kansterm,      v.fondsterm,
                               v.gevangenisterm, v.onbebouwdterm, v.bankterm};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(singles[i], QStringLiteral("L%1").arg(206 + i));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(v.benamingaan[size_t(i)], 212 + i);
}

TEST(VariantText, WritingPutsEveryFieldBackOnItsLine) {
    const QStringList text = numberedText();
    const QStringList out = variantToLines(variantFromLines(text), 2, "Kavelrij 4.2");
    ASSERT_EQ(out.size(), kVariantRegels);
    EXPECT_EQ(out[0], "Windmolenteam Kavelrij");
    EXPECT_EQ(out[1], "Kavelrij 4.2");
    EXPECT_EQ(out[4], " 2 ");  // the writer's language
    EXPECT_EQ(out[5], "");
    for (int n = 1; n <= kVariantRegels; ++n) {
        if (n == 1 || n == 2 || n == 5 || n == 6) continue;
        EXPECT_EQ(out[n - 1], text[n - 1]) << "line " << n;
    }
}

// Only the leading number counts, and fractions are rounded half to even (2.5 gives 2, 3.5 gives
// 4). Text that is not a number reads as 0, and values beyond the 16-bit range are clamped to
// 32767 or -32768.
TEST(VariantText, NumberLinesAreReadLeniently) {
    struct {
        const char* line;
        int value;
    } cases[] = {{" 25 ", 25}, {"", 0},           {"2.5", 2},       {"3.5", 4},        {"abc", 0},
                 {"-3 ", -3},  {"12 huizen", 12}, {"99999", 32767}, {"-99999", -32768}};
    for (const auto& c : cases) {
        QStringList lines = numberedText();
        lines[98] = QString::fromLatin1(c.line);  // line 99: action code of Kans card 1
        EXPECT_EQ(variantFromLines(lines).kaartwerking[1][1][1], c.value) << c.line;
    }
}

// Spaces at the ends of the title are removed, while a tab and a no-break space around a street
// name are kept.
TEST(VariantText, TextLinesLoseOnlyTheirBlanks) {
    QStringList lines = numberedText();
    lines[2] = "  Mijn bord  ";
    lines[9] = QString::fromUtf8("\tKalverstraat\u00A0");
    const Variant v = variantFromLines(lines);
    EXPECT_EQ(v.titel, "Mijn bord");
    EXPECT_EQ(v.straatnaam[1], QString::fromUtf8("\tKalverstraat\u00A0"));
}

TEST(VariantText, MissingLinesAreEmptyAndZero) {
    // With 211 lines the input stops just before the twelve flags, so all of them read 0.
    const Variant v = variantFromLines(numberedText(211));
    EXPECT_EQ(v.bankterm, "L211");
    for (int16_t flag : v.benamingaan)
        EXPECT_EQ(flag, 0);

    const Variant leeg = variantFromLines({});
    EXPECT_EQ(leeg.titel, "");
    EXPECT_EQ(leeg.standaardbord, 0);
    EXPECT_EQ(leeg.kaartwerking[2][16][2], 0);
}

// Lines beyond the last one are ignored, and writing always gives exactly kVariantRegels lines.
TEST(VariantText, LinesAfterTheLastAreIgnored) {
    QStringList lines = numberedText();
    for (int i = 0; i < 10; ++i)
        lines.append(numberLine(7));
    EXPECT_EQ(variantFromLines(lines), variantFromLines(numberedText()));
    EXPECT_EQ(variantToLines(variantFromLines(lines), 1, "Kavelrij 4.2").size(), kVariantRegels);
}

TEST(VariantFile, ShortFileLoadsWithAllFlagsOff) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kort.mpv");
    ASSERT_TRUE(writeLineFile(path, numberedText(211)));
    // A short file still loads. Only a file that cannot be read gives an empty optional.
    const auto v = readVariantFile(path);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->titel, "L3");
    EXPECT_EQ(v->bankterm, "L211");
    EXPECT_EQ(v->benamingaan, (std::array<int16_t, 12>{}));
    EXPECT_FALSE(readVariantFile(dir.filePath("weg.mpv")));
}

// Numbers are written with a trailing space, and with a leading space unless they are negative,
// where the minus sign takes that place. Every line, the last one included, ends in CRLF, and
// reading the file back gives the same Variant.
TEST(VariantFile, WritesTheExactFormat) {
    Variant v;
    v.titel = QString::fromUtf8("Kavelrij (België)");
    v.valuta = QString::fromUtf8("£");
    v.standaardbord = 0;
    v.bordplaatje = "bord.png";
    v.naamvorm = 3;
    v.kaartwerking[1][1][1] = 6;
    v.kaartwerking[2][1][1] = 150;
    v.kaartwerking[2][1][2] = -5;
    QTemporaryDir dir;
    const QString path = dir.filePath("v.mpv");
    ASSERT_TRUE(writeVariantFile(path, v, 1, "Kavelrij 4.2"));
    const QByteArray bytes = fileBytes(path);
    EXPECT_TRUE(bytes.startsWith(
        "Windmolenteam Kavelrij\r\nKavelrij 4.2\r\nKavelrij (Belgi\xEB)\r\n\xA3\r\n 1 \r\n\r\n"
        " 0 \r\nbord.png\r\n 3 \r\n"));
    EXPECT_EQ(bytes.count("\r\n"), kVariantRegels);
    EXPECT_TRUE(bytes.endsWith(" 0 \r\n 0 \r\n"));
    const QStringList lines = *readLineFile(path);
    EXPECT_EQ(lines[98], " 6 ");
    EXPECT_EQ(lines[99], " 150 ");
    EXPECT_EQ(lines[147], "-5 ");
    EXPECT_EQ(readVariantFile(path), v);
}

// The target folder does not exist, so the write must fail and put a reason in error.
TEST(VariantFile, FailedWriteGivesTheReason) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(
        writeVariantFile(dir.filePath("geen/map/v.mpv"), Variant{}, 1, "Kavelrij 4.2", &error));
    EXPECT_FALSE(error.isEmpty());
}

// Only CRLF ends a line. Text after the last CRLF is dropped, and a lone LF disappears, so "a\nb"
// becomes "ab".
TEST(BuiltinText, IsCutAtCarriageReturns) {
    struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb\r\nrest", {"a", "b"}},
        {"a\nb\r\n", {"ab"}},
        {"\r\n\r\n", {"", ""}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cutBuiltinText(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(BuiltinVariant, OnlyTheFourBoardsExist) {
    for (int n = -1; n <= 8; ++n) {
        const bool expected = n == 1 || n == 2 || n == 4 || n == 6;
        EXPECT_EQ(hasBuiltinVariant(n), expected) << n;
        EXPECT_EQ(builtinVariantLines(n).size(), expected ? kVariantRegels : 0) << n;
    }
    EXPECT_FALSE(hasBuiltinVariant(1001));
}

class EachBuiltinVariant : public ::testing::TestWithParam<int> {};

TEST_P(EachBuiltinVariant, WrittenFileIsTheCompiledInFile) {
    const int nummer = GetParam();
    const QStringList lines = builtinVariantLines(nummer);
    ASSERT_EQ(lines.size(), kVariantRegels);
    const Variant v = variantFromLines(lines);
    const int taal = leadingNumber(lines[4]);

    QTemporaryDir dir;
    const QString first = dir.filePath("een.mpv");
    const QString second = dir.filePath("twee.mpv");
    ASSERT_TRUE(writeVariantFile(first, v, taal, "Kavelrij 4.2"));
    const auto back = readVariantFile(first);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, v);
    ASSERT_TRUE(writeVariantFile(second, *back, taal, "Kavelrij 4.2"));
    EXPECT_EQ(fileBytes(first), fileBytes(second));
    EXPECT_EQ(fileBytes(first), builtinVariantBytes(nummer));
}

INSTANTIATE_TEST_SUITE_P(Boards, EachBuiltinVariant, ::testing::Values(1, 2, 4, 6));

// All four boards default to board 1, have no board picture and have every flag off. Only the UK
// board names its stations.
TEST(BuiltinVariant, HeadersAsShipped) {
    struct {
        int nummer;
        const char* titel;
        const char* valuta;
        int taal;
        int naamvorm;
    } cases[] = {
        {1, "Kavelrij (Nederlands)", "f", 1, 2},
        {2, "Kavelrij (België)", "F", 1, 3},
        {4, "Kavelrij (UK)", "£", 2, 1},
        {6, "Kavelrij (USA)", "$", 2, 1},
    };
    for (const auto& c : cases) {
        const QStringList lines = builtinVariantLines(c.nummer);
        const Variant v = variantFromLines(lines);
        EXPECT_EQ(lines[0], "Windmolenteam Kavelrij");
        EXPECT_EQ(lines[1], "Kavelrij 4.2");
        EXPECT_EQ(leadingNumber(lines[4]), c.taal) << c.nummer;
        EXPECT_EQ(lines[5], "");
        EXPECT_EQ(v.titel, QString::fromUtf8(c.titel));
        EXPECT_EQ(v.valuta, QString::fromUtf8(c.valuta));
        EXPECT_EQ(v.standaardbord, 1);
        EXPECT_EQ(v.bordplaatje, "");
        EXPECT_EQ(v.naamvorm, c.naamvorm);
        EXPECT_EQ(v.benamingaan, (std::array<int16_t, 12>{}));
        const bool brits = c.nummer == 4;
        EXPECT_EQ(v.stationterm[1], brits ? "Station" : "");
        EXPECT_EQ(v.stationterm[2], brits ? "Stations" : "");
        EXPECT_EQ(v.straatterm[1] + v.bankterm + v.startterm, "");
    }
}

TEST(BuiltinVariant, DutchBoardSquaresAndCards) {
    const Variant v = variantFromLines(builtinVariantLines(1));
    EXPECT_EQ(v.straatnaam[1], "Start");
    EXPECT_EQ(v.straatnaam[12], "Barteljorisstraat");
    EXPECT_EQ(v.straatnaam[31], "Naar de gevangenis");
    EXPECT_EQ(v.straatnaam[39], "Extra belasting");
    // (code, argument) of every card, deck 1 then deck 2.
    const int kaarten[2][16][2] = {
        {{1, 20},
         {1, 150},
         {1, 50},
         {2, 50},
         {2, 150},
         {2, 100},
         {6, 12},
         {6, 16},
         {6, 25},
         {6, 40},
         {6, 1},
         {8, 0},
         {9, 0},
         {5, 25},
         {5, 40},
         {12, 3}},
        {{1, 50},
         {1, 50},
         {1, 100},
         {2, 25},
         {2, 50},
         {2, 100},
         {2, 100},
         {2, 20},
         {2, 200},
         {2, 10},
         {7, 2},
         {10, 10},
         {4, 10},
         {8, 0},
         {9, 0},
         {6, 1}},
    };
    // The first value of each table pair is read from the action-code line and the second from the
    // argument line.
    for (int d = 1; d <= 2; ++d) {
        for (int c = 1; c <= 16; ++c) {
            EXPECT_EQ(v.kaartwerking[1][size_t(c)][size_t(d)], kaarten[d - 1][c - 1][0]) << d << c;
            EXPECT_EQ(v.kaartwerking[2][size_t(c)][size_t(d)], kaarten[d - 1][c - 1][1]) << d << c;
            EXPECT_FALSE(v.kaarttekst[size_t(c)][size_t(d)].isEmpty()) << d << c;
        }
    }
    // The Belgian board plays the same cards.
    const Variant be = variantFromLines(builtinVariantLines(2));
    EXPECT_EQ(be.kaartwerking, v.kaartwerking);
}

// The variant's fields land in g.bord, and valuta in g.inst. Prices, rents and building texts must
// keep their values, and variantFromGame must return the same Variant.
TEST(VariantInGame, AssignTouchesOnlyTheVariant) {
    Game g;
    g.bord.prijs[2] = 60;
    g.bord.huur[2][1] = 10;
    g.bord.bouwtekst[0] = "onbebouwd";
    g.inst.valuta = "f";
    Variant v = variantFromLines(numberedText());
    assignVariant(g, v);
    EXPECT_EQ(g.bord.titel, "L3");
    EXPECT_EQ(g.inst.valuta, "L4");
    EXPECT_EQ(g.bord.straatnaam[40], "L88");
    EXPECT_EQ(g.bord.kaartwerking[2][16][2], 193);
    EXPECT_EQ(g.bord.prijs[2], 60);
    EXPECT_EQ(g.bord.huur[2][1], 10);
    EXPECT_EQ(g.bord.bouwtekst[0], "onbebouwd");
    EXPECT_EQ(variantFromGame(g), v);
}

}  // namespace
