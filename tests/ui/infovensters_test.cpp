// The score, statistics and property windows drawn from their models, opened and closed by
// keyboard. With KAVELRIJ_SCREENSHOTS set to a folder, each test also leaves a picture there.

#include "property/eigendomzie.h"
#include "property/standform.h"
#include "property/statistiek.h"
#include "sim/simulatie.h"
#include "state/game.h"
#include "support/bordspel.h"
#include "text/boodschap.h"
#include "ui/eigendomzie/eigendomziedialog.h"
#include "ui/standform/standformdialog.h"
#include "ui/statistiek/statistiekdialog.h"
#include "uisupport/venstertafel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A game of four on the Dutch board (or the American one in English) in the middle of play.
struct InfoVensters : ::testing::TestWithParam<int> {
    // A game state written field by field. Player arrays are indexed from 1, so the entries at
    // index 0 in the three tables below are never copied.
    Game g;
    void SetUp() override {
        zetSpelInTaal(g, GetParam());
        Spel& sp = g.spel;
        const char* namen[] = {"", "Anna", "Bert", "Carla", "Dirk"};
        const int32_t kleuren[] = {0, 0xFF8080, 0x8080FF, 0x80FFFF, 0x80FF80};
        // Money is a float, so values such as 310.5 show how the windows format fractions.
        const float geld[] = {0, 1230, 310.5f, 2875, 45};
        for (int p = 1; p <= 4; ++p) {
            sp.spelernaam[size_t(p)] = QString::fromLatin1(namen[p]);
            sp.spelerkleur[size_t(p)] = kleuren[p];
            sp.spelergeld[size_t(p)] = geld[p];
        }
        sp.computerspeler[3] = 1;
        sp.computerspeler[4] = 1;
        // The player count is kept as a string, and the score window reads it from there.
        sp.aantalspelers = QStringLiteral("4");
        sp.spelbezig = 1;
        sp.ronde = 12;
        sp.beurt = 2;
        // Squares 2, 4, 6 and 13 go to player 1, then four squares each to players 2 and 3, so
        // player 4 owns nothing.
        for (int s : {2, 4, 6, 13})
            sp.eigenaar[size_t(s)] = 1;
        for (int s : {38, 40, 16, 12})
            sp.eigenaar[size_t(s)] = 2;
        for (int s : {17, 19, 20, 26})
            sp.eigenaar[size_t(s)] = 3;
        sp.huizen[2] = 2;
        sp.huizen[4] = 2;
        sp.huizen[38] = 4;
        // Square 40 gets 5 houses; PropertyOverview expects its house label to read "Hotel".
        sp.huizen[40] = 5;
        sp.huizen[17] = 3;
        sp.huizen[19] = 3;
        sp.huizen[20] = 3;
        // Squares 6 and 12 are mortgaged; PropertyOverview expects square 12's name in red.
        sp.hypotheek[6] = 1;
        sp.hypotheek[12] = 1;
        sp.metpot = 1;
        sp.potgeld = 450;
        sp.hypotheekrente = 1;
        sp.wachtenmetbouwen = 1;
        // Visits and revenue come from fixed formulas so every run draws the same charts. For
        // example, square 2 gets (2·7)%13 = 1 visit and, being owned, (2·97)%1900 = 194 revenue.
        // Unowned squares get 0 revenue.
        for (int s = 1; s <= kVelden; ++s) {
            sp.bezoeken[size_t(s)] = (s * 7) % 13;
            sp.opbrengst[size_t(s)] = sp.eigenaar[size_t(s)] ? (s * 97) % 1900 : 0;
        }
    }
    QString taalnaam() const {
        return GetParam() == 1 ? QStringLiteral("nl") : QStringLiteral("en");
    }
};

TEST_P(InfoVensters, ScoreWindow) {
    Standform model(g);
    StandformDialog d(model);
    d.show();
    EXPECT_EQ(d.windowTitle(), model.venstertitel);
    // Cells are indexed by player and column. Each of the four players must have cells in columns
    // 2 to 5.
    for (int p = 1; p <= 4; ++p)
        for (int k = 2; k <= 5; ++k)
            ASSERT_NE(d.cel(p, k), nullptr);
    // Player 2's total column shows exactly the text in the model's row for player 2.
    EXPECT_EQ(d.cel(2, 5)->text(), model.rijen[2].totaal);
    // No fifth row exists at column 1.
    EXPECT_EQ(d.cel(5, 1), nullptr);
    EXPECT_TRUE(d.label7()->isVisible());
    EXPECT_TRUE(d.label8()->isVisible());
    // The rule boxes cannot be changed.
    d.regel(0)->click();
    EXPECT_TRUE(d.regel(0)->isChecked());
    d.regel(1)->click();
    EXPECT_FALSE(d.regel(1)->isChecked());
    EXPECT_TRUE(d.command1()->isDefault());
    bewaarSchermafdruk(d, QStringLiteral("stand-") + taalnaam());
    druk(&d, Qt::Key_Return);
    // Return on the default button closes the window and marks the model gesloten.
    EXPECT_TRUE(model.gesloten);
    EXPECT_FALSE(d.isVisible());
}

TEST_P(InfoVensters, ScoreWindowShrinksWithFewerPlayers) {
    // zes is built while the game still has four players. The count then drops to "2" before twee
    // is built, so each model keeps the count it saw.
    Standform zes(g);
    g.spel.aantalspelers = QStringLiteral("2");
    Standform twee(g);
    StandformDialog groot(zes), klein(twee);
    groot.show();
    klein.show();
    EXPECT_LT(klein.height(), groot.height());
    druk(&klein, Qt::Key_Escape);
    EXPECT_FALSE(klein.isVisible());
}

TEST_P(InfoVensters, PropertyOverview) {
    Eigendomzie model(g);
    EigendomzieDialog d(model);
    d.show();
    // The dialog opens with index 2 chosen in the combo box.
    EXPECT_EQ(d.combo1()->currentIndex(), 2);
    ASSERT_NE(d.naam(40), nullptr);
    EXPECT_TRUE(d.huis(40)->isVisible());
    EXPECT_EQ(d.huis(40)->text(), QStringLiteral("Hotel"));
    EXPECT_FALSE(d.huis(38)->text().isEmpty());
    // Square 12, mortgaged, is red. Square 2, owned and not mortgaged, is light grey.
    EXPECT_EQ(d.naam(12)->palette().color(QPalette::WindowText), QColor(220, 0, 0));
    EXPECT_EQ(d.naam(2)->palette().color(QPalette::WindowText), QColor(224, 224, 224));
    bewaarSchermafdruk(d, QStringLiteral("eigendommen-") + taalnaam());
    // Choosing index 0 reaches the model through keuze() and hides square 40's house label. Square
    // 9, which nobody owns, turns black.
    d.combo1()->setCurrentIndex(0);
    EXPECT_EQ(model.keuze(), 0);
    EXPECT_FALSE(d.huis(40)->isVisible());
    EXPECT_EQ(d.naam(2)->palette().color(QPalette::WindowText), QColor(224, 224, 224));
    EXPECT_EQ(d.naam(9)->palette().color(QPalette::WindowText), QColor(Qt::black));
    bewaarSchermafdruk(d, QStringLiteral("eigendommen-bank-") + taalnaam());
    // Focus is on OK, unless no widget has focus at all, which can happen when the window is not
    // active.
    EXPECT_TRUE(d.command1()->hasFocus() || QApplication::focusWidget() == nullptr);
    druk(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}

TEST_P(InfoVensters, Statistics) {
    Statistiek model(g);
    StatistiekDialog d(model);
    // The size is set before show() so the first screenshot has a fixed size.
    d.resize(860, 640);
    d.show();
    EXPECT_EQ(d.windowTitle(), model.venstertitel);
    bewaarSchermafdruk(d, QStringLiteral("statistiek-") + taalnaam());
    // The charts follow the window.
    d.resize(600, 460);
    // After the window shrinks to 600 pixels, the chart must be narrower than the window, so it
    // has followed the resize.
    EXPECT_LT(d.grafiek()->width(), 600);
    bewaarSchermafdruk(d, QStringLiteral("statistiek-klein-") + taalnaam());
    druk(&d, Qt::Key_Return);
    EXPECT_TRUE(model.gesloten);
    EXPECT_FALSE(d.isVisible());
}

// A real game: four computer players for 200 rounds, then the three windows on what they did.
TEST_P(InfoVensters, AfterTwoHundredRoundsOfComputerPlay) {
    // The base game uses board 1 for Dutch and board 6 otherwise.
    const auto basis = basisSpel(GetParam() == 1 ? 1 : 6, GetParam());
    // The first seed whose game is still going after 200 rounds (the same one every run).
    std::unique_ptr<Simspel> sim;
    // Seeds are tried from 1 to 20, keeping the first whose game is still going when it reaches
    // the round limit. Other seeds are reset, so if none qualifies sim stays null and the assert
    // below stops the test.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        sim = std::make_unique<Simspel>(*basis, seed, std::vector<int>{});
        sim->nieuw(4, Huisregels{});
        if (sim->speel(200).afloop == Afloop::Rondegrens) break;
        sim.reset();
    }
    ASSERT_TRUE(sim);
    Game& spel = sim->game();
    ASSERT_GE(spel.spel.ronde, 200);
    // At least two players must still be in the game, or the windows would show an ended game.
    ASSERT_GE(spel.spel.aantal(), 2);

    Statistiek st(spel);
    int32_t meeste = 0;
    // Every bar width, for revenue and for visits, must stay within kBreedte after a long game.
    // The square in each failure message shows which row overflowed.
    for (const auto& r : st.rijen) {
        EXPECT_LE(r.opbrengstBreedte, Statistiek::kBreedte) << r.veld;
        EXPECT_LE(r.bezoekBreedte, Statistiek::kBreedte) << r.veld;
        meeste = std::max(meeste, r.bezoeken);
    }
    // The square visited most must have more than 10 visits, or the game was too short to test the
    // scaling.
    EXPECT_GT(meeste, 10);  // a long game
    StatistiekDialog d(st);
    d.resize(900, 660);
    d.show();
    bewaarSchermafdruk(d, QStringLiteral("statistiek-200-rondes-") + taalnaam());

    Standform stand(spel);
    StandformDialog ds(stand);
    ds.show();
    bewaarSchermafdruk(ds, QStringLiteral("stand-200-rondes-") + taalnaam());
    Eigendomzie zie(spel);
    EigendomzieDialog dz(zie);
    dz.show();
    bewaarSchermafdruk(dz, QStringLiteral("eigendommen-200-rondes-") + taalnaam());
}

INSTANTIATE_TEST_SUITE_P(Talen, InfoVensters, ::testing::Values(1, 2));

}  // namespace
