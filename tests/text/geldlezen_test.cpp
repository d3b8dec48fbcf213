// Reading amounts typed into the money boxes, the way the game shows money.

#include "text/geldlezen.h"
#include "state/game.h"
#include "support/bordspel.h"
#include "text/boodschap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Game spel(int taal, const char* valuta, int factor) {
    Game g;
    zetTaal(g, taal);
    g.inst.taal = int16_t(taal);
    g.inst.valuta = QString::fromUtf8(valuta);
    g.inst.geldfactor = int16_t(factor);
    return g;
}

using S = Geldinvoer::Soort;

struct Geval {
    int taal;
    const char* valuta;
    int factor;
    const char* tekst;
    S soort;
    double bedrag;  // in units of the board
};

TEST(Geldlezen, WhatTheGameShowsReadsBack) {
    const Geval gevallen[] = {
        // Dutch groups with a point; the money factor divides.
        {1, "f", 100, "20.000", S::bedrag, 200},
        {1, "f", 100, "f 20.000", S::bedrag, 200},
        {1, "f", 100, "F20.000", S::bedrag, 200},
        {1, "f", 100, "20.000 f", S::bedrag, 200},
        {1, "f", 100, "1.000.000", S::bedrag, 10000},
        {1, "f", 100, "150", S::bedrag, 1.5},
        {1, "f", 1, "1 000", S::bedrag, 1000},
        {1, "f", 1, " 1\u00a0500 ", S::bedrag, 1500},  // a blank that does not break, as shown
        {1, "f", 1, "192.5", S::bedrag, 192.5},        // a fraction as the game writes one
        {1, "f", 1, "1,5", S::bedrag, 1.5},            // ... or as a Dutch player writes one
        {1, "f", 1, "1.500,5", S::bedrag, 1500.5},
        {1, "€", 1, "€ 60", S::bedrag, 60},
        {1, "fl", 1, "FL 60", S::bedrag, 60},
        // English groups with a comma; the point is the fraction.
        {2, "$", 100, "$ 150,000", S::bedrag, 1500},
        {2, "$", 100, "150,000", S::bedrag, 1500},
        {2, "$", 1, "1.5", S::bedrag, 1.5},
        {2, "$", 1, "1,500.25", S::bedrag, 1500.25},
        {2, "£", 1, "+25", S::bedrag, 25},
        // An empty box, or one with the currency alone, asks for nothing.
        {1, "f", 100, "", S::bedrag, 0},
        {1, "f", 100, "   ", S::bedrag, 0},
        {1, "f", 100, "f", S::bedrag, 0},
        {1, "f", 1, "0", S::bedrag, 0},
        // Below zero, in any writing.
        {1, "f", 1, "-5", S::negatief, -5},
        {1, "f", 100, "-5000", S::negatief, -50},
        {1, "f", 1, "f -200", S::negatief, -200},
        {1, "f", 1, "-f 200", S::negatief, -200},
        {2, "$", 1, "-1,500", S::negatief, -1500},
        // No amount.
        {1, "f", 1, "veel", S::onleesbaar, 0},
        {1, "f", 1, "12 gulden", S::onleesbaar, 0},
        {1, "f", 1, "12.5.3", S::onleesbaar, 0},
        {1, "f", 1, "1.50.000", S::onleesbaar, 0},
        {1, "f", 1, "-", S::onleesbaar, 0},
        {1, "f", 1, "5-", S::onleesbaar, 0},
        {1, "f", 1, "$ 5", S::onleesbaar, 0},
        {2, "$", 1, "1,5", S::onleesbaar, 0},  // a comma groups threes in English
        {2, "$", 1, "1.500.000", S::onleesbaar, 0},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(std::string(c.tekst) + " (language " + std::to_string(c.taal) + ")");
        const Game g = spel(c.taal, c.valuta, c.factor);
        const Geldinvoer in = leesBedrag(g, QString::fromUtf8(c.tekst));
        EXPECT_EQ(in.soort, c.soort);
        EXPECT_DOUBLE_EQ(in.bedrag, c.bedrag);
        EXPECT_DOUBLE_EQ(in.getypt, c.bedrag * c.factor);
        EXPECT_EQ(in.goed(), c.soort == S::bedrag);
    }
}

TEST(Geldlezen, EveryAmountTheGameShowsReadsAsItself) {
    for (int taal : {1, 2})
        for (int factor : {1, 100})
            for (double bedrag : {0.0, 1.0, 60.0, 999.0, 1500.0, 10000.0, 32767.0, 1000000.0}) {
                const Game g = spel(taal, taal == 1 ? "f" : "$", factor);
                const QString getoond = geldtekst(g, bedrag);
                SCOPED_TRACE(getoond.toStdString());
                const Geldinvoer in = leesBedrag(g, getoond);
                EXPECT_TRUE(in.goed());
                EXPECT_DOUBLE_EQ(in.bedrag, bedrag);
            }
}

TEST(Geldlezen, ARefusedAmountIsExplainedInTheGamesLanguage) {
    const Game nl = spel(1, "f", 100);
    const Game en = spel(2, "$", 1);
    const Game bestand = spel(0, "f", 1);  // a language file: English, the likelier to be read
    EXPECT_TRUE(geldinvoerMelding(nl, leesBedrag(nl, "20.000"), "20.000").isEmpty());

    const QString negatiefNl = geldinvoerMelding(nl, leesBedrag(nl, "-5"), "-5");
    EXPECT_TRUE(negatiefNl.contains(QStringLiteral("negatief"))) << negatiefNl.toStdString();
    const QString negatiefEn = geldinvoerMelding(en, leesBedrag(en, "-5"), "-5");
    EXPECT_TRUE(negatiefEn.contains(QStringLiteral("negative"))) << negatiefEn.toStdString();

    // What could not be read is quoted, with an amount as the game shows one.
    const QString onleesbaarNl = geldinvoerMelding(nl, leesBedrag(nl, "veel"), " veel ");
    EXPECT_EQ(onleesbaarNl, QStringLiteral("\"veel\" is geen bedrag. Typ het bedrag zoals het "
                                           "spel het toont, bijvoorbeeld f 150.000; er is nog "
                                           "niets veranderd."));
    const QString onleesbaarEn = geldinvoerMelding(en, leesBedrag(en, "lots"), "lots");
    EXPECT_TRUE(onleesbaarEn.startsWith(QStringLiteral("\"lots\" is not an amount")));
    EXPECT_TRUE(onleesbaarEn.contains(QStringLiteral("$ 1,500")));
    EXPECT_TRUE(geldinvoerMelding(bestand, leesBedrag(bestand, "x"), "x")
                    .contains(QStringLiteral("not an amount")));

    EXPECT_EQ(teGrootBedragMelding(nl, 10000),
              QStringLiteral("Een bedrag kan hoogstens f 1.000.000 zijn; er is nog niets "
                             "veranderd."));
    EXPECT_EQ(teGrootBedragMelding(en, 10000),
              QStringLiteral("An amount can be at most $ 10,000; nothing has changed yet."));
}

}  // namespace
