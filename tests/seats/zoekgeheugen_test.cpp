// The standard computer keeps what its last trade search found and answers from it while the
// position it reads stays the same. A walk through positions that change a little at a time (or
// not at all, or only in cash that makes no difference) must give, at every step, exactly what
// a computer that has never searched before answers.

#include "seats/standaard.h"
#include "state/bordregels.h"
#include "state/game.h"
#include "state/random.h"
#include "support/bordspel.h"
#include "trade/ruilregels.h"

#include <gtest/gtest.h>

namespace {

struct Zoekstand {
    bool begint = false;
    Ruilkeuze keuze;
    std::array<int16_t, kVelden + 1> winst{}, volgorde{};
    int poging = 0;
};

// Starts a search and takes one step of it on a copy of the game.
Zoekstand zoek(Standaardcomputer& computer, Game g, int c, bool geenVerzoeken) {
    Zoekstand z;
    z.begint = computer.begintRuilzoek(g, c);
    if (z.begint) z.keuze = computer.volgendeRuil(g, c, geenVerzoeken);
    z.winst = g.spel.ruilwinst;
    z.volgorde = g.spel.ruilvolgorde;
    z.poging = g.spel.ruilpoging;
    return z;
}

// One small change of the position, of a kind drawn at random.
void verander(Game& g, Random& r) {
    Spel& sp = g.spel;
    const int p = r.draw(4);
    const int s = r.draw(kVelden);
    switch (r.draw(10)) {
        case 1:
        case 2:  // nothing at all
            break;
        case 3:
        case 4:  // cash moves a little, mostly within what makes a difference
            sp.spelergeld[size_t(p)] += float(r.draw(200) - 100);
            break;
        case 5:  // cash moves a lot
            sp.spelergeld[size_t(p)] = float(r.draw(6000) - 100);
            break;
        case 6:  // a square changes hands
            if (isKoopbaar(g.bord, s)) sp.eigenaar[size_t(s)] = r.draw(5) - 1;
            break;
        case 7:  // a house comes or goes
            sp.huizen[size_t(s)] = int16_t(sp.huizen[size_t(s)] == 0 && isStraat(g.bord, s));
            break;
        case 8:  // a person takes over a seat, or gives it back
            sp.computerspeler[size_t(p)] = int16_t(1 - sp.computerspeler[size_t(p)]);
            break;
        case 9:  // doubles, or the waiting rule
            if (r.draw(2) == 1)
                sp.dubbelteller = int16_t(sp.dubbelteller == 0);
            else
                sp.wachtenmetbouwen = int16_t(sp.wachtenmetbouwen == 0);
            break;
        default:  // a player leaves or comes back, or the board's prices change
            if (r.draw(2) == 1)
                sp.aantalspelers = sp.aantal() == 4 ? QStringLiteral("3") : QStringLiteral("4");
            else
                g.bord.prijs[size_t(s)] += 10;
            break;
    }
}

TEST(Zoekgeheugen, ARememberedSearchAnswersAsAFreshOneAtEveryStep) {
    Game g;
    zetBord(g, 1);
    Spel& sp = g.spel;
    sp.aantalspelers = QStringLiteral("4");
    Random r(2024);
    for (int s = 1; s <= kVelden; ++s)
        sp.eigenaar[size_t(s)] = isKoopbaar(g.bord, s) ? r.draw(5) - 1 : 0;
    for (int p = 1; p <= 4; ++p) {
        sp.spelergeld[size_t(p)] = float(r.draw(3000));
        sp.computerspeler[size_t(p)] = 1;
    }

    std::array<Standaardcomputer, 5> onthouders{Standaardcomputer(1), Standaardcomputer(1),
                                                Standaardcomputer(1), Standaardcomputer(1),
                                                Standaardcomputer(1)};
    std::array<std::optional<Ruilzoeksleutel>, 5> vorige;
    int zelfdeStand = 0, ruilen = 0, verzoeken = 0;
    for (int stap = 0; stap < 3000; ++stap) {
        verander(g, r);
        for (int c = 1; c <= 4; ++c) {
            const bool geenVerzoeken = r.draw(2) == 1;
            const Ruilzoeksleutel sleutel = ruilzoeksleutel(g.bord, sp, c);
            zelfdeStand += vorige[size_t(c)] == sleutel;
            vorige[size_t(c)] = sleutel;

            Standaardcomputer vers(1);
            const Zoekstand nu = zoek(onthouders[size_t(c)], g, c, geenVerzoeken);
            const Zoekstand verwacht = zoek(vers, g, c, geenVerzoeken);
            ASSERT_EQ(nu.begint, verwacht.begint) << "step " << stap << " player " << c;
            ASSERT_EQ(nu.keuze.soort, verwacht.keuze.soort) << "step " << stap << " player " << c;
            ASSERT_EQ(nu.keuze.w, verwacht.keuze.w) << "step " << stap;
            ASSERT_EQ(nu.keuze.o, verwacht.keuze.o) << "step " << stap;
            ASSERT_EQ(nu.keuze.f, verwacht.keuze.f) << "step " << stap;
            ASSERT_EQ(nu.winst, verwacht.winst) << "step " << stap;
            ASSERT_EQ(nu.volgorde, verwacht.volgorde) << "step " << stap;
            ASSERT_EQ(nu.poging, verwacht.poging) << "step " << stap;
            ruilen += nu.keuze.soort == Ruilkeuze::Soort::swap;
            verzoeken += nu.keuze.soort == Ruilkeuze::Soort::verzoek;
        }
    }
    // The walk does come back to positions already searched, and its searches do find swaps and
    // requests, so both ways of answering are held to the fresh one.
    EXPECT_GT(zelfdeStand, 1000);
    EXPECT_GT(ruilen, 50);
    EXPECT_GT(verzoeken, 50);
}

}  // namespace
