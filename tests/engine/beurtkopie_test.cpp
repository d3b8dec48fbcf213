#include "tafel.h"

#include <gtest/gtest.h>

namespace {

// A copy of the game taken while a pawn walks holds the whole turn in progress: an engine on the
// copy finishes the walk on the same square, with the same salary and landing, as the original.
TEST(BeurtKopie, ACopyOfTheGameFinishesAWalkInProgress) {
    Tafel t;
    t.g.inst.pionlopen = 1;
    t.start();
    t.legKaart(2, 2, 0);
    t.geefBeurt(1, 38);
    t.gooi(2, 3);
    ASSERT_TRUE(t.vuur(Timer::Timer1));
    ASSERT_TRUE(t.vuur(Timer::Timer1));
    ASSERT_EQ(t.sp.spelerplek[1], 40);

    Game kopie = t.g;
    FakeScherm scherm;
    Random random{1};
    Engine engine{kopie, scherm, random};
    for (int stap = 0; stap < 3; ++stap) {
        ASSERT_TRUE(engine.lopend()) << stap;
        engine.timer1Timer();
        ASSERT_TRUE(t.vuur(Timer::Timer1)) << stap;
    }
    EXPECT_FALSE(engine.lopend());
    EXPECT_FALSE(t.engine.lopend());
    EXPECT_EQ(kopie.spel.spelerplek[1], 3);
    EXPECT_EQ(kopie.spel.spelergeld[1], 1700.0f);
    EXPECT_EQ(kopie.spel, t.g.spel);
    EXPECT_EQ(kopie.frm, t.g.frm);
}

}  // namespace
