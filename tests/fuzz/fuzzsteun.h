#pragma once

// Shared by the fuzz targets: the input as a file, as lines, and a check that stops the run.

#include "state/game.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// The input as the game's line reader would see it.
QStringList invoerRegels(const uint8_t* data, size_t size);

// The input as a file, kept in memory (no disk writes at thousands of runs a second). The path
// stays the same for the whole run; every call replaces the contents.
QString invoerBestand(const uint8_t* data, size_t size);

// A different seed for every input, the same for the same input.
uint64_t invoerZaad(const uint8_t* data, size_t size);

// A broken promise of the code under test: says which, and stops the run so the input is kept.
[[noreturn]] void gebroken(const char* belofte, const QString& details = {});
inline void eis(bool klopt, const char* belofte, const QString& details = {}) {
    if (!klopt) gebroken(belofte, details);
}

// Plays `beurten` turns of computer players from where `spel` stands and checks every rule the
// runner checks at the start of each turn. Returns nothing; a broken rule stops the run.
class Simspel;
void speelOnderToezicht(Simspel& spel, int beurten, const char* wat);
