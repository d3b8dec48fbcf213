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
void BM_EindeBeurtMetRuilzoek(benchmark::State& state) {
    const auto basis = basisSpel(1, 1);
    std::vector<double> tijden;
    tijden.reserve(1'000'000);
    for (auto _ : state) {
        tijden.clear();
        for (uint64_t seed = 1; seed <= 1000; ++seed) {
            Simspel spel(*basis, seed, {});
            Engine& e = spel.engine();
            bool worp = false;
            e.houdComputerworp([&worp] { worp = true; });
            spel.nieuw(4, Huisregels{});
            const Spel& sp = spel.game().spel;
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
                tijden.push_back(draadtijd() - t0);
            }
        }
    }
    std::sort(tijden.begin(), tijden.end());
    const size_t n = tijden.size();
    state.counters["ends of turn"] = double(n);
    state.counters["median us"] = n ? tijden[n / 2] : 0.0;
    state.counters["p99 us"] = n ? tijden[n * 99 / 100] : 0.0;
    state.counters["worst us"] = n ? tijden.back() : 0.0;
}
BENCHMARK(BM_EindeBeurtMetRuilzoek)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
