#pragma once

#include <QString>

// Where the game keeps its own files (settings, reserve save, own boards, language files, board
// pictures, sounds that replace the shipped ones).
//
// A game started from its build folder keeps them in the folder it was started from, as it
// always has. An installed game never writes beside its binary: it keeps them in the user's
// data folder of the desktop ($XDG_DATA_HOME/kavelrij, usually ~/.local/share/kavelrij).
struct ProgrammaMap {
    QString pad;         // the folder, with a trailing separator
    bool geinstalleerd;  // true: the per-user data folder of an installed game
    QString fout;        // set when the folder could not be made; the game still starts
};

// `programmaMap` decides from the folder of the running binary and the build folder the
// binary was built in: a binary that still lives in its build folder is the developer's.
// `werkmap` is the current folder, `gegevensmap` the user's data home (empty: the desktop's).
ProgrammaMap kiesProgrammaMap(const QString& binaryMap, const QString& bouwMap,
                              const QString& werkmap, const QString& gegevensmap = QString());

// The folder a file dialog for saved games opens in: the user's documents folder for an
// installed game (their home when they have none), the program folder otherwise.
// `documenten` is the documents folder (empty: the desktop's).
QString spelbestandenMap(const ProgrammaMap& map, const QString& documenten = QString());

// True for /proc, /sys and /dev and every folder inside them (also when reached through a
// link): the system's own files, some of which block whoever reads them. A file dialog never
// opens there.
bool isSysteemmap(const QString& map);
