#pragma once

#include "port/stoel.h"
#include "sim/simulatie.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What the games of a run came to: the counts behind kavelrij-sim's summary. A shard writes them
// after its summary in lines of their own, so the shards of one run can be added up into the
// summary the whole run would have printed.
struct Telling {
    int64_t spellen = 0;
    std::array<int64_t, kMaxSpelers + 1> winsten{};  // by seat; 0 = a winner we could not place
    int64_t zonderWinnaar = 0;
    int64_t gestopt = 0;
    int64_t rondes = 0;
    int64_t beurten = 0;
    int64_t swaps = 0;
    QStringList stoelen;  // the players' names, by seat
    std::array<int64_t, kStrategieen> winstenPerStrategie{};
    bool strategieenTonen = false;
    // The strategies at the table, in the order --seats first names them, and how many seats
    // each takes (its fair share of the wins).
    std::vector<Strategie> strategieen;
    std::array<int, kStrategieen> plaatsen{};

    // Only a run that chose the seats' strategies reports by strategy, so the summary of a run
    // without --seats reads as it always has.
    void zetTafel(const std::vector<Strategie>& tafel);
    int64_t beslist() const;
    void tel(const Spelverslag& v);
    // Adds the counts of another part of the same run.
    void voegToe(const Telling& t);

    bool operator==(const Telling&) const = default;
};

// The summary lines, from "games: " to "swaps: ".
void schrijfSamenvatting(QTextStream& uit, const Telling& t);

// Where a shard stands in its run, and what it was run with.
struct Deelkop {
    int64_t deel = 0, delen = 0;
    int64_t eerste = 0, laatste = 0, spellen = 0;
    QString opties;                // optieregel() of the shard
    std::vector<Strategie> tafel;  // --seats as given (empty: none)
};

// The lines a shard ends with, after its summary: all start with "shard ".
void schrijfDeelstaart(QTextStream& uit, const Deelkop& kop, const Telling& t);

// One shard's output taken apart: what came before the summary, and the counts.
struct Deeluitvoer {
    Deelkop kop;
    Telling telling;
    QString romp;  // the result and log lines, ending in a line break (or empty)
};
// Reads the whole output of one shard; the reason in words when it is not one.
std::optional<Deeluitvoer> leesDeeluitvoer(const QString& tekst, QString* fout);
