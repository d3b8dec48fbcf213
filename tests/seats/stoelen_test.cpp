// The seats of a game: who answers for each player, how the computer strategies decide, and that
// a random computer only ever does what the rules allow.

#include "port/stoel.h"
#include "property/bouwregels.h"
#include "property/schuldregels.h"
#include "seats/maakstoel.h"
#include "seats/standaard.h"
#include "seats/willekeurig.h"
#include "state/bordregels.h"
#include "state/game.h"
#include "state/invarianten.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Sets up four players on board 1, each with 1500 on square 1 and none a computer until computer()
// marks one. Stoelen builds computer seats through maakComputerstoel.
struct Tafel : ::testing::Test {
    Game g;
    FakeScherm scherm;
    // Members are built in the order they are declared, so g and scherm already exist when stoelen
    // takes them.
    Stoelen stoelen{g, scherm, maakComputerstoel};
    Spel& sp = g.spel;

    void SetUp() override {
        zetTaal(g, 1);
        zetBord(g, 1);
        sp.aantalspelers = QStringLiteral("4");
        for (int p = 1; p <= 4; ++p) {
            sp.spelernaam[size_t(p)] = QStringLiteral("P%1").arg(p);
            sp.spelergeld[size_t(p)] = 1500;
            sp.spelerplek[size_t(p)] = 1;
        }
        sp.beurt = 1;
        sp.ronde = 1;
        sp.spelbezig = 1;
        // Every stack gets the order 1, 2, …, kKaarten with its pointer on the first card, so the
        // card order is fixed.
        for (int d = 1; d <= kStapels; ++d) {
            for (int k = 1; k <= kKaarten; ++k)
                sp.kaartvolgorde[size_t(k)][size_t(d)] = int16_t(k);
            sp.kaartwijzer[size_t(d)] = 1;
        }
    }
    // Marks player p as a computer and stores its strategy as the byte that the seat lookup reads
    // back.
    void computer(int p, Strategie s) {
        sp.computerspeler[size_t(p)] = 1;
        sp.strategie[size_t(p)] = uint8_t(s);
    }
};

TEST_F(Tafel, APersonSitsWhereNoComputerDoesAndAnswersThroughThePort) {
    computer(2, Strategie::standaard);
    EXPECT_FALSE(stoelen(1).isComputer());
    EXPECT_TRUE(stoelen(2).isComputer());
    // Outside the players there is nobody to ask but the screen.
    EXPECT_FALSE(stoelen(0).isComputer());
    EXPECT_FALSE(stoelen(7).isComputer());

    // The answers are used in order: Nee answers the purchase question and Ja the chance question.
    // Each question also leaves one entry in berichten.
    scherm.antwoorden = {Antwoord::Nee, Antwoord::Ja};
    EXPECT_FALSE(stoelen(1).kooptStraat(g, 1, 12, 100, QStringLiteral("Koop je het?")));
    EXPECT_TRUE(stoelen(1).kiestKans(g, 1, QStringLiteral("Kans?")));
    ASSERT_EQ(scherm.berichten.size(), 2u);
    EXPECT_EQ(scherm.berichten[0].tekst, QStringLiteral("Koop je het?"));
    // A computer is asked nothing on screen.
    stoelen(2).toon(QStringLiteral("voor een mens"), {}, Icoon::Geen);
    EXPECT_TRUE(stoelen(2).kiestKans(g, 2, QStringLiteral("Kans?")));
    EXPECT_EQ(scherm.berichten.size(), 2u);
}

TEST_F(Tafel, EachComputerPlaysItsStrategyAndKeepsItsSeatUntilTheStrategyChanges) {
    computer(2, Strategie::standaard);
    computer(3, Strategie::willekeurig);
    // Keeps the seat's address to show that a second lookup with the strategy unchanged returns
    // the same object. Changing sp.strategie[2] then gives a seat with the new strategy.
    Stoel* twee = &stoelen(2);
    EXPECT_EQ(twee->strategie(), Strategie::standaard);
    EXPECT_EQ(stoelen(3).strategie(), Strategie::willekeurig);
    EXPECT_EQ(&stoelen(2), twee);
    sp.strategie[2] = uint8_t(Strategie::willekeurig);
    EXPECT_EQ(stoelen(2).strategie(), Strategie::willekeurig);
}

TEST_F(Tafel, SeatsFollowTheirPlayersWhenOneLeaves) {
    for (int p = 1; p <= 4; ++p)
        computer(p, Strategie::willekeurig);
    // After verwijder(2), every player above 2 moves down one and takes its seat along. The object
    // that answered for 3 now answers for 2, and 4's answers for 3.
    stoelen.zaai(11);
    Stoel* drie = &stoelen(3);
    Stoel* vier = &stoelen(4);
    stoelen.verwijder(2);
    EXPECT_EQ(&stoelen(2), drie);
    EXPECT_EQ(&stoelen(3), vier);
}

// Four seeds times kMaxSpelers players must give as many distinct values, with no collision in the
// set. The same seed and player must also give the same value each time.
TEST(Stoelzaad, EverySeatAndSeedGivesItsOwnStream) {
    std::set<uint64_t> gezien;
    for (uint64_t zaad : {0ull, 1ull, 2ull, 12345ull})
        for (int p = 1; p <= kMaxSpelers; ++p)
            gezien.insert(Stoelen::zaadVoor(zaad, p));
    EXPECT_EQ(gezien.size(), 4u * kMaxSpelers);
    EXPECT_EQ(Stoelen::zaadVoor(5, 2), Stoelen::zaadVoor(5, 2));
}

TEST_F(Tafel, AFreshSeedStartsEveryComputerAfresh) {
    computer(2, Strategie::willekeurig);
    // Draws 40 chance answers from player 2's random seat. Reseeding with 3 repeats the sequence
    // exactly; seed 4 changes it.
    const auto keuzes = [&] {
        std::vector<bool> k;
        for (int i = 0; i < 40; ++i)
            k.push_back(stoelen(2).kiestKans(g, 2, {}));
        return k;
    };
    stoelen.zaai(3);
    const auto a = keuzes();
    stoelen.zaai(3);
    EXPECT_EQ(keuzes(), a);
    stoelen.zaai(4);
    EXPECT_NE(keuzes(), a);
}

// Each strategy's name maps back to that strategy. The lookup is case-sensitive, so "Standard" is
// refused, and unknown or empty names give an empty result.
TEST(Strategienamen, ReadBackAndRefuseWhatTheyDoNotKnow) {
    for (int i = 0; i < kStrategieen; ++i)
        EXPECT_EQ(strategieVanNaam(strategienaam(Strategie(i))), Strategie(i));
    EXPECT_EQ(strategienaam(Strategie::willekeurig), QStringLiteral("random"));
    EXPECT_EQ(strategienaam(Strategie::sterk), QStringLiteral("strong"));
    EXPECT_FALSE(strategieVanNaam(QStringLiteral("clever")));
    EXPECT_FALSE(strategieVanNaam(QStringLiteral("Standard")));
    EXPECT_FALSE(strategieVanNaam(QString()));
}

// --- The standard computer ---------------------------------------------------------------------

TEST_F(Tafel, TheStandardComputerBuysOnMortgagesFromTheTopDown) {
    Standaardcomputer c(1);
    struct Geval {
        float geld;
        std::vector<int> eigen;
        std::vector<int> hypotheken;
    };
    // Squares 40 (price 400), 38 (350) and the station 36 (200) are free; buying square 32 (300).
    const std::vector<Geval> gevallen = {
        {400, {40, 38}, {}},              // cash enough: nothing mortgaged
        {200, {40, 38, 36}, {40}},        // 200 + 200 > 300
        {50, {40, 38, 36}, {40, 38}},     // 50 + 200 = 250, + 175 = 425
        {10, {36}, {}},                   // 10 + 100 does not reach 300: nothing mortgaged
        {50, {40, 38, 36, 2}, {40, 38}},  // it stops once the cash exceeds the price
    };
    // Owners and mortgages are cleared for each case so nothing carries over. kopen is expected in
    // every case, even the one with 10 cash.
    for (const Geval& geval : gevallen) {
        sp.eigenaar.fill(0);
        sp.hypotheek.fill(0);
        for (int s : geval.eigen)
            sp.eigenaar[size_t(s)] = 1;
        sp.spelergeld[1] = geval.geld;
        const Aankoop a = c.koopt(g, 1, 32);
        EXPECT_TRUE(a.kopen);
        EXPECT_EQ(a.hypotheken, geval.hypotheken) << geval.geld;
    }
}

// Square 0 is the cell. With cash and no card it pays; with a card it uses the card; at 49 cash it
// throws instead.
TEST_F(Tafel, TheStandardComputerLeavesJailWhileSquaresAreForSale) {
    Standaardcomputer c(1);
    sp.spelerplek[1] = 0;
    EXPECT_EQ(c.celkeuze(g, 1), Celkeuze::betalen);
    sp.vrijkaarten[1] = 1;
    EXPECT_EQ(c.celkeuze(g, 1), Celkeuze::kaart);
    sp.vrijkaarten[1] = 0;
    sp.spelergeld[1] = 49;
    EXPECT_EQ(c.celkeuze(g, 1), Celkeuze::gooien);
    sp.spelergeld[1] = 1500;
    // Two squares or fewer left for sale: it stays and throws.
    for (int s = 1; s <= kVelden; ++s)
        if (g.bord.prijs[size_t(s)] != 0) sp.eigenaar[size_t(s)] = 2;
    sp.eigenaar[2] = 0;
    sp.eigenaar[4] = 0;
    EXPECT_EQ(c.celkeuze(g, 1), Celkeuze::gooien);
}

// --- The random computer -----------------------------------------------------------------------

// A game in the middle: P1 holds two whole groups with some houses and a mortgage, the others a
// few squares each.
void middenspel(Game& g) {
    // Player 1 holds groups 1 (2, 4) and 2 (7, 9, 10) whole, with 1, 1 and 2 houses on group 2,
    // plus 13 under mortgage. Players 2 and 3 hold four squares each.
    Spel& sp = g.spel;
    for (int s : {2, 4, 6, 7, 9, 10, 12, 13})
        sp.eigenaar[size_t(s)] = 1;
    for (int s : {15, 16, 17, 19})
        sp.eigenaar[size_t(s)] = 2;
    for (int s : {22, 24, 25, 26})
        sp.eigenaar[size_t(s)] = 3;
    sp.huizen[7] = 1;
    sp.huizen[9] = 1;
    sp.huizen[10] = 2;
    sp.hypotheek[13] = 1;
}

TEST_F(Tafel, TheRandomComputerOnlyBuildsAndRedeemsWithinTheRules) {
    middenspel(g);
    const Spel begin = sp;
    int gebouwd = 0;
    int afgelost = 0;
    for (uint64_t zaad = 1; zaad <= 300; ++zaad) {
        sp = begin;
        // Cash runs from 100 to 1543 in steps of 37 as zaad % 40 cycles. For example, seed 1 gives
        // 137 and seed 40 gives 100.
        sp.spelergeld[1] = float(100 + 37 * (zaad % 40));
        Willekeurigecomputer c(zaad);
        const double voor = vermogen(g);
        afgelost += c.lostAf(g.bord, sp, 1);
        gebouwd += c.bouwt(g.bord, sp, 1);
        EXPECT_GE(sp.spelergeld[1], 0) << zaad;
        const auto fout = schendingVan(g);
        EXPECT_FALSE(fout) << zaad << ": " << fout.value_or(QString()).toStdString();
        // Even building within each whole group.
        for (int s : {2, 4, 7, 9, 10})
            for (int t : {2, 4, 7, 9, 10}) {
                if (groepnummer(g.bord, s) != groepnummer(g.bord, t)) continue;
                EXPECT_LE(std::abs(sp.huizen[size_t(s)] - sp.huizen[size_t(t)]), 1) << zaad;
            }
        // Building spends what it is worth at half price; redeeming costs the interest.
        EXPECT_LE(vermogen(g), voor + 0.01) << zaad;
    }
    // Over 300 seeds it both builds and redeems, and sometimes does neither.
    EXPECT_GT(gebouwd, 0);
    EXPECT_GT(afgelost, 0);
}

TEST_F(Tafel, TheRandomComputerRaisesMoneyOnlyByLegalStepsOrGoesBankrupt) {
    middenspel(g);
    sp.schuldeiser = 2;
    const Spel begin = sp;
    int failliet = 0;
    for (uint64_t zaad = 1; zaad <= 200; ++zaad) {
        sp = begin;
        sp.spelergeld[1] = 10;
        // Debts run from 55 (seed 1) to 1050 (seed 200), against 10 in cash.
        sp.schuld = int16_t(50 + 5 * zaad);
        Willekeurigecomputer c(zaad);
        const Schuldplan plan = c.inSchuld(g, 1);
        if (plan.soort == Schuldplan::Soort::failliet) {
            ++failliet;
            continue;
        }
        ASSERT_EQ(plan.soort, Schuldplan::Soort::stappen);
        // Replays the plan step by step. A building step must name a square with a house that can
        // come off evenly, and a mortgage step must pass kanHypotheek; otherwise the test stops on
        // that seed.
        for (const Geldstap& stap : plan.stappen) {
            if (stap.soort == Geldstap::Soort::gebouw) {
                ASSERT_TRUE(sp.huizen[size_t(stap.veld)] > 0 &&
                            gelijkAfbreken(g.bord, sp, stap.veld))
                    << zaad;
                verkoopGebouw(g.bord, sp, 1, stap.veld);
            } else {
                ASSERT_TRUE(kanHypotheek(g.bord, sp, 1, stap.veld)) << zaad;
                zetHypotheek(g.bord, sp, 1, stap.veld);
            }
        }
        // After the replay, the cash must exceed the debt.
        EXPECT_GT(sp.spelergeld[1], sp.schuld) << zaad;
        EXPECT_FALSE(schendingVan(g)) << zaad;
    }
    // The largest debts are more than everything can bring.
    EXPECT_GT(failliet, 0);
    EXPECT_LT(failliet, 200);
}

// Player 1 sits in the cell with 30 cash. Without a card, throwing is its only choice; with one,
// the seeds must spread over throwing and the card. Square 40 is out of reach at 30 with nothing
// to mortgage, while at 1500 the seeds must both buy and decline.
TEST_F(Tafel, TheRandomComputersChoicesAreLegalAndVaried) {
    sp.spelerplek[1] = 0;
    sp.spelergeld[1] = 30;
    std::set<Celkeuze> cel;
    std::set<bool> koop;
    for (uint64_t zaad = 1; zaad <= 100; ++zaad) {
        Willekeurigecomputer c(zaad);
        sp.vrijkaarten[1] = 0;
        // Neither card nor money for the fine: it can only throw.
        EXPECT_EQ(c.celkeuze(g, 1), Celkeuze::gooien);
        sp.vrijkaarten[1] = 1;
        cel.insert(c.celkeuze(g, 1));
        // Short of money with nothing to mortgage: it cannot buy.
        EXPECT_FALSE(c.koopt(g, 1, 40).kopen);
        sp.spelergeld[1] = 1500;
        koop.insert(c.koopt(g, 1, 40).kopen);
        sp.spelergeld[1] = 30;
    }
    EXPECT_EQ(cel, (std::set<Celkeuze>{Celkeuze::gooien, Celkeuze::kaart}));
    EXPECT_EQ(koop, (std::set<bool>{false, true}));
}

}  // namespace
