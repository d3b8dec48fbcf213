// What a screen reader finds beyond the controls' names: the message line and the dice in the
// tree under the board, the seats of the new-game window, and the title deed and the statistics
// charts read as words. (That a change of the line's name reaches a screen reader was checked
// with an AT-SPI client; the offscreen platform sends no accessibility events.)

#include "engine/nieuwspel.h"
#include "engine/toegankelijkheid.h"
#include "property/kaartjes.h"
#include "property/statistiek.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"
#include "ui/bordview.h"
#include "ui/kaartjes/eigendomsbewijsview.h"
#include "ui/nieuwspel/nieuwspeldialog.h"
#include "ui/statistiek/statistiekdialog.h"
#include "uisupport/venstertafel.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Every object reachable from `i` by walking the accessible tree down.
void verzamel(QAccessibleInterface* i, QSet<QObject*>& gevonden, int diepte = 0) {
    if (!i || !i->isValid() || diepte > 30) return;
    if (QObject* o = i->object()) gevonden.insert(o);
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* kind = i->child(k);
        if (!kind) continue;
        // Each child knows its place, so a screen reader can walk back up as well.
        EXPECT_EQ(i->indexOfChild(kind), k);
        verzamel(kind, gevonden, diepte + 1);
    }
}

struct Hoorbaar : ::testing::TestWithParam<int>, Speeltafel {
    Hoorbaar() : Speeltafel(3) {}
    void SetUp() override { ASSERT_TRUE(start(testinstellingen(GetParam()), annaEnBert())); }
};

TEST_P(Hoorbaar, TheMessageLineAndTheDiceAreInTheTreeUnderTheBoard) {
    knop(Knop::afsluitknop)->click();
    ASSERT_EQ(g.spel.spelbezig, 1);
    random.queueDice({1, 2});
    knop(Knop::gooiknop)->click();
    ASSERT_TRUE(wachtTot([&] { return knop(Knop::koopja)->isVisible(); }));

    QSet<QObject*> gevonden;
    verzamel(QAccessible::queryAccessibleInterface(w.get()), gevonden);
    ASSERT_TRUE(gevonden.contains(w->tekstveld1()));
    ASSERT_TRUE(gevonden.contains(w->dobbels()));
    QAccessibleInterface* regel = QAccessible::queryAccessibleInterface(w->tekstveld1());
    QAccessibleInterface* dobbels = QAccessible::queryAccessibleInterface(w->dobbels());
    EXPECT_EQ(regel->text(QAccessible::Name), w->tekstveld1()->text());
    EXPECT_EQ(dobbels->text(QAccessible::Name),
              GetParam() == 1 ? "Dobbelstenen: 1 en 2" : "Dice: 1 and 2");
    // Found under the board, which knows them as its own, also under the mouse.
    QAccessibleInterface* bord = QAccessible::queryAccessibleInterface(w->bord());
    EXPECT_EQ(regel->parent(), bord);
    EXPECT_GE(bord->indexOfChild(regel), 40);
    EXPECT_EQ(bord->child(bord->indexOfChild(dobbels)), dobbels);
    const QRect r = regel->rect();
    EXPECT_EQ(bord->childAt(r.center().x(), r.center().y()), regel);
    // A square outside them is still found as the square.
    const QRect veld = bord->child(0)->rect();
    EXPECT_EQ(bord->childAt(veld.center().x(), veld.center().y()), bord->child(0));

    // The line's name follows each new message, which is what a screen reader is told.
    knop(Knop::koopja)->click();
    QApplication::processEvents();
    EXPECT_EQ(regel->text(QAccessible::Name), w->tekstveld1()->text());
}

INSTANTIATE_TEST_SUITE_P(Talen, Hoorbaar, ::testing::Values(1, 2));

TEST(Toegang, EachSeatOfTheNewGameWindowHasNames) {
    for (int taal : {1, 2}) {
        Game g;
        FakeScherm s;
        zetSpelInTaal(g, taal);
        zetStandaardInstellingen(g.inst, taal);
        Nieuwspel model(g, s, [] { return true; });
        NieuwspelDialog d(model);
        QSet<QString> namen;
        for (int i = 1; i <= Nieuwspel::kStoelen; ++i) {
            for (QWidget* w :
                 {static_cast<QWidget*>(d.check1(i)), static_cast<QWidget*>(d.naampje(i)),
                  static_cast<QWidget*>(d.mens(i)), static_cast<QWidget*>(d.compu(i)),
                  static_cast<QWidget*>(d.command2(i))}) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
                ASSERT_TRUE(a);
                const QString naam = a->text(QAccessible::Name);
                EXPECT_FALSE(naam.isEmpty()) << w->metaObject()->className() << ' ' << i;
                EXPECT_TRUE(naam.contains(QString::number(i))) << naam.toStdString();
                namen.insert(naam);
            }
        }
        // No two controls share a name.
        EXPECT_EQ(namen.size(), 5 * Nieuwspel::kStoelen);
        const QString mens =
            QAccessible::queryAccessibleInterface(d.mens(2))->text(QAccessible::Name);
        EXPECT_EQ(mens, taal == 1 ? "Mens, stoel 2" : "Human, seat 2");
        const QString mee =
            QAccessible::queryAccessibleInterface(d.check1(3))->text(QAccessible::Name);
        EXPECT_EQ(mee, taal == 1 ? "Doet mee, stoel 3" : "Takes part, seat 3");
    }
}

TEST(Toegang, TheTitleDeedAndTheStatisticsAreReadAsWords) {
    Game g;
    FakeScherm s;
    zetSpelInTaal(g, 1);
    g.spel.aantalspelers = QStringLiteral("2");
    g.spel.spelbezig = 1;
    g.spel.eigenaar[2] = 1;
    g.spel.opbrengst[2] = 120;
    g.spel.bezoeken[2] = 7;
    g.spel.hypotheek[6] = 1;
    for (int veld : {2, 6, 13}) {
        EigendomsbewijsView kaart;
        const Eigendomsbewijs bewijs = eigendomsbewijs(g, veld);
        kaart.zet(bewijs);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&kaart);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(QAccessible::Name), g.bord.straatnaam[size_t(veld)].toUpper());
        const QString beschrijving = a->text(QAccessible::Description);
        EXPECT_EQ(beschrijving, bewijsbeschrijving(bewijs));
        EXPECT_TRUE(beschrijving.contains(bewijs.prijsregel)) << beschrijving.toStdString();
        EXPECT_TRUE(beschrijving.contains(bewijs.hypotheek ? bewijs.stempel : bewijs.prijsregel));
    }
    // A street's deed names each rent; a station's its rents by the number owned.
    const QString straat = bewijsbeschrijving(eigendomsbewijs(g, 2));
    const Eigendomsbewijs b2 = eigendomsbewijs(g, 2);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_TRUE(straat.contains(b2.niveau[i].simplified() + ": " +
                                    (b2.valuta + b2.huur[i]).simplified()))
            << straat.toStdString();
    EXPECT_TRUE(straat.contains(b2.huisprijs));
    const Eigendomsbewijs b6 = eigendomsbewijs(g, 6);
    const QString station = bewijsbeschrijving(b6);
    EXPECT_TRUE(station.contains(b6.stationAantal[2].simplified() + ": " +
                                 (b6.valuta + b6.stationHuur[3]).simplified()))
        << station.toStdString();
    EXPECT_TRUE(station.contains(b6.stempel));

    Statistiek model(g);
    StatistiekDialog d(model);
    QAccessibleInterface* grafiek = QAccessible::queryAccessibleInterface(d.grafiek());
    ASSERT_TRUE(grafiek);
    EXPECT_EQ(grafiek->text(QAccessible::Name), model.venstertitel);
    const QString woorden = grafiek->text(QAccessible::Description);
    EXPECT_EQ(woorden, statistiekbeschrijving(model));
    EXPECT_TRUE(woorden.contains(g.bord.straatnaam[2] + ": " + model.label2 + " " +
                                 model.rijen.front().opbrengstTekst + ", " + model.label3 + " 7"))
        << woorden.toStdString();
    EXPECT_EQ(woorden.count(u';'), int(model.rijen.size()) - 1);
}

}  // namespace
