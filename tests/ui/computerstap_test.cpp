// A computer in no hurry ("Computerspelers snel" off): each of its steps waits for the next
// button, and the keyboard is on that button, so Space or Enter takes the game on.

#include "uisupport/venstertafel.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(Computerstap, TheNextButtonAComputerWaitsForHasTheKeyboard) {
    for (int toets : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(toets == Qt::Key_Space ? "Space" : "Enter");
        Speeltafel t;
        Instellingen inst = testinstellingen(1, 5, 10);
        inst.computersnel = 0;
        ASSERT_TRUE(t.start(inst, annaEnRobo()));
        t.knop(Knop::afsluitknop)->click();
        ASSERT_EQ(t.g.spel.aantal(), 2);

        // Anna throws to square 4 and hands over without buying; Robo throws to the station.
        t.random.queueDice({1, 2, 2, 3});
        druk(t.w->focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(wachtTot([&] { return t.knop(Knop::volgendeknop)->isVisible(); }));
        t.knop(Knop::volgendeknop)->click();
        ASSERT_EQ(t.g.spel.beurt, 2);
        ASSERT_TRUE(wachtTot([&] {
            return t.g.spel.spelerplek[2] == 6 && t.knop(Knop::volgendeknop)->isVisible();
        }));
        EXPECT_EQ(t.w->focusWidget(), t.knop(Knop::volgendeknop));

        druk(t.w->focusWidget(), toets);
        ASSERT_TRUE(
            wachtTot([&] { return t.g.spel.beurt == 1 && t.knop(Knop::gooiknop)->isVisible(); }));
        EXPECT_EQ(t.w->focusWidget(), t.knop(Knop::gooiknop));
    }
}

}  // namespace
