// The house dialog: which groups and rows it offers, even building and selling, the supply,
// cash and mortgages.

#include "property/huiskoop.h"
#include "property/bouwregels.h"
#include "property/geldnoodspel.h"
#include "state/bordregels.h"
#include "text/boodschap.h"

#include <algorithm>

namespace {

// Fixture on top of GeldnoodSpel; SetUp switches sound on, so each test can check
// `scherm.geluiden`, and a test that wants silence sets `g.inst.geluid` back to 0 itself.
struct HuiskoopTest : GeldnoodSpel {
    void SetUp() override {
        GeldnoodSpel::SetUp();
        g.inst.geluid = 1;
    }
    // Writes the mode before the dialog is built, because the constructor receives only `g` and
    // `scherm`; each call builds a fresh Huiskoop, so a board setting changed later shows only in
    // a new one (as at `g.bord.naamvorm = 1`).
    Huiskoop kopen() {
        sp.venstermodus = 0;
        return Huiskoop(g, scherm);
    }
    // Same as kopen, with mode 1 for selling.
    Huiskoop verkopen() {
        sp.venstermodus = 1;
        return Huiskoop(g, scherm);
    }
    // Other players' buildings filling the bank's supply: `huizen` houses in fours and threes,
    // `hotels` hotels, on groups 2 and 4 to 8 (Bert owns them).
    void bezetVoorraad(int huizen, int hotels) {
        // Seventeen streets; the first `hotels` of them get level 5, the rest take houses four at
        // a time. Example: (34, 0) gives eight streets 4 houses (32), the ninth 2, the rest 0; (0,
        // 13) gives thirteen hotels and no houses.
        const int straten[] = {7, 9, 10, 17, 19, 20, 22, 24, 25, 27, 28, 30, 32, 33, 35, 38, 40};
        for (int s : straten) {
            // Every listed street gets owner 2, even one left unbuilt, so player 1 can own none of
            // them.
            sp.eigenaar[size_t(s)] = 2;
            int16_t& h = sp.huizen[size_t(s)];
            if (hotels > 0) {
                h = 5;
                --hotels;
            } else {
                h = int16_t(std::min(4, huizen));
                huizen -= h;
            }
        }
        // Any remainder means the request did not fit on the seventeen streets; the assertion
        // returns only from this helper, so the calling test goes on.
        ASSERT_EQ(huizen, 0);
        ASSERT_EQ(hotels, 0);
    }
    // One entry per visible row, in row order, so a two-street group yields two entries and hidden
    // rows never shift the rest.
    static QStringList knoppen(const Huiskoop& h) {
        QStringList r;
        for (const auto& rij : h.rijen)
            if (rij.zichtbaar) r << (rij.koopEnabled ? "on" : "off");
        return r;
    }
    // Returns a reference, so a test can also set a level, as in `huizen(12) = 4`.
    int16_t& huizen(int s) { return sp.huizen[size_t(s)]; }
};

TEST_F(HuiskoopTest, BuyModeOffersCompleteGroupsWithTheirStreets) {
    geef(1, {2, 4, 12, 14, 15, 7, 9});  // groups 1 and 3 whole, group 2 not
    const Huiskoop h = kopen();
    EXPECT_FALSE(h.gesloten);
    EXPECT_EQ(h.venstertitel, "Huizen en hotels kopen");
    EXPECT_EQ(h.label1, "Anna, je hebt f 1.500 in kas...");
    // The Dutch board names its groups after cities; a board without group names has colours.
    EXPECT_EQ(h.combo1, (QStringList{g.bord.groepnaam[1], g.bord.groepnaam[3]}));
    EXPECT_EQ(h.groepen, (std::vector<int>{1, 3}));
    // `h` keeps the names it was built with; only the new dialog from `kopen()` shows colour
    // names.
    g.bord.naamvorm = 1;
    EXPECT_EQ(kopen().combo1, (QStringList{"Donkerpaars", "Lichtpaars"}));
    EXPECT_EQ(h.combo1Index, 0);
    EXPECT_EQ(h.focus, Huiskoop::Focus::combo1);
    EXPECT_EQ(h.prijs, "Prijs van een huis/hotel: f 50");
    EXPECT_EQ(h.shape2, groepkleur(1));
    // Group 1 has two streets: the third row stays empty.
    EXPECT_EQ(h.rijen[0].straat, 2);
    EXPECT_EQ(h.rijen[1].straat, 4);
    EXPECT_FALSE(h.rijen[2].zichtbaar);
    EXPECT_EQ(h.rijen[0].straatje, g.bord.straatnaam[2]);
    EXPECT_EQ(h.rijen[0].huisje, "Onbebouwd");
    // Grey marks an unbuilt street; one house turns green and a hotel blue, as the later tests
    // check.
    EXPECT_EQ(h.rijen[0].huisjeKleur, 0x808080);
    EXPECT_EQ(h.rijen[0].koop, "Huis kopen");
    EXPECT_EQ(knoppen(h), (QStringList{"on", "on"}));
}

TEST_F(HuiskoopTest, GroupEightShowsTwoRows) {
    geef(1, {38, 40});
    Huiskoop h = kopen();
    ASSERT_EQ(h.groepen, std::vector<int>{8});
    EXPECT_EQ(h.rijen[0].straat, 38);
    EXPECT_EQ(h.rijen[1].straat, 40);
    EXPECT_FALSE(h.rijen[2].zichtbaar);
    EXPECT_EQ(h.prijs, "Prijs van een huis/hotel: f 200");
    // Row 1 is street 40; one house at the group's price of 200 leaves 1500 - 200 = 1300.
    h.koopClick(1);
    EXPECT_EQ(huizen(40), 1);
    EXPECT_FLOAT_EQ(geld(1), 1300);
}

// A lone street of group 1 makes no complete group and carries nothing to sell, so both modes
// close while they are built.
TEST_F(HuiskoopTest, NothingToOfferClosesAtOnce) {
    geef(1, {2});
    EXPECT_TRUE(kopen().gesloten);
    EXPECT_TRUE(verkopen().gesloten);
}

TEST_F(HuiskoopTest, BuildingStaysEvenAndAPurchaseTakesEffectAtOnce) {
    geef(1, {12, 14, 15});
    Huiskoop h = kopen();
    // The group's price follows from the cash: 1500 - 1400 = 100. Street 14 is now ahead of 12 and
    // 15, so only its row is disabled.
    h.koopClick(1);
    EXPECT_EQ(huizen(14), 1);
    EXPECT_FLOAT_EQ(geld(1), 1400);
    EXPECT_EQ(h.label1, "Anna, je hebt f 1.400 in kas...");
    EXPECT_EQ(h.rijen[1].huisje, "1 huis");
    EXPECT_EQ(h.rijen[1].huisjeKleur, 0x008000);
    EXPECT_EQ(knoppen(h), (QStringList{"on", "off", "on"}));
    EXPECT_EQ(h.focus, Huiskoop::Focus::command1);
    EXPECT_EQ(scherm.geluiden, QStringList{"Huizenbouw.wav"});
    // A click on a disabled row does nothing.
    h.koopClick(1);
    EXPECT_EQ(huizen(14), 1);
    // Once 12 and 15 catch up to 1, every street is level again and every row is on.
    h.koopClick(0);
    h.koopClick(2);
    EXPECT_EQ(knoppen(h), (QStringList{"on", "on", "on"}));
}

TEST_F(HuiskoopTest, OneMortgagedStreetHoldsTheGroupOneBuildingAhead) {
    geef(1, {7, 9, 10});
    sp.hypotheek[9] = 1;
    Huiskoop h = kopen();
    // Building on the mortgaged street 9 is refused with an untitled error message; neither its
    // level nor the cash changes.
    h.koopClick(1);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.laatste()->tekst, "Daar staat nog een hypotheek op!");
    EXPECT_EQ(scherm.laatste()->titel, "");
    EXPECT_EQ(scherm.laatste()->icoon, Icoon::Fout);
    EXPECT_EQ(huizen(9), 0);
    EXPECT_FLOAT_EQ(geld(1), 1500);
    // The unmortgaged streets 7 and 10 may still build, so they end one building ahead of 9.
    h.koopClick(0);
    h.koopClick(2);
    EXPECT_EQ(huizen(7), 1);
    EXPECT_EQ(huizen(10), 1);
    // Only the mortgaged street may take the next building, and it refuses.
    EXPECT_EQ(knoppen(h), (QStringList{"off", "on", "off"}));
    h.koopClick(1);
    EXPECT_EQ(scherm.berichten.size(), 2u);
    EXPECT_EQ(huizen(9), 0);
}

TEST_F(HuiskoopTest, ExactCashBuysAndLeavesNothing) {
    geef(1, {2, 4});
    geld(1) = 50;
    Huiskoop h = kopen();
    // Cash equal to the price is enough: 50 - 50 leaves 0, with no message.
    h.koopClick(0);
    EXPECT_EQ(huizen(2), 1);
    EXPECT_FLOAT_EQ(geld(1), 0);
    EXPECT_TRUE(scherm.berichten.empty());
    // With 0 left, street 4 is refused even though it is level with nothing ahead of it.
    h.koopClick(1);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.laatste()->tekst, "Dat kun je niet betalen!");
    EXPECT_EQ(scherm.laatste()->titel, "");
    EXPECT_EQ(huizen(4), 0);
}

TEST_F(HuiskoopTest, FourHousesEverywhereOfferHotelsOneAtATime) {
    geef(1, {12, 14, 15});
    huizen(12) = huizen(14) = huizen(15) = 4;
    Huiskoop h = kopen();
    for (const auto& rij : h.rijen)
        EXPECT_EQ(rij.koop, "Hotel kopen");
    EXPECT_EQ(knoppen(h), (QStringList{"on", "on", "on"}));
    // At level 4 the next purchase is a hotel (level 5). A hotel is the top level, so its row
    // turns off, and after three hotels no row is left on.
    h.koopClick(0);
    EXPECT_EQ(huizen(12), 5);
    EXPECT_EQ(h.rijen[0].huisje, "Hotel");
    EXPECT_EQ(h.rijen[0].huisjeKleur, 0x0000FF);
    EXPECT_EQ(knoppen(h), (QStringList{"off", "on", "on"}));
    h.koopClick(1);
    h.koopClick(2);
    EXPECT_EQ(knoppen(h), (QStringList{"off", "off", "off"}));
}

TEST_F(HuiskoopTest, TheSupplyRefusesHousesAndHotelsUnlessBuildingIsUnlimited) {
    struct Geval {
        const char* wat;
        int huizenElders, hotelsElders;
        int niveau;  // of Anna's group 3
        int onbeperkt;
        int bericht;  // 0 = bought
    };
    // "niveau" 0 makes the click buy a house and 4 a hotel. With 34 houses elsewhere a house is
    // refused but a hotel goes; 13 hotels elsewhere refuse a hotel but not a house;
    // `onbeperktbouwen` lifts both refusals.
    const Geval gevallen[] = {
        {"34 houses, a house", 34, 0, 0, 0, 281},          {"33 houses, a house", 33, 0, 0, 0, 0},
        {"34 houses, a hotel still goes", 34, 0, 4, 0, 0}, {"13 hotels, a hotel", 0, 13, 4, 0, 280},
        {"13 hotels, a house still goes", 0, 13, 0, 0, 0}, {"unlimited, 34 houses", 34, 0, 0, 1, 0},
        {"unlimited, 13 hotels", 0, 13, 4, 1, 0},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.wat);
        // One TEST_F runs every case, so SetUp is run again and owners and buildings are wiped; no
        // case then sees the buildings or messages of the one before.
        SetUp();
        sp.eigenaar.fill(0);
        sp.huizen.fill(0);
        bezetVoorraad(c.huizenElders, c.hotelsElders);
        geef(1, {12, 14, 15});
        huizen(12) = huizen(14) = huizen(15) = int16_t(c.niveau);
        sp.onbeperktbouwen = int16_t(c.onbeperkt);
        Huiskoop h = kopen();
        h.koopClick(0);
        // A purchase raises street 12 by exactly one level; a refusal comes titled "Kavelrij",
        // leaves the level alone and charges nothing.
        if (c.bericht == 0) {
            EXPECT_TRUE(scherm.berichten.empty());
            EXPECT_EQ(huizen(12), c.niveau + 1);
        } else {
            ASSERT_EQ(scherm.berichten.size(), 1u);
            EXPECT_EQ(scherm.laatste()->tekst, boodschap(g, c.bericht));
            EXPECT_EQ(scherm.laatste()->titel, "Kavelrij");
            EXPECT_EQ(scherm.laatste()->icoon, Icoon::Fout);
            EXPECT_EQ(huizen(12), c.niveau);
            EXPECT_FLOAT_EQ(geld(1), 1500);
        }
    }
}

TEST_F(HuiskoopTest, SellingStaysEvenAndPaysHalf) {
    geef(1, {12, 14, 15, 2, 4});
    huizen(12) = 3;
    huizen(14) = 3;
    huizen(15) = 2;
    Huiskoop h = verkopen();
    EXPECT_EQ(h.venstertitel, "Huizen en hotels verkopen");
    // Group 1 is owned whole but unbuilt, so selling offers only group 3.
    ASSERT_EQ(h.groepen, std::vector<int>{3});  // group 1 carries nothing to sell
    EXPECT_EQ(h.prijs, "Opbrengst van een huis/hotel: f 50");
    EXPECT_EQ(h.rijen[0].koop, "Huis verkopen");
    // With levels 3, 3 and 2, only the two higher streets may lose a building; the row of street
    // 15 is off.
    EXPECT_EQ(knoppen(h), (QStringList{"on", "on", "off"}));
    h.koopClick(2);  // disabled: nothing happens
    EXPECT_EQ(huizen(15), 2);
    h.koopClick(0);
    EXPECT_EQ(huizen(12), 2);
    // A house is sold for half of its price of 100: 1500 + 50 = 1550. Street 12 is then at 2,
    // below 14, so its row turns off.
    EXPECT_FLOAT_EQ(geld(1), 1550);
    EXPECT_EQ(scherm.geluiden, QStringList{"Huizenweg.wav"});
    EXPECT_EQ(knoppen(h), (QStringList{"off", "on", "off"}));
    EXPECT_EQ(h.focus, Huiskoop::Focus::command1);
}

TEST_F(HuiskoopTest, AHotelSoldLeavesFourHousesEvenWithTheSupplyUsedUp) {
    // 34 houses elsewhere are the supply that refused a new house in the supply test, yet turning
    // a hotel back into four houses still goes through without a message.
    bezetVoorraad(34, 0);
    geef(1, {2, 4});
    huizen(2) = 5;
    huizen(4) = 5;
    Huiskoop h = verkopen();
    EXPECT_EQ(h.rijen[0].koop, "Hotel verkopen");
    h.koopClick(0);
    EXPECT_EQ(huizen(2), 4);
    // Half of group 1's price of 50 is 25, so the cash becomes 1525.
    EXPECT_FLOAT_EQ(geld(1), 1525);
    EXPECT_TRUE(scherm.berichten.empty());
}

TEST_F(HuiskoopTest, SwitchingGroupsShowsTheirRowsAndPrice) {
    geef(1, {2, 4, 32, 33, 35});
    huizen(33) = 1;
    Huiskoop h = kopen();
    ASSERT_EQ(h.combo1.size(), 2);
    // Entry 1 of the list is group 7 (32, 33, 35). Street 33 already has a house, so its row is
    // off, and the price and colour follow the new group.
    h.combo1Click(1);
    EXPECT_EQ(h.groep(), 7);
    EXPECT_EQ(h.prijs, "Prijs van een huis/hotel: f 200");
    EXPECT_EQ(h.shape2, groepkleur(7));
    EXPECT_EQ(knoppen(h), (QStringList{"on", "off", "on"}));
    h.koopClick(0);
    EXPECT_EQ(huizen(32), 1);
    EXPECT_EQ(h.groep(), 7);  // the group shown stays after a click
}

TEST_F(HuiskoopTest, SoundsOnlyWhenSwitchedOn) {
    geef(1, {2, 4});
    g.inst.geluid = 0;
    Huiskoop h = kopen();
    // With sound off the purchase still happens; only the sound is left out.
    h.koopClick(0);
    EXPECT_EQ(huizen(2), 1);
    EXPECT_TRUE(scherm.geluiden.isEmpty());
}

TEST_F(HuiskoopTest, AmountsInEnglishWithTheMoneyFactor) {
    zetTaal(g, 2);
    g.inst.taal = 2;
    // The money factor multiplies every amount shown: 1500 x 100 gives 150,000 and 200 x 100 gives
    // 20,000, grouped with commas in English.
    g.inst.geldfactor = 100;
    g.inst.valuta = QStringLiteral("$");
    e.zetKnopCaptions();
    geef(1, {32, 33, 35});
    Huiskoop h = kopen();
    EXPECT_EQ(h.label1, "Anna, you currently own $ 150,000...");
    EXPECT_EQ(h.prijs, "Price of one house/hotel: $ 20,000");
    g.bord.naamvorm = 3;
    EXPECT_EQ(kopen().combo1, QStringList{"Green"});
}

TEST(Bouwregels, EvenBuildingAmongTheOwnersStreets) {
    Game g;
    zetBord(g, 1);
    Spel& sp = g.spel;
    for (int s : {12, 14, 15})
        sp.eigenaar[size_t(s)] = 1;
    sp.huizen[12] = 2;
    sp.huizen[14] = 1;
    sp.huizen[15] = 1;
    // With levels 2, 1, 1, street 12 is ahead, so it may only lose a building and 14 may only gain
    // one.
    EXPECT_FALSE(gelijkBijbouwen(g.bord, sp, 12));
    EXPECT_TRUE(gelijkBijbouwen(g.bord, sp, 14));
    EXPECT_TRUE(gelijkAfbreken(g.bord, sp, 12));
    EXPECT_FALSE(gelijkAfbreken(g.bord, sp, 14));
    // All at 5: none may build further, and each may still demolish.
    sp.huizen[12] = sp.huizen[14] = sp.huizen[15] = 5;
    EXPECT_FALSE(gelijkBijbouwen(g.bord, sp, 12));  // a hotel is the last building
    EXPECT_TRUE(gelijkAfbreken(g.bord, sp, 12));
    EXPECT_FALSE(gelijkBijbouwen(g.bord, sp, 13));  // a utility takes no buildings
}

TEST(Bouwregels, RedemptionCostWithAndWithoutInterest) {
    Game g;
    zetBord(g, 1);
    struct Geval {
        int veld;
        int rente;
        double kosten;
    };
    // 60 -> 33 or 30; the utility's 150 -> 82 (82.5 rounded down) or 75; 220 -> 121, where
    // 220 x 0.55 in floating point lies a hair above or below 121.
    const Geval gevallen[] = {{2, 1, 33},  {2, 0, 30},   {13, 1, 82},
                              {13, 0, 75}, {22, 1, 121}, {40, 1, 220}};
    // `hypotheekrente` is set before each case. With interest, the cost is half the price plus a
    // tenth of that half: 60 / 2 = 30, and 30 x 1.1 = 33.
    for (const Geval& c : gevallen) {
        g.spel.hypotheekrente = int16_t(c.rente);
        EXPECT_DOUBLE_EQ(aflosprijs(g.bord, g.spel, c.veld), c.kosten) << c.veld << " " << c.rente;
    }
}

}  // namespace
