#include "ui/geldweergave.h"

#include <QRegularExpression>

QString geldOngebroken(const QString& tekst, const QString& valuta) {
    const QString munt = valuta.trimmed();
    if (munt.isEmpty() || !tekst.contains(munt)) return tekst;
    // The currency as a word of its own ("f" in "of 5" is no currency), then a blank and a number.
    const QRegularExpression bedrag(QStringLiteral("(?<![\\p{L}\\p{N}])(%1) (?=-?\\p{N})")
                                        .arg(QRegularExpression::escape(munt)));
    QString uit = tekst;
    uit.replace(bedrag, QStringLiteral("\\1") + QChar(0x00A0));
    return uit;
}
