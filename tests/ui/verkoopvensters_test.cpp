// Selling a street through the real windows while in debt: a price the window refuses keeps the
// window open with one message, and the main window's buttons answer afterwards as before.

#include "property/ruilselectie.h"
#include "ui/kaartjes/kaartjesdialog.h"
#include "ui/verkoop/verkoopdialogen.h"
#include "uisupport/venstertafel.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Plays the windows of a flow as a player would: every message box is read and closed with
// Enter (its default button), and each other window that comes up is handed, in turn, to the next
// step of `stappen`. A step runs from the event loop, never inside the check that found its
// window, so a window it opens in turn is played as well.
struct Regie {
    QStringList berichten;
    std::vector<std::function<void(QWidget*)>> stappen;
    size_t gedaan = 0;  // steps done so far
    QPointer<QWidget> laatste;
    QTimer klok;

    Regie() {
        klok.setInterval(5);
        QObject::connect(&klok, &QTimer::timeout, [this] { kijk(); });
        klok.start();
    }
    void kijk() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == laatste) return;
        laatste = w;
        QPointer<QWidget> doel = w;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            berichten << box->text();
            QTimer::singleShot(0, [doel] {
                if (!doel) return;
                QWidget* knop = doel->focusWidget() ? doel->focusWidget() : doel.data();
                QTest::keyClick(knop, Qt::Key_Return);
            });
            return;
        }
        if (gedaan >= stappen.size()) return;
        auto stap = stappen[gedaan++];
        QTimer::singleShot(0, [doel, stap] {
            if (doel) stap(doel.data());
        });
    }
    bool klaar() const {
        return gedaan == stappen.size() && QApplication::activeModalWidget() == nullptr;
    }
    int tel(const QString& tekst) const { return int(berichten.count(tekst)); }
};

// A click as the desktop delivers it: to the window, at the button's place. A window that a modal
// window still blocks never passes it on.
void klikOpScherm(QPushButton* knop) {
    QWidget* venster = knop->window();
    ASSERT_NE(venster->windowHandle(), nullptr);
    QTest::mouseClick(venster->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      knop->mapTo(venster, knop->rect().center()));
}

void typPrijs(QWidget* w, const QString& prijs) {
    auto* d = dynamic_cast<StraatkoopgeldDialog*>(w);
    ASSERT_NE(d, nullptr) << "the price window is not the one open";
    d->text1()->setText(prijs);
    QTest::keyClick(d->text1(), Qt::Key_Return);
}

TEST(Verkoopvensters, ARefusedPriceInDebtKeepsThePriceWindowAndEveryButtonAnswersAfter) {
    Speeltafel t(5);
    ASSERT_TRUE(t.start(testinstellingen(1), annaEnBert()));
    Spel& sp = t.g.spel;
    t.knop(Knop::afsluitknop)->click();
    ASSERT_EQ(sp.spelbezig, 1);
    ASSERT_EQ(sp.beurt, 1);
    ASSERT_EQ(t.g.inst.geldfactor, 100);

    // Anna is broke and lands on Bert's street; she owns the first street, free to sell.
    sp.spelergeld[1] = 0;
    sp.eigenaar[2] = 1;
    sp.eigenaar[4] = 2;
    t.random.queueDice({1, 2});
    auto regie = std::make_unique<Regie>();
    klikOpScherm(t.knop(Knop::gooiknop));
    ASSERT_TRUE(wachtTot([&] { return sp.schuldmodus == 1 && regie->klaar(); }));
    ASSERT_EQ(regie->berichten.size(), 1);
    const float bertVoor = sp.spelergeld[2];

    // "Straten verkopen": the street, then two prices below one unit, each refused once with the
    // window still open and its box empty; then Escape leaves without selling.
    const QString geenGetal = QStringLiteral("Voer een getal in.");
    bool tweedeKeerOpen = false;
    bool derdeKeerOpen = false;
    qsizetype naEersteWeigering = -1;
    regie = std::make_unique<Regie>();
    regie->stappen = {
        [](QWidget* w) {
            auto* d = qobject_cast<KaartjesDialog*>(w);
            ASSERT_NE(d, nullptr);
            ASSERT_GE(d->list1()->count(), 1);
            d->command1()->click();
        },
        [](QWidget* w) { typPrijs(w, QStringLiteral("-5000")); },
        [&](QWidget* w) {
            auto* d = dynamic_cast<StraatkoopgeldDialog*>(w);
            tweedeKeerOpen = d && d->text1()->text().isEmpty();
            naEersteWeigering = regie->berichten.size();
            typPrijs(w, QStringLiteral("-5"));
        },
        [&](QWidget* w) {
            auto* d = dynamic_cast<StraatkoopgeldDialog*>(w);
            derdeKeerOpen = d != nullptr;
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        },
    };
    klikOpScherm(t.knop(Knop::verkoopknop));
    EXPECT_TRUE(wachtTot([&] { return regie->klaar(); }, 5000));
    EXPECT_TRUE(tweedeKeerOpen);
    EXPECT_EQ(naEersteWeigering, 1);
    EXPECT_TRUE(derdeKeerOpen);
    EXPECT_EQ(regie->tel(geenGetal), 2) << regie->berichten.join(u'|').toStdString();
    EXPECT_EQ(regie->berichten.size(), 2);
    EXPECT_EQ(sp.eigenaar[2], 1);
    EXPECT_EQ(sp.schuldmodus, 1);
    ASSERT_TRUE(wachtTot([] { return QApplication::activeModalWidget() == nullptr; }, 3000));

    // The buttons still answer a click on the screen: the sale again, at a price typed the way
    // the game shows it, to Bert, who says yes.
    regie = std::make_unique<Regie>();
    regie->stappen = {
        [](QWidget* w) {
            auto* d = qobject_cast<KaartjesDialog*>(w);
            ASSERT_NE(d, nullptr);
            d->command1()->click();
        },
        [](QWidget* w) { typPrijs(w, QStringLiteral("f 20.000")); },
        [](QWidget* w) {
            auto* d = dynamic_cast<VerkoopDialog*>(w);
            ASSERT_NE(d, nullptr);
            d->knop(2)->click();
        },
    };
    klikOpScherm(t.knop(Knop::verkoopknop));
    EXPECT_TRUE(wachtTot([&] { return regie->klaar(); }, 5000));
    EXPECT_EQ(sp.eigenaar[2], 2);
    EXPECT_FLOAT_EQ(sp.spelergeld[2], bertVoor - 200);

    // ... and "Doorgaan" pays the debt with the money of the sale.
    regie = std::make_unique<Regie>();
    klikOpScherm(t.knop(Knop::volgendeknop));
    EXPECT_TRUE(wachtTot([&] { return regie->klaar() && sp.schuldmodus == 0; }, 5000));
    EXPECT_EQ(sp.schuld, 0);
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::geen);
}

}  // namespace
