#pragma once

// What the window tests share: the real main window on the real port in a scratch folder,
// waiting on the event loop, keys, and pictures for a human eye.

#include "engine/engine.h"
#include "port/bediening.h"
#include "state/game.h"
#include "state/random.h"
#include "storage/instellingen.h"
#include "ui/mainwindow.h"
#include "ui/qtscherm.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class QMessageBox;
class QPushButton;
class QWidget;

// Runs the event loop until `klaar` holds; false when `ms` milliseconds pass first.
bool wachtTot(const std::function<bool()>& klaar, int ms = 8000);

// A key pressed and let go on `doel`, delivered straight to it.
void druk(QWidget* doel, int key, Qt::KeyboardModifiers mod = Qt::NoModifier);

// Fills the network join window `venster` with this machine's address, `poort` and `naam`, and
// clicks its join button.
void vulMeedoenIn(QWidget& venster, quint16 poort, const QString& naam);

// Answers a message box as a player who agrees: Yes ("Ja") to a question, OK to any other box.
// False when the box has no such button.
bool antwoordJa(QMessageBox& box);

// With KAVELRIJ_SCREENSHOTS naming a folder, saves a picture of `w` there as `naam` (".png" is
// added when the name has no suffix); otherwise does nothing.
void bewaarSchermafdruk(QWidget& w, const QString& naam);

// Built-in language 1 (Dutch, on the Dutch board with guilders) or 2 (English, on the American
// board with dollars), with the board's title and building words as start-up leaves them.
void zetSpelInTaal(Game& g, int taal);

// One seat of the new-game window; an empty name keeps the one the window offers.
struct Tafelstoel {
    QString naam;
    bool computer = false;
    bool sterk = false;    // a computer of the strong strategy
    bool afstand = false;  // a person elsewhere (only when the window hosts a table)
};

// The two persons most tests play with, and a person against a computer.
std::vector<Tafelstoel> annaEnBert();
std::vector<Tafelstoel> annaEnRobo();

// The real port, except that the new-game window is filled in through its model with `stoelen`
// and, with `kaartenWeg`, a card window is read and put away at once.
class Stoelenscherm : public QtScherm {
  public:
    Stoelenscherm(Game& g, std::vector<Tafelstoel> stoelen_)
        : QtScherm(g), stoelen(std::move(stoelen_)) {}
    void toon(VensterModel& model) override;
    void speelaf(const QString& bestand, int volume) override {
        ++geluiden;
        QtScherm::speelaf(bestand, volume);
    }

    std::vector<Tafelstoel> stoelen;
    bool kaartenWeg = false;
    int geluiden = 0;  // sounds asked for
};

// Settings for a window test: the defaults of language `taal`, without sound, pawns that walk
// a square a millisecond, and the computer at the given pace.
Instellingen testinstellingen(int taal, int loopinterval = 1, int computerinterval = 10);

// Writes `inst` as the settings file in `map`, starts the program there on `scherm` and shows
// its main window, active; `voorTonen` (when given) has the window after its Load, before it
// shows. False (with the reason reported) when any of it fails.
[[nodiscard]] bool startProgramma(const QString& map, const Instellingen& inst, Game& g,
                                  QtScherm& scherm, Random& random, std::unique_ptr<Engine>& engine,
                                  std::unique_ptr<MainWindow>& w,
                                  const std::function<void(MainWindow&)>& voorTonen = {});

// The real main window in a folder of its own, started as the program starts it.
struct Speeltafel {
    explicit Speeltafel(uint64_t zaad = 11) : random(zaad) {}

    // Writes `inst` as the settings file, starts the program on the folder with `stoelen` for
    // the new-game window, and shows the window, active. False (with the reason reported) when
    // any of it fails.
    [[nodiscard]] bool start(const Instellingen& inst,
                             std::vector<Tafelstoel> stoelen = annaEnBert());

    QPushButton* knop(Knop k) const { return w->knop(k); }
    void menu(Menu m) const;

    QTemporaryDir dir;
    Game g;
    Random random;
    std::unique_ptr<Stoelenscherm> scherm;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<MainWindow> w;
};
