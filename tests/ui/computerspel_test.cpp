// A whole game of computer players in the real window, computers at full speed (a step every
// millisecond) and sounds on: every sound goes through the real player in the middle of the
// game's events, and the game still plays to its end. With pulseaudio on the machine the sounds
// go to a server of the test's own with a null sink; without it, to no server at all.

#include "uisupport/geluidsserver.h"
#include "uisupport/venstertafel.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

// Closes every modal window the end of the game brings: message boxes with their first
// button, other windows as Cancel does.
struct Wegklikker {
    int berichten = 0;
    QTimer timer;
    Wegklikker() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modaal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modaal)) {
                ++berichten;
                box->buttons().first()->click();
            } else if (auto* d = qobject_cast<QDialog*>(modaal)) {
                d->reject();
            }
        });
        timer.start();
    }
};

void speelComputerspel(uint64_t zaad, bool metServer) {
    std::unique_ptr<Geluidsserver> server;
    if (metServer) {
        server = std::make_unique<Geluidsserver>();
        if (!server->draait()) GTEST_SKIP() << "no pulseaudio server could be started here";
        qputenv("PULSE_SERVER", server->adres().toLocal8Bit());
    } else {
        qputenv("PULSE_SERVER", "unix:/nonexistent/kavelrij-test/native");
    }
    {
        Speeltafel t(zaad);
        Instellingen inst = testinstellingen(1, 1, 1);
        inst.geluid = 1;
        inst.volume = 10;
        inst.computersnel = 1;
        ASSERT_TRUE(t.start(inst, {{QStringLiteral("Robo"), true},
                                   {QStringLiteral("Cor"), true},
                                   {QStringLiteral("Puck"), true}}));
        t.scherm->kaartenWeg = true;
        Wegklikker klikker;
        t.knop(Knop::afsluitknop)->click();
        ASSERT_EQ(t.g.spel.spelbezig, 1);
        ASSERT_TRUE(wachtTot([&] { return t.g.spel.spelbezig == 0; }, 240000))
            << "round " << t.g.spel.ronde << " after four minutes";
        EXPECT_GT(t.g.spel.ronde, 1);
        EXPECT_GT(t.scherm->geluiden, 100);
        std::printf("the game ended in round %d after %d sounds\n", int(t.g.spel.ronde),
                    t.scherm->geluiden);
        EXPECT_GE(klikker.berichten, 1);  // the end of the game was announced
        bewaarSchermafdruk(*t.w, QStringLiteral("computerspel-einde.png"));
    }
    qunsetenv("PULSE_SERVER");
}

}  // namespace

TEST(Computerspel, PlaysToItsEndWithSoundsOnAndNoSoundServer) {
    speelComputerspel(7, false);
}

TEST(Computerspel, PlaysToItsEndWithSoundsOnAndASoundServer) {
    speelComputerspel(7, true);
}
