// Selling a street: the title-deed window in its sale mode, the price window and the buyer
// window, played through the fake port.

#include "trade/verkoop.h"
#include "property/geldnoodspel.h"
#include "property/kaartjes.h"
#include "property/schuldregels.h"
#include "text/boodschap.h"

#include <algorithm>

namespace {

// Anna (person, on turn) sells; Bert is a person, Carla a computer.
struct Verkopen : GeldnoodSpel {
    QString prijs;
    std::vector<int> kopers;  // buttons clicked in the buyer window, in order
    int verkopen = 0;

    void SetUp() override {
        GeldnoodSpel::SetUp();
        spelers({false, false, true, true});
        geef(1, {12, 6});
        scherm.vensterActies[Venster::Kaartjes] = [](VensterModel& m) {
            auto& k = static_cast<Kaartjes&>(m);
            k.activate();
            const auto it = std::find(k.velden.begin(), k.velden.end(), 12);
            if (it != k.velden.end()) k.list1Click(int(it - k.velden.begin()));
            k.command1Click();
        };
        scherm.vensterActies[Venster::Straatkoopgeld] = [this](VensterModel& m) {
            auto& p = static_cast<Straatkoopgeld&>(m);
            p.activate();
            p.text1 = prijs;
            p.command1Click();
        };
        scherm.vensterActies[Venster::Verkoop] = [this](VensterModel& m) {
            auto& v = static_cast<Verkoop&>(m);
            for (int b : kopers) {
                v.knopClick(b);
                if (v.gesloten) return;
            }
            v.knopClick(0);
        };
        e.ruilen().waarnemer = [this](bool begin) {
            static double voor = 0;
            if (begin) {
                voor = vermogen(g);
            } else {
                ++verkopen;
                EXPECT_NEAR(vermogen(g), voor, 0.01);
            }
        };
    }
    void verkoop(const QString& p, std::vector<int> b) {
        prijs = p;
        kopers = std::move(b);
        scherm.wis();
        e.verkoopknopClick();
    }
    QString tekst(int n, const QString& a1 = {}, const QString& a2 = {}, const QString& a3 = {},
                  const QString& a4 = {}) {
        return boodschap(g, n, a1, a2, a3, a4);
    }
    bool gezegd(const QString& t) { return scherm.teksten().contains(t); }
    QString straat12() { return g.bord.straatnaam[12]; }
};

TEST_F(Verkopen, ToAPersonWhoSaysYes) {
    scherm.antwoorden.push_back(Antwoord::Ja);
    bed.tekstveld1 = QStringLiteral("Anna is aan de beurt.");
    verkoop(QStringLiteral("300"), {2});
    EXPECT_EQ(sp.eigenaar[12], 2);
    EXPECT_EQ(geld(1), 1800);
    EXPECT_EQ(geld(2), 1200);
    EXPECT_TRUE(gezegd(tekst(355, "Bert", straat12(), geldtekst(g, 300), "Anna")));
    EXPECT_TRUE(gezegd(tekst(356)));
    EXPECT_TRUE(scherm.geluiden.contains(QStringLiteral("ruilen.wav")));
    EXPECT_TRUE(bed.tekstveld1.isEmpty());
    EXPECT_EQ(verkopen, 1);
    EXPECT_EQ(scherm.vensters,
              (std::vector<Venster>{Venster::Kaartjes, Venster::Straatkoopgeld, Venster::Verkoop}));
}

TEST_F(Verkopen, APersonWhoSaysNoThenNobody) {
    scherm.antwoorden.push_back(Antwoord::Nee);
    verkoop(QStringLiteral("300"), {2});
    EXPECT_EQ(sp.eigenaar[12], 1);
    EXPECT_EQ(geld(1), 1500);
    EXPECT_EQ(verkopen, 0);
}

TEST_F(Verkopen, ABuyerWhoCannotPayThenNobody) {
    geld(2) = 299;
    verkoop(QStringLiteral("300"), {2});
    EXPECT_TRUE(gezegd(tekst(327, "Bert")));
    EXPECT_EQ(sp.eigenaar[12], 1);
    EXPECT_EQ(geld(1), 1500);
    EXPECT_EQ(geld(2), 299);
}

TEST_F(Verkopen, AComputerBuyerWithBothDrawsScripted) {
    // The first two draws of the buyer's own generator decide; a fresh generator with the seed
    // of Carla's seat tells what they are.
    e.stoelen().zaai(1);
    Random kijk(Stoelen::zaadVoor(1, 3));
    const double r1 = kijk.next();
    const double r2 = kijk.next();
    geld(3) = 1000;
    const int grens = std::min(860 + int(r1 * 42), int(800 + int(r2 * 42)));
    verkoop(QString::number(grens + 1), {3});
    EXPECT_TRUE(gezegd(tekst(353, "Carla")));
    EXPECT_EQ(sp.eigenaar[12], 1);

    e.stoelen().zaai(1);
    verkoop(QString::number(grens), {3});
    EXPECT_TRUE(gezegd(tekst(354, "Carla")));
    EXPECT_EQ(sp.eigenaar[12], 3);
    EXPECT_EQ(geld(3), 1000 - grens);
    EXPECT_EQ(geld(1), 1500 + grens);
}

TEST_F(Verkopen, TheComputerBuyerDrawsTwiceEveryTimeFromItsOwnGenerator) {
    // Whatever the buyer decides, the dice and cards of the game come out as they would have.
    random.seed(5);
    e.stoelen().zaai(7);
    verkoop(QStringLiteral("1200"), {3});  // refused at the first rule it meets
    EXPECT_TRUE(gezegd(tekst(353, "Carla")));
    Random dobbels(5);
    EXPECT_EQ(random.next(), dobbels.next());
    // Its own generator moved on by two draws: a fresh seat with the same seed, asked once,
    // continues where it left off.
    Random kijk(Stoelen::zaadVoor(7, 3));
    kijk.next();
    kijk.next();
    const double r1 = kijk.next();
    const double r2 = kijk.next();
    geld(3) = 1000;
    const int grens = std::min(860 + int(r1 * 42), int(800 + int(r2 * 42)));
    verkoop(QString::number(grens), {3});
    EXPECT_EQ(sp.eigenaar[12], 3);
}

TEST_F(Verkopen, PricesThatAreNoPrice) {
    for (const char* slecht : {"", "abc", "0", "0.5", "-300", "40000", "99999999999"}) {
        SCOPED_TRACE(slecht);
        scherm.vensterActies[Venster::Straatkoopgeld] = [&](VensterModel& m) {
            auto& p = static_cast<Straatkoopgeld&>(m);
            p.text1 = QString::fromLatin1(slecht);
            p.command1Click();
            EXPECT_FALSE(p.gesloten);
            EXPECT_TRUE(p.text1.isEmpty());
        };
        verkoop({}, {2});
        EXPECT_TRUE(gezegd(tekst(326)));
        EXPECT_EQ(sp.eigenaar[12], 1);
        EXPECT_EQ(sp.verkoopdata[4], 0);
    }
}

TEST_F(Verkopen, PriceWithTheMoneyFactor) {
    g.inst.geldfactor = 100;
    EXPECT_FALSE(verkoopprijs(g, QStringLiteral("50")));
    EXPECT_EQ(verkoopprijs(g, QStringLiteral("150")), 2);
    EXPECT_EQ(verkoopprijs(g, QStringLiteral("250")), 2);
    EXPECT_EQ(verkoopprijs(g, QStringLiteral("3276700")), 32767);
    EXPECT_FALSE(verkoopprijs(g, QStringLiteral("3276800")));
    g.inst.geldfactor = 1;
    EXPECT_EQ(verkoopprijs(g, QStringLiteral(" 12.9 ")), 12);
}

// The price box reads money as every other box does: as the game shows it.
TEST_F(Verkopen, PriceAsTheGameShowsIt) {
    g.inst.geldfactor = 100;
    struct Geval {
        const char* tekst;
        std::optional<int> prijs;
    } gevallen[] = {
        {"20.000", 200}, {"f 20.000", 200}, {"1 000", 10},   {"2 0000", 200},
        {"-5000", {}},   {"-5", {}},        {"12 euro", {}}, {"veel", {}},
        {"", {}},        {"f", {}},         {"99", {}},      {"100", 1},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.tekst);
        EXPECT_EQ(verkoopprijs(g, QString::fromLatin1(c.tekst)), c.prijs);
    }
}

TEST_F(Verkopen, NothingToSellOrNotNow) {
    sp.eigenaar.fill(0);
    verkoop(QStringLiteral("300"), {2});
    EXPECT_TRUE(scherm.vensters.empty());
    geef(1, {12, 14, 15});
    sp.huizen[14] = 1;  // a house elsewhere in the group: 12 cannot be sold
    verkoop(QStringLiteral("300"), {2});
    EXPECT_TRUE(scherm.vensters.empty());
    sp.huizen[14] = 0;
    sp.beurt = 3;  // a computer on turn
    verkoop(QStringLiteral("300"), {2});
    EXPECT_TRUE(scherm.vensters.empty());
}

}  // namespace
