#pragma once

#include "engine/engine.h"
#include "state/bordgeometrie.h"
#include "state/game.h"
#include "state/random.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"
#include "support/qtprint.h"

#include <gtest/gtest.h>

#include <initializer_list>

// A game in progress on the Dutch board in Dutch: four players Anna, Bert, Carla and Dirk with
// 1500 each, Anna to move, nobody owning anything. Tests change what they need.
struct GeldnoodSpel : ::testing::Test {
    Game g;
    FakeScherm scherm;
    Random random{1};
    Engine e{g, scherm, random};
    Spel& sp = g.spel;
    Bediening& bed = e.bediening();

    void SetUp() override {
        zetTaal(g, 1);
        zetBord(g, 1);
        e.zetKnopCaptions();
        g.bord.titel = QStringLiteral("Kavelrij");
        g.inst.geldfactor = 1;
        g.inst.valuta = QStringLiteral("f");
        spelers({false, false, false, false});
        bed.knop(Knop::afsluitknop).zichtbaar = false;  // shown only before a game
        scherm.wis();
    }

    // One player per entry; true = a computer player.
    void spelers(std::initializer_list<bool> computer) {
        static const char* namen[] = {"", "Anna", "Bert", "Carla", "Dirk", "Eva", "Frits"};
        int p = 0;
        for (bool c : computer) {
            ++p;
            sp.spelernaam[size_t(p)] = QString::fromLatin1(namen[p]);
            sp.spelerkleur[size_t(p)] = 0x1000 * p;
            sp.spelergeld[size_t(p)] = 1500;
            sp.spelerplek[size_t(p)] = 1;
            sp.computerspeler[size_t(p)] = c ? 1 : 0;
        }
        sp.aantalspelers = QString::number(p);
        sp.spelbezig = 1;
        sp.ronde = 1;
        sp.beurt = 1;
    }

    void geef(int p, std::initializer_list<int> velden) {
        for (int s : velden)
            sp.eigenaar[size_t(s)] = p;
    }

    void schuldAan(int eiser, int bedrag) {
        sp.schuld = bedrag;
        sp.schuldeiser = int16_t(eiser);
    }

    float& geld(int p) { return sp.spelergeld[size_t(p)]; }

    // Clicks on the board in the middle of square s.
    void klik(int s) {
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < kBordMaat; y += 3)
            for (int x = 0; x < kBordMaat; x += 3)
                if (klikveld(x, y) == s) {
                    sx += x;
                    sy += y;
                    ++n;
                }
        ASSERT_GT(n, 0) << "square " << s;
        e.bordKlik(sx / n, sy / n);
    }

    // Money in the game: every player's cash, the bank's transit slot and the pot.
    double geldInSpel() const {
        double totaal = sp.spelergeld[0] + sp.potgeld;
        for (int p = 1; p <= sp.aantal(); ++p)
            totaal += sp.spelergeld[size_t(p)];
        return totaal;
    }
};
