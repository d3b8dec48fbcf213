// The score window: what each player is worth, the ranking, the rules, the pot and the supply.

#include "property/standform.h"
#include "property/faillissement.h"
#include "property/geldnoodspel.h"

namespace {

struct Waarde {
    const char* wat;
    int veld;
    int huizen;
    bool hypotheek;
    int rente;
    double straten;
    double gebouwen;
};

// Square 20 is a street of group 4 (price 200, houses 100); square 40 of group 8 (price 400,
// houses 200); square 6 a station (price 200).
const Waarde kWaarden[] = {
    {"street with three houses", 20, 3, false, 1, 200, 150},
    {"mortgaged, with interest", 20, 0, true, 1, 200 - 110, 0},
    {"mortgaged, without interest", 20, 0, true, 0, 100, 0},
    {"hotel in group 8", 40, 5, false, 0, 400, 500},
    {"mortgaged station, with interest", 6, 0, true, 1, 200 - 110, 0},
    {"odd price rounds the redemption down", 2, 0, true, 1, 60 - 33, 0},
};

// Each pass clears owners, houses and mortgages first, because all cases share one fixture and a
// square left over from an earlier row would add to Anna's worth. Cash is never touched, so it
// stays at the fixture's 1500.
TEST_F(GeldnoodSpel, ScoreValuesPerSquare) {
    for (const Waarde& w : kWaarden) {
        SCOPED_TRACE(w.wat);
        sp.eigenaar.fill(0);
        sp.huizen.fill(0);
        sp.hypotheek.fill(0);
        geef(1, {w.veld});
        // The house count is written straight into the array after the square is given. In the
        // hotel row, 5 houses on square 40 at 200 each would cost 1000, yet the row expects 500:
        // buildings count at half their price.
        sp.huizen[size_t(w.veld)] = int16_t(w.huizen);
        sp.hypotheek[size_t(w.veld)] = w.hypotheek ? 1 : 0;
        // The interest flag changes the mortgaged value. With interest on, street 20 counts as 200
        // - 110 = 90; with it off, as 200 - 100 = 100.
        sp.hypotheekrente = int16_t(w.rente);
        const Standwaarde v = standwaarde(g, 1);
        EXPECT_DOUBLE_EQ(v.geld, 1500);
        EXPECT_DOUBLE_EQ(v.straten, w.straten);
        EXPECT_DOUBLE_EQ(v.gebouwen, w.gebouwen);
        EXPECT_DOUBLE_EQ(v.totaal(), 1500 + w.straten + w.gebouwen);
        // Nobody else gains anything from Anna's square.
        EXPECT_DOUBLE_EQ(standwaarde(g, 2).totaal(), 1500);
    }
}

// Worked totals. Bert has 1500 cash, 200 + 400 in streets and 500 for the hotel, 2600 in all.
// Carla has 1500 plus the 200 station. Anna has 1500. Dirk has only 192.5. With geldfactor 100,
// each amount is shown a hundred times larger: 192.5 becomes "f 19.250".
TEST_F(GeldnoodSpel, ScoreWindowRowsAndRanking) {
    sp.computerspeler[3] = 1;
    geef(2, {20, 40});
    sp.huizen[40] = 5;  // 400 + 500
    geef(3, {6});
    sp.spelergeld[4] = 192.5f;
    g.inst.geldfactor = 100;
    const Standform f(g);
    EXPECT_EQ(f.venstertitel, QStringLiteral("De stand"));
    EXPECT_EQ(f.kop[1], QStringLiteral("Naam"));
    EXPECT_EQ(f.kop[3], QStringLiteral("Straten"));
    EXPECT_EQ(f.kop[4], QStringLiteral("Huizen"));
    // The fixture seats four players, so rows 5 and 6 stay hidden.
    EXPECT_EQ(f.aantalRijen, 4);
    const auto& bert = f.rijen[2];
    EXPECT_EQ(bert.geld, QStringLiteral("f 150.000"));
    EXPECT_EQ(bert.straten, QStringLiteral("f 60.000"));
    EXPECT_EQ(bert.gebouwen, QStringLiteral("f 50.000"));
    EXPECT_EQ(bert.totaal, QStringLiteral("f 260.000"));
    EXPECT_EQ(f.rijen[3].naam, QStringLiteral("Carla (computer)"));
    EXPECT_EQ(f.rijen[4].geld, QStringLiteral("f 19.250"));
    EXPECT_EQ(f.rijen[1].kleur, 0x1000);
    // Bert first, Carla's station second, Anna third, Dirk with his little cash last.
    const int plaatsen[] = {0, 3, 1, 2, 4};
    // plaatsen[0] is unused; index p holds the expected place of player p.
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(f.rijen[size_t(p)].plaats, plaatsen[p]) << p;
    for (int p = 5; p <= 6; ++p)
        EXPECT_FALSE(f.rijen[size_t(p)].zichtbaar) << p;
}

// With nobody owning anything, all four players have equal totals, and every row gets place 1
// rather than 1 to 4.
TEST_F(GeldnoodSpel, ScoreWindowEqualTotalsShareAPlace) {
    const Standform f(g);
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(f.rijen[size_t(p)].plaats, 1) << p;
}

TEST_F(GeldnoodSpel, ScoreWindowAfterABankruptcy) {
    geef(2, {20});
    geef(3, {40});
    sp.hypotheek[40] = 1;
    sp.hypotheekrente = 0;
    // Bert goes bankrupt to Carla: his street is hers now and his seat is gone.
    draagBezitOver(g.bord, sp, 2, 3);
    verwijderSpeler(sp, 2);
    const Standform f(g);
    EXPECT_EQ(f.aantalRijen, 3);
    EXPECT_EQ(f.rijen[2].naam, QStringLiteral("Carla"));
    // Street 20 counts 200, and mortgaged square 40 without interest counts 400 - 200. Bert's 1500
    // cash is added to Carla's 1500.
    EXPECT_DOUBLE_EQ(f.rijen[2].waarde.straten, 200 + 400 - 200);
    EXPECT_DOUBLE_EQ(f.rijen[2].waarde.geld, 1500 + 1500);
    EXPECT_EQ(f.rijen[3].naam, QStringLiteral("Dirk"));
    EXPECT_FALSE(f.rijen[4].zichtbaar);
    EXPECT_EQ(f.rijen[2].plaats, 1);
}

TEST_F(GeldnoodSpel, ScoreWindowRulesPotAndSupply) {
    g.bord.titel = QStringLiteral("Nederland");
    sp.metpot = 1;
    sp.potgeld = 350;
    sp.hypotheekrente = 1;
    sp.stratenverdelen = 1;
    sp.wachtenmetbouwen = 1;
    sp.faillietbank = 1;
    geef(1, {2, 4, 38, 40});
    sp.huizen[2] = 4;
    sp.huizen[4] = 4;
    sp.huizen[38] = 5;
    sp.huizen[40] = 5;
    Standform f(g);
    EXPECT_EQ(f.label10, QStringLiteral("Gespeelde variant: Nederland"));
    // One expected check state per rule row. Only row 4 is disabled.
    const bool aan[] = {true, false, false, true, true, false, true};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(f.regels[i].rij, Standform::kRegelRijen[i]);
        EXPECT_EQ(f.regels[i].aangevinkt, aan[i]) << i;
        EXPECT_EQ(f.regels[i].ingeschakeld, i != 4) << i;
    }
    EXPECT_EQ(f.regels[0].caption, QStringLiteral("De pot"));
    EXPECT_EQ(f.regels[6].caption, QStringLiteral("Bij faillissement bezittingen naar de bank"));
    EXPECT_TRUE(f.potZichtbaar);
    EXPECT_EQ(f.label7, QStringLiteral("Geld in de pot: f 350"));
    EXPECT_TRUE(f.voorraadZichtbaar);
    // The houses on squares 2 and 4 and the hotels on 38 and 40 are held by Anna, so they lower
    // the supply shown.
    EXPECT_EQ(f.label8, QStringLiteral("Beschikbare huizen: 26"));
    EXPECT_EQ(f.label9, QStringLiteral("Beschikbare hotels: 11"));
    // A click on a rule puts the boxes back.
    f.regels[0].aangevinkt = false;
    f.regels[1].aangevinkt = true;
    // The boxes only display the game's settings. A click resets them from sp rather than changing
    // a rule.
    f.regelClick();
    EXPECT_TRUE(f.regels[0].aangevinkt);
    EXPECT_FALSE(f.regels[1].aangevinkt);
}

TEST_F(GeldnoodSpel, ScoreWindowHidesPotAndSupplyWhenOff) {
    sp.metpot = 0;
    sp.onbeperktbouwen = 1;
    // Language 2 gives the window title "Score" and a comma as the thousands separator, as in "$
    // 1,500".
    zetTaal(g, 2);
    g.inst.valuta = QStringLiteral("$");
    sp.computerspeler[1] = 1;
    const Standform f(g);
    EXPECT_FALSE(f.potZichtbaar);
    EXPECT_FALSE(f.voorraadZichtbaar);
    // regels[2] is checked here with onbeperktbouwen set, and unchecked in the test above where it
    // is not set. With unlimited building, the supply labels are hidden too.
    EXPECT_TRUE(f.regels[2].aangevinkt);
    EXPECT_EQ(f.venstertitel, QStringLiteral("Score"));
    EXPECT_EQ(f.rijen[1].naam, QStringLiteral("Anna (computer)"));
    EXPECT_EQ(f.rijen[1].geld, QStringLiteral("$ 1,500"));
}

}  // namespace
