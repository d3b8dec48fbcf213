// A turn in the real window: a person by mouse and Enter, the computers by their timers.

#include "state/invarianten.h"
#include "text/boodschap.h"
#include "uisupport/venstertafel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Anna, a person, against Robo and perhaps more computer players.
struct Beurttafel : Speeltafel {
    void start(int computers = 1, int loopinterval = 15, int computerinterval = 40) {
        std::vector<Tafelstoel> stoelen = annaEnRobo();
        for (int i = 2; i <= computers; ++i)
            stoelen.push_back({QString(), true});
        ASSERT_TRUE(
            Speeltafel::start(testinstellingen(1, loopinterval, computerinterval), stoelen));
    }
    // Enter on whatever has the keyboard focus in the window.
    void enter() { druk(w->focusWidget(), Qt::Key_Return); }
};

TEST(Beurtvenster, PersonRollsBuysAndHandsOverAndTheComputerPlaysByItsTimers) {
    Beurttafel t;
    t.start();
    ASSERT_TRUE(t.knop(Knop::afsluitknop)->isVisible());
    t.knop(Knop::afsluitknop)->click();
    ASSERT_EQ(t.g.spel.spelbezig, 1);
    ASSERT_EQ(t.g.spel.aantal(), 2);
    EXPECT_EQ(t.w->tekstveld1()->text(), "Anna is aan de beurt.");
    EXPECT_TRUE(t.w->tekstveld1()->isVisible());
    EXPECT_EQ(t.w->balk()->text(), "Ronde:  1");
    ASSERT_TRUE(t.knop(Knop::gooiknop)->isVisible());
    EXPECT_EQ(t.knop(Knop::gooiknop)->text(), "Gooien");
    EXPECT_EQ(t.w->focusWidget(), t.knop(Knop::gooiknop));

    // Anna throws 1 + 2 and walks to square 4, which is for sale.
    t.random.queueDice({1, 2, 2, 3});
    t.enter();
    QWidget* dobbels = t.w->findChild<QWidget*>(QStringLiteral("dobbel"));
    ASSERT_NE(dobbels, nullptr);
    EXPECT_TRUE(dobbels->isVisible());
    EXPECT_FALSE(t.knop(Knop::gooiknop)->isVisible());
    ASSERT_TRUE(wachtTot([&] { return t.knop(Knop::koopja)->isVisible(); }));
    EXPECT_EQ(t.g.spel.spelerplek[1], 4);
    EXPECT_TRUE(t.w->tekstveld1()->text().contains(QStringLiteral("te koop")));
    EXPECT_EQ(t.knop(Knop::koopja)->text(), "Kopen");
    EXPECT_TRUE(t.knop(Knop::volgendeknop)->isVisible());
    EXPECT_EQ(t.w->focusWidget(), t.knop(Knop::koopja));
    bewaarSchermafdruk(*t.w, QStringLiteral("beurt-persoon.png"));

    t.enter();
    EXPECT_EQ(t.g.spel.eigenaar[4], 1);
    EXPECT_EQ(t.g.spel.spelergeld[1], 1440.0f);
    EXPECT_FALSE(t.knop(Knop::koopja)->isVisible());
    EXPECT_EQ(t.w->focusWidget(), t.knop(Knop::volgendeknop));

    // Next: Robo's turn runs by itself, its pawn walking to the station and buying it.
    t.enter();
    EXPECT_EQ(t.g.spel.beurt, 2);
    EXPECT_FALSE(t.knop(Knop::gooiknop)->isVisible());
    EXPECT_FALSE(t.knop(Knop::volgendeknop)->isVisible());
    ASSERT_TRUE(wachtTot([&] { return t.g.spel.spelerplek[2] == 3; }));
    bewaarSchermafdruk(*t.w, QStringLiteral("beurt-computer.png"));
    ASSERT_TRUE(
        wachtTot([&] { return t.g.spel.beurt == 1 && t.knop(Knop::gooiknop)->isVisible(); }));
    EXPECT_EQ(t.g.spel.spelerplek[2], 6);
    EXPECT_EQ(t.g.spel.eigenaar[6], 2);
    EXPECT_EQ(t.g.spel.spelergeld[2], 1300.0f);
    EXPECT_EQ(t.w->tekstveld1()->text(), "Anna is aan de beurt.");
    EXPECT_EQ(t.w->focusWidget(), t.knop(Knop::gooiknop));
    EXPECT_FALSE(dobbels->isVisible());
}

TEST(Beurtvenster, EnterHeldDownPlaysOnWithoutTangles) {
    // A player who keeps pressing Enter, also while the computers play and while pawns walk:
    // keys on buttons that are not offered must change nothing, so one turn never runs into the
    // next.
    Beurttafel t;
    t.random.seed(5);
    t.start(2, 5, 10);
    t.knop(Knop::afsluitknop)->click();
    ASSERT_EQ(t.g.spel.aantal(), 3);
    QTimer druk;
    druk.setInterval(30);
    QObject::connect(&druk, &QTimer::timeout, [&] {
        QWidget* modaal = QApplication::activeModalWidget();
        QWidget* doel = modaal ? modaal->focusWidget() : t.w->focusWidget();
        if (!doel) return;
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(doel, &e);
    });
    druk.start();
    QElapsedTimer klok;
    klok.start();
    int lopen = 0;
    while (klok.elapsed() < 6000 && t.g.spel.ronde < 12 && !::testing::Test::HasFailure()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const auto schending = schendingVan(t.g);
        ASSERT_FALSE(schending.has_value()) << schending->toStdString();
        if (t.g.frm.looppositie != 0) {
            ++lopen;
            // While a pawn walks nothing else can be pressed.
            ASSERT_EQ(t.g.frm.zetbezig, 1);
            ASSERT_FALSE(t.knop(Knop::gooiknop)->isVisible());
            ASSERT_FALSE(t.knop(Knop::volgendeknop)->isVisible());
            ASSERT_FALSE(t.knop(Knop::koopja)->isVisible());
        }
        ASSERT_LE(t.g.spel.dubbelteller, 2);
        // A walking pawn and a computer's pause never run at the same time.
        int actief = 0;
        for (QTimer* timer : t.scherm->findChildren<QTimer*>())
            if (timer->isActive()) ++actief;
        ASSERT_LE(actief, 1);
    }
    druk.stop();
    EXPECT_GE(t.g.spel.ronde, 4);
    EXPECT_GT(lopen, 0);
}

}  // namespace
