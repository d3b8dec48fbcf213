#include "text/boodschap.h"
#include "text/taalspel.h"

#include <benchmark/benchmark.h>

namespace {

// A long message with five placeholders and two term tokens: the heavy end of what the game
// formats on every landing and every computer action.
void BM_BoodschapLang(benchmark::State& state) {
    auto g = spelMetTaal(1);
    const QString a1 = QStringLiteral("Computer 3"), a2 = QStringLiteral("Jan"),
                  a3 = QStringLiteral("Kalverstraat"), a4 = QStringLiteral("f 400");
    for (auto _ : state)
        benchmark::DoNotOptimize(boodschap(*g, 210, a1, a2, a3, a4));
}
BENCHMARK(BM_BoodschapLang);

// A short caption with one token, as the buttons are captioned.
void BM_BoodschapKnop(benchmark::State& state) {
    auto g = spelMetTaal(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(boodschap(*g, 119));
}
BENCHMARK(BM_BoodschapKnop);

void BM_Geldtekst(benchmark::State& state) {
    auto g = spelMetTaal(1);
    g->inst.geldfactor = 100;
    for (auto _ : state)
        benchmark::DoNotOptimize(geldtekst(*g, 1500));
}
BENCHMARK(BM_Geldtekst);

}  // namespace
