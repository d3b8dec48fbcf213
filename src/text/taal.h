#pragma once

#include "state/taaltabel.h"

#include <QString>
#include <QStringList>

#include <optional>

// Splits a language text into the table from entry 1 on: a CR ends a line, an LF is skipped,
// characters after the last CR are not stored.
void taalhaal(TaalTabel& tabel, const QString& patat);

// The built-in text of language 1 (Dutch) or 2 (English), exactly as it is compiled in.
QString ingebouwdeTaal(int taal);

// Reads a language file (Windows-1252, CR LF) into the table line by line from entry 1; lines
// past the table's end are ignored, entries after the file's last line are left alone.
// False when the file cannot be read; the table is then unchanged.
bool leesTaalbestand(TaalTabel& tabel, const QString& pad);
