#pragma once

#include <cstdint>
#include <deque>
#include <random>

// The game's one random generator. Every draw takes a uniform r in [0, 1) and yields
// floor(r * n) + 1. Tests may queue fixed die throws; other draws still use the generator.
class Random {
  public:
    explicit Random(uint64_t seed = 1) : engine_(seed), seed_(seed) {}

    void seed(uint64_t s) {
        engine_.seed(s);
        seed_ = s;
    }
    // The seed the generator started from: the computer seats derive their own from it.
    uint64_t zaad() const { return seed_; }

    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

    // A number from 1 to n.
    int draw(int n) {
        const int v = int(next() * n) + 1;
        return v > n ? n : v;
    }

    // A die throw; takes the next queued value first.
    int die() {
        if (!queued_.empty()) {
            const int v = queued_.front();
            queued_.pop_front();
            return v;
        }
        return draw(6);
    }

    void queueDice(std::initializer_list<int> values) { queued_.insert(queued_.end(), values); }
    void queueDie(int v) { queued_.push_back(v); }
    bool hasQueuedDice() const { return !queued_.empty(); }

  private:
    std::mt19937_64 engine_;
    uint64_t seed_;
    std::deque<int> queued_;
};
