#pragma once

#include "port/bediening.h"
#include "port/scherm.h"
#include "state/game.h"
#include "state/random.h"

#include <QString>

// What the main window's event layer and its feature controllers share: the game, the port, the
// random generator and the control model. Controllers hold it by reference and return what
// happened; none of them calls back up into the event layer.
struct Kontext {
    Game& g;
    Scherm& scherm;
    Random& random;
    Bediening& bed;

    // Plays a sound from the program folder when sounds are on; never waits.
    void speelaf(const QString& welkgeluid) const {
        if (g.inst.geluid == 1) scherm.speelaf(welkgeluid, g.inst.volume);
    }
    // The title of message boxes: the board's title.
    QString titel() const { return g.bord.titel; }
    // Player p is a computer.
    bool isComputer(int p) const {
        return p >= 1 && p <= kMaxSpelers && g.spel.computerspeler[size_t(p)] == 1;
    }
    // The current player is a computer.
    bool computerAanZet() const { return isComputer(g.spel.beurt); }
};
