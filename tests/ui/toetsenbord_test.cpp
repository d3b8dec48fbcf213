// Playing without a mouse: a person's turn and choosing streets for a trade, with nothing but
// keys sent to whatever has the keyboard focus.

#include "engine/engine.h"
#include "engine/kansfonds.h"
#include "engine/nieuwspel.h"
#include "property/ruilselectie.h"
#include "state/game.h"
#include "state/random.h"
#include "storage/instellingen.h"
#include "storage/linefile.h"
#include "ui/bordview.h"
#include "ui/mainwindow.h"
#include "ui/qtscherm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The real port; the new-game window is filled in through its model (Anna and Bert, both
// persons), the one window this test does not play by keys.
class TweePersonen : public QtScherm {
  public:
    using QtScherm::QtScherm;
    void toon(VensterModel& model) override {
        if (model.soort() != Venster::Nieuwspel) return QtScherm::toon(model);
        auto& n = static_cast<Nieuwspel&>(model);
        for (int i = 1; i <= Nieuwspel::kStoelen; ++i)
            n.check1Click(i, i <= 2);
        n.naampjeChange(1, QStringLiteral("Anna"));
        n.mensClick(1);
        n.naampjeChange(2, QStringLiteral("Bert"));
        n.mensClick(2);
        n.command1Click();
    }
};

struct Tafel {
    QTemporaryDir dir;
    Game g;
    Random random{5};
    std::unique_ptr<TweePersonen> scherm;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<MainWindow> w;

    void start() {
        Instellingen inst;
        zetStandaardInstellingen(inst, 1);
        inst.loopinterval = 1;
        inst.geluid = 0;
        ASSERT_TRUE(writeLineFile(dir.filePath("kavelrij.ini"),
                                  instellingenRegels(inst, QStringLiteral("Kavelrij 4.2"))));
        scherm = std::make_unique<TweePersonen>(g);
        engine = std::make_unique<Engine>(g, *scherm, random);
        engine->main(dir.path());
        w = std::make_unique<MainWindow>(*engine, *scherm);
        w->laad();
        w->show();
        w->activateWindow();
        QApplication::processEvents();
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    QPushButton* knop(Knop k) const { return w->knop(k); }
    // A key to whatever has the focus, then the window catches up.
    void druk(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* doel = focus() ? focus() : w.get();
        QTest::keyClick(doel, k, mod);
        QApplication::processEvents();
    }
    // Tab until `doel` has the focus; false when the Tab chain never reaches it.
    bool tabNaar(QWidget* doel) {
        for (int i = 0; i < 60 && focus() != doel; ++i)
            druk(Qt::Key_Tab);
        return focus() == doel;
    }
    bool wachtTot(const std::function<bool()>& klaar, int ms = 8000) {
        QElapsedTimer klok;
        klok.start();
        while (!klaar()) {
            if (klok.elapsed() > ms) return false;
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }
};

TEST(Toetsenbord, APersonsTurnAndATradeSelectionWithKeysAlone) {
    Tafel t;
    t.start();
    Spel& sp = t.g.spel;

    // F2 starts a new game; the dice go to Anna, and so does the keyboard.
    t.druk(Qt::Key_F2);
    ASSERT_EQ(sp.spelbezig, 1);
    ASSERT_EQ(sp.beurt, 1);
    EXPECT_EQ(t.focus(), t.knop(Knop::gooiknop));

    // Anna's turn: Enter throws, Enter buys the street she lands on, Enter hands over.
    t.random.queueDice({1, 2});
    t.druk(Qt::Key_Return);
    ASSERT_TRUE(t.wachtTot([&] { return t.knop(Knop::koopja)->isVisible(); }));
    EXPECT_EQ(sp.spelerplek[1], 4);
    EXPECT_EQ(t.focus(), t.knop(Knop::koopja));
    t.druk(Qt::Key_Return);
    EXPECT_EQ(sp.eigenaar[4], 1);
    ASSERT_TRUE(t.wachtTot([&] { return t.knop(Knop::volgendeknop)->isVisible(); }));
    EXPECT_EQ(t.focus(), t.knop(Knop::volgendeknop));
    t.druk(Qt::Key_Return);
    ASSERT_EQ(sp.beurt, 2);
    EXPECT_EQ(t.focus(), t.knop(Knop::gooiknop));

    // Bert asks for Anna's street: Tab to "buy or trade streets", Space; Ctrl+B takes the
    // keyboard to the board, where the cursor starts on Bert's square (Start).
    ASSERT_TRUE(t.tabNaar(t.knop(Knop::koopknop)));
    t.druk(Qt::Key_Space);
    ASSERT_EQ(sp.ruilstand[4], ruilmodus::gewenst);
    t.druk(Qt::Key_B, Qt::ControlModifier);
    ASSERT_EQ(t.focus(), t.w->bord());
    EXPECT_EQ(t.w->bord()->cursor(), 1);
    for (int i = 0; i < 3; ++i)
        t.druk(Qt::Key_Left);
    EXPECT_EQ(t.w->bord()->cursor(), 4);
    t.druk(Qt::Key_Space);
    EXPECT_EQ(sp.ruilmerk[4], 2);
    EXPECT_EQ(t.engine->bediening().ruilblok[4], 2);
    // On to what Bert gives in return; then he thinks better of it.
    ASSERT_TRUE(t.tabNaar(t.knop(Knop::volgenderuilknop)));
    t.druk(Qt::Key_Return);
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::geven);
    ASSERT_TRUE(t.tabNaar(t.knop(Knop::annuleerruilknop)));
    t.druk(Qt::Key_Space);
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::geen);
    EXPECT_EQ(sp.ruilmerk[4], 0);

    // The keyboard is still somewhere the player can see.
    ASSERT_TRUE(t.focus());
    EXPECT_TRUE(t.focus()->isVisible());
}

}  // namespace
