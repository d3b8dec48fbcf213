// The trading controller on its own: the buttons of an open selection say what the main window
// must do next instead of doing it.

#include "property/geldnoodspel.h"
#include "property/ruilselectie.h"
#include "trade/ruilen.h"

namespace {

using Vervolg = Ruilen::Vervolg;

// Fixture on top of GeldnoodSpel: ruilen() reaches the trading controller of the engine e, and
// open() starts a selection in the given mode on the game g and the board bed.
struct RuilStap : GeldnoodSpel {
    Ruilen& ruilen() { return e.ruilen(); }
    void open(int modus) {
        // Mode geen opens nothing, which is how the "no selection" cases get a controller with no
        // selection.
        if (modus != ruilmodus::geen) beginSelectie(g, bed, modus, QStringLiteral("kies"));
    }
};

TEST_F(RuilStap, CancelHandsATurnedDownRequestBackToTheHandover) {
    struct {
        const char* wat;
        int modus;
        Vervolg uit;
        int modusNa;
    } const gevallen[] = {
        {"no selection", ruilmodus::geen, Vervolg::niets, ruilmodus::geen},
        {"a proposal", ruilmodus::gewenst, Vervolg::niets, ruilmodus::geen},
        {"a give-away in debt", ruilmodus::weggeven, Vervolg::niets, ruilmodus::geen},
        // The computer's search goes on from mode 3 once the handover runs.
        {"a computer's request", ruilmodus::verzoek, Vervolg::overdracht, ruilmodus::verzoek},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.wat);
        // SetUp runs again for each case so every case starts from a fresh game, and clearing
        // ruilstand makes index 4, the slot the checks read as the mode, start at geen.
        SetUp();
        sp.ruilstand.fill(0);
        open(c.modus);
        // Only a computer's request returns work for the main window (the handover) and keeps its
        // mode; every other case returns niets and falls back to geen.
        EXPECT_EQ(ruilen().annuleer(), c.uit);
        EXPECT_EQ(sp.ruilstand[4], c.modusNa);
        // Cancelling never passes the turn: seat 1 is on turn afterwards in every case.
        EXPECT_EQ(sp.beurt, 1);
        EXPECT_FALSE(bed.knop(Knop::volgenderuilknop).zichtbaar);
    }
}

TEST_F(RuilStap, NextSaysWhoWeighsTheSelection) {
    struct {
        const char* wat;
        int modus;
        const char* bedrag;
        Vervolg uit;
        int modusNa;
        bool gezegd;  // a message says what is wrong with the amount
    } const gevallen[] = {
        {"no selection", ruilmodus::geen, "", Vervolg::niets, ruilmodus::geen, false},
        {"a negative amount", ruilmodus::gewenst, "-1", Vervolg::niets, ruilmodus::gewenst, true},
        {"an amount beyond reason", ruilmodus::verzoek, "10001", Vervolg::niets, ruilmodus::verzoek,
         true},
        {"no amount at all", ruilmodus::weggeven, "tien", Vervolg::niets, ruilmodus::weggeven,
         true},
        {"a proposal with nothing chosen", ruilmodus::gewenst, "", Vervolg::annuleren,
         ruilmodus::gewenst, false},
        {"an offer in debt", ruilmodus::weggeven, "10", Vervolg::weggeefVoorstel,
         ruilmodus::weggeven, false},
        {"an answer to a computer", ruilmodus::verzoek, "10", Vervolg::overdracht,
         ruilmodus::antwoord, false},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.wat);
        // Fresh game per case, as in the cancel test, so messages and modes from the previous case
        // do not carry over.
        SetUp();
        sp.ruilstand.fill(0);
        open(c.modus);
        // The amount goes into the trade box and the box is made visible, so volgende() reads it
        // as the player's entry.
        bed.ruiltekst = QString::fromLatin1(c.bedrag);
        bed.ruiltekstZichtbaar = true;
        EXPECT_EQ(ruilen().volgende(), c.uit);
        EXPECT_EQ(sp.ruilstand[4], c.modusNa);
        // A rejected amount ("-1", "10001", "tien") gives exactly one message and keeps the mode;
        // accepted or empty amounts give none.
        EXPECT_EQ(scherm.berichten.size(), c.gezegd ? 1u : 0u);
    }
}

TEST_F(RuilStap, AProposalStartsOnlyWhenSomethingCouldChangeHands) {
    // Nothing could change hands yet, so no proposal opens and the mode stays geen.
    ruilen().beginVoorstel();
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::geen);
    geef(2, {2});
    ruilen().beginVoorstel();
    EXPECT_EQ(sp.ruilstand[4], ruilmodus::gewenst);
    EXPECT_EQ(bed.focus, Focus::volgenderuilknop);
}

}  // namespace
