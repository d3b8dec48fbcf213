// The title-deed window: what its list offers in each mode, the card it draws, and mortgaging
// and redeeming through it.

#include "property/kaartjes.h"
#include "property/geldnoodspel.h"
#include "state/bordregels.h"

namespace {

// Fixture on top of GeldnoodSpel; `open` writes the mode, builds the window and activates it, and
// the activation fills the list, its selection and the card shown.
struct KaartjesTest : GeldnoodSpel {
    Kaartjes open(int modus) {
        sp.venstermodus = int16_t(modus);
        Kaartjes k(g, scherm);
        k.activate();
        return k;
    }
    // Picks an entry by square rather than by position and returns its index. If the square is
    // missing, it records a non-fatal failure, clicks nothing and returns -1.
    int kies(Kaartjes& k, int veld) {
        for (size_t i = 0; i < k.velden.size(); ++i)
            if (k.velden[i] == veld) {
                k.list1Click(int(i));
                return int(i);
            }
        ADD_FAILURE() << "square " << veld << " is not listed";
        return -1;
    }
};

// Each case sets player 1's square and opens view mode afresh; `kaart` should follow the player's
// square when it can be owned and fall back to square 2 otherwise.
TEST_F(KaartjesTest, ViewModeListsEveryOwnableSquareAndStartsOnThePlayersSquare) {
    struct Geval {
        int plek;
        int kaart;
    };
    // A street, a station and a utility show themselves; Start, a card square, a tax, the
    // jail (0) and a corner show square 2.
    const Geval gevallen[] = {{14, 14}, {16, 16}, {29, 29}, {1, 2},
                              {8, 2},   {5, 2},   {0, 2},   {21, 2}};
    for (const Geval& c : gevallen) {
        sp.spelerplek[1] = int16_t(c.plek);
        Kaartjes k = open(0);
        // View mode lists 28 squares whatever the player stands on, and the selected entry is the
        // card shown.
        EXPECT_EQ(k.velden.size(), 28u);
        EXPECT_EQ(k.kaart.veld, c.kaart) << "standing on " << c.plek;
        ASSERT_GE(k.list1Index, 0);
        EXPECT_EQ(k.velden[size_t(k.list1Index)], c.kaart);
        EXPECT_FALSE(k.command2Zichtbaar);
        EXPECT_TRUE(k.lijstFocus);
    }
    // The first entry is square 2. Command1 only closes the view, and the cash stays as it was.
    Kaartjes k = open(0);
    EXPECT_EQ(k.venstertitel, "Eigendomsbewijzen zien");
    EXPECT_EQ(k.label14, "Kies een straat waarvan je het eigendomsbewijs wilt zien...");
    EXPECT_EQ(k.list1.front(), g.bord.straatnaam[2]);
    EXPECT_FALSE(k.command3Enabled());  // no overview to open yet
    k.command1Click();
    EXPECT_TRUE(k.gesloten);
    EXPECT_FLOAT_EQ(geld(1), 1500);
}

TEST_F(KaartjesTest, AStreetsDeed) {
    // Money factor 100. Square 2 is marked mortgaged, so its card carries the stamp.
    g.inst.geldfactor = 100;
    sp.hypotheek[2] = 1;
    const Eigendomsbewijs k = eigendomsbewijs(g, 2);
    EXPECT_EQ(k.soort, Eigendomsbewijs::Soort::straat);
    EXPECT_TRUE(k.hypotheek);
    EXPECT_EQ(k.stempel, "MET HYPOTHEEK BEZWAARD");
    EXPECT_EQ(k.prijsregel, "Nieuwprijs: f 6.000");
    EXPECT_EQ(k.kop, "EIGENDOMSBEWIJS");
    EXPECT_EQ(k.naam, "SASSENSTRAAT");
    EXPECT_EQ(k.naamPunt, 14);
    EXPECT_EQ(k.kleur, groepkleur(1));
    EXPECT_EQ(k.valuta, "f");
    EXPECT_EQ(k.niveau[0], "Onbebouwd");
    EXPECT_EQ(k.niveau[2], "2 huizen");
    EXPECT_EQ(k.niveau[5], "HOTEL");
    // The rent table: plain numbers times the money factor, no grouping, no currency.
    EXPECT_EQ(k.huur[0], " 200");
    EXPECT_EQ(k.huur[5], " 25000");
    EXPECT_EQ(k.huisprijsTekst, "Prijs van een huis");
    EXPECT_EQ(k.huisprijs, "f 5.000");
    EXPECT_EQ(k.hotelprijs, "f 5.000");
    EXPECT_EQ(k.plusVier, "plus 4 huizen");
    EXPECT_EQ(k.hypotheekTekst, "Hypotheekwaarde grond:");
    // The mortgage value is half the 6.000 price. Square 40's house price at this factor, 20.000,
    // matches the 200 per house the house dialog charges for group 8.
    EXPECT_EQ(k.hypotheekwaarde, "f 3.000");
    EXPECT_EQ(eigendomsbewijs(g, 40).huisprijs, "f 20.000");
    EXPECT_FALSE(eigendomsbewijs(g, 4).hypotheek);
}

TEST_F(KaartjesTest, NameSizesAndTheCityLine) {
    struct Geval {
        const char* naam;
        int punt;
    };
    // The point size does not follow from the length alone: two names of 17 characters each get 14
    // and 11.
    const Geval gevallen[] = {{"Kort", 14},
                              {"Zestien tekens..", 14},
                              {"Zeventien tekens.", 11},
                              {"Barteljorisstraat", 14},
                              {"Drieentwintig tekens...", 11},
                              {"Vierentwintig tekens....", 10}};
    for (const Geval& c : gevallen) {
        g.bord.straatnaam[9] = QString::fromUtf8(c.naam);
        EXPECT_EQ(eigendomsbewijs(g, 9).naamPunt, c.punt) << c.naam;
    }
    // `naamvorm` picks the city line: 2 gives the group name, 3 gives the street's own
    // `straatstad`, both in capitals, and 1 gives no line.
    g.bord.naamvorm = 2;
    EXPECT_EQ(eigendomsbewijs(g, 9).stad, g.bord.groepnaam[2].toUpper());
    g.bord.naamvorm = 3;
    g.bord.straatstad[9] = QStringLiteral("Leeuwarden");
    EXPECT_EQ(eigendomsbewijs(g, 9).stad, "LEEUWARDEN");
    g.bord.naamvorm = 1;
    EXPECT_TRUE(eigendomsbewijs(g, 9).stad.isEmpty());
}

TEST_F(KaartjesTest, StationAndUtilityCardsCarryTheirOwnFigures) {
    g.inst.geldfactor = 100;
    const Eigendomsbewijs station = eigendomsbewijs(g, 36);
    EXPECT_EQ(station.soort, Eigendomsbewijs::Soort::station);
    EXPECT_EQ(station.naam, "AMSTERDAM CENTRAAL");
    EXPECT_EQ(station.naamPunt, 12);  // 18 characters
    EXPECT_EQ(station.hypotheekregel, "Hypotheekwaarde f 10.000");
    // At factor 100 the station rents are plain numbers, one per number of stations owned.
    EXPECT_EQ(station.stationHuur, (std::array<QString, 4>{" 2500", " 5000", " 10000", " 20000"}));
    EXPECT_EQ(station.stationHuurkop, "Huur");
    // Entry i of `stationAantal` reads i + 2 owned; the English test reads "2 owned" at entry 0.
    EXPECT_EQ(station.stationAantal[2], "4 in bezit");
    EXPECT_EQ(eigendomsbewijs(g, 6).naamPunt, 14);

    const Eigendomsbewijs bedrijf = eigendomsbewijs(g, 13);
    EXPECT_EQ(bedrijf.soort, Eigendomsbewijs::Soort::bedrijf);
    // Each utility's card names the other utility in its second line: square 13 names
    // Waterleiding, and square 29 names Electriciteitsbedrijf.
    EXPECT_EQ(bedrijf.bedrijfEen, "Huur: 400 x het aantal ogen van de worp.");
    EXPECT_EQ(bedrijf.bedrijfTwee,
              "Indien ook Waterleiding in bezit, 1000 x het aantal ogen van de worp.");
    EXPECT_EQ(bedrijf.hypotheekregel, "Hypotheekwaarde f 7.500");
    EXPECT_TRUE(eigendomsbewijs(g, 29).bedrijfTwee.startsWith("Indien ook Electriciteitsbedrijf"));
}

TEST_F(KaartjesTest, EnglishCards) {
    zetTaal(g, 2);
    g.inst.taal = 2;
    // Board 4 with the English text and a pound sign; the stamp text is there even though nothing
    // is mortgaged here.
    zetBord(g, 4);
    g.inst.valuta = QStringLiteral("£");
    const Eigendomsbewijs station = eigendomsbewijs(g, 16);
    EXPECT_EQ(station.stationHuurkop, "Rent");
    EXPECT_EQ(station.stationAantal[0], "2 owned");
    EXPECT_EQ(station.hypotheekregel, "Mortgage value is £ 100");
    EXPECT_EQ(station.stempel, "MORTGAGED");
    const Eigendomsbewijs straat = eigendomsbewijs(g, 40);
    EXPECT_EQ(straat.kop, "TITLE DEED");
    EXPECT_EQ(straat.prijsregel, "New: £ 400");
    EXPECT_EQ(straat.huisprijsTekst, "Cost of houses");
    EXPECT_EQ(straat.niveau[5], "HOTEL");
}

TEST_F(KaartjesTest, MortgagingPaysHalfThePrice) {
    geef(1, {2, 4, 6, 9, 10});
    // The mortgage list leaves out built and already mortgaged squares; buildings of another
    // player's in the same group do not count.
    sp.huizen[4] = 1;     // built on: not offered
    sp.hypotheek[6] = 1;  // already mortgaged: not offered
    sp.huizen[7] = 2;     // another player's houses in the group of 9 and 10 stop nothing
    sp.eigenaar[7] = 2;
    Kaartjes k = open(1);
    EXPECT_EQ(k.velden, (std::vector<int>{2, 9, 10}));
    EXPECT_EQ(k.venstertitel, "Hypotheek afsluiten");
    EXPECT_EQ(k.label14, "Kies een straat waar je een hypotheek op wilt afsluiten...");
    EXPECT_TRUE(k.command2Zichtbaar);
    EXPECT_EQ(k.list1Index, 0);  // the first entry is selected on activation
    EXPECT_EQ(k.kaart.veld, 2);
    // Command1 mortgages the selected square 2 for half of its price of 60: 1500 + 30 = 1530. It
    // closes the window and sets help page 1; the mode stays 1, and the card now shows the
    // mortgage.
    k.command1Click();
    EXPECT_TRUE(k.gesloten);
    EXPECT_EQ(sp.hypotheek[2], 1);
    EXPECT_FLOAT_EQ(geld(1), 1530);
    EXPECT_EQ(g.prog.helppagina, 1);
    EXPECT_EQ(sp.venstermodus, 1);
    EXPECT_TRUE(k.kaart.hypotheek);
}

TEST_F(KaartjesTest, MortgagingAStreetWhoseGroupIsBuiltElsewhere) {
    geef(1, {12, 14, 15});
    sp.huizen[12] = 0;
    sp.huizen[14] = 1;
    Kaartjes k = open(1);
    // Only the built street 14 is left out; its unbuilt neighbours stay on offer.
    EXPECT_EQ(k.velden, (std::vector<int>{12, 15}));
    kies(k, 15);
    k.command1Click();
    EXPECT_EQ(sp.hypotheek[15], 1);
    EXPECT_FLOAT_EQ(geld(1), 1580);
}

TEST_F(KaartjesTest, RedeemingCostsHalfPlusTheInterest) {
    struct Geval {
        const char* wat;
        int veld;
        int rente;
        float geld;
        bool afgelost;
        float over;
    };
    // Costs match aflosprijs: 33 or 30 for square 2, 82 or 75 for the utility. With 33 in cash the
    // redemption leaves 0; with 32 it is refused with a message, the square stays mortgaged, the
    // window stays open and the help page stays 0.
    const Geval gevallen[] = {
        {"price 60 with interest", 2, 1, 100, true, 67},
        {"price 60 without", 2, 0, 100, true, 70},
        {"utility with interest", 13, 1, 100, true, 18},
        {"utility without", 13, 0, 100, true, 25},
        {"exact cash", 2, 1, 33, true, 0},
        {"one short", 2, 1, 32, false, 32},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.wat);
        // SetUp is run again for each case, and owners and mortgages are wiped, so each case
        // starts with a single mortgaged square.
        SetUp();
        sp.eigenaar.fill(0);
        sp.hypotheek.fill(0);
        g.prog.helppagina = 0;
        geef(1, {c.veld});
        sp.hypotheek[size_t(c.veld)] = 1;
        sp.hypotheekrente = int16_t(c.rente);
        geld(1) = c.geld;
        Kaartjes k = open(2);
        EXPECT_EQ(k.velden, std::vector<int>{c.veld});
        EXPECT_EQ(k.venstertitel, "Hypotheek aflossen");
        k.command1Click();
        EXPECT_EQ(sp.hypotheek[size_t(c.veld)], c.afgelost ? 0 : 1);
        EXPECT_FLOAT_EQ(geld(1), c.over);
        EXPECT_EQ(k.gesloten, c.afgelost);
        EXPECT_EQ(g.prog.helppagina, c.afgelost ? 2 : 0);
        if (!c.afgelost) {
            ASSERT_EQ(scherm.berichten.size(), 1u);
            EXPECT_EQ(scherm.laatste()->tekst, "Dat kun je niet betalen!");
        }
    }
}

TEST_F(KaartjesTest, ASquareThatIsNotThePlayersAnyMoreIsRefused) {
    geef(1, {2});
    Kaartjes k = open(1);
    // Ownership changes after the window opened. The click then shows a message and closes the
    // window, and neither the mortgage nor the cash changes.
    sp.eigenaar[2] = 2;
    k.command1Click();
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.laatste()->tekst, "Jij bezit deze straat helemaal niet.");
    EXPECT_TRUE(k.gesloten);
    EXPECT_EQ(sp.hypotheek[2], 0);
    EXPECT_FLOAT_EQ(geld(1), 1500);
}

TEST_F(KaartjesTest, CancelClearsTheModeAndTheSale) {
    geef(1, {2});
    sp.verkoopdata[2] = 7;
    Kaartjes k = open(1);
    // Cancel closes the window, sets the mode back to 0 and leaves `verkoopdata[2]`, set to 7
    // before opening, at 0.
    k.command2Click();
    EXPECT_TRUE(k.gesloten);
    EXPECT_EQ(sp.venstermodus, 0);
    EXPECT_EQ(sp.verkoopdata[2], 0);
    EXPECT_EQ(sp.hypotheek[2], 0);
}

TEST_F(KaartjesTest, SaleModeOffersUnbuiltGroupsAndHandsTheChoiceOn) {
    geef(1, {2, 4, 12, 14, 15, 6});
    // Sale mode offers only streets of groups with no buildings at all, plus unbuilt stations such
    // as 6.
    sp.huizen[12] = 1;  // group 3 is built on: none of its streets is offered
    sp.venstermodus = 5;
    Kaartjes verkoop(g, scherm);
    int geroepen = 0;
    // The handler runs once, on command1, and by then the chosen square (4) is already stored in
    // `verkoopdata[2]`.
    verkoop.straatVerkopen = [&] {
        ++geroepen;
        EXPECT_EQ(sp.verkoopdata[2], 4);
    };
    verkoop.activate();
    EXPECT_EQ(verkoop.velden, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(verkoop.venstertitel, "Straten verkopen");
    EXPECT_EQ(verkoop.label14, "Anna, kies een straat die je wilt verkopen...");
    EXPECT_TRUE(verkoop.command2Zichtbaar);
    kies(verkoop, 4);
    verkoop.command1Click();
    EXPECT_EQ(geroepen, 1);
    EXPECT_TRUE(verkoop.verborgen);
    EXPECT_TRUE(verkoop.gesloten);
    EXPECT_EQ(sp.venstermodus, 5);
}

TEST_F(KaartjesTest, SaleModeWithNothingToSellSaysSoAndCloses) {
    geef(1, {12, 14, 15});
    sp.huizen[14] = 2;
    sp.venstermodus = 5;
    Kaartjes k(g, scherm);
    // With nothing to sell, the constructor alone, without activate, reports it, closes the
    // window, sets `openmodus` to 20 and resets the mode to 0.
    EXPECT_TRUE(k.gesloten);
    EXPECT_EQ(k.openmodus, 20);
    EXPECT_EQ(sp.venstermodus, 0);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.laatste()->tekst, "Anna  heeft geen straten om te verkopen!");
    EXPECT_EQ(scherm.laatste()->icoon, Icoon::Fout);
}

TEST_F(KaartjesTest, OpenersOfTheMortgageButtons) {
    // `heeftHypotheekbaar` is true only while player 1 owns an unbuilt, unmortgaged square;
    // `heeftHypotheek` is true once one of them is mortgaged, and player 2 owns nothing.
    EXPECT_FALSE(heeftHypotheekbaar(g, 1));
    EXPECT_FALSE(heeftHypotheek(g, 1));
    geef(1, {2});
    EXPECT_TRUE(heeftHypotheekbaar(g, 1));
    sp.huizen[2] = 1;
    EXPECT_FALSE(heeftHypotheekbaar(g, 1));
    sp.huizen[2] = 0;
    sp.hypotheek[2] = 1;
    EXPECT_FALSE(heeftHypotheekbaar(g, 1));
    EXPECT_TRUE(heeftHypotheek(g, 1));
    EXPECT_FALSE(heeftHypotheek(g, 2));
}

}  // namespace
