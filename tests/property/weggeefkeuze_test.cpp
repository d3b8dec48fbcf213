#include "property/weggeefkeuze.h"

#include "property/weggeefzoek.h"
#include "state/bordregels.h"
#include "state/game.h"
#include "support/bordspel.h"
#include "support/weggeefreferentie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using Set = std::vector<int>;

struct Geval {
    const char* wat;
    std::vector<Kandidaat> kandidaten;
    double basis;
    double schuld;
    Set verwacht;
};

const Geval kGevallen[] = {
    // Cash 100 and mortgages worth 100 against a debt of 500: the limits 200 and 400 try only the
    // square worth 150, which is not enough; the limit 600 takes the one worth 420.
    {"debt of 500", {{12, 150}, {25, 420}}, 200, 500, {25}},
    // Within one limit step the lower square number comes first, even when it is worth more.
    {"same step, lower square first", {{5, 390}, {30, 210}}, 200, 300, {5}},
    {"earlier step beats lower square", {{5, 390}, {30, 150}}, 200, 300, {30}},
    // The total must be greater than the debt; equal is not enough.
    {"equal is not enough", {{9, 300}}, 200, 500, {}},
    {"just over is enough", {{9, 300.1}}, 200, 500, {9}},
    // No single square will do: the pair whose first square comes first by (step, number), with
    // the partner that comes first the same way.
    // Square 4 comes first but has no partner good enough; square 2 has, and 9 is its first.
    {"pair", {{2, 900}, {4, 100}, {7, 950}, {9, 1200}}, 0, 1900, {2, 9}},
    // A square of 20000 or more is never part of one or two, but may be of three.
    {"too dear for one", {{3, 20000}, {6, 10}}, 0, 15000, {}},
    {"three squares", {{3, 20000}, {6, 10}, {8, 10}}, 0, 15000, {3, 6, 8}},
    {"nothing to give", {}, 0, 10, {}},
    // Worth can be negative when a square hurts the creditor more than it helps.
    {"negative worth", {{11, -300}, {12, 700}}, 0, 600, {12}},
};

TEST(Weggeefkeuze, ChoosesInTheSearchOrder) {
    for (const Geval& geval : kGevallen) {
        SCOPED_TRACE(geval.wat);
        EXPECT_EQ(kiesWeggeefSet(geval.kandidaten, geval.basis, geval.schuld), geval.verwacht);
    }
}

TEST(Weggeefkeuze, LimitSteps) {
    EXPECT_EQ(kEenLimiet.stappen(), 35);
    EXPECT_EQ(kEenLimiet.trede(199.9), 1);
    EXPECT_EQ(kEenLimiet.trede(200), 2);
    EXPECT_EQ(kEenLimiet.trede(6799), 34);
    EXPECT_EQ(kEenLimiet.trede(6800), 35);  // the last step reaches 20000
    EXPECT_EQ(kEenLimiet.trede(19999), 35);
    EXPECT_EQ(kEenLimiet.trede(20000), 0);
    EXPECT_EQ(kDrieVolgendeLimiet.stappen(), 7);
    EXPECT_EQ(kDrieVolgendeLimiet.trede(6000), 7);
    EXPECT_EQ(kDrieVolgendeLimiet.trede(98999.5), 7);
    EXPECT_EQ(kDrieVolgendeLimiet.trede(99000), 0);
}

// Worths near the edges of the limit steps, where an off-by-one in the ordering would show.
double lastigeWaarde(std::mt19937& rng) {
    static const double randen[] = {-500,  0,       199.9, 200,   200.1, 499.5, 500,
                                    999.9, 1000,    6499,  6500,  6999,  7000,  19999,
                                    20000, 20000.5, 98999, 99000, 150000};
    std::uniform_int_distribution<int> soort(0, 3);
    switch (soort(rng)) {
        case 0:
            return randen[std::uniform_int_distribution<size_t>(0, std::size(randen) - 1)(rng)];
        case 1:
            return std::uniform_int_distribution<int>(-50, 800)(rng) / 10.0 * 10;
        case 2:
            return std::uniform_int_distribution<int>(-2000, 25000)(rng) / 10.0;
        default:
            return std::uniform_int_distribution<int>(0, 12)(rng) * 500;
    }
}

TEST(Weggeefkeuze, SameSetAsTheNestedLoopsOnRandomTables) {
    std::mt19937 rng(20261213);
    int gevonden[4] = {};
    for (int ronde = 0; ronde < 3000; ++ronde) {
        // Mostly small estates, now and then a large one where the loops run long.
        const int n = ronde % 50 == 0 ? std::uniform_int_distribution<int>(18, 28)(rng)
                                      : std::uniform_int_distribution<int>(0, 9)(rng);
        std::array<double, 41> w{};
        std::array<bool, 41> kandidaat{};
        std::vector<int> velden(40);
        std::iota(velden.begin(), velden.end(), 1);
        std::shuffle(velden.begin(), velden.end(), rng);
        velden.resize(size_t(n));
        std::sort(velden.begin(), velden.end());
        std::vector<Kandidaat> lijst;
        for (int s : velden) {
            kandidaat[size_t(s)] = true;
            w[size_t(s)] = lastigeWaarde(rng);
            lijst.push_back({s, w[size_t(s)]});
        }
        // Debts right at the edge of what some set is worth, and some anywhere.
        const double basis = std::uniform_int_distribution<int>(0, 600)(rng);
        double schuld = std::uniform_int_distribution<int>(1, 30000)(rng);
        if (n > 0 && ronde % 3 != 0) {
            schuld = basis;
            const int k = std::uniform_int_distribution<int>(1, std::min(3, n))(rng);
            for (int i = 0; i < k; ++i)
                schuld +=
                    w[size_t(velden[size_t(std::uniform_int_distribution<int>(0, n - 1)(rng))])];
            schuld += std::uniform_int_distribution<int>(-1, 1)(rng) * 0.1;
        }
        const Set snel = kiesWeggeefSet(lijst, basis, schuld);
        ASSERT_EQ(snel, weggeefReferentie(w, kandidaat, basis, schuld))
            << "round " << ronde << ", " << n << " candidates, debt " << schuld;
        ++gevonden[snel.size()];
    }
    // The random tables reach every outcome, so the comparison covers every search.
    for (int k = 0; k <= 3; ++k)
        EXPECT_GT(gevonden[k], 50) << k << " squares";
}

// Positions as they arise in play: squares spread over a debtor, a creditor and others, some
// groups complete and built on, some mortgages, cash from nothing to plenty.
TEST(Weggeefkeuze, SameSetAsTheNestedLoopsOnRandomBoardPositions) {
    Game g;
    zetBord(g, 1);
    Spel& sp = g.spel;
    sp.aantalspelers = QStringLiteral("4");
    std::mt19937 rng(7);
    int gevonden[4] = {};
    for (int ronde = 0; ronde < 150; ++ronde) {
        sp.eigenaar.fill(0);
        sp.huizen.fill(0);
        sp.hypotheek.fill(0);
        std::uniform_int_distribution<int> wie(0, 6);
        for (int s = 1; s <= kVelden; ++s) {
            if (!isKoopbaar(g.bord, s)) continue;
            const int w = wie(rng);
            sp.eigenaar[size_t(s)] = w <= 2 ? 1 : w == 3 ? 2 : w == 4 ? 3 : 0;
        }
        for (int s = 1; s <= kVelden; ++s) {
            if (sp.eigenaar[s] == 0) continue;
            if (isStraat(g.bord, s) && groepcompleet(g.bord, sp, s) && rng() % 3 == 0)
                sp.huizen[size_t(s)] = int16_t(rng() % 6);
            else if (rng() % 4 == 0)
                sp.hypotheek[size_t(s)] = 1;
        }
        for (int p = 1; p <= 3; ++p)
            sp.spelergeld[size_t(p)] = float(std::uniform_int_distribution<int>(0, 2500)(rng));
        const std::vector<Kandidaat> lijst = weggeefkandidaten(g, 1, 2);
        std::array<double, 41> w{};
        std::array<bool, 41> kandidaat{};
        for (const Kandidaat& k : lijst) {
            w[size_t(k.veld)] = k.waarde;
            kandidaat[size_t(k.veld)] = true;
        }
        for (int schuld : {300, 800, 1500, 3000, 6000, 12000, 30000}) {
            const double basis = std::uniform_int_distribution<int>(0, 400)(rng);
            const Set snel = kiesWeggeefSet(lijst, basis, schuld);
            ASSERT_EQ(snel, weggeefReferentie(w, kandidaat, basis, schuld))
                << "round " << ronde << ", debt " << schuld;
            ++gevonden[snel.size()];
        }
    }
    for (int k = 0; k <= 3; ++k)
        EXPECT_GT(gevonden[k], 10) << k << " squares";
}

}  // namespace
