/*
 * Tests the line-file layer: CP1252 conversion, cutting text into lines, writing and reading
 * numbers in the files' own form, and writing and reading whole files. Numbers are written with a
 * space or minus in a sign position. They are read either leniently, taking a rounded leading
 * number, or strictly, accepting only a complete decimal number. A write must leave the old file
 * as it was when it fails: the failure tests cap the file size with setrlimit or fill a small
 * tmpfs, then compare the file, the folder listing and the system error text. A read refuses
 * anything that is not an ordinary file, or is larger than kMaxLineFileBytes, before reading from
 * it.
 */
#include "storage/linefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <random>

namespace {

TEST(Cp1252, RoundTripsTheSpecialBytes) {
    // The length is passed explicitly so the byte string is taken exactly as given. Characters
    // outside the code page, such as the one at the end, encode as '?'.
    const QByteArray bytes("\x80 \xA3 \xEB \x9F \x92 a", 11);
    const QString text = decodeCp1252(bytes);
    EXPECT_EQ(text, QString::fromUtf8("€ £ ë Ÿ ’ a"));
    EXPECT_EQ(encodeCp1252(text), bytes);
    EXPECT_EQ(encodeCp1252(QString::fromUtf8("日")), QByteArray("?"));
}

// Every byte decodes to one character and encodes back to itself: the code page's own
// characters in 0x80..0x9F, Latin-1 elsewhere and for the five bytes the code page leaves unused.
TEST(Cp1252, EveryByteRoundTrips) {
    // Three copies of all 256 bytes test a longer mixed string. Only the first copy is counted, so
    // eigen counts each byte once.
    QByteArray bytes;
    for (int keer = 0; keer < 3; ++keer)
        for (int b = 0; b < 256; ++b)
            bytes.append(char(b));
    const QString text = decodeCp1252(bytes);
    ASSERT_EQ(text.size(), bytes.size());
    int eigen = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const char16_t u = text.at(i).unicode();
        if (b >= 0x80 && b < 0xA0 && u != b) {
            EXPECT_GE(u, 0x100) << int(b);
            if (i < 256) ++eigen;
        } else {
            EXPECT_EQ(u, b) << int(b);
        }
    }
    // Of the 32 bytes from 0x80 to 0x9F, 27 map to characters above 0xFF and the other five map to
    // themselves.
    EXPECT_EQ(eigen, 27);
    EXPECT_EQ(encodeCp1252(text), bytes);
    EXPECT_TRUE(decodeCp1252(QByteArray()).isEmpty());
    EXPECT_TRUE(encodeCp1252(QString()).isEmpty());
}

// The built-in texts are cut as they always were, one character at a time.
TEST(CrLines, CutsAsACharacterByCharacterWalkDoes) {
    // Reference cut: '\r' ends a line, '\n' is dropped, and text after the last '\r' is lost.
    // "geen einde" therefore gives no lines, and "\n\r" gives one empty line.
    const auto zoalsAltijd = [](const QString& tekst) {
        QStringList regels;
        QString lijn;
        for (const QChar c : tekst) {
            if (c == u'\r') {
                regels.append(lijn);
                lijn.clear();
            } else if (c != u'\n') {
                lijn.append(c);
            }
        }
        return regels;
    };
    const QString teksten[] = {
        QString(),
        QStringLiteral("\r"),
        QStringLiteral("\n\r"),
        QStringLiteral("geen einde"),
        QStringLiteral("een\r\ntwee\r\n"),
        QStringLiteral("a\n\nb\rc\nd\r\n\r\n\n\n\re"),
        QStringLiteral("\r\r\n\r\nstaart"),
        QString::fromUtf8("Spel be\xC3\xABindigen\r\n\xE2\x82\xAC 5\r\n"),
    };
    for (const QString& tekst : teksten) {
        const QStringList regels = crLines(tekst);
        EXPECT_EQ(regels, zoalsAltijd(tekst)) << tekst.toStdString();
        for (const QString& r : regels)
            EXPECT_FALSE(r.contains(u'\n') || r.contains(u'\r'));
    }
}

// Unlike crLines, splitLines treats CRLF, a lone CR and a lone LF each as a line end, and it keeps
// a final unterminated line. "\n\r" gives two empty lines, and "a\r\rb\n\nc" gives five.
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
        {"a\rb", {"a", "b"}},
        {"\n\r", {"", ""}},
        {"a\r\rb\n\nc", {"a", "", "b", "", "c"}},
        {"\r\n\r\nstaart", {"", "", "staart"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(QString::fromLatin1(c.in)), c.out) << c.in;
}

TEST(LineFile, TextValuesStayOnOneLine) {
    // Each CR or LF becomes one space, so CRLF becomes two. Commas, quotes and outer spaces stay.
    EXPECT_EQ(textLine(QStringLiteral("a\r\nb\nc\rd")), "a  b c d");
    EXPECT_EQ(textLine(QStringLiteral(" Jan, \"K\" ")), " Jan, \"K\" ");
}

TEST(Numbers, WrittenWithSignPosition) {
    // numberLine has a sign position (a space or '-') and a trailing space; numberText lacks the
    // trailing space.
    EXPECT_EQ(numberLine(3), " 3 ");
    EXPECT_EQ(numberLine(0), " 0 ");
    EXPECT_EQ(numberLine(-5), "-5 ");
    EXPECT_EQ(numberLine(192.5), " 192.5 ");
    EXPECT_EQ(numberLine(16744576), " 16744576 ");
    EXPECT_EQ(numberText(5), " 5");
}

// Whole numbers take a quicker way to their digits; they must be the digits the general way
// writes: nine significant digits, or the fixed form when that would need an exponent.
TEST(Numbers, WholeNumbersAreWrittenAsTheGeneralWayWritesThem) {
    // Reference: nine significant digits, switching to fixed form without decimals when the
    // exponent form would appear. 1e9 gives "1e+09" in that form, so it becomes "1000000000", and
    // 1e-7 becomes "0". fabs together with v < 0 turns -0.0 into " 0".
    const auto algemeen = [](double v) {
        QString digits = QString::number(std::fabs(v), 'g', 9);
        if (digits.contains(u'e')) digits = QString::number(std::fabs(v), 'f', 0);
        return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
    };
    std::vector<double> waarden = {0.0,
                                   -0.0,
                                   1,
                                   -1,
                                   9,
                                   10,
                                   99999999,
                                   1e8,
                                   999999999,
                                   1e9,
                                   1e9 + 1,
                                   -1e9 - 7,
                                   123456789012.0,
                                   1e15 - 1,
                                   1e15,
                                   9007199254740992.0,
                                   1e20,
                                   0.5,
                                   -2.5,
                                   1e-7};
    // The magnitudes span ±1e12, divided by 2 raised to the top four bits (0 to 15), so both large
    // whole numbers and fractions occur. Each value is pushed both floored and as is.
    uint64_t x = 88172645463325252ull;  // a fixed xorshift stream of magnitudes
    for (int i = 0; i < 3000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const double v = double(int64_t(x % 2000000000000ull) - 1000000000000ll) /
                         double(uint64_t{1} << (x >> 60));
        waarden.push_back(std::floor(v));
        waarden.push_back(v);
    }
    for (double v : waarden) {
        // ASSERT stops at the first mismatch instead of reporting thousands.
        ASSERT_EQ(numberText(v), algemeen(v)) << v;
        ASSERT_EQ(numberLine(v), algemeen(v) + u' ') << v;
    }
    EXPECT_EQ(numberText(-0.0), " 0");
    EXPECT_EQ(numberText(1e9), " 1000000000");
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
    // Only surrounding blanks may accompany the number; anything else gives nullopt.
    EXPECT_EQ(strictNumber(" 25 "), 25.0);
    EXPECT_EQ(strictNumber("-1.5"), -1.5);
    EXPECT_FALSE(strictNumber(""));
    EXPECT_FALSE(strictNumber("12abc"));
    EXPECT_FALSE(strictNumber("1.2.3"));
    EXPECT_FALSE(strictNumber("-"));
}

// Whole numbers are read without the general decimal conversion. A strict reading must give
// what that conversion gives, bit for bit (-0 included); the lenient one the rounded number the
// line starts with.
TEST(Numbers, WholeNumbersReadAsTheGeneralConversionReadsThem) {
    struct {
        const char* regel;
        bool streng;  // taken by the strict reading
        int mild;     // what the lenient reading gives
    } const gevallen[] = {
        {"0", true, 0},
        {" 1 ", true, 1},
        {"-0", true, 0},
        {"+0", true, 0},
        {" -17 ", true, -17},
        {"007", true, 7},
        {"+42", true, 42},
        {"16744576", true, 16744576},
        {"2147483647", true, 2147483647},
        {"2147483648", true, 2147483647},
        {"-2147483649", true, -2147483647},
        {"999999999999999", true, 2147483647},
        {"1000000000000000", true, 2147483647},
        {"9007199254740993", true, 2147483647},
        {"123456789012345678901234567890", true, 2147483647},
        {"2.5", true, 2},
        {"-2.5", true, -2},
        {"3.5", true, 4},
        {".5", true, 0},
        {"5.", true, 5},
        {"1e3", false, 1},
        {"12abc", false, 12},
        {" 7 8", false, 7},
        {"\t12\u00a0", true, 12},
        {"-", false, 0},
        {"+", false, 0},
        {"", false, 0},
        {"1.2.3", false, 1},
    };
    for (const auto& c : gevallen) {
        const QString regel = QString::fromUtf8(c.regel);
        EXPECT_EQ(leadingNumber(regel), c.mild) << c.regel;
        const std::optional<double> v = strictNumber(regel);
        ASSERT_EQ(v.has_value(), c.streng) << c.regel;
        if (!v) continue;
        bool ok = false;
        // The reference is QString's own conversion after trimming, compared bit for bit.
        const double algemeen = regel.trimmed().toDouble(&ok);
        ASSERT_TRUE(ok) << c.regel;
        EXPECT_EQ(std::bit_cast<uint64_t>(*v), std::bit_cast<uint64_t>(algemeen)) << c.regel;
    }
    // The strict reading keeps the sign of -0.
    EXPECT_TRUE(std::signbit(*strictNumber(QStringLiteral("-0"))));
}

// Floats are written in the fewest digits that read back, never with an exponent. 0.1f gives "0.1"
// and 1e10f gives all its digits. -0 is written as " 0 ".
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
    // Exponents, hex, inner blanks, a double sign and a lone sign are refused.
    for (const char* bad : {"", " ", "1e5", "abc", "1.2.3", "-", "+-1", "0x10", "1 2", "1e99"})
        EXPECT_FALSE(strictFloat(bad)) << bad;
    // Far beyond the float range.
    EXPECT_FALSE(strictFloat(QString(60, u'9')));
}

TEST(Numbers, EveryFloatReadsBackBitForBit) {
    // A fixed seed keeps the 20000 random bit patterns the same on every run; infinities and NaNs
    // are skipped.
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
    // Each line, including the last and an empty one, is followed by CRLF. No helper file remains
    // in the folder afterwards.
    ASSERT_TRUE(writeLineFile(path, lines));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Kavelrij 4.2\r\n 1 \r\n\xA3 \xEB\r\n\r\n"));
    EXPECT_EQ(readLineFile(path), lines);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"x.ini"});
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // A marker unlike any real content, so a missing file differs from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Lets this process write files of at most `limit` bytes, as a nearly full disk would: the
// system refuses the rest of a write (EFBIG instead of ENOSPC). No root needed.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit) {
        // Ignoring SIGXFSZ makes a write past the limit fail instead of ending the process. The
        // old handler and limit are restored in the destructor.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit small = old_;
        small.rlim_cur = limit;
        // active() is false when the limit could not be set; the tests assert on it.
        active_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool active() const { return active_; }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool active_ = false;
};

QStringList manyLines(int count, const QString& text) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << text + QString::number(i);
    return lines;
}

TEST(LineFile, RefusedWriteKeepsTheOldFileAndSaysWhy) {
    // Small files reach the disk only when they are committed, large ones on the way: both
    // must fail with the system's reason and leave the old file as it was.
    struct {
        const char* what;
        rlim_t limit;
        int lines;
    } cases[] = {
        {"small file, nothing fits", 0, 20},
        {"small file, cut off", 100, 20},
        {"large file, cut off", 100, 3000},
        {"large file, most fits", 20000, 3000},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("kavelrij.ini");
        const QStringList old{"Kavelrij 4.2", " 2 "};
        ASSERT_TRUE(writeLineFile(path, old));
        const QByteArray before = fileBytes(path);

        QString error;
        bool written = true;
        {
            // The limit covers only the write in this block, so the checks below read and list
            // files unhindered.
            FileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.active());
            written = writeLineFile(path, manyLines(c.lines, "regel "), &error);
        }
        EXPECT_FALSE(written) << c.what;
        // The error is the system's own text for EFBIG.
        EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(EFBIG))) << c.what;
        EXPECT_EQ(fileBytes(path), before) << c.what;
        // Only the old file remains, so no partial helper file is left behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kavelrij.ini"}) << c.what;
    }
}

// The same on a real full file system: a 16 KiB tmpfs. Mounting needs root (and a system that
// allows it), so elsewhere this is skipped and the test above stands in for it.
TEST(LineFile, FullDiskKeepsTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString mountPoint = dir.filePath("klein");
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    const QByteArray mp = QFile::encodeName(mountPoint);
    // Skipped unless running as root and the mount succeeds.
    if (geteuid() != 0 || ::mount("tmpfs", mp.constData(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
    struct Unmount {
        QByteArray mp;
        // Detaching in a destructor unmounts even when an assertion ends the test early.
        ~Unmount() { ::umount2(mp.constData(), MNT_DETACH); }
    } unmount{mp};

    const QString path = mountPoint + "/spel.mp";
    const QStringList old = manyLines(100, " 1");
    ASSERT_TRUE(writeLineFile(path, old));
    const QByteArray before = fileBytes(path);
    // Fill the rest of the disk.
    {
        QFile filler(mountPoint + "/vol");
        // Unbuffered, so each block hits the disk and the loop ends once the tmpfs is full.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) > 0) {
        }
    }
    QString error;
    EXPECT_FALSE(writeLineFile(path, manyLines(300, "regel "), &error));
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(ENOSPC)));
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(readLineFile(path), old);
    // The filler is still there and no helper file from the failed write remains.
    EXPECT_EQ(QDir(mountPoint).entryList(QDir::Files), (QStringList{"spel.mp", "vol"}));
}

TEST(LineFile, RefusesWhatIsNoOrdinaryFileBeforeReading) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("x.mp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString bigFile = dir.filePath("groot.mpt");
    {
        QFile f(bigFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte over kMaxLineFileBytes is too large, while a file of exactly that size is
        // accepted.
        ASSERT_TRUE(f.resize(kMaxLineFileBytes + 1));
    }
    const QString zeroLink = dir.filePath("nul.mpv");
    ASSERT_TRUE(QFile::link("/dev/zero", zeroLink));
    const QString justFits = dir.filePath("past.mp");
    {
        QFile f(justFits);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kMaxLineFileBytes));
    }

    struct {
        QString path;
        ReadProblem problem;
    } cases[] = {
        {fifo, ReadProblem::NotAFile},        // would block for ever
        {zeroLink, ReadProblem::NotAFile},    // would never end
        {dir.path(), ReadProblem::NotAFile},  // a folder
        {bigFile, ReadProblem::TooLarge},    {dir.filePath("weg.mp"), ReadProblem::Missing},
        {justFits, ReadProblem::None},
    };
    for (const auto& c : cases) {
        ReadFailure failure;
        // Presetting Unreadable shows that a successful read resets the problem to None.
        failure.problem = ReadProblem::Unreadable;
        const auto lines = readLineFile(c.path, &failure);
        EXPECT_EQ(failure.problem, c.problem) << c.path.toStdString();
        EXPECT_EQ(lines.has_value(), c.problem == ReadProblem::None) << c.path.toStdString();
    }
    ReadFailure tooLarge;
    readLineFile(bigFile, &tooLarge);
    // The rejected size is reported in the failure.
    EXPECT_EQ(tooLarge.size, kMaxLineFileBytes + 1);
}

TEST(LineFile, ReadFailuresAreExplainedInBothLanguages) {
    struct {
        ReadFailure failure;
        const char* nl;
        const char* en;
    } cases[] = {
        {{ReadProblem::Missing, {}, 0}, "Dit bestand bestaat niet.", "This file does not exist."},
        {{ReadProblem::NotAFile, {}, 0},
         "Dit is geen gewoon bestand (maar een map, apparaat of pijp); het is niet gelezen.",
         "This is not an ordinary file (but a folder, device or pipe); it has not been read."},
        {{ReadProblem::TooLarge, {}, 4294967296},
         "Dit bestand is met 4294967296 bytes veel te groot voor een bestand van Kavelrij; het "
         "is niet gelezen.",
         "At 4294967296 bytes this file is far too large for a Kavelrij file; it has not been "
         "read."},
        {{ReadProblem::Unreadable, "Permission denied", 0},
         "Dit bestand kan niet gelezen worden (Permission denied).",
         "This file cannot be read (Permission denied)."},
    };
    for (const auto& c : cases) {
        // true selects the Dutch text and false the English. TooLarge includes the byte count, and
        // Unreadable includes the system reason in parentheses.
        EXPECT_EQ(readFailureText(c.failure, true), QString::fromUtf8(c.nl));
        EXPECT_EQ(readFailureText(c.failure, false), QString::fromUtf8(c.en));
    }
}

TEST(LineFile, FailedWriteLeavesOldFile) {
    QTemporaryDir dir;
    // The folder does not exist, so the write fails with a message and nothing readable appears.
    const QString path = dir.filePath("missing/x.ini");
    QString error;
    EXPECT_FALSE(writeLineFile(path, {"a"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(readLineFile(path).has_value());
}

}  // namespace
