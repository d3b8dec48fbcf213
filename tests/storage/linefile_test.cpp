#include "storage/linefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

namespace {

TEST(Cp1252, RoundTripsTheSpecialBytes) {
    const QByteArray bytes("\x80 \xA3 \xEB \x9F \x92 a", 11);
    const QString text = decodeCp1252(bytes);
    EXPECT_EQ(text, QString::fromUtf8("€ £ ë Ÿ ’ a"));
    EXPECT_EQ(encodeCp1252(text), bytes);
    EXPECT_EQ(encodeCp1252(QString::fromUtf8("日")), QByteArray("?"));
}

TEST(SplitLines, HandlesLineEnds) {
    struct {
        const char* in;
        QStringList out;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(QString::fromLatin1(c.in)), c.out) << c.in;
}

TEST(LineFile, TextValuesStayOnOneLine) {
    EXPECT_EQ(textLine(QStringLiteral("a\r\nb\nc\rd")), "a  b c d");
    EXPECT_EQ(textLine(QStringLiteral(" Jan, \"K\" ")), " Jan, \"K\" ");
}

TEST(Numbers, WrittenWithSignPosition) {
    EXPECT_EQ(numberLine(3), " 3 ");
    EXPECT_EQ(numberLine(0), " 0 ");
    EXPECT_EQ(numberLine(-5), "-5 ");
    EXPECT_EQ(numberLine(192.5), " 192.5 ");
    EXPECT_EQ(numberLine(16744576), " 16744576 ");
    EXPECT_EQ(numberText(5), " 5");
}

TEST(Numbers, LenientReading) {
    struct {
        const char* line;
        int value;
    } cases[] = {{" 25 ", 25}, {"", 0},       {"abc", 0}, {"-3 ", -3}, {"2.5", 2},
                 {"3.5", 4},   {"12abc", 12}, {" +7", 7}, {".", 0},    {"150", 150}};
    for (auto c : cases)
        EXPECT_EQ(leadingNumber(c.line), c.value) << c.line;
}

TEST(Numbers, StrictReading) {
    EXPECT_EQ(strictNumber(" 25 "), 25.0);
    EXPECT_EQ(strictNumber("-1.5"), -1.5);
    EXPECT_FALSE(strictNumber(""));
    EXPECT_FALSE(strictNumber("12abc"));
    EXPECT_FALSE(strictNumber("1.2.3"));
    EXPECT_FALSE(strictNumber("-"));
}

TEST(Numbers, FloatsWrittenShortestWithoutExponent) {
    struct {
        float value;
        const char* line;
    } cases[] = {
        {192.5f, " 192.5 "},
        {1500.0f, " 1500 "},
        {0.0f, " 0 "},
        {-0.0f, " 0 "},
        {-37.5f, "-37.5 "},
        {0.1f, " 0.1 "},
        {16777216.0f, " 16777216 "},
        {1e10f, " 10000000000 "},
        {123456.7f, " 123456.7 "},
    };
    for (auto c : cases)
        EXPECT_EQ(floatLine(c.value), c.line) << c.line;
    EXPECT_EQ(floatText(2.25f), " 2.25");
}

TEST(Numbers, StrictFloatReading) {
    EXPECT_EQ(strictFloat(" 192.5 "), 192.5f);
    EXPECT_EQ(strictFloat("+3"), 3.0f);
    EXPECT_EQ(strictFloat("-0.5"), -0.5f);
    EXPECT_EQ(strictFloat("7."), 7.0f);
    EXPECT_EQ(strictFloat(".25"), 0.25f);
    for (const char* bad : {"", " ", "1e5", "abc", "1.2.3", "-", "+-1", "0x10", "1 2", "1e99"})
        EXPECT_FALSE(strictFloat(bad)) << bad;
    // Far beyond the float range.
    EXPECT_FALSE(strictFloat(QString(60, u'9')));
}

TEST(Numbers, EveryFloatReadsBackBitForBit) {
    std::mt19937 gen(20240611);
    std::uniform_int_distribution<uint32_t> bits;
    int checked = 0;
    while (checked < 20000) {
        const float f = std::bit_cast<float>(bits(gen));
        if (!std::isfinite(f)) continue;
        ++checked;
        const auto back = strictFloat(floatLine(f));
        ASSERT_TRUE(back.has_value()) << floatLine(f).toStdString();
        // -0 comes back as +0; every other value keeps its exact bits.
        if (f == 0)
            EXPECT_EQ(*back, 0.0f);
        else
            ASSERT_EQ(std::bit_cast<uint32_t>(*back), std::bit_cast<uint32_t>(f))
                << floatLine(f).toStdString();
    }
}

TEST(LineFile, WritesCrLfCp1252AndReadsBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("x.ini");
    const QStringList lines{"Kavelrij 4.2", " 1 ", QString::fromUtf8("£ ë"), ""};
    ASSERT_TRUE(writeLineFile(path, lines));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Kavelrij 4.2\r\n 1 \r\n\xA3 \xEB\r\n\r\n"));
    EXPECT_EQ(readLineFile(path), lines);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"x.ini"});
}

TEST(LineFile, FailedWriteLeavesOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/x.ini");
    QString error;
    EXPECT_FALSE(writeLineFile(path, {"a"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(readLineFile(path).has_value());
}

}  // namespace
