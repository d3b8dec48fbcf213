#pragma once

#include "state/spel.h"
#include "state/taaltabel.h"

// Everything the game holds, owned in one place and passed by reference. Nothing is global.
struct Game {
    Programma prog;
    Instellingen inst;
    TaalTabel taal;
    Bord bord;
    Spel spel;
    FrmMain frm;
};
