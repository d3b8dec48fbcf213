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

// Reads a whole file; nullopt when it cannot be opened or read.
std::optional<QStringList> readLineFile(const QString& path);

// Writes all lines, each ended by CR LF, to a temporary file beside `path` and renames it over
// the old file, so a crash never leaves half a file. Returns false (and the reason in `error`)
// when the file could not be written; the old file is then untouched.
bool writeLineFile(const QString& path, const QStringList& lines, QString* error = nullptr);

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
