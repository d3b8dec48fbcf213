#pragma once

#include <QString>

// Amounts read as one word on screen: the blank between the currency and the number becomes a
// non-breaking one, so a wrapping label never leaves "f" at the end of one line and "10.000" at
// the start of the next. Only for display; the texts themselves keep their plain blanks.
QString geldOngebroken(const QString& tekst, const QString& valuta);
