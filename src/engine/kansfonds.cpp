#include "engine/kansfonds.h"

#include "state/game.h"

Kansfonds::Kansfonds(Game& g, Scherm& scherm) : g_(g), scherm_(scherm) {}

void Kansfonds::okClick() {
    g_.spel.kaartstapel = 0;
    gesloten = true;
}
