/*
 * Builds the positions the saved-game tests write and compare. spelMetBord gives a Game with the
 * price table read, kleineStand sets up one small game, Spelmaker fills a Spel with random values
 * a game can reach, and verwachtZelfdeSpelvelden compares every field a save holds.
 * Spelmaker::maak needs the board because ownership and houses depend on which squares can be
 * bought or built on.
 */
#pragma once

// Positions for the saved-game tests: one small hand-made game, and random but possible games.

#include "state/bordregels.h"
#include "state/game.h"
#include "variant/prijstabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

inline Game spelMetBord() {
    Game g;
    leesPrijstabel(g.bord);
    return g;
}

// Two players; player 3 keeps values from an earlier game, as the file always carries six.
inline void kleineStand(Spel& s) {
    s.aantalspelers = QStringLiteral("2");
    s.spelerkleur[1] = 255;
    s.spelernaam[1] = QStringLiteral("Anna");
    s.spelergeld[1] = 192.5f;
    s.spelerplek[1] = 12;
    s.spelerkleur[2] = 16711680;
    s.spelernaam[2] = QStringLiteral("Bob, de Bouwer");
    s.leenschuld[2] = 10;
    s.spelergeld[2] = 1500;
    s.vrijkaarten[2] = 1;
    s.spelerplek[2] = 0;
    s.celbeurten[2] = 2;
    s.computerspeler[2] = 1;
    s.spelernaam[3] = QString::fromUtf8("René");
    s.spelergeld[3] = 40;
    s.spelerplek[3] = 1;
    s.beurt = 1;
    s.dubbelteller = 1;
    s.ronde = 7;
    s.potgeld = 350;
    s.eigenaar[2] = 1;
    s.huizen[2] = 3;
    s.opbrengst[2] = 120;
    s.bezoeken[2] = 4;
    s.eigenaar[4] = 1;
    s.huizen[4] = 3;
    s.eigenaar[6] = 2;
    s.hypotheek[6] = 1;
    // Deck 1 runs backwards (card k holds kKaarten+1−k) and deck 2 in order, so a swap of decks or
    // indexes shows in the file.
    for (int k = 1; k <= kKaarten; ++k) {
        s.kaartvolgorde[k][1] = int16_t(kKaarten + 1 - k);
        s.kaartvolgorde[k][2] = int16_t(k);
    }
    s.kaartwijzer[1] = 3;
    s.kaartwijzer[2] = 16;
    s.metpot = 1;
    s.hypotheekrente = 1;
    s.wachtenmetbouwen = 1;
}

// A game as it can stand at the start of a turn: every value one the game can reach.
class Spelmaker {
  public:
    // One seed always gives the same sequence of games.
    explicit Spelmaker(uint32_t seed) : gen_(seed) {}

    void maak(const Bord& bord, Spel& s) {
        // There are at least two players. Seats above n still get full values, and only they may
        // get an empty name.
        const int n = getal(2, kMaxSpelers);
        s.aantalspelers = QString::number(n);
        for (int p = 1; p <= kMaxSpelers; ++p) {
            s.spelerkleur[p] = getal(0, 0xFFFFFF);
            s.spelernaam[p] = naam(p > n);
            // One player in five has a loan debt, which may be negative down to −50.
            s.leenschuld[p] = int16_t(kans(0.2) ? getal(-50, 300) : 0);
            s.spelergeld[p] = geld();
            s.vrijkaarten[p] = int16_t(getal(0, 2));
            s.spelerplek[p] = int16_t(getal(0, kVelden));
            // Only a player on square 0 can have jail turns.
            s.celbeurten[p] = int16_t(s.spelerplek[p] == 0 ? getal(0, 3) : 0);
            s.computerspeler[p] = int16_t(getal(0, 1));
        }
        // The player on turn is one of the first n.
        s.beurt = int16_t(getal(1, n));
        // The handover counted the jail turn of the player on turn before any save.
        if (s.spelerplek[s.beurt] == 0) s.celbeurten[s.beurt] = int16_t(getal(1, 3));
        s.dubbelteller = int16_t(getal(0, 2));
        s.ronde = int16_t(getal(1, 999));
        // One pot in ten is negative, from −500 to −1.
        s.potgeld = kans(0.1) ? getal(-500, -1) : getal(0, 20000);
        for (int v = 1; v <= kVelden; ++v) {
            // Only buyable squares get an owner, chosen among the first n players. Houses go only
            // on owned streets, and a mortgage only on owned squares without houses, so no
            // impossible square is written. Rent earned and visits take any value.
            s.eigenaar[v] = isKoopbaar(bord, v) && kans(0.6) ? getal(1, n) : 0;
            s.huizen[v] =
                int16_t(s.eigenaar[v] && isStraat(bord, v) && kans(0.4) ? getal(1, 5) : 0);
            s.hypotheek[v] = int16_t(s.eigenaar[v] && s.huizen[v] == 0 && kans(0.3) ? 1 : 0);
            s.opbrengst[v] = getal(0, 100000);
            s.bezoeken[v] = getal(0, 500);
        }
        // Each deck is a shuffled permutation of 1..kKaarten, holding every card once, with the
        // pointer on any position.
        for (int d = 1; d <= kStapels; ++d) {
            std::array<int16_t, kKaarten> kaarten;
            std::iota(kaarten.begin(), kaarten.end(), int16_t(1));
            std::shuffle(kaarten.begin(), kaarten.end(), gen_);
            for (int k = 1; k <= kKaarten; ++k)
                s.kaartvolgorde[k][d] = kaarten[size_t(k - 1)];
            s.kaartwijzer[d] = int16_t(getal(1, kKaarten));
        }
        // The seven rule lines are each 0 or 1.
        for (int16_t* regel : {&s.metpot, &s.hypotheekrente, &s.dubbelsalaris, &s.stratenverdelen,
                               &s.onbeperktbouwen, &s.faillietbank, &s.wachtenmetbouwen})
            *regel = int16_t(getal(0, 1));
    }

  private:
    // Both bounds are inclusive, so getal(0, 1) gives 0 or 1.
    int getal(int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(gen_); }
    bool kans(double p) { return std::bernoulli_distribution(p)(gen_); }

    // Whole amounts, halves from halved prices, and arbitrary fractions.
    float geld() {
        // The four kinds are equally likely. Case 2 gives fractions with many digits, which
        // verwachtZelfdeSpelvelden then compares exactly.
        switch (getal(0, 3)) {
            case 0:
                return float(getal(0, 5000));
            case 1:
                return float(getal(0, 5000)) + 0.5f;
            case 2:
                return std::uniform_real_distribution<float>(-1000.0f, 100000.0f)(gen_);
            default:
                return float(getal(-300, 0));
        }
    }

    // Commas, quotes and letters of the code page, never blanks at either end.
    QString naam(bool magLeegZijn) {
        static const char* const namen[] = {"Anna",    "Bob, de Bouwer", "\"Kees\"", "René",
                                            "Zoë € 3", "O'Neill",        "a,b,,c",   "Ærø-Ça"};
        // A name can be empty only for a seat past the player count, three times in ten.
        if (magLeegZijn && kans(0.3)) return {};
        QString t = QString::fromUtf8(namen[getal(0, 7)]);
        // Half the names get ' 1' to ' 99' appended, which keeps the blanks inside the name.
        if (kans(0.5)) t += QStringLiteral(" ") + QString::number(getal(1, 99));
        return t;
    }

    std::mt19937 gen_;
};

// Every field a saved game holds, one by one.
inline void verwachtZelfdeSpelvelden(const Spel& a, const Spel& b) {
    // Walks every seat, square and deck whatever the player count, since the file holds them all.
    // Money is compared as float with exact equality.
    for (int p = 1; p <= kMaxSpelers; ++p) {
        SCOPED_TRACE(testing::Message() << "speler " << p);
        EXPECT_EQ(a.spelerkleur[p], b.spelerkleur[p]);
        EXPECT_EQ(a.spelernaam[p], b.spelernaam[p]);
        EXPECT_EQ(a.leenschuld[p], b.leenschuld[p]);
        EXPECT_EQ(a.spelergeld[p], b.spelergeld[p]);
        EXPECT_EQ(a.vrijkaarten[p], b.vrijkaarten[p]);
        EXPECT_EQ(a.spelerplek[p], b.spelerplek[p]);
        EXPECT_EQ(a.celbeurten[p], b.celbeurten[p]);
        EXPECT_EQ(a.computerspeler[p], b.computerspeler[p]);
    }
    EXPECT_EQ(a.aantalspelers, b.aantalspelers);
    EXPECT_EQ(a.beurt, b.beurt);
    EXPECT_EQ(a.dubbelteller, b.dubbelteller);
    EXPECT_EQ(a.ronde, b.ronde);
    EXPECT_EQ(a.potgeld, b.potgeld);
    for (int v = 1; v <= kVelden; ++v) {
        SCOPED_TRACE(testing::Message() << "veld " << v);
        EXPECT_EQ(a.eigenaar[v], b.eigenaar[v]);
        EXPECT_EQ(a.huizen[v], b.huizen[v]);
        EXPECT_EQ(a.hypotheek[v], b.hypotheek[v]);
        EXPECT_EQ(a.opbrengst[v], b.opbrengst[v]);
        EXPECT_EQ(a.bezoeken[v], b.bezoeken[v]);
    }
    for (int d = 1; d <= kStapels; ++d) {
        SCOPED_TRACE(testing::Message() << "stapel " << d);
        EXPECT_EQ(a.kaartwijzer[d], b.kaartwijzer[d]);
        for (int k = 1; k <= kKaarten; ++k)
            EXPECT_EQ(a.kaartvolgorde[k][d], b.kaartvolgorde[k][d]);
    }
    EXPECT_EQ(a.metpot, b.metpot);
    EXPECT_EQ(a.hypotheekrente, b.hypotheekrente);
    EXPECT_EQ(a.dubbelsalaris, b.dubbelsalaris);
    EXPECT_EQ(a.stratenverdelen, b.stratenverdelen);
    EXPECT_EQ(a.onbeperktbouwen, b.onbeperktbouwen);
    EXPECT_EQ(a.faillietbank, b.faillietbank);
    EXPECT_EQ(a.wachtenmetbouwen, b.wachtenmetbouwen);
}
