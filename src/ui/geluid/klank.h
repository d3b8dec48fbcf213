#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// A sound read once from its file and kept in memory in the one form the mixer plays: 16-bit
// samples, two channels (left, right, left, ...) at kMengfrequentie frames a second. Reading a
// file converts it (mono to both sides, other rates by linear interpolation), so playing it later
// is only adding numbers.

inline constexpr int kMengfrequentie = 44100;
inline constexpr int kMengkanalen = 2;
// A sound effect longer than this is cut off here: a player's own song in the program folder
// should not fill the memory.
inline constexpr int kLangsteSeconden = 60;
// Files larger than this are not read at all.
inline constexpr qint64 kGrootsteBestand = 32 * 1024 * 1024;

struct Klank {
    std::vector<int16_t> monsters;  // interleaved, kMengkanalen per frame
    int64_t frames() const { return int64_t(monsters.size()) / kMengkanalen; }
};

// A read sound, or why there is none (an English sentence for standard error).
struct Gelezen {
    std::shared_ptr<const Klank> klank;
    QString fout;
};

// A RIFF WAVE file: PCM of 8, 16, 24 or 32 bits, or 32- or 64-bit floating point, any number of
// channels (the first two are played) and any rate from 1000 to 384000 Hz.
Gelezen leesWav(const QByteArray& bytes);

// An MPEG audio file (MP3), decoded by libmpg123.
Gelezen leesMp3(const QByteArray& bytes);

// A sound by its contents, whatever its name says: a RIFF file is read as WAVE, anything else
// as MP3.
Gelezen leesGeluid(const QByteArray& bytes);

// The file `pad` (a local file or a compiled-in ":/..." one) read and decoded.
Gelezen leesGeluidbestand(const QString& pad);

// Interleaved samples in -1..1 with `kanalen` channels at `frequentie` Hz, as the mixer plays
// them. Nothing when there are no frames.
std::shared_ptr<const Klank> naarMengvorm(const std::vector<float>& monsters, int kanalen,
                                          int frequentie);
