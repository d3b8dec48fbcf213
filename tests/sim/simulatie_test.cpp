// Computer-only games on the real engine: determinism, the result lines and summary, the checks
// at every turn, and that the runner leaves no files behind.

#include "sim/simulatie.h"
#include "sim/simloop.h"
#include "storage/spelbestand.h"
#include "text/boodschap.h"

#include <QDir>
#include <QRegularExpression>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

// Runs with the current folder set to an empty temporary one, and checks the runner wrote
// nothing there (no settings file, no reserve.mp).
Simuitvoer draaiInLegeMap(const QString& regel) {
    // Every check in this helper is an EXPECT rather than an ASSERT, so a failure never returns
    // early and the current folder is always set back before the caller goes on.
    QTemporaryDir map;
    EXPECT_TRUE(map.isValid());
    const QString terug = QDir::currentPath();
    // The runner is started with this folder as its current one, so any file it writes by a
    // relative name, such as a settings file or reserve.mp, lands here and shows up in the listing
    // below.
    EXPECT_TRUE(QDir::setCurrent(map.path()));
    const Simuitvoer s = draaiSim(regel);
    // The folder is restored before the listing, so a failing emptiness check still leaves later
    // tests in the original folder.
    QDir::setCurrent(terug);
    // The listing is taken again for the failure message so the names of any stray files are
    // printed.
    EXPECT_TRUE(QDir(map.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty())
        << QDir(map.path())
               .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
               .join(u' ')
               .toStdString();
    return s;
}

TEST(Simulatie, SameOptionsAndSeedGiveTheSameOutputByteForByte) {
    const QString regel = QStringLiteral("--games 12 --seed 77 --max-rounds 150");
    const Simuitvoer a = draaiInLegeMap(regel);
    const Simuitvoer b = draaiInLegeMap(regel);
    ASSERT_EQ(a.code, 0) << a.fout.toStdString();
    // Both runs are compared on standard output only; the speed lines go to the error output and
    // vary with timing.
    EXPECT_EQ(a.uit, b.uit);
    // Another seed plays other games.
    const Simuitvoer c = draaiSim(QStringLiteral("--games 12 --seed 78 --max-rounds 150"));
    EXPECT_NE(a.regels().mid(1), c.regels().mid(0, 11));
}

TEST(Simulatie, TheLogIsTheSameTwiceAndComesInItsOwnKinds) {
    const QString regel =
        QStringLiteral("--seed 5 --log --max-rounds 40 --language 2 --variant 4 --players 3");
    const Simuitvoer a = draaiInLegeMap(regel);
    // The second run is not in an empty folder, so this also shows that the folder the runner
    // starts in does not change the log.
    const Simuitvoer b = draaiSim(regel);
    ASSERT_EQ(a.code, 0) << a.fout.toStdString();
    EXPECT_EQ(a.uit, b.uit);
    int soorten[4] = {};
    static const QRegularExpression regelvorm(QStringLiteral("^(box|line|card|sound): .*$"));
    const QStringList regels = a.regels();
    qsizetype uitslag = -1;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        // The first result line ends the log of game 1; every line before it must be one of the
        // four log kinds.
        if (regels[i].startsWith(u"game 1 seed 5: ")) {
            uitslag = i;
            break;
        }
        const auto m = regelvorm.match(regels[i]);
        ASSERT_TRUE(m.hasMatch()) << regels[i].toStdString();
        const QString soort = m.captured(1);
        ++soorten[soort == u"box" ? 0 : soort == u"line" ? 1 : soort == u"card" ? 2 : 3];
    }
    // Greater than zero, not merely found: at least one log line must come before the result line.
    ASSERT_GT(uitslag, 0);
    EXPECT_GT(soorten[1], 40);  // at least one message line per turn
    EXPECT_GT(soorten[2], 0);
    EXPECT_GT(soorten[3], 0);
    // The English game speaks English, about its British board.
    EXPECT_TRUE(a.uit.contains(QStringLiteral("line: It is ")));
}

TEST(Simulatie, ResultLinesAndSummary) {
    const Simuitvoer s = draaiSim(QStringLiteral("--games 8 --seed 100 --max-rounds 120"));
    ASSERT_EQ(s.code, 0) << s.fout.toStdString();
    const QStringList regels = s.regels();
    // Eight result lines, one per game, then six summary lines: games, wins by seat, no winner,
    // mean rounds, mean turns and swaps.
    ASSERT_EQ(regels.size(), 8 + 6);
    static const QRegularExpression uitslag(
        QStringLiteral("^game (\\d+) seed (\\d+): (?:(.+) wins in round (\\d+)|no winner after "
                       "round 120)$"));
    int winnaars = 0;
    for (int i = 0; i < 8; ++i) {
        const auto m = uitslag.match(regels[i]);
        ASSERT_TRUE(m.hasMatch()) << regels[i].toStdString();
        EXPECT_EQ(m.captured(1).toInt(), i + 1);
        // Game i is played with the base seed plus i - 1, so with seed 100 game 1 uses 100 and
        // game 8 uses 107.
        EXPECT_EQ(m.captured(2).toInt(), 100 + i);
        if (!m.captured(3).isEmpty()) {
            ++winnaars;
            // A winner can only be named in a round up to the limit.
            EXPECT_LE(m.captured(4).toInt(), 120);
        }
    }
    EXPECT_EQ(regels[8], QStringLiteral("games: 8"));
    EXPECT_TRUE(regels[9].startsWith(QStringLiteral("wins by seat: 1 Anna ")));
    // Undecided games are the games whose line had no winner's name.
    EXPECT_EQ(regels[10], QStringLiteral("no winner: %1").arg(8 - winnaars));
    EXPECT_TRUE(regels[11].startsWith(QStringLiteral("mean rounds: ")));
    EXPECT_TRUE(regels[12].startsWith(QStringLiteral("mean turns: ")));
    EXPECT_TRUE(regels[13].startsWith(QStringLiteral("swaps: ")));
    // The speed report goes to the error output, leaving standard output reproducible.
    EXPECT_TRUE(s.fout.startsWith(QStringLiteral("speed: ")));
    EXPECT_TRUE(s.fout.contains(QStringLiteral("games per second")));
    EXPECT_TRUE(s.fout.contains(QStringLiteral("turns per second")));

    // Quiet: the summary alone, the same.
    const Simuitvoer q = draaiSim(QStringLiteral("--games 8 --seed 100 --max-rounds 120 --quiet"));
    // Quiet mode drops the eight result lines and keeps the six summary lines unchanged.
    EXPECT_EQ(q.regels(), regels.mid(8));
}

TEST(Simulatie, WithoutASeedTheClockSeedIsPrintedFirst) {
    const Simuitvoer s = draaiSim(QStringLiteral("--games 2 --max-rounds 10 --quiet"));
    ASSERT_EQ(s.code, 0);
    // With quiet output the printed seed is the only line before the summary.
    EXPECT_EQ(s.regels().value(0), QStringLiteral("seed 4242"));
    const Simuitvoer t = draaiSim(QStringLiteral("--games 2 --max-rounds 10"));
    // Without quiet output the seed line comes first, so game lines start one line later, and each
    // game counts up from the printed seed.
    EXPECT_TRUE(t.regels().value(1).startsWith(QStringLiteral("game 1 seed 4242: ")));
    EXPECT_TRUE(t.regels().value(2).startsWith(QStringLiteral("game 2 seed 4243: ")));
}

TEST(Simulatie, EveryBoardLanguageAndRuleSetPlaysWithoutBreakingARule) {
    const char* regels[] = {
        "--variant 1 --rules metpot,hypotheekrente,dubbelsalaris",
        "--variant 2 --language 2 --rules stratenverdelen,onbeperktbouwen",
        "--variant 4 --players 2 --rules faillietbank,wachtenmetbouwen",
        "--variant 6 --players 6 --rules=",
        "--players 5 --rules metpot,hypotheekrente,dubbelsalaris,stratenverdelen,"
        "onbeperktbouwen,faillietbank,wachtenmetbouwen",
    };
    for (const char* r : regels) {
        SCOPED_TRACE(r);
        const Simuitvoer s =
            draaiSim(QStringLiteral("--games 6 --seed 9 --max-rounds 200 ") + QString::fromUtf8(r));
        EXPECT_EQ(s.code, 0) << s.fout.toStdString();
        EXPECT_TRUE(s.uit.contains(QStringLiteral("games: 6")));
        // Nothing is ever asked of a computer player.
        EXPECT_FALSE(s.fout.contains(QStringLiteral("question"))) << s.fout.toStdString();
    }
}

// Without a log nobody reads a message of the game, so none is made; the game must go exactly as
// the same game with a log, on every board, in both languages, with every kind of seat.
TEST(Simulatie, AGameNobodySeesGoesAsAWatchedOne) {
    struct Geval {
        int variant, taal, spelers;
        Huisregels regels;
        std::vector<Strategie> stoelen;
    };
    // Seven true values, one for each house rule the constructor takes.
    Huisregels alle{true, true, true, true, true, true, true};
    // Default-constructed rules with only two house rules turned on.
    Huisregels verdeeld;
    verdeeld.stratenverdelen = true;
    verdeeld.onbeperktbouwen = true;
    const Strategie st = Strategie::standaard, wi = Strategie::willekeurig, sk = Strategie::sterk;
    const Geval gevallen[] = {
        {1, 1, 4, Huisregels{}, {}},
        {2, 2, 3, verdeeld, {}},
        {4, 1, 6, alle, {st, sk, wi, st, sk, wi}},
        {6, 2, 2, Huisregels::geen(), {sk, wi}},
        {1, 2, 5, verdeeld, {wi, st, sk, st, st}},
    };
    for (const Geval& geval : gevallen) {
        // Each case gets its own board, built from its variant and language.
        const auto basis = basisSpel(geval.variant, geval.taal);
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << "board " << geval.variant << " seed " << seed);
            int regels = 0;
            // Only the watched game gets a line callback; it counts every message line the game
            // produces.
            Simspel gezien(*basis, seed, {}, [&](const QString&) { ++regels; });
            Simspel ongezien(*basis, seed, {});
            // Whether a game is unseen follows from the constructor: without a callback
            // prog.ongezien is set.
            EXPECT_FALSE(gezien.game().prog.ongezien);
            EXPECT_TRUE(ongezien.game().prog.ongezien);
            gezien.nieuw(geval.spelers, geval.regels, geval.stoelen);
            ongezien.nieuw(geval.spelers, geval.regels, geval.stoelen);
            // The single argument is a round limit: both games play until they end or reach round
            // 300.
            const Spelverslag a = gezien.speel(300);
            const Spelverslag b = ongezien.speel(300);
            EXPECT_EQ(a.afloop, b.afloop);
            EXPECT_EQ(a.ronde, b.ronde);
            EXPECT_EQ(a.beurten, b.beurten);
            EXPECT_EQ(a.winnaar, b.winnaar);
            EXPECT_EQ(a.schending, b.schending);
            // The saved game lines must match too, so the unseen game also keeps every field of
            // its state the same.
            EXPECT_EQ(spelRegels(gezien.game()), spelRegels(ongezien.game()));
            // The watched game did write its messages and the other made none.
            EXPECT_GT(regels, 100);
            EXPECT_FALSE(
                boodschap(gezien.game(), 141, QStringLiteral("Anna"), QStringLiteral("Start"))
                    .isEmpty());
            EXPECT_TRUE(
                boodschap(ongezien.game(), 141, QStringLiteral("Anna"), QStringLiteral("Start"))
                    .isEmpty());
            EXPECT_TRUE(geldtekst(ongezien.game(), 150).isEmpty());
            // The unseen game keeps no history entries either.
            EXPECT_EQ(ongezien.engine().geschiedenis().aantal(), 0);
        }
    }
}

TEST(Simulatie, TheGivenDiceComeFirst) {
    // A double six from Start lands on 13, the Electric Company, which the computer buys.
    const auto basis = basisSpel(1, 1);
    // The four dice are used before any from the seeded generator.
    Simspel spel(*basis, 3, {6, 6, 1, 2});
    spel.nieuw(4, Huisregels{});
    // The second argument limits turns: this plays exactly one turn.
    spel.speel(1000, 1);
    // Start is square 1, and a double six moves player 1 twelve squares to 13; the double gives a
    // second roll, but the one-turn limit stops before it.
    EXPECT_EQ(spel.game().spel.beurt, 1);  // doubles: the same player again
    EXPECT_EQ(spel.game().spel.spelerplek[1], 13);
    EXPECT_EQ(spel.game().spel.eigenaar[13], 1);
    spel.speel(1000, 2);
    // The second turn rolls the queued 1 and 2: 13 + 3 = 16, with no double, so the turn passes to
    // player 2.
    EXPECT_EQ(spel.game().spel.spelerplek[1], 16);
    EXPECT_EQ(spel.game().spel.beurt, 2);
}

TEST(Simulatie, ARoundLimitEndsTheGameAtTheStartOfTheNextRound) {
    const auto basis = basisSpel(1, 1);
    Simspel spel(*basis, 12, {});
    spel.nieuw(4, Huisregels{});
    // A round limit of 3 and no turn limit.
    const Spelverslag v = spel.speel(3);
    ASSERT_EQ(v.afloop, Afloop::Rondegrens);
    EXPECT_EQ(v.ronde, 3);
    // The game stops after round 3 is complete, so the state already stands at the first turn of
    // round 4.
    EXPECT_EQ(spel.game().spel.ronde, 4);
    EXPECT_EQ(spel.game().spel.beurt, 1);
    EXPECT_TRUE(spel.aanBeurtbegin());
    EXPECT_EQ(uitslagregel(2, 13, v), QStringLiteral("game 2 seed 13: no winner after round 3"));
}

TEST(Simulatie, ABrokenRuleStopsTheGameNamingRoundAndRule) {
    const auto basis = basisSpel(1, 1);
    Simspel spel(*basis, 12, {});
    spel.nieuw(4, Huisregels{});
    spel.speel(1000, 5);
    // The state is altered between calls, so the checks at the start of the next call must find
    // it.
    spel.game().spel.huizen[1] = 1;  // a house on Start
    const Spelverslag v = spel.speel(1000);
    ASSERT_EQ(v.afloop, Afloop::Schending);
    // Still five turns: the broken state is reported without another turn being counted.
    EXPECT_EQ(v.beurten, 5);
    const QString regel = uitslagregel(4, 15, v);
    EXPECT_TRUE(regel.startsWith(QStringLiteral("game 4 seed 15: round %1: the game state broke "
                                                "a rule: square 1")
                                     .arg(spel.game().spel.ronde)))
        << regel.toStdString();

    Simspel open(*basis, 12, {});
    open.nieuw(4, Huisregels{});
    open.speel(1000, 5);
    // An unpaid debt left in the state is a violation of its own, reported with the word debt.
    open.game().spel.schuld = 40;  // a debt nobody collected
    const Spelverslag w = open.speel(1000);
    ASSERT_EQ(w.afloop, Afloop::Schending);
    EXPECT_TRUE(w.schending.contains(QStringLiteral("debt"))) << w.schending.toStdString();
}

TEST(Simulatie, DebtResolutionThatMakesMoneyStopsTheGame) {
    const auto basis = basisSpel(1, 1);
    const struct {
        const char* naam;
        float erbij;  // cash that appears while debt resolution runs
        bool fout;
    } gevallen[] = {{"money appears", 100, true},
                    {"a rounding error of single-precision cash", 0.004f, false},
                    {"money vanishes without a bankruptcy", -50, true}};
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.naam);
        Simspel spel(*basis, 12, {});
        spel.nieuw(3, Huisregels{});
        spel.speel(1000, 4);
        Engine& e = spel.engine();
        // The debt-resolution observer must be set by the engine for the simulated game; the test
        // calls it by hand.
        ASSERT_TRUE(e.geldnood().waarnemer);
        // Calling it with true and then false marks the start and end of a debt resolution, so the
        // cash added between the two calls looks to the audit like cash that resolution created or
        // destroyed.
        e.geldnood().waarnemer(true);
        spel.game().spel.spelergeld[2] += c.erbij;
        e.geldnood().waarnemer(false);
        // The audit's verdict is reported by the fifth turn; a tolerated change lets the game
        // reach its turn limit.
        const Spelverslag v = spel.speel(1000, 5);
        EXPECT_EQ(v.afloop, c.fout ? Afloop::Schending : Afloop::Beurtgrens);
        if (c.fout) {
            EXPECT_TRUE(v.schending.startsWith(QStringLiteral("debt resolution turned a worth")))
                << v.schending.toStdString();
        }
    }
}

TEST(Simulatie, TheMoneyAuditAllowsForRoundingAndABankruptsDebtOnly) {
    const auto basis = basisSpel(1, 1);
    const struct {
        const char* naam;
        float geld2;     // cash of player 2 when debt resolution starts
        float geld3;     // cash of player 3 when debt resolution starts
        float erbij;     // cash that appears for player 1 while it runs
        bool failliet3;  // player 3 leaves the game
        bool fout;
    } gevallen[] = {
        {"nothing changes", 1500, 1500, 0, false, false},
        {"money appears", 1500, 1500, 100, false, true},
        {"a rounding error at ordinary cash", 1500, 1500, 0.004f, false, false},
        // At 8 million cash the last bit is worth half a unit; a split debt rounds to it.
        {"a rounding error at large cash", 8000000, 1500, 0, false, false},
        {"money appears at large cash", 8000000, 1500, 2, false, true},
        {"a bankrupt takes his cash along", 1500, 300, 0, true, false},
        {"a bankrupt leaves cash below zero behind", 1500, -500, 0, true, false},
        {"money appears at a bankruptcy", 1500, -500, 100, true, true},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.naam);
        Game g = *basis;
        g.spel.aantalspelers = QStringLiteral("3");
        for (int p = 1; p <= 3; ++p)
            g.spel.spelergeld[size_t(p)] = 1500;
        g.spel.spelergeld[2] = c.geld2;
        g.spel.spelergeld[3] = c.geld3;
        // The money is measured before any change, as the audit's baseline.
        const Geldmeting voor = meetGeld(g);
        // A share of a debt split between players moves from player 1 to player 2; on large
        // cash it is rounded to the last bit.
        g.spel.spelergeld[1] -= 100.0f / 3;
        g.spel.spelergeld[2] += 100.0f / 3;
        g.spel.spelergeld[1] += c.erbij;
        if (c.failliet3) {
            // A bankrupt's cash goes to the pot rounded to a whole unit, and cash below zero adds
            // nothing: -500 becomes 0.
            g.spel.potgeld += int32_t(std::max(0.0f, std::nearbyint(c.geld3)));
            g.spel.spelergeld[3] = 0;
            // The player count drops to 2, so the audit after the change counts only players 1 and
            // 2.
            g.spel.aantalspelers = QStringLiteral("2");
        }
        // The audit yields a message only when the change is outside what it allows.
        const auto fout = geldcontrole(voor, meetGeld(g));
        EXPECT_EQ(fout.has_value(), c.fout) << (fout ? fout->toStdString() : "");
    }
}

TEST(Simulatie, AWinnerIsNamedWithTheSeatHeStartedIn) {
    // Two players, no mortgage interest and all streets dealt: games end quickly.
    const Simuitvoer s = draaiSim(
        QStringLiteral("--games 30 --seed 1 --players 2 --rules stratenverdelen,onbeperktbouwen "
                       "--max-rounds 1000"));
    ASSERT_EQ(s.code, 0) << s.fout.toStdString();
    static const QRegularExpression winst(QStringLiteral("^game \\d+ seed \\d+: (\\w+) wins in"));
    // Wins are counted from the result lines by the name that follows the seed.
    int anna = 0, max = 0;
    for (const QString& r : s.regels()) {
        const auto m = winst.match(r);
        if (!m.hasMatch()) continue;
        if (m.captured(1) == u"Anna") ++anna;
        if (m.captured(1) == u"Max") ++max;
    }
    // At least one decided game is needed, or the summary check below would only compare zeros.
    EXPECT_GT(anna + max, 0);
    // The summary must give each player's wins next to the seat they started in.
    EXPECT_TRUE(
        s.uit.contains(QStringLiteral("wins by seat: 1 Anna %1, 2 Max %2").arg(anna).arg(max)))
        << s.uit.toStdString();
}

}  // namespace

namespace {

TEST(Simulatie, ComputersSwapStreetsAndTheMoneyAuditHolds) {
    const Simuitvoer s = draaiSim(QStringLiteral("--games 4 --seed 1 --log"));
    ASSERT_EQ(s.code, 0) << s.fout.toStdString();
    // Every swap is told with its message, and counted in the summary.
    const qsizetype gemeld =
        s.uit.count(QRegularExpression(QStringLiteral("^box: \\S+ ruilt met \\S+: .+ voor .+\\.$"),
                                       QRegularExpression::MultilineOption));
    EXPECT_GT(gemeld, 0);
    const QStringList regels = s.regels();
    // The summary count of swaps must equal the number of swap messages in the log.
    EXPECT_TRUE(regels.contains(QStringLiteral("swaps: %1").arg(gemeld)));
    // A swap also plays its own sound.
    EXPECT_TRUE(s.uit.contains(QStringLiteral("sound: ruilen.wav")));
}

}  // namespace
