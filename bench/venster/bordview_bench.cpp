// The board drawn at 1200 x 1200: the first time (the board itself is drawn, every name fitted
// to its square, or taken back as a start finds it kept by the run before), every time after (only
// what moves during play over the kept board), and a window dragged through 50 sizes one after the
// other, each of which draws the board anew.

#include "port/bediening.h"
#include "state/game.h"
#include "support/bordspel.h"
#include "ui/bordschrift.h"
#include "ui/bordview.h"

#include <benchmark/benchmark.h>

#include <QDirIterator>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>

namespace {

// A game of four under way: owners, houses, a hotel, mortgages and a trade label.
void zetPartij(Game& g, Bediening& bed) {
    zetTaal(g, 1);
    zetBord(g, 1);
    Spel& sp = g.spel;
    sp.aantalspelers = QStringLiteral("4");
    sp.ronde = 3;
    sp.beurt = 2;
    sp.spelbezig = 1;
    const int32_t kleuren[] = {0, 0x0000FF, 0xFF0000, 0x00FFFF, 0x800080};
    const int16_t plekken[] = {0, 7, 7, 0, 11};
    for (int p = 1; p <= 4; ++p) {
        sp.spelernaam[size_t(p)] = QStringLiteral("Speler %1").arg(p);
        sp.spelerkleur[size_t(p)] = kleuren[p];
        sp.spelerplek[size_t(p)] = plekken[p];
    }
    for (int s = 2; s <= 40; s += 3)
        sp.eigenaar[size_t(s)] = s % 4 + 1;
    sp.huizen[8] = 3;
    sp.huizen[38] = 5;
    sp.hypotheek[26] = 1;
    bed.ruilblok[32] = 2;
}

struct Bord {
    Game g;
    Bediening bed;
    Bord() { zetPartij(g, bed); }
};

void teken(BordView& view, QImage& beeld) {
    view.render(&beeld);
    benchmark::DoNotOptimize(beeld.constBits());
}

void BM_BordEersteKeer(benchmark::State& state) {
    Bord b;
    QImage beeld(1200, 1200, QImage::Format_ARGB32_Premultiplied);
    {
        // The faces found once per program, as the splash and the menus have done before the
        // board first shows.
        BordView warm(&b.g, &b.bed);
        warm.resize(300, 300);
        QImage klein(300, 300, QImage::Format_ARGB32_Premultiplied);
        teken(warm, klein);
    }
    for (auto _ : state) {
        // As at the program's start: no name fitted yet, no font of the board made.
        vergeetBordmaten();
        BordView view(&b.g, &b.bed);
        view.resize(1200, 1200);
        teken(view, beeld);
    }
    // Each face of the board's letters that is made costs about a millisecond.
    state.counters["faces"] = bordlettersGebruikt();
}
BENCHMARK(BM_BordEersteKeer)->Unit(benchmark::kMillisecond);

// Any font file of the system, to make Qt forget the faces it has made.
QString eenFontbestand() {
    QDirIterator it(QStringLiteral("/usr/share/fonts"), {QStringLiteral("*.ttf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// The first paint as the program meets it: Qt has not yet made a face at any size of the board's
// fonts. Qt keeps the faces it made for the life of the program, except when the fonts on
// offer change, so one is added and taken away before each paint.
void BM_BordEersteKeerKoud(benchmark::State& state) {
    const QString bestand = eenFontbestand();
    if (bestand.isEmpty()) {
        state.SkipWithError("no font file under /usr/share/fonts");
        return;
    }
    Bord b;
    QImage beeld(1200, 1200, QImage::Format_ARGB32_Premultiplied);
    int maten = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vergeetBordmaten();
        QFontDatabase::addApplicationFont(bestand);
        QFontDatabase::removeAllApplicationFonts();
        // The window's own font, as the menus and buttons have used it before the board shows.
        benchmark::DoNotOptimize(QFontMetrics(QFont()).height());
        state.ResumeTiming();
        BordView view(&b.g, &b.bed);
        view.resize(1200, 1200);
        teken(view, beeld);
        maten = bordlettersGebruikt();
    }
    state.counters["faces"] = maten;
}
BENCHMARK(BM_BordEersteKeerKoud)->Unit(benchmark::kMillisecond);

// The first paint of a start that finds the board kept by the run before, in the folder the
// program keeps it in: the board is taken back, not drawn.
void BM_BordEersteKeerBewaard(benchmark::State& state) {
    Bord b;
    QTemporaryDir map;
    QImage beeld(1200, 1200, QImage::Format_ARGB32_Premultiplied);
    {
        // The run before: it draws the board and keeps it as it ends.
        BordView eerder(&b.g, &b.bed);
        eerder.zetBewaarmap(map.path());
        eerder.resize(1200, 1200);
        teken(eerder, beeld);
    }
    for (auto _ : state) {
        vergeetBordmaten();
        BordView view(&b.g, &b.bed);
        view.zetBewaarmap(map.path());
        view.resize(1200, 1200);
        teken(view, beeld);
    }
    // Only the faces of the trade label's letters: the board itself made none.
    state.counters["faces"] = bordlettersGebruikt();
}
BENCHMARK(BM_BordEersteKeerBewaard)->Unit(benchmark::kMillisecond);

void BM_BordDaarna(benchmark::State& state) {
    Bord b;
    QImage beeld(1200, 1200, QImage::Format_ARGB32_Premultiplied);
    BordView view(&b.g, &b.bed);
    view.resize(1200, 1200);
    teken(view, beeld);
    int i = 0;
    for (auto _ : state) {
        // A pawn walks a square, as it does between two paints during play.
        b.g.spel.spelerplek[1] = int16_t(++i % 40 + 1);
        teken(view, beeld);
    }
}
BENCHMARK(BM_BordDaarna)->Unit(benchmark::kMicrosecond);

// 50 sizes from 700 to 1190 pixels, as a drag of a window's corner delivers them.
void BM_BordSlepen(benchmark::State& state) {
    Bord b;
    BordView view(&b.g, &b.bed);
    QImage beeld(1200, 1200, QImage::Format_ARGB32_Premultiplied);
    view.resize(600, 600);
    teken(view, beeld);
    for (auto _ : state) {
        for (int k = 0; k < 50; ++k) {
            view.resize(700 + 10 * k, 700 + 10 * k);
            teken(view, beeld);
        }
    }
    state.counters["sizes/s"] =
        benchmark::Counter(50.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BordSlepen)->Unit(benchmark::kMillisecond);

}  // namespace
