// Games with seats of other strategies: random and strong computers keep every rule of the game
// state and the money audit, the summary counts wins by strategy, and all-standard seats play
// exactly the games of a run without --seats.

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
        "--seats strong,strong",
        "--seats strong,standard,standard,standard --rotate",
        "--seats strong,random,strong,standard,strong,standard",
        "--seats strong,standard,strong --rules metpot,hypotheekrente,dubbelsalaris,"
        "stratenverdelen,onbeperktbouwen,faillietbank,wachtenmetbouwen",
        "--seats strong,strong,strong,strong --variant 6 --language 2 --rules=",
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
    // The one difference is the lines by strategy: only the strategies at the table are named.
    ASSERT_EQ(b.size(), a.size() + 3);
    const int beslist = 20 - int(zonder.uit.count(QStringLiteral("no winner after")));
    const qsizetype regel = b.indexOf(QRegularExpression(QStringLiteral("wins by strategy: .*")));
    ASSERT_GE(regel, 0);
    EXPECT_EQ(b.takeAt(regel), QStringLiteral("wins by strategy: standard %1").arg(beslist));
    EXPECT_EQ(b.takeAt(regel), QStringLiteral("decided games: %1").arg(beslist));
    EXPECT_EQ(b.takeAt(regel),
              QStringLiteral("share of decided games (95 % Wilson interval): "
                             "standard 100.0 % (%1-100.0 %, fair 100.0 %)")
                  .arg(QString::number(100 * wilsonInterval(beslist, beslist).laag, 'f', 1)));
    EXPECT_EQ(a, b);
    EXPECT_FALSE(zonder.uit.contains(QStringLiteral("by strategy")));
}

// With --rotate game i seats the list turned by i - 1 places: Anna (seat 1) plays the standard
// computer in odd games and the random one in even games, and the wins by strategy follow that.
TEST(Simstoelen, RotatedSeatsMoveEveryStrategyThroughEverySeat) {
    const Simuitvoer s = draaiSim(
        QStringLiteral("--games 40 --seed 8 --max-rounds 300 --seats standard,random --rotate"));
    ASSERT_EQ(s.code, 0) << s.fout.toStdString();
    static const QRegularExpression uitslag(QStringLiteral("^game (\\d+) seed \\d+: (\\w+) wins"),
                                            QRegularExpression::MultilineOption);
    int standaard = 0;
    int willekeurig = 0;
    int annaAlsWillekeurig = 0;
    for (auto it = uitslag.globalMatch(s.uit); it.hasNext();) {
        const auto m = it.next();
        const bool even = m.captured(1).toInt() % 2 == 0;
        const bool anna = m.captured(2) == u"Anna";
        ASSERT_TRUE(anna || m.captured(2) == u"Max") << m.captured(0).toStdString();
        // Anna plays random exactly when the game number is even.
        const bool wintWillekeurig = anna == even;
        ++(wintWillekeurig ? willekeurig : standaard);
        if (anna && even) ++annaAlsWillekeurig;
    }
    EXPECT_TRUE(s.uit.contains(QStringLiteral("wins by strategy: standard %1, random %2\n")
                                   .arg(standaard)
                                   .arg(willekeurig)))
        << s.uit.toStdString();
    EXPECT_TRUE(s.uit.contains(QStringLiteral("decided games: %1\n").arg(standaard + willekeurig)));
    // The standard computer wins from both seats, so Anna's wins are not all of one strategy.
    EXPECT_GT(standaard, willekeurig);
    const int annaWint = int(s.uit.count(QRegularExpression(
        QStringLiteral("^game \\d+ seed \\d+: Anna wins"), QRegularExpression::MultilineOption)));
    EXPECT_GT(annaWint - annaAlsWillekeurig, 0);
    EXPECT_GT(standaard - (annaWint - annaAlsWillekeurig), 0);

    // The share line gives each strategy's share with an interval around it, and its fair share.
    static const QRegularExpression aandeel(
        QStringLiteral("^share of decided games \\(95 % Wilson interval\\): standard ([\\d.]+) % "
                       "\\(([\\d.]+)-([\\d.]+) %, fair 50.0 %\\), random ([\\d.]+) % "
                       "\\(([\\d.]+)-([\\d.]+) %, fair 50.0 %\\)$"),
        QRegularExpression::MultilineOption);
    const auto m = aandeel.match(s.uit);
    ASSERT_TRUE(m.hasMatch()) << s.uit.toStdString();
    const int n = standaard + willekeurig;
    EXPECT_EQ(m.captured(1), QString::number(100.0 * standaard / n, 'f', 1));
    EXPECT_LE(m.captured(2).toDouble(), m.captured(1).toDouble());
    EXPECT_GE(m.captured(3).toDouble(), m.captured(1).toDouble());
    EXPECT_NEAR(m.captured(1).toDouble() + m.captured(4).toDouble(), 100.0, 0.11);

    // Without --rotate Anna is the standard computer in every game.
    const Simuitvoer vast =
        draaiSim(QStringLiteral("--games 40 --seed 8 --max-rounds 300 --seats standard,random"));
    EXPECT_NE(vast.uit, s.uit);
}

// Known values of the 95 % Wilson score interval.
TEST(Simstoelen, TheWilsonIntervalOfAShare) {
    struct {
        int64_t w, n;
        double aandeel, laag, hoog;
    } const gevallen[] = {
        {50, 100, 0.5, 0.4038, 0.5962},      {0, 10, 0.0, 0.0, 0.2775},
        {10, 10, 1.0, 0.7225, 1.0},          {1, 4, 0.25, 0.0456, 0.6994},
        {2500, 10000, 0.25, 0.2416, 0.2586}, {0, 0, 0.0, 0.0, 0.0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.w << " of " << g.n);
        const Aandeelinterval i = wilsonInterval(g.w, g.n);
        EXPECT_NEAR(i.aandeel, g.aandeel, 1e-9);
        EXPECT_NEAR(i.laag, g.laag, 5e-5);
        EXPECT_NEAR(i.hoog, g.hoog, 5e-5);
    }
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
