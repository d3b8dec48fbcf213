// After a game has ended, by a bankruptcy or by "Spel beëindigen", the help, about, options and
// variant windows open again, in both languages, whoever won.

#include "tafel.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The two ways of ending a game that each parameter case sets up before the windows are tried.
enum class Einde { beeindigd, failliet };

struct Naspel : ::testing::TestWithParam<std::tuple<int, Einde>> {
    // Two computer players, so turns run through the Computimer timer rather than through button
    // clicks.
    Tafel t{{{"Robo", true}, {"Rita", true}}};

    void SetUp() override {
        // Each parameter is a language (1 or 2) and an ending; Combine runs all four pairs.
        const auto [taal, einde] = GetParam();
        zetTaal(t.g, taal);
        // Dice for the computer turn that starts inside nieuwpotje.
        t.random.queueDice({1, 2});
        t.engine.nieuwpotje();
        ASSERT_EQ(t.sp.spelbezig, 1);
        if (einde == Einde::beeindigd) {
            // A further throw is queued before the timer fires, and the close button is clicked
            // between two firings.
            t.random.queueDice({1, 2});
            t.vuur(Timer::Computimer);
            t.engine.afsluitknopClick();
            t.vuur(Timer::Computimer);
        } else {
            // Rita went bankrupt; the computer Robo is the one left, and the window's
            // activation ends the game.
            t.scherm.stopTimer(Timer::Computimer);
            t.sp.aantalspelers = QStringLiteral("1");
            t.engine.formActivate();
        }
        ASSERT_EQ(t.sp.spelbezig, 0);
        // Either way the turn is held by a computer, the case in which help and about stay shut
        // while a game runs.
        ASSERT_EQ(t.sp.computerspeler[size_t(t.sp.beurt)], 1);
        t.scherm.wis();
    }
};

TEST_P(Naspel, TheWindowsOfTheMenusOpen) {
    struct Geval {
        const char* naam;
        // Pointer to an engine menu handler, called on t.engine through .* in the loop.
        void (Engine::*menu)();
        Venster venster;
    };
    const Geval gevallen[] = {
        {"F1", &Engine::menuhellepClick, Venster::Help},
        {"rules", &Engine::menuspelregelsClick, Venster::Help},
        {"F3", &Engine::menuoverditspelClick, Venster::About},
        {"options", &Engine::menuinstellingenClick, Venster::Opties},
        {"variant", &Engine::menukiesvariantClick, Venster::Spelvariantkies},
        {"language file", &Engine::menutaalkiesClick, Venster::Taalbestandkies}};
    for (const Geval& c : gevallen) {
        // Cleared before each menu so vensters holds exactly the one window that menu opened.
        t.scherm.wis();
        (t.engine.*c.menu)();
        EXPECT_EQ(t.scherm.vensters, std::vector<Venster>{c.venster}) << c.naam;
    }
    // Opening all six windows must not start a game again.
    EXPECT_EQ(t.sp.spelbezig, 0);
}

INSTANTIATE_TEST_SUITE_P(TalenEnEinden, Naspel,
                         ::testing::Combine(::testing::Values(1, 2),
                                            ::testing::Values(Einde::beeindigd, Einde::failliet)));

// The contrast case: while a computer holds the turn in a running game, these two menus open
// nothing.
TEST(NaspelTijdensSpel, DuringAComputersTurnHelpAndAboutStayShut) {
    Tafel t({{"Robo", true}, {"Rita", true}});
    t.random.queueDice({1, 2});
    t.engine.nieuwpotje();
    ASSERT_EQ(t.sp.spelbezig, 1);
    t.scherm.wis();
    t.engine.menuhellepClick();
    t.engine.menuoverditspelClick();
    EXPECT_TRUE(t.scherm.vensters.empty());
}

}  // namespace
