// Playing without a mouse: a person's turn, choosing streets for a trade, and paying a debt with
// property, with nothing but keys sent to whatever has the keyboard focus (message boxes too).

#include "property/ruilselectie.h"
#include "text/help.h"
#include "ui/bordview.h"
#include "uisupport/venstertafel.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Anna and Bert, both persons; the new-game window is filled in through its model, the one
// window this test does not play by keys.
struct Tafel : Speeltafel {
    Tafel() : Speeltafel(5) {}
    void start() { ASSERT_TRUE(Speeltafel::start(testinstellingen(1), annaEnBert())); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // A key to whatever has the focus, then the window catches up.
    void toets(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* doel = focus() ? focus() : w.get();
        QTest::keyClick(doel, k, mod);
        QApplication::processEvents();
    }
    // Tab until `doel` has the focus; false when the Tab chain never reaches it.
    bool tabNaar(QWidget* doel) {
        for (int i = 0; i < 60 && focus() != doel; ++i)
            toets(Qt::Key_Tab);
        return focus() == doel;
    }
    // The next message boxes are answered in turn with `toetsen`, each key sent to the button
    // that has the box's focus, as a player would; their texts land in `teksten`.
    void beantwoord(std::vector<Qt::Key> toetsen, QStringList* teksten) {
        struct Stand {
            std::vector<Qt::Key> toetsen;
            size_t volgende = 0;
            QPointer<QMessageBox> vorige;  // goes null once that box is gone
        };
        auto stand = std::make_shared<Stand>(Stand{std::move(toetsen), 0, nullptr});
        auto* klok = new QTimer(w.get());
        klok->setInterval(5);
        QObject::connect(klok, &QTimer::timeout, w.get(), [klok, stand, teksten] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (stand->vorige || !box || !box->isVisible()) return;
            stand->vorige = box;
            if (teksten) teksten->append(box->text());
            QWidget* knop = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(knop, stand->toetsen[stand->volgende]);
            if (++stand->volgende == stand->toetsen.size()) {
                klok->stop();
                klok->deleteLater();
            }
        });
        klok->start();
    }
    // Once a box is gone, the desktop gives the main window back its activation (a window
    // manager does, and so does X without one; the offscreen platform does not). The window's
    // own focus is what the game flow made of it.
    bool boxDicht() {
        if (!wachtTot([] { return QApplication::activeModalWidget() == nullptr; })) return false;
        if (!QApplication::activeWindow()) w->activateWindow();
        return QTest::qWaitForWindowActive(w.get());
    }
    // Walks the cursor to square s of the bottom row (1..11) with arrows: right and down until
    // it stops, which is the Start corner, then left.
    void cursorNaar(int s) {
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down})
            for (int vorige = -1; vorige != w->bord()->cursor();) {
                vorige = w->bord()->cursor();
                toets(k);
            }
        for (int i = 1; i < s; ++i)
            toets(Qt::Key_Left);
    }
};

TEST(Toetsenbord, APersonsTurnAndATradeSelectionWithKeysAlone) {
    Tafel t;
    t.start();
    Spel& sp = t.g.spel;

    // F2 starts a new game; the dice go to Anna, and so does the keyboard.
    t.toets(Qt::Key_F2);
    ASSERT_EQ(sp.spelbezig, 1);
    ASSERT_EQ(sp.beurt, 1);
    EXPECT_EQ(t.focus(), t.knop(Knop::gooiknop));

    // Anna's turn: Enter throws, Enter buys the street she lands on, Enter hands over.
    t.random.queueDice({1, 2});
    t.toets(Qt::Key_Return);
    ASSERT_TRUE(wachtTot([&] { return t.knop(Knop::koopja)->isVisible(); }));
    EXPECT_EQ(sp.spelerplek[1], 4);
    EXPECT_EQ(t.focus(), t.knop(Knop::koopja));
    t.toets(Qt::Key_Return);
    EXPECT_EQ(sp.eigenaar[4], 1);
    ASSERT_TRUE(wachtTot([&] { return t.knop(Knop::volgendeknop)->isVisible(); }));
    EXPECT_EQ(t.focus(), t.knop(Knop::volgendeknop));
    t.toets(Qt::Key_Return);
    ASSERT_EQ(sp.beurt, 2);
    EXPECT_EQ(t.focus(), t.knop(Knop::gooiknop));

    // Bert asks for Anna's street: Tab to "buy or trade streets", Space; Ctrl+B takes the
    // keyboard to the board, where the cursor starts on Bert's square (Start).
    ASSERT_TRUE(t.tabNaar(t.knop(Knop::koopknop)));
    t.toets(Qt::Key_Space);
    ASSERT_EQ(sp.ruilstand[4], ruilmodus::gewenst);
    t.toets(Qt::Key_B, Qt::ControlModifier);
    ASSERT_EQ(t.focus(), t.w->bord());
    EXPECT_EQ(t.w->bord()->cursor(), 1);
    for (int i = 0; i < 3; ++i)
        t.toets(Qt::Key_Left);
    EXPECT_EQ(t.w->bord()->cursor(), 4);
    t.toets(Qt::Key_Space);
    EXPECT_EQ(sp.ruilmerk[4], 2);
    EXPECT_EQ(t.engine->bediening().ruilblok[4], 2);
    // On to what Bert gives in return; then he thinks better of it.
    ASSERT_TRUE(t.tabNaar(t.knop(Knop::volgenderuilknop)));
    t.toets(Qt::Key_Return);
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::geven);
    ASSERT_TRUE(t.tabNaar(t.knop(Knop::annuleerruilknop)));
    t.toets(Qt::Key_Space);
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::geen);
    EXPECT_EQ(sp.ruilmerk[4], 0);

    // The keyboard is still somewhere the player can see.
    ASSERT_TRUE(t.focus());
    EXPECT_TRUE(t.focus()->isVisible());
}

TEST(Toetsenbord, APersonPaysADebtWithPropertyByKeysAlone) {
    Tafel t;
    t.start();
    Spel& sp = t.g.spel;
    t.toets(Qt::Key_F2);
    ASSERT_EQ(sp.beurt, 1);

    // Anna is broke but owns the second street; Bert owns the one she is about to land on.
    sp.spelergeld[1] = 0;
    sp.eigenaar[2] = 1;
    sp.eigenaar[4] = 2;
    t.random.queueDice({1, 2});

    // Enter throws; the "cannot pay" box is closed with Enter, and the keyboard lands on a
    // button of the debt, not nowhere.
    QStringList melding;
    t.beantwoord({Qt::Key_Return}, &melding);
    t.toets(Qt::Key_Return);
    ASSERT_TRUE(wachtTot([&] { return sp.schuldmodus == 1; }));
    ASSERT_TRUE(t.boxDicht());
    ASSERT_EQ(melding.size(), 1);
    EXPECT_TRUE(melding[0].contains(QStringLiteral("Anna"))) << melding[0].toStdString();
    EXPECT_EQ(sp.schuldeiser, 2);
    ASSERT_TRUE(t.focus());
    EXPECT_TRUE(t.focus()->isVisible());
    EXPECT_EQ(t.focus(), t.knop(Knop::volgendeknop));
    const int schuld = sp.schuld;
    ASSERT_GT(schuld, 0);

    // "Give property away" (the dice button in debt) by Tab and Space: the keyboard goes to the
    // box for money added to the gift.
    ASSERT_TRUE(t.tabNaar(t.knop(Knop::gooiknop)));
    t.toets(Qt::Key_Space);
    ASSERT_EQ(sp.ruilstand[4], ruilmodus::weggeven);
    EXPECT_EQ(t.focus(), t.w->ruiltekst());

    // Ctrl+B to the board; the arrows take the cursor to her street and Space marks it.
    t.toets(Qt::Key_B, Qt::ControlModifier);
    ASSERT_EQ(t.focus(), t.w->bord());
    t.cursorNaar(2);
    ASSERT_EQ(t.w->bord()->cursor(), 2);
    t.toets(Qt::Key_Space);
    EXPECT_NE(sp.ruilmerk[2], 0);

    // Offer it: Bert, a person, is asked and says yes with Enter; Enter again closes the word
    // that the debt is paid. The street is his and the debt is gone.
    ASSERT_TRUE(t.tabNaar(t.knop(Knop::volgenderuilknop)));
    QStringList vraag;
    t.beantwoord({Qt::Key_Return, Qt::Key_Return}, &vraag);
    t.toets(Qt::Key_Return);
    ASSERT_TRUE(wachtTot([&] { return vraag.size() == 2; }));
    ASSERT_TRUE(t.boxDicht());
    EXPECT_TRUE(vraag[0].contains(QStringLiteral("Bert"))) << vraag[0].toStdString();
    EXPECT_EQ(sp.eigenaar[2], 2);
    EXPECT_EQ(sp.schuldmodus, 0);
    EXPECT_EQ(sp.schuld, 0);
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::geen);

    // The turn has gone on to Bert, and the keyboard with it: Enter throws his dice.
    ASSERT_EQ(sp.beurt, 2);
    EXPECT_EQ(t.focus(), t.knop(Knop::gooiknop));
    t.random.queueDice({2, 3});
    t.toets(Qt::Key_Return);
    EXPECT_TRUE(wachtTot([&] { return sp.spelerplek[2] == 6; }));
}

// The menus the function keys do not reach (options, boards, language, leaving) open with Alt
// and a letter of their own, in either language.
TEST(Toetsenbord, EveryMenuOpensWithAltAndItsOwnLetter) {
    Tafel t;
    t.start();
    for (int taal : {1, 2}) {
        t.w->menuAction(taal == 1 ? Menu::menutaaltje1 : Menu::menutaaltje2)->trigger();
        QApplication::processEvents();
        QSet<int> letters;
        for (QAction* a : t.w->menuBar()->actions()) {
            if (!a->isVisible() || !a->menu()) continue;
            const QKeySequence toets = QKeySequence::mnemonic(a->text());
            ASSERT_FALSE(toets.isEmpty()) << a->text().toStdString();
            const int letter = toets[0].key();
            EXPECT_FALSE(letters.contains(letter)) << a->text().toStdString();
            letters.insert(letter);
            t.toets(Qt::Key(letter), Qt::AltModifier);
            ASSERT_TRUE(wachtTot([&] { return QApplication::activePopupWidget() == a->menu(); }))
                << a->text().toStdString();
            QTest::keyClick(a->menu(), Qt::Key_Escape);
            QApplication::processEvents();
            // Escape may leave the menu bar itself holding the keys; a second one gives them back.
            if (t.w->menuBar()->hasFocus()) t.toets(Qt::Key_Escape);
        }
        EXPECT_GE(letters.size(), 4);
    }
    // A title from a language file that names its own letter keeps it.
    t.engine->bediening().menus[size_t(Menu::menuspel)].caption = QStringLiteral("Sp&el");
    t.w->sync();
    QAction* spel = t.w->menuAction(Menu::menuspel);
    EXPECT_EQ(spel->text(), "Sp&el");
    t.toets(Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(wachtTot([&] { return QApplication::activePopupWidget() == spel->menu(); }));
}

// Every key the main window answers to is in the help's list of keys, in both languages.
TEST(Toetsenbord, TheHelpNamesEveryKeyOfTheWindow) {
    Tafel t;
    t.start();
    QStringList toetsen;
    for (QAction* a : t.w->findChildren<QAction*>())
        if (!a->shortcut().isEmpty()) toetsen << a->shortcut().toString(QKeySequence::PortableText);
    for (QShortcut* s : t.w->findChildren<QShortcut*>())
        toetsen << s->key().toString(QKeySequence::PortableText);
    ASSERT_TRUE(toetsen.contains(QStringLiteral("F9")));
    ASSERT_TRUE(toetsen.contains(QStringLiteral("Ctrl+B")));
    for (int taal : {1, 2}) {
        t.w->menuAction(taal == 1 ? Menu::menutaaltje1 : Menu::menutaaltje2)->trigger();
        QApplication::processEvents();
        const QString help = helptekst(t.g, Helppagina::algemeen);
        for (const QString& toets : toetsen)
            EXPECT_TRUE(help.contains(toets)) << taal << ' ' << toets.toStdString();
    }
}

}  // namespace
