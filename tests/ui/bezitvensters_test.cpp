// A person's houses and mortgages through the real main window and dialogs, the deed card's
// drawing, and the pictures of the deeds and the house dialog.

#include "property/huiskoop.h"
#include "property/kaartjes.h"
#include "state/bordgeometrie.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"
#include "text/boodschap.h"
#include "ui/bordview.h"
#include "ui/huiskoop/huiskoopdialog.h"
#include "ui/kaartjes/eigendomsbewijsview.h"
#include "ui/kaartjes/kaartjesdialog.h"
#include "uisupport/venstertafel.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs `wat` on the modal dialog of type D as soon as it is open.
template <typename D>
void zodraOpen(std::function<void(D&)> wat) {
    QTimer::singleShot(0, [wat] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr) << "the expected window did not open";
        wat(*d);
    });
}

QColor pixelOp(const BordView& view, const QImage& beeld, QPointF bord) {
    const QPointF m = view.naarWidget(bord);
    return beeld.pixelColor(QPoint(int(m.x()), int(m.y())));
}

bool isGroen(const QColor& c) {
    return c.green() > 150 && c.red() < 60 && c.blue() < 60;
}

TEST(Bezitvensters, APersonBuildsSellsMortgagesAndRedeemsThroughTheWindows) {
    Speeltafel t(3);
    ASSERT_TRUE(t.start(testinstellingen(1), annaEnRobo()));
    Game& g = t.g;
    MainWindow& w = *t.w;
    w.knop(Knop::afsluitknop)->click();
    Spel& sp = g.spel;
    ASSERT_EQ(sp.spelbezig, 1);
    ASSERT_EQ(sp.beurt, 1);
    ASSERT_EQ(sp.computerspeler[1], 0);

    // Anna owns the first group and a station; Robo owns nothing.
    sp.eigenaar.fill(0);
    for (int s : {2, 4, 6})
        sp.eigenaar[size_t(s)] = 1;
    sp.spelergeld[1] = 1000;
    sp.hypotheekrente = 1;
    w.sync();
    for (Knop k : {Knop::huiskoopknop, Knop::huisverkoopknop, Knop::hypoknop, Knop::aflosknop})
        EXPECT_TRUE(w.knop(k)->isVisible());
    // Nothing built and nothing mortgaged yet: those two buttons are greyed out, not silent.
    EXPECT_TRUE(w.knop(Knop::huiskoopknop)->isEnabled());
    EXPECT_TRUE(w.knop(Knop::hypoknop)->isEnabled());
    EXPECT_FALSE(w.knop(Knop::huisverkoopknop)->isEnabled());
    EXPECT_FALSE(w.knop(Knop::aflosknop)->isEnabled());

    // Three houses: the keyboard starts in the group chooser; the rows take clicks; Enter on
    // OK (which has the focus after a purchase) closes.
    zodraOpen<HuiskoopDialog>([](HuiskoopDialog& d) {
        EXPECT_EQ(d.focusWidget(), d.combo1());
        d.koop(0)->click();
        EXPECT_FALSE(d.koop(0)->isEnabled());  // even building
        d.koop(1)->click();
        d.koop(0)->click();
        EXPECT_EQ(d.huisje(0)->text(), "2 huizen");
        EXPECT_EQ(d.focusWidget(), d.command1());
        druk(d.command1(), Qt::Key_Return);
    });
    w.knop(Knop::huiskoopknop)->click();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(sp.huizen[2], 2);
    EXPECT_EQ(sp.huizen[4], 1);
    EXPECT_FLOAT_EQ(sp.spelergeld[1], 850);

    // Sell one: only the street with two may give one up.
    zodraOpen<HuiskoopDialog>([](HuiskoopDialog& d) {
        EXPECT_TRUE(d.koop(0)->isEnabled());
        EXPECT_FALSE(d.koop(1)->isEnabled());
        d.koop(0)->click();
        druk(d.command1(), Qt::Key_Escape);
    });
    w.knop(Knop::huisverkoopknop)->click();
    EXPECT_EQ(sp.huizen[2], 1);
    EXPECT_EQ(sp.huizen[4], 1);
    EXPECT_FLOAT_EQ(sp.spelergeld[1], 875);
    EXPECT_EQ(sp.venstermodus, 0);

    // The board shows a house on each street.
    w.sync();
    BordView& bord = *w.bord();
    const QImage beeld = bord.grab().toImage();
    EXPECT_TRUE(isGroen(pixelOp(bord, beeld, QRectF(huisRect(2, 1)).center())));
    EXPECT_TRUE(isGroen(pixelOp(bord, beeld, QRectF(huisRect(4, 1)).center())));
    EXPECT_FALSE(isGroen(pixelOp(bord, beeld, QRectF(huisRect(2, 2)).center())));

    // Mortgage the station: it is the only bare square; the list has the keyboard and Enter
    // takes it.
    zodraOpen<KaartjesDialog>([](KaartjesDialog& d) {
        ASSERT_EQ(d.list1()->count(), 1);
        EXPECT_EQ(d.focusWidget(), d.list1());
        EXPECT_EQ(d.kaart()->kaart().veld, 6);
        EXPECT_TRUE(d.command2()->isVisible());
        druk(d.list1(), Qt::Key_Return);
    });
    w.knop(Knop::hypoknop)->click();
    EXPECT_EQ(sp.hypotheek[6], 1);
    EXPECT_FLOAT_EQ(sp.spelergeld[1], 975);
    EXPECT_EQ(g.prog.helppagina, 0);  // the sound request was taken up on return

    // Escape in the redeem window cancels; OK redeems at 55 % of the price.
    zodraOpen<KaartjesDialog>([](KaartjesDialog& d) { druk(d.list1(), Qt::Key_Escape); });
    w.knop(Knop::aflosknop)->click();
    EXPECT_EQ(sp.hypotheek[6], 1);
    zodraOpen<KaartjesDialog>([](KaartjesDialog& d) {
        EXPECT_TRUE(d.kaart()->kaart().hypotheek);
        d.command1()->click();
    });
    w.knop(Knop::aflosknop)->click();
    EXPECT_EQ(sp.hypotheek[6], 0);
    EXPECT_FLOAT_EQ(sp.spelergeld[1], 865);

    // F5 shows the deeds, starting on Anna's square (Start: the first street's deed).
    zodraOpen<KaartjesDialog>([](KaartjesDialog& d) {
        EXPECT_EQ(d.kaart()->kaart().veld, 2);
        EXPECT_FALSE(d.command2()->isVisible());
        druk(d.list1(), Qt::Key_Down);
        EXPECT_EQ(d.kaart()->kaart().veld, 4);
        druk(d.list1(), Qt::Key_Escape);
    });
    w.menuAction(Menu::menubewijzen)->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FLOAT_EQ(sp.spelergeld[1], 865);
}

// The deed card and the house dialog, in Dutch and in English, drawn at two sizes.
struct Pictures : ::testing::Test {
    Game g;
    FakeScherm scherm;
    void zet(int taal, int variant) {
        zetTaal(g, taal);
        g.inst.taal = int16_t(taal);
        zetBord(g, variant);
        g.inst.geldfactor = 1;
        // The building words come with the language, as applying it leaves them.
        for (size_t i = 0; i < 6; ++i)
            g.bord.bouwtekst[i] = boodschap(g, 70 + int(i), {}, {}, {}, {}, "geenhoofd");
        g.inst.valuta = taal == 1 ? QStringLiteral("f") : QStringLiteral("£");
        Spel& sp = g.spel;
        sp.spelernaam[1] = QStringLiteral("Anna");
        sp.spelergeld[1] = 1500;
        sp.beurt = 1;
        sp.aantalspelers = QStringLiteral("2");
        sp.eigenaar.fill(0);
        sp.huizen.fill(0);
        sp.hypotheek.fill(0);
    }
    QImage kaartbeeld(int s, QSize maat) {
        EigendomsbewijsView view;
        view.zet(eigendomsbewijs(g, s));
        view.resize(maat);
        QImage beeld(maat, QImage::Format_ARGB32);
        beeld.fill(Qt::white);
        view.render(&beeld);
        return beeld;
    }
};

int tel(const QImage& beeld, const std::function<bool(QColor)>& past) {
    int n = 0;
    for (int y = 0; y < beeld.height(); y += 2)
        for (int x = 0; x < beeld.width(); x += 2)
            if (past(beeld.pixelColor(x, y))) ++n;
    return n;
}

TEST_F(Pictures, TheDeedIsDrawnWithItsHeaderAndStampAtAnySize) {
    zet(1, 1);
    for (QSize maat : {QSize(250, 330), QSize(500, 660), QSize(700, 500)}) {
        SCOPED_TRACE(maat.width());
        const QImage straat = kaartbeeld(40, maat);
        // Group 8's header is blue.
        const auto blauw = [](QColor c) {
            return c.blue() > 200 && c.red() < 40 && c.green() < 40;
        };
        const auto rood = [](QColor c) { return c.red() > 170 && c.green() < 90 && c.blue() < 90; };
        EXPECT_GT(tel(straat, blauw), maat.width() * maat.height() / 200);  // the header
        EXPECT_EQ(tel(straat, rood), 0);
        g.spel.hypotheek[40] = 1;
        EXPECT_GT(tel(kaartbeeld(40, maat), rood), 50);  // the stamp
        g.spel.hypotheek[40] = 0;
        // A station has no coloured header.
        EXPECT_EQ(tel(kaartbeeld(6, maat), blauw), 0);
    }
}

TEST_F(Pictures, DeedsAndTheHouseDialogInBothLanguages) {
    for (int taal : {1, 2}) {
        zet(taal, taal == 1 ? 1 : 4);
        const QString t = taal == 1 ? QStringLiteral("nl") : QStringLiteral("en");
        Spel& sp = g.spel;
        for (int s : {32, 33, 35, 6, 13, 39})
            sp.eigenaar[size_t(s)] = 1;
        sp.huizen[32] = 4;
        sp.huizen[33] = 5;
        sp.huizen[35] = 4;
        sp.hypotheek[13] = 1;
        for (auto [s, naam] :
             {std::pair{32, "straat"}, {6, "station"}, {29, "bedrijf"}, {13, "hypotheek"}}) {
            sp.venstermodus = 0;
            sp.spelerplek[1] = int16_t(s);
            Kaartjes model(g, scherm);
            KaartjesDialog d(model);
            d.show();
            QApplication::processEvents();
            EXPECT_EQ(d.kaart()->kaart().veld, s);
            EXPECT_EQ(d.label15()->text(), model.kaart.prijsregel);
            bewaarSchermafdruk(d, QStringLiteral("eigendomsbewijs-%1-%2.png").arg(naam, t));
            d.reject();
        }
        sp.venstermodus = 0;
        Huiskoop model(g, scherm);
        ASSERT_FALSE(model.gesloten);
        HuiskoopDialog d(model);
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.huisje(1)->text(), "Hotel");
        EXPECT_FALSE(d.koop(1)->isEnabled());
        EXPECT_TRUE(d.koop(0)->isEnabled());
        EXPECT_EQ(d.koop(0)->text(), taal == 1 ? "Hotel kopen" : "Buy hotel");
        bewaarSchermafdruk(d, QStringLiteral("huiskoop-%1.png").arg(t));
        d.reject();
    }
}

}  // namespace
