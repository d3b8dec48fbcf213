// Spreading a run: --jobs plays games side by side with the same output as one at a time, and the
// shards of a run (--shard K/N), combined with --merge, give the output of the whole run.

#include "sim/simloop.h"
#include "sim/simtelling.h"
#include "storage/linefile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Runs that cover what the output can hold: result lines, every message (--log), the summary by
// strategy with turned seats, a saved starting position, a turn limit and only the summary.
const char* const kRuns[] = {
    "--games 11 --seed 5 --players 3",
    "--games 7 --seed 9 --seats random,standard,standard --rotate --log --max-rounds 200",
    "--games 9 --seed 2 --seats standard,random --quiet",
    "--games 6 --seed 40 --variant 4 --language 2 --rules= --turns 90",
    "--games 8 --seed 3 --load {dir}/stand.mp --seats random,standard,random",
};

// Writes stand.mp once per test, so the kRuns line containing "{dir}/stand.mp" finds it through
// sim().
class SimDelen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(map.isValid());
        const auto g = basisSpel(1, 1);
        zetGeldigeStand(*g);
        ASSERT_TRUE(schrijfSpel(*g, map.filePath(QStringLiteral("stand.mp"))));
    }
    // Writes the text as UTF-8 with nothing added, so a shard's stdout reaches --merge exactly as
    // it was printed.
    QString schrijf(const QString& naam, const QString& tekst) {
        const QString pad = map.filePath(naam);
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tekst.toUtf8());
        return pad;
    }
    // Passes the temporary folder so that "{dir}" in a run line resolves to it.
    Simuitvoer sim(const QString& regel) { return draaiSim(regel, map.path()); }
    QTemporaryDir map;
};

TEST_F(SimDelen, JobsGiveTheOutputOfOneGameAtATime) {
    for (const char* run : kRuns) {
        SCOPED_TRACE(run);
        const Simuitvoer een = sim(QString::fromUtf8(run));
        ASSERT_EQ(een.code, 0) << een.fout.toStdString();
        // Makes sure the baseline holds a summary, so the comparisons below do not pass on two
        // empty outputs.
        ASSERT_TRUE(een.uit.contains(QStringLiteral("games: "))) << een.uit.toStdString();
        // Two threads, and more threads than a batch has games left.
        for (const char* banen : {" --jobs 2", " --jobs 5"}) {
            const Simuitvoer meer = sim(QString::fromUtf8(run) + QString::fromUtf8(banen));
            EXPECT_EQ(meer.code, 0) << meer.fout.toStdString();
            EXPECT_EQ(meer.uit, een.uit) << banen;
        }
    }
}

TEST_F(SimDelen, ShardsMergedInAnyOrderGiveTheOutputOfTheWholeRun) {
    for (const char* run : kRuns) {
        SCOPED_TRACE(run);
        const Simuitvoer geheel = sim(QString::fromUtf8(run));
        ASSERT_EQ(geheel.code, 0) << geheel.fout.toStdString();
        // Uses 1, 3 and 6 shards; the smallest run in kRuns has 6 games, so 6 shards still meet
        // the rule that N shards need at least N games.
        for (int n : {1, 3, 6}) {
            SCOPED_TRACE(n);
            QStringList paden;
            for (int k = 1; k <= n; ++k) {
                // Each shard also runs with two threads, so shards and --jobs are checked
                // together.
                const Simuitvoer deel = sim(QStringLiteral("%1 --shard %2/%3 --jobs 2")
                                                .arg(QString::fromUtf8(run))
                                                .arg(k)
                                                .arg(n));
                ASSERT_EQ(deel.code, 0) << deel.fout.toStdString();
                // Names each file by both n and k, so that files from different shard counts do
                // not overwrite each other.
                paden << schrijf(QStringLiteral("deel-%1-%2.txt").arg(n).arg(k), deel.uit);
            }
            // Passes the shards last to first, so the merge cannot depend on the order in which
            // files are given.
            std::reverse(paden.begin(), paden.end());
            const Simuitvoer samen = draaiSim(QStringLiteral("--merge ") + paden.join(u' '));
            EXPECT_EQ(samen.code, 0) << samen.fout.toStdString();
            EXPECT_EQ(samen.uit, geheel.uit);
            EXPECT_TRUE(samen.fout.isEmpty()) << samen.fout.toStdString();
        }
    }
}

// The shards are run without --quiet, and only the merge is quiet; it must then print what a quiet
// whole run prints.
TEST_F(SimDelen, AQuietMergeGivesTheSummaryOfTheWholeRun) {
    const QString run =
        QStringLiteral("--games 10 --seed 12 --seats standard,random,random --rotate");
    const Simuitvoer geheel = sim(run + QStringLiteral(" --quiet"));
    ASSERT_EQ(geheel.code, 0);
    QStringList paden;
    for (int k = 1; k <= 2; ++k)
        paden << schrijf(QStringLiteral("d%1.txt").arg(k),
                         sim(run + QStringLiteral(" --shard %1/2").arg(k)).uit);
    const Simuitvoer samen =
        draaiSim(QStringLiteral("--merge %1 %2 --quiet").arg(paden[0], paden[1]));
    ASSERT_EQ(samen.code, 0) << samen.fout.toStdString();
    EXPECT_EQ(samen.uit, geheel.uit);
    EXPECT_TRUE(samen.uit.contains(QStringLiteral("share of decided games")))
        << samen.uit.toStdString();
}

// Shard k of n plays games floor((k-1)g/n)+1 .. floor(kg/n): together exactly 1..g, in order,
// none empty, sizes differing by at most one.
TEST(SimDelenReeks, ShardsCutTheGamesIntoEvenRangesInOrder) {
    // Example traced for {10, 4}: shard 1 holds games 1..2, shard 2 holds 3..5 (floor(20/4)=5),
    // shard 3 holds 6..7 and shard 4 holds 8..10; {1<<60, 3} checks a game count far beyond 32
    // bits.
    const std::pair<int64_t, int64_t> gevallen[] = {
        {10, 4}, {10, 10}, {7, 1}, {1000, 7}, {3, 2}, {99, 98}, {int64_t(1) << 60, 3}};
    for (const auto& [g, n] : gevallen) {
        SCOPED_TRACE(QStringLiteral("%1 games in %2 shards").arg(g).arg(n).toStdString());
        Simopties o;
        o.spellen = g;
        o.delen = n;
        // kleinst starts at g and grootst at 0, so the first shard sets both; volgend is where the
        // next shard must begin.
        int64_t volgend = 1, kleinst = g, grootst = 0;
        for (int64_t k = 1; k <= n; ++k) {
            o.deel = k;
            const Spelreeks r = spelreeks(o);
            EXPECT_EQ(r.eerste, volgend);
            kleinst = std::min(kleinst, r.laatste - r.eerste + 1);
            grootst = std::max(grootst, r.laatste - r.eerste + 1);
            volgend = r.laatste + 1;
        }
        // Ending at g+1 means that the shards left no gap and did not overlap.
        EXPECT_EQ(volgend, g + 1);
        EXPECT_GE(kleinst, 1);
        EXPECT_LE(grootst - kleinst, 1);
    }
    // Default options give one game, so a run without --shard covers game 1 only.
    const Spelreeks heel = spelreeks(Simopties{});
    EXPECT_EQ(heel.eerste, 1);
    EXPECT_EQ(heel.laatste, 1);
}

TEST_F(SimDelen, AMergeOfShardsThatDoNotMakeOneRunIsRefusedAndNamesTheFile) {
    const QString run = QStringLiteral("--games 9 --seed 4 --players 3");
    QStringList goed;
    QStringList teksten;
    // Nine games in three shards of three each, so shard 2 holds games 4 to 6, the range that the
    // edits and messages below refer to.
    for (int k = 1; k <= 3; ++k) {
        teksten << sim(run + QStringLiteral(" --shard %1/3").arg(k)).uit;
        goed << schrijf(QStringLiteral("goed%1.txt").arg(k), teksten.last());
    }
    const QString ander =
        schrijf(QStringLiteral("ander.txt"), sim(QStringLiteral("--games 9 --seed 5 --players 3 "
                                                                "--shard 2/3"))
                                                 .uit);
    // The same run cut another way: shard 2/4 of 9 games holds games 3..4.
    const QString vanVier =
        schrijf(QStringLiteral("vier.txt"), sim(run + QStringLiteral(" --shard 2/4")).uit);
    // Each edit changes a copy of shard 2 only, so shards 1 and 3 stay good and the refusal must
    // come from the edited file.
    const auto bewerk = [&](const char* naam, const char* van, const char* naar) {
        QString t = teksten[1];
        t.replace(QString::fromUtf8(van), QString::fromUtf8(naar));
        return schrijf(QString::fromUtf8(naam), t);
    };
    // Appends a 1 to the no-winner count, so the summary no longer matches the shard's own games.
    const QString geteld = bewerk("geteld.txt", "\nno winner: ", "\nno winner: 1");
    const QString staart = bewerk("staart.txt", "shard counts: 3 ", "shard counts: 4 ");
    const QString reeks = bewerk("reeks.txt", "games 4 to 6", "games 5 to 7");
    const QString strategie = bewerk("strategie.txt", "table: -", "table: clever");
    // Removes the last 5 characters of shard 2, so its output ends early.
    QString kort = teksten[1];
    kort.chop(5);
    const QString afgekapt = schrijf(QStringLiteral("kort.txt"), kort);
    // Output of a run without --shard, which a merge must refuse.
    const QString gewoon = schrijf(QStringLiteral("gewoon.txt"), sim(run).uit);
    const QString leeg = schrijf(QStringLiteral("leeg.txt"), {});

    const struct {
        const char* naam;
        QStringList bestanden;
        const char* melding;
    } gevallen[] = {
        {"a shard missing", {goed[0], goed[2]}, "shard(s) 2 of 3 missing"},
        {"a shard twice", {goed[0], goed[1], goed[1], goed[2]}, "is given twice"},
        {"a shard of another seed", {goed[0], ander, goed[2]}, "another run"},
        {"a shard of another cut", {goed[0], vanVier, goed[2]}, "another run"},
        {"a summary that disagrees", {goed[0], geteld, goed[2]}, "does not agree"},
        {"counts that disagree", {goed[0], staart, goed[2]}, "counts 4 games for games 4 to 6"},
        {"a range that is not the shard's",
         {goed[0], reeks, goed[2]},
         "holds games 5 to 7 instead of 4 to 6"},
        {"an unknown strategy", {goed[0], strategie, goed[2]}, "\"clever\""},
        {"a file cut short", {goed[0], afgekapt, goed[2]}, "kort.txt"},
        {"the output of a whole run", {gewoon}, "not the output of kavelrij-sim --shard"},
        {"an empty file", {leeg}, "leeg.txt"},
        {"no such file", {map.filePath(QStringLiteral("nergens.txt"))}, "cannot be read"},
        {"a folder", {map.path()}, "cannot be read"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Simuitvoer s = draaiSim(QStringLiteral("--merge ") + g.bestanden.join(u' '));
        EXPECT_EQ(s.code, 2);
        EXPECT_TRUE(s.uit.isEmpty()) << s.uit.toStdString();
        EXPECT_TRUE(s.fout.contains(QString::fromUtf8(g.melding))) << s.fout.toStdString();
    }
    // The good shards themselves merge.
    EXPECT_EQ(draaiSim(QStringLiteral("--merge ") + goed.join(u' ')).code, 0);
}

}  // namespace
