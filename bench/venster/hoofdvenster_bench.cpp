// The main window redrawn from the game's state: it happens after every call into the game,
// every step of a walking pawn and every tick of a computer's turn, so it must stay far below a
// frame. A game of six under way, with owners, houses and a message on the board.

#include "uisupport/venstertafel.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

void BM_HoofdvensterSync(benchmark::State& state) {
    Speeltafel t(7);
    std::vector<Tafelstoel> zes = annaEnBert();
    for (int i = 3; i <= 6; ++i)
        zes.push_back({QString(), true});
    if (!t.start(testinstellingen(int(state.range(0))), zes)) {
        state.SkipWithError("the main window did not start");
        return;
    }
    t.scherm->roep([&] { t.engine->nieuwpotje(); });
    Spel& sp = t.g.spel;
    for (int s = 2; s <= 40; s += 3)
        sp.eigenaar[size_t(s)] = s % 6 + 1;
    sp.huizen[2] = 3;
    QCoreApplication::processEvents();
    for (auto _ : state) {
        t.w->sync();
        QCoreApplication::processEvents();
    }
    state.counters["syncs/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HoofdvensterSync)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
