// A computer player's end of turn: redeeming mortgages and building.

#include "property/computerbouw.h"
#include "property/bouwregels.h"
#include "property/computereinde.h"
#include "property/geldnoodspel.h"
#include "state/bordregels.h"
#include "state/random.h"

namespace {

struct ComputerBouw : GeldnoodSpel {
    void SetUp() override {
        GeldnoodSpel::SetUp();
        spelers({true, false});
    }
    Computereinde::Uitkomst einde() { return e.computereinde().eindeBeurt(); }
    int gebouwen() const {
        int n = 0;
        for (int s = 1; s <= kVelden; ++s)
            n += sp.huizen[size_t(s)];
        return n;
    }
};

using Uitkomst = Computereinde::Uitkomst;

struct Aflossing {
    const char* wat;
    float geld;
    int rente;
    bool afgelost;
    float over;
};

TEST_F(ComputerBouw, RedeemsWhenFiftyStaysInHand) {
    // Square 7 costs 100: its mortgage is 50 to redeem, 55 with interest.
    const Aflossing gevallen[] = {
        {"120 in cash", 120, 0, true, 70},       {"with interest", 120, 1, true, 65},
        {"100 in cash", 100, 0, false, 100},     {"105 with interest", 105, 1, false, 105},
        {"106 with interest", 106, 1, true, 51},
    };
    for (const Aflossing& a : gevallen) {
        SCOPED_TRACE(a.wat);
        SetUp();
        sp.eigenaar.fill(0);
        geef(1, {7});
        sp.hypotheek[7] = 1;
        geld(1) = a.geld;
        sp.hypotheekrente = int16_t(a.rente);
        EXPECT_EQ(einde(), Uitkomst::klaar);  // too little left to trade
        EXPECT_EQ(sp.hypotheek[7], a.afgelost ? 0 : 1);
        EXPECT_FLOAT_EQ(geld(1), a.over);
        EXPECT_EQ(scherm.geluiden.contains("Hypotheek weg.wav"), a.afgelost);
    }
}

TEST_F(ComputerBouw, RedeemsBuiltGroupsFirstThenStreetsThenTheRest) {
    // Enough for one redemption only: the square whose group is being built on comes first,
    // though it lies beyond the others.
    geef(1, {6, 12, 27, 28, 30});
    geef(2, {14, 15});
    sp.huizen[28] = 1;  // group 6 stands built on 28 alone, a position from a loaded game
    for (int s : {6, 12, 27, 30})
        sp.hypotheek[size_t(s)] = 1;
    geld(1) = 190;  // 27 costs 130 to redeem, then 60 are left
    EXPECT_EQ(computerLostAf(g.bord, sp, 1), 1);
    EXPECT_EQ(sp.hypotheek[27], 0);
    EXPECT_EQ(sp.hypotheek[30], 1);
    // Next: a street (12, 70) before the station (6, 100).
    geld(1) = 125;
    EXPECT_EQ(computerLostAf(g.bord, sp, 1), 1);
    EXPECT_EQ(sp.hypotheek[12], 0);
    EXPECT_EQ(sp.hypotheek[6], 1);
}

TEST_F(ComputerBouw, BuildsEvenlyKeepingAHundred) {
    geef(1, {2, 4});
    geld(1) = 420;
    EXPECT_EQ(einde(), Uitkomst::klaar);
    EXPECT_EQ(sp.huizen[2], 3);
    EXPECT_EQ(sp.huizen[4], 3);
    EXPECT_FLOAT_EQ(geld(1), 120);
    EXPECT_EQ(scherm.geluiden, QStringList{"Huizenbouw.wav"});
}

// At the handover each redemption and each square built on is one line in the game's history,
// in the game's language; no message box holds the game up for it.
TEST_F(ComputerBouw, EachRedemptionAndBuildingIsALineInTheHistory) {
    const auto geschreven = [&] {
        QStringList r;
        const Geschiedenis& h = e.geschiedenis();
        for (int i = 0; i < h.aantal(); ++i)
            r << h.melding(i).tekst;
        return r;
    };
    const auto bevat = [&](const QStringList& regels) {
        const QStringList h = geschreven();
        const qsizetype i = h.indexOf(regels.front());
        EXPECT_GE(i, 0) << h.join(u'|').toStdString();
        EXPECT_EQ(h.mid(i, regels.size()), regels);
        for (const QString& r : regels)
            EXPECT_EQ(h.count(r), 1) << r.toStdString();
    };
    const QString a = g.bord.straatnaam[2], b = g.bord.straatnaam[4], c = g.bord.straatnaam[7];
    geef(1, {2, 4, 7});
    sp.hypotheek[7] = 1;
    sp.hypotheekrente = 0;
    geld(1) = 475;  // 50 to redeem, then six houses at 50 while more than 150 is left
    e.volgendeknopClick();
    EXPECT_EQ(sp.beurt, 2);
    EXPECT_EQ(sp.huizen[2], 3);
    bevat({"Anna lost de hypotheek op " + c + " af.", "Anna bouwt 3 huizen op " + a + ".",
           "Anna bouwt 3 huizen op " + b + "."});
    EXPECT_TRUE(scherm.berichten.empty());

    // A house and the hotel on top in one turn, and a hotel alone; in English.
    zetTaal(g, 2);
    sp.beurt = 1;
    sp.huizen[2] = 3;
    sp.huizen[4] = 4;
    geld(1) = 500;
    e.volgendeknopClick();
    bevat({"Anna builds 1 house and a hotel on " + a + ".", "Anna builds a hotel on " + b + "."});
    EXPECT_TRUE(scherm.berichten.empty());

    // Nothing done, nothing written.
    const int voor = e.geschiedenis().aantal();
    sp.beurt = 1;
    e.volgendeknopClick();
    for (int i = voor; i < e.geschiedenis().aantal(); ++i)
        EXPECT_FALSE(e.geschiedenis().melding(i).tekst.contains(QStringLiteral("builds")));
}

TEST_F(ComputerBouw, CheapGroupsFirstAndUpToHotels) {
    // Orange (group 4) is built before light purple (3).
    geef(1, {12, 14, 15, 17, 19, 20});
    geld(1) = 1700;
    EXPECT_EQ(computerBouwt(g.bord, sp, 1), 15);
    for (int s : {17, 19, 20})
        EXPECT_EQ(sp.huizen[size_t(s)], 5) << s;
    EXPECT_EQ(sp.huizen[12], 0);
    EXPECT_FLOAT_EQ(geld(1), 200);  // not more than price plus 100
    // With more money light purple gets its hotels too.
    geld(1) = 1700;
    EXPECT_EQ(computerBouwt(g.bord, sp, 1), 15);
    for (int s : {12, 14, 15})
        EXPECT_EQ(sp.huizen[size_t(s)], 5) << s;
}

TEST_F(ComputerBouw, OnlyOnCompleteOwnGroupsAndNotOnAMortgage) {
    geef(1, {7, 9, 38});
    geef(2, {10, 40});
    geef(1, {2, 4});
    sp.hypotheek[4] = 1;
    geld(1) = 5000;
    // Group 1 is complete, but 4 stays bare under its mortgage, so 2 gets no more than one.
    EXPECT_EQ(computerBouwt(g.bord, sp, 1), 1);
    EXPECT_EQ(sp.huizen[2], 1);
    EXPECT_EQ(sp.huizen[4], 0);
    EXPECT_EQ(gebouwen(), 1);
}

struct Voorraadgeval {
    const char* wat;
    int onbeperkt;
    int huizenElders;  // houses standing on another player's streets
    int hotelsElders;
    int verwachtGebouwd;
};

TEST_F(ComputerBouw, BankSupplyLimitsBuilding) {
    const Voorraadgeval gevallen[] = {
        {"34 houses out", 0, 34, 0, 0},
        {"33 houses out", 0, 33, 0, 1},
        {"unlimited", 1, 34, 0, 10},
    };
    for (const Voorraadgeval& v : gevallen) {
        SCOPED_TRACE(v.wat);
        SetUp();
        sp.eigenaar.fill(0);
        sp.huizen.fill(0);
        sp.onbeperktbouwen = int16_t(v.onbeperkt);
        // Player 2 holds the other groups with houses to make up the count.
        int rest = v.huizenElders;
        for (int s : {12, 14, 15, 17, 19, 20, 22, 24, 25, 27, 28}) {
            geef(2, {s});
            const int h = std::min(rest, 4);
            sp.huizen[size_t(s)] = int16_t(h);
            rest -= h;
        }
        geef(1, {2, 4});
        geld(1) = 5000;
        EXPECT_EQ(computerBouwt(g.bord, sp, 1), v.verwachtGebouwd);
    }
}

TEST_F(ComputerBouw, ThirteenHotelsStopTheFourthHouseFromBecomingOne) {
    for (int s : {12, 14, 15, 17, 19, 20, 22, 24, 25, 27, 28, 30, 32}) {
        geef(2, {s});
        sp.huizen[size_t(s)] = 5;
    }
    geef(1, {2, 4});
    sp.huizen[2] = 4;
    sp.huizen[4] = 4;
    geld(1) = 5000;
    EXPECT_EQ(computerBouwt(g.bord, sp, 1), 0);
    sp.onbeperktbouwen = 1;
    EXPECT_EQ(computerBouwt(g.bord, sp, 1), 2);
}

TEST_F(ComputerBouw, WaitingRuleHoldsBackUntilSomeoneBuilds) {
    sp.wachtenmetbouwen = 1;
    geef(1, {2, 4});
    sp.hypotheek[2] = 1;
    geld(1) = 1000;
    EXPECT_EQ(einde(), Uitkomst::gewacht);
    EXPECT_EQ(sp.hypotheek[2], 0);  // redeeming is not held back
    EXPECT_EQ(gebouwen(), 0);
    EXPECT_EQ(scherm.geluiden, QStringList{"Hypotheek weg.wav"});

    sp.huizen[10] = 1;  // a building elsewhere lifts the rule
    sp.eigenaar[10] = 2;
    EXPECT_NE(einde(), Uitkomst::gewacht);
    EXPECT_GT(gebouwen(), 1);
}

TEST_F(ComputerBouw, WaitingRuleEndsWhenEverythingIsSold) {
    sp.wachtenmetbouwen = 1;
    for (int s = 1; s <= kVelden; ++s)
        if (g.bord.prijs[size_t(s)] != 0) sp.eigenaar[size_t(s)] = 2;
    geef(1, {2, 4});
    geld(1) = 1000;
    EXPECT_FALSE(wachtMetBouwen(g.bord, sp));
    EXPECT_NE(einde(), Uitkomst::gewacht);
}

TEST_F(ComputerBouw, PersonsAreLeftAlone) {
    sp.computerspeler[1] = 0;
    geef(1, {2, 4});
    geld(1) = 1000;
    EXPECT_EQ(einde(), Uitkomst::geenComputer);
    EXPECT_EQ(gebouwen(), 0);
}

TEST_F(ComputerBouw, TradesOnlyAfterATurnWithoutDoublesAndWithMoneyToSpare) {
    struct {
        const char* wat;
        float geld;
        int dubbel;
        Uitkomst uit;
    } const gevallen[] = {
        {"180 and no doubles", 180, 0, Uitkomst::magRuilen},
        {"179", 179, 0, Uitkomst::klaar},
        {"after doubles", 1000, 1, Uitkomst::klaar},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.wat);
        SetUp();
        geef(1, {2});  // nothing to build on: the money stays as it is
        geld(1) = c.geld;
        sp.dubbelteller = int16_t(c.dubbel);
        EXPECT_EQ(einde(), c.uit);
        EXPECT_FLOAT_EQ(geld(1), c.geld);
    }
}

// The plain walk: five whole rounds over every group of the cheap-first order, every level and
// square, the group's completeness asked for every street and the bank's supply counted for
// every building. The computer's own walk skips what cannot change its answer; on any position
// it must build the same buildings and pay the same.
int plainBouwt(const Bord& b, Spel& sp, int p) {
    static constexpr int kGroepen[8] = {4, 3, 2, 1, 5, 6, 7, 8};
    int n = 0;
    for (int ronde = 1; ronde <= 5; ++ronde)
        for (int g : kGroepen)
            for (int niveau = 1; niveau <= 5; ++niveau)
                for (int s = 5 * (g - 1) + 1; s <= 5 * g; ++s) {
                    bool heel = false;
                    for (int t = 5 * (g - 1) + 1; t <= 5 * g; ++t)
                        heel = heel || (isStraat(b, t) && sp.eigenaar[size_t(t)] == p &&
                                        groepcompleet(b, sp, t) == 1);
                    if (!heel || sp.eigenaar[size_t(s)] != p || sp.huizen[size_t(s)] >= niveau ||
                        sp.hypotheek[size_t(s)] != 0 || !isStraat(b, s) ||
                        !(sp.spelergeld[size_t(p)] > huisprijs(g) + 100) ||
                        !gelijkBijbouwen(b, sp, s) || voorraadVoor(sp, s) != VoorraadGrens::vrij)
                        continue;
                    sp.spelergeld[size_t(p)] -= float(huisprijs(g));
                    ++sp.huizen[size_t(s)];
                    ++n;
                }
    return n;
}

TEST_F(ComputerBouw, BuildsWhatThePlainWalkBuildsOnManyPositions) {
    Random r(31);
    int gebouwd = 0, opraken = 0;
    for (int positie = 0; positie < 3000; ++positie) {
        for (int s = 1; s <= kVelden; ++s) {
            // Few owners, so that groups are often whole; buildings and mortgages here and there.
            sp.eigenaar[size_t(s)] = isKoopbaar(g.bord, s) ? r.draw(3) - 1 : 0;
            // Every third position is crowded, so that the bank runs short.
            const int kans = positie % 3 == 0 ? 1 : 3;
            sp.huizen[size_t(s)] =
                int16_t(isStraat(g.bord, s) && r.draw(kans) == 1 ? r.draw(6) - 1 : 0);
            sp.hypotheek[size_t(s)] = int16_t(r.draw(12) == 1);
        }
        sp.onbeperktbouwen = int16_t(r.draw(4) == 1);
        const float geld = float(r.draw(5000));
        Spel plain = sp;
        Spel eigen = sp;
        plain.spelergeld[1] = eigen.spelergeld[1] = geld;
        const int n = plainBouwt(g.bord, plain, 1);
        ASSERT_EQ(computerBouwt(g.bord, eigen, 1), n) << "position " << positie;
        ASSERT_EQ(eigen.huizen, plain.huizen) << "position " << positie;
        ASSERT_EQ(eigen.spelergeld, plain.spelergeld) << "position " << positie;
        gebouwd += n > 0;
        const Voorraad op = opHetBord(eigen);
        opraken += n > 0 && eigen.onbeperktbouwen == 0 &&
                   (op.huizen >= kHuizenVoorraad || op.hotels >= kHotelsVoorraad);
    }
    // The positions do lead to building, and some of it up to what the bank has.
    EXPECT_GT(gebouwd, 300);
    EXPECT_GT(opraken, 10);
}

}  // namespace
