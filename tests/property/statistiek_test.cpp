// The statistics window: the rows, the bars and the two scales.

#include "property/statistiek.h"
#include "property/geldnoodspel.h"

namespace {

// A new game has no revenue and no visits, so every revenue bar keeps only its sliver and every
// visit bar has width 0.
TEST_F(GeldnoodSpel, StatisticsOfANewGame) {
    const Statistiek st(g);
    EXPECT_EQ(st.venstertitel, QStringLiteral("Statistiek"));
    EXPECT_EQ(st.label1, QStringLiteral("Straat"));
    EXPECT_EQ(st.label2, QStringLiteral("Opbrengst"));
    EXPECT_EQ(st.valuta, QStringLiteral("f"));
    ASSERT_EQ(st.rijen.size(), 22u);
    EXPECT_EQ(st.rijen[0].veld, 2);
    EXPECT_EQ(st.rijen[21].veld, 40);
    for (const auto& r : st.rijen) {
        EXPECT_EQ(r.opbrengstBreedte, Statistiek::kSliver) << r.veld;
        EXPECT_EQ(r.bezoekBreedte, 0) << r.veld;
        EXPECT_EQ(r.naam, g.bord.straatnaam[size_t(r.veld)]);
    }
    const char* bezoek[] = {" 5", " 10", " 15", " 20"};
    const char* geld[] = {" 500", " 1000", " 1500", " 2000"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(st.bezoekStrepen[i].tekst, QString::fromLatin1(bezoek[i]));
        EXPECT_EQ(st.opbrengstStrepen[i].tekst, QString::fromLatin1(geld[i]));
        // The visit tick marks lie 600 apart per 5 visits, which is 120 per visit at scale 1. For
        // example, 7 visits give 840 in StatisticsBarsAndMoneyFactor.
        EXPECT_EQ(st.bezoekStrepen[i].afstand, 600 * int(i + 1));
    }
}

// One scale case: revenue on squares 2 and 40, visits on square 9, the scales expected, and the
// text of the first tick on each axis.
struct Schaal {
    const char* wat;
    int32_t opbrengst1, opbrengst2;  // squares 2 and 39's neighbour 40
    int32_t bezoeken;
    double opbrengstSchaal, bezoekSchaal;
    const char* eersteOpbrengstStreep;
    const char* eersteBezoekStreep;
};

// The first tick is 500 divided by the revenue scale and 5 divided by the visit scale. At scale
// 0.0625 these are 8000 and 80. The larger of the two revenues sets the scale, so swapping them
// changes nothing. 40 visits still fit at a half.
const Schaal kSchalen[] = {
    {"exactly 2000 and 20 keep scale 1", 2000, 0, 20, 1, 1, " 500", " 5"},
    {"just over halves", 2001, 0, 21, 0.5, 0.5, " 1000", " 10"},
    {"over 4000 quarters, whatever the order", 4500, 2500, 41, 0.25, 0.25, " 2000", " 20"},
    {"order reversed", 2500, 4500, 40, 0.25, 0.5, " 2000", " 10"},
    {"beyond what a quarter can hold halves on", 20000, 0, 200, 0.0625, 0.0625, " 8000", " 80"},
};

TEST_F(GeldnoodSpel, StatisticsScales) {
    for (const Schaal& c : kSchalen) {
        SCOPED_TRACE(c.wat);
        // Both arrays are cleared on each pass, so only the two squares set by the case count
        // towards the scale.
        sp.opbrengst.fill(0);
        sp.bezoeken.fill(0);
        sp.opbrengst[2] = c.opbrengst1;
        sp.opbrengst[40] = c.opbrengst2;
        sp.bezoeken[9] = c.bezoeken;
        const Statistiek st(g);
        EXPECT_DOUBLE_EQ(st.opbrengstSchaal, c.opbrengstSchaal);
        EXPECT_DOUBLE_EQ(st.bezoekSchaal, c.bezoekSchaal);
        EXPECT_EQ(st.opbrengstStrepen[0].tekst, QString::fromLatin1(c.eersteOpbrengstStreep));
        EXPECT_EQ(st.bezoekStrepen[0].tekst, QString::fromLatin1(c.eersteBezoekStreep));
        for (const auto& r : st.rijen) {
            EXPECT_LE(r.opbrengstBreedte, Statistiek::kBreedte) << r.veld;
            EXPECT_LE(r.bezoekBreedte, Statistiek::kBreedte) << r.veld;
        }
    }
}

TEST_F(GeldnoodSpel, StatisticsBarsAndMoneyFactor) {
    sp.opbrengst[2] = 1000;
    sp.bezoeken[2] = 7;
    g.inst.geldfactor = 100;
    Statistiek st(g);
    const auto& r = st.rijen[0];
    // A revenue of 1000 at scale 1 gives 1200, plus the 15 of the sliver. The money factor changes
    // only the text ("f 100.000" and the tick " 200000"), not the width.
    EXPECT_EQ(r.opbrengstBreedte, 1200 + 15);
    EXPECT_EQ(r.bezoekBreedte, 840);
    EXPECT_EQ(r.opbrengstTekst, QStringLiteral("f 100.000"));
    EXPECT_EQ(st.opbrengstStrepen[3].tekst, QStringLiteral(" 200000"));
    EXPECT_EQ(st.rijen[0].kleur, 12583104);   // purple
    EXPECT_EQ(st.rijen[21].kleur, 16711680);  // dark blue
}

TEST_F(GeldnoodSpel, StatisticsRowsFollowTheStreetsOfTheBoard) {
    // A board where square 4 is no street and square 5 (a tax square) is one.
    g.bord.huur[4][1] = 0;
    g.bord.huur[5][1] = 50;
    g.bord.straatnaam[5] = QStringLiteral("Een straat met een lange naam");
    sp.opbrengst[6] = 9000;  // a station: never shown, never scales
    sp.bezoeken[6] = 90;
    const Statistiek st(g);
    ASSERT_EQ(st.rijen.size(), 22u);
    EXPECT_EQ(st.rijen[1].veld, 5);
    // The long name sets klein for that row only.
    EXPECT_TRUE(st.rijen[1].klein);
    EXPECT_FALSE(st.rijen[0].klein);
    EXPECT_DOUBLE_EQ(st.opbrengstSchaal, 1);
    EXPECT_DOUBLE_EQ(st.bezoekSchaal, 1);
    // Clearing square 9's first rent removes its row, which leaves 21.
    g.bord.huur[9][1] = 0;
    EXPECT_EQ(Statistiek(g).rijen.size(), 21u);
}

TEST_F(GeldnoodSpel, StatisticsAndScoreOpenDuringAGameOnly) {
    e.menustandClick();
    e.menustatistiekClick();
    EXPECT_EQ(scherm.vensters, (std::vector<Venster>{Venster::Standform, Venster::Statistiek}));
    scherm.wis();
    // With ronde at 0, neither menu item opens a window.
    sp.ronde = 0;
    e.menustandClick();
    e.menustatistiekClick();
    EXPECT_TRUE(scherm.vensters.empty());
}

}  // namespace
