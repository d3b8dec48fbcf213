/*
 * Tests how pasVariantToe loads a board variant into a Game and reports through a FakeScherm, and
 * how a board picture's path is built from the variant file's folder. Each test sets
 * variantnummer, variantpad and sometimes taal on a fresh Game, then calls pasVariantToe. It then
 * checks the returned VariantUitkomst, the messages the fake screen recorded, and the board and
 * settings that were filled in. Numbers of 1000 and above stand for a fresh choice that is stored
 * without the 1000, and 0 reads the own file at variantpad. Every case that cannot load ends on
 * the Dutch board with exactly one error message.
 */
#include "variant/variantladen.h"

#include "state/game.h"
#include "storage/linefile.h"
#include "support/fake_scherm.h"
#include "variant/variantbestand.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Expected error texts: the Dutch one for taal 1, and the English one for every other taal in the
// cases below, including 0.
const QString kNietGevonden = "Bestand spelvariant niet gevonden.";
const QString kNotFound = "The Kavelrij variant file was not found.";

// A small own variant on disk: a title, a currency, one renamed square and one card.
QString schrijfEigenVariant(const QTemporaryDir& dir, const QString& naam = "eigen.mpv") {
    // Starts from builtin board 1 so every other field holds a valid value, then changes four
    // fields that OwnFile checks, proving they came from the file and not from a builtin board. A
    // failed write is only reported, and the path is still returned.
    Variant v = variantFromLines(builtinVariantLines(1));
    v.titel = "Eigen bord";
    v.valuta = "EUR";
    v.straatnaam[2] = "Dorpsstraat";
    v.kaartwerking[2][1][1] = 75;
    const QString path = dir.filePath(naam);
    EXPECT_TRUE(writeVariantFile(path, v, 1, "Kavelrij 4.2"));
    return path;
}

// Numbers 1, 2, 4 and 6 load their builtin boards with no message and no fresh-choice flag; the
// last check ties the title to the builtin lines themselves.
TEST(PasVariantToe, BuiltinBoards) {
    struct {
        int nummer;
        const char* titel;
        const char* valuta;
    } cases[] = {{1, "Kavelrij (Nederlands)", "f"},
                 {2, "Kavelrij (België)", "F"},
                 {4, "Kavelrij (UK)", "£"},
                 {6, "Kavelrij (USA)", "$"}};
    for (const auto& c : cases) {
        Game g;
        FakeScherm s;
        g.inst.variantnummer = int16_t(c.nummer);
        const VariantUitkomst u = pasVariantToe(g, s);
        EXPECT_FALSE(u.gekozen);
        EXPECT_FALSE(u.teruggevallen);
        EXPECT_TRUE(s.berichten.empty());
        EXPECT_EQ(g.inst.variantnummer, c.nummer);
        EXPECT_EQ(g.bord.titel, QString::fromUtf8(c.titel));
        EXPECT_EQ(g.inst.valuta, QString::fromUtf8(c.valuta));
        EXPECT_EQ(g.bord.titel, variantFromLines(builtinVariantLines(c.nummer)).titel);
    }
}

// 1004 is a fresh choice of board 4: gekozen is set and the stored number drops to 4, so the next
// load is not a fresh choice again.
TEST(PasVariantToe, FreshChoiceLosesItsOffset) {
    Game g;
    FakeScherm s;
    g.inst.variantnummer = 1004;
    const VariantUitkomst u = pasVariantToe(g, s);
    EXPECT_TRUE(u.gekozen);
    EXPECT_EQ(g.inst.variantnummer, 4);
    EXPECT_EQ(g.bord.titel, "Kavelrij (UK)");
    EXPECT_EQ(g.bord.stationterm[2], "Stations");
    EXPECT_TRUE(s.berichten.empty());
}

// Both 0 and 1000 read the file at variantpad; only 1000 sets gekozen, and both store 0 while
// keeping the path.
TEST(PasVariantToe, OwnFile) {
    QTemporaryDir dir;
    const QString path = schrijfEigenVariant(dir);
    for (int nummer : {0, 1000}) {
        Game g;
        FakeScherm s;
        g.inst.variantnummer = int16_t(nummer);
        g.inst.variantpad = path;
        const VariantUitkomst u = pasVariantToe(g, s);
        EXPECT_EQ(u.gekozen, nummer == 1000);
        EXPECT_FALSE(u.teruggevallen);
        EXPECT_TRUE(s.berichten.empty());
        EXPECT_EQ(g.inst.variantnummer, 0);
        EXPECT_EQ(g.inst.variantpad, path);
        EXPECT_EQ(g.bord.titel, "Eigen bord");
        EXPECT_EQ(g.inst.valuta, "EUR");
        EXPECT_EQ(g.bord.straatnaam[2], "Dorpsstraat");
        EXPECT_EQ(g.bord.kaartwerking[2][1][1], 75);
    }
}

TEST(PasVariantToe, FileWithoutFlagsStillLoads) {
    QTemporaryDir dir;
    // Keeps only the first 211 lines of board 4 and retitles it at index 2; the shorter file must
    // load silently, with stationterm[1] still "Station" and benamingaan all zero.
    QStringList lines = builtinVariantLines(4).mid(0, 211);
    lines[2] = "Kort bord";
    const QString path = dir.filePath("kort.mpv");
    ASSERT_TRUE(writeLineFile(path, lines));
    Game g;
    FakeScherm s;
    g.inst.variantnummer = 0;
    g.inst.variantpad = path;
    pasVariantToe(g, s);
    EXPECT_TRUE(s.berichten.empty());
    EXPECT_EQ(g.bord.titel, "Kort bord");
    EXPECT_EQ(g.bord.stationterm[1], "Station");
    EXPECT_EQ(g.bord.benamingaan, (std::array<int16_t, 12>{}));
}

// A missing file, an empty path, a folder and the numbers 3, 5, 7 and -1 all fall back; 1000 and
// 1003 still count as a fresh choice while falling back.
TEST(PasVariantToe, FallsBackToTheDutchBoard) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("weg.mpv");
    struct {
        int nummer;
        QString pad;
        int taal;
        // A reference is sound here because both message strings are namespace-level constants
        // that outlive the array.
        const QString& melding;
        bool gekozen;
    } cases[] = {
        {0, missing, 1, kNietGevonden, false}, {0, missing, 2, kNotFound, false},
        {0, missing, 0, kNotFound, false},     {0, "", 1, kNietGevonden, false},
        {0, dir.path(), 2, kNotFound, false},  // a folder is no variant file
        {1000, "", 2, kNotFound, true},        {3, "", 1, kNietGevonden, false},
        {5, "", 2, kNotFound, false},          {7, "", 1, kNietGevonden, false},
        {1003, "", 2, kNotFound, true},        {-1, "", 1, kNietGevonden, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nummer << " " << c.pad.toStdString() << " " << c.taal);
        Game g;
        FakeScherm s;
        g.inst.variantnummer = int16_t(c.nummer);
        g.inst.variantpad = c.pad;
        g.inst.taal = int16_t(c.taal);
        // A different title beforehand shows that the fallback really overwrites the board.
        g.bord.titel = "vorig bord";
        const VariantUitkomst u = pasVariantToe(g, s);
        EXPECT_TRUE(u.teruggevallen);
        EXPECT_EQ(u.gekozen, c.gekozen);
        ASSERT_EQ(s.berichten.size(), 1u);
        EXPECT_EQ(s.berichten[0].tekst, c.melding);
        EXPECT_EQ(s.berichten[0].titel, "");
        EXPECT_EQ(s.berichten[0].knoppen, Knoppen::Ok);
        EXPECT_EQ(s.berichten[0].icoon, Icoon::Fout);
        EXPECT_EQ(g.bord.titel, "Kavelrij (Nederlands)");
        EXPECT_EQ(g.inst.valuta, "f");
        // The number names the board that was really applied, in every language.
        EXPECT_EQ(g.inst.variantnummer, 1);
        // The path stays as given even though the Dutch board was applied instead.
        EXPECT_EQ(g.inst.variantpad, c.pad);
    }
}

// With spelbezig set, switching from board 1 to 1006 must change the names (the USA title and a
// different name for square 40). Prices, rents and every player's holdings, money and name must
// stay as they were.
TEST(PasVariantToe, DuringAGameOnlyTheNamesChange) {
    Game g;
    FakeScherm s;
    g.inst.variantnummer = 1;
    pasVariantToe(g, s);
    g.bord.prijs[40] = 400;
    g.bord.huur[40][5] = 2000;
    g.spel.spelbezig = 1;
    g.spel.aantalspelers = "3";
    g.spel.eigenaar[40] = 2;
    g.spel.huizen[40] = 5;
    g.spel.eigenaar[12] = 3;
    g.spel.hypotheek[12] = 1;
    g.spel.spelergeld[1] = 1234.5f;
    g.spel.spelergeld[2] = 77;
    g.spel.potgeld = 350;
    g.spel.spelernaam[1] = "Anna";
    // Copies taken before the switch, because the comparisons below need the values from before
    // the call.
    const Spel voor = g.spel;
    const auto huurVoor = g.bord.huur;
    const auto prijsVoor = g.bord.prijs;

    g.inst.variantnummer = 1006;
    EXPECT_TRUE(pasVariantToe(g, s).gekozen);
    EXPECT_EQ(g.bord.titel, "Kavelrij (USA)");
    EXPECT_NE(g.bord.straatnaam[40], variantFromLines(builtinVariantLines(1)).straatnaam[40]);
    EXPECT_EQ(g.bord.huur, huurVoor);
    EXPECT_EQ(g.bord.prijs, prijsVoor);
    EXPECT_EQ(g.spel.eigenaar, voor.eigenaar);
    EXPECT_EQ(g.spel.huizen, voor.huizen);
    EXPECT_EQ(g.spel.hypotheek, voor.hypotheek);
    EXPECT_EQ(g.spel.spelergeld, voor.spelergeld);
    EXPECT_EQ(g.spel.potgeld, voor.potgeld);
    EXPECT_EQ(g.spel.spelernaam, voor.spelernaam);
    EXPECT_EQ(g.spel.spelbezig, 1);
}

// bordplaatjePad puts the trimmed picture name next to the variant file. A name holding a slash, a
// backslash or a drive colon, a bare "." or "..", or one that is empty after trimming, yields an
// empty path. "bord..png" shows that only a whole ".." is refused, and "mijn.mpv" with no folder
// gives the bare name.
TEST(Bordplaatje, StaysInsideTheVariantsFolder) {
    struct {
        const char* variantpad;
        const char* bordplaatje;
        const char* pad;
    } cases[] = {
        {"/home/an/varianten/mijn.mpv", "bord.png", "/home/an/varianten/bord.png"},
        {"C:\\Kavelrij\\mijn.mpv", "bord.jpg", "C:\\Kavelrij\\bord.jpg"},
        {"/home/an/varianten/mijn.mpv", "  bord.png ", "/home/an/varianten/bord.png"},
        {"/home/an/varianten/mijn.mpv", "bord..png", "/home/an/varianten/bord..png"},
        {"mijn.mpv", "bord.png", "bord.png"},
        {"/home/an/varianten/mijn.mpv", "../x.png", ""},
        {"/home/an/varianten/mijn.mpv", "..", ""},
        {"/home/an/varianten/mijn.mpv", ".", ""},
        {"/home/an/varianten/mijn.mpv", "/etc/x", ""},
        {"/home/an/varianten/mijn.mpv", "a/b.png", ""},
        {"/home/an/varianten/mijn.mpv", "a\\b.png", ""},
        {"/home/an/varianten/mijn.mpv", "C:x.png", ""},
        {"/home/an/varianten/mijn.mpv", "\\\\server\\x.png", ""},
        {"/home/an/varianten/mijn.mpv", "", ""},
        {"/home/an/varianten/mijn.mpv", "   ", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bordplaatjePad(c.variantpad, c.bordplaatje), QString::fromLatin1(c.pad))
            << c.variantpad << " + " << c.bordplaatje;
    }
}

// eigenBordplaatje gives a path only while standaardbord is 0.
TEST(Bordplaatje, OnlyForABoardWithItsOwnPicture) {
    Game g;
    g.inst.variantpad = "/v/mijn.mpv";
    g.bord.bordplaatje = "bord.png";
    g.bord.standaardbord = 0;
    EXPECT_EQ(eigenBordplaatje(g), "/v/bord.png");
    g.bord.standaardbord = 1;
    EXPECT_EQ(eigenBordplaatje(g), "");
}

}  // namespace
