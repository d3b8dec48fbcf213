// The history panel keeping up with a long game: one message more, against a list that already
// holds `n` messages. It appends, so the cost must not grow with n.

#include "engine/geschiedenis.h"
#include "ui/geschiedenispaneel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>

namespace {

Geschiedenis::Melding melding(int i) {
    return {i / 18 + 1, i % 3 + 1, QStringLiteral("Anna"), Geschiedenis::Soort::regel,
            QStringLiteral("Anna gooit 4 en 3 en komt op Kalverstraat. Anna betaalt f 2.800 huur "
                           "aan Bert. (%1)")
                .arg(i)};
}

void BM_PaneelEenMeldingErbij(benchmark::State& state) {
    const int n = int(state.range(0));
    Geschiedenis h;
    GeschiedenisPaneel paneel;
    paneel.resize(300, 600);
    paneel.show();
    for (int i = 0; i < n; ++i)
        h.voegToe(melding(i));
    paneel.bij(h, true);
    QCoreApplication::processEvents();
    int i = n;
    for (auto _ : state) {
        h.voegToe(melding(i++));
        paneel.bij(h, true);
        // The redraw that follows in play.
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(paneel.getoond());
    state.counters["messages/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PaneelEenMeldingErbij)->Arg(0)->Arg(30000)->Unit(benchmark::kMicrosecond);

// Showing the panel late in a long game: the whole history at once.
void BM_PaneelHeleSpelTonen(benchmark::State& state) {
    Geschiedenis h;
    for (int i = 0; i < 30000; ++i)
        h.voegToe(melding(i));
    for (auto _ : state) {
        GeschiedenisPaneel paneel;
        paneel.bij(h, true);
        benchmark::DoNotOptimize(paneel.getoond());
    }
}
BENCHMARK(BM_PaneelHeleSpelTonen)->Unit(benchmark::kMillisecond);

}  // namespace
