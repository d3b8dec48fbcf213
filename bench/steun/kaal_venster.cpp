// The yardstick for the game's start-up: a bare Qt window with a menu and a status bar, shown
// and left to its events until KAVELRIJ_STOP_NA_MS milliseconds have passed, as the game does
// with the same variable. scripts/opstart-vergelijk.sh runs both.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    QMenu* menu = w.menuBar()->addMenu(QStringLiteral("&Spel"));
    menu->addAction(QStringLiteral("&Nieuw spel"));
    menu->addAction(QStringLiteral("&Einde"));
    w.statusBar()->addWidget(new QLabel(QStringLiteral("Start een nieuw spel.")), 1);
    w.resize(1024, 768);
    w.show();
    bool ok = false;
    const int stop = qEnvironmentVariableIntValue("KAVELRIJ_STOP_NA_MS", &ok);
    if (ok && stop > 0) QTimer::singleShot(stop, &app, &QCoreApplication::quit);
    return app.exec();
}
