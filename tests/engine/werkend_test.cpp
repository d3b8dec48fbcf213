#include "engine/werkend.h"
#include "tafel.h"

#include <gtest/gtest.h>

namespace {

// Every menu entry and button has its feature now: none is greyed out for want of one, before a
// game or during one. (A control added without its feature must be left out of
// engine/werkend.h, and this test then names it.) A property button with nothing to do at the
// moment is greyed out when the controls are brought up to date; that is tested with them.
TEST(Werkend, EveryControlIsEnabled) {
    Tafel t;
    const auto kijk = [&](const char* wanneer) {
        SCOPED_TRACE(wanneer);
        const Bediening& b = t.bed();
        for (int m = 0; m < int(Menu::aantal); ++m) {
            EXPECT_TRUE(werkt(Menu(m))) << m;
            EXPECT_TRUE(b.menu(Menu(m)).enabled) << m;
        }
        for (int k = 0; k < int(Knop::aantal); ++k) {
            EXPECT_TRUE(werkt(Knop(k))) << k;
            EXPECT_TRUE(b.knop(Knop(k)).enabled) << k;
        }
    };
    kijk("before a game");
    t.start();
    t.gooi(1, 2);
    kijk("during a game");
    // The property buttons are shown while a game runs.
    EXPECT_TRUE(t.knop(Knop::hypoknop).zichtbaar);
}

}  // namespace
