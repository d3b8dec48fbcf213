#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QObject;

// The audio output lives in a module of its own, loaded at the first sound: Qt Multimedia and
// the sound server's client it pulls in are then read from disk and set up only when a sound
// is played, never at start-up. The game and the module share Qt and the C++ library and nothing
// else; the module knows none of the game's classes, and what it needs of the mixer comes in as
// the functions below.
namespace audiomodule {

// Raised whenever what crosses between the two changes, so a module of another build is refused.
inline constexpr int kVersie = 1;

// The module's file, without the folder: next to the program in a build, in the package's
// own library folder when installed.
inline constexpr char kBestand[] = "libkavelrij-audio.so";

// The one function the module exports, of type `Maak`.
inline constexpr char kMaakNaam[] = "kavelrij_audio_maak";

// Where the output stands, shared by the game's thread and the output's thread.
enum Toestand : int { Dicht, Openen, Open, Mislukt };

struct Bron {
    // Output's thread: writes `frames` frames of 16-bit samples, `kanalen` per frame, and names
    // the sounds that ended in that stretch.
    std::function<void(int16_t*, int64_t, std::vector<QString>*)> meng;
    // Output's thread: drops every sound that waits or plays (the output failed).
    std::function<void()> leeg;
    int frequentie = 0;
    int kanalen = 0;
    int bufferMs = 0;
    std::shared_ptr<std::atomic<int>> toestand;
};

// Makes the output's worker, to be moved to a thread of its own. It has the invokable slots
// open() and sluit() and the signals stil(QString) (no sound comes out, and why) and
// klaar(QString) (a sound played to its end), reached by name. nullptr for another `versie`.
using Maak = QObject* (*)(int versie, const Bron& bron);

}  // namespace audiomodule
