/*
 * Mixes the queued sounds into one 16-bit stream. voegToe, on the game's thread, appends to
 * wachtend_ under slot_; meng, on the audio side, moves that queue into stemmen_ under the lock,
 * then sums the voices into 32-bit som_ outside it and clamps the result to 16 bits. leeg touches
 * only what the lock guards and sets leeg_, so the next meng drops stemmen_ itself.
 */
#include "ui/geluid/menger.h"

#include <algorithm>
#include <cmath>
#include <utility>

Menger::Menger() {
    wachtend_.reserve(kMaxStemmen);
    stemmen_.reserve(kMaxStemmen);
}

bool Menger::voegToe(std::shared_ptr<const Klank> klank, float versterking, const QString& naam) {
    if (!klank || klank->frames() == 0) return false;
    std::lock_guard<std::mutex> slot(slot_);
    // The cap counts voices that play and wait: with 3 playing and 1 waiting, a fifth is refused.
    if (spelend_ + int(wachtend_.size()) >= kMaxStemmen) return false;
    wachtend_.push_back({std::move(klank), versterking, 0, naam});
    return true;
}

int Menger::bezig() const {
    std::lock_guard<std::mutex> slot(slot_);
    return spelend_ + int(wachtend_.size());
}

void Menger::leeg() {
    std::lock_guard<std::mutex> slot(slot_);
    wachtend_.clear();
    spelend_ = 0;
    leeg_ = true;
}

void Menger::meng(int16_t* uit, int64_t frames, std::vector<QString>* afgelopen) {
    {
        std::lock_guard<std::mutex> slot(slot_);
        // Voices are dropped before the queue is moved in, so sounds added after leeg() still
        // play.
        if (std::exchange(leeg_, false)) stemmen_.clear();
        for (Stem& s : wachtend_)
            stemmen_.push_back(std::move(s));
        wachtend_.clear();
        spelend_ = int(stemmen_.size());
    }
    const size_t n = size_t(frames) * kMengkanalen;
    if (stemmen_.empty()) {
        std::fill(uit, uit + n, int16_t(0));
        return;
    }
    som_.assign(n, 0);
    for (Stem& s : stemmen_) {
        const auto& bron = s.klank->monsters;
        const size_t begin = size_t(s.plek) * kMengkanalen;
        // tel stops at the sound's end, so a voice near its end fills only part of the stretch.
        const size_t tel = std::min(n, bron.size() - begin);
        if (s.versterking == 1.0f) {
            for (size_t i = 0; i < tel; ++i)
                som_[i] += bron[begin + i];
        } else {
            for (size_t i = 0; i < tel; ++i)
                som_[i] += int32_t(std::lrint(float(bron[begin + i]) * s.versterking));
        }
        s.plek += int64_t(tel / kMengkanalen);
    }
    for (size_t i = 0; i < n; ++i)
        uit[i] = int16_t(std::clamp<int32_t>(som_[i], -32768, 32767));

    const auto uitgespeeld = [](const Stem& s) { return s.plek >= s.klank->frames(); };
    if (afgelopen)
        for (const Stem& s : stemmen_)
            if (uitgespeeld(s)) afgelopen->push_back(s.naam);
    stemmen_.erase(std::remove_if(stemmen_.begin(), stemmen_.end(), uitgespeeld), stemmen_.end());
    std::lock_guard<std::mutex> slot(slot_);
    // If leeg() ran during this mix, spelend_ stays 0, so the dropped voices hold no place.
    if (!leeg_) spelend_ = int(stemmen_.size());
}
