// The board's answers to the mouse and to a board picture that failed.

#include "engine/balktekst.h"
#include "engine/engine.h"

void Engine::muisOverBord(double x, double y) {
    if (auto tekst = balktekst(g_, x, y)) bed_.balk = *tekst;
}

void Engine::bordplaatjeNietGeladen(const QString& pad) {
    const QString tekst =
        g_.inst.taal % 1000 == 2
            ? QStringLiteral(
                  "The board picture “%1” could not be loaded. The standard board is "
                  "shown instead.")
            : QStringLiteral(
                  "De bordafbeelding “%1” kon niet worden geladen. Het gewone bord "
                  "wordt getoond.");
    scherm_.bericht(tekst.arg(pad), titel(), Knoppen::Ok, Icoon::Waarschuwing);
}
