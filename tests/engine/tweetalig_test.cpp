#include "text/tweetalig.h"
#include "storage/spelfout.h"
#include "tafel.h"

#include <gtest/gtest.h>

namespace {

// The texts the game holds in Dutch and English only all follow one rule: Dutch with Dutch,
// English with English and with a language file, a pending choice counting as made. None of
// them may drift to the other language.
TEST(Tweetalig, EveryFixedTextFollowsTheLanguageInForce) {
    struct {
        int taal;
        bool nederlands;
    } const gevallen[] = {{1, true},    {2, false},    {0, false},
                          {1001, true}, {1002, false}, {1000, false}};
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.taal);
        Tafel t;
        t.start();
        t.g.inst.taal = int16_t(c.taal);
        EXPECT_EQ(tweetaligNederlands(t.g.inst), c.nederlands);

        const Knopteksten knoppen = knopteksten(t.g);
        EXPECT_EQ(knoppen.ja, c.nederlands ? "&Ja" : "&Yes");
        EXPECT_EQ(knoppen.nee, c.nederlands ? "&Nee" : "&No");

        t.scherm.wis();
        t.engine.bordplaatjeNietGeladen(QStringLiteral("bord.bmp"));
        t.g.prog.programmapad = t.map.path() + QStringLiteral("/ontbreekt/");
        t.engine.schrijfInstellingen();
        ASSERT_EQ(t.scherm.berichten.size(), 2u);
        EXPECT_EQ(t.scherm.berichten[0].tekst.startsWith("De bordafbeelding"), c.nederlands)
            << t.scherm.berichten[0].tekst.toStdString();
        EXPECT_EQ(t.scherm.berichten[1].tekst.startsWith("De instellingen"), c.nederlands)
            << t.scherm.berichten[1].tekst.toStdString();

        Leesfout fout;
        fout.reden = Leesreden::Onleesbaar;
        EXPECT_EQ(leesfoutTekst(fout, c.taal).startsWith("Dit bestand"), c.nederlands);
    }
}

// Cancel is in the language table, so a language file names it in its own words.
TEST(Tweetalig, CancelComesFromTheLanguageTable) {
    Tafel t;
    t.start();
    EXPECT_EQ(knopteksten(t.g).annuleer, t.regel(114));
    t.g.inst.taal = 0;
    t.g.taal.taaltekst[114] = QStringLiteral("Abbrechen");
    EXPECT_EQ(knopteksten(t.g).annuleer, "Abbrechen");
    t.g.taal.taaltekst[114].clear();
    EXPECT_EQ(knopteksten(t.g).annuleer, "Cancel");
}

}  // namespace
