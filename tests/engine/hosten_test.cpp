// A window that hosts a table: what its player does in the program's own windows stays at this
// window, and the board stays the one the players elsewhere see while the game is on.

#include "engine/nieuwspel.h"
#include "tafel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Anna plays here, Bert at a table elsewhere (the table itself is faked: it opens at once).
struct Hosttafel : Tafel {
    Hosttafel() {
        Engine::Netwerk net;
        net.hosten = [](const std::vector<int>& stoelen, QString*) {
            return stoelen == std::vector<int>{2}
                       ? QStringLiteral("De tafel is open op 127.0.0.1:5000 voor Bert.")
                       : QString();
        };
        net.sluiten = [] {};
        net.chat = [](const QString&) { return true; };
        engine.zetNetwerk(net);
        scherm.vensterActies[Venster::Nieuwspel] = [](VensterModel& m) {
            auto& n = dynamic_cast<Nieuwspel&>(m);
            for (int i = 1; i <= Nieuwspel::kStoelen; ++i)
                n.check1Click(i, i <= 2);
            n.naampjeChange(1, QStringLiteral("Anna"));
            n.mensClick(1);
            n.naampjeChange(2, QStringLiteral("Bert"));
            n.afstandClick(2);
            n.command1Click();
        };
        engine.menunethostenClick();
        scherm.wis();
    }
    bool geopend(Venster v) const {
        return std::find(scherm.vensters.begin(), scherm.vensters.end(), v) !=
               scherm.vensters.end();
    }
    // The history entries written from `vanaf` on, and whether each is for this window alone.
    std::vector<std::pair<QString, bool>> geschreven(int vanaf) {
        const Geschiedenis& h = engine.geschiedenis();
        std::vector<std::pair<QString, bool>> r;
        for (int i = vanaf; i < h.aantal(); ++i)
            r.emplace_back(h.melding(i).tekst, h.alleenHier(i));
        return r;
    }
};

const QString kBordVast = QStringLiteral(
    "Tijdens een netwerkspel blijft het bord voor iedereen aan tafel hetzelfde. Een ander bord "
    "kan weer als het spel uit is.");

TEST(Hosten, DeVenstersVanHetProgrammaZijnVanDeHostAlleen) {
    Hosttafel t;
    ASSERT_EQ(t.sp.spelbezig, 1);
    ASSERT_EQ(t.sp.spelernaam[2], QStringLiteral("Bert"));
    ASSERT_EQ(t.sp.beurt, 1);

    // Each menu's box is written for Anna alone: the table does not send it to Bert.
    struct Geval {
        const char* wat;
        std::function<void()> klik;
        QString tekst;
    };
    const std::vector<Geval> gevallen = {
        {"quitting, answered No",
         [&] {
             t.scherm.antwoorden.push_back(Antwoord::Nee);
             t.engine.menuEindeClick();
         },
         t.tekst(192, t.g.bord.titel)},
        {"another language in a game", [&] { t.engine.menutaaltjeClick(2); }, t.tekst(68)},
        {"the choice of a board", [&] { t.engine.menukiesvariantClick(); }, kBordVast},
        {"the language file in a game", [&] { t.engine.menutaalkiesClick(); }, t.tekst(68)},
        {"the board editor", [&] { t.engine.menumaakvariantClick(); }, kBordVast},
    };
    for (const Geval& c : gevallen) {
        const int voor = t.engine.geschiedenis().aantal();
        c.klik();
        const auto geschreven = t.geschreven(voor);
        ASSERT_EQ(geschreven.size(), 1u) << c.wat;
        EXPECT_EQ(geschreven[0].first, c.tekst) << c.wat;
        EXPECT_TRUE(geschreven[0].second) << c.wat;
    }
    // While the game is on, neither board window opened and the board is the one Bert sees.
    EXPECT_FALSE(t.geopend(Venster::Spelvariantkies));
    EXPECT_FALSE(t.geopend(Venster::Maakzelf));
    EXPECT_EQ(t.g.inst.taal, 1);

    // What the game itself says still goes to everyone.
    const int voor = t.engine.geschiedenis().aantal();
    t.gooi(3, 4);
    const auto geschreven = t.geschreven(voor);
    ASSERT_FALSE(geschreven.empty());
    for (const auto& [tekst, alleenHier] : geschreven)
        EXPECT_FALSE(alleenHier) << tekst.toStdString();
}

TEST(Hosten, NaHetSpelOfZonderTafelKiestDeSpelerEenAnderBord) {
    {
        Hosttafel t;
        t.sp.spelbezig = 0;  // the game at the table is over
        t.engine.menukiesvariantClick();
        EXPECT_TRUE(t.geopend(Venster::Spelvariantkies));
        t.engine.menumaakvariantClick();
        EXPECT_TRUE(t.geopend(Venster::Maakzelf));
        for (const auto& b : t.scherm.berichten)
            EXPECT_NE(b.tekst, kBordVast);
    }
    // A game at this window alone: the board may change while it is on.
    Tafel t;
    t.start();
    t.engine.menukiesvariantClick();
    EXPECT_TRUE(std::find(t.scherm.vensters.begin(), t.scherm.vensters.end(),
                          Venster::Spelvariantkies) != t.scherm.vensters.end());
    EXPECT_TRUE(t.scherm.berichten.empty());
}

}  // namespace
