// The game's entry point.

#include "app/netlader.h"
#include "engine/engine.h"
#include "state/game.h"
#include "state/random.h"
#include "storage/programmamap.h"
#include "text/tweetalig.h"
#include "ui/mainwindow.h"
#include "ui/qtscherm.h"
#include "ui/splash.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#ifndef KAVELRIJ_BUILD_DIR
#define KAVELRIJ_BUILD_DIR ""
#endif

namespace {

bool heeftScherm() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("QT_QPA_PLATFORM");
}

void gebruik() {
    std::fprintf(stderr, "usage: kavelrij [--seed N] [--no-splash]\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<uint64_t> seed;
    bool splash = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long long v = std::strtoull(argv[++i], &end, 10);
            if (!end || *end != '\0') {
                gebruik();
                return 2;
            }
            seed = v;
        } else if (std::strcmp(argv[i], "--no-splash") == 0) {
            splash = false;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            gebruik();
            return 0;
        } else {
            gebruik();
            return 2;
        }
    }
    if (!heeftScherm()) {
        std::fprintf(stderr,
                     "Kavelrij needs a display, and none was found (DISPLAY is not set).\n"
                     "Start it from a desktop session, or under a virtual screen:\n"
                     "    xvfb-run -a %s\n",
                     argv[0]);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavelrij"));

    Game g;
    // Without a seed the dice follow the system's source of randomness, as a board game should;
    // not the clock, whose few likely values a player at a hosted table could try against the
    // throws to foresee the rest.
    Random random(seed ? *seed : QRandomGenerator::system()->generate64());
    QtScherm scherm(g);
    Engine engine(g, scherm, random);
    // Started from the build it keeps its files where it was started; installed, in the
    // user's data folder, never beside the binary.
    const ProgrammaMap map =
        kiesProgrammaMap(QCoreApplication::applicationDirPath(), QStringLiteral(KAVELRIJ_BUILD_DIR),
                         QDir::currentPath());
    if (!map.fout.isEmpty())
        std::fprintf(stderr, "Kavelrij could not make its folder %s; settings will not be kept.\n",
                     qPrintable(map.fout));
    g.prog.geinstalleerd = map.geinstalleerd;
    engine.main(map.pad);

    std::optional<SplashWindow> splashWindow;
    if (splash) {
        splashWindow.emplace(!tweetaligNederlands(g.inst));
        splashWindow->toonEnWacht(1000);
    }

    // Hosting the window's game for players elsewhere, and joining a table elsewhere: the
    // network module is loaded when either is first used.
    Netlader netwerk(engine);
    MainWindow w(engine, scherm);
    // The drawn board and the column's letter size are kept for the next start, which then
    // shows the board without drawing it and measures only the letters it keeps.
    w.zetBewaarmap(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    // The splash has had its second; it goes before Load so that it can never hide the
    // first-start questions.
    if (splashWindow) splashWindow->close();
    w.laad();
    if (engine.programmaEinde()) return 0;
    w.show();
    // Only for measuring start-up (scripts/opstart-vergelijk.sh): quit once the shown window
    // has had this many milliseconds of events.
    bool stopGezet = false;
    const int stop = qEnvironmentVariableIntValue("KAVELRIJ_STOP_NA_MS", &stopGezet);
    if (stopGezet && stop > 0) QTimer::singleShot(stop, &app, &QCoreApplication::quit);
    return app.exec();
}
