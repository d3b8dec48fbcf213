// How long a computer in debt takes to decide, in the worst positions that can be built. The
// game promises that no decision makes the player wait for the patience message.

#include "engine/engine.h"
#include "property/weggeefkeuze.h"
#include "property/weggeefzoek.h"
#include "state/game.h"
#include "state/random.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"
#include "support/weggeefreferentie.h"

#include <benchmark/benchmark.h>

namespace {

// Anna, a computer, owes Bert a debt no combination of her squares can settle. She owns every
// square that can be owned; `hotels` of the groups (from group 1 up) carry a hotel on every
// street, the rest are bare and free to give away.
Game schuldpositie(int hotels) {
    Game g;
    zetTaal(g, 1);
    zetBord(g, 1);
    Spel& sp = g.spel;
    sp.aantalspelers = QStringLiteral("3");
    for (int p = 1; p <= 3; ++p) {
        sp.spelernaam[size_t(p)] = QStringLiteral("Speler %1").arg(p);
        sp.spelergeld[size_t(p)] = 1500;
        sp.computerspeler[size_t(p)] = 1;
    }
    sp.spelergeld[1] = 0;
    sp.spelbezig = 1;
    sp.ronde = 1;
    sp.beurt = 1;
    for (int s = 1; s <= kVelden; ++s)
        if (g.bord.prijs[size_t(s)] != 0) sp.eigenaar[size_t(s)] = 1;
    for (int s = 1; s <= kVelden; ++s) {
        const int groep = (s - 2) / 5 + 1;
        if (g.bord.huur[size_t(s)][1] > 0 && groep <= hotels) sp.huizen[size_t(s)] = 5;
    }
    sp.schuld = 200000;
    sp.schuldeiser = 2;
    return g;
}

// The choice among 28 free squares when no set of up to three will do: every search runs to
// its end.
std::vector<Kandidaat> alleVrij(const Game& g) {
    return weggeefkandidaten(g, 1, 2);
}

void BM_KeuzeDrieZonderUitkomst(benchmark::State& state) {
    const Game g = schuldpositie(0);
    const std::vector<Kandidaat> k = alleVrij(g);
    for (auto _ : state)
        benchmark::DoNotOptimize(kiesWeggeefSet(k, 0, g.spel.schuld));
    state.counters["kandidaten"] = double(k.size());
}
BENCHMARK(BM_KeuzeDrieZonderUitkomst)->Unit(benchmark::kMicrosecond);

// The same choice done by the plain nested loops, for comparison.
void BM_KeuzeDrieZonderUitkomstLussen(benchmark::State& state) {
    const Game g = schuldpositie(0);
    std::array<double, 41> w{};
    std::array<bool, 41> kandidaat{};
    for (const Kandidaat& k : alleVrij(g)) {
        w[size_t(k.veld)] = k.waarde;
        kandidaat[size_t(k.veld)] = true;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(weggeefReferentie(w, kandidaat, 0, g.spel.schuld));
}
BENCHMARK(BM_KeuzeDrieZonderUitkomstLussen)->Unit(benchmark::kMillisecond);

// The whole search on the board: every attempt prices every square, sells a building, tears
// down a group or everything. With hotels on every street the search makes the most attempts a
// position allows; with fewer hotels each attempt has more free squares to combine.
void BM_Zoektocht(benchmark::State& state) {
    const Game begin = schuldpositie(int(state.range(0)));
    int pogingen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Game g = begin;
        int wachtmomenten = 0;
        state.ResumeTiming();
        const WeggeefUitkomst uit = zoekWeggeefSet(g, 1, 2, 0, [&] { ++wachtmomenten; });
        benchmark::DoNotOptimize(uit);
        pogingen = (wachtmomenten + 1) / 3;
    }
    state.counters["pogingen"] = pogingen;
}
BENCHMARK(BM_Zoektocht)->Arg(0)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

// Debt resolution from the call to the bankruptcy at its end, messages and all.
void BM_Rood(benchmark::State& state) {
    const Game begin = schuldpositie(int(state.range(0)));
    FakeScherm scherm;
    Random random(1);
    for (auto _ : state) {
        state.PauseTiming();
        Game g = begin;
        Engine e(g, scherm, random);
        scherm.wis();
        state.ResumeTiming();
        e.rood();
        benchmark::DoNotOptimize(g.spel.aantalspelers);
    }
}
BENCHMARK(BM_Rood)->Arg(0)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
