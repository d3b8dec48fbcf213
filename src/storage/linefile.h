#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The one reader and writer of the game's text files (settings, saved games, variants, language
// files): Windows-1252, CR LF, one value per line. Numbers are written with a sign position in
// front and a blank behind (" 3 ") and read back trimmed.

QString decodeCp1252(const QByteArray& bytes);
// Characters the code page cannot hold become "?".
QByteArray encodeCp1252(const QString& text);

// Splits text into lines at CR LF (a bare CR or LF also ends a line). Text after the last line
// end is a line of its own when it is not empty.
QStringList splitLines(const QString& text);

// Cuts a built-in text into lines the way the game always has, character by character: a CR
// ends a line, an LF is left out wherever it stands, and what follows the last CR is no line.
QStringList crLines(const QString& text);

// No file of the game comes near this size: a language file, the largest, holds about 13 KiB.
// Anything bigger is not one of ours and is refused before it is read.
inline constexpr qint64 kMaxLineFileBytes = 1024 * 1024;

// Why a file was not read.
enum class ReadProblem {
    None,
    Missing,     // there is no file by that name
    NotAFile,    // a folder, a device, a pipe: reading could block or never end
    TooLarge,    // more than kMaxLineFileBytes
    Unreadable,  // the system refused to open or read it (`reason` says why)
};

struct ReadFailure {
    ReadProblem problem = ReadProblem::None;
    QString reason;   // the system's own words, for Unreadable
    qint64 size = 0;  // bytes found, for TooLarge
};

// Reads a whole file; nullopt when it cannot be opened or read, is not a regular file, or is
// larger than kMaxLineFileBytes (checked before reading). `failure` then says why.
std::optional<QStringList> readLineFile(const QString& path, ReadFailure* failure = nullptr);

// The player's sentence for a failed read: Dutch when `nederlands`, otherwise English.
// For example "Dit is geen gewoon bestand (maar een map, apparaat of pijp); het is niet gelezen."
QString readFailureText(const ReadFailure& failure, bool nederlands);

// Writes all lines, each ended by CR LF, to a temporary file beside `path` and renames it over
// the old file, so a crash never leaves half a file. Every byte is handed to the system before
// the rename, so a full disk or any other refused write is noticed: the function then returns
// false with the system's reason in `error`, and the old file is untouched.
bool writeLineFile(const QString& path, const QStringList& lines, QString* error = nullptr);

// Whether the file at `path` holds exactly what writeLineFile would write for `lines`.
bool lineFileHolds(const QString& path, const QStringList& lines);

// A text value as one line: a line break inside it would shift every later line of the file.
QString textLine(QString text);

// " 3", "-3", " 192.5": a number as the game writes it for display, blank in the sign position.
QString numberText(double value);
// " 3 ": a number line of a file.
QString numberLine(double value);

// Single-precision money as the files hold it: the shortest plain decimal that reads back to
// exactly the same float (192.5 -> " 192.5", 0.1f -> " 0.1"), never in exponent form.
QString floatText(float value);
QString floatLine(float value);

// The whole number a line starts with after trimming, rounded half to even; 0 when the line is
// empty or starts with no number. This is the lenient reading the variant and settings formats use.
int leadingNumber(const QString& line);

// Strict reading for files we check before loading: the trimmed line must be a plain number
// (optional sign, digits, optional fraction) and nothing else.
std::optional<double> strictNumber(const QString& line);

// The same strict syntax read straight into a float, so that what floatLine wrote comes back
// bit for bit (going through double could round twice). Values beyond the float range fail.
std::optional<float> strictFloat(const QString& line);
