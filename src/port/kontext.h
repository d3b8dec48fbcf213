#pragma once

#include "port/bediening.h"
#include "port/scherm.h"
#include "port/stoel.h"
#include "state/game.h"
#include "state/random.h"

#include <QString>

// What the main window's event layer and its feature controllers share: the game, the port, the
// random generator of the dice and cards, the control model and the seats. Controllers hold it by
// reference and return what happened; none of them calls back up into the event layer.
struct Kontext {
    Game& g;
    Scherm& scherm;
    Random& random;
    Bediening& bed;
    Stoelen& stoelen;

    // Plays a sound from the program folder when sounds are on; never waits.
    void speelaf(const QString& welkgeluid) const {
        if (g.inst.geluid == 1) scherm.speelaf(welkgeluid, g.inst.volume);
    }
    // The title of message boxes: the board's title.
    QString titel() const { return g.bord.titel; }
    // The seat of player p, who answers p's decisions.
    Stoel& stoel(int p) const { return stoelen(p); }
    // Player p is a computer.
    bool isComputer(int p) const { return stoelen.isComputer(p); }
    // The current player is a computer.
    bool computerAanZet() const { return isComputer(g.spel.beurt); }
};
