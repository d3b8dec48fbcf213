// The debt controller on its own: each step says what the main window must do next and leaves
// the handover, the activation and the end of a selection to it.

#include "property/geldnoodspel.h"
#include "property/ruilselectie.h"

namespace {

using Uitkomst = GeldnoodUitkomst;

struct GeldnoodStap : GeldnoodSpel {
    Geldnood& geldnood() { return e.geldnood(); }
};

TEST_F(GeldnoodStap, DebtResolutionSaysHowTheGameGoesOn) {
    struct {
        const char* wat;
        std::initializer_list<bool> computers;
        std::initializer_list<int> velden;  // Anna's squares
        float geld;
        int eiser;
        Uitkomst uit;
        int spelersNa;
    } const gevallen[] = {
        {"a person chooses", {false, false, false}, {2, 4}, 100, 2, Uitkomst::persoonKiest, 3},
        {"a computer mortgages", {true, false, false}, {2, 4}, 50, 2, Uitkomst::verder, 3},
        {"a computer goes bankrupt", {true, false, false}, {}, 10, 2, Uitkomst::verder, 2},
        {"the last bankruptcy", {true, false}, {}, 10, 2, Uitkomst::naFaillissement, 1},
        {"a computer that gave up", {true, false, false}, {2}, 1500, 0, Uitkomst::verder, 2},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.wat);
        SetUp();
        sp.eigenaar.fill(0);
        spelers(c.computers);
        geef(1, c.velden);
        geld(1) = c.geld;
        schuldAan(c.eiser, 60);
        g.frm.opgeven = c.geld == 1500 ? 1 : 0;
        int verteld = 0;
        geldnood().waarnemer = [&](bool) { ++verteld; };
        EXPECT_EQ(geldnood().rood(), c.uit);
        EXPECT_EQ(sp.aantal(), c.spelersNa);
        EXPECT_EQ(verteld, 2);  // the start, and the end before the game goes on
        // The turn is not handed on by debt resolution itself.
        EXPECT_EQ(sp.beurt, 1);
        EXPECT_FALSE(scherm.loopt(Timer::Computimer));
        geldnood().waarnemer = {};
    }
}

TEST_F(GeldnoodStap, AMortgagingComputerLeavesTheDebtToTheHandover) {
    spelers({true, false});
    geef(1, {2, 4});
    geld(1) = 50;
    schuldAan(2, 60);
    ASSERT_EQ(geldnood().rood(), Uitkomst::verder);
    EXPECT_EQ(sp.hypotheek[4], 1);
    EXPECT_FLOAT_EQ(geld(1), 80);
    EXPECT_EQ(sp.schuld, 60);  // collected by the handover the outcome asks for
    EXPECT_FLOAT_EQ(geld(2), 1500);
}

TEST_F(GeldnoodStap, DeclaringBankruptcyOnlyAfterYes) {
    spelers({false, false, false});
    schuldAan(2, 300);
    geld(1) = 100;
    EXPECT_EQ(geldnood().faillietVerklaren(), Uitkomst::niets);  // not in debt yet: no question
    EXPECT_TRUE(scherm.berichten.empty());
    ASSERT_EQ(geldnood().rood(), Uitkomst::persoonKiest);
    scherm.antwoorden = {Antwoord::Nee};
    EXPECT_EQ(geldnood().faillietVerklaren(), Uitkomst::niets);
    EXPECT_EQ(sp.aantal(), 3);
    scherm.antwoorden = {Antwoord::Ja};
    EXPECT_EQ(geldnood().faillietVerklaren(), Uitkomst::naFaillissement);
    EXPECT_EQ(sp.aantal(), 2);
}

TEST_F(GeldnoodStap, AnOfferOfPropertyThatIsNotTaken) {
    struct {
        const char* wat;
        bool computerEiser;
        const char* bedrag;
        Uitkomst uit;
    } const gevallen[] = {
        // An amount the box cannot take was refused with a word when the offer was made; the
        // offer then changes nothing and the selection stays.
        {"an amount beyond reason", true, "20000", Uitkomst::niets},
        {"a negative amount", true, "-5", Uitkomst::niets},
        {"no amount at all", true, "wat", Uitkomst::niets},
        {"more than the cash", true, "500", Uitkomst::niets},
        {"too little for the computer", true, "0", Uitkomst::selectieDicht},
        {"the person creditor says no", false, "0", Uitkomst::niets},
        {"the person creditor says yes", false, "0", Uitkomst::verder},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.wat);
        SetUp();
        sp.eigenaar.fill(0);
        sp.ruilstand.fill(0);
        spelers({false, c.computerEiser, false});
        geef(1, {2});
        geld(1) = 100;
        schuldAan(2, 300);
        ASSERT_EQ(geldnood().rood(), Uitkomst::persoonKiest);
        geldnood().bezitWeggeven();
        ASSERT_EQ(sp.ruilstand[4], ruilmodus::weggeven);
        klik(2);
        bed.ruiltekst = QString::fromLatin1(c.bedrag);
        scherm.antwoorden = {c.uit == Uitkomst::verder ? Antwoord::Ja : Antwoord::Nee};
        EXPECT_EQ(geldnood().weggeefVoorstel(), c.uit);
        // Only an accepted offer moves the square; the selection is the main window's to end.
        EXPECT_EQ(sp.eigenaar[2], c.uit == Uitkomst::verder ? 2 : 1);
        EXPECT_EQ(sp.ruilstand[4],
                  c.uit == Uitkomst::verder ? ruilmodus::geen : ruilmodus::weggeven);
        scherm.antwoorden.clear();
    }
}

}  // namespace
