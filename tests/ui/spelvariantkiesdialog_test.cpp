/*
 * Checks that SpelvariantkiesDialog draws and drives the Spelvariantkies model. Every language
 * line is replaced by "T" and its number, so each caption shows the line it was taken from. The
 * model is built with variant 2 and a writer that counts its calls and reports success. Keys are
 * sent straight to the dialog with druk, so no window activation is needed.
 */
#include "ui/spelvariantkies/spelvariantkiesdialog.h"

#include "state/game.h"
#include "support/fake_scherm.h"
#include "variant/spelvariantkies.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SpelvariantkiesDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int n = 1; n <= kTaalRegels; ++n)
            g.taal.taaltekst[size_t(n)] = QStringLiteral("T%1").arg(n);
        g.inst.variantnummer = 2;
        // The writer returns true on every call, so a nonzero count means the settings were stored
        // and nothing else.
        model = std::make_unique<Spelvariantkies>(g, s, [this] { return ++geschreven > 0; });
    }

    static void druk(QWidget* w, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }

    Game g;
    FakeScherm s;
    int geschreven = 0;
    std::unique_ptr<Spelvariantkies> model;
};

TEST_F(SpelvariantkiesDialogTest, DrawsTheModel) {
    SpelvariantkiesDialog d(*model);
    EXPECT_EQ(d.windowTitle(), "T425");
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(d.optie(i)->text(), QStringLiteral("T%1").arg(427 + i));
        // With variant 2, options 3 and 5 are hidden and option 2 is checked.
        EXPECT_EQ(d.optie(i)->isHidden(), i == 3 || i == 5) << i;
        EXPECT_EQ(d.optie(i)->isChecked(), i == 2) << i;
    }
    EXPECT_EQ(d.command1()->text(), "T434");
    EXPECT_EQ(d.command2()->text(), "T128");
    EXPECT_EQ(d.command3()->text(), "T114");
    EXPECT_TRUE(d.command2()->isDefault());
}

TEST_F(SpelvariantkiesDialogTest, EnterMeansOk) {
    SpelvariantkiesDialog d(*model);
    d.show();
    d.optie(6)->click();
    EXPECT_EQ(model->gekozenOptie(), 6);
    druk(&d, Qt::Key_Return);
    EXPECT_TRUE(model->gesloten);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(geschreven, 1);
    // Option 6 stored with Enter gives 1006, where the starting variant was 2.
    EXPECT_EQ(g.inst.variantnummer, 1006);
}

TEST_F(SpelvariantkiesDialogTest, EscapeMeansCancel) {
    SpelvariantkiesDialog d(*model);
    d.show();
    d.optie(4)->click();
    druk(&d, Qt::Key_Escape);
    EXPECT_TRUE(model->gesloten);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(geschreven, 0);
    // Escape closes the model without writing, so the variant number stays 2.
    EXPECT_EQ(g.inst.variantnummer, 2);
}

TEST_F(SpelvariantkiesDialogTest, PickedFileIsShown) {
    s.bestanden = {"/nergens/geen.txt"};
    g.taal.taaltekst[435] = "Dit is geen Kavelrij-variant.";
    SpelvariantkiesDialog d(*model);
    d.show();
    d.command1()->click();
    EXPECT_EQ(s.teksten(), QStringList{"Dit is geen Kavelrij-variant."});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.text1()->text(), "");
    EXPECT_TRUE(d.optie(2)->isChecked());
}

}  // namespace
