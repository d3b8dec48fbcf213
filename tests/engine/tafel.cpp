/*
 * Builds the scenario table: the constructor sets the Dutch language and board, unscaled money,
 * jumping pawns and fast computers, and points the programme path into a temporary directory. It
 * then registers fake-screen actions so that the new-game window is answered with the given seats
 * and the card window is closed with OK. The helpers drive the engine through queued dice and the
 * fake screen's timers.
 */
#include "tafel.h"

#include <gtest/gtest.h>

Tafel::Tafel(std::vector<Zitplaats> spelers) : zitplaatsen(std::move(spelers)) {
    zetTaal(g, 1);
    zetBord(g, 1);
    g.inst.geldfactor = 1;
    g.inst.pionlopen = 0;
    g.inst.computerpionlopen = 0;
    g.inst.computersnel = 1;
    g.prog.programmapad = map.path() + u'/';
    engine.zetKnopCaptions();
    scherm.vensterActies[Venster::Nieuwspel] = [this](VensterModel&) {
        sp.aantalspelers = QString::number(zitplaatsen.size());
        for (size_t i = 0; i < zitplaatsen.size(); ++i) {
            sp.spelernaam[i + 1] = zitplaatsen[i].naam;
            // Seat 1 gets 0x303030 and seat 4 gets 0xC0C0C0, so each seated player has a different
            // grey.
            sp.spelerkleur[i + 1] = int32_t(0x303030 * (i + 1));
            sp.computerspeler[i + 1] = zitplaatsen[i].computer ? 1 : 0;
        }
    };
    scherm.vensterActies[Venster::Kansfonds] = [](VensterModel& m) {
        static_cast<Kansfonds&>(m).okClick();
    };
}

void Tafel::start() {
    engine.nieuwpotje();
    scherm.wis();
}

void Tafel::gooi(int a, int b) {
    random.queueDice({a, b});
    engine.gooiknopClick();
}

bool Tafel::vuur(Timer t) {
    // A timer that the fake screen does not report as fired leaves the engine untouched.
    if (!scherm.vuur(t)) return false;
    if (t == Timer::Timer1) {
        engine.timer1Timer();
    } else {
        engine.computimerTimer();
    }
    return true;
}

int Tafel::vuurAlles(int max) {
    int n = 0;
    // The short-circuit tries the pawn timer first, so each pass gives exactly one tick and a
    // walking pawn goes before a computer's pause.
    while (n < max && (vuur(Timer::Timer1) || vuur(Timer::Computimer)))
        ++n;
    return n;
}

void Tafel::legKaart(int stapel, int code, int argument) {
    // The next card is the entry of the pile's card order at the pile's current pointer; row 1 of
    // the board's card table holds the action code, row 2 its argument.
    const int kaart = sp.kaartvolgorde[size_t(sp.kaartwijzer[size_t(stapel)])][size_t(stapel)];
    g.bord.kaartwerking[1][size_t(kaart)][size_t(stapel)] = int16_t(code);
    g.bord.kaartwerking[2][size_t(kaart)][size_t(stapel)] = int16_t(argument);
}

void Tafel::geefBeurt(int speler, int plek) {
    sp.beurt = int16_t(speler);
    sp.spelerplek[size_t(speler)] = int16_t(plek);
    sp.dubbelteller = 0;
    g.frm.geendubbel = 0;
}
