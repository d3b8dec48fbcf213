#include "storage/linefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. Zero marks the five unused bytes,
// which we read as their Latin-1 control characters like other readers do.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The character of every byte. Files are decoded whole at every start, so this is one lookup a
// byte rather than a test of its range.
constexpr std::array<char16_t, 256> kCp1252 = [] {
    std::array<char16_t, 256> tabel{};
    for (int b = 0; b < 256; ++b)
        tabel[size_t(b)] =
            b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0 ? kHigh[b - 0x80] : char16_t(b);
    return tabel;
}();

// A line as a string of its own; an empty line is a null string, as the line readers always
// gave.
QString lineOf(const char16_t* begin, qsizetype size) {
    return size == 0 ? QString() : QString(reinterpret_cast<const QChar*>(begin), size);
}

}  // namespace

QString decodeCp1252(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    auto* to = reinterpret_cast<char16_t*>(out.data());
    const auto* from = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        to[i] = kCp1252[from[i]];
    return out;
}

QByteArray encodeCp1252(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char* to = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < 0x80 || (u >= 0xA0 && u < 0x100)) {
            to[i] = char(u);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k) {
            if (kHigh[k] == u) {
                mapped = char(0x80 + k);
                break;
            }
        }
        // A control character 0x80..0x9F that has no cp1252 glyph round-trips as itself.
        if (mapped == '?' && u >= 0x80 && u < 0xA0 && kHigh[u - 0x80] == 0) mapped = char(u);
        to[i] = mapped;
    }
    return out;
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    const auto* p = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype begin = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(lineOf(p + begin, i - begin));
            if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n') ++i;
            begin = i + 1;
        }
    }
    if (begin < n) lines.append(lineOf(p + begin, n - begin));
    return lines;
}

QStringList crLines(const QString& text) {
    QStringList lines;
    const auto* p = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype begin = 0;
    bool innerLf = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c == u'\n') {
            // A line ends in CR LF, so its LF is nearly always the first character of the next
            // one: that one is simply passed over.
            if (i == begin)
                ++begin;
            else
                innerLf = true;
        } else if (c == u'\r') {
            if (innerLf) {
                QString line;
                line.reserve(i - begin);
                for (qsizetype k = begin; k < i; ++k)
                    if (p[k] != u'\n') line.append(QChar(p[k]));
                lines.append(line);
            } else {
                lines.append(lineOf(p + begin, i - begin));
            }
            begin = i + 1;
            innerLf = false;
        }
    }
    return lines;
}

std::optional<QStringList> readLineFile(const QString& path, ReadFailure* failure) {
    const auto fail = [failure](ReadProblem problem, QString reason = {}, qint64 size = 0) {
        if (failure) *failure = ReadFailure{problem, std::move(reason), size};
        return std::nullopt;
    };
    // The kind and size are checked on the opened file itself, so nothing can be swapped in
    // between the check and the read. Opening without blocking keeps a pipe from hanging here.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        return fail(
            err == ENOENT || err == ENOTDIR ? ReadProblem::Missing : ReadProblem::Unreadable,
            qt_error_string(err));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(ReadProblem::Unreadable, qt_error_string(err));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(ReadProblem::NotAFile);
    }
    if (info.st_size > kMaxLineFileBytes) {
        ::close(fd);
        return fail(ReadProblem::TooLarge, {}, qint64(info.st_size));
    }

    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(ReadProblem::Unreadable, file.errorString());
    }
    // One byte more than allowed shows a file that grew after the check (or a system file
    // whose size says nothing).
    const QByteArray bytes = file.read(kMaxLineFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(ReadProblem::Unreadable, file.errorString());
    if (bytes.size() > kMaxLineFileBytes) return fail(ReadProblem::TooLarge, {}, bytes.size());
    if (failure) *failure = ReadFailure{};
    return splitLines(decodeCp1252(bytes));
}

QString readFailureText(const ReadFailure& failure, bool nederlands) {
    const auto t = [nederlands](const char* nl, const char* en) {
        return QString::fromUtf8(nederlands ? nl : en);
    };
    switch (failure.problem) {
        case ReadProblem::None:
            return {};
        case ReadProblem::Missing:
            return t("Dit bestand bestaat niet.", "This file does not exist.");
        case ReadProblem::NotAFile:
            return t(
                "Dit is geen gewoon bestand (maar een map, apparaat of pijp); het is niet "
                "gelezen.",
                "This is not an ordinary file (but a folder, device or pipe); it has not "
                "been read.");
        case ReadProblem::TooLarge:
            return t("Dit bestand is met %1 bytes veel te groot voor een bestand van Kavelrij; "
                     "het is niet gelezen.",
                     "At %1 bytes this file is far too large for a Kavelrij file; it has not "
                     "been read.")
                .arg(failure.size);
        case ReadProblem::Unreadable:
            return t("Dit bestand kan niet gelezen worden (%1).", "This file cannot be read (%1).")
                .arg(failure.reason);
    }
    return {};
}

namespace {

QByteArray lineFileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes.append(encodeCp1252(line));
        bytes.append("\r\n");
    }
    return bytes;
}

}  // namespace

bool lineFileHolds(const QString& path, const QStringList& lines) {
    const QByteArray bytes = lineFileBytes(lines);
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != bytes.size()) return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

bool writeLineFile(const QString& path, const QStringList& lines, QString* error) {
    const QByteArray bytes = lineFileBytes(lines);
    const auto fail = [error](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    QSaveFile file(path);
    // Unbuffered, so each write reaches the system here and its answer is seen. A buffered
    // QSaveFile only flushes inside commit(), which does not notice a failed flush and would
    // rename an empty or cut-off file over the old one (a full disk did exactly that).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        // A short write is tried again for the rest; the second try returns the reason.
        errno = 0;
        const qint64 written = file.write(data, left);
        if (written <= 0) {
            const int err = errno;
            const QString reason = err != 0 ? qt_error_string(err) : file.errorString();
            file.cancelWriting();
            return fail(reason);
        }
        data += written;
        left -= written;
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}

QString textLine(QString text) {
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

namespace {

// Nearly every number written is whole: below 10^15 a double holds it exactly, and its digits
// are what the nine-digit form (or, from 10^9 on, the fixed form) would write, without the
// costly decimal conversion.
bool isPlainWhole(double value) {
    return std::fabs(value) < 1e15 && value == std::floor(value);
}

// " 3" or "-3" for such a number (-0 is written as 0), with a blank behind for a file line.
QString wholeText(double value, bool blankBehind) {
    char buffer[24];
    buffer[0] = value < 0 ? '-' : ' ';
    char* end = std::to_chars(buffer + 1, buffer + 22, int64_t(std::fabs(value))).ptr;
    if (blankBehind) *end++ = ' ';
    return QString::fromLatin1(buffer, end - buffer);
}

}  // namespace

QString numberText(double value) {
    if (isPlainWhole(value)) return wholeText(value, false);
    QString digits = QString::number(std::fabs(value), 'g', 9);
    if (digits.contains(u'e')) digits = QString::number(std::fabs(value), 'f', 0);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

QString numberLine(double value) {
    if (isPlainWhole(value)) return wholeText(value, true);
    return numberText(value) + u' ';
}

QString floatText(float value) {
    // The largest float has 39 digits, the smallest subnormal 47 characters in fixed notation.
    char buffer[64];
    const float magnitude = std::fabs(value);
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
    const QString digits = QString::fromLatin1(buffer, result.ptr - buffer);
    // -0 is written as 0: the sign position carries no meaning for it.
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

QString floatLine(float value) {
    return floatText(value) + u' ';
}

namespace {

// Up to 15 digits a whole number is exact in a double: it needs no decimal conversion.
constexpr qsizetype kExactDigits = 15;

// The value of a run of ASCII digits, at most kExactDigits of them.
double digitsValue(QStringView digits) {
    int64_t v = 0;
    for (const QChar c : digits)
        v = v * 10 + (c.unicode() - u'0');
    return double(v);
}

}  // namespace

int leadingNumber(const QString& line) {
    const QStringView t = QStringView(line).trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negative = t[i++] == u'-';
    const qsizetype digitsStart = i;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
        ++i;
    const qsizetype digitsEnd = i;
    qsizetype end = i;
    if (i < t.size() && t[i] == u'.') {
        ++i;
        while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
            ++i;
        end = i;
    }
    if (end == digitsStart || (end == digitsStart + 1 && t[digitsStart] == u'.')) return 0;
    // The files hold whole numbers; a fraction or a very long number takes the general way.
    const QStringView number = t.sliced(digitsStart, end - digitsStart);
    const double v =
        end == digitsEnd && number.size() <= kExactDigits ? digitsValue(number) : number.toDouble();
    const double r = std::nearbyint(v);  // default rounding mode: halves to even
    const double clamped = std::fmin(r, 2147483647.0);
    return negative ? -int(clamped) : int(clamped);
}

namespace {

// Optional sign, digits with at most one point, at least one digit, nothing else.
bool isPlainNumber(QStringView t) {
    if (t.isEmpty()) return false;
    qsizetype i = 0;
    if (t[0] == u'-' || t[0] == u'+') ++i;
    qsizetype digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            ++digits;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digits > 0;
}

}  // namespace

std::optional<float> strictFloat(const QString& line) {
    const QString t = line.trimmed();
    if (!isPlainNumber(t)) return std::nullopt;
    // from_chars takes no plus sign.
    const QByteArray text = (t[0] == u'+' ? t.mid(1) : t).toLatin1();
    float value = 0;
    const auto result = std::from_chars(text.constData(), text.constData() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.constData() + text.size())
        return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> strictNumber(const QString& line) {
    const QStringView t = QStringView(line).trimmed();
    if (!isPlainNumber(t)) return std::nullopt;
    // A whole number, with a minus or without a sign, as the game writes them.
    const QStringView digits = t.front() == u'-' ? t.sliced(1) : t;
    if (digits.size() <= kExactDigits && digits.front() != u'+' && !digits.contains(u'.')) {
        const double v = digitsValue(digits);
        return t.front() == u'-' ? -v : v;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}
