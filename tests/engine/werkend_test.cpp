#include "engine/werkend.h"
#include "tafel.h"

#include <gtest/gtest.h>

namespace {

// A control whose feature is not built yet is disabled from the start and stays so through a
// game; the ones that work are enabled.
TEST(Werkend, ControlsWithoutTheirFeatureAreDisabled) {
    Tafel t;
    const auto kijk = [&](const char* wanneer) {
        SCOPED_TRACE(wanneer);
        const Bediening& b = t.bed();
        for (Menu m :
             {Menu::menuNieuw, Menu::menuEinde, Menu::menukiesvariant, Menu::menumaakvariant,
              Menu::menutaaltje1, Menu::menutaalkies, Menu::menuspel, Menu::menueigd,
              Menu::menustand, Menu::menustatistiek, Menu::menuhellep, Menu::nieuwinknop,
              Menu::menuspelregels, Menu::menuspiekbriefje, Menu::menuoverditspel,
              Menu::menuLaden, Menu::menuopslaan, Menu::menubewijzen})
            EXPECT_TRUE(b.menu(m).enabled) << int(m);
        // The options dialog is not built yet.
        EXPECT_FALSE(b.menu(Menu::menuinstellingen).enabled);
        for (Knop k :
             {Knop::gooiknop, Knop::koopja, Knop::volgendeknop, Knop::afsluitknop, Knop::koopknop,
              Knop::volgenderuilknop, Knop::annuleerruilknop, Knop::ruilvoorstelknop,
              Knop::hypoknop, Knop::aflosknop, Knop::huiskoopknop, Knop::huisverkoopknop,
              Knop::verkoopknop})
            EXPECT_TRUE(b.knop(k).enabled) << int(k);
    };
    kijk("before a game");
    t.start();
    t.gooi(1, 2);
    kijk("during a game");
    // The property buttons are shown while a game runs.
    EXPECT_TRUE(t.knop(Knop::hypoknop).zichtbaar);
}

}  // namespace
