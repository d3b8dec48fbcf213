// A saved game put into the state goes on at the start of its turn.

#include "engine/engine.h"
#include "sim/simloop.h"
#include "storage/linefile.h"
#include "storage/spelbestand.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"
#include "text/boodschap.h"

#include <gtest/gtest.h>

namespace {

// Fixture: g gets language 1 and board 1. A copy is given a valid position, and that copy's game
// state is saved as stand, so loading it replaces what g held. The engine is built from g, scherm
// and random, which are declared above it and so exist when it is built. stand is filled in the
// constructor body, after all members exist.
struct Laden : ::testing::Test {
    Laden() {
        zetTaal(g, 1);
        zetBord(g, 1);
        g.inst.geldfactor = 1;
        Game bron = g;
        zetGeldigeStand(bron);
        stand = spelstandVan(bron.spel);
    }
    // The saved state goes in first, then spelGeladen sets up the turn from it.
    void laad() {
        pasSpelToe(g, stand);
        engine.spelGeladen();
    }
    const KnopStand& knop(Knop k) { return engine.bediening().knop(k); }

    Game g;
    FakeScherm scherm;
    Random random{1};
    Engine engine{g, scherm, random};
    Spelstand stand;
};

// Each value set before laad is turn state that the saved game does not hold. After loading, each
// must be back at 0 and the computer timer stopped, while the saved part, checked at the end,
// comes through unchanged.
TEST_F(Laden, AFreePlayerIsNamedAndOfferedTheRoll) {
    // Leftovers of a turn in progress in the game that was running.
    g.spel.schuld = 80;
    g.spel.schuldmodus = 1;
    g.spel.ruilstand[4] = 3;
    g.frm.looppositie = 7;
    g.frm.zetbezig = 1;
    g.frm.spelstoppen = 1;
    scherm.startTimer(Timer::Computimer, 500);
    laad();

    const Bediening& bed = engine.bediening();
    EXPECT_EQ(g.spel.spelbezig, 1);
    EXPECT_EQ(bed.tekstveld1, boodschap(g, 200, QStringLiteral("Bert")));
    EXPECT_TRUE(bed.tekstveld1Zichtbaar);
    EXPECT_TRUE(knop(Knop::gooiknop).zichtbaar);
    EXPECT_EQ(knop(Knop::gooiknop).caption, g.taal.regel(110));
    EXPECT_EQ(bed.focus, Focus::gooiknop);
    EXPECT_FALSE(knop(Knop::koopja).zichtbaar);
    EXPECT_FALSE(knop(Knop::volgendeknop).zichtbaar);
    EXPECT_FALSE(knop(Knop::afsluitknop).zichtbaar);
    EXPECT_TRUE(knop(Knop::hypoknop).zichtbaar);
    EXPECT_TRUE(bed.ruilvakjeZichtbaar);
    EXPECT_FALSE(bed.ruilvakjeAan);
    EXPECT_EQ(bed.balk, g.taal.regel(133) + QStringLiteral(" ") + numberText(4));
    EXPECT_EQ(g.frm.beurtbegin, 1);

    EXPECT_EQ(g.spel.schuld, 0);
    EXPECT_EQ(g.spel.schuldmodus, 0);
    EXPECT_EQ(g.spel.ruilstand[4], 0);
    EXPECT_EQ(g.frm.looppositie, 0);
    EXPECT_EQ(g.frm.zetbezig, 0);
    EXPECT_EQ(g.frm.spelstoppen, 0);
    EXPECT_FALSE(scherm.loopt(Timer::Computimer));
    // What the file held is what the game holds.
    EXPECT_EQ(spelstandVan(g.spel), stand);
}

// A saved count of 0 is raised to 1, and other counts stay as saved; one turn and several turns
// get different messages. The buy-out button shows a price of 50, and the other button appears
// only with at least one free card. stand is changed and loaded again for each case, with player 2
// made a person.
TEST_F(Laden, AJailedPlayerGetsTheTextsOfTheStartOfAJailTurn) {
    const struct {
        int celbeurten;  // as saved
        int kaarten;
        int verwachtBeurten;
    } gevallen[] = {{0, 0, 1}, {1, 1, 1}, {2, 0, 2}, {3, 2, 3}};
    stand.computerspeler[2] = 0;
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.celbeurten);
        stand.spelerplek[2] = 0;
        stand.celbeurten[2] = int16_t(c.celbeurten);
        stand.vrijkaarten[2] = int16_t(c.kaarten);
        laad();
        EXPECT_EQ(g.spel.celbeurten[2], c.verwachtBeurten);
        const QString naam = QStringLiteral("Bert");
        EXPECT_EQ(engine.bediening().tekstveld1,
                  c.verwachtBeurten == 1 ? boodschap(g, 199, naam)
                                         : boodschap(g, 198, naam, numberText(c.verwachtBeurten)));
        EXPECT_TRUE(knop(Knop::koopja).zichtbaar);
        EXPECT_EQ(knop(Knop::koopja).caption, boodschap(g, 123, geldtekst(g, 50)));
        EXPECT_EQ(knop(Knop::volgendeknop).zichtbaar, c.kaarten > 0);
        if (c.kaarten > 0) {
            EXPECT_EQ(knop(Knop::volgendeknop).caption, g.taal.regel(124));
        }
        EXPECT_TRUE(knop(Knop::gooiknop).zichtbaar);
        EXPECT_EQ(g.frm.beurtbegin, 1);
    }
}

// A card frees the player at no cost. With 80 the player pays 50 and keeps 30. With 49 the player
// cannot pay and stays. With a card and 500, but every priced square owned by player 3, the player
// stays and keeps the card. A freed player moves to square 11 with a jail count of 0. The 50 paid
// never enters the pot.
TEST_F(Laden, AJailedComputerMakesItsChoiceAsAtTheStartOfAJailTurn) {
    const struct {
        const char* naam;
        int kaarten;
        float geld;
        bool allesVerkocht;
        bool vrij;
        float geldNa;
        int kaartenNa;
    } gevallen[] = {
        {"with a card", 1, 30, false, true, 30, 0},
        {"paying 50", 0, 80, false, true, 30, 0},
        {"too poor", 0, 49, false, false, 49, 0},
        {"nothing left to buy", 1, 500, true, false, 500, 1},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.naam);
        Spelstand s = stand;
        s.spelerplek[2] = 0;
        s.celbeurten[2] = 2;
        s.vrijkaarten[2] = int16_t(c.kaarten);
        s.spelergeld[2] = c.geld;
        if (c.allesVerkocht) {
            for (int v = 1; v <= kVelden; ++v)
                if (g.bord.prijs[v] != 0 && s.eigenaar[v] == 0) s.eigenaar[v] = 3;
        }
        const int32_t pot = s.potgeld;
        pasSpelToe(g, s);
        engine.spelGeladen();
        EXPECT_EQ(g.spel.spelerplek[2], c.vrij ? 11 : 0);
        EXPECT_EQ(g.spel.celbeurten[2], c.vrij ? 0 : 2);
        EXPECT_EQ(g.spel.spelergeld[2], c.geldNa);
        EXPECT_EQ(g.spel.vrijkaarten[2], c.kaartenNa);
        EXPECT_EQ(g.spel.potgeld, pot);
        // Staying in jail or not, a computer gets no person's prompt and no jail buttons.
        EXPECT_EQ(engine.bediening().tekstveld1, boodschap(g, 200, QStringLiteral("Bert")));
        EXPECT_FALSE(knop(Knop::koopja).zichtbaar);
        EXPECT_FALSE(knop(Knop::volgendeknop).zichtbaar);
        // The hidden button still carries this caption.
        EXPECT_EQ(knop(Knop::volgendeknop).caption, g.taal.regel(112));
    }
}

}  // namespace
