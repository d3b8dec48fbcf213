// The board's answers to the mouse and to a board picture that failed.

#include "engine/balktekst.h"
#include "engine/engine.h"
#include "text/tweetalig.h"

void Engine::muisOverBord(double x, double y) {
    if (auto tekst = balktekst(g_, x, y)) bed_.balk = *tekst;
}

void Engine::bordplaatjeNietGeladen(const QString& pad) {
    const QString tekst = tweetalig(
        g_.inst,
        QStringLiteral("De bordafbeelding “%1” kon niet worden geladen. Het gewone bord wordt "
                       "getoond."),
        QStringLiteral("The board picture “%1” could not be loaded. The standard board is shown "
                       "instead."));
    scherm_.bericht(tekst.arg(pad), titel(), Knoppen::Ok, Icoon::Waarschuwing);
}
