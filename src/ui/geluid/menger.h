#pragma once

#include "ui/geluid/klank.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// Adds the sounds that play into one stream. The game's thread only puts a sound in a short
// queue under a lock that the audio side holds for a few moves of pointers, never while it
// talks to the audio system; the audio side takes the queue when it asks for the next samples
// and mixes outside the lock. At most kMaxStemmen sounds play or wait at once; a sound beyond
// that is left out, not queued, so a burst can never pile up.
class Menger {
  public:
    static constexpr int kMaxStemmen = 4;

    Menger();

    // Game's thread: `klank` starts at the next mix, scaled by `versterking` (1 = as read).
    // False when kMaxStemmen sounds already play or wait. `naam` comes back when it ends.
    bool voegToe(std::shared_ptr<const Klank> klank, float versterking, const QString& naam);

    // Audio side: writes `frames` frames (kMengkanalen samples each) into `uit`, silence where
    // nothing plays. The names of the sounds that ended in this stretch go to `afgelopen`.
    void meng(int16_t* uit, int64_t frames, std::vector<QString>* afgelopen = nullptr);

    // The sounds that play or wait now.
    int bezig() const;

    // Drops every sound that plays or waits (the output is gone), so none holds a place.
    void leeg();

  private:
    struct Stem {
        std::shared_ptr<const Klank> klank;
        float versterking = 1.0f;
        int64_t plek = 0;  // next frame
        QString naam;
    };

    mutable std::mutex slot_;
    std::vector<Stem> wachtend_;  // under slot_
    int spelend_ = 0;             // under slot_: the size of stemmen_ after the last mix
    bool leeg_ = false;           // under slot_: drop stemmen_ at the next mix

    std::vector<Stem> stemmen_;  // the audio side's own
    std::vector<int32_t> som_;   // the audio side's own
};
