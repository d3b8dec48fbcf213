#pragma once

#include "port/bediening.h"

#include <algorithm>
#include <iterator>

// The menu entries and buttons of the main window whose feature is built. Every other one is
// shown disabled, so a player never clicks something that silently does nothing. Switching a
// finished feature on is one line here.

inline constexpr Menu kWerkendeMenus[] = {
    // The menus themselves.
    Menu::menuspel,
    Menu::instmenu,
    Menu::menubekijken,
    Menu::menutaal,
    Menu::menuhelp,
    // Game.
    Menu::menuNieuw,
    Menu::menuLaden,
    Menu::menuopslaan,
    Menu::menunethosten,
    Menu::menunetmeedoen,
    Menu::menuinstellingen,
    Menu::menukiesvariant,
    Menu::menumaakvariant,
    Menu::menuEinde,
    // View.
    Menu::menubewijzen,
    Menu::menueigd,
    Menu::menustand,
    Menu::menustatistiek,
    // Help.
    Menu::menuhellep,
    Menu::nieuwinknop,
    Menu::menuspelregels,
    Menu::menuoverditspel,
    Menu::menuspiekbriefje,
    // Language.
    Menu::menutaaltje1,
    Menu::menutaaltje2,
    Menu::menutaalkies,
};

inline constexpr Knop kWerkendeKnoppen[] = {
    Knop::gooiknop,    Knop::koopja,           Knop::volgendeknop,     Knop::afsluitknop,
    Knop::hypoknop,    Knop::aflosknop,        Knop::huiskoopknop,     Knop::huisverkoopknop,
    Knop::koopknop,    Knop::volgenderuilknop, Knop::annuleerruilknop, Knop::ruilvoorstelknop,
    Knop::verkoopknop,
};

inline bool werkt(Menu m) {
    return std::find(std::begin(kWerkendeMenus), std::end(kWerkendeMenus), m) !=
           std::end(kWerkendeMenus);
}

inline bool werkt(Knop k) {
    return std::find(std::begin(kWerkendeKnoppen), std::end(kWerkendeKnoppen), k) !=
           std::end(kWerkendeKnoppen);
}
