// The buttons and timers of the turn, and the end of a game the player stopped; the turn
// itself is the turn controller's (beurtverloop.h).

#include "engine/bezitknoppen.h"
#include "engine/engine.h"
#include "text/boodschap.h"

void Engine::gooiknopClick() {
    if (meekijken_) {
        stuurBeurtactie(Beurtactie::van(Beurtactie::Soort::gooien));
        return;
    }
    verloop_.gooi();
}

void Engine::koopjaClick() {
    if (meekijken_) {
        // Watching, this button is only ever "Failliet verklaren" in the player's debt: asked
        // first, as here. At any other time the click only says why nothing goes.
        if (beurtvraag_ != Beurtmoment::inSchuld ||
            scherm_.bericht(boodschap(g_, 180), QString(), Knoppen::JaNee, Icoon::Waarschuwing) ==
                Antwoord::Ja)
            stuurBeurtactie(Beurtactie::van(Beurtactie::Soort::failliet));
        return;
    }
    verloop_.koop();
}

void Engine::volgendeknopClick() {
    if (meekijken_) {
        stuurBeurtactie(Beurtactie::van(Beurtactie::Soort::klaar));
        return;
    }
    verloop_.geefDoor();
}

void Engine::timer1Timer() {
    verloop_.loopTik();
}

void Engine::computimerTimer() {
    verloop_.computerTik();
}

void Engine::spelGeladen() {
    // The computer seats of the loaded game draw from generators of their own, new for every game.
    stoelen_.zaai(random_.zaad() + potjes_++);
    verloop_.hervat();
}

// Debt resolution takes over: a person gets the debt buttons, a computer raises the money, gives
// property away or goes bankrupt, and the game goes on as the outcome says.
void Engine::rood() {
    verloop_.rood();
}

void Engine::bezitWeggeven() {
    geldnood_.bezitWeggeven();
}

void Engine::faillietVerklaren() {
    verloop_.naGeldnood(geldnood_.faillietVerklaren());
}

void Engine::spelBeeindigen(bool vanuitWorp) {
    scherm_.bericht(boodschap(g_, 175), titel(), Knoppen::Ok, Icoon::Informatie);
    eindstand();
    bed_.tekstveld1 = g_.taal.regel(176);
    bed_.tekstveld1Zichtbaar = true;
    if (vanuitWorp) {
        bed_.knop(Knop::afsluitknop).caption = g_.taal.regel(11);
        bed_.knop(Knop::afsluitknop).zichtbaar = true;
    }
    g_.frm.looppositie = 0;
    g_.frm.spelstoppen = 0;
    scherm_.vernieuw();
    menustandClick();
}
