// The runner and saved games it cannot use: every refusal is a message and exit code 2, before
// any game is played.

#include "sim/simloop.h"
#include "sim/simulatie.h"
#include "storage/linefile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A named way to damage the lines of the sound save, together with a piece of the refusal message
// that the damage must produce.
struct Bederf {
    const char* naam;
    std::function<void(QStringList&)> bederf;
    const char* melding;  // a piece of the message
};

// Square s, value k: 0 owner, 1 buildings, 2 mortgage.
constexpr int vakregel(int s, int k) {
    return 56 + 5 * (s - 1) + k;
}

class SimBestand : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(map.isValid());
        // The sound position from zetGeldigeStand, written out as lines, is the baseline that
        // every case copies and then damages.
        const auto g = basisSpel(1, 1);
        zetGeldigeStand(*g);
        goed = spelRegels(*g);
        // The position itself is sound: whatever is refused below is refused for the damage.
        ASSERT_TRUE(leesSpelRegels(goed, *g).gelukt());
    }
    // Uses EXPECT rather than ASSERT, so a failed write is reported but the path is still returned
    // to the case.
    QString schrijf(const QString& naam, const QStringList& regels) {
        const QString pad = map.filePath(naam);
        EXPECT_TRUE(writeLineFile(pad, regels));
        return pad;
    }
    QTemporaryDir map;
    QStringList goed;
};

TEST_F(SimBestand, DamagedFilesAreRefusedWithAMessageAndExitCode2) {
    const Bederf gevallen[] = {
        {"cut short", [](QStringList& r) { r = r.mid(0, 200); }, "line 201"},
        {"empty", [](QStringList& r) { r.clear(); }, "not a saved Kavelrij game"},
        {"wrong header", [](QStringList& r) { r[0] = QStringLiteral("Windmolenteam Bordspel"); },
         "not a saved Kavelrij game"},
        {"letters in a number line", [](QStringList& r) { r[5] = QStringLiteral(" veel "); },
         "line 6"},
        {"owner 9", [](QStringList& r) { r[vakregel(2, 0) - 1] = QStringLiteral(" 9 "); },
         "line 61"},
        {"owner of a square nobody can own",
         [](QStringList& r) { r[vakregel(1, 0) - 1] = QStringLiteral(" 1 "); }, "line 56"},
        {"card twice in a deck", [](QStringList& r) { r[257] = r[256]; }, "line 258"},
        {"player on turn not playing", [](QStringList& r) { r[51] = QStringLiteral(" 5 "); },
         "line 52"},
    };
    for (const Bederf& b : gevallen) {
        SCOPED_TRACE(b.naam);
        // Copies the baseline so that each case carries only its own damage.
        QStringList regels = goed;
        b.bederf(regels);
        const QString pad = schrijf(QStringLiteral("kapot.mp"), regels);
        // An empty stdout, together with exit code 2, shows that the file was refused before any
        // game was played.
        const Simuitvoer s = draaiSim(QStringLiteral("--seed 1 --load ") + pad);
        EXPECT_EQ(s.code, 2);
        EXPECT_TRUE(s.uit.isEmpty()) << s.uit.toStdString();
        EXPECT_TRUE(s.fout.contains(pad)) << s.fout.toStdString();
        EXPECT_TRUE(s.fout.contains(QString::fromUtf8(b.melding))) << s.fout.toStdString();
    }
}

TEST_F(SimBestand, AFileThatIsNotThereOrNotASavedGameIsRefused) {
    // The lines are sound, so only the .txt name can cause the refusal.
    const QString zonderMp = schrijf(QStringLiteral("stand.txt"), goed);
    // A folder named map.mp passes the extension check, so the refusal must come from checking
    // that it is an ordinary file.
    ASSERT_TRUE(QDir(map.path()).mkdir(QStringLiteral("map.mp")));
    const struct {
        QString pad;
        const char* melding;
    } gevallen[] = {
        {map.filePath(QStringLiteral("weg.mp")), "This file does not exist."},
        {zonderMp, "must end in .mp"},
        {map.filePath(QStringLiteral("map.mp")), "This is not an ordinary file"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.pad.toStdString());
        const Simuitvoer s = draaiSim(QStringLiteral("--load ") + g.pad);
        EXPECT_EQ(s.code, 2);
        EXPECT_TRUE(s.uit.isEmpty());
        EXPECT_TRUE(s.fout.contains(QString::fromUtf8(g.melding))) << s.fout.toStdString();
    }
}

// Seven players is outside the accepted range of 2 to 6.
TEST(SimOpdracht, BadOptionsGiveExitCode2AndNameTheOption) {
    const Simuitvoer s = draaiSim(QStringLiteral("--players 7"));
    EXPECT_EQ(s.code, 2);
    EXPECT_TRUE(s.uit.isEmpty());
    EXPECT_TRUE(s.fout.contains(QStringLiteral("--players"))) << s.fout.toStdString();
}

TEST(SimOpdracht, HelpPrintsTheUsage) {
    const Simuitvoer s = draaiSim(QStringLiteral("--help"));
    EXPECT_EQ(s.code, 0);
    // Help exits with 0 and prints exactly the usage text on stdout, with nothing on stderr.
    EXPECT_EQ(s.uit, simGebruik());
    EXPECT_TRUE(s.fout.isEmpty());
}

}  // namespace
