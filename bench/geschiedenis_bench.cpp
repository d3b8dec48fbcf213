#include "engine/geschiedenis.h"
#include "port/bediening.h"
#include "sim/stilscherm.h"
#include "state/game.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

// A game of 5,000 turns shows some 30,000 messages: the message line at each roll, landing and
// handover, and now and then a box or a card.
constexpr int kMeldingen = 30000;

QStringList voorbeeldregels() {
    return {QStringLiteral("Anna is aan de beurt."),
            QStringLiteral("Anna gooit 4 en 3 en komt op Kalverstraat. Anna betaalt f 2.800 huur "
                           "aan Bert."),
            QStringLiteral("Bert is aan de beurt."),
            QStringLiteral("Bert gooit 6 en 6 en komt op Station Noord. Je mag nog een keer "
                           "gooien."),
            QStringLiteral("Carla koopt Leidsestraat voor f 28.000.")};
}

// The message line changes and the reporter writes it down, as at every redraw of a long game:
// the cost per message stays flat however long the history already is.
void BM_GeschiedenisRegels(benchmark::State& state) {
    Game g;
    g.spel.spelbezig = 1;
    g.spel.aantalspelers = QStringLiteral("3");
    g.spel.spelernaam[1] = QStringLiteral("Anna");
    g.spel.spelernaam[2] = QStringLiteral("Bert");
    g.spel.spelernaam[3] = QStringLiteral("Carla");
    StilScherm stil(g);
    Bediening bed;
    const QStringList regels = voorbeeldregels();
    int64_t meldingen = 0;
    for (auto _ : state) {
        Verslaggever verslag(g, stil, bed);
        for (int i = 0; i < kMeldingen; ++i) {
            g.spel.ronde = int16_t(i / 18 + 1);
            g.spel.beurt = int16_t(i % 3 + 1);
            // Each message a string of its own, as the flow builds them.
            bed.tekstveld1 = regels[i % regels.size()] + QString::number(i);
            verslag.kijkNaarRegel();
            verslag.kijkNaarRegel();  // a second redraw adds nothing
        }
        benchmark::DoNotOptimize(verslag.geschiedenis().aantal());
        meldingen += kMeldingen;
    }
    state.counters["messages/s"] =
        benchmark::Counter(double(meldingen), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GeschiedenisRegels)->Unit(benchmark::kMillisecond);

// Saving or copying the whole history of such a game as text.
void BM_GeschiedenisAlsTekst(benchmark::State& state) {
    Geschiedenis h;
    const QStringList regels = voorbeeldregels();
    for (int i = 0; i < kMeldingen; ++i)
        h.voegToe({i / 18 + 1, i % 3 + 1, QStringLiteral("Anna"), Geschiedenis::Soort::regel,
                   regels[i % regels.size()]});
    for (auto _ : state)
        benchmark::DoNotOptimize(h.alsTekst(true).size());
}
BENCHMARK(BM_GeschiedenisAlsTekst)->Unit(benchmark::kMillisecond);

}  // namespace
