// The trade flows on the main window: a computer's swap and its request to a person at the end
// of its turn, and a person's proposal, played through the engine's handlers.

#include "property/geldnoodspel.h"
#include "property/ruilselectie.h"
#include "property/schuldregels.h"
#include "seats/standaard.h"
#include "text/boodschap.h"
#include "text/geldlezen.h"

namespace {

// Base fixture for the trade flows. Through the trade engine's observer, called with true before a
// trade and false after it, it counts finished trades and checks each one against the total wealth
// measured at its start.
struct Ruilflow : GeldnoodSpel {
    int trades = 0;
    double vermogenVoor = 0;
    void SetUp() override {
        GeldnoodSpel::SetUp();
        // The next computer's roll is left alone: the tests look at the handover only.
        e.houdComputerworp([] {});
        // Every trade keeps the money in the game where it was.
        e.ruilen().waarnemer = [this](bool begin) {
            if (begin) {
                vermogenVoor = vermogen(g);
            } else {
                ++trades;
                // The 0.01 tolerance allows for floating-point money. A trade that creates or
                // loses more than that fails here.
                EXPECT_NEAR(vermogen(g), vermogenVoor, 0.01);
            }
        };
    }
    // Builds message n from the game's table with up to four arguments, the way the engine shows
    // it, so expectations follow the active language.
    QString tekst(int n, const QString& a1 = {}, const QString& a2 = {}, const QString& a3 = {},
                  const QString& a4 = {}) {
        return boodschap(g, n, a1, a2, a3, a4);
    }
    QString straat(int s) { return g.bord.straatnaam[size_t(s)]; }
    // True when any message shown on the screen so far has exactly this text.
    bool gezegd(const QString& t) { return scherm.teksten().contains(t); }
};

// --- A computer at the end of its turn -----------------------------------------------------

// Anna (computer, on turn) holds 12 and 14 of group 3 and 20 of group 4; Bert holds 15 and
// 17, 19. Each would complete a group by swapping. Carla's stations keep Anna from being too far
// ahead to bother.
struct Eindebeurt : Ruilflow {
    // Seats 1, 3 and 4 are computers, and bertComputer decides seat 2. Anna gets 12, 14 and 20,
    // Bert 15, 17 and 19, and Carla the four stations.
    void zet(bool bertComputer) {
        spelers({true, bertComputer, true, true});
        geef(1, {12, 14, 20});
        geef(2, {15, 17, 19});
        geef(3, {6, 16, 26, 36});
    }
};

// With both players as computers, ending Anna's turn swaps her 20 for Bert's 15 with no money
// either way. Both keep 1500, the turn passes to 2, and the ruilblok entries of both streets are
// back to 0.
TEST_F(Eindebeurt, TwoComputersSwap) {
    zet(true);
    e.volgendeknopClick();
    EXPECT_EQ(sp.eigenaar[15], 1);
    EXPECT_EQ(sp.eigenaar[20], 2);
    EXPECT_EQ(e.ruilen().swaps, 1);
    EXPECT_EQ(trades, 1);
    EXPECT_TRUE(gezegd(tekst(229, "Anna", "Bert", straat(15), straat(20))));
    EXPECT_TRUE(scherm.geluiden.contains(QStringLiteral("ruilen.wav")));
    EXPECT_EQ(geld(1), 1500);
    EXPECT_EQ(geld(2), 1500);
    EXPECT_EQ(sp.beurt, 2);
    EXPECT_EQ(bed.ruilblok[15], 0);
    EXPECT_EQ(bed.ruilblok[20], 0);
}

// With 179 cash Anna makes no swap and the turn simply passes. After a double (dubbelteller 1) she
// keeps the turn and still no swap happens, so swaps stays 0.
TEST_F(Eindebeurt, NoSearchWhenShortOfCashOrAfterDoubles) {
    zet(true);
    geld(1) = 179;
    e.volgendeknopClick();
    EXPECT_EQ(sp.eigenaar[15], 2);
    EXPECT_EQ(sp.beurt, 2);
    sp.beurt = 1;
    geld(1) = 1500;
    sp.dubbelteller = 1;
    e.volgendeknopClick();
    EXPECT_EQ(sp.eigenaar[15], 2);
    EXPECT_EQ(sp.beurt, 1);  // the same player rolls again
    EXPECT_EQ(e.ruilen().swaps, 0);
}

// With Bert as a person and ruilvakjeAan set, no request is left standing: 15 stays with Bert and
// the turn passes.
TEST_F(Eindebeurt, NoTradeOffersSkipsThePerson) {
    zet(false);
    bed.ruilvakjeAan = true;
    e.volgendeknopClick();
    EXPECT_EQ(sp.ruilstand[4], 0);
    EXPECT_EQ(sp.ruilverzoek, 0);
    EXPECT_EQ(sp.eigenaar[15], 2);
    EXPECT_EQ(sp.beurt, 2);
}

// Anna, a computer of the test's own making, offers Bert money beside a swap (or alone) for 15,
// the street that makes her group 3 whole. Bert is a standard computer and judges the offer as
// he judges a proposal of hers: more money for him turns his no into a yes.
struct Geldruil : Ruilflow {
    // A standard computer that always starts a search and offers the one bod the test set.
    // std::exchange hands it out once and leaves an empty Ruilkeuze for any later call.
    struct Bieder : Standaardcomputer {
        using Standaardcomputer::Standaardcomputer;
        Ruilkeuze bod;
        bool begintRuilzoek(Game&, int) override { return true; }
        Ruilkeuze volgendeRuil(Game&, int, bool) override {
            return std::exchange(bod, Ruilkeuze{});
        }
    };
    Bieder* anna = nullptr;

    // anna is null until the maker first runs. That makes the seat built by stoelen()(1) the
    // Bieder; every later seat is a plain Standaardcomputer.
    void SetUp() override {
        Ruilflow::SetUp();
        spelers({true, true, true, true});
        e.stoelen().zetMaker([this](Strategie, uint64_t zaad) -> std::unique_ptr<Stoel> {
            if (anna) return std::make_unique<Standaardcomputer>(zaad);
            auto s = std::make_unique<Bieder>(zaad);
            anna = s.get();
            return s;
        });
        e.stoelen()(1);
        geef(1, {12, 14, 7});
        geef(2, {15});
        geef(3, {6, 16, 26, 36});
        // 10000 lets Anna pay any offered amount, up to 9000 alone.
        geld(1) = 10000;
    }
};

// Each case restores the same start and gives Anna one offer for Bert's 15, either with 7 beside
// it or money only. Bert refuses 1 or 100 and accepts 5000 or 9000. On acceptance both the squares
// and the money move; on refusal nothing moves and swaps stays 0.
TEST_F(Geldruil, TheOwnerJudgesMoneyBesideASwapAsAProposal) {
    const Spel voor = sp;
    const struct {
        const char* wat;
        int f, geld;
        bool akkoord;
    } gevallen[] = {
        {"a street and little money", 7, 1, false},
        {"a street and much money", 7, 5000, true},
        {"little money alone", 0, 100, false},
        {"much money alone", 0, 9000, true},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        sp = voor;
        scherm.wis();
        e.ruilen().swaps = 0;
        anna->bod = {Ruilkeuze::Soort::swap, 15, 2, geval.f, geval.geld};
        EXPECT_EQ(e.ruilen().computerRuilzoek(),
                  geval.akkoord ? Ruilen::Uitkomst::gedaan : Ruilen::Uitkomst::niets);
        EXPECT_EQ(sp.eigenaar[15], geval.akkoord ? 1 : 2);
        EXPECT_EQ(sp.eigenaar[7], geval.akkoord && geval.f == 7 ? 2 : 1);
        EXPECT_FLOAT_EQ(geld(1), 10000 - (geval.akkoord ? geval.geld : 0));
        EXPECT_FLOAT_EQ(geld(2), 1500 + (geval.akkoord ? geval.geld : 0));
        EXPECT_EQ(e.ruilen().swaps, geval.akkoord ? 1 : 0);
    }
}

// The message lists what each side gives, with money after the squares of the side that pays it,
// so Anna's 7 and 5000 are named together.
TEST_F(Geldruil, TheMessageNamesTheMoneyBesideTheSquares) {
    anna->bod = {Ruilkeuze::Soort::swap, 15, 2, 7, 5000};
    ASSERT_EQ(e.ruilen().computerRuilzoek(), Ruilen::Uitkomst::gedaan);
    EXPECT_TRUE(gezegd(tekst(229, "Anna", "Bert", straat(15),
                             straat(7) + QStringLiteral(", ") + geldtekst(g, 5000))));
    scherm.wis();
    sp.beurt = 2;
    geef(1, {17});
    geld(2) = 6000;
    anna = nullptr;
    // Money alone, and money the other way, stand beside the square they go with.
    struct Vast : Stoel {
        Ruilkeuze bod;
        bool isComputer() const override { return true; }
        bool begintRuilzoek(Game&, int) override { return true; }
        Ruilkeuze volgendeRuil(Game&, int, bool) override {
            return std::exchange(bod, Ruilkeuze{});
        }
        bool neemtSwapAan(const Game&, int, int, int, int) override { return true; }
        Oordeel beoordeelVoorstel(const Game&, int, const Oordeelgegevens&) override { return {}; }
    };
    Vast* vast = nullptr;
    // Only the first seat this maker builds is kept in vast, and stoelen()(2) makes that seat
    // Bert's.
    e.stoelen().zetMaker([&vast](Strategie, uint64_t) -> std::unique_ptr<Stoel> {
        auto s = std::make_unique<Vast>();
        if (!vast) vast = s.get();
        return s;
    });
    e.stoelen()(2);
    // Money only: Bert takes Anna's 17 for 300, so one side of the message names the street and
    // the other side only the amount.
    vast->bod = {Ruilkeuze::Soort::swap, 17, 1, 0, 300};
    ASSERT_EQ(e.ruilen().computerRuilzoek(), Ruilen::Uitkomst::gedaan);
    EXPECT_TRUE(gezegd(tekst(229, "Bert", "Anna", straat(17), geldtekst(g, 300))));
    // A negative amount runs the other way. With -200, Anna pays Bert 200, so the money stands
    // beside 14, the square Bert receives; Bert ends at 6000 - 300 + 200.
    vast->bod = {Ruilkeuze::Soort::swap, 14, 1, 17, -200};
    ASSERT_EQ(e.ruilen().computerRuilzoek(), Ruilen::Uitkomst::gedaan);
    EXPECT_TRUE(gezegd(tekst(229, "Bert", "Anna",
                             straat(14) + QStringLiteral(", ") + geldtekst(g, 200), straat(17))));
    EXPECT_EQ(sp.eigenaar[14], 2);
    EXPECT_EQ(sp.eigenaar[17], 1);
    EXPECT_FLOAT_EQ(geld(2), 6000 - 300 + 200);
    // Second squares are named after the first, each side's money last.
    geef(2, {7});
    geef(1, {19, 20});
    // Bert takes Anna's 19 and 20 and gives 14, 7 and 50. The receiving side lists 19 and 20; the
    // giving side lists 14, 7 and then the money.
    vast->bod = {Ruilkeuze::Soort::swap, 19, 1, 14, 50, 20, 7};
    ASSERT_EQ(e.ruilen().computerRuilzoek(), Ruilen::Uitkomst::gedaan);
    EXPECT_TRUE(gezegd(tekst(
        229, "Bert", "Anna", straat(19) + QStringLiteral(", ") + straat(20),
        straat(14) + QStringLiteral(", ") + straat(7) + QStringLiteral(", ") + geldtekst(g, 50))));
}

// Anna is a computer; Bert, who owns the street she wants, is a person.
struct Verzoek : Ruilflow {
    // Ending Anna's turn here leaves every test where her request for Bert's 15 is standing and
    // waiting for his answer.
    void SetUp() override {
        Ruilflow::SetUp();
        spelers({true, false, true, true});
        geef(1, {12, 14, 7});
        geef(2, {15});
        geef(3, {6, 16, 26, 36});
        e.volgendeknopClick();
    }
    // Types the amount into the box, clears earlier messages and presses the button that sends
    // Bert's answer.
    void antwoord(const QString& bedrag) {
        bed.ruiltekst = bedrag;
        scherm.wis();
        e.volgenderuilknopClick();
    }
    void ongewijzigd() {
        EXPECT_EQ(sp.eigenaar[15], 2);
        EXPECT_EQ(sp.eigenaar[7], 1);
        EXPECT_EQ(geld(1), 1500);
        EXPECT_EQ(geld(2), 1500);
    }
    // The request is gone, the turn has reached Bert, the answer button and box are hidden, and 15
    // is unmarked.
    void verderGespeeld() {
        EXPECT_EQ(sp.ruilstand[4], 0);
        EXPECT_EQ(sp.ruilverzoek, 0);
        EXPECT_EQ(sp.beurt, 2);
        EXPECT_FALSE(bed.knop(Knop::volgenderuilknop).zichtbaar);
        EXPECT_FALSE(bed.ruiltekstZichtbaar);
        EXPECT_EQ(sp.ruilmerk[15], 0);
    }
};

// While the request stands, the turn stays with Anna and 15 carries mark 1. The box takes money
// only, in the currency f, and focus starts on the cancel button.
TEST_F(Verzoek, TheRequestWaitsForThePerson) {
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::verzoek);
    EXPECT_EQ(sp.ruilverzoek, 1);
    EXPECT_EQ(sp.beurt, 1);
    EXPECT_EQ(sp.ruilmerk[15], 1);
    EXPECT_EQ(bed.ruilblok[15], 1);
    EXPECT_EQ(bed.tekstveld1, tekst(230, "Bert", "Anna", straat(15)));
    EXPECT_TRUE(bed.tekstveld1Rand);
    EXPECT_EQ(bed.knop(Knop::volgenderuilknop).caption, g.taal.regel(128));
    EXPECT_TRUE(bed.knop(Knop::annuleerruilknop).zichtbaar);
    EXPECT_TRUE(bed.ruiltekstZichtbaar);
    EXPECT_FALSE(bed.ruiltekst2Zichtbaar);
    EXPECT_EQ(bed.ruilvaluta, QStringLiteral("f"));
    EXPECT_EQ(bed.focus, Focus::annuleerruilknop);
    // Menus refused during a computer's turn are open to the person who answers.
    EXPECT_FALSE(e.computerBeurt());
}

// Bert asks 500 for 15. Anna accepts and pays (1500 to 1000, Bert 1500 to 2000), and the turn goes
// on.
TEST_F(Verzoek, MoneyOnlyIsAccepted) {
    antwoord(QStringLiteral("500"));
    EXPECT_EQ(sp.eigenaar[15], 1);
    EXPECT_EQ(geld(1), 1000);
    EXPECT_EQ(geld(2), 2000);
    EXPECT_TRUE(gezegd(tekst(234, "Anna")));
    EXPECT_TRUE(scherm.geluiden.contains(QStringLiteral("ruilen.wav")));
    EXPECT_EQ(trades, 1);
    verderGespeeld();
}

// 500.7 is cut to 500, not rounded up to 501.
TEST_F(Verzoek, AFractionIsDropped) {
    antwoord(QStringLiteral("500.7"));
    EXPECT_EQ(geld(1), 1000);
    EXPECT_EQ(geld(2), 2000);
}

// An amount equal to all of Anna's cash is judged and refused, which ends the request. One more,
// 1501, is turned back before any judging, as the next tests show.
TEST_F(Verzoek, ExactlyTheComputersCashIsRefused) {
    antwoord(QStringLiteral("1500"));
    EXPECT_TRUE(gezegd(tekst(233, "Anna")));
    ongewijzigd();
    verderGespeeld();
}

// An empty box, "0" and "f 0" all ask for nothing. With no street marked in return either, Bert is
// asked again and the request stays open.
TEST_F(Verzoek, NothingChosenAsksAgain) {
    for (const char* leeg : {"", "0", "f 0"}) {
        SCOPED_TRACE(leeg);
        antwoord(QString::fromLatin1(leeg));
        EXPECT_TRUE(gezegd(tekst(231, "Bert")));
        EXPECT_EQ(sp.ruilstand[4], ruilmodus::verzoek);
        EXPECT_EQ(sp.ruilverzoek, 1);
        EXPECT_EQ(sp.ruilmerk[15], 1);
        EXPECT_EQ(sp.beurt, 1);
    }
    ongewijzigd();
}

// 1501 is more than Anna's 1500, so the answer is not judged and Bert may answer again. 300 is
// then accepted, and Bert goes to 1800.
TEST_F(Verzoek, MoreThanTheComputerOwnsAsksAgain) {
    antwoord(QStringLiteral("1501"));
    EXPECT_TRUE(gezegd(tekst(232, "Bert", "Anna")));
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::verzoek);
    ongewijzigd();
    // A better answer is still possible.
    antwoord(QStringLiteral("300"));
    EXPECT_EQ(sp.eigenaar[15], 1);
    EXPECT_EQ(geld(2), 1800);
}

// Unreadable or negative amounts get the formatter's message for that exact input. Amounts above
// 10000, even 99999999999, get the too-large message built with 10000. In every case the typed
// text stays in the box, focus returns to it and the request stays.
TEST_F(Verzoek, AnAmountTheBoxCannotTakeIsSaidAndTheRequestStays) {
    struct Geval {
        const char* tekst;
        QString melding;
    } gevallen[] = {
        {"-50", geldinvoerMelding(g, leesBedrag(g, "-50"), "-50")},
        {"abc", geldinvoerMelding(g, leesBedrag(g, "abc"), "abc")},
        {"12 gulden", geldinvoerMelding(g, leesBedrag(g, "12 gulden"), "12 gulden")},
        {"10001", teGrootBedragMelding(g, 10000)},
        {"99999999999", teGrootBedragMelding(g, 10000)},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.tekst);
        antwoord(QString::fromLatin1(c.tekst));
        EXPECT_EQ(scherm.teksten(), QStringList{c.melding});
        EXPECT_EQ(sp.ruilstand[4], ruilmodus::verzoek);
        EXPECT_EQ(sp.ruilverzoek, 1);
        EXPECT_EQ(sp.ruilmerk[15], 1);
        EXPECT_EQ(bed.ruiltekst, QString::fromLatin1(c.tekst));
        EXPECT_EQ(bed.focus, Focus::ruiltekst);
        EXPECT_EQ(sp.beurt, 1);
        ongewijzigd();
    }
    // The answer put right is judged as any other.
    antwoord(QStringLiteral("f 500"));
    EXPECT_EQ(sp.eigenaar[15], 1);
    EXPECT_FLOAT_EQ(geld(1), 1000);
    EXPECT_FLOAT_EQ(geld(2), 2000);
    verderGespeeld();
}

// Cancelling ends the request with no trade: nothing moves and the turn passes to Bert.
TEST_F(Verzoek, CancelledTheTurnGoesOn) {
    e.annuleerruilknopClick();
    ongewijzigd();
    verderGespeeld();
    EXPECT_EQ(trades, 0);
}

TEST_F(Verzoek, StreetsClickedOnTheBoardAreAskedInReturn) {
    klik(7);
    EXPECT_EQ(sp.ruilmerk[7], 2);  // Anna's 7 is to pass to Bert
    klik(12);
    EXPECT_EQ(sp.ruilmerk[12], 2);
    // Asking 12 back leaves Anna nothing to gain: refused.
    antwoord(QString());
    EXPECT_TRUE(gezegd(tekst(233, "Anna")));
    ongewijzigd();
    // A refused answer moves nothing, so 12 also stays with Anna.
    EXPECT_EQ(sp.eigenaar[12], 1);
}

// With 7 in return and no money, Anna accepts: 15 and 7 change hands and her cash stays 1500.
TEST_F(Verzoek, AStreetInReturnIsAccepted) {
    klik(7);
    antwoord(QString());
    EXPECT_TRUE(gezegd(tekst(234, "Anna")));
    EXPECT_EQ(sp.eigenaar[15], 1);
    EXPECT_EQ(sp.eigenaar[7], 2);
    EXPECT_EQ(geld(1), 1500);
    verderGespeeld();
}

TEST_F(Verzoek, AStreetOfABuiltGroupCannotBeAskedInReturn) {
    // Anna's 7 is bare, but 9 of its group carries a house: the buildings keep it where it is.
    sp.eigenaar[9] = 1;
    sp.huizen[9] = 1;
    klik(7);
    // The refused click leaves both ruilmerk and ruilblok at 0. 12, whose group carries nothing,
    // can still be marked.
    EXPECT_EQ(sp.ruilmerk[7], 0);
    EXPECT_EQ(bed.ruilblok[7], 0);
    klik(12);
    EXPECT_EQ(sp.ruilmerk[12], 2);
}

// --- A person's proposal -------------------------------------------------------------------

// Anna (person, on turn) holds 12, 14 and 20; Bert holds 15, 17 and 19.
struct Voorstel : Ruilflow {
    // The roll button is shown first so that afgelopen can check it is visible again once a
    // proposal ends.
    void SetUp() override {
        Ruilflow::SetUp();
        geef(1, {12, 14, 20});
        geef(2, {15, 17, 19});
        bed.knop(Knop::gooiknop).zichtbaar = true;
    }
    // geven goes into ruiltekst and krijgen into ruiltekst2, and then the step button is pressed.
    void volgende(const QString& geven = {}, const QString& krijgen = {}) {
        bed.ruiltekst = geven;
        bed.ruiltekst2 = krijgen;
        e.volgenderuilknopClick();
    }
    void ongewijzigd() {
        EXPECT_EQ(sp.eigenaar[15], 2);
        EXPECT_EQ(sp.eigenaar[20], 1);
        EXPECT_EQ(geld(1), 1500);
        EXPECT_EQ(geld(2), 1500);
    }
    // No proposal step remains, the roll button is back, the proposal buttons and box are hidden,
    // and 15 is unmarked.
    void afgelopen() {
        EXPECT_EQ(sp.ruilstand[4], 0);
        EXPECT_TRUE(bed.knop(Knop::gooiknop).zichtbaar);
        EXPECT_FALSE(bed.knop(Knop::volgenderuilknop).zichtbaar);
        EXPECT_FALSE(bed.knop(Knop::ruilvoorstelknop).zichtbaar);
        EXPECT_FALSE(bed.ruiltekstZichtbaar);
        EXPECT_EQ(sp.ruilmerk[15], 0);
    }
};

// koopknop opens the gewenst step and hides the roll button, and only other players' streets can
// be marked 1. The step button then moves to geven, with Bert, owner of the marked street, as
// partner and both money boxes shown. Once Anna's 20 is marked 2, the next press puts the proposal
// to Bert, a computer, who accepts at once.
TEST_F(Voorstel, SwapWithAComputerStepByStep) {
    spelers({false, true, true, true});
    e.koopknopClick();
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::gewenst);
    EXPECT_EQ(bed.tekstveld1, tekst(191));
    EXPECT_FALSE(bed.knop(Knop::gooiknop).zichtbaar);
    klik(15);
    EXPECT_EQ(sp.ruilmerk[15], 1);
    klik(20);  // Anna's own street: not wanted
    EXPECT_EQ(sp.ruilmerk[20], 0);
    volgende();
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::geven);
    EXPECT_EQ(sp.ruilpartner, 2);
    EXPECT_EQ(bed.tekstveld1, tekst(254, "Bert"));
    EXPECT_TRUE(bed.knop(Knop::ruilvoorstelknop).zichtbaar);
    EXPECT_TRUE(bed.ruiltekstZichtbaar);
    EXPECT_TRUE(bed.ruiltekst2Zichtbaar);
    EXPECT_EQ(bed.ruilvaluta, QStringLiteral("f ") + g.taal.regel(252));
    EXPECT_EQ(bed.ruilvaluta2, QStringLiteral("f ") + g.taal.regel(253));
    // Nothing marked and no money: the same step again.
    volgende();
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::geven);
    EXPECT_EQ(sp.ruilpartner, 2);
    klik(20);
    EXPECT_EQ(sp.ruilmerk[20], 2);
    volgende();
    EXPECT_TRUE(gezegd(tekst(249, "Bert")));
    EXPECT_EQ(sp.eigenaar[15], 1);
    EXPECT_EQ(sp.eigenaar[20], 2);
    EXPECT_TRUE(scherm.geluiden.contains(QStringLiteral("ruilen.wav")));
    EXPECT_EQ(trades, 1);
    afgelopen();
}

TEST_F(Voorstel, AStreetOfABuiltGroupCannotBeMarked) {
    // A house on Anna's 14 holds every street of 11-15 in place, Bert's 15 as well as her 12;
    // 16-20 carries nothing.
    spelers({false, true, true, true});
    sp.huizen[14] = 1;
    e.koopknopClick();
    klik(15);
    EXPECT_EQ(sp.ruilmerk[15], 0);
    EXPECT_EQ(bed.ruilblok[15], 0);
    klik(17);
    EXPECT_EQ(sp.ruilmerk[17], 1);
    volgende();
    ASSERT_EQ(sp.ruilstand[4], ruilmodus::geven);
    klik(12);
    // In the geven step Anna's 12, in the built group, cannot be offered, while her 20 can.
    EXPECT_EQ(sp.ruilmerk[12], 0);
    klik(20);
    EXPECT_EQ(sp.ruilmerk[20], 2);
}

// Bert will not give up 15 for 300 alone: he is named in the refusal and nothing moves.
TEST_F(Voorstel, MoneyOnlyForAComputersStreetIsTurnedDown) {
    spelers({false, true, true, true});
    e.koopknopClick();
    klik(15);
    volgende();
    volgende(QStringLiteral("300"));
    EXPECT_TRUE(gezegd(tekst(246, "Bert")));
    ongewijzigd();
    afgelopen();
}

// Partners follow square order, one step each: Bert for 15, with no suggestion button since he is
// a person, then Carla for 25. Question 245 is answered from the fake screen's queue. With No
// nothing moves; with Yes Anna pays 100 and 150, 1500 - 250 = 1250, and gets both streets.
TEST_F(Voorstel, TwoPersonsAreAskedOnce) {
    spelers({false, false, false, true});
    geef(3, {25});
    e.koopknopClick();
    klik(25);
    klik(15);
    volgende();
    EXPECT_EQ(sp.ruilpartner, 2);  // square order: 15 before 25
    EXPECT_FALSE(bed.knop(Knop::ruilvoorstelknop).zichtbaar);
    volgende(QStringLiteral("100"));
    EXPECT_EQ(sp.ruilpartner, 3);
    scherm.antwoorden.push_back(Antwoord::Nee);
    volgende(QStringLiteral("150"));
    EXPECT_TRUE(gezegd(tekst(245)));
    EXPECT_TRUE(gezegd(tekst(248)));
    ongewijzigd();
    EXPECT_EQ(sp.eigenaar[25], 3);
    afgelopen();

    e.koopknopClick();
    klik(25);
    klik(15);
    volgende();
    volgende(QStringLiteral("100"));
    scherm.antwoorden.push_back(Antwoord::Ja);
    volgende(QStringLiteral("150"));
    EXPECT_TRUE(gezegd(tekst(251)));
    EXPECT_EQ(sp.eigenaar[15], 1);
    EXPECT_EQ(sp.eigenaar[25], 1);
    EXPECT_EQ(geld(1), 1250);
    EXPECT_EQ(geld(2), 1600);
    EXPECT_EQ(geld(3), 1650);
}

// A person who gives a street beside a computer player is asked as well; the computer's Yes
// alone does not take it.
TEST_F(Voorstel, APersonBesideAComputerIsAskedBeforeTheDeal) {
    spelers({false, true, false, true});
    geef(3, {25});
    // Anna wants 15 and 25 and offers 20 to Bert, a computer, and then 100 to Carla, a person.
    // Exactly two messages appear: Carla's Yes/No question and the outcome.
    const auto stelVoor = [&](Antwoord carla) {
        scherm.wis();
        e.koopknopClick();
        klik(15);
        klik(25);
        volgende();
        ASSERT_EQ(sp.ruilpartner, 2);  // Bert, a computer
        klik(20);
        volgende();
        ASSERT_EQ(sp.ruilpartner, 3);  // Carla, a person
        scherm.antwoorden = {carla};
        volgende(QStringLiteral("100"));
        ASSERT_EQ(scherm.berichten.size(), 2u) << scherm.teksten().join(u'|').toStdString();
        EXPECT_EQ(scherm.berichten[0].tekst, tekst(245));
        EXPECT_EQ(scherm.berichten[0].knoppen, Knoppen::JaNee);
        afgelopen();
    };

    stelVoor(Antwoord::Nee);
    EXPECT_EQ(scherm.berichten[1].tekst, tekst(248));
    ongewijzigd();
    EXPECT_EQ(sp.eigenaar[25], 3);
    EXPECT_EQ(geld(3), 1500);
    EXPECT_EQ(trades, 0);

    // With Carla's Yes the deal goes through as one trade: Anna pays Carla 100 (1500 to 1400) and
    // gets 15 and 25, and Bert gets 20.
    stelVoor(Antwoord::Ja);
    EXPECT_EQ(scherm.berichten[1].tekst, tekst(249, "Bert"));
    EXPECT_EQ(sp.eigenaar[15], 1);
    EXPECT_EQ(sp.eigenaar[25], 1);
    EXPECT_EQ(sp.eigenaar[20], 2);
    EXPECT_EQ(geld(1), 1400);
    EXPECT_EQ(geld(3), 1600);
    EXPECT_EQ(trades, 1);
}

// When the computer turns the proposal down, nobody else needs asking.
TEST_F(Voorstel, AComputersNoEndsItBeforeAnyPersonIsAsked) {
    spelers({false, true, false, true});
    geef(3, {25});
    e.koopknopClick();
    klik(15);
    klik(25);
    volgende();
    volgende(QStringLiteral("1"));  // a coin for Bert's street: no
    volgende(QStringLiteral("100"));
    // Only Bert's refusal is on the screen, so no Yes/No question reached Carla.
    EXPECT_EQ(scherm.teksten(), QStringList{tekst(246, "Bert")});
    ongewijzigd();
    EXPECT_EQ(sp.eigenaar[25], 3);
    afgelopen();
}

// Amounts a side cannot pay end the selection with a message: 1501 asked of Bert or offered by
// Anna, who each hold 1500. 99999999 in the second box also gets Bert's cannot-pay message rather
// than the too-large one.
TEST_F(Voorstel, MoneyBoxes) {
    spelers({false, false, true, true});
    struct G {
        const char* geven;
        const char* krijgen;
        int bericht;  // 0: no message, the selection simply ends
    } gevallen[] = {
        {"", "1501", 242},      // Bert cannot pay that
        {"", "99999999", 242},  // far beyond anything
        {"1501", "", 243},      // Anna offers more than she has
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(std::string(c.geven) + " / " + c.krijgen);
        scherm.wis();
        e.koopknopClick();
        klik(15);
        volgende();
        volgende(QString::fromLatin1(c.geven), QString::fromLatin1(c.krijgen));
        EXPECT_TRUE(gezegd(c.bericht == 242 ? tekst(242, "Bert") : tekst(243)));
        ongewijzigd();
        afgelopen();
    }
}

// Each bad entry is reported with an error icon and focus on the box it came from. The step,
// partner, marks and typed text all survive, and ruilgeld[2] stays 0, so nothing of the bad amount
// was stored.
TEST_F(Voorstel, AnAmountTheBoxesCannotTakeIsSaidAndTheSelectionStays) {
    spelers({false, false, true, true});
    struct Geval {
        const char* geven;
        const char* krijgen;
        QString melding;
        Focus vak;
    } gevallen[] = {
        {"-5", "", geldinvoerMelding(g, leesBedrag(g, "-5"), "-5"), Focus::ruiltekst},
        {"", "-5", geldinvoerMelding(g, leesBedrag(g, "-5"), "-5"), Focus::ruiltekst2},
        {"veel", "", geldinvoerMelding(g, leesBedrag(g, "veel"), "veel"), Focus::ruiltekst},
        {"10", "5 of 6", geldinvoerMelding(g, leesBedrag(g, "5 of 6"), "5 of 6"),
         Focus::ruiltekst2},
        {"10001", "", teGrootBedragMelding(g, 10000), Focus::ruiltekst},
    };
    e.koopknopClick();
    klik(15);
    volgende();
    klik(20);
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(std::string(c.geven) + " / " + c.krijgen);
        scherm.wis();
        volgende(QString::fromLatin1(c.geven), QString::fromLatin1(c.krijgen));
        ASSERT_EQ(scherm.berichten.size(), 1u);
        EXPECT_EQ(scherm.berichten[0].tekst, c.melding);
        EXPECT_EQ(scherm.berichten[0].icoon, Icoon::Fout);
        EXPECT_EQ(bed.focus, c.vak);
        // Nothing lost: the step, the partner, the marks and what was typed.
        EXPECT_EQ(sp.ruilstand[4], ruilmodus::geven);
        EXPECT_EQ(sp.ruilpartner, 2);
        EXPECT_EQ(sp.ruilmerk[15], 1);
        EXPECT_EQ(sp.ruilmerk[20], 2);
        EXPECT_EQ(sp.ruilgeld[2], 0);
        EXPECT_EQ(bed.ruiltekst, QString::fromLatin1(c.geven));
        EXPECT_EQ(bed.ruiltekst2, QString::fromLatin1(c.krijgen));
        EXPECT_TRUE(bed.ruiltekstZichtbaar);
        ongewijzigd();
    }
    // Put right, the proposal goes on to Bert's answer.
    scherm.antwoorden.push_back(Antwoord::Ja);
    // "f 1.000" reads as 1000: Anna pays 1000 and drops to 500, and Bert rises to 2500.
    volgende(QStringLiteral("f 1.000"), QString());
    EXPECT_TRUE(gezegd(tekst(251)));
    EXPECT_EQ(sp.eigenaar[15], 1);
    EXPECT_EQ(sp.eigenaar[20], 2);
    EXPECT_FLOAT_EQ(geld(1), 500);
    EXPECT_FLOAT_EQ(geld(2), 2500);
    afgelopen();
}

// geldfactor 100 makes typed amounts hundredths of the stored money, so Anna loses 2 and Bert
// gains 2.
TEST_F(Voorstel, AFractionRoundsToEven) {
    spelers({false, false, true, true});
    g.inst.geldfactor = 100;
    e.koopknopClick();
    klik(15);
    volgende();
    scherm.antwoorden.push_back(Antwoord::Ja);
    volgende(QStringLiteral("150"));  // 1.5 units: 2
    EXPECT_EQ(geld(1), 1498);
    EXPECT_EQ(geld(2), 1502);
}

// Both Cancel and a second press of koopknop end a proposal without moving anything.
TEST_F(Voorstel, CancelAndASecondClickOnTheButtonEndIt) {
    spelers({false, true, true, true});
    e.koopknopClick();
    klik(15);
    e.annuleerruilknopClick();
    afgelopen();
    e.koopknopClick();
    klik(15);
    e.koopknopClick();
    afgelopen();
    ongewijzigd();
    // A computer on turn cannot start one.
    sp.beurt = 2;
    e.koopknopClick();
    EXPECT_EQ(sp.ruilstand[4], 0);
}

// Asked for a suggestion, Bert, a computer, names Anna's 20. It is then marked 2, and ruilblok[20]
// is set to 2 as well.
TEST_F(Voorstel, SuggestionOfTheComputer) {
    spelers({false, true, true, true});
    e.koopknopClick();
    klik(15);
    volgende();
    e.ruilvoorstelknopClick();
    EXPECT_TRUE(gezegd(tekst(206, "Bert", straat(20))));
    EXPECT_EQ(sp.ruilmerk[20], 2);
    EXPECT_EQ(bed.ruilblok[20], 2);
}

TEST_F(Voorstel, ASuggestionAskedAgainIsWrittenOnceInTheHistory) {
    spelers({false, true, true, true});
    e.koopknopClick();
    klik(15);
    volgende();
    for (int i = 0; i < 4; ++i)
        e.ruilvoorstelknopClick();
    const QString suggestie = tekst(206, "Bert", straat(20));
    EXPECT_EQ(scherm.teksten().count(suggestie), 4);  // each click is answered
    const Geschiedenis& h = e.geschiedenis();
    // Counts the history entries whose text equals the suggestion exactly.
    int keer = 0;
    for (int i = 0; i < h.aantal(); ++i)
        keer += h.melding(i).tekst == suggestie ? 1 : 0;
    EXPECT_EQ(keer, 1);
}

// After every owner is cleared, Anna holds 2, 7 and 12 and Bert only 15. Bert suggests none of
// Anna's streets, so message 205 is shown and no square is marked 2.
TEST_F(Voorstel, NoSuggestionWhenNothingGainsTen) {
    spelers({false, true, true, true});
    sp.eigenaar.fill(0);
    geef(1, {2, 7, 12});
    geef(2, {15});
    e.koopknopClick();
    klik(15);
    volgende();
    e.ruilvoorstelknopClick();
    EXPECT_TRUE(gezegd(tekst(205, "Bert")));
    for (int s = 1; s <= kVelden; ++s)
        EXPECT_NE(sp.ruilmerk[size_t(s)], 2) << s;
}

}  // namespace
