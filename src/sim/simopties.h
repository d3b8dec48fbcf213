#pragma once

#include "port/stoel.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The options of kavelrij-sim, the program that lets the computer play games on its own.

// The seven house rules by the names the game state gives them. A new game starts with the pot
// and mortgage interest on, so that is what the runner plays without --rules.
struct Huisregels {
    bool metpot = true;
    bool hypotheekrente = true;
    bool dubbelsalaris = false;
    bool stratenverdelen = false;
    bool onbeperktbouwen = false;
    bool faillietbank = false;
    bool wachtenmetbouwen = false;

    static Huisregels geen() { return {false, false}; }
    bool operator==(const Huisregels&) const = default;
};

struct Simopties {
    int64_t spellen = 1;             // --games
    int spelers = 4;                 // --players, computer seats
    std::optional<uint64_t> seed;    // --seed; game i plays with seed + i - 1
    int variant = 1;                 // --variant 1, 2, 4 or 6
    QString variantbestand;          // --variant FILE.mpv, a board of one's own
    int taal = 1;                    // --language 1 (Dutch) or 2 (English)
    Huisregels regels;               // --rules
    int maxRondes = 1000;            // --max-rounds
    QString laad;                    // --load FILE.mp
    std::vector<int> dobbels;        // --dice, the first throws of every game
    std::optional<int64_t> beurten;  // --turns
    std::vector<Strategie> stoelen;  // --seats, one strategy per seat; empty: all standard
    bool draai = false;              // --rotate: game i turns the --seats list by i - 1 places
    int banen = 1;                   // --jobs: games played side by side on this many threads
    int64_t deel = 0, delen = 0;     // --shard K/N: plays the K-th of N ranges of the games
    QStringList samenvoegen;         // --merge FILE...: the outputs of the shards to combine
    QString bewaar;                  // --save FILE.mp
    bool log = false;                // --log
    bool stil = false;               // --quiet
    bool hulp = false;               // --help

    bool operator==(const Simopties&) const = default;
};

// The outcome of reading the command line: the options, or what is wrong with them.
struct SimoptiesLezing {
    std::optional<Simopties> opties;
    QString fout;  // one line, in English, naming the option
};

// Reads the arguments after the program name. Options take their value as the next argument or
// after "=" ("--games 5", "--games=5"); each may be given once.
SimoptiesLezing leesSimopties(const QStringList& argumenten);

// The usage text printed by --help and after a bad option.
QString simGebruik();

// The games game `deel` of `delen` plays, numbered as in the whole run: the games 1..spellen cut
// into `delen` ranges as even as can be, in order. Without --shard: all of them.
struct Spelreeks {
    int64_t eerste = 1, laatste = 0;
};
Spelreeks spelreeks(const Simopties& o);

// The options that decide which games are played and what is printed of them, as a command line
// (without --jobs and --shard, which change neither): shards must all have been run with the
// same line before their outputs can be combined.
QString optieregel(const Simopties& o);

// The largest --jobs.
inline constexpr int kMaxBanen = 256;

// The largest --max-rounds: the round counter of the game is a 16-bit number.
inline constexpr int kMaxRondegrens = 32000;
