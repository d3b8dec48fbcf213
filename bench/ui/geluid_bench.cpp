// What a sound costs the game's thread. A play is a lookup of the file, a sound read at its first
// play, and a place in the mixer's queue; the audio system is never waited for. The first read
// of a file is measured on its own.

#include "state/game.h"
#include "ui/geluid/geluidbron.h"
#include "ui/geluid/geluidspeler.h"
#include "ui/geluid/klank.h"
#include "ui/qtscherm.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// An output that plays at once: every sound leaves the mixer as soon as it was added, so each
// play finds a place, as the first sounds of a burst do.
class MeteenUitgang : public Uitgang {
  public:
    MeteenUitgang(std::shared_ptr<Menger> m, QObject* parent)
        : Uitgang(parent), menger_(std::move(m)) {}
    void wek() override { menger_->leeg(); }

  private:
    std::shared_ptr<Menger> menger_;
};

const QStringList kNamen = {"Dobbelsteen.wav", "Langs start.wav", "station.wav", "Huur betalen.wav",
                            "Kopen.wav"};

// One play that finds a place in the mixer, the sound read before.
void BM_SpeelMetPlaats(benchmark::State& state) {
    Geluidspeler speler(nullptr, [](std::shared_ptr<Menger> m, QObject* p) {
        return new MeteenUitgang(std::move(m), p);
    });
    for (const QString& n : kNamen)
        speler.speel(":/geluiden/" + n, 7);
    int i = 0;
    for (auto _ : state)
        speler.speel(":/geluiden/" + kNamen[i++ % kNamen.size()], 7);
}
BENCHMARK(BM_SpeelMetPlaats)->Unit(benchmark::kMicrosecond);

// The same through the machine's own output, as the game plays: with no sound server, or with
// the mixer full, most plays are left out.
void BM_SpeelApparaat(benchmark::State& state) {
    Geluidspeler speler;
    for (const QString& n : kNamen)
        speler.speel(":/geluiden/" + n, 7);
    int i = 0;
    for (auto _ : state)
        speler.speel(":/geluiden/" + kNamen[i++ % kNamen.size()], 7);
}
BENCHMARK(BM_SpeelApparaat)->Unit(benchmark::kMicrosecond);

// The whole call of the game: the window's port looks the file up (the program folder first,
// then the game's own sounds) and plays it.
void BM_SpeelafVanHetSpel(benchmark::State& state) {
    QTemporaryDir map;
    Game g;
    g.prog.programmapad = map.path() + "/";
    // A program folder as a player's: a few saved games and settings, one sound of their own.
    for (const char* n : {"kavelrij.ini", "reserve.mp", "spel1.mp", "spel2.mp", "mijn bord.mpv"}) {
        QFile f(map.filePath(n));
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }
    QFile::copy(":/geluiden/Kopen.wav", map.filePath("kopen.wav"));
    QtScherm scherm(g);
    for (const QString& n : kNamen)
        scherm.speelaf(n, 7);
    int i = 0;
    for (auto _ : state)
        scherm.speelaf(kNamen[i++ % kNamen.size()], 7);
}
BENCHMARK(BM_SpeelafVanHetSpel)->Unit(benchmark::kMicrosecond);

// The first play of a file reads it: a short shipped sound (0) and the longest one (1).
void BM_EersteKeerLezen(benchmark::State& state) {
    const QString pad = state.range(0) == 0 ? QStringLiteral(":/geluiden/Pot.wav")
                                            : QStringLiteral(":/geluiden/failliet.wav");
    for (auto _ : state)
        benchmark::DoNotOptimize(leesGeluidbestand(pad));
}
BENCHMARK(BM_EersteKeerLezen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
