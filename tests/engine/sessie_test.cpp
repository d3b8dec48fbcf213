#include "tafel.h"

#include "state/invarianten.h"

#include <gtest/gtest.h>

namespace {

// The rules that hold between two turns, whatever happened in them.
void controleer(const Tafel& t, int overdracht) {
    const Spel& sp = t.sp;
    const int n = sp.aantal();
    SCOPED_TRACE("handover " + std::to_string(overdracht));
    ASSERT_EQ(sp.spelbezig, 1);
    const auto schending = schendingVan(t.g);
    ASSERT_FALSE(schending.has_value()) << schending->toStdString();
    for (int p = 1; p <= n; ++p) {
        ASSERT_GE(sp.celbeurten[p], 0);
        ASSERT_LE(sp.celbeurten[p], 3);
        if (sp.spelerplek[p] != 0) {
            ASSERT_EQ(sp.celbeurten[p], 0) << p;
        }
    }
    ASSERT_LE(sp.dubbelteller, 2);
    ASSERT_EQ(sp.kaartstapel, 0);
    ASSERT_EQ(sp.schuldmodus, 0);
    // An open debt is always the debt of the player on turn, who cannot pay it yet.
    if (sp.schuld != 0) {
        ASSERT_LT(sp.spelergeld[size_t(sp.beurt)], float(sp.schuld));
    }
    // The turn always goes on by exactly one timer: a walking pawn or a computer's pause.
    const bool lopen = t.scherm.loopt(Timer::Timer1);
    const bool pauze = t.scherm.loopt(Timer::Computimer);
    ASSERT_NE(lopen, pauze);
    ASSERT_EQ(lopen, t.g.frm.looppositie != 0);
}

struct Sessie : ::testing::Test {
    Tafel t{{{"Robo", true}, {"Rita", true}, {"Rob", true}, {"Ria", true}}};
    int stappen = 0;  // steps of walking pawns

    // Fires the timers; after every handover the state is checked. Stops after `overdrachten`
    // handovers, or when a debt has stayed open for several handovers in a row (it then waits
    // for debt resolution).
    int speel(int overdrachten) {
        int gedaan = 0;
        int ticks = 0;
        int openSchuld = 0;
        while (gedaan < overdrachten) {
            if (t.vuur(Timer::Timer1)) {
                ++ticks;
                continue;
            }
            if (!t.vuur(Timer::Computimer)) break;
            ++gedaan;
            if (t.sp.spelbezig == 0) break;
            controleer(t, gedaan);
            if (::testing::Test::HasFatalFailure()) break;
            openSchuld = t.sp.schuld != 0 ? openSchuld + 1 : 0;
            if (openSchuld > 3) break;
        }
        stappen += ticks;
        return gedaan;
    }
};

TEST_F(Sessie, FourRichComputersPlayOnAndOn) {
    t.g.inst.computerpionlopen = 1;
    t.engine.nieuwpotje();
    for (int p = 1; p <= 4; ++p)
        t.sp.spelergeld[size_t(p)] = 60000;
    controleer(t, 0);
    const int gedaan = speel(600);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(gedaan, 600);
    EXPECT_GT(t.sp.ronde, 100);
    EXPECT_GT(stappen, 600 * 2);
    // Rich players buy everything they land on, and every corner of the game came by.
    int verkocht = 0;
    for (int s = 1; s <= kVelden; ++s)
        if (t.sp.eigenaar[s] != 0) ++verkocht;
    EXPECT_EQ(verkocht, 28);
    EXPECT_GT(t.sp.bezoeken[31], 0);
    EXPECT_GT(t.sp.bezoeken[8] + t.sp.bezoeken[23] + t.sp.bezoeken[37], 0);
    EXPECT_GT(t.scherm.vensters.size(), 20u);
    EXPECT_TRUE(t.knop(Knop::afsluitknop).zichtbaar);
    EXPECT_FALSE(t.knop(Knop::gooiknop).zichtbaar);
}

TEST_F(Sessie, FourComputersWithStartMoneyKeepTheRules) {
    t.engine.nieuwpotje();
    const int gedaan = speel(800);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(gedaan, 40);
    // The game only stops early when it has a winner, or to wait for debt resolution with the
    // debtor on turn.
    if (gedaan < 800 && t.sp.aantal() > 1) {
        EXPECT_NE(t.sp.schuld, 0);
        EXPECT_LT(t.sp.spelergeld[size_t(t.sp.beurt)], float(t.sp.schuld));
    }
}

TEST_F(Sessie, TheEndButtonStopsAComputerGame) {
    t.engine.nieuwpotje();
    speel(10);
    ASSERT_TRUE(t.knop(Knop::afsluitknop).zichtbaar);
    t.engine.afsluitknopClick();
    speel(10);
    EXPECT_EQ(t.sp.spelbezig, 0);
    EXPECT_FALSE(t.scherm.loopt(Timer::Timer1));
    EXPECT_FALSE(t.scherm.loopt(Timer::Computimer));
    EXPECT_TRUE(t.scherm.teksten().contains(t.tekst(175)));
}

}  // namespace
