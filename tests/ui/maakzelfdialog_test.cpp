/*
 * Tests drive the own-board editor dialog over a Maakzelf model and check that its widgets show
 * the model's state. They also check that keys and clicks change both the model and the widgets,
 * and that closing asks before edits are thrown away. Each test starts from open, which rebuilds
 * the game, then the model over it, then the dialog over the model. Messages the model raises are
 * recorded in the FakeScherm's berichten, and the answers it gives come from its queued
 * antwoorden, which tests fill beforehand. The last tests check size, screenshots and tab order.
 */
#include "ui/maakzelf/maakzelfdialog.h"

#include "support/bordspel.h"
#include "support/fake_scherm.h"
#include "variant/maakzelf.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class MaakzelfDialogTest : public ::testing::Test {
  protected:
    // Starts from a fresh Game, so nothing from an earlier open carries over, and rebuilds the
    // model before the dialog that is constructed on it.
    void open(int bord, int taal) {
        g = Game();
        zetTaal(g, taal);
        zetBord(g, bord);
        g.inst.variantnummer = int16_t(bord);
        // The write callback counts its calls in geschreven and returns true for each one.
        model = std::make_unique<Maakzelf>(g, s, [this] { return ++geschreven > 0; });
        dialoog = std::make_unique<MaakzelfDialog>(*model);
    }

    // Every test begins on board 1 in language 1; FitsASmallScreen and Screenshots call open again
    // for other boards.
    void SetUp() override { open(1, 1); }

    // Sends one press and release through QTest, so the widget sees the key the way typing would
    // deliver it.
    static void druk(QWidget* w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(w, Qt::Key(key), mod);
    }

    Game g;
    FakeScherm s;
    int geschreven = 0;
    std::unique_ptr<Maakzelf> model;
    std::unique_ptr<MaakzelfDialog> dialoog;
};

TEST_F(MaakzelfDialogTest, DrawsTheModel) {
    MaakzelfDialog& d = *dialoog;
    EXPECT_EQ(d.windowTitle(), "Ontwerp je eigen Kavelrijspel!");
    EXPECT_EQ(d.paginas()->tabText(0), "Straten");
    EXPECT_EQ(d.paginas()->tabText(1), "Kans-kaarten");
    EXPECT_EQ(d.paginas()->tabText(2), "Benamingen");
    EXPECT_EQ(d.text1(0)->text(), "Kavelrij (Nederlands)");
    EXPECT_EQ(d.text1(1)->text(), "f");
    EXPECT_FALSE(d.check2()->isChecked());
    EXPECT_FALSE(d.text1(2)->isEnabled());
    EXPECT_TRUE(d.option1(1)->isChecked());
    // The street box holds straatnaam[2] and the label reads "Vak 2 van 40", so the editor opens
    // on square 2.
    EXPECT_EQ(d.text2()->text(), g.bord.straatnaam[2]);
    EXPECT_EQ(d.text3()->text(), g.bord.groepnaam[1]);
    EXPECT_EQ(d.vakLabel()->text(), "Vak 2 van 40");
    EXPECT_EQ(d.label5()->text(), "Kans-kaart nr. 1");
    EXPECT_EQ(d.combo2()->currentIndex(), 0);
    EXPECT_EQ(d.combo2()->count(), 14);
    EXPECT_EQ(d.text5()->text(), "20");
    EXPECT_EQ(d.command(6)->text(), "Opslaan");
    EXPECT_EQ(d.command(7)->text(), "Annuleren");
    EXPECT_EQ(d.command(8)->text(), "Help");
}

TEST_F(MaakzelfDialogTest, WorksByKeyboard) {
    MaakzelfDialog& d = *dialoog;
    d.show();
    QApplication::setActiveWindow(&d);
    d.text2()->setFocus();
    d.text2()->selectAll();
    QTest::keyClicks(d.text2(), "Kerkpad");
    EXPECT_EQ(model->text2, "Kerkpad");
    // PageDown moves two squares, from 2 to 4, and first stores the typed name in the scratch copy
    // at kladnaam[2]; focus stays in the street box.
    druk(d.text2(), Qt::Key_PageDown);
    EXPECT_EQ(model->vaknummer(), 4);
    EXPECT_EQ(model->klad().kladnaam[2], "Kerkpad");
    EXPECT_EQ(d.vakLabel()->text(), "Vak 4 van 40");
    EXPECT_EQ(QApplication::focusWidget(), d.text2());
    // Return moves one square (4 to 5), Alt+Left moves one back (5 to 4), and PageUp moves two
    // back (4 to 2), where the stored name comes back.
    druk(d.text2(), Qt::Key_Return);
    EXPECT_EQ(model->vaknummer(), 5);
    druk(d.text2(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(model->vaknummer(), 4);
    druk(d.text2(), Qt::Key_PageUp);
    EXPECT_EQ(model->vaknummer(), 2);
    EXPECT_EQ(d.text2()->text(), "Kerkpad");

    // On the cards page the same keys walk the cards, also from the card text.
    d.paginas()->setCurrentIndex(1);
    d.text4()->setFocus();
    // PageUp from the first Kans card wraps back to the last Algemeen fonds card, number 16;
    // PageDown returns to Kans card 1.
    druk(d.text4(), Qt::Key_PageUp);
    EXPECT_EQ(d.label5()->text(), "Algemeen fonds-kaart nr. 16");
    EXPECT_EQ(QApplication::focusWidget(), d.text4());
    druk(d.text4(), Qt::Key_PageDown);
    EXPECT_EQ(d.label5()->text(), "Kans-kaart nr. 1");
}

TEST_F(MaakzelfDialogTest, ACheckShowsThePageAndTheBox) {
    MaakzelfDialog& d = *dialoog;
    d.show();
    QApplication::setActiveWindow(&d);
    d.paginas()->setCurrentIndex(1);
    d.text5()->setFocus();
    d.text5()->selectAll();
    // "veel" is no amount, so Return brings up exactly one message, stays on the same card and
    // leaves focus in the amount box.
    QTest::keyClicks(d.text5(), "veel");
    druk(d.text5(), Qt::Key_Return);
    ASSERT_EQ(s.berichten.size(), 1u);
    EXPECT_EQ(d.label5()->text(), "Kans-kaart nr. 1");
    EXPECT_EQ(QApplication::focusWidget(), d.text5());

    // Saving with a blank street name brings the streets page back.
    d.text2()->clear();
    // Both the box and the model's copy are emptied, so the save sees a blank street name
    // whichever of the two it reads.
    model->text2.clear();
    d.command(6)->click();
    EXPECT_EQ(d.paginas()->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), d.text2());
    EXPECT_TRUE(d.isVisible());
}

TEST_F(MaakzelfDialogTest, ThePreviewFollowsTheTyping) {
    MaakzelfDialog& d = *dialoog;
    d.show();
    d.paginas()->setCurrentIndex(1);
    d.text5()->setFocus();
    d.text5()->selectAll();
    // The amount is shown multiplied by 100 with a dot between thousands: typing 75 shows "f
    // 7.500".
    QTest::keyClicks(d.text5(), "75");
    EXPECT_TRUE(d.kaartTekst()->text().contains("f 7.500")) << d.kaartTekst()->text().toStdString();
    // The "*" in the card text is replaced by the amount, so "Nieuwe kaart *" becomes "Nieuwe
    // kaart f 7.500".
    d.text4()->setPlainText("Nieuwe kaart *");
    EXPECT_EQ(d.kaartTekst()->text(), "Nieuwe kaart f 7.500");
}

TEST_F(MaakzelfDialogTest, CheckboxEnablesThePictureBox) {
    MaakzelfDialog& d = *dialoog;
    d.show();
    // Each click flips model->check2, and the picture box text1(2) is enabled only while the box
    // is ticked.
    d.check2()->click();
    EXPECT_TRUE(model->check2);
    EXPECT_TRUE(d.text1(2)->isEnabled());
    d.check2()->click();
    EXPECT_FALSE(d.text1(2)->isEnabled());
}

TEST_F(MaakzelfDialogTest, EscapeClosesAnUnchangedEditorAtOnce) {
    MaakzelfDialog& d = *dialoog;
    d.show();
    // With nothing edited, Escape closes the editor at once and no message is shown.
    druk(&d, Qt::Key_Escape);
    EXPECT_TRUE(model->gesloten);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(s.berichten.empty());
}

TEST_F(MaakzelfDialogTest, EscapeAndTheCloseBoxAskBeforeEditsAreThrownAway) {
    MaakzelfDialog& d = *dialoog;
    d.show();
    const QString titel = g.bord.titel;
    QTest::keyClicks(d.text1(0), "xyz");
    // The queued Annuleer answers the JaNeeAnnuleer question, so the editor stays open and keeps
    // the typed text.
    s.antwoorden.push_back(Antwoord::Annuleer);
    druk(&d, Qt::Key_Escape);
    ASSERT_EQ(s.berichten.size(), 1u);
    EXPECT_EQ(s.berichten[0].knoppen, Knoppen::JaNeeAnnuleer);
    EXPECT_FALSE(model->gesloten);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.text1(0)->text().endsWith("xyz"));

    // Nee through the close box closes without saving, and the board title stays as it was before
    // the typing.
    s.antwoorden.push_back(Antwoord::Nee);
    d.close();
    QApplication::processEvents();
    EXPECT_EQ(s.berichten.size(), 2u);
    EXPECT_TRUE(model->gesloten);
    EXPECT_FALSE(model->bewaard);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(g.bord.titel, titel);
}

TEST_F(MaakzelfDialogTest, NameModeHidesTheCity) {
    MaakzelfDialog& d = *dialoog;
    d.show();
    // Name mode sets kladvorm to 1 and hides the city box and its label; option1(2) shows them
    // again.
    d.option1(0)->click();
    EXPECT_EQ(model->kladvorm(), 1);
    EXPECT_FALSE(d.text3()->isVisible());
    EXPECT_FALSE(d.label4()->isVisible());
    d.option1(2)->click();
    EXPECT_TRUE(d.text3()->isVisible());
}

// The editor fits a 1366 x 768 screen in both languages, with room for the title bar and a panel
// (and at 125 % scaling too: the check below leaves that margin).
TEST_F(MaakzelfDialogTest, FitsASmallScreen) {
    for (int taal : {1, 2}) {
        // Board 1 is used for language 1 and board 4 for language 2.
        open(taal == 1 ? 1 : 4, taal);
        MaakzelfDialog& d = *dialoog;
        d.show();
        const QSize maat = d.size();
        // Multiplying by 1.25 checks the size at 125 % scaling; the 80 pixels taken from 768 are
        // kept for the title bar and the panel.
        EXPECT_LE(maat.width() * 1.25, 1366) << taal;
        EXPECT_LE(maat.height() * 1.25, 768 - 80) << taal;
        EXPECT_LE(d.minimumSizeHint().height() * 1.25, 768 - 80);
    }
}

// With KAVELRIJ_SCREENSHOTS set to a folder, every page is saved there as a picture in both
// languages, to be looked at.
TEST_F(MaakzelfDialogTest, Screenshots) {
    const QString map = qEnvironmentVariable("KAVELRIJ_SCREENSHOTS");
    // Without the variable the test is skipped, so a normal run writes no files.
    if (map.isEmpty()) GTEST_SKIP() << "KAVELRIJ_SCREENSHOTS not set";
    QDir().mkpath(map);
    for (int taal : {1, 2}) {
        open(taal == 1 ? 2 : 6, taal);
        MaakzelfDialog& d = *dialoog;
        d.show();
        for (int i = 0; i < 4; ++i)
            d.command(3)->click();
        d.command(5)->click();
        for (int p = 0; p < 3; ++p) {
            d.paginas()->setCurrentIndex(p);
            QApplication::processEvents();
            // The files are named maakzelf-<language>-<page>.png, for example maakzelf-2-1.png for
            // the cards page in language 2.
            EXPECT_TRUE(
                d.grab().save(QStringLiteral("%1/maakzelf-%2-%3.png").arg(map).arg(taal).arg(p)));
        }
    }
}

}  // namespace

namespace {

// Tab goes along each page: the general section, then the page's boxes in reading order.
TEST_F(MaakzelfDialogTest, TabOrderFollowsThePage) {
    MaakzelfDialog& d = *dialoog;
    d.show();
    QApplication::setActiveWindow(&d);
    // Follows the focus chain from van and collects the next stappen widgets that Tab can reach,
    // skipping any that take no tab focus, are hidden or are disabled, as Tab does.
    auto volgorde = [&](QWidget* van, int stappen) {
        QList<QWidget*> uit;
        QWidget* w = van;
        for (int i = 0; i < stappen; ++i) {
            w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled())
                w = w->nextInFocusChain();
            uit << w;
        }
        return uit;
    };
    const auto algemeen = volgorde(d.text1(0), 3);
    EXPECT_EQ(algemeen[0], d.text1(1));
    EXPECT_EQ(algemeen[1], d.check2());
    EXPECT_EQ(algemeen[2], d.command(1));
    const auto straten = volgorde(d.option1(2), 5);
    EXPECT_EQ(straten[0], d.text2());
    EXPECT_EQ(straten[1], d.text3());
    EXPECT_EQ(straten[2], d.command(2));
    EXPECT_EQ(straten[3], d.command(3));
    // Focus order is checked per page, after the page is made current so that its boxes are
    // visible.
    d.paginas()->setCurrentIndex(1);
    const auto kaarten = volgorde(d.command(4), 4);
    EXPECT_EQ(kaarten[0], d.command(5));
    EXPECT_EQ(kaarten[1], d.text4());
    EXPECT_EQ(kaarten[2], d.combo2());
    EXPECT_EQ(kaarten[3], d.text5());
    d.paginas()->setCurrentIndex(2);
    const auto namen = volgorde(d.text6(0), 3);
    EXPECT_EQ(namen[0], d.text7(0));
    EXPECT_EQ(namen[1], d.text6(1));
    EXPECT_EQ(namen[2], d.text7(1));
}

}  // namespace
