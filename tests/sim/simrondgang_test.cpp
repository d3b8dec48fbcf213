// Saving and loading as a true round trip: positions taken from simulated games at the start of
// a turn come back field by field, and a game played on from the file ends exactly as the same
// position played on in memory.

#include "sim/simloop.h"
#include "sim/simulatie.h"
#include "storage/linefile.h"
#include "storage/spelbestand.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Rondgang : ::testing::Test {
    std::unique_ptr<Game> basis = basisSpel(1, 1);
    QTemporaryDir map;
};

TEST_F(Rondgang, PositionsFromManyGamesComeBackFieldByField) {
    int standen = 0;
    const Huisregels regelsets[] = {Huisregels{},
                                    Huisregels{true, false, true, true, true, false, false},
                                    Huisregels{false, true, false, false, false, true, true}};
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        Simspel spel(*basis, seed, {});
        spel.nieuw(2 + int(seed % 5), regelsets[seed % 3]);
        // Every 23rd turn, until the game is over.
        for (int64_t t = 0;; t += 23) {
            const Spelverslag v = spel.speel(400, t);
            if (v.afloop != Afloop::Beurtgrens) break;
            SCOPED_TRACE(QStringLiteral("seed %1 turn %2").arg(seed).arg(t).toStdString());
            const Game& g = spel.game();
            const QStringList regels = spelRegels(g);
            const SpelLezing lezing = leesSpelRegels(regels, *basis);
            ASSERT_TRUE(lezing.gelukt()) << leesfoutTekst(lezing.fout, 2).toStdString();
            ASSERT_EQ(*lezing.stand, spelstandVan(g.spel));

            Simspel terug(*basis, seed, {});
            terug.laad(*lezing.stand);
            EXPECT_EQ(spelstandVan(terug.game().spel), spelstandVan(g.spel));
            EXPECT_EQ(spelRegels(terug.game()), regels);
            ++standen;
        }
    }
    EXPECT_GT(standen, 400);
}

// Plays both games on one turn at a time and compares them at the start of every turn.
void speelGelijkOp(Simspel& inGeheugen, int64_t alGespeeld, Simspel& geladen) {
    for (int64_t k = 1;; ++k) {
        const Spelverslag a = inGeheugen.speel(1000, alGespeeld + k);
        const Spelverslag b = geladen.speel(1000, k);
        ASSERT_EQ(a.afloop, b.afloop) << "turn " << k;
        ASSERT_EQ(spelstandVan(inGeheugen.game().spel), spelstandVan(geladen.game().spel))
            << "turn " << k;
        if (a.afloop != Afloop::Beurtgrens) {
            EXPECT_EQ(a.winnaar, b.winnaar);
            EXPECT_EQ(a.ronde, b.ronde);
            EXPECT_EQ(a.beurten, alGespeeld + b.beurten);
            return;
        }
    }
}

TEST_F(Rondgang, AGamePlayedOnFromTheFileEndsAsTheSamePositionInMemory) {
    const std::vector<int> dobbels = {6, 6, 6, 5, 1, 1, 2, 3, 4, 4, 4, 4, 5, 2, 3, 3};
    const struct {
        uint64_t seed;
        int64_t beurten;
        int spelers;
        Huisregels regels;
    } gevallen[] = {
        {3, 10, 4, Huisregels{}},
        {8, 150, 3, Huisregels{}},
        {21, 40, 2, Huisregels{true, true, false, true, true, false, false}},
        {34, 200, 5, Huisregels{true, false, true, false, false, true, false}},
        {55, 1, 6, Huisregels{false, false}},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.seed);
        Simspel inGeheugen(*basis, c.seed, {});
        inGeheugen.nieuw(c.spelers, c.regels);
        ASSERT_EQ(inGeheugen.speel(1000, c.beurten).afloop, Afloop::Beurtgrens);
        const QString pad = map.filePath(QStringLiteral("stand%1.mp").arg(c.seed));
        ASSERT_TRUE(schrijfSpel(inGeheugen.game(), pad));

        // The same dice, then the same generator, for both from here on.
        const uint64_t verder = 1000 + c.seed;
        inGeheugen.random().seed(verder);
        for (int d : dobbels)
            inGeheugen.random().queueDie(d);
        Simspel geladen(*basis, verder, dobbels);
        const SpelLezing lezing = leesSpel(pad, *basis);
        ASSERT_TRUE(lezing.gelukt());
        geladen.laad(*lezing.stand);

        speelGelijkOp(inGeheugen, c.beurten, geladen);
    }
}

TEST_F(Rondgang, FilesTheRunnerSavesReloadIntoTheSameState) {
    const Simuitvoer s =
        draaiSim(QStringLiteral("--seed 5 --turns 30 --save {dir}/stand"), map.path());
    ASSERT_EQ(s.code, 0) << s.fout.toStdString();
    EXPECT_TRUE(
        s.regels().value(0).startsWith(QStringLiteral("game 1 seed 5: stopped after 30 "
                                                      "turns in round ")));
    const QString pad = map.filePath(QStringLiteral("stand.mp"));
    const SpelLezing lezing = leesSpel(pad, *basis);
    ASSERT_TRUE(lezing.gelukt()) << leesfoutTekst(lezing.fout, 2).toStdString();

    Simspel zelf(*basis, 5, {});
    zelf.nieuw(4, Huisregels{});
    ASSERT_EQ(zelf.speel(1000, 30).afloop, Afloop::Beurtgrens);
    EXPECT_EQ(*lezing.stand, spelstandVan(zelf.game().spel));

    // Loaded and saved again at once: the same file, byte for byte.
    const Simuitvoer t =
        draaiSim(QStringLiteral("--load {dir}/stand.mp --seed 9 --turns 0 --save {dir}/weer.mp"),
                 map.path());
    ASSERT_EQ(t.code, 0) << t.fout.toStdString();
    QFile a(pad), b(map.filePath(QStringLiteral("weer.mp")));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    // Played on from the file with dice, the runner ends as the position does in memory.
    const Simuitvoer u =
        draaiSim(QStringLiteral("--load {dir}/stand.mp --seed 9 --dice 1,3,5,5,2,6"), map.path());
    ASSERT_EQ(u.code, 0) << u.fout.toStdString();
    zelf.random().seed(9);
    for (int d : {1, 3, 5, 5, 2, 6})
        zelf.random().queueDie(d);
    Spelverslag v = zelf.speel(1000);
    v.beurten = 0;  // the runner counts from the loaded position on
    EXPECT_EQ(u.regels().value(0).section(u':', 1), uitslagregel(1, 9, v).section(u':', 1));
}

TEST_F(Rondgang, ASaveThatCannotHappenIsAnErrorAndWritesNothing) {
    const Simuitvoer s = draaiSim(
        QStringLiteral("--seed 5 --turns 100000 --max-rounds 3 --save {dir}/x.mp"), map.path());
    EXPECT_EQ(s.code, 2);
    EXPECT_TRUE(s.fout.contains(QStringLiteral("nothing was saved"))) << s.fout.toStdString();
    EXPECT_FALSE(QFile::exists(map.filePath(QStringLiteral("x.mp"))));

    const Simuitvoer t =
        draaiSim(QStringLiteral("--seed 5 --turns 3 --save {dir}/geen/x.mp"), map.path());
    EXPECT_EQ(t.code, 2);
    EXPECT_TRUE(t.fout.contains(QStringLiteral("could not be written"))) << t.fout.toStdString();
}

}  // namespace
