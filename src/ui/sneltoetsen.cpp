/*
 * Hands out shortcut letters over the captions in order, keeping one set of taken lowercase
 * characters, so no two captions get the same one. "Open" then "Options" gives "&Open" and
 * "O&ptions": the O is taken, so p is the first free letter.
 */
#include "ui/sneltoetsen.h"

#include <QSet>

namespace {

// The place of the letter to underline in `tekst`, or -1 when every letter is taken.
qsizetype kiesLetter(const QString& tekst, const QSet<QChar>& bezet) {
    const auto vrij = [&](qsizetype i) {
        const QChar c = tekst.at(i);
        return c.isLetterOrNumber() && !bezet.contains(c.toLower());
    };
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        // A word starts at the first character or after anything that is neither letter nor digit.
        const bool woordbegin = i == 0 || !tekst.at(i - 1).isLetterOrNumber();
        if (woordbegin && vrij(i)) return i;
    }
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (vrij(i)) return i;
    return -1;
}

}  // namespace

QStringList metSneltoetsen(const QStringList& captions) {
    QSet<QChar> bezet;
    QStringList uit;
    uit.reserve(captions.size());
    for (const QString& caption : captions) {
        const qsizetype i = kiesLetter(caption, bezet);
        QString tekst;
        for (qsizetype j = 0; j < caption.size(); ++j) {
            if (j == i) {
                tekst += u'&';
                bezet.insert(caption.at(j).toLower());
            }
            tekst += caption.at(j);
            // An '&' of the text itself is never chosen, since it is neither letter nor digit.
            if (caption.at(j) == u'&') tekst += u'&';
        }
        uit << tekst;
    }
    return uit;
}
