// The main window's house and mortgage buttons and the title-deed menu: when they open their
// window, in which mode, and what the main window does once it is closed.

#include "engine/bezitknoppen.h"
#include "property/geldnoodspel.h"
#include "property/huiskoop.h"
#include "property/kaartjes.h"

namespace {

struct Bezitknoppen : GeldnoodSpel {
    void SetUp() override {
        GeldnoodSpel::SetUp();
        g.inst.geluid = 1;
    }
    // The value of sp.venstermodus at the moment a window opened; it stays -1 until some window
    // opens.
    int modusBijOpenen = -1;
    // Records the mode the window opened in and lets `actie` play it.
    template <typename Model>
    void bijOpenen(Venster v, std::function<void(Model&)> actie) {
        // The stored lambda holds this and its own copy of actie. The reference dynamic_cast
        // throws std::bad_cast if the opened window's model is not a Model, so a wrong window type
        // fails the test loudly.
        scherm.vensterActies[v] = [this, actie](VensterModel& m) {
            modusBijOpenen = sp.venstermodus;
            if (actie) actie(dynamic_cast<Model&>(m));
        };
    }
};

TEST_F(Bezitknoppen, BuyingHousesNeedsACompleteGroupWithRoomLeft) {
    // One street of the group only: the group is not complete, so no window opens.
    geef(1, {2});
    e.huiskoopknopClick();
    EXPECT_TRUE(scherm.vensters.empty());
    geef(1, {4});
    // At 5 on both streets there is no room left. Lowering 4 to 4 leaves room for exactly one
    // more, which koopClick(1) buys, bringing 4 back to 5.
    sp.huizen[2] = sp.huizen[4] = 5;
    e.huiskoopknopClick();
    EXPECT_TRUE(scherm.vensters.empty());
    sp.huizen[4] = 4;
    bijOpenen<Huiskoop>(Venster::Huiskoop, [](Huiskoop& h) { h.koopClick(1); });
    e.huiskoopknopClick();
    EXPECT_EQ(scherm.vensters, std::vector<Venster>{Venster::Huiskoop});
    // Buying opens the window in mode 0; selling opens it in mode 1, as the selling test shows.
    EXPECT_EQ(modusBijOpenen, 0);
    EXPECT_EQ(sp.huizen[4], 5);
    EXPECT_GT(scherm.vernieuwd, 0);  // the board's buildings are drawn again
}

TEST_F(Bezitknoppen, TheWaitingRuleRefusesWhileSquaresAreUnsoldAndNothingIsBuilt) {
    geef(1, {2, 4});
    // The waiting rule is on, and with squares unsold and nothing built anywhere, the button
    // answers with an error message instead of a window.
    sp.wachtenmetbouwen = 1;
    e.huiskoopknopClick();
    EXPECT_TRUE(scherm.vensters.empty());
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.laatste()->tekst, "Nog niet alle straten zijn verkocht.");
    EXPECT_EQ(scherm.laatste()->titel, "Kavelrij");
    EXPECT_EQ(scherm.laatste()->icoon, Icoon::Fout);
    // Once any building stands, the rule no longer holds anyone back.
    sp.eigenaar[7] = sp.eigenaar[9] = sp.eigenaar[10] = 2;
    sp.huizen[7] = 1;
    scherm.wis();
    e.huiskoopknopClick();
    EXPECT_TRUE(scherm.berichten.empty());
    EXPECT_EQ(scherm.vensters, std::vector<Venster>{Venster::Huiskoop});
}

TEST_F(Bezitknoppen, ThePropertyButtonsKeepStillForComputersSelectionsAndMoves) {
    geef(1, {2, 4, 6});
    sp.huizen[2] = sp.huizen[4] = 1;
    sp.hypotheek[6] = 1;
    // Each stimulus alone must keep all four property buttons from opening either a window or a
    // message.
    const std::function<void()> prikkels[] = {[&] { sp.computerspeler[1] = 1; },
                                              [&] { sp.ruilstand[4] = 1; },
                                              [&] { g.frm.zetbezig = 1; }};
    for (const auto& prikkel : prikkels) {
        // SetUp runs again on the same fixture, and the three resets that follow undo whatever the
        // previous stimulus set, so only the current one is in force.
        SetUp();
        sp.computerspeler[1] = 0;
        sp.ruilstand[4] = 0;
        g.frm.zetbezig = 0;
        prikkel();
        e.huiskoopknopClick();
        e.huisverkoopknopClick();
        e.hypoknopClick();
        e.aflosknopClick();
        EXPECT_TRUE(scherm.vensters.empty());
        EXPECT_TRUE(scherm.berichten.empty());
    }
}

// A property button that would do nothing is greyed out, every time the controls are brought up
// to date; each one that is enabled opens its window or says why not.
TEST_F(Bezitknoppen, AButtonThatWouldDoNothingIsGreyedOut) {
    const Knop knoppen[] = {Knop::huiskoopknop, Knop::huisverkoopknop, Knop::hypoknop,
                            Knop::aflosknop,    Knop::koopknop,        Knop::verkoopknop};
    struct Geval {
        const char* wat;
        std::function<void()> zet;
        std::array<bool, 6> aan;  // in the order of `knoppen`
    } gevallen[] = {
        {"nothing owned by anyone", [] {}, {false, false, false, false, false, false}},
        {"a lone street", [&] { geef(1, {2}); }, {false, false, true, false, false, true}},
        {"a complete group",
         [&] {
             geef(1, {2, 4});
         },
         {true, false, true, false, false, true}},
        {"built up to hotels",
         [&] {
             geef(1, {2, 4});
             sp.huizen[2] = sp.huizen[4] = 5;
         },
         {false, true, false, false, false, false}},
        {"one house, one mortgage",
         [&] {
             geef(1, {2, 4, 6});
             // Houses stand on 2 only, yet selling is enabled, and so is buying, since 4 still has
             // room.
             sp.huizen[2] = 1;
             sp.hypotheek[6] = 1;
         },
         {true, true, true, true, false, true}},  // the mortgaged station can be sold
        {"everything mortgaged",
         [&] {
             geef(1, {6});
             sp.hypotheek[6] = 1;
         },
         {false, false, false, true, false, true}},
        {"another player's bare street",
         [&] { geef(2, {12}); },
         {false, false, false, false, true, false}},
        {"a computer on turn",
         [&] {
             geef(1, {2, 4, 6});
             geef(2, {12});
             sp.hypotheek[6] = 1;
             sp.computerspeler[1] = 1;
         },
         {false, false, false, false, false, false}},
        {"a selection open (the trade button cancels it)",
         [&] {
             geef(1, {2, 4, 6});
             sp.ruilstand[4] = 1;
         },
         {false, false, false, false, true, false}},
        {"a move under way",
         [&] {
             geef(1, {2, 4});
             g.frm.zetbezig = 1;
         },
         {false, false, false, false, false, false}},
        {"no game", [&] { sp.spelbezig = 0; }, {false, false, false, false, false, false}},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.wat);
        SetUp();
        // Owners, buildings, mortgages, selections and the move flag are wiped whatever SetUp
        // left, so each case starts from only what its own zet sets.
        sp.eigenaar.fill(0);
        sp.huizen.fill(0);
        sp.hypotheek.fill(0);
        sp.ruilstand.fill(0);
        g.frm.zetbezig = 0;
        c.zet();
        // The enabled flags are checked only after the controls are brought up to date from the
        // state the case has set.
        werkBezitknoppenBij(e);
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(bed.knop(knoppen[i]).enabled, c.aan[i]) << int(knoppen[i]);
    }
}

TEST_F(Bezitknoppen, SellingOpensInSellModeAndTheModeIsClearedAfter) {
    // With nothing owned, the sell button opens no window.
    e.huisverkoopknopClick();
    EXPECT_TRUE(scherm.vensters.empty());
    geef(1, {2, 4});
    sp.huizen[2] = sp.huizen[4] = 1;
    // koopClick(0) in sell mode takes the house off 2, as the check of sp.huizen[2] shows.
    bijOpenen<Huiskoop>(Venster::Huiskoop, [](Huiskoop& h) { h.koopClick(0); });
    e.huisverkoopknopClick();
    EXPECT_EQ(modusBijOpenen, 1);
    // The mode is back at 0 once the window has closed, so a later window does not open in sell
    // mode.
    EXPECT_EQ(sp.venstermodus, 0);
    EXPECT_EQ(sp.huizen[2], 0);
    EXPECT_FLOAT_EQ(geld(1), 1525);
}

TEST_F(Bezitknoppen, MortgagingAndRedeemingPlayTheirSoundsWhenTheWindowHasClosed) {
    geef(1, {2});
    sp.hypotheekrente = 1;
    QStringList geluidenInVenster;
    bijOpenen<Kaartjes>(Venster::Kaartjes, [&](Kaartjes& k) {
        // The action is carried out while the window is open. The sounds copied here show that
        // none had played yet, since the sound comes only after the window has closed.
        k.activate();
        k.command1Click();
        geluidenInVenster = scherm.geluiden;
    });
    e.aflosknopClick();  // nothing mortgaged yet
    EXPECT_TRUE(scherm.vensters.empty());
    // Mortgaging opens Kaartjes in mode 1; redeeming opens it in mode 2.
    e.hypoknopClick();
    EXPECT_EQ(modusBijOpenen, 1);
    EXPECT_TRUE(geluidenInVenster.isEmpty());
    EXPECT_EQ(scherm.geluiden, QStringList{"Hypotheek.wav"});
    EXPECT_EQ(sp.hypotheek[2], 1);
    EXPECT_FLOAT_EQ(geld(1), 1530);
    EXPECT_EQ(g.prog.helppagina, 0);
    EXPECT_EQ(sp.venstermodus, 0);

    e.hypoknopClick();  // nothing left to mortgage
    // Still one window: the second mortgage click opened nothing.
    EXPECT_EQ(scherm.vensters.size(), 1u);
    e.aflosknopClick();
    EXPECT_EQ(modusBijOpenen, 2);
    EXPECT_EQ(scherm.geluiden, (QStringList{"Hypotheek.wav", "Hypotheek weg.wav"}));
    EXPECT_EQ(sp.hypotheek[2], 0);
    // 1530 − 1497 = 33 is paid to redeem, against the 30 received when mortgaging, because
    // hypotheekrente is 1.
    EXPECT_FLOAT_EQ(geld(1), 1497);
    EXPECT_EQ(g.prog.helppagina, 0);
}

TEST_F(Bezitknoppen, TheTitleDeedMenuShowsDeedsDuringAGame) {
    // An empty action, so only the opening mode is recorded.
    bijOpenen<Kaartjes>(Venster::Kaartjes, {});
    // A leftover mode 3 must not carry over: the menu opens in mode 0.
    sp.venstermodus = 3;
    e.menubewijzenClick();
    EXPECT_EQ(modusBijOpenen, 0);
    EXPECT_EQ(scherm.vensters.size(), 1u);
    // A computer on turn may still be waiting for a person's answer: then the deeds open.
    sp.computerspeler[1] = 1;
    // With a computer on turn and no trade request pending, the menu opens nothing and the count
    // stays 1.
    e.menubewijzenClick();
    EXPECT_EQ(scherm.vensters.size(), 1u);
    // A pending trade request lets the deeds open even though a computer is on turn.
    sp.ruilverzoek = 1;
    e.menubewijzenClick();
    EXPECT_EQ(scherm.vensters.size(), 2u);
    // With round 0 there is no game, so the menu opens nothing, even with the request still
    // pending.
    sp.ronde = 0;
    e.menubewijzenClick();
    EXPECT_EQ(scherm.vensters.size(), 2u);
}

}  // namespace
