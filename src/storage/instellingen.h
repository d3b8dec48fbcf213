#pragma once

#include "state/game.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The settings file "kavelrij.ini" in the program folder: 70 values, one per line, identified by
// position only. Line 1 is the version (never checked), 2..5 language and variant, 6..16 the
// options, then nine rows of six lines with the new-game dialog's remembered choices.

inline constexpr int kInstellingRegels = 70;

// Shown once after a first start, in the language just chosen.
inline constexpr char kTaalIngesteldNederlands[] = "De taal is ingesteld op Nederlands.";
inline constexpr char kTaalIngesteldEngels[] =
    "Kavelrij has been set to use English. To change, select the preferred language in the "
    "Language menu.";

// The confirmation for `taal`: Dutch for 1, English for anything else.
QString taalBevestiging(int taal);

QString instellingenPad(const Game& g);

// Number of values (lines) in the settings file; a line end after the last value adds nothing.
// nullopt when there is no file or it cannot be read.
std::optional<int> telInstellingen(const Game& g);

// At program start, before the splash: a file of fewer than 2 values is deleted; otherwise its
// second value becomes `taal`. Returns true when `taal` was taken from the file.
bool leesTaalBijStart(Game& g);

struct InstellingenLezing {
    // False: there was no usable file (none, unreadable, or too short and now deleted), nothing
    // was changed and the caller sets the defaults and asks for the language.
    bool bruikbaar = false;
    // Line numbers (1..70) whose value was of the wrong kind or out of range and got its default.
    QList<int> hersteld;
};

// The main window's first load: with 70 or more values the first 70 replace every setting
// (the version line is skipped); with fewer the file is deleted.
InstellingenLezing leesInstellingen(Game& g);

// The settings held by the first 70 lines. A bad value takes its default for the language the
// lines hold, and its line number is added to `hersteld`. Missing lines count as empty.
Instellingen instellingenUitRegels(const QStringList& regels, QList<int>* hersteld = nullptr);

// The 70 lines of the file for these settings, exactly as they are written.
QStringList instellingenRegels(const Instellingen& inst, const QString& versie);

// Replaces the whole file at once. False (and the reason in `fout`) when it could not be
// written; the old file is then untouched.
bool schrijfInstellingen(const Game& g, QString* fout = nullptr);

// Every setting as a first start leaves it for `taal` (1 Dutch, otherwise English board and
// currency), `taal` included.
void zetStandaardInstellingen(Instellingen& inst, int taal);

// Default seat name of row 1..9 (rows 7..9 empty) and default seat colour (0x00BBGGRR; rows 7..9
// black), also used by the new-game dialog's colour reset.
QString standaardSpelernaam(int rij, int taal);
int32_t standaardKleur(int rij);
