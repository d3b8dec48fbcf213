#include "sim/simulatie.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

// The processor time of this thread in microseconds: a call that the machine interrupts to run
// something else is not charged for the wait, so the worst call is the call's own worst.
double draadtijd() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// A computer's whole end of turn as the handover runs it after the computer timer: open debts,
// redeeming, building, the trade search with its swaps, and passing the dice on. Timed one call
// at a time over 1,000 games of four computer players (seeds 1 to 1000, as
// `kavelrij-sim --games 1000 --seed 1` plays them); reports the median and the worst call in
// processor time.
struct Meting {
    double us = 0;
    uint64_t seed = 0;
    size_t nummer = 0;  // the how-manieth end of turn of that game
};

// Plays game `seed` as kavelrij-sim does and times every computer end of turn; `bij` gets each.
template <class Bij>
void speelEnMeet(const Game& basis, uint64_t seed, Bij&& bij) {
    Simspel spel(basis, seed, {});
    Engine& e = spel.engine();
    bool worp = false;
    e.houdComputerworp([&worp] { worp = true; });
    spel.nieuw(4, Huisregels{});
    const Spel& sp = spel.game().spel;
    size_t nummer = 0;
    for (;;) {
        if (worp) {
            if (sp.ronde > 1000 || sp.aantal() <= 1) break;
            worp = false;
            e.gooiknopClick();
            continue;
        }
        const auto timer = spel.scherm().neemTimer();
        if (!timer) break;
        if (*timer == Timer::Timer1) {
            e.timer1Timer();
            continue;
        }
        const double t0 = draadtijd();
        e.computimerTimer();
        bij(Meting{draadtijd() - t0, seed, nummer++});
    }
}

// A computer's whole end of turn as the handover runs it after the computer timer: open debts,
// redeeming, building, the trade search with its swaps, and passing the dice on. Timed one call
// at a time over 1,000 games of four computer players (seeds 1 to 1000, as
// `kavelrij-sim --games 1000 --seed 1` plays them); reports the median and the worst call in
// processor time.
//
// A single call can still be charged for what is not its own (a page the kernel maps in, an
// interrupt handled on this thread's time), and on a busy machine the worst call is mostly
// that. So the 20 dearest calls are played again, each five times in a game replayed to that
// point, and the least of each call's times is its own cost: "worst us" is the dearest call
// measured so, "worst once us" the dearest single measurement of the first pass.
void BM_EindeBeurtMetRuilzoek(benchmark::State& state) {
    const auto basis = basisSpel(1, 1);
    std::vector<Meting> metingen;
    metingen.reserve(1'000'000);
    double slechtste = 0;
    for (auto _ : state) {
        metingen.clear();
        for (uint64_t seed = 1; seed <= 1000; ++seed)
            speelEnMeet(*basis, seed, [&](const Meting& m) { metingen.push_back(m); });
        constexpr size_t kOpnieuw = 20;
        const size_t k = std::min(kOpnieuw, metingen.size());
        std::partial_sort(metingen.begin(), metingen.begin() + k, metingen.end(),
                          [](const Meting& a, const Meting& b) { return a.us > b.us; });
        slechtste = 0;
        for (size_t i = 0; i < k; ++i) {
            double eigen = metingen[i].us;
            for (int keer = 0; keer < 5; ++keer)
                speelEnMeet(*basis, metingen[i].seed, [&](const Meting& m) {
                    if (m.nummer == metingen[i].nummer) eigen = std::min(eigen, m.us);
                });
            slechtste = std::max(slechtste, eigen);
        }
    }
    std::vector<double> tijden;
    tijden.reserve(metingen.size());
    for (const Meting& m : metingen)
        tijden.push_back(m.us);
    std::sort(tijden.begin(), tijden.end());
    const size_t n = tijden.size();
    state.counters["ends of turn"] = double(n);
    state.counters["median us"] = n ? tijden[n / 2] : 0.0;
    state.counters["p99 us"] = n ? tijden[n * 99 / 100] : 0.0;
    state.counters["worst once us"] = n ? tijden.back() : 0.0;
    state.counters["worst us"] = slechtste;
}
BENCHMARK(BM_EindeBeurtMetRuilzoek)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
