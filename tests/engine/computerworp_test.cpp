// A headless run holds a computer's roll at the start of its turn and starts it itself.

#include "tafel.h"

#include <gtest/gtest.h>

namespace {

TEST(Computerworp, TheHandoverTellsInsteadOfRollingAndTheRollWaits) {
    Tafel t({{QStringLiteral("Anna"), true}, {QStringLiteral("Bert"), true}});
    int gemeld = 0;
    t.engine.houdComputerworp([&] { ++gemeld; });
    t.start();
    // The first turn has started and nothing is thrown yet.
    EXPECT_EQ(gemeld, 1);
    EXPECT_EQ(t.sp.beurt, 1);
    EXPECT_EQ(t.sp.spelerplek[1], 1);
    EXPECT_FALSE(t.bed().dobbelZichtbaar);
    EXPECT_EQ(t.bed().tekstveld1, t.tekst(200, QStringLiteral("Anna")));
    EXPECT_FALSE(t.scherm.loopt(Timer::Computimer));

    // The caller's roll plays the turn to its end; the handover then tells again.
    t.gooi(2, 3);
    EXPECT_EQ(t.sp.spelerplek[1], 6);
    EXPECT_EQ(gemeld, 1);
    EXPECT_TRUE(t.vuur(Timer::Computimer));
    EXPECT_EQ(gemeld, 2);
    EXPECT_EQ(t.sp.beurt, 2);
    EXPECT_EQ(t.sp.spelerplek[2], 1);

    // After doubles the same player's next roll waits the same way.
    t.gooi(4, 4);
    EXPECT_TRUE(t.vuur(Timer::Computimer));
    EXPECT_EQ(gemeld, 3);
    EXPECT_EQ(t.sp.beurt, 2);
    EXPECT_EQ(t.sp.dubbelteller, 1);
}

TEST(Computerworp, WithoutAListenerTheComputerRollsAtOnce) {
    Tafel t({{QStringLiteral("Anna"), true}, {QStringLiteral("Bert"), true}});
    t.random.queueDice({2, 3});
    t.start();
    EXPECT_EQ(t.sp.spelerplek[1], 6);
    EXPECT_TRUE(t.scherm.loopt(Timer::Computimer));
}

TEST(Computerworp, APersonsTurnIsNotHeld) {
    Tafel t({{QStringLiteral("Anna")}, {QStringLiteral("Bert"), true}});
    int gemeld = 0;
    t.engine.houdComputerworp([&] { ++gemeld; });
    t.start();
    EXPECT_EQ(gemeld, 0);
    EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);
    t.gooi(2, 3);
    t.engine.volgendeknopClick();
    EXPECT_EQ(gemeld, 1);
    EXPECT_EQ(t.sp.beurt, 2);
}

}  // namespace
