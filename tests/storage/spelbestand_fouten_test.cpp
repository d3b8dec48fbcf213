/*
 * Tests that a damaged saved game is refused at the exact line and field, and that refusing it
 * leaves the running game untouched. Each Schade entry starts from a valid save of the small game,
 * made by spelRegels after kleineStand. It then either replaces one line or cuts the file short,
 * and states the expected reason, line and field. Loading it into an unrelated game must fail
 * without changing that game. Further tests check the Dutch and English messages, files that
 * cannot be read, are not ordinary or are far too large, and the mapping from line number to field
 * by regelplek.
 */
#include "storage/linefile.h"
#include "storage/spelbestand.h"
#include "storage/spelstanden.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A damaged copy of the small game: either one line replaced or the file cut short.
struct Schade {
    // Shown through SCOPED_TRACE so that a failing case can be identified.
    const char* naam;
    int regel;          // the line to replace (1-based); 0 = none
    const char* tekst;  // its new text
    int afgekapt;       // keep only this many lines; -1 = all
    Leesreden reden;
    // The line the reader must report; when a file is cut to n lines this is n + 1, the first line
    // that is missing.
    int foutregel;
    SpelVeld veld;
};

// Used in afgekapt to keep every line, and passed by most entries that replace a line.
constexpr int kAlles = -1;

// Square s, value k: 0 owner, 1 buildings, 2 mortgage.
constexpr int vak(int s, int k) {
    return 56 + 5 * (s - 1) + k;
}

const Schade kSchades[] = {
    {"leeg bestand", 0, "", 0, Leesreden::GeenKavelrijbestand, 1, SpelVeld::Kop},
    {"alleen de kop", 0, "", 1, Leesreden::Ontbreekt, 2, SpelVeld::Versie},
    {"zonder spelers", 0, "", 2, Leesreden::Ontbreekt, 3, SpelVeld::Spelerkleur},
    {"midden in speler 4", 0, "", 30, Leesreden::Ontbreekt, 31, SpelVeld::Vrijkaarten},
    {"zonder tellers", 0, "", 50, Leesreden::Ontbreekt, 51, SpelVeld::Aantalspelers},
    {"midden in de velden", 0, "", 200, Leesreden::Ontbreekt, 201, SpelVeld::Eigenaar},
    {"midden in stapel 2", 0, "", 280, Leesreden::Ontbreekt, 281, SpelVeld::Kaartvolgorde},
    {"laatste regel weg", 0, "", 297, Leesreden::Ontbreekt, 298, SpelVeld::Wachtenmetbouwen},
    {"verkeerde kop", 1, "Windmolenteam Kavelrij 2", kAlles, Leesreden::GeenKavelrijbestand, 1,
     SpelVeld::Kop},
    {"letters als kleur", 3, "rood", kAlles, Leesreden::GeenGetal, 3, SpelVeld::Spelerkleur},
    {"negatieve kleur", 3, "-1", kAlles, Leesreden::BuitenBereik, 3, SpelVeld::Spelerkleur},
    {"geld met komma", 6, " 192,5 ", kAlles, Leesreden::GeenGetal, 6, SpelVeld::Spelergeld},
    {"geld als exponent", 6, " 1E+07 ", kAlles, Leesreden::GeenGetal, 6, SpelVeld::Spelergeld},
    {"geld leeg", 14, "", kAlles, Leesreden::GeenGetal, 14, SpelVeld::Spelergeld},
    {"plek met breuk", 8, " 12.5 ", kAlles, Leesreden::GeenGeheelGetal, 8, SpelVeld::Spelerplek},
    {"plek 41", 8, " 41 ", kAlles, Leesreden::BuitenBereik, 8, SpelVeld::Spelerplek},
    {"plek -1", 16, "-1 ", kAlles, Leesreden::BuitenBereik, 16, SpelVeld::Spelerplek},
    {"negatieve kaarten", 15, "-1 ", kAlles, Leesreden::BuitenBereik, 15, SpelVeld::Vrijkaarten},
    {"computer 2", 18, " 2 ", kAlles, Leesreden::BuitenBereik, 18, SpelVeld::Computerspeler},
    {"lening te groot", 13, " 40000 ", kAlles, Leesreden::BuitenBereik, 13, SpelVeld::Leenschuld},
    {"speler 6 kapot", 50, "x", kAlles, Leesreden::GeenGetal, 50, SpelVeld::Computerspeler},
    {"1 speler", 51, "1", kAlles, Leesreden::BuitenBereik, 51, SpelVeld::Aantalspelers},
    {"7 spelers", 51, "7", kAlles, Leesreden::BuitenBereik, 51, SpelVeld::Aantalspelers},
    {"aantal in letters", 51, "twee", kAlles, Leesreden::GeenGetal, 51, SpelVeld::Aantalspelers},
    {"beurt 0", 52, " 0 ", kAlles, Leesreden::BuitenBereik, 52, SpelVeld::Beurt},
    {"beurt boven aantal", 52, " 3 ", kAlles, Leesreden::BuitenBereik, 52, SpelVeld::Beurt},
    {"drie keer dubbel", 53, " 3 ", kAlles, Leesreden::BuitenBereik, 53, SpelVeld::Dubbelteller},
    {"ronde 0", 54, " 0 ", kAlles, Leesreden::BuitenBereik, 54, SpelVeld::Ronde},
    {"pot te groot", 55, " 99999999999 ", kAlles, Leesreden::BuitenBereik, 55, SpelVeld::Potgeld},
    // Sums of these would overflow or lose whole units during play.
    {"pot boven 2^23", 55, " 8388609 ", kAlles, Leesreden::BuitenBereik, 55, SpelVeld::Potgeld},
    {"pot onder -2^23", 55, "-2147483647 ", kAlles, Leesreden::BuitenBereik, 55, SpelVeld::Potgeld},
    {"geld boven 2^23", 6, " 16777217 ", kAlles, Leesreden::BuitenBereik, 6, SpelVeld::Spelergeld},
    {"geld onder -2^23", 14, "-8388609 ", kAlles, Leesreden::BuitenBereik, 14,
     SpelVeld::Spelergeld},
    {"negatieve bezoeken", vak(3, 4), "-1 ", kAlles, Leesreden::BuitenBereik, vak(3, 4),
     SpelVeld::Bezoeken},
    {"eigenaar 9", vak(2, 0), " 9 ", kAlles, Leesreden::BuitenBereik, vak(2, 0),
     SpelVeld::Eigenaar},
    {"eigenaar boven aantal", vak(40, 0), " 3 ", kAlles, Leesreden::BuitenBereik, vak(40, 0),
     SpelVeld::Eigenaar},
    {"eigenaar van start", vak(1, 0), " 1 ", kAlles, Leesreden::NietTeKoop, vak(1, 0),
     SpelVeld::Eigenaar},
    {"eigenaar van kans", vak(8, 0), " 2 ", kAlles, Leesreden::NietTeKoop, vak(8, 0),
     SpelVeld::Eigenaar},
    {"6 huizen", vak(2, 1), " 6 ", kAlles, Leesreden::BuitenBereik, vak(2, 1), SpelVeld::Huizen},
    {"huis op station", vak(6, 1), " 1 ", kAlles, Leesreden::GeenStraat, vak(6, 1),
     SpelVeld::Huizen},
    {"hotel op start", vak(1, 1), " 5 ", kAlles, Leesreden::GeenStraat, vak(1, 1),
     SpelVeld::Huizen},
    {"huis zonder eigenaar", vak(40, 1), " 2 ", kAlles, Leesreden::GeenEigenaar, vak(40, 1),
     SpelVeld::Huizen},
    {"hypotheek onder huizen", vak(2, 2), " 1 ", kAlles, Leesreden::Bebouwd, vak(2, 2),
     SpelVeld::Hypotheek},
    {"hypotheek zonder eigenaar", vak(40, 2), " 1 ", kAlles, Leesreden::GeenEigenaar, vak(40, 2),
     SpelVeld::Hypotheek},
    {"hypotheek 2", vak(6, 2), " 2 ", kAlles, Leesreden::BuitenBereik, vak(6, 2),
     SpelVeld::Hypotheek},
    {"opbrengst in letters", vak(2, 3), "veel", kAlles, Leesreden::GeenGetal, vak(2, 3),
     SpelVeld::Opbrengst},
    {"kaartwijzer 0", 256, " 0 ", kAlles, Leesreden::BuitenBereik, 256, SpelVeld::Kaartwijzer},
    {"kaartwijzer 17", 273, " 17 ", kAlles, Leesreden::BuitenBereik, 273, SpelVeld::Kaartwijzer},
    {"kaart twee keer", 258, " 16 ", kAlles, Leesreden::DubbeleKaart, 258, SpelVeld::Kaartvolgorde},
    {"kaart 17", 289, " 17 ", kAlles, Leesreden::BuitenBereik, 289, SpelVeld::Kaartvolgorde},
    {"kaart 0", 274, " 0 ", kAlles, Leesreden::BuitenBereik, 274, SpelVeld::Kaartvolgorde},
    {"huisregel 2", 296, " 2 ", kAlles, Leesreden::BuitenBereik, 296, SpelVeld::Onbeperktbouwen},
    {"vaste regel in letters", 293, "een", kAlles, Leesreden::GeenGetal, 293, SpelVeld::VasteEen},
};

struct SpelbestandFouten : ::testing::Test {
    QTemporaryDir map;
    // Holds the small game that every damaged file is made from; each case gets a fresh copy
    // through beschadig.
    Game klein = spelMetBord();
    void SetUp() override { kleineStand(klein.spel); }

    QStringList beschadig(const Schade& s) const {
        QStringList regels = spelRegels(klein);
        if (s.regel > 0) regels[s.regel - 1] = QString::fromUtf8(s.tekst);
        // mid(0, n) keeps the first n lines, so afgekapt 0 writes an empty file.
        if (s.afgekapt != kAlles) regels = regels.mid(0, s.afgekapt);
        return regels;
    }
};

TEST_F(SpelbestandFouten, DamagedFilesAreRefusedAtTheirLineAndChangeNothing) {
    for (const Schade& s : kSchades) {
        SCOPED_TRACE(s.naam);
        const QString pad = map.filePath("kapot.mp");
        ASSERT_TRUE(writeLineFile(pad, beschadig(s)));

        // The game being played: another game altogether, at the start of a turn.
        Game g = spelMetBord();
        // Builds a game that differs from the one in the file, so that any value copied in by a
        // partial load would show up in the comparisons below.
        Spelmaker(11).maak(g.bord, g.spel);
        g.spel.spelbezig = 1;
        g.frm.beurtbegin = 1;
        const QStringList voor = spelRegels(g);
        // Kept as a copy, because the comparison afterwards checks the fields one by one as well
        // as the written lines.
        const Spel spelVoor = g.spel;

        const SpelLezing lezing = laadSpel(g, pad);
        EXPECT_FALSE(lezing.gelukt());
        EXPECT_EQ(lezing.fout.reden, s.reden);
        EXPECT_EQ(lezing.fout.regel, s.foutregel);
        EXPECT_EQ(lezing.fout.plek.veld, s.veld);
        // Both the serialised lines and the fields must match the state from before the load,
        // along with the two flags set above.
        EXPECT_EQ(spelRegels(g), voor);
        verwachtZelfdeSpelvelden(spelVoor, g.spel);
        EXPECT_EQ(g.spel.spelbezig, 1);
        EXPECT_EQ(g.frm.beurtbegin, 1);
    }
}

TEST_F(SpelbestandFouten, TheMessageNamesTheLineInBothLanguages) {
    for (const Schade& s : kSchades) {
        // Files without a valid header are left out, since this test checks only the "damaged
        // (line n" message format.
        if (s.reden == Leesreden::GeenKavelrijbestand) continue;
        SCOPED_TRACE(s.naam);
        const Leesfout fout = leesSpelRegels(beschadig(s), klein).fout;
        const QString nl = leesfoutTekst(fout, 1);
        const QString en = leesfoutTekst(fout, 2);
        const QString n = QString::number(s.foutregel);
        EXPECT_TRUE(nl.startsWith("Dit opgeslagen spel is beschadigd (regel " + n + ": "))
            << nl.toStdString();
        EXPECT_TRUE(en.startsWith("This saved game is damaged (line " + n + ": "))
            << en.toStdString();
        EXPECT_TRUE(nl.endsWith(") en is niet geladen.")) << nl.toStdString();
        EXPECT_TRUE(en.endsWith(") and has not been loaded.")) << en.toStdString();
    }
}

TEST_F(SpelbestandFouten, MessagesReadWell) {
    const auto tekst = [&](int regel, const char* inhoud, int afgekapt, int taal) {
        // beschadig reads only regel, tekst and afgekapt, so the reason, line and field may stay
        // empty.
        const Schade s{"", regel, inhoud, afgekapt, {}, 0, {}};
        // As std::string, so that a failure prints the text.
        return leesfoutTekst(leesSpelRegels(beschadig(s), klein).fout, taal).toStdString();
    };
    EXPECT_EQ(tekst(8, " 45 ", kAlles, 1),
              "Dit opgeslagen spel is beschadigd (regel 8: de plaats van speler 1 moet van 0 tot "
              "en met 40 zijn, maar er staat 45) en is niet geladen.");
    EXPECT_EQ(tekst(8, " 45 ", kAlles, 2),
              "This saved game is damaged (line 8: the square of player 1 should be from 0 to 40, "
              "but the line reads 45) and has not been loaded.");
    // Language values other than 1 and 2 are also accepted: 1001 yields Dutch here and 0 yields
    // English below.
    EXPECT_EQ(tekst(0, "", 50, 1001),
              "Dit opgeslagen spel is beschadigd (regel 51: het bestand houdt op waar het aantal "
              "spelers hoort te staan) en is niet geladen.");
    EXPECT_EQ(tekst(vak(6, 1), " 1 ", kAlles, 0),
              "This saved game is damaged (line 82: the buildings on square 6 should be 0, because "
              "nothing can be built on this square) and has not been loaded.");
    EXPECT_EQ(tekst(258, " 16 ", kAlles, 1),
              "Dit opgeslagen spel is beschadigd (regel 258: plaats 2 van stapel 1 noemt kaart 16, "
              "maar die zit al eerder in deze stapel) en is niet geladen.");
    EXPECT_EQ(tekst(6, "veel", kAlles, 1),
              "Dit opgeslagen spel is beschadigd (regel 6: het geld van speler 1 moet een getal "
              "zijn, maar er staat “veel”) en is niet geladen.");
}

TEST(Spelbestandsfout, UnreadableFileChangesNothing) {
    QTemporaryDir map;
    Game g = spelMetBord();
    kleineStand(g.spel);
    const QStringList voor = spelRegels(g);
    // A file that does not exist is reported as Onleesbaar, not as a damaged file.
    const SpelLezing lezing = laadSpel(g, map.filePath("bestaat-niet.mp"));
    EXPECT_FALSE(lezing.gelukt());
    EXPECT_EQ(lezing.fout.reden, Leesreden::Onleesbaar);
    EXPECT_EQ(spelRegels(g), voor);
    EXPECT_EQ(leesfoutTekst(lezing.fout, 1), "Dit bestand bestaat niet. Er is geen spel geladen.");
    EXPECT_EQ(leesfoutTekst(lezing.fout, 2), "This file does not exist. No game has been loaded.");
}

TEST(Spelbestandsfout, WhatIsNoFileOrFarTooLargeIsNotReadAndChangesNothing) {
    QTemporaryDir map;
    Game g = spelMetBord();
    kleineStand(g.spel);
    const QStringList voor = spelRegels(g);
    const QString groot = map.filePath("groot.mp");
    {
        QFile f(groot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kMaxLineFileBytes * 4));
    }
    // A folder and the device /dev/zero must be refused before any reading, since reading the
    // device would never end; the oversized file is refused by its size alone.
    const struct {
        QString pad;
        const char* tekst;
    } gevallen[] = {
        {map.path(),
         "This is not an ordinary file (but a folder, device or pipe); it has not been read. No "
         "game has been loaded."},
        {QStringLiteral("/dev/zero"),
         "This is not an ordinary file (but a folder, device or pipe); it has not been read. No "
         "game has been loaded."},
        {groot,
         "At 4194304 bytes this file is far too large for a Kavelrij file; it has not been read. "
         "No game has been loaded."},
    };
    for (const auto& c : gevallen) {
        const SpelLezing lezing = laadSpel(g, c.pad);
        EXPECT_FALSE(lezing.gelukt());
        EXPECT_EQ(lezing.fout.reden, Leesreden::Onleesbaar);
        EXPECT_EQ(leesfoutTekst(lezing.fout, 2), c.tekst);
        EXPECT_EQ(spelRegels(g), voor);
    }
}

TEST(Spelbestandsfout, EveryLineHasItsPlace) {
    struct {
        int regel;
        SpelVeld veld;
        int index, positie;
    } gevallen[] = {
        {1, SpelVeld::Kop, 0, 0},
        {2, SpelVeld::Versie, 0, 0},
        {3, SpelVeld::Spelerkleur, 1, 0},
        {12, SpelVeld::Spelernaam, 2, 0},
        {50, SpelVeld::Computerspeler, 6, 0},
        {51, SpelVeld::Aantalspelers, 0, 0},
        {55, SpelVeld::Potgeld, 0, 0},
        {56, SpelVeld::Eigenaar, 1, 0},
        {64, SpelVeld::Opbrengst, 2, 0},
        {255, SpelVeld::Bezoeken, 40, 0},
        {256, SpelVeld::Kaartwijzer, 1, 0},
        {272, SpelVeld::Kaartvolgorde, 1, 16},
        {273, SpelVeld::Kaartwijzer, 2, 0},
        {274, SpelVeld::Kaartvolgorde, 2, 1},
        {290, SpelVeld::Hypotheekrente, 0, 0},
        {293, SpelVeld::VasteEen, 0, 0},
        {295, SpelVeld::LegeRegel, 0, 0},
        {298, SpelVeld::Wachtenmetbouwen, 0, 0},
    };
    for (auto g : gevallen) {
        const Regelplek p = regelplek(g.regel);
        EXPECT_EQ(p.veld, g.veld) << g.regel;
        EXPECT_EQ(p.index, g.index) << g.regel;
        EXPECT_EQ(p.positie, g.positie) << g.regel;
    }
}

}  // namespace
