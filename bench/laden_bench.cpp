// What the main window's Load does before the first frame: the settings, the price table, the
// board and the language table, each on its own and all together as a later start runs it.

#include "engine/engine.h"
#include "state/game.h"
#include "storage/instellingen.h"
#include "storage/linefile.h"
#include "support/fake_scherm.h"
#include "text/taal.h"
#include "variant/prijstabel.h"
#include "variant/variantbestand.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The built-in language text, read and decoded, split into the table.
void BM_IngebouwdeTaal(benchmark::State& state) {
    const int taal = int(state.range(0));
    TaalTabel tabel;
    for (auto _ : state) {
        taalhaal(tabel, ingebouwdeTaal(taal));
        benchmark::DoNotOptimize(tabel);
    }
}
BENCHMARK(BM_IngebouwdeTaal)->Arg(1)->Arg(2);

void BM_Cp1252(benchmark::State& state) {
    QByteArray bytes;
    for (int i = 0; bytes.size() < 13000; ++i)
        bytes.append(char(i % 7 == 0 ? 0x80 + i % 32 : 0x20 + i % 0x60));
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeCp1252(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_Cp1252);

void BM_Prijstabel(benchmark::State& state) {
    Bord bord;
    for (auto _ : state) {
        leesPrijstabel(bord);
        benchmark::DoNotOptimize(bord);
    }
}
BENCHMARK(BM_Prijstabel);

// A built-in board cut into lines and read into its fields.
void BM_IngebouwdeVariant(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(variantFromLines(builtinVariantLines(1)));
}
BENCHMARK(BM_IngebouwdeVariant);

// The settings file a player who has started before leaves behind: read it, and write it back
// (which finds it unchanged).
void BM_Instellingen(benchmark::State& state) {
    QTemporaryDir map;
    Game g;
    g.prog.programmapad = map.path() + u'/';
    g.prog.versie = QStringLiteral("Kavelrij 4.2");
    zetStandaardInstellingen(g.inst, 1);
    if (!schrijfInstellingen(g)) state.SkipWithError("cannot write the settings");
    for (auto _ : state) {
        benchmark::DoNotOptimize(leesInstellingen(g));
        benchmark::DoNotOptimize(schrijfInstellingen(g));
    }
}
BENCHMARK(BM_Instellingen);

// The whole start of the engine as the main window runs it at a later start (settings found):
// Main, Load and Activate, against a fake screen.
void BM_Opstart(benchmark::State& state) {
    QTemporaryDir map;
    {
        Game g;
        g.prog.programmapad = map.path() + u'/';
        g.prog.versie = QStringLiteral("Kavelrij 4.2");
        zetStandaardInstellingen(g.inst, int(state.range(0)));
        if (!schrijfInstellingen(g)) state.SkipWithError("cannot write the settings");
    }
    for (auto _ : state) {
        Game g;
        FakeScherm scherm;
        Random random(1);
        Engine engine(g, scherm, random);
        engine.main(map.path());
        engine.formLoad();
        engine.formActivate();
        if (!scherm.berichten.empty()) state.SkipWithError("a message at a later start");
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_Opstart)->Arg(1)->Arg(2);

}  // namespace
