#include "storage/linefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    for (const auto& c : cases) EXPECT_EQ(splitLines(QString::fromLatin1(c.in)), c.out) << c.in;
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
    } cases[] = {{" 25 ", 25}, {"", 0},       {"abc", 0},  {"-3 ", -3}, {"2.5", 2},
                 {"3.5", 4},   {"12abc", 12}, {" +7", 7},  {".", 0},    {"150", 150}};
    for (auto c : cases) EXPECT_EQ(leadingNumber(c.line), c.value) << c.line;
}

TEST(Numbers, StrictReading) {
    EXPECT_EQ(strictNumber(" 25 "), 25.0);
    EXPECT_EQ(strictNumber("-1.5"), -1.5);
    EXPECT_FALSE(strictNumber(""));
    EXPECT_FALSE(strictNumber("12abc"));
    EXPECT_FALSE(strictNumber("1.2.3"));
    EXPECT_FALSE(strictNumber("-"));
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
