#pragma once

#include "engine/engine.h"
#include "engine/nieuwspel.h"
#include "state/game.h"
#include "state/random.h"
#include "ui/mainwindow.h"
#include "ui/qtscherm.h"
#include "uisupport/venstertafel.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

// The real main window on the screen this program was started for, in a folder of its own.
// Message boxes are answered as they come; the new-game window is filled in through its model
// with the seats asked for, unless `echtNieuwspel` shows the real dialog.
class TafelScherm : public QtScherm {
  public:
    using QtScherm::QtScherm;
    int personen = 2;
    int computers = 0;
    bool echtNieuwspel = false;
    std::function<void(QWidget*)> bijVenster;  // called with every dialog while it is shown
    void toon(VensterModel& model) override;
    Antwoord bericht(const QString& tekst, const QString& titel, Knoppen knoppen,
                     Icoon icoon) override;
    QStringList berichten;
};

struct Tafel {
    QTemporaryDir dir;
    Game g;
    Random random{11};
    std::unique_ptr<TafelScherm> scherm;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<MainWindow> w;
    std::function<void(MainWindow&)> voorTonen;  // has the window after its Load, before it shows

    // Starts the window as the player sees it; `bewaard` keeps where an earlier window stood.
    void start(int personen = 2, int computers = 0, bool bewaard = false);
    void nieuwSpel();
    QPushButton* knop(Knop k) const { return w->knop(k); }
    void enter();
};

// A screenshot as bewaarSchermafdruk takes it, its file name carrying the screen this run is for.
void bewaarSchermafdrukVoorScherm(QWidget& w, const QString& naam);
QString schermNaam();
