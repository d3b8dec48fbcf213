// kavelrij-sim on a board of one's own: a variant designed in the editor, saved, chosen in the
// choice window and played; and damaged variant files refused.

#include "sim/simloop.h"
#include "state/game.h"
#include "storage/linefile.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"
#include "variant/maakzelf.h"
#include "variant/spelvariantkies.h"
#include "variant/variantbestand.h"
#include "variant/variantcontrole.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Designs "Kavelrij (Dorp)" in the editor on top of the Dutch board and saves it as `pad`;
// returns the path the choice window then takes as the current variant.
QString ontwerpEnKies(const QString& pad) {
    Game g;
    zetTaal(g, 1);
    zetBord(g, 1);
    FakeScherm s;
    {
        Maakzelf z(g, s, [] { return true; });
        z.text1[0] = "Kavelrij (Dorp)";
        z.text1[1] = "D";
        z.text2 = "Kerkpad";  // square 2
        z.text3 = "Oosterdorp";
        z.command3Click();
        z.text2 = "Molenweg";  // square 4
        z.command3Click();
        z.text2 = "Dorpsbelasting";  // square 5
        // Every Kans card costs a fine for cycling without a light.
        for (int k = 1; k <= 16; ++k) {
            z.text4 = "Fietsen zonder licht: boete *";
            z.combo2 = 0;
            z.text5 = "15";
            z.command5Click();
        }
        z.text6[2] = "hut";
        z.text7[2] = "hutten";
        z.text6[7] = "Gok";
        z.text6[11] = "de schatkist";
        s.bestanden.push_back(pad);
        z.command6Click();
        EXPECT_TRUE(z.gesloten);
    }
    // Back to a built-in board, then the file again through the choice window.
    g.inst.variantnummer = 1;
    Spelvariantkies k(g, s, [] { return true; });
    s.bestanden.push_back(pad);
    k.command1Click();
    k.command2Click();
    EXPECT_EQ(g.inst.variantnummer, 1000);
    EXPECT_TRUE(s.berichten.empty());
    return g.inst.variantpad;
}

TEST(SimVariant, ADesignedBoardIsPlayedWithItsNamesCardsAndTerms) {
    QTemporaryDir map;
    const QString gekozen = ontwerpEnKies(map.filePath("dorp.mpv"));
    ASSERT_EQ(gekozen, map.filePath("dorp.mpv"));

    const QString regel =
        QStringLiteral("--variant %1 --seed 5 --players 3 --max-rounds 60 --log").arg(gekozen);
    const Simuitvoer a = draaiSim(regel);
    ASSERT_EQ(a.code, 0) << a.fout.toStdString();
    EXPECT_FALSE(a.fout.contains("variant")) << a.fout.toStdString();
    if (qEnvironmentVariableIsSet("KAVELRIJ_LOG")) std::fputs(qPrintable(a.uit), stdout);
    EXPECT_TRUE(a.uit.contains("Kerkpad")) << "square name";
    EXPECT_TRUE(a.uit.contains("card: Fietsen zonder licht: boete D 1.500")) << "card";
    EXPECT_TRUE(a.uit.contains("Gok")) << "Kans term";
    EXPECT_TRUE(a.uit.contains(" hut")) << "house term";
    EXPECT_TRUE(a.uit.contains("de schatkist")) << "bank term";
    EXPECT_TRUE(a.uit.contains("D ")) << "currency";

    // The same seed plays the same game.
    EXPECT_EQ(draaiSim(regel).uit, a.uit);
}

TEST(SimVariant, BuiltInBoardsPassTheCheck) {
    for (int bord : {1, 2, 4, 6})
        EXPECT_FALSE(controleerVariant(builtinVariantLines(bord)).fout) << bord;
}

// Each row: the line to change (1-based), its new text, and what the message must name.
struct Schade {
    int regel;
    const char* tekst;
    const char* melding;
};

class SimVariantSchade : public ::testing::TestWithParam<Schade> {};

TEST_P(SimVariantSchade, IsRefusedWithExitTwo) {
    const Schade& schade = GetParam();
    QTemporaryDir map;
    QStringList regels = builtinVariantLines(1);
    if (schade.regel > 0)
        regels[schade.regel - 1] = QString::fromUtf8(schade.tekst);
    else
        regels = regels.mid(0, -schade.regel);
    const QString pad = map.filePath("kapot.mpv");
    ASSERT_TRUE(writeLineFile(pad, regels));
    const Simuitvoer s = draaiSim(QStringLiteral("--variant %1 --seed 1").arg(pad));
    EXPECT_EQ(s.code, 2);
    EXPECT_TRUE(s.uit.isEmpty());
    EXPECT_TRUE(s.fout.startsWith("kavelrij-sim: " + pad + ": damaged variant file: "))
        << s.fout.toStdString();
    EXPECT_TRUE(s.fout.contains(QString::fromUtf8(schade.melding))) << s.fout.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, SimVariantSchade,
    ::testing::Values(Schade{1, "Windmolenteam Monopoly", "not a Kavelrij variant"},
                      Schade{-150, "", "ends at line 150"},
                      Schade{9, " 4 ", "line 9: the naming mode"},
                      Schade{7, " twee ", "line 7: \"twee\" is not a number"},
                      Schade{12, "", "line 12: square 2 has no name"},
                      Schade{99, " 0 ", "line 99: card 1 of deck 1 has action 0"},
                      Schade{147, " 15 ", "line 147: card 1 of deck 2 has action 15"},
                      Schade{100, " 40000 ", "line 100: 40000 does not fit"},
                      Schade{121, " 41 ", "line 121: card 8 of deck 1 has argument 41"},
                      Schade{215, " 2 ", "line 215: a replacement flag"}));

TEST(SimVariant, AMissingFileOrAnotherVersion) {
    const Simuitvoer weg = draaiSim(QStringLiteral("--variant /geen/map/hier.mpv"));
    EXPECT_EQ(weg.code, 2);
    EXPECT_EQ(weg.fout, "kavelrij-sim: /geen/map/hier.mpv: cannot be read\n");

    QTemporaryDir map;
    QStringList regels = builtinVariantLines(4);
    regels[1] = "Kavelrij 4.1";
    const QString pad = map.filePath("oud.mpv");
    ASSERT_TRUE(writeLineFile(pad, regels));
    const Simuitvoer oud =
        draaiSim(QStringLiteral("--variant %1 --seed 1 --max-rounds 5").arg(pad));
    EXPECT_EQ(oud.code, 0);
    EXPECT_TRUE(oud.fout.contains("made by \"Kavelrij 4.1\", a different version"))
        << oud.fout.toStdString();
}

}  // namespace
