// The options window as the player sees it: the controls drawn from the model, changes passed
// back, the keyboard (Alt+letters, tab order, Enter and Escape), a refused symbol, and the window
// fitting the screen.

#include "ui/opties/optiesdialog.h"
#include "engine/engine.h"
#include "engine/opties.h"
#include "state/game.h"
#include "state/random.h"
#include "storage/instellingen.h"
#include "storage/linefile.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"
#include "support/qtprint.h"
#include "ui/mainwindow.h"
#include "ui/qtscherm.h"
#include "ui/schermpassing.h"
#include "ui/sneltoetsen.h"
#include "uisupport/venstertafel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Sneltoetsen, EachCaptionGetsItsOwnLetter) {
    struct Geval {
        QStringList in, uit;
    };
    const Geval gevallen[] = {
        // Word starts first, then any free letter; case does not make two letters.
        {{"Geluiden", "Geld vermenigvuldigen", "Volume"},
         {"&Geluiden", "Geld &vermenigvuldigen", "V&olume"}},
        {{"OK", "Annuleren"}, {"&OK", "&Annuleren"}},
        // An ampersand of the text itself stays visible.
        {{"Huis & tuin", "Hotel"}, {"&Huis && tuin", "H&otel"}},
        // Nothing free: no shortcut, the text unchanged.
        {{"ab", "ba", "a b"}, {"&ab", "&ba", "a b"}},
        {{"", "1 2"}, {"", "&1 2"}},
    };
    for (const Geval& geval : gevallen)
        EXPECT_EQ(metSneltoetsen(geval.in), geval.uit) << geval.in.join('|').toStdString();
}

struct OptiesVenster : ::testing::Test {
    Game g;
    FakeScherm s;
    int geschreven = 0;
    std::unique_ptr<Opties> model;
    std::unique_ptr<OptiesDialog> d;

    void SetUp() override {
        zetTaal(g, 1);
        zetBord(g, 1);
    }
    // Opens the window on the options in force; English switches the language and the board.
    void open(int taal = 1) {
        if (taal != 1) {
            zetTaal(g, taal);
            zetBord(g, 4);
        }
        model = std::make_unique<Opties>(g, s, [this] {
            ++geschreven;
            return true;
        });
        // Fitted to the screen as the game fits every dialog.
        VensterPasser::installeer();
        d = std::make_unique<OptiesDialog>(*model);
        d->show();
        QApplication::setActiveWindow(d.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    }
    QString zonderTeken(const QString& t) const { return QString(t).remove(u'&'); }
};

TEST_F(OptiesVenster, ShowsTheOptionsInForce) {
    g.inst.pionlopen = 0;
    g.inst.computersnel = 1;
    g.inst.geluid = 0;
    g.inst.loopinterval = 200;
    g.inst.computerinterval = 3001;
    g.inst.volume = 4;
    g.inst.valuta = "$";
    g.inst.geldfactor = 1;
    open();
    bewaarSchermafdruk(*d, "opties-nl.png");
    EXPECT_EQ(d->windowTitle(), "Instellingen");
    EXPECT_EQ(zonderTeken(d->check(1)->text()), "Pionnen lopen over het speelbord");
    EXPECT_EQ(zonderTeken(d->label(3)->text()), "Volume");
    EXPECT_EQ(zonderTeken(d->option(2)->text()), "Euro's");
    EXPECT_TRUE(d->option(3)->text().isEmpty());
    EXPECT_FALSE(d->check(1)->isChecked());
    EXPECT_TRUE(d->check(4)->isChecked());
    EXPECT_FALSE(d->check(5)->isChecked());
    EXPECT_FALSE(d->check(7)->isChecked());
    EXPECT_EQ(d->slider(1)->value(), 8);
    EXPECT_EQ(d->slider(2)->value(), 0);
    EXPECT_EQ(d->slider(3)->value(), 4);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(d->slider(i)->minimum(), 0);
        EXPECT_EQ(d->slider(i)->maximum(), 10);
    }
    EXPECT_TRUE(d->option(3)->isChecked());
    EXPECT_EQ(d->text1()->text(), "$");
}

TEST_F(OptiesVenster, ChangesReachTheModelAndOkStoresThem) {
    open();
    d->check(1)->click();
    d->slider(1)->setValue(10);
    d->slider(3)->setValue(0);
    d->option(2)->click();
    d->check(7)->click();
    EXPECT_EQ(g.inst.pionlopen, 1);  // nothing stored before OK
    d->command1()->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(geschreven, 1);
    EXPECT_EQ(g.inst.pionlopen, 0);
    EXPECT_EQ(g.inst.loopinterval, 1);
    EXPECT_EQ(g.inst.volume, 0);
    EXPECT_EQ(g.inst.valuta, "\u20ac");
    EXPECT_EQ(g.inst.geldfactor, 1);
}

TEST_F(OptiesVenster, TypingASymbolPicksItAndARefusedOneKeepsTheWindowOpen) {
    open();
    ASSERT_TRUE(d->option(1)->isChecked());
    d->text1()->setFocus();
    QTest::keyClicks(d->text1(), "EUR");
    EXPECT_TRUE(d->option(3)->isChecked());
    QTest::keyClick(d->text1(), Qt::Key_Return);  // Enter is OK
    ASSERT_EQ(s.berichten.size(), 1u);
    EXPECT_EQ(s.berichten[0].tekst, "Een valuta mag niet langer zijn dan twee tekens.");
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(geschreven, 0);
    EXPECT_EQ(g.inst.valuta, "f");
    // The box has the focus with its text selected, so the next keys replace it.
    EXPECT_EQ(QApplication::focusWidget(), d->text1());
    QTest::keyClicks(d->text1(), "kr");
    EXPECT_EQ(d->text1()->text(), "kr");
    QTest::keyClick(d->text1(), Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(g.inst.valuta, "kr");
}

TEST_F(OptiesVenster, EscapeIsCancel) {
    open();
    d->check(5)->click();
    d->slider(2)->setValue(1);
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_TRUE(model->gesloten);
    EXPECT_EQ(geschreven, 0);
    EXPECT_EQ(g.inst.geluid, 1);
    EXPECT_EQ(g.inst.computerinterval, 500);
}

TEST_F(OptiesVenster, EveryControlHasItsOwnAltLetterAndTabGoesAsTheWindowReads) {
    for (int taal : {1, 2}) {
        SCOPED_TRACE(taal);
        open(taal);
        QList<QWidget*> metTekst;
        QStringList teksten;
        for (int i = 1; i <= 7; ++i)
            teksten << d->check(i)->text();
        for (int i = 1; i <= 3; ++i)
            teksten << d->label(i)->text();
        teksten << d->option(1)->text() << d->option(2)->text() << d->command1()->text()
                << d->command2()->text();
        QSet<QChar> letters;
        for (const QString& t : teksten) {
            const qsizetype i = t.indexOf(u'&');
            ASSERT_GE(i, 0) << t.toStdString();
            EXPECT_FALSE(letters.contains(t.at(i + 1).toLower())) << t.toStdString();
            letters.insert(t.at(i + 1).toLower());
        }
        // Alt + a slider's letter puts the focus on the slider; Alt + a box's letter ticks it.
        const QString volume = d->label(3)->text();
        const QChar v = volume.at(volume.indexOf(u'&') + 1);
        QTest::keyClick(d.get(), v.toLower().toLatin1(), Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), d->slider(3));
        const QString geluid = d->check(5)->text();
        const QChar k = geluid.at(geluid.indexOf(u'&') + 1);
        QTest::keyClick(d.get(), k.toLower().toLatin1(), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d->check(5)->isChecked(); }, 2000));
        EXPECT_FALSE(model->geluid);

        // Tab from the first box through the window.
        d->check(1)->setFocus();
        const QList<QWidget*> volgorde = {d->check(1), d->check(2),  d->slider(1),
                                          d->check(4), d->slider(2), d->check(3),
                                          d->check(5), d->slider(3), d->option(1)};
        for (int i = 1; i < volgorde.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), volgorde[i]) << i;
        }
        d->reject();
    }
}

TEST_F(OptiesVenster, FitsTheScreenAndGrowsWithTheWindow) {
    open(2);
    bewaarSchermafdruk(*d, "opties-en.png");
    const QRect vlak = beschikbaarVlak(d.get());
    EXPECT_TRUE(vlak.contains(d->frameGeometry())) << vlak.width() << "x" << vlak.height();
    // Every caption is shown whole at the size the window opens with.
    for (int i = 1; i <= 7; ++i)
        EXPECT_GE(d->check(i)->width(), d->check(i)->sizeHint().width()) << i;
    // A wider window gives the sliders the room.
    const int breed = d->slider(1)->width();
    d->resize(d->width() + 200, d->height());
    QApplication::processEvents();
    EXPECT_GT(d->slider(1)->width(), breed);
    EXPECT_TRUE(d->command1()->isVisible());
}

// The menu entry opens the window in the running game, and its OK reaches the settings file.
TEST(OptiesVensterMenu, TheMenuOpensTheWindowAndOkSavesTheSettings) {
    QTemporaryDir dir;
    Instellingen inst;
    zetStandaardInstellingen(inst, 1);
    ASSERT_TRUE(writeLineFile(dir.filePath("kavelrij.ini"),
                              instellingenRegels(inst, QStringLiteral("Kavelrij 4.2"))));
    Game g;
    Random random{3};
    QtScherm scherm(g);
    Engine engine(g, scherm, random);
    engine.main(dir.path());
    MainWindow w(engine, scherm);
    w.laad();
    w.show();
    QApplication::processEvents();

    // Answers the window once it is up; anything else that opens is closed, and fails the test.
    QString titel;
    QTimer antwoord;
    antwoord.setInterval(10);
    QObject::connect(&antwoord, &QTimer::timeout, [&] {
        QWidget* modaal = QApplication::activeModalWidget();
        if (!modaal || !modaal->isVisible()) return;
        auto* d = qobject_cast<OptiesDialog*>(modaal);
        if (!d) {
            ADD_FAILURE() << "unexpected window " << modaal->metaObject()->className();
            modaal->close();
            return;
        }
        antwoord.stop();
        titel = d->windowTitle();
        d->option(2)->click();
        d->check(7)->click();
        QTest::keyClick(d, Qt::Key_Return);
    });
    antwoord.start();
    w.menuAction(Menu::menuinstellingen)->trigger();
    EXPECT_EQ(titel, "Instellingen");
    EXPECT_EQ(g.inst.valuta, "\u20ac");
    EXPECT_EQ(g.inst.geldfactor, 1);
    const auto regels = readLineFile(dir.filePath("kavelrij.ini"));
    ASSERT_TRUE(regels);
    EXPECT_EQ(regels->at(13), "\u20ac");
    EXPECT_EQ(regels->at(14), " 1 ");
}

}  // namespace
