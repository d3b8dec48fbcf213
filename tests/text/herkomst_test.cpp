// Texts taken apart into how they were made, and made again by a game in another language and
// currency: what a window at a table elsewhere shows of the host's words.

#include "text/herkomst.h"

#include "property/eindeverslag.h"
#include "state/game.h"
#include "support/bordspel.h"
#include "text/boodschap.h"
#include "variant/kaarttekst.h"
#include "variant/tekstnamaak.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// A Dutch and an English game of the same board; the English one counts in pounds with a money
// factor of its own, so an amount shows whose currency it is in.
struct Tweetal {
    Tweetal() {
        for (auto [g, taal] : {std::pair{&nl, 1}, std::pair{&en, 2}}) {
            zetTaal(*g, taal);
            zetBord(*g, 1);
            g->spel.spelernaam[1] = QStringLiteral("Anna");
            g->spel.spelernaam[2] = QStringLiteral("Bob");
            // Bob has two houses on square 37 and square 39 free of its mortgage.
            g->spel.eigenaar[37] = g->spel.eigenaar[39] = 2;
            g->spel.huizen[37] = 2;
        }
        en.inst.valuta = QStringLiteral("£");
        en.inst.geldfactor = 10;
    }
    Game nl, en;
};

// The first card of deck 1 whose text holds an amount.
int kaartMetBedrag(const Game& g) {
    for (int k = 1; k <= kKaarten; ++k) {
        const int code = g.bord.kaartwerking[1][size_t(k)][1];
        if (code >= 1 && code <= 4) return k;
    }
    return 0;
}

using Maker = std::function<QString(const Game&)>;

// What the host writes with its memory on, taken apart and made again by the window's game,
// against what the window's game writes itself.
void vergelijk(Game& host, const Game& venster, const Maker& maak) {
    Tekstgeheugen geheugen;
    host.prog.geheugen = &geheugen;
    const QString tekst = maak(host);
    host.prog.geheugen = nullptr;
    const Tekstbron bron = ontleed(host, geheugen, tekst);
    const std::optional<QString> na = maakNa(venster, bron);
    ASSERT_TRUE(na.has_value()) << tekst.toStdString();
    EXPECT_EQ(*na, maak(venster)) << "host: " << tekst.toStdString();
    // The host's own language makes the host's text again.
    EXPECT_EQ(maakNa(host, bron), tekst);
}

}  // namespace

TEST(Tekstherkomst, DeWoordenVanDeHostKomenInDeTaalEnMuntVanHetVenster) {
    const struct {
        const char* wat;
        Maker maak;
    } gevallen[] = {
        {"a line with a name",
         [](const Game& g) { return boodschap(g, 200, g.spel.spelernaam[1]); }},
        {"an amount in a line", [](const Game& g) { return boodschap(g, 174, geldtekst(g, 200)); }},
        {"an amount with thousands alone", [](const Game& g) { return geldtekst(g, 12345); }},
        {"a street, a name and an amount",
         [](const Game& g) {
             return boodschap(g, 144, QStringLiteral("Bob"), g.bord.straatnaam[39],
                              geldtekst(g, 1500));
         }},
        {"a line within a line within a line",
         [](const Game& g) {
             return boodschap(g, 138, QStringLiteral("Anna"),
                              boodschap(g, 139, g.bord.straatnaam[6], geldtekst(g, 200)));
         }},
        {"lines joined by a blank and a line break",
         [](const Game& g) {
             return boodschap(g, 141, QStringLiteral("Anna"), g.bord.straatnaam[6]) +
                    QStringLiteral(" ") + boodschap(g, 152, g.bord.straatnaam[6], "Bob") +
                    boodschap(g, 165, QStringLiteral("Anna")) +
                    boodschap(g, 166, geldtekst(g, 25)) + QStringLiteral("\n") +
                    boodschap(g, 275, QStringLiteral("Anna"), geldtekst(g, 1475));
         }},
        {"a language line as it stands", [](const Game& g) { return g.taal.regel(126); }},
        {"a card with an amount",
         [](const Game& g) { return kaartTekst(g, 1, kaartMetBedrag(g)); }},
        {"a text in two languages with its arguments",
         [](const Game& g) {
             return tweetaligGemaakt(g, QStringLiteral("%1 koopt %2 niet."),
                                     QStringLiteral("%1 does not buy %2."),
                                     {QStringLiteral("Bob"), g.bord.straatnaam[37]});
         }},
        {"what a player built and paid off at the end of the turn",
         [](const Game& g) {
             Spel voor = g.spel;
             voor.huizen[37] = 0;
             voor.hypotheek[39] = 1;
             return eindeverslag(g, 2, voor).join(u'\n');
         }},
        {"the same amount twice",
         [](const Game& g) {
             return boodschap(g, 229, QStringLiteral("Anna"), QStringLiteral("Bob"),
                              geldtekst(g, 100), geldtekst(g, 100));
         }},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.wat);
        Tweetal t;
        ASSERT_GT(kaartMetBedrag(t.nl), 0);
        vergelijk(t.nl, t.en, c.maak);
        vergelijk(t.en, t.nl, c.maak);
    }
    // The window's money: its currency, its factor, its grouping.
    Tweetal t;
    Tekstgeheugen geheugen;
    t.nl.prog.geheugen = &geheugen;
    const QString tekst = boodschap(t.nl, 174, geldtekst(t.nl, 1500));
    EXPECT_EQ(tekst, QStringLiteral("Je moet f 150.000 belasting betalen!"));
    EXPECT_EQ(maakNa(t.en, ontleed(t.nl, geheugen, tekst)),
              QStringLiteral("You have to pay taxes of £ 15,000!"));
}

TEST(Tekstherkomst, NamenEnLosseTekstBlijvenZoalsZeStaan) {
    Tweetal t;
    Tekstgeheugen geheugen;
    t.nl.prog.geheugen = &geheugen;
    const QString gooien = boodschap(t.nl, 110);  // "Gooien", remembered
    ASSERT_EQ(gooien, QStringLiteral("Gooien"));

    // A name equal to a language line stays the name.
    t.nl.spel.spelernaam[3] = t.en.spel.spelernaam[3] = gooien;
    EXPECT_EQ(maakNa(t.en, ontleed(t.nl, geheugen, boodschap(t.nl, 200, gooien))),
              QStringLiteral("It is Gooien's turn."));
    // While a player has that name, the word alone is the name too: nothing tells them apart.
    EXPECT_EQ(maakNa(t.en, ontleed(t.nl, geheugen, gooien)), gooien);
    t.nl.spel.spelernaam[3] = t.en.spel.spelernaam[3] = QStringLiteral("Carla");
    // A word that holds a made text is not taken apart: only whole words are.
    EXPECT_EQ(maakNa(t.en, ontleed(t.nl, geheugen, QStringLiteral("Gooienaar: ") + gooien)),
              QStringLiteral("Gooienaar: Roll dice"));
    // A name that holds a made text, in a line: the name is kept whole.
    t.nl.spel.spelernaam[4] = t.en.spel.spelernaam[4] = QStringLiteral("Gooien Jan");
    EXPECT_EQ(maakNa(t.en, ontleed(t.nl, geheugen,
                                   boodschap(t.nl, 200, QStringLiteral("Gooien Jan")) +
                                       QStringLiteral(" ") + boodschap(t.nl, 110))),
              QStringLiteral("It is Gooien Jan's turn. Roll dice"));
    // An amount is not cut at its thousands: "f 1" is remembered, "f 1.500" was made elsewhere.
    geldtekst(t.nl, 0.01);
    const QString los = QStringLiteral("Zwoeg f 1.500");
    EXPECT_TRUE(alleenLetterlijk(ontleed(t.nl, geheugen, los)));

    // Made while nobody remembered: the text stays as the host wrote it (names and words alike).
    t.nl.prog.geheugen = nullptr;
    const QString buiten = boodschap(t.nl, 200, QStringLiteral("Anna"));
    const Tekstbron bron = ontleed(t.nl, geheugen, buiten);
    EXPECT_TRUE(alleenLetterlijk(bron));
    EXPECT_EQ(maakNa(t.en, bron), buiten);
    const QString engels = QStringLiteral("it is not your turn");
    EXPECT_EQ(maakNa(t.nl, ontleed(t.nl, geheugen, engels)), engels);
}

TEST(Tekstherkomst, WatHetVensterNietKanMakenGeeftNiets) {
    Tweetal t;
    const auto deel = [](Tekstdeel::Soort s, int nummer, int stapel = 0) {
        Tekstdeel d;
        d.soort = s;
        d.nummer = nummer;
        d.stapel = stapel;
        return Tekstbron{d};
    };
    using S = Tekstdeel::Soort;
    EXPECT_FALSE(maakNa(t.en, deel(S::regel, 0)));
    EXPECT_FALSE(maakNa(t.en, deel(S::regel, kTaalRegels + 1)));
    EXPECT_FALSE(maakNa(t.en, deel(S::taalregel, -3)));
    EXPECT_FALSE(maakNa(t.en, deel(S::kaart, kKaarten + 1, 1)));
    EXPECT_FALSE(maakNa(t.en, deel(S::kaart, 1, 3)));
    // A line the window's language leaves blank (a short language file of its own).
    t.en.taal.taaltekst[200].clear();
    EXPECT_FALSE(maakNa(t.en, deel(S::regel, 200)));
    // One part that cannot be made spoils the whole: a part of a text is no text.
    Tekstbron b = deel(S::regel, 174);
    b[0].argumenten.push_back(deel(S::regel, 200));
    EXPECT_FALSE(maakNa(t.en, b));
    Tekstdeel bedrag;
    bedrag.soort = S::bedrag;
    bedrag.bedrag = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(maakNa(t.en, {bedrag}));
    // Two languages: the window's own, filled in at once.
    Tekstdeel twee;
    twee.soort = S::tweetalig;
    twee.tekst = QStringLiteral("%1 zit op stoel %2");
    twee.engels = QStringLiteral("%1 sits at seat %2");
    const auto letterlijk = [](const QString& tekst) {
        Tekstdeel d;
        d.tekst = tekst;
        return Tekstbron{d};
    };
    twee.argumenten = {letterlijk(QStringLiteral("%2 Bob")), letterlijk(QStringLiteral("2"))};
    EXPECT_EQ(maakNa(t.en, {twee}), QStringLiteral("%2 Bob sits at seat 2"));
    EXPECT_EQ(maakNa(t.nl, {twee}), QStringLiteral("%2 Bob zit op stoel 2"));
}

TEST(Tekstherkomst, HetGeheugenBlijftBegrensd) {
    Tekstgeheugen m;
    for (int i = 0; i < 2 * Tekstgeheugen::kGeneratie + 10; ++i)
        m.bedrag(QStringLiteral("f %1").arg(i), i);
    EXPECT_LE(m.aantal(), 2 * Tekstgeheugen::kGeneratie);
    EXPECT_EQ(m.zoek(QStringLiteral("f 0")), nullptr);  // the oldest are forgotten
    const Tekstgeheugen::Herkomst* h =
        m.zoek(QStringLiteral("f %1").arg(2 * Tekstgeheugen::kGeneratie + 9));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->bedrag, 2 * Tekstgeheugen::kGeneratie + 9);
    // The generation before the newest is still known.
    EXPECT_NE(m.zoek(QStringLiteral("f %1").arg(Tekstgeheugen::kGeneratie + 5)), nullptr);
}
