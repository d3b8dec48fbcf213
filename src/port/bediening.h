#pragma once

#include "state/spel.h"
#include "state/taaltabel.h"

#include <QString>

#include <array>

// The state of the main window's controls as the game flow sets them. The widgets read it
// after every call into the core; pawns, buildings and owner marks are drawn from Spel instead.

enum class Knop {
    gooiknop,
    koopja,
    volgendeknop,
    afsluitknop,
    hypoknop,
    aflosknop,
    huiskoopknop,
    huisverkoopknop,
    koopknop,
    verkoopknop,
    volgenderuilknop,
    annuleerruilknop,
    ruilvoorstelknop,
    aantal
};

enum class Menu {
    menuspel,
    menuNieuw,
    menuLaden,
    menuopslaan,
    menunethosten,
    menunetmeedoen,
    menuinstellingen,
    instmenu,
    menukiesvariant,
    menumaakvariant,
    menuEinde,
    menubekijken,
    menueigd,
    menubewijzen,
    menustand,
    menustatistiek,
    menutaal,
    menutaaltje1,
    menutaaltje2,
    menutaalkies,
    menuhelp,
    menuhellep,
    nieuwinknop,
    menuspelregels,
    menuoverditspel,
    menuspiekbriefje,
    aantal
};

// What has the keyboard focus; Enter presses the focused button.
enum class Focus {
    geen,
    gooiknop,
    koopja,
    volgendeknop,
    afsluitknop,
    volgenderuilknop,
    annuleerruilknop,
    ruiltekst,
    ruiltekst2
};

// What the handover button volgendeknop does when pressed. The flow decides by this, never by the
// caption: a language file may well give two of these the same word.
enum class VolgendeRol {
    volgende,        // "Volgende": the handover
    kaartGebruiken,  // "Kaart gebruiken": out of jail with a jail-free card
    doorgaan,        // "Doorgaan": a person in debt goes on (the handover collects the debt)
};

struct KnopStand {
    QString caption;
    bool zichtbaar = false;
    bool enabled = true;
};

struct MenuStand {
    QString caption;
    bool zichtbaar = true;
    bool aangevinkt = false;
    bool enabled = true;
};

struct Bediening {
    std::array<KnopStand, size_t(Knop::aantal)> knoppen;
    std::array<MenuStand, size_t(Menu::aantal)> menus;

    KnopStand& knop(Knop k) { return knoppen[size_t(k)]; }
    const KnopStand& knop(Knop k) const { return knoppen[size_t(k)]; }
    MenuStand& menu(Menu m) { return menus[size_t(m)]; }
    const MenuStand& menu(Menu m) const { return menus[size_t(m)]; }

    QString venstertitel;  // the main window's caption
    QString bordplaatje;   // a variant's own board picture to show; empty = the drawn board
    QString balk;          // the status bar text

    // The running message label over the board.
    QString tekstveld1;
    bool tekstveld1Zichtbaar = false;
    bool tekstveld1Ondoorzichtig = true;
    bool tekstveld1Rand = false;

    // "Niet ruilen" check box.
    QString ruilvakje;
    bool ruilvakjeZichtbaar = false;
    bool ruilvakjeAan = false;

    // The dice: values 1..6, shown or not.
    std::array<int, 3> dobbel{0, 0, 0};
    bool dobbelZichtbaar = false;

    bool startpoen = false;  // the salary mark near Start

    // Entering a trade: the two money boxes and their currency labels. A label is shown with
    // its box. The widgets write what the player types back into ruiltekst and ruiltekst2.
    QString ruiltekst, ruiltekst2, ruilvaluta, ruilvaluta2;
    bool ruiltekstZichtbaar = false;
    bool ruiltekst2Zichtbaar = false;

    // The trade labels on the board, per square 1..40: the player whose name the label shows
    // on that player's colour, 0 = hidden.
    std::array<int16_t, kVelden + 1> ruilblok{};

    bool scorepaneelZichtbaar = true;  // name, colour and cash boxes of the players

    // The chat line under the history: shown while this window hosts or watches a table.
    bool chatZichtbaar = false;
    QString chatlabel;

    Focus focus = Focus::geen;

    VolgendeRol volgendeRol = VolgendeRol::volgende;
    // Gives volgendeknop a role and the caption that goes with it; shown or not stays as it was.
    void zetVolgende(VolgendeRol rol, const TaalTabel& taal);
};
