#pragma once

#include "sim/simopties.h"
#include "sim/simulatie.h"

#include <QString>
#include <QTextStream>

#include <cstdint>
#include <functional>

// The program kavelrij-sim: games of computer players one after the other, a result line for
// each and a summary at the end.

// The whole run as the command line asks for it. Result lines, the log and the summary go to
// `uit`; the speed line and every complaint go to `fout`, so `uit` is the same, byte for byte,
// for the same options and seed. `klok` gives the seed when none is asked for. Returns the exit
// code: 0 done, 1 a game broke a rule of the game state (or got stuck), 2 bad options or file.
int draaiSimulatie(const Simopties& opties, QTextStream& uit, QTextStream& fout,
                   const std::function<uint64_t()>& klok);

// Reads the command line and runs; what sim_main calls. Without `klok` the seed, when none is
// asked for, comes from the time of day.
int simMain(const QStringList& argumenten, QTextStream& uit, QTextStream& fout,
            std::function<uint64_t()> klok = {});

// "game 3 seed 44: Anna wins in round 57", "game 3 seed 44: no winner after round 1000".
QString uitslagregel(int64_t i, uint64_t seed, const Spelverslag& v);

// A share w of n and its 95 % Wilson score interval (0..1 each), as the summary gives the
// strategies' shares of the decided games: unlike the normal approximation it stays within 0..1
// and holds up for shares near 0 or 1 and for few games. All three are 0 when n is 0.
struct Aandeelinterval {
    double aandeel = 0, laag = 0, hoog = 0;
};
Aandeelinterval wilsonInterval(int64_t w, int64_t n);
