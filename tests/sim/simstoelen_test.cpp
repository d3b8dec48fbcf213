// Games with seats of other strategies: random computers keep every rule of the game state and
// the money audit, the summary counts wins by strategy, and all-standard seats play exactly the
// games of a run without --seats.

#include "sim/simloop.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(Simstoelen, RandomAndMixedSeatsPlayWholeGamesWithoutBreakingARule) {
    const char* tafels[] = {
        "--seats random,random",
        "--seats random,random,random,random",
        "--seats standard,random,standard,random,standard,random",
        "--seats random,standard,random --rules metpot,hypotheekrente,dubbelsalaris,"
        "stratenverdelen,onbeperktbouwen,faillietbank,wachtenmetbouwen",
        "--seats random,random,random --variant 4 --language 2 --rules=",
        "--seats random,random,random,random,random --rules faillietbank,wachtenmetbouwen",
    };
    for (const char* tafel : tafels) {
        SCOPED_TRACE(tafel);
        // The runner stops at the first broken rule or failed audit, with exit code 1.
        const Simuitvoer s =
            draaiSim(QStringLiteral("--games 60 --seed 3 --max-rounds 400 --quiet ") +
                     QString::fromUtf8(tafel));
        EXPECT_EQ(s.code, 0) << s.fout.toStdString();
        EXPECT_TRUE(s.uit.contains(QStringLiteral("games: 60"))) << s.uit.toStdString();
        EXPECT_FALSE(s.fout.contains(QStringLiteral("question"))) << s.fout.toStdString();
    }
}

TEST(Simstoelen, TheSummaryCountsWinsByStrategy) {
    const Simuitvoer s =
        draaiSim(QStringLiteral("--games 40 --seed 8 --max-rounds 300 --seats standard,random"));
    ASSERT_EQ(s.code, 0) << s.fout.toStdString();
    static const QRegularExpression perStrategie(
        QStringLiteral("^wins by strategy: standard (\\d+), random (\\d+)$"),
        QRegularExpression::MultilineOption);
    const auto m = perStrategie.match(s.uit);
    ASSERT_TRUE(m.hasMatch()) << s.uit.toStdString();
    // Anna plays the standard computer, Max the random one; every win is one of theirs.
    const int anna = int(s.uit.count(QRegularExpression(
        QStringLiteral("^game \\d+ seed \\d+: Anna wins"), QRegularExpression::MultilineOption)));
    const int maxWint = int(s.uit.count(QRegularExpression(
        QStringLiteral("^game \\d+ seed \\d+: Max wins"), QRegularExpression::MultilineOption)));
    EXPECT_EQ(m.captured(1).toInt(), anna);
    EXPECT_EQ(m.captured(2).toInt(), maxWint);
    // The standard computer beats a random one nearly always.
    EXPECT_GT(anna, maxWint);
}

TEST(Simstoelen, AllStandardSeatsPlayTheGamesOfARunWithoutSeats) {
    const Simuitvoer zonder = draaiSim(QStringLiteral("--games 20 --seed 21 --players 3"));
    const Simuitvoer met =
        draaiSim(QStringLiteral("--games 20 --seed 21 --seats standard,standard,standard"));
    ASSERT_EQ(zonder.code, 0);
    ASSERT_EQ(met.code, 0);
    QStringList a = zonder.regels();
    QStringList b = met.regels();
    // The one difference is the line by strategy.
    ASSERT_EQ(b.size(), a.size() + 1);
    const qsizetype regel = b.indexOf(QRegularExpression(QStringLiteral("wins by strategy: .*")));
    ASSERT_GE(regel, 0);
    EXPECT_EQ(b.takeAt(regel), QStringLiteral("wins by strategy: standard %1, random 0")
                                   .arg(20 - zonder.uit.count(QStringLiteral("no winner after"))));
    EXPECT_EQ(a, b);
    EXPECT_FALSE(zonder.uit.contains(QStringLiteral("by strategy")));
}

TEST(Simstoelen, TheSameSeedPlaysTheSameRandomGame) {
    const QString regel =
        QStringLiteral("--games 5 --seed 44 --log --seats random,standard,random");
    const Simuitvoer a = draaiSim(regel);
    const Simuitvoer b = draaiSim(regel);
    ASSERT_EQ(a.code, 0) << a.fout.toStdString();
    EXPECT_EQ(a.uit, b.uit);
}

TEST(Simstoelen, AWrongStrategyNameIsExitTwoWithAMessage) {
    const Simuitvoer s = draaiSim(QStringLiteral("--seats standard,clever"));
    EXPECT_EQ(s.code, 2);
    EXPECT_TRUE(s.fout.contains(QStringLiteral("unknown strategy \"clever\"")))
        << s.fout.toStdString();
    EXPECT_TRUE(s.uit.isEmpty());
}

}  // namespace
