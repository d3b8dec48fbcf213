#include "text/taal.h"

#include "storage/linefile.h"

#include <QFile>

#include <algorithm>

void taalhaal(TaalTabel& tabel, const QString& patat) {
    const QStringList regels = crLines(patat);
    // A text longer than the table has nowhere to put its extra lines; entry 461 must stay
    // empty.
    const qsizetype aantal = std::min<qsizetype>(regels.size(), kTaalRegels);
    for (qsizetype i = 0; i < aantal; ++i)
        tabel.taaltekst[size_t(i + 1)] = regels.at(i);
}

QString ingebouwdeTaal(int taal) {
    const char* naam = nullptr;
    if (taal == 1)
        naam = ":/data/nederlands.mpt";
    else if (taal == 2)
        naam = ":/data/english.mpt";
    else
        return {};
    QFile bestand(QString::fromLatin1(naam));
    if (!bestand.open(QIODevice::ReadOnly)) return {};
    return decodeCp1252(bestand.readAll());
}

bool leesTaalbestand(TaalTabel& tabel, const QString& pad) {
    // The whole file is read before the table is touched, so a read error leaves the language
    // that was active untouched.
    const std::optional<QStringList> regels = readLineFile(pad);
    if (!regels) return false;
    const qsizetype aantal = std::min<qsizetype>(regels->size(), kTaalRegels);
    for (qsizetype i = 0; i < aantal; ++i)
        tabel.taaltekst[size_t(i + 1)] = regels->at(i);
    return true;
}
