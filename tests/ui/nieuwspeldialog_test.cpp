/*
 * Drives the new-game dialog against a Nieuwspel model built over a Game and a FakeScherm. The
 * tests check that the widgets mirror the model, that clicks and keys change it, and that Enter,
 * Escape and the close box end the dialog. Each test builds the model through the fixture, then a
 * NieuwspelDialog over it, shows it so focus settles, and acts through key events or clicks. The
 * outcome is read from the model's gesloten and geannuleerd flags, the write counter and the
 * fields copied into g.spel.
 */
#include "ui/nieuwspel/nieuwspeldialog.h"

#include "port/stoel.h"
#include "state/game.h"
#include "storage/instellingen.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"
#include "ui/kleur.h"
#include "uisupport/venstertafel.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using R = Nieuwspel::Regel;

// Each test gets a fresh Game, fake screen and model. zetSpel can rebuild them mid-test for
// another language, but geschreven is never reset, so it counts writes across rebuilds.
class NieuwspelDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { zetSpel(1); }

    // Language 1 gets board 1 and any other language board 4. Six players are set so a test can
    // see the count change, as to "2" or "4" below.
    void zetSpel(int taal) {
        zetTaal(g, taal);
        zetBord(g, taal == 1 ? 1 : 4);
        zetStandaardInstellingen(g.inst, taal);
        g.spel.aantalspelers = QStringLiteral("6");
        // The write callback only counts and reports success, so geschreven equals the number of
        // times the model stored its choices.
        model = std::make_unique<Nieuwspel>(g, s, [this] { return ++geschreven > 0; });
    }

    // Sends both press and release straight to w, so a key reaches the given widget even when
    // focus lies elsewhere.
    static void druk(QWidget* w, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }

    // Shows the dialog and lets the focus settle, as the player sees it.
    static void toon(QDialog& d) {
        d.show();
        // focusWidget() reports only the active window's focus, so the tests that read it need
        // this.
        QApplication::setActiveWindow(&d);
        QApplication::processEvents();
    }

    // g and s are declared before model, which is built over both, so they are destroyed after it.
    Game g;
    FakeScherm s;
    int geschreven = 0;
    std::unique_ptr<Nieuwspel> model;
};

TEST_F(NieuwspelDialogTest, DrawsTheModel) {
    // Seat 3 with both boxes ticked shows that the dialog copies the model as it is, without
    // pairing the boxes on construction.
    model->stoel[3].compu = model->stoel[3].mens = true;
    model->stoel[4].sterk = true;
    model->stoel[4].compu = false;
    model->stoel[6].check1 = false;
    model->regel[R::Check6] = true;
    model->regel[R::Check10] = true;
    // A rule can be shown ticked yet disabled; the dialog takes both from the model.
    model->check10Enabled = false;
    NieuwspelDialog d(*model);
    EXPECT_EQ(d.windowTitle(), "Nieuw spel starten");
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const auto& st = model->stoel[size_t(i)];
        EXPECT_EQ(d.check1(i)->isChecked(), st.check1);
        EXPECT_EQ(d.naampje(i)->text(), st.naampje);
        EXPECT_EQ(d.mens(i)->isChecked(), st.mens);
        EXPECT_EQ(d.compu(i)->isChecked(), st.compu);
        EXPECT_EQ(d.sterk(i)->isChecked(), st.sterk);
        EXPECT_EQ(d.kleurtje(i)->palette().color(QPalette::Window), kleurVan(st.kleurtje));
        EXPECT_EQ(d.command2(i)->text(), "Selecteer kleur");
    }
    EXPECT_TRUE(d.mens(3)->isChecked() && d.compu(3)->isChecked());
    EXPECT_FALSE(d.check1(6)->isChecked());
    for (R r : Nieuwspel::kRegels)
        EXPECT_EQ(d.regel(r)->text(), model->regeltekst[size_t(r)]);
    EXPECT_TRUE(d.regel(R::Check10)->isChecked());
    EXPECT_FALSE(d.regel(R::Check10)->isEnabled());
    EXPECT_EQ(d.command1()->text(), "Beginnen maar...");
    EXPECT_EQ(d.command3()->text(), "Kleuren herstellen");
    EXPECT_TRUE(d.command1()->isDefault());
}

TEST_F(NieuwspelDialogTest, EnterStartsTheGameWithTheShownChoices) {
    NieuwspelDialog d(*model);
    toon(d);
    // The start button holds focus on opening, so a plain Enter starts the game.
    EXPECT_EQ(QApplication::focusWidget(), d.command1());
    bewaarSchermafdruk(d, QStringLiteral("nieuwspel-nl.png"));
    druk(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(model->gesloten);
    EXPECT_FALSE(d.isVisible());
    // One write, and g.spel keeps the default six players, with seat 1 a person and seat 2 a
    // computer.
    EXPECT_EQ(geschreven, 1);
    EXPECT_EQ(g.spel.aantalspelers, "6");
    EXPECT_EQ(g.spel.computerspeler[1], 0);
    EXPECT_EQ(g.spel.computerspeler[2], 1);
}

TEST_F(NieuwspelDialogTest, EnterInANameBoxStartsToo) {
    NieuwspelDialog d(*model);
    toon(d);
    d.naampje(2)->setFocus();
    d.naampje(2)->selectAll();
    // selectAll makes the typed text replace the default name; a key code of 0 carrying text makes
    // the line edit insert that character.
    for (QChar c : QStringLiteral("Els")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(d.naampje(2), &key);
    }
    // Return in a name box still reaches the default start button.
    druk(d.naampje(2), Qt::Key_Return);
    EXPECT_TRUE(model->gesloten);
    EXPECT_EQ(g.spel.spelernaam[2], "Els");
}

TEST_F(NieuwspelDialogTest, WithOneSeatNothingStarts) {
    // Only seat 1 remains, so starting must be refused: the dialog stays open and nothing is
    // written.
    for (int i = 2; i <= 6; ++i)
        model->stoel[size_t(i)].check1 = false;
    NieuwspelDialog d(*model);
    toon(d);
    druk(d.command1(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(model->gesloten);
    EXPECT_EQ(geschreven, 0);

    // Ticking a second seat makes the same start succeed, with aantalspelers becoming "2".
    d.check1(4)->click();
    EXPECT_TRUE(model->stoel[4].check1);
    d.command1()->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(model->gesloten);
    EXPECT_FALSE(model->geannuleerd);
    EXPECT_EQ(g.spel.aantalspelers, "2");
}

TEST_F(NieuwspelDialogTest, EscapeAndTheCloseBoxCloseWithoutStarting) {
    // The dialog is built as a temporary only to check its window flags.
    EXPECT_TRUE(NieuwspelDialog(*model).windowFlags() & Qt::WindowCloseButtonHint);
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        // The model is rebuilt on each pass, so geannuleerd set in the first pass cannot satisfy
        // the second.
        zetSpel(1);
        NieuwspelDialog d(*model);
        toon(d);
        if (escape)
            druk(QApplication::focusWidget(), Qt::Key_Escape);
        else
            d.close();
        QApplication::processEvents();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_TRUE(model->geannuleerd);
        EXPECT_EQ(geschreven, 0);
        // Rejecting leaves the player count at the six set by zetSpel.
        EXPECT_EQ(g.spel.aantalspelers, "6");
    }
}

TEST_F(NieuwspelDialogTest, EachSeatOfTheDefaultsShowsOneOfItsTwoBoxes) {
    NieuwspelDialog d(*model);
    toon(d);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        // Exactly one of person and computer is ticked in each seat.
        EXPECT_NE(d.mens(i)->isChecked(), d.compu(i)->isChecked());
    }
    // The defaults: seat 1 a person, the others computers.
    EXPECT_TRUE(d.mens(1)->isChecked());
    EXPECT_TRUE(d.compu(2)->isChecked());
}

TEST_F(NieuwspelDialogTest, ClickingABoxOfTheSeatPairsThem) {
    // Both boxes start ticked, to see that a click on either makes it the only one ticked.
    model->stoel[2].mens = model->stoel[2].compu = true;
    NieuwspelDialog d(*model);
    toon(d);
    d.mens(2)->click();  // was ticked: stays ticked
    EXPECT_TRUE(d.mens(2)->isChecked());
    EXPECT_FALSE(d.compu(2)->isChecked());
    d.compu(2)->setFocus();
    // Space on the focused box toggles it like a click, and the model follows.
    druk(d.compu(2), Qt::Key_Space);
    EXPECT_TRUE(d.compu(2)->isChecked());
    EXPECT_FALSE(d.mens(2)->isChecked());
    EXPECT_TRUE(model->stoel[2].compu);

    // Ticking Check6 disables Check10; unticking it enables Check10 again.
    d.regel(R::Check6)->click();
    EXPECT_FALSE(d.regel(R::Check10)->isEnabled());
    d.regel(R::Check6)->click();
    EXPECT_TRUE(d.regel(R::Check10)->isEnabled());
}

TEST_F(NieuwspelDialogTest, ColoursFromTheChooserAndTheDefaults) {
    for (int i = 1; i <= 6; ++i)
        model->stoel[size_t(i)].kleurtje = 0;
    NieuwspelDialog d(*model);
    toon(d);
    // The fake chooser hands out this value, and the test expects it painted as QColor(255, 0, 0).
    s.kleuren = {0x0000FF};
    d.command2(5)->click();
    EXPECT_EQ(d.kleurtje(5)->palette().color(QPalette::Window), QColor(255, 0, 0));
    // Restores each seat's standardKleur without closing the dialog.
    d.command3()->click();
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(d.kleurtje(i)->palette().color(QPalette::Window), kleurVan(standaardKleur(i)));
    EXPECT_TRUE(d.isVisible());
}

TEST_F(NieuwspelDialogTest, TabWalksTheRowsThenTheRulesThenStart) {
    NieuwspelDialog d(*model);
    toon(d);
    d.check1(1)->setFocus();
    // Tab runs across a row from the seat box to its colour button, then on to the next row's seat
    // box.
    QWidget* verwacht[] = {d.naampje(1), d.mens(1),     d.compu(1),
                           d.sterk(1),   d.command2(1), d.check1(2)};
    for (QWidget* w : verwacht) {
        druk(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w);
    }
    // After the last row come the restore button, then the rules in kRegels order, and finally
    // start.
    d.command2(6)->setFocus();
    druk(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.command3());
    druk(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.regel(Nieuwspel::kRegels.front()));
    d.regel(Nieuwspel::kRegels.back())->setFocus();
    druk(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.command1());
}

TEST_F(NieuwspelDialogTest, OpensThroughTheWindowListInEnglish) {
    zetSpel(2);
    model->stoel[5].check1 = model->stoel[6].check1 = false;
    // The modal window is left from inside its own event loop, with the keyboard.
    QTimer::singleShot(0, [this] {
        auto* d = qobject_cast<NieuwspelDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Start new game");
        EXPECT_EQ(d->command1()->text(), "Let's go!");
        bewaarSchermafdruk(*d, QStringLiteral("nieuwspel-en.png"));
        // Enter goes to the dialog itself, not to a child, and still starts the game.
        druk(d, Qt::Key_Enter);
    });
    // Blocks in the modal loop until the timer's key closes the dialog.
    toonNieuwspel(*model, nullptr);
    EXPECT_TRUE(model->gesloten);
    // Seats 5 and 6 were unticked, leaving four players.
    EXPECT_EQ(g.spel.aantalspelers, "4");
}

// The strong computer: a box of its own in every seat, beside the computer, named for a screen
// reader, reached with Tab and ticked with the space bar as the others; it ends up the only box
// of its seat ticked, and the game starts with a strong computer there.
TEST_F(NieuwspelDialogTest, TheStrongComputerIsChosenWithTheKeyboardInBothLanguages) {
    const struct {
        int taal;
        const char* kop;
        const char* toegang;
        const char* afdruk;
    } gevallen[] = {
        {1, "Computer (sterk)", "Computer (sterk), stoel 2", "nieuwspel-sterk-nl.png"},
        {2, "Computer (strong)", "Computer (strong), seat 2", "nieuwspel-sterk-en.png"},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.taal);
        zetSpel(c.taal);
        // Four seats, as in the English test above.
        model->stoel[5].check1 = model->stoel[6].check1 = false;
        NieuwspelDialog d(*model);
        toon(d);
        // The heading is looked for among every label of the dialog, by its text in that language.
        const auto koppen = d.findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(koppen.begin(), koppen.end(),
                                [&](const QLabel* l) { return l->text() == c.kop; }));
        EXPECT_EQ(d.sterk(2)->accessibleName(), c.toegang);
        EXPECT_TRUE(d.compu(2)->isChecked());
        EXPECT_FALSE(d.sterk(2)->isChecked());

        d.compu(2)->setFocus();
        druk(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d.sterk(2));
        druk(d.sterk(2), Qt::Key_Space);
        EXPECT_TRUE(d.sterk(2)->isChecked());
        EXPECT_FALSE(d.compu(2)->isChecked());
        EXPECT_FALSE(d.mens(2)->isChecked());
        EXPECT_TRUE(model->stoel[2].sterk);
        // A second press leaves it ticked, as the other boxes of a seat.
        druk(d.sterk(2), Qt::Key_Space);
        EXPECT_TRUE(d.sterk(2)->isChecked());
        d.sterk(3)->click();
        // The picture shows the whole window, as a screen of a usual size does.
        d.resize(d.sizeHint().expandedTo(d.size()));
        QApplication::processEvents();
        bewaarSchermafdruk(d, QString::fromUtf8(c.afdruk));

        // Picking person clears sterk, so the strong box pairs with mens just as compu does.
        d.mens(3)->click();
        EXPECT_FALSE(d.sterk(3)->isChecked());
        EXPECT_TRUE(d.mens(3)->isChecked());
        d.command1()->click();
        EXPECT_TRUE(model->gesloten);
        // Seat 2 ends as a computer with the strong strategy, seat 3 as a person with the standard
        // one.
        EXPECT_EQ(g.spel.computerspeler[2], 1);
        EXPECT_EQ(g.spel.strategie[2], uint8_t(Strategie::sterk));
        EXPECT_EQ(g.spel.computerspeler[3], 0);
        EXPECT_EQ(g.spel.strategie[3], uint8_t(Strategie::standaard));
    }
}

}  // namespace
