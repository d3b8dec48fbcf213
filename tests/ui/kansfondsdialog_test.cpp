/*
 * Checks the card dialog that shows a drawn card from one of two decks. The fixture builds a
 * two-player game in a language, and trek() sets which deck, which card and where player 1 stands.
 * Each test then builds a Kansfonds model from the game and the FakeScherm, shows a
 * KansfondsDialog on it, and checks that closing marks the model gesloten and sets kaartstapel
 * back to 0. A person's card closes by Return or Escape. A computer player's card closes by its
 * own timer when opened through toonKansfonds().
 */
#include "ui/kansfonds/kansfondsdialog.h"

#include "engine/kansfonds.h"
#include "state/game.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"
#include "uisupport/venstertafel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class KansfondsDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { zetSpel(1); }

    // Language 1 uses board 1 and the currency "f". Any other language uses board 4 and the pound
    // sign.
    void zetSpel(int taal) {
        zetTaal(g, taal);
        zetBord(g, taal == 1 ? 1 : 4);
        g.inst.geldfactor = 1;
        g.inst.valuta = taal == 1 ? QStringLiteral("f") : QStringLiteral("\u00A3");
        Spel& sp = g.spel;
        sp.aantalspelers = QStringLiteral("2");
        sp.spelernaam[1] = QStringLiteral("Anna");
        sp.beurt = 1;
        // Both decks hold cards 1 to 16 in order, so the card drawn is the number trek() writes
        // into kaartwijzer.
        for (int d = 1; d <= 2; ++d) {
            for (int p = 1; p <= 16; ++p)
                sp.kaartvolgorde[p][d] = int16_t(p);
        }
    }

    // The deck number, that deck's card pointer and player 1's square together decide which card
    // the model shows.
    void trek(int stapel, int kaart, int plek) {
        g.spel.kaartstapel = int16_t(stapel);
        g.spel.kaartwijzer[stapel] = int16_t(kaart);
        g.spel.spelerplek[1] = int16_t(plek);
    }

    // Only a key press is sent, with no release, straight to the widget given, so the widget's own
    // press handling is what gets tested.
    static void druk(QWidget* w, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }

    Game g;
    FakeScherm s;
};

TEST_F(KansfondsDialogTest, APersonReadsTheCardAndPressesEnter) {
    struct {
        int stapel;
        int kaart;
        int plek;
        const char* schermafdruk;
    } const gevallen[] = {{1, 13, 8, "kaart-kans.png"}, {2, 12, 3, "kaart-fonds.png"}};
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.schermafdruk);
        trek(c.stapel, c.kaart, c.plek);
        Kansfonds model(g, s);
        KansfondsDialog d(model);
        d.show();
        // Making the dialog active and running the event loop lets focus settle before the focus
        // check below.
        QApplication::setActiveWindow(&d);
        QApplication::processEvents();
        EXPECT_EQ(d.windowTitle(), model.venstertitel);
        EXPECT_EQ(d.label1()->text(), model.label1);
        EXPECT_EQ(d.label2()->text(), model.label2);
        EXPECT_TRUE(d.label2()->text().contains(u'\n'));
        EXPECT_TRUE(d.ok()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), d.ok());
        // A person's card has no timer running; only OK closes it.
        EXPECT_FALSE(d.timer1()->isActive());
        bewaarSchermafdruk(d, QString::fromLatin1(c.schermafdruk));

        druk(d.ok(), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(model.gesloten);
        // Closing clears kaartstapel, so the game no longer has a card open.
        EXPECT_EQ(g.spel.kaartstapel, 0);
    }
}

TEST_F(KansfondsDialogTest, TheCardIsInTheColourOfItsDeck) {
    for (int stapel : {1, 2}) {
        trek(stapel, 1, stapel == 1 ? 8 : 3);
        Kansfonds model(g, s);
        KansfondsDialog d(model);
        d.resize(420, 320);
        // grab() draws the card widget without the dialog being shown. The pixel is taken from the
        // middle column, 30 pixels above the bottom edge.
        const QImage beeld = d.kaart()->grab().toImage();
        const QColor midden = beeld.pixelColor(beeld.width() / 2, beeld.height() - 30);
        EXPECT_EQ(midden, stapel == 1 ? QColor(192, 255, 255) : QColor(255, 192, 192));
    }
}

TEST_F(KansfondsDialogTest, EscapeClosesAPersonsCardLikeOk) {
    trek(1, 2, 8);
    Kansfonds model(g, s);
    KansfondsDialog d(model);
    d.show();
    druk(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(model.gesloten);
    EXPECT_EQ(g.spel.kaartstapel, 0);
}

TEST_F(KansfondsDialogTest, AComputersCardClosesByItself) {
    zetSpel(2);
    // Player 1 becomes a computer player with a computer interval of 0, on deck 2 in English.
    g.spel.computerspeler[1] = 1;
    g.inst.computerinterval = 0;
    trek(2, 5, 3);
    Kansfonds model(g, s);
    ASSERT_TRUE(model.timerAan);

    // Through the window list, as the game opens it: exec() returns when the timer fired.
    bool gezien = false;
    // A zero-delay single shot runs once toonKansfonds() has started its modal loop, so the active
    // modal widget is the dialog being tested.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<KansfondsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        gezien = true;
        EXPECT_FALSE(d->ok()->isVisible());
        EXPECT_TRUE(d->timer1()->isActive());
        // The interval is 100 even with computerinterval 0.
        EXPECT_EQ(d->timer1()->interval(), 100);
        bewaarSchermafdruk(*d, QStringLiteral("kaart-computer-en.png"));
    });
    QElapsedTimer klok;
    klok.start();
    toonKansfonds(model, nullptr);
    EXPECT_TRUE(gezien);
    EXPECT_TRUE(model.gesloten);
    EXPECT_EQ(g.spel.kaartstapel, 0);
    // At least 90 ms must pass, showing that exec() waited for the timer and did not return at
    // once.
    EXPECT_GE(klok.elapsed(), 90);
}

}  // namespace
