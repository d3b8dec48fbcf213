#pragma once

// Helpers for the tests of the headless runner: running it as the command line would, and a
// sound saved position made without playing.

#include "sim/simprogramma.h"
#include "storage/spelbestand.h"

#include <QDir>
#include <QStringList>
#include <QTextStream>

struct Simuitvoer {
    int code = -1;
    QString uit;
    QString fout;
    QStringList regels() const { return uit.split(u'\n', Qt::SkipEmptyParts); }
};

// Runs kavelrij-sim with the arguments (split at blanks; "{dir}" stands for `map`). The clock
// seed, when one is needed, is 4242.
inline Simuitvoer draaiSim(const QString& regel, const QString& map = {}) {
    QString r = regel;
    r.replace(QStringLiteral("{dir}"), map);
    Simuitvoer s;
    QTextStream uit(&s.uit), fout(&s.fout);
    s.code = simMain(r.split(u' ', Qt::SkipEmptyParts), uit, fout, [] { return uint64_t(4242); });
    uit.flush();
    fout.flush();
    return s;
}

// Three players at the start of player 2's turn in round 4, as a save would find them.
inline void zetGeldigeStand(Game& g) {
    Spel& s = g.spel;
    s.aantalspelers = QStringLiteral("3");
    const char* namen[] = {"", "Anna", "Bert", "Carla"};
    for (int p = 1; p <= 3; ++p) {
        s.spelernaam[size_t(p)] = QString::fromLatin1(namen[p]);
        s.spelerkleur[size_t(p)] = 1000 * p;
        s.spelergeld[size_t(p)] = 1200.0f + float(p);
        s.spelerplek[size_t(p)] = int16_t(5 * p);
        s.computerspeler[size_t(p)] = p == 1 ? 0 : 1;
    }
    s.eigenaar[2] = 1;
    s.eigenaar[4] = 1;
    s.huizen[2] = 2;
    s.huizen[4] = 2;
    s.eigenaar[6] = 3;
    s.hypotheek[6] = 1;
    s.eigenaar[12] = 2;
    for (int d = 1; d <= kStapels; ++d) {
        for (int k = 1; k <= kKaarten; ++k)
            s.kaartvolgorde[size_t(k)][size_t(d)] = int16_t(d == 1 ? k : kKaarten + 1 - k);
        s.kaartwijzer[size_t(d)] = int16_t(3 * d);
    }
    s.beurt = 2;
    s.ronde = 4;
    s.potgeld = 150;
    s.metpot = 1;
    s.hypotheekrente = 1;
    s.spelbezig = 1;
}
