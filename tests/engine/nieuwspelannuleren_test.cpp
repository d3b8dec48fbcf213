// Closing the new-game window without starting (Escape, the close box) leaves everything as it
// was: the game in progress, or the idle board with its "Nieuw spel" button.

#include "engine/nieuwspel.h"
#include "tafel.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Annuleren : ::testing::Test {
    Tafel t{{{"Anna"}, {"Bert"}}};
    std::function<void(VensterModel&)> zitten = t.scherm.vensterActies[Venster::Nieuwspel];
    void annuleerVenster() {
        t.scherm.vensterActies[Venster::Nieuwspel] = [](VensterModel& m) {
            auto& n = static_cast<Nieuwspel&>(m);
            // The player changes a few things, then thinks better of it.
            n.naampjeChange(1, QStringLiteral("Iemand anders"));
            n.command3Click();
            n.closeRequest();
        };
    }
};

TEST_F(Annuleren, BeforeAnyGameTheBoardStaysIdle) {
    t.engine.zetKnopCaptions();
    t.g.inst.nieuwspelkleur[2] = 0x010203;
    const Spel was = t.sp;
    annuleerVenster();
    t.engine.afsluitknopClick();
    EXPECT_EQ(t.scherm.vensters, std::vector<Venster>{Venster::Nieuwspel});
    EXPECT_TRUE(t.sp == was);
    EXPECT_EQ(t.sp.spelbezig, 0);
    EXPECT_EQ(t.sp.ronde, 0);
    EXPECT_EQ(t.g.inst.nieuwspelkleur[2], 0x010203);
    // The way to a new game is still there.
    EXPECT_TRUE(t.knop(Knop::afsluitknop).zichtbaar);
    EXPECT_EQ(t.knop(Knop::afsluitknop).caption, t.regel(11));
    EXPECT_FALSE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_FALSE(QFile::exists(t.map.path() + QStringLiteral("/kavelrij.ini")));

    // And it still starts a game.
    t.scherm.vensterActies[Venster::Nieuwspel] = zitten;
    t.engine.afsluitknopClick();
    EXPECT_EQ(t.sp.spelbezig, 1);
    EXPECT_EQ(t.sp.aantal(), 2);
}

TEST_F(Annuleren, DuringAGameTheGameGoesOn) {
    t.start();
    t.gooi(1, 2);
    t.engine.koopjaClick();
    ASSERT_EQ(t.sp.eigenaar[4], 1);
    t.engine.volgendeknopClick();
    ASSERT_EQ(t.sp.beurt, 2);
    const Spel was = t.sp;
    const FrmMain frmWas = t.g.frm;
    const QString regel = t.bed().tekstveld1;
    const QString balk = t.bed().balk;

    annuleerVenster();
    t.scherm.wis();
    t.scherm.antwoorden.push_back(Antwoord::Ja);  // stop the game in progress?
    t.engine.menuNieuwClick();
    EXPECT_EQ(t.scherm.vensters, std::vector<Venster>{Venster::Nieuwspel});
    EXPECT_TRUE(t.sp == was);
    EXPECT_TRUE(t.g.frm == frmWas);
    EXPECT_EQ(t.bed().tekstveld1, regel);
    EXPECT_EQ(t.bed().balk, balk);
    EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);
    EXPECT_TRUE(t.bed().scorepaneelZichtbaar);
    EXPECT_FALSE(t.knop(Knop::afsluitknop).zichtbaar);

    // Bert plays on.
    t.gooi(2, 3);
    EXPECT_EQ(t.sp.spelerplek[2], 6);
}

}  // namespace
