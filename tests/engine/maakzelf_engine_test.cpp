// The variant editor from the main window's menu: what a save or a cancel leaves in the game, the
// settings file and the main window.

#include "engine/engine.h"
#include "state/game.h"
#include "storage/instellingen.h"
#include "storage/linefile.h"
#include "support/fake_scherm.h"
#include "variant/maakzelf.h"
#include "variant/spelvariantkies.h"
#include "variant/variantbestand.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixture that writes a default settings file for variant 1 into a temporary directory and starts
// the engine on that directory. It then puts a game in progress into g, so each test can check
// what the editor leaves of it.
class MaakzelfMenu : public ::testing::Test {
  protected:
    // The settings file and any design saved by a test live here, so nothing outside the directory
    // is read or written.
    QTemporaryDir dir;
    Game g;
    FakeScherm scherm;
    Random random{1};
    // Declared after g, scherm and random because members are built in declaration order and the
    // engine takes all three.
    Engine engine{g, scherm, random};

    QString ini() const { return dir.filePath("kavelrij.ini"); }

    void SetUp() override {
        Instellingen inst;
        zetStandaardInstellingen(inst, 1);
        // The settings file must exist before engine.main reads the directory; the ASSERT stops
        // SetUp if the write fails.
        ASSERT_TRUE(writeLineFile(ini(), instellingenRegels(inst, QStringLiteral("Kavelrij 4.2"))));
        engine.main(dir.path());
        engine.formLoad();
        engine.formActivate();
        // A game in progress: the editor may be used at any time.
        g.spel.spelbezig = 1;
        g.spel.ronde = 3;
        g.spel.aantalspelers = QStringLiteral("2");
        g.spel.eigenaar[12] = 2;
        g.spel.huizen[12] = 3;
        g.spel.spelergeld[1] = 1234;
        // Called after start-up so the window and message checks below count only what the menu
        // action does.
        scherm.wis();
    }
};

TEST_F(MaakzelfMenu, CancelLeavesEverythingAsItWas) {
    // Raw bytes of the settings file before the editor opens, or an empty array if it cannot be
    // opened, so the comparison at the end is byte for byte.
    const QByteArray settings = [&] {
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const Variant voor = variantFromGame(g);
    // The fake screen runs this action when the editor window is shown. It edits the first title
    // field and the street text, then clicks command3 and command7, and those clicks must leave
    // nothing of the edits behind.
    scherm.vensterActies[Venster::Maakzelf] = [](VensterModel& m) {
        auto& z = static_cast<Maakzelf&>(m);
        z.text1[0] = "Iets anders";
        z.text2 = "Andere straat";
        z.command3Click();
        z.command7Click();
    };
    engine.menumaakvariantClick();
    ASSERT_EQ(scherm.vensters.size(), 1u);
    EXPECT_EQ(scherm.vensters[0], Venster::Maakzelf);
    EXPECT_EQ(variantFromGame(g), voor);
    // 1 is the variant number SetUp gave zetStandaardInstellingen, so it must be unchanged.
    EXPECT_EQ(g.inst.variantnummer, 1);
    QFile f(ini());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), settings);
}

TEST_F(MaakzelfMenu, ASavedDesignIsPlayedAtOnceAndChosenAgainLater) {
    const QString bestand = dir.filePath("dorp.mpv");
    // The fake screen hands out this path when a file name is asked for, so the design is saved
    // inside the temporary directory.
    scherm.bestanden.push_back(bestand);
    scherm.vensterActies[Venster::Maakzelf] = [](VensterModel& m) {
        auto& z = static_cast<Maakzelf&>(m);
        z.text1[0] = "Kavelrij (Dorp)";
        z.text2 = "Kerkpad";
        // Saving must change the board and the window title while the owners, houses and money set
        // in SetUp stay as they were.
        z.command6Click();
    };
    engine.menumaakvariantClick();
    EXPECT_EQ(g.bord.titel, "Kavelrij (Dorp)");
    EXPECT_EQ(engine.bediening().venstertitel, "Kavelrij (Dorp)");
    EXPECT_EQ(g.bord.straatnaam[2], "Kerkpad");
    EXPECT_EQ(g.spel.eigenaar[12], 2);
    EXPECT_EQ(g.spel.huizen[12], 3);
    EXPECT_EQ(g.spel.spelergeld[1], 1234);
    const auto regels = readLineFile(ini());
    ASSERT_TRUE(regels);
    // List indices 3 and 4 of the settings file hold variant number 0 and the saved file's path,
    // the same pair checked through g.inst after the file is chosen again below.
    EXPECT_EQ(regels->at(3), " 0 ");
    EXPECT_EQ(regels->at(4), bestand);

    // Another board, then the saved file again through the choice window.
    scherm.vensterActies[Venster::Spelvariantkies] = [](VensterModel& m) {
        auto& k = static_cast<Spelvariantkies&>(m);
        // Option 4 selects a built-in board, whose title is checked below, and command2Click
        // closes the choice window.
        k.option1Click(4);
        k.command2Click();
    };
    engine.menukiesvariantClick();
    EXPECT_EQ(g.bord.titel, "Kavelrij (UK)");
    // Queued again because the choice window asks the fake screen for a file name once more, and
    // each ask takes a queued path.
    scherm.bestanden.push_back(bestand);
    scherm.vensterActies[Venster::Spelvariantkies] = [](VensterModel& m) {
        auto& k = static_cast<Spelvariantkies&>(m);
        k.command1Click();
        k.command2Click();
    };
    engine.menukiesvariantClick();
    EXPECT_EQ(g.bord.titel, "Kavelrij (Dorp)");
    EXPECT_EQ(g.bord.straatnaam[2], "Kerkpad");
    EXPECT_EQ(g.inst.variantnummer, 0);
    EXPECT_EQ(g.inst.variantpad, bestand);
}

}  // namespace
