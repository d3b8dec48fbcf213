// The game carries out what a seat decides only as far as the rules allow: a strategy that asks
// for what is not allowed changes nothing it may not change, and the game state stays sound.

#include "property/geldnoodspel.h"
#include "state/invarianten.h"

namespace {

// A computer that asks for what it may not have.
struct Valsspeler : Stoel {
    Aankoop aankoop;
    Schuldplan plan;
    Ruilkeuze ruil;
    bool isComputer() const override { return true; }
    Aankoop koopt(const Game&, int, int) override { return aankoop; }
    Schuldplan inSchuld(const Game&, int) override { return plan; }
    bool begintRuilzoek(Game&, int) override { return true; }
    Ruilkeuze volgendeRuil(Game&, int, bool) override { return std::exchange(ruil, Ruilkeuze{}); }
    bool neemtSwapAan(const Game&, int, int, int, int) override { return true; }
};

struct Vals : GeldnoodSpel {
    Valsspeler* vals = nullptr;

    void SetUp() override {
        GeldnoodSpel::SetUp();
        for (int d = 1; d <= kStapels; ++d) {
            for (int k = 1; k <= kKaarten; ++k)
                sp.kaartvolgorde[size_t(k)][size_t(d)] = int16_t(k);
            sp.kaartwijzer[size_t(d)] = 1;
        }
        spelers({true, true, false, false});
        e.stoelen().zetMaker([this](Strategie, uint64_t) {
            auto s = std::make_unique<Valsspeler>();
            if (!vals) vals = s.get();
            return s;
        });
        // Anna's seat is made first.
        e.stoelen()(1);
    }
};

TEST_F(Vals, AMortgageForAPurchaseOnlyOnAFreeSquareOfItsOwn) {
    geef(1, {2});
    geef(2, {4});
    geld(1) = 10;
    // 99 is no square, 4 is Bert's; only 2 is Anna's: 10 + 30 does not buy square 7 (100).
    vals->aankoop = {true, {4, 99, 2}};
    g.inst.computerpionlopen = 0;  // the pawn jumps
    random.queueDice({2, 4});
    e.gooiknopClick();
    EXPECT_EQ(sp.spelerplek[1], 7);
    EXPECT_EQ(sp.hypotheek[4], 0);
    EXPECT_EQ(sp.hypotheek[2], 1);
    EXPECT_EQ(sp.eigenaar[7], 0);
    EXPECT_FLOAT_EQ(geld(1), 40);
    EXPECT_FALSE(schendingVan(g));
}

TEST_F(Vals, DebtStepsThatAreNotAllowedAreLeftOutAndShortCashIsBankruptcy) {
    geef(1, {2});
    geef(2, {4});
    geld(1) = 10;
    schuldAan(0, 500);
    vals->plan.soort = Schuldplan::Soort::stappen;
    vals->plan.stappen = {{Geldstap::Soort::gebouw, 4},
                          {Geldstap::Soort::hypotheek, 4},
                          {Geldstap::Soort::gebouw, 2},
                          {Geldstap::Soort::hypotheek, 2}};
    e.rood();
    // Bert's square is untouched; Anna's mortgage did not raise 500, so she is gone.
    EXPECT_EQ(sp.eigenaar[4], 1);  // Bert moved up to player 1
    EXPECT_EQ(sp.hypotheek[4], 0);
    EXPECT_EQ(sp.aantal(), 3);
    EXPECT_EQ(sp.spelernaam[1], QStringLiteral("Bert"));
    EXPECT_FALSE(schendingVan(g));
}

// Money beside a swap: the payer must have it, a side carries no more than a proposal's box, and
// money alone is paid by the seeker only; second squares must be other squares of the right
// owners. Bert's seat agrees to anything.
TEST_F(Vals, ASwapOfSquaresThatCannotChangeHandsIsNotMade) {
    geef(1, {2, 12});
    geef(2, {4, 14});
    geld(1) = 20000;
    geld(2) = 300;
    const Spel voor = sp;
    const struct {
        const char* wat;
        Ruilkeuze ruil;
    } gevallen[] = {
        {"its own square asked", {Ruilkeuze::Soort::swap, 12, 1, 2}},
        {"a square of the other given", {Ruilkeuze::Soort::swap, 4, 2, 14}},
        {"nobody's square", {Ruilkeuze::Soort::swap, 7, 0, 2}},
        {"off the board", {Ruilkeuze::Soort::swap, 41, 2, 2}},
        {"more than the seeker has", {Ruilkeuze::Soort::swap, 4, 2, 2, 20001}},
        {"more than the owner has", {Ruilkeuze::Soort::swap, 4, 2, 2, -301}},
        {"more than a proposal carries", {Ruilkeuze::Soort::swap, 4, 2, 2, 10001}},
        {"money alone, asked of the owner", {Ruilkeuze::Soort::swap, 4, 2, 0, -100}},
        {"no square and no money", {Ruilkeuze::Soort::swap, 4, 2, 0, 0}},
        {"money for the seeker's own square", {Ruilkeuze::Soort::swap, 12, 1, 2, 100}},
        {"the same street twice", {Ruilkeuze::Soort::swap, 4, 2, 2, 0, 4}},
        {"a second street that is not the owner's", {Ruilkeuze::Soort::swap, 4, 2, 2, 0, 12}},
        {"a second square given without a first", {Ruilkeuze::Soort::swap, 4, 2, 0, 100, 0, 12}},
        {"the same square given twice", {Ruilkeuze::Soort::swap, 4, 2, 2, 0, 0, 2}},
        {"a second square given that is not the seeker's",
         {Ruilkeuze::Soort::swap, 4, 2, 2, 0, 0, 14}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        sp = voor;
        vals->ruil = geval.ruil;
        EXPECT_EQ(e.ruilen().computerRuilzoek(), Ruilen::Uitkomst::niets);
        EXPECT_EQ(sp.eigenaar, voor.eigenaar);
        EXPECT_EQ(sp.spelergeld, voor.spelergeld);
        EXPECT_EQ(e.ruilen().swaps, 0);
    }
    // The same swap between the right owners is made.
    vals->ruil = {Ruilkeuze::Soort::swap, 4, 2, 2};
    EXPECT_EQ(e.ruilen().computerRuilzoek(), Ruilen::Uitkomst::gedaan);
    EXPECT_EQ(sp.eigenaar[4], 1);
    EXPECT_EQ(sp.eigenaar[2], 2);
    // Back, with what the owner can pay, and then money alone from the seeker.
    vals->ruil = {Ruilkeuze::Soort::swap, 2, 2, 4, -300};
    EXPECT_EQ(e.ruilen().computerRuilzoek(), Ruilen::Uitkomst::gedaan);
    EXPECT_EQ(sp.eigenaar[2], 1);
    EXPECT_EQ(sp.eigenaar[4], 2);
    EXPECT_FLOAT_EQ(geld(1), 20300);
    EXPECT_FLOAT_EQ(geld(2), 0);
    vals->ruil = {Ruilkeuze::Soort::swap, 14, 2, 0, 10000};
    EXPECT_EQ(e.ruilen().computerRuilzoek(), Ruilen::Uitkomst::gedaan);
    EXPECT_EQ(sp.eigenaar[14], 1);
    EXPECT_FLOAT_EQ(geld(1), 10300);
    EXPECT_FLOAT_EQ(geld(2), 10000);
    // Two squares each way, with no money.
    vals->ruil = {Ruilkeuze::Soort::swap, 4, 2, 2, 0, 7, 14};
    geef(2, {7});
    EXPECT_EQ(e.ruilen().computerRuilzoek(), Ruilen::Uitkomst::gedaan);
    EXPECT_EQ(sp.eigenaar[4], 1);
    EXPECT_EQ(sp.eigenaar[7], 1);
    EXPECT_EQ(sp.eigenaar[2], 2);
    EXPECT_EQ(sp.eigenaar[14], 2);
    EXPECT_FALSE(schendingVan(g));
}

}  // namespace
