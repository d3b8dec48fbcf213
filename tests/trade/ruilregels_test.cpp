#include "trade/ruilregels.h"

#include "state/bordregels.h"
#include "state/game.h"
#include "state/random.h"
#include "support/bordspel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// The Dutch board with four players holding 1500 each; `computers` says who is a computer.
struct Ruilregels : ::testing::Test {
    Game g;
    Spel& sp = g.spel;
    const Bord& b = g.bord;

    void SetUp() override {
        zetBord(g, 1);
        sp.aantalspelers = QStringLiteral("4");
        for (int p = 1; p <= 4; ++p) {
            sp.spelergeld[size_t(p)] = 1500;
            sp.computerspeler[size_t(p)] = 1;
        }
        sp.beurt = 1;
    }
    void geef(int p, std::initializer_list<int> velden) {
        for (int s : velden)
            sp.eigenaar[size_t(s)] = p;
    }
    void personen(std::initializer_list<int> wie) {
        for (int p : wie)
            sp.computerspeler[size_t(p)] = 0;
    }
    // The plain way to measure a square: give it to p for a moment and compare.
    double plainWinst(int p, int s) {
        const double voor = bezitwaarde(b, sp, p);
        const int oud = sp.eigenaar[size_t(s)];
        sp.eigenaar[size_t(s)] = p;
        const double na = bezitwaarde(b, sp, p);
        sp.eigenaar[size_t(s)] = oud;
        return na - voor;
    }
};

// --- The seven rules -----------------------------------------------------------------------

struct RegelGeval {
    const char* wat;
    double winst, winstV;  // gain of the computer and of the proposer, money included
    int m;
    bool krijgt;
    double geldP, geldV;
    bool akkoord;
    int regel;
};

// The gains are set through before = 1000, after = 1000 + gain - m (and the same for the
// proposer with + m), so the cases read as the rules do.
const RegelGeval kRegels[] = {
    {"nothing holds: agreed", 300, 300, 0, true, 1500, 1500, true, 0},
    {"1: worse off after the deal", -100, -500, 0, true, 1500, 1500, false, 1},
    {"2: proposer gains 100 more, computer under 500", 300, 500, 0, true, 1500, 1500, false, 2},
    {"2 holds at exactly 101 more", 300, 401, 0, true, 1500, 1500, false, 2},
    {"2 does not hold at 100 more", 300, 400, 0, true, 1500, 1500, true, 0},
    {"3: proposer gains 400 more, computer under 2000", 600, 1100, 0, true, 1500, 1500, false, 3},
    {"4: no square of the proposer received", 800, 0, 0, false, 1500, 1500, false, 4},
    {"5 overrides 4: money only, computer gains 1500 more", 2000, 0, 0, false, 1500, 1500, true, 5},
    {"5 does not hold at exactly 1500 more", 1500, 0, 0, false, 1500, 1500, false, 4},
    {"5 overrides 1: a loss, but far less than the proposer's", -100, -2000, 0, true, 1500, 1500,
     true, 5},
    {"6: proposer gains 3000 more", 2500, 5600, 0, true, 1500, 1500, false, 6},
    {"6 overrides 2 and 3", 100, 3200, 0, true, 1500, 1500, false, 6},
    {"7: poor computer, rich proposer", 300, 300, 50, true, 100, 1200, false, 7},
    {"7 overrides 5", 2000, 0, 0, false, 100, 1500, false, 7},
    {"7 needs the proposer above 1000 after paying", 300, 300, 50, true, 100, 1050, true, 0},
    {"7 does not hold with 200 after the money", 300, 300, 100, true, 100, 1500, true, 0},
};

TEST_F(Ruilregels, EachRuleDecidesInItsOrder) {
    for (const auto& c : kRegels) {
        SCOPED_TRACE(c.wat);
        Oordeelgegevens o;
        o.voorP = 1000;
        o.naP = 1000 + c.winst - c.m;
        o.voorV = 1000;
        o.naV = 1000 + c.winstV + c.m;
        o.m = c.m;
        o.krijgtBezit = c.krijgt;
        o.geldP = c.geldP;
        o.geldV = c.geldV;
        const Oordeel uit = computerOordeel(o);
        EXPECT_EQ(uit.akkoord, c.akkoord);
        EXPECT_EQ(uit.regel, c.regel);
    }
}

// --- Judging a whole proposal on the board --------------------------------------------------

TEST_F(Ruilregels, ProposalForMoneyOnlyMeetsRuleFour) {
    personen({1});
    geef(1, {12, 14});
    geef(2, {15});
    Ruilmerken merk{};
    Ruilgelden geld{};
    merk[15] = 1;
    geld[2] = 300;
    const Partners p = ruilpartners(sp, 1, merk, geld);
    EXPECT_EQ(p.nogTeBedienen, 0);
    ASSERT_EQ(p.deelnemers, (std::vector<int>{1, 2}));
    const Voorsteluitslag u = beoordeelVoorstel(b, sp, 1, p.deelnemers, merk, geld);
    EXPECT_FALSE(u.akkoord);
    EXPECT_EQ(u.afwijzer, 2);
    // Bert loses 40 of worth and gains 300; Anna completes her group: rule 6 has the last word.
    EXPECT_EQ(u.regel, 6);
    EXPECT_EQ(u.computers, (std::vector<int>{2}));
}

TEST_F(Ruilregels, FairSwapIsAccepted) {
    personen({1});
    geef(1, {12, 14, 20});
    geef(2, {15, 17, 19});
    Ruilmerken merk{};
    Ruilgelden geld{};
    merk[15] = 1;
    merk[20] = 2;
    const Partners p = ruilpartners(sp, 1, merk, geld);
    ASSERT_EQ(p.deelnemers, (std::vector<int>{1, 2}));
    const Voorsteluitslag u = beoordeelVoorstel(b, sp, 1, p.deelnemers, merk, geld);
    EXPECT_TRUE(u.akkoord) << "rule " << u.regel;
}

TEST_F(Ruilregels, PartnersInSquareOrderAndTheFirstNotYetServed) {
    personen({1});
    geef(3, {9});
    geef(2, {15, 25});
    Ruilmerken merk{};
    Ruilgelden geld{};
    merk[25] = 1;
    merk[9] = 1;
    merk[15] = 1;
    EXPECT_EQ(ruilpartners(sp, 1, merk, geld).nogTeBedienen, 3);
    geld[3] = -10;
    EXPECT_EQ(ruilpartners(sp, 1, merk, geld).nogTeBedienen, 2);
    geld[2] = 5;
    const Partners p = ruilpartners(sp, 1, merk, geld);
    EXPECT_EQ(p.nogTeBedienen, 0);
    EXPECT_EQ(p.deelnemers, (std::vector<int>{1, 3, 2}));
}

TEST_F(Ruilregels, OnceRejectedLaterComputersAreNotJudged) {
    personen({1});
    geef(2, {15});
    geef(3, {25});
    Ruilmerken merk{};
    Ruilgelden geld{};
    merk[15] = 1;
    merk[25] = 1;
    geld[2] = 10;    // Bert gets money only: turned down
    geld[3] = 5000;  // Carla would take this gladly
    const Voorsteluitslag u = beoordeelVoorstel(b, sp, 1, {1, 2, 3}, merk, geld);
    EXPECT_FALSE(u.akkoord);
    EXPECT_EQ(u.afwijzer, 2);
    EXPECT_EQ(u.computers, (std::vector<int>{2, 3}));
}

TEST_F(Ruilregels, OnlyPersonsMeansNoComputerJudges) {
    personen({1, 2});
    geef(2, {15});
    Ruilmerken merk{};
    Ruilgelden geld{};
    merk[15] = 1;
    const Voorsteluitslag u = beoordeelVoorstel(b, sp, 1, {1, 2}, merk, geld);
    EXPECT_TRUE(u.akkoord);
    EXPECT_TRUE(u.computers.empty());
}

// --- The search ------------------------------------------------------------------------------

TEST_F(Ruilregels, WhenTheComputerSearchesAtAll) {
    const auto basis = [this] {
        sp.eigenaar.fill(0);
        sp.huizen.fill(0);
        sp.dubbelteller = 0;
        sp.wachtenmetbouwen = 0;
        for (int p = 1; p <= 4; ++p)
            sp.spelergeld[size_t(p)] = 1500;
        geef(1, {2, 7, 12});
        geef(2, {4, 9, 14});
    };
    basis();
    EXPECT_TRUE(magRuilzoeken(b, sp, 1));
    basis();
    sp.dubbelteller = 1;
    EXPECT_FALSE(magRuilzoeken(b, sp, 1)) << "doubles";
    basis();
    sp.spelergeld[1] = 179;
    EXPECT_FALSE(magRuilzoeken(b, sp, 1)) << "179 in cash";
    sp.spelergeld[1] = 180;
    EXPECT_TRUE(magRuilzoeken(b, sp, 1)) << "180 in cash";
    basis();
    sp.huizen[2] = 1;
    EXPECT_FALSE(magRuilzoeken(b, sp, 1)) << "two bare squares";
    basis();
    sp.wachtenmetbouwen = 1;
    EXPECT_FALSE(magRuilzoeken(b, sp, 1)) << "waiting rule, squares unsold, nothing built";
    sp.huizen[4] = 1;
    EXPECT_TRUE(magRuilzoeken(b, sp, 1)) << "waiting rule, a house stands";
    basis();
    // Anna holds group 8 complete (8850); everyone else holds next to nothing.
    sp.eigenaar.fill(0);
    geef(1, {38, 40, 2});
    EXPECT_FALSE(magRuilzoeken(b, sp, 1)) << "1000 or more ahead of everybody";
    geef(3, {6, 16, 26, 36});  // Carla: 600; still far behind
    EXPECT_FALSE(magRuilzoeken(b, sp, 1));
    geef(3, {32, 33, 35});  // Carla now close enough
    EXPECT_TRUE(magRuilzoeken(b, sp, 1));
}

TEST_F(Ruilregels, SortKeepsTheGameOrderOfEqualGains) {
    Ruillijst l;
    for (int s = 1; s <= kVelden; ++s)
        l.volgorde[size_t(s)] = int16_t(s);
    l.winst[2] = 5;
    l.winst[3] = 5;
    l.winst[4] = 7;
    sorteerRuillijst(l);
    EXPECT_EQ(l.volgorde[1], 4);
    // The exchange sort moves square 3 in front of square 2, not a stable order.
    EXPECT_EQ(l.volgorde[2], 3);
    EXPECT_EQ(l.volgorde[3], 2);
    EXPECT_EQ(l.winst[4], 0);
}

// The exchange sort written out in full: every position i against every later position j.
void plainSort(Ruillijst& l) {
    for (int i = 1; i <= kVelden; ++i)
        for (int j = i; j <= kVelden; ++j)
            if (l.winst[size_t(i)] < l.winst[size_t(j)]) {
                std::swap(l.winst[size_t(i)], l.winst[size_t(j)]);
                std::swap(l.volgorde[size_t(i)], l.volgorde[size_t(j)]);
            }
}

// The quick sort looks only at positive gains behind a holder that is not negative; it must
// make the very same exchanges: lists of mostly zeros with a few gains, many ties, negative
// gains in front of and between them, and lists full of gains.
TEST_F(Ruilregels, SortMatchesThePlainExchangeSort) {
    Random r(11);
    const int16_t waarden[] = {-1500, -60, -10, -1, 1, 5, 10, 10, 40, 250, 500, 500, 1500, 32767};
    for (int lijst = 0; lijst < 3000; ++lijst) {
        Ruillijst snel;
        const int kans = lijst % 3 == 0 ? 2 : lijst % 3 == 1 ? 8 : 40;  // in 40 not zero
        for (int s = 1; s <= kVelden; ++s) {
            snel.volgorde[size_t(s)] = int16_t(s);
            if (r.draw(40) <= kans) snel.winst[size_t(s)] = waarden[r.draw(14) - 1];
        }
        Ruillijst plain = snel;
        plainSort(plain);
        sorteerRuillijst(snel);
        ASSERT_EQ(snel.winst, plain.winst) << "list " << lijst;
        ASSERT_EQ(snel.volgorde, plain.volgorde) << "list " << lijst;
    }
}

// Anna (computer) holds two streets of groups 4, 5, 6 and 7 and plenty of cash; the third street
// of each group belongs to somebody else.
struct Zoektocht : Ruilregels {
    void SetUp() override {
        Ruilregels::SetUp();
        sp.spelergeld[1] = 5000;
        geef(1, {17, 20, 22, 24, 27, 28, 32, 33});
        geef(2, {19, 35});
        geef(3, {25});
        geef(4, {30});
    }
};

TEST_F(Zoektocht, CandidatesAreSortedByGain) {
    const Ruillijst l = ruilkandidaten(b, sp, 1);
    EXPECT_EQ(l.volgorde[1], 35);
    EXPECT_EQ(l.volgorde[2], 30);
    EXPECT_EQ(l.volgorde[3], 25);
    EXPECT_EQ(l.volgorde[4], 19);
    EXPECT_EQ(l.winst[5], 0);
    for (int k = 1; k <= 4; ++k) {
        const int s = l.volgorde[size_t(k)];
        EXPECT_EQ(l.winst[size_t(k)], plainWinst(1, s)) << s;
        if (k > 1) {
            EXPECT_GE(l.winst[size_t(k - 1)], l.winst[size_t(k)]);
        }
    }
    // A street of a group Anna has no stake in is no candidate.
    geef(2, {9});
    EXPECT_FALSE(isRuilkandidaat(b, sp, 1, 9));
    EXPECT_TRUE(isRuilkandidaat(b, sp, 1, 19));
    sp.huizen[19] = 1;
    EXPECT_FALSE(isRuilkandidaat(b, sp, 1, 19));
}

TEST_F(Zoektocht, AtMostThreeTriesWithRequestsSwitchedOff) {
    personen({2, 3, 4});
    const Ruillijst l = ruilkandidaten(b, sp, 1);
    int poging = 0;
    const Zoekuitkomst z = zoekRuil(b, sp, 1, l, poging, true);
    EXPECT_EQ(z.soort, Zoekuitkomst::niets);
    EXPECT_EQ(z.geprobeerd, (std::vector<int>{35, 30, 25}));
    EXPECT_EQ(poging, 3);
}

TEST_F(Zoektocht, APersonIsAskedForTheFirstCandidate) {
    personen({2, 3, 4});
    const Ruillijst l = ruilkandidaten(b, sp, 1);
    int poging = 0;
    Zoekuitkomst z = zoekRuil(b, sp, 1, l, poging, false);
    EXPECT_EQ(z.soort, Zoekuitkomst::verzoek);
    EXPECT_EQ(z.w, 35);
    EXPECT_EQ(z.o, 2);
    EXPECT_EQ(poging, 1);
    // The person said no: the search goes on with the next entry.
    z = zoekRuil(b, sp, 1, l, poging, false);
    EXPECT_EQ(z.w, 30);
    EXPECT_EQ(z.o, 4);
    EXPECT_EQ(poging, 2);
}

TEST_F(Zoektocht, ASquareThatStoppedBeingACandidateCountsAsTried) {
    personen({2, 3, 4});
    const Ruillijst l = ruilkandidaten(b, sp, 1);
    sp.huizen[35] = 1;  // built on while the list stood
    int poging = 0;
    const Zoekuitkomst z = zoekRuil(b, sp, 1, l, poging, true);
    EXPECT_EQ(z.geprobeerd, (std::vector<int>{30, 25}));
    EXPECT_EQ(poging, 3);
}

TEST(Swapvoorwaarden, SixConditions) {
    struct G {
        double gc, go;
        bool akkoord;
    } gevallen[] = {
        {250, 250, true},    {199, 300, false},   {300, 199, false},  {1800, 250, false},
        {900, 1100, false},  {1100, 900, false},  {1000, 1000, true}, {2500, 1000, true},
        {2501, 1000, false}, {1000, 2501, false}, {999, 1000, true},  {6000, 4600, true},
    };
    for (const auto& c : gevallen)
        EXPECT_EQ(swapAkkoord({c.gc, c.go}), c.akkoord) << c.gc << " / " << c.go;
}

// Anna completes group 3 with Bert's 15; Bert completes group 4 with Anna's 20.
struct Swap : Ruilregels {
    void SetUp() override {
        Ruilregels::SetUp();
        geef(1, {12, 14, 20});
        geef(2, {15, 17, 19});
    }
};

TEST_F(Swap, BothCompleteAGroup) {
    EXPECT_EQ(ruilaanbod(b, sp, 1, 2, 15), 20);
    const Ruilwinsten r = swapwinsten(b, sp, 1, 2, 15, 20);
    // Anna: group 3 from 1480 to 9620, group 4 from 120 to 0. Bert: group 4 from 1660 to 10480,
    // group 3 from 40 to 0.
    EXPECT_DOUBLE_EQ(r.gc, 8020);
    EXPECT_DOUBLE_EQ(r.go, 8780);
    EXPECT_TRUE(swapAkkoord(r));
    const Ruillijst l = ruilkandidaten(b, sp, 1);
    int poging = 0;
    const Zoekuitkomst z = zoekRuil(b, sp, 1, l, poging, false);
    EXPECT_EQ(z.soort, Zoekuitkomst::ruil);
    EXPECT_EQ(z.w, 15);
    EXPECT_EQ(z.o, 2);
    EXPECT_EQ(z.f, 20);
}

TEST_F(Swap, OfferSkipsTheWantedGroupAndStopsBelowTen) {
    // Bert would gain most from 12 and 14, but those are of the group Anna wants; with 20 gone
    // nothing else of Anna's is worth 10 to him.
    sp.eigenaar[20] = 0;
    geef(1, {2});
    EXPECT_EQ(ruilaanbod(b, sp, 1, 2, 15), 0);
    // A station is worth 150 to anybody.
    geef(1, {6});
    EXPECT_EQ(ruilaanbod(b, sp, 1, 2, 15), 6);
}

TEST_F(Swap, LopsidedSwapIsRefused) {
    // Bert's only gain is a station (150): below 200, so no swap.
    sp.eigenaar[20] = 0;
    geef(1, {6});
    const Ruilwinsten r = swapwinsten(b, sp, 1, 2, 15, 6);
    EXPECT_DOUBLE_EQ(r.go, 150 - 40);
    EXPECT_FALSE(swapAkkoord(r));
    const Ruillijst l = ruilkandidaten(b, sp, 1);
    int poging = 0;
    EXPECT_EQ(zoekRuil(b, sp, 1, l, poging, false).soort, Zoekuitkomst::niets);
}

// --- A person's answer to a request --------------------------------------------------------

struct Verzoekantwoord : Ruilregels {
    void SetUp() override {
        Ruilregels::SetUp();
        personen({2});
        geef(1, {12, 14, 7});
        geef(2, {15});
    }
};

TEST_F(Verzoekantwoord, TheCasesOfTheAnswer) {
    // Anna gains 8140 - 40 of worth with 15 (group 3 complete, m = 2).
    EXPECT_EQ(beoordeelAntwoord(b, sp, 1, 2, 15, {}, 0).soort, Antwoordoordeel::leeg);
    EXPECT_EQ(beoordeelAntwoord(b, sp, 1, 2, 15, {}, 1501).soort, Antwoordoordeel::teveel);
    // Money only: Anna pays 500, gains far more, Bert gains 460.
    Antwoordoordeel a = beoordeelAntwoord(b, sp, 1, 2, 15, {}, 500);
    EXPECT_EQ(a.soort, Antwoordoordeel::akkoord);
    EXPECT_DOUBLE_EQ(a.go, 500 - 40);
    // Exactly all of Anna's cash: she keeps less than 100.
    EXPECT_EQ(beoordeelAntwoord(b, sp, 1, 2, 15, {}, 1500).soort, Antwoordoordeel::geweigerd);
    EXPECT_EQ(beoordeelAntwoord(b, sp, 1, 2, 15, {}, 1400).soort, Antwoordoordeel::akkoord);
    EXPECT_EQ(beoordeelAntwoord(b, sp, 1, 2, 15, {}, 1401).soort, Antwoordoordeel::geweigerd);
    // Asking a street that completes nothing for Bert, and no money: his gain is small.
    a = beoordeelAntwoord(b, sp, 1, 2, 15, {7}, 0);
    EXPECT_EQ(a.soort, Antwoordoordeel::akkoord);
    // Asking 12 back: Anna gains nothing, refused.
    EXPECT_EQ(beoordeelAntwoord(b, sp, 1, 2, 15, {12}, 0).soort, Antwoordoordeel::geweigerd);
}

// --- Suggestion ------------------------------------------------------------------------------

TEST_F(Ruilregels, SuggestionTakesWhatThePartnerWantsMost) {
    personen({1});
    geef(1, {2, 20, 6});
    geef(2, {17, 19});
    Ruilmerken merk{};
    EXPECT_EQ(ruilsuggestie(b, sp, 1, 2, merk), 20);
    // Anna wants a street of group 4 herself: the next best, the station.
    merk[17] = 1;
    EXPECT_EQ(ruilsuggestie(b, sp, 1, 2, merk), 6);
}

TEST_F(Ruilregels, NoSuggestionWhenNothingGainsTen) {
    personen({1});
    geef(1, {2, 7});  // lone streets in groups with unsold streets: worth nothing to anybody
    Ruilmerken merk{};
    EXPECT_EQ(ruilsuggestie(b, sp, 1, 2, merk), 0);
    // A street with buildings elsewhere in its group is never suggested.
    geef(1, {6, 17});
    geef(2, {19});
    sp.huizen[19] = 1;
    EXPECT_EQ(ruilsuggestie(b, sp, 1, 2, merk), 6);
}

// --- The computer buyer ----------------------------------------------------------------------

TEST_F(Ruilregels, ComputerBuyer) {
    struct G {
        int s, prijs;
        double geld, r1, r2;
        bool koopt;
    } gevallen[] = {
        {12, 850, 1000, 0.999, 0.999, false},  // 0.8 x 1000 + 41 = 841
        {12, 841, 1000, 0.999, 0.999, true},
        {12, 841, 1000, 0.999, 0.97, false},  // + 40 only
        {12, 700, 1000, 0.0, 0.0, true},
        {38, 902, 5000, 0.999, 0.999, false},  // above 860 + 41
        {38, 901, 5000, 0.999, 0.999, true},
        {38, 861, 5000, 0.0, 0.999, false},  // threshold 860
        {17, 3000, 3000, 0.0, 0.0, true},    // group 4: any price it can pay
        {19, 1500, 1600, 0.0, 0.0, true},
        {6, 501, 5000, 0.999, 0.999, false},  // a station above 500
        {6, 500, 5000, 0.999, 0.999, true},
        {13, 300, 500, 0.999, 0.999, false},  // a utility above half the cash
        {13, 250, 500, 0.999, 0.999, true},
    };
    for (const auto& c : gevallen)
        EXPECT_EQ(computerKooptStraat(b, c.s, c.prijs, c.geld, c.r1, c.r2), c.koopt)
            << c.s << " at " << c.prijs << " with " << c.geld;
}

// --- The quick gain against the plain one ---------------------------------------------------

TEST_F(Ruilregels, QuickGainIsThePlainDifferenceOnManyPositions) {
    Random r(7);
    for (int positie = 0; positie < 400; ++positie) {
        for (int s = 1; s <= kVelden; ++s)
            sp.eigenaar[size_t(s)] = isKoopbaar(b, s) ? r.draw(5) - 1 : 0;
        for (int p = 1; p <= 4; ++p)
            sp.spelergeld[size_t(p)] = float(r.draw(4000));
        for (int p = 1; p <= 4; ++p)
            for (int s = 1; s <= kVelden; ++s)
                ASSERT_EQ(winstVan(b, sp, p, s), int(std::nearbyint(plainWinst(p, s))))
                    << "position " << positie << " player " << p << " square " << s;
    }
}

// The swap's gains are worked out from the two groups that change; they must be the plain
// differences of the whole holdings, to the last bit.
TEST_F(Ruilregels, SwapGainsAreThePlainDifferences) {
    Random r(5);
    Bord& bord = g.bord;
    for (int s = 1; s <= kVelden; ++s)
        bord.prijs[size_t(s)] += float(r.draw(9)) / 10.0f;
    for (int positie = 0; positie < 400; ++positie) {
        for (int s = 1; s <= kVelden; ++s)
            sp.eigenaar[size_t(s)] = isKoopbaar(b, s) ? r.draw(5) - 1 : 0;
        for (int p = 1; p <= 4; ++p)
            sp.spelergeld[size_t(p)] = float(r.draw(4000));
        const int w = r.draw(kVelden), f = r.draw(kVelden);
        const int c = sp.eigenaar[size_t(f)], o = sp.eigenaar[size_t(w)];
        if (c == 0 || o == 0 || c == o || !isKoopbaar(b, w) || !isKoopbaar(b, f)) continue;
        Eigenaars na = sp.eigenaar;
        na[size_t(w)] = c;
        na[size_t(f)] = o;
        const Ruilwinsten rw = swapwinsten(b, sp, c, o, w, f);
        ASSERT_EQ(rw.gc, bezitwaarde(b, sp, na, c) - bezitwaarde(b, sp, c)) << positie;
        ASSERT_EQ(rw.go, bezitwaarde(b, sp, na, o) - bezitwaarde(b, sp, o)) << positie;
    }
}

// The offer of a computer owner, the plain way: every gain, the whole list sorted, walked from
// the top. The quick one sorts only on a tie for the highest gain; it must pick the same square.
TEST_F(Ruilregels, OfferIsThePlainWalkOfTheSortedList) {
    Random r(9);
    int gevonden = 0;
    for (int positie = 0; positie < 600; ++positie) {
        for (int s = 1; s <= kVelden; ++s)
            sp.eigenaar[size_t(s)] = isKoopbaar(b, s) ? r.draw(3) - 1 : 0;
        for (int s = 1; s <= kVelden; ++s)
            sp.huizen[size_t(s)] = int16_t(r.draw(10) == 1 ? 1 : 0);
        sp.spelergeld[1] = float(r.draw(3000));
        sp.spelergeld[2] = float(r.draw(3000));
        const int w = r.draw(kVelden);
        if (!isStraat(b, w) || sp.eigenaar[size_t(w)] != 2) continue;
        Ruillijst l;
        for (int i = 1; i <= kVelden; ++i) {
            l.volgorde[size_t(i)] = int16_t(i);
            if (sp.eigenaar[size_t(i)] == 1 && sp.huizen[size_t(i)] == 0)
                l.winst[size_t(i)] = int16_t(std::nearbyint(plainWinst(2, i)));
        }
        plainSort(l);
        int plain = 0;
        for (int k = 1; k <= kVelden; ++k) {
            const int f = l.volgorde[size_t(k)];
            if (l.winst[size_t(k)] < 10 || sp.eigenaar[size_t(f)] != 1) break;
            if (isStraat(b, f) && groepnummer(b, f) == groepnummer(b, w)) continue;
            plain = f;
            break;
        }
        ASSERT_EQ(ruilaanbod(b, sp, 1, 2, w), plain) << "position " << positie;
        gevonden += plain != 0;
    }
    EXPECT_GT(gevonden, 20);  // the positions do lead to offers, not only to none
}

}  // namespace
