#include "sim/simulatie.h"

#include <benchmark/benchmark.h>

namespace {

// Whole games of four computer players on the Dutch board with the default house rules, seeds
// 1 to 50 in turn, as kavelrij-sim plays them. Reports games and turns per second.
void BM_HeleSpellenVierComputers(benchmark::State& state) {
    const auto basis = basisSpel(1, 1);
    int64_t spellen = 0;
    int64_t beurten = 0;
    for (auto _ : state) {
        Simspel spel(*basis, uint64_t(spellen % 50 + 1), {});
        spel.nieuw(4, Huisregels{});
        const Spelverslag v = spel.speel(1000);
        benchmark::DoNotOptimize(v.ronde);
        beurten += v.beurten;
        ++spellen;
    }
    state.counters["games/s"] = benchmark::Counter(double(spellen), benchmark::Counter::kIsRate);
    state.counters["turns/s"] = benchmark::Counter(double(beurten), benchmark::Counter::kIsRate);
    state.counters["turns/game"] = double(beurten) / double(spellen > 0 ? spellen : 1);
}
BENCHMARK(BM_HeleSpellenVierComputers)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same with every house rule that changes the computer's work: dealt streets (trading from
// the first turn) and unlimited building.
void BM_HeleSpellenVerdeeldOnbeperkt(benchmark::State& state) {
    const auto basis = basisSpel(1, 1);
    Huisregels regels;
    regels.stratenverdelen = true;
    regels.onbeperktbouwen = true;
    int64_t spellen = 0;
    int64_t beurten = 0;
    for (auto _ : state) {
        Simspel spel(*basis, uint64_t(spellen % 50 + 1), {});
        spel.nieuw(4, regels);
        const Spelverslag v = spel.speel(1000);
        benchmark::DoNotOptimize(v.ronde);
        beurten += v.beurten;
        ++spellen;
    }
    state.counters["games/s"] = benchmark::Counter(double(spellen), benchmark::Counter::kIsRate);
    state.counters["turns/s"] = benchmark::Counter(double(beurten), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeleSpellenVerdeeldOnbeperkt)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
