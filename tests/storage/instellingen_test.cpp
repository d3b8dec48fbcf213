/*
 * Tests the settings file. instellingenRegels turns an Instellingen into kInstellingRegels lines,
 * schrijfInstellingen writes them through writeLineFile, and leesInstellingen, telInstellingen and
 * leesTaalBijStart read the file back. The fixture points the program folder at a fresh temporary
 * directory, so instellingenPad resolves inside it and every test starts without a file.
 * volleInstellingen gives settings with every field off its default and serves as the base for the
 * round-trip and repair tests; verwachtGelijk compares them field by field. A full read with at
 * least seventy values replaces single bad values by defaults and reports their line numbers in
 * hersteld. A shorter file leaves the settings in memory as they were and is not kept.
 */
#include "storage/instellingen.h"

#include "storage/linefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Every field away from its default, with texts that the old comma-separated reading lost.
Instellingen volleInstellingen() {
    Instellingen i;
    i.taal = 2;
    // A path with a comma, quotes and backslashes, all of which must come back unchanged.
    i.taalpad = QString::fromUtf8("C:\\Talen\\fries, \"nieuw\".mpt");
    i.variantnummer = 6;
    i.variantpad = QStringLiteral("D:\\Varianten\\mijn bord, versie 2.mpv");
    i.pionlopen = 0;
    i.computersnel = 0;
    i.computerpionlopen = 1;
    i.eigenaartonen = 0;
    // 1001 is read back without repair, whereas 1002 is repaired in
    // BadValuesTakeTheirDefaultAndKeepTheRest.
    i.loopinterval = 1001;
    i.computerinterval = 1;
    i.geluid = 0;
    i.straatnaamtonen = 0;
    i.valuta = QString::fromUtf8("€");
    i.geldfactor = 1;
    i.volume = 0;
    for (int r = 1; r <= 9; ++r) {
        for (int k = 1; k <= 4; ++k)
            i.nieuwspelkeuze[r][k] = int16_t((r + k) % 2);
        i.nieuwspelnaam[r] = QString::fromUtf8("Jansen, Noël %1").arg(r);
        // The modulo keeps each colour below 0xFFFFFF; a value of 16777216 is repaired when read.
        i.nieuwspelkleur[r] = (r * 1234567) % 0xFFFFFF;
    }
    return i;
}

// Rows run from 1 to 9 and choices from 1 to 4, the ranges the file holds.
void verwachtGelijk(const Instellingen& a, const Instellingen& b) {
    EXPECT_EQ(a.taal, b.taal);
    EXPECT_EQ(a.taalpad, b.taalpad);
    EXPECT_EQ(a.variantnummer, b.variantnummer);
    EXPECT_EQ(a.variantpad, b.variantpad);
    EXPECT_EQ(a.pionlopen, b.pionlopen);
    EXPECT_EQ(a.computersnel, b.computersnel);
    EXPECT_EQ(a.computerpionlopen, b.computerpionlopen);
    EXPECT_EQ(a.eigenaartonen, b.eigenaartonen);
    EXPECT_EQ(a.loopinterval, b.loopinterval);
    EXPECT_EQ(a.computerinterval, b.computerinterval);
    EXPECT_EQ(a.geluid, b.geluid);
    EXPECT_EQ(a.straatnaamtonen, b.straatnaamtonen);
    EXPECT_EQ(a.valuta, b.valuta);
    EXPECT_EQ(a.geldfactor, b.geldfactor);
    EXPECT_EQ(a.volume, b.volume);
    for (int r = 1; r <= 9; ++r) {
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(a.nieuwspelkeuze[r][k], b.nieuwspelkeuze[r][k]) << r << "," << k;
        EXPECT_EQ(a.nieuwspelnaam[r], b.nieuwspelnaam[r]) << r;
        EXPECT_EQ(a.nieuwspelkleur[r], b.nieuwspelkleur[r]) << r;
    }
}

class InstellingenBestand : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The trailing slash is needed because instellingenPad appends the file name straight to
        // programmapad.
        g.prog.programmapad = dir.path() + u'/';
    }

    QString pad() const { return instellingenPad(g); }
    bool bestaat() const { return QFileInfo::exists(pad()); }

    // zetBytes writes raw bytes with no conversion, so a test can lay down any content. zetRegels
    // goes through writeLineFile and so produces CP1252 with CRLF line ends.
    void zetBytes(const QByteArray& bytes) {
        QFile f(pad());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes() const {
        QFile f(pad());
        // A missing file gives an empty array, the same as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void zetRegels(const QStringList& regels) { ASSERT_TRUE(writeLineFile(pad(), regels)); }

    QTemporaryDir dir;
    Game g;
};

TEST_F(InstellingenBestand, PathIsInTheProgramFolder) {
    EXPECT_EQ(pad(), dir.path() + QStringLiteral("/kavelrij.ini"));
}

TEST_F(InstellingenBestand, DefaultFileHasTheExactBytes) {
    zetStandaardInstellingen(g.inst, 1);
    g.inst.valuta = QString::fromUtf8("£");
    g.inst.nieuwspelnaam[3] = QString::fromUtf8("Zoë");
    ASSERT_TRUE(schrijfInstellingen(g));

    const QByteArray verwacht =
        "Kavelrij 4.2\r\n 1 \r\n\r\n 1 \r\n\r\n"                        // 1..5
        " 1 \r\n 1 \r\n 1 \r\n 1 \r\n 200 \r\n 500 \r\n 1 \r\n 1 \r\n"  // 6..13
        "\xA3\r\n 100 \r\n 10 \r\n"                                     // 14..16
        " 1 \r\n 1 \r\n 0 \r\n 0 \r\nAnna\r\n 16744576 \r\n"            // row 1
        " 1 \r\n 1 \r\n 1 \r\n 0 \r\nMax\r\n 8421631 \r\n"              // row 2
        " 1 \r\n 1 \r\n 1 \r\n 0 \r\nZo\xEB\r\n 8454143 \r\n"           // row 3
        " 1 \r\n 1 \r\n 1 \r\n 0 \r\nWillem\r\n 8454016 \r\n"           // row 4
        " 1 \r\n 1 \r\n 1 \r\n 0 \r\nLotte\r\n 16744703 \r\n"           // row 5
        " 1 \r\n 1 \r\n 1 \r\n 0 \r\nPieter\r\n 8438015 \r\n"           // row 6
        " 0 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n 0 \r\n"                       // row 7
        " 0 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n 0 \r\n"                       // row 8
        " 0 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n 0 \r\n";                      // row 9
    EXPECT_EQ(bytes(), verwacht);
    // A freshly written file holds exactly kInstellingRegels values.
    EXPECT_EQ(telInstellingen(g), kInstellingRegels);
}

// Language 1 gets "f" and variant 1. Languages 2 and 0 get "$" and variant 4, so 0 gets the same
// defaults as 2. Starting from volleInstellingen proves that every field is reset, not only the
// language-dependent ones.
TEST(StandaardInstellingen, DependOnTheLanguage) {
    struct {
        int taal;
        const char* valuta;
        int variant;
    } gevallen[] = {{1, "f", 1}, {2, "$", 4}, {0, "$", 4}};
    // Dutch defaults to compare the names of the other languages against.
    Instellingen nl;
    zetStandaardInstellingen(nl, 1);
    for (const auto& c : gevallen) {
        Instellingen i = volleInstellingen();
        zetStandaardInstellingen(i, c.taal);
        EXPECT_EQ(i.taal, c.taal);
        EXPECT_EQ(i.valuta, QString::fromLatin1(c.valuta)) << c.taal;
        EXPECT_EQ(i.variantnummer, c.variant) << c.taal;
        EXPECT_TRUE(i.taalpad.isEmpty());
        EXPECT_TRUE(i.variantpad.isEmpty());
        for (auto v : {i.pionlopen, i.computersnel, i.computerpionlopen, i.eigenaartonen, i.geluid,
                       i.straatnaamtonen})
            EXPECT_EQ(v, 1);
        EXPECT_EQ(i.loopinterval, 200);
        EXPECT_EQ(i.computerinterval, 500);
        EXPECT_EQ(i.geldfactor, 100);
        EXPECT_EQ(i.volume, 10);
        const int32_t kleuren[] = {16744576, 8421631, 8454143, 8454016, 16744703, 8438015};
        for (int r = 1; r <= 9; ++r) {
            // Seats 1 to 6 are filled by default and rows 7 to 9 stay zero with empty names.
            // Choice 3 is off for seat 1 alone.
            const bool stoel = r <= 6;
            EXPECT_EQ(i.nieuwspelkeuze[r][1], stoel ? 1 : 0) << r;
            EXPECT_EQ(i.nieuwspelkeuze[r][2], stoel ? 1 : 0) << r;
            EXPECT_EQ(i.nieuwspelkeuze[r][3], stoel && r != 1 ? 1 : 0) << r;
            EXPECT_EQ(i.nieuwspelkeuze[r][4], 0) << r;
            EXPECT_EQ(i.nieuwspelkleur[r], stoel ? kleuren[r - 1] : 0) << r;
            EXPECT_EQ(standaardKleur(r), i.nieuwspelkleur[r]) << r;
            EXPECT_EQ(i.nieuwspelnaam[r].isEmpty(), !stoel) << r;
            // The first two names are shared; the other four have their own Dutch form.
            if (stoel && c.taal != 1) {
                EXPECT_EQ(i.nieuwspelnaam[r] == nl.nieuwspelnaam[r], r <= 2) << r;
            }
        }
    }
}

// Any language other than 1, including 0, gets the English confirmation.
TEST(StandaardInstellingen, ConfirmationFollowsTheLanguage) {
    EXPECT_EQ(taalBevestiging(1), QStringLiteral("De taal is ingesteld op Nederlands."));
    const QString engels = QStringLiteral(
        "Kavelrij has been set to use English. To change, select the preferred language in the "
        "Language menu.");
    EXPECT_EQ(taalBevestiging(2), engels);
    EXPECT_EQ(taalBevestiging(0), engels);
}

TEST_F(InstellingenBestand, EveryFieldSurvivesWriteAndRead) {
    const Instellingen vol = volleInstellingen();
    g.inst = vol;
    ASSERT_TRUE(schrijfInstellingen(g));
    // Clearing the settings before reading ensures every value compared afterwards came from the
    // file.
    g.inst = Instellingen{};
    const InstellingenLezing lezing = leesInstellingen(g);
    EXPECT_TRUE(lezing.bruikbaar);
    EXPECT_TRUE(lezing.hersteld.isEmpty()) << lezing.hersteld.size();
    verwachtGelijk(g.inst, vol);
    EXPECT_TRUE(bestaat());
}

// telInstellingen counts lines. A final line without CRLF counts, a trailing CRLF adds no empty
// line, an empty line between two others does count, and commas and quotes split nothing.
TEST_F(InstellingenBestand, CountsLinesAsValues) {
    struct {
        QByteArray inhoud;
        int aantal;
    } gevallen[] = {
        {"", 0},
        {"a", 1},
        {"a\r\nb\r\n", 2},
        {"a\r\nb", 2},
        {"a\r\n\r\n", 2},  // an empty text value still counts
        {"Jansen, Piet\r\n\"x\", y\r\n", 2},
    };
    for (const auto& c : gevallen) {
        zetBytes(c.inhoud);
        EXPECT_EQ(telInstellingen(g), c.aantal) << c.inhoud.constData();
    }
    QFile::remove(pad());
    // A missing file gives nullopt, which differs from the 0 of an empty file.
    EXPECT_EQ(telInstellingen(g), std::nullopt);
}

// Seventy values are the minimum for a usable file. Below that, nothing in memory changes and the
// file is removed. From seventy up the file is used, and lines beyond the seventieth are ignored,
// not repaired, so hersteld stays empty.
TEST_F(InstellingenBestand, FirstLoadNeedsSeventyValues) {
    const Instellingen vol = volleInstellingen();
    const QStringList regels = instellingenRegels(vol, g.prog.versie);
    ASSERT_EQ(regels.size(), kInstellingRegels);
    struct {
        int aantal;
        bool bruikbaar;
    } gevallen[] = {{0, false}, {1, false}, {69, false}, {70, true}, {71, true}, {80, true}};
    for (const auto& c : gevallen) {
        // regels.mid never takes more than the seventy real lines; the rest are filled with junk.
        QStringList bestand = regels.mid(0, std::min(c.aantal, kInstellingRegels));
        // Extra lines that would be bad values if they were read.
        while (bestand.size() < c.aantal)
            bestand << QStringLiteral("rommel, meer");
        zetRegels(bestand);
        g.inst = Instellingen{};
        g.inst.taal = 1;
        // Markers that show whether a rejected read still overwrote anything.
        g.inst.nieuwspelnaam[4] = QStringLiteral("ongemoeid");
        const Instellingen voor = g.inst;

        const InstellingenLezing lezing = leesInstellingen(g);
        EXPECT_EQ(lezing.bruikbaar, c.bruikbaar) << c.aantal;
        // The file survives the read only when it was usable.
        EXPECT_EQ(bestaat(), c.bruikbaar) << c.aantal;
        EXPECT_TRUE(lezing.hersteld.isEmpty()) << c.aantal;
        SCOPED_TRACE(c.aantal);
        verwachtGelijk(g.inst, c.bruikbaar ? vol : voor);
    }
}

// A missing file reads as nothing and leaves the language that is already in memory.
TEST_F(InstellingenBestand, MissingOrUnreadableFileIsLeftAlone) {
    g.inst.taal = 2;
    EXPECT_FALSE(leesTaalBijStart(g));
    EXPECT_FALSE(leesInstellingen(g).bruikbaar);
    EXPECT_EQ(g.inst.taal, 2);

    // A folder in the file's place cannot be read: no values, and nothing is deleted.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("kavelrij.ini/binnen")));
    EXPECT_EQ(telInstellingen(g), std::nullopt);
    EXPECT_FALSE(leesTaalBijStart(g));
    EXPECT_FALSE(leesInstellingen(g).bruikbaar);
    EXPECT_TRUE(QFileInfo(pad() + QStringLiteral("/binnen")).isDir());
    EXPECT_EQ(g.inst.taal, 2);
}

// Only the second value is read at start; the first line may hold anything, as the "x" cases show.
// The language starts at 2 in each case, so an expected 2 with gelezen false means it was left
// alone. Files with fewer than two values are removed. 1002 gives 2, and empty, text or
// out-of-range values give Dutch (1).
TEST_F(InstellingenBestand, StartTakesTheLanguageFromValueTwo) {
    struct {
        QByteArray inhoud;
        bool gelezen;
        int taal;
        bool blijft;
    } gevallen[] = {
        {"", false, 2, false},
        {"Kavelrij 4.2\r\n", false, 2, false},
        {"Kavelrij 4.2\r\n 0 \r\n", true, 0, true},
        {"Kavelrij 4.2\r\n 1", true, 1, true},
        {"x\r\n 1 \r\npad\r\n", true, 1, true},
        {"x\r\n 1002 \r\n", true, 2, true},  // a pending request is dropped, the choice kept
        {"x\r\n\r\n", true, 1, true},        // bad values mean Dutch, as in the full read
        {"x\r\nEnglish\r\n", true, 1, true},
        {"x\r\n 5 \r\n", true, 1, true},
    };
    for (const auto& c : gevallen) {
        zetBytes(c.inhoud);
        g.inst.taal = 2;
        EXPECT_EQ(leesTaalBijStart(g), c.gelezen) << c.inhoud.constData();
        EXPECT_EQ(g.inst.taal, c.taal) << c.inhoud.constData();
        EXPECT_EQ(bestaat(), c.blijft) << c.inhoud.constData();
    }
}

// Each case edits one or more lines of a file written from volleInstellingen. It then checks the
// repaired line numbers, the value of one field, and that every other line renders as before.
TEST_F(InstellingenBestand, BadValuesTakeTheirDefaultAndKeepTheRest) {
    using Veld = int (*)(const Instellingen&);
    const Veld taal = [](const Instellingen& i) { return int(i.taal); };
    const Veld variant = [](const Instellingen& i) { return int(i.variantnummer); };
    const Veld pionlopen = [](const Instellingen& i) { return int(i.pionlopen); };
    const Veld loop = [](const Instellingen& i) { return int(i.loopinterval); };
    const Veld computer = [](const Instellingen& i) { return int(i.computerinterval); };
    const Veld factor = [](const Instellingen& i) { return int(i.geldfactor); };
    const Veld volume = [](const Instellingen& i) { return int(i.volume); };
    const Veld keuze13 = [](const Instellingen& i) { return int(i.nieuwspelkeuze[1][3]); };
    const Veld keuze91 = [](const Instellingen& i) { return int(i.nieuwspelkeuze[9][1]); };
    const Veld kleur1 = [](const Instellingen& i) { return int(i.nieuwspelkleur[1]); };
    const Veld kleur9 = [](const Instellingen& i) { return int(i.nieuwspelkleur[9]); };
    // Lines are numbered from 1. hersteld lists the lines whose values were replaced by defaults,
    // in line order.
    struct Geval {
        std::vector<std::pair<int, const char*>> wijziging;  // line, new text
        Veld veld;
        int waarde;
        QList<int> hersteld;
    };
    // The base file is English (taal 2) with every other field away from its default.
    const Geval gevallen[] = {
        {{{2, "Engels"}}, taal, 1, {2}},
        {{{2, " 3 "}}, taal, 1, {2}},
        {{{2, "-1 "}}, taal, 1, {2}},
        {{{2, " 1001 "}}, taal, 1, {}},
        // A number no board has is kept: applying it reports the missing board.
        {{{4, " 3 "}}, variant, 3, {}},
        {{{4, " 5 "}}, variant, 5, {}},
        {{{4, "-7 "}}, variant, -7, {}},
        {{{4, " 1003 "}}, variant, 3, {}},
        {{{2, " 1 "}, {4, " 9 "}}, variant, 9, {}},
        {{{4, "Nederland"}}, variant, 4, {4}},
        {{{4, " 2000 "}}, variant, 4, {4}},
        {{{4, " 40000 "}}, variant, 4, {4}},
        {{{4, " 1000 "}}, variant, 0, {}},
        {{{4, " 1006 "}}, variant, 6, {}},
        {{{6, " 2 "}}, pionlopen, 1, {6}},
        {{{10, "-200 "}}, loop, 200, {10}},
        {{{10, " 0 "}}, loop, 200, {10}},
        {{{10, " 1002 "}}, loop, 200, {10}},
        {{{10, " 2.5 "}}, loop, 200, {10}},
        {{{10, " 300 "}}, loop, 300, {}},
        {{{11, ""}}, computer, 500, {11}},
        {{{11, " 99999999999 "}}, computer, 500, {11}},
        {{{11, " 12abc "}}, computer, 500, {11}},
        {{{15, " 10 "}}, factor, 100, {15}},
        {{{16, " 11 "}}, volume, 10, {16}},
        {{{16, "-1 "}}, volume, 10, {16}},
        {{{19, " 2 "}}, keuze13, 0, {19}},
        {{{65, "ja"}}, keuze91, 0, {65}},
        {{{22, "-1 "}}, kleur1, 16744576, {22}},
        {{{70, " 16777216 "}}, kleur9, 0, {70}},
        {{{16, " x "}, {22, " y "}}, volume, 10, {16, 22}},
    };
    Instellingen basis = volleInstellingen();
    const QStringList regels = instellingenRegels(basis, g.prog.versie);
    for (const Geval& c : gevallen) {
        QStringList bestand = regels;
        for (const auto& [regel, tekst] : c.wijziging)
            bestand[regel - 1] = QString::fromLatin1(tekst);
        zetRegels(bestand);
        const int eerste = c.wijziging.front().first;
        SCOPED_TRACE(eerste);

        const InstellingenLezing lezing = leesInstellingen(g);
        EXPECT_TRUE(lezing.bruikbaar);
        EXPECT_TRUE(bestaat());
        EXPECT_EQ(lezing.hersteld, c.hersteld);
        EXPECT_EQ(c.veld(g.inst), c.waarde);
        // Nothing but the changed lines differs from the base file.
        const QStringList na = instellingenRegels(g.inst, g.prog.versie);
        for (int n = 1; n <= kInstellingRegels; ++n) {
            bool gewijzigd = false;
            for (const auto& w : c.wijziging)
                gewijzigd = gewijzigd || w.first == n;
            if (!gewijzigd) {
                EXPECT_EQ(na[n - 1], regels[n - 1]) << n;
            }
        }
    }
}

// Pending requests are written without their offset of 1000, so 1002 lands in the file as " 2 "
// and 1000 as " 0 ". at(1) and at(3) are values 2 and 4.
TEST_F(InstellingenBestand, PendingRequestsNeverReachTheFile) {
    struct {
        int16_t taal, variant;
        const char* taalregel;
        const char* variantregel;
    } gevallen[] = {{1002, 1004, " 2 ", " 4 "},
                    {1000, 1000, " 0 ", " 0 "},
                    {1001, 6, " 1 ", " 6 "},
                    {2, 1001, " 2 ", " 1 "}};
    for (const auto& c : gevallen) {
        g.inst = volleInstellingen();
        g.inst.taal = c.taal;
        g.inst.variantnummer = c.variant;
        ASSERT_TRUE(schrijfInstellingen(g));
        const std::optional<QStringList> regels = readLineFile(pad());
        ASSERT_TRUE(regels);
        EXPECT_EQ(regels->at(1), QString::fromLatin1(c.taalregel)) << c.taal;
        EXPECT_EQ(regels->at(3), QString::fromLatin1(c.variantregel)) << c.variant;
        // The request itself stays in memory for the main window to act on.
        EXPECT_EQ(g.inst.taal, c.taal);
        EXPECT_EQ(g.inst.variantnummer, c.variant);
    }
}

// Line breaks in texts are written as spaces: CRLF becomes two spaces and a lone LF one space. The
// file therefore keeps seventy values, and the row 9 colour on the last line stays in place.
TEST_F(InstellingenBestand, LineBreakInATextCannotShiftTheValues) {
    g.inst = volleInstellingen();
    g.inst.nieuwspelnaam[2] = QStringLiteral("Jan\r\nPiet");
    g.inst.variantpad = QStringLiteral("a\nb");
    ASSERT_TRUE(schrijfInstellingen(g));
    EXPECT_EQ(telInstellingen(g), kInstellingRegels);
    const Instellingen geschreven = g.inst;
    const InstellingenLezing lezing = leesInstellingen(g);
    EXPECT_TRUE(lezing.hersteld.isEmpty());
    EXPECT_EQ(g.inst.nieuwspelnaam[2], QStringLiteral("Jan  Piet"));
    EXPECT_EQ(g.inst.variantpad, QStringLiteral("a b"));
    EXPECT_EQ(g.inst.nieuwspelkleur[9], geschreven.nieuwspelkleur[9]);
}

// A write into a folder that does not exist fails with a message and creates no file.
TEST_F(InstellingenBestand, FailedWriteReportsAndKeepsTheOldFile) {
    // A folder that does not exist.
    Game elders;
    elders.prog.programmapad = dir.path() + QStringLiteral("/bestaat-niet/");
    QString fout;
    EXPECT_FALSE(schrijfInstellingen(elders, &fout));
    EXPECT_FALSE(fout.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(instellingenPad(elders)));

    // Something in the file's place that cannot be replaced.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("kavelrij.ini/binnen")));
    fout.clear();
    EXPECT_FALSE(schrijfInstellingen(g, &fout));
    EXPECT_FALSE(fout.isEmpty());
    EXPECT_TRUE(QFileInfo(pad() + QStringLiteral("/binnen")).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
}

// A write that would produce the file's current bytes leaves the file untouched. Setting an old
// modification time shows whether the file was replaced.
TEST_F(InstellingenBestand, AFileThatHoldsTheSettingsIsLeftAloneAnyOtherIsRewritten) {
    zetStandaardInstellingen(g.inst, 1);
    ASSERT_TRUE(schrijfInstellingen(g));
    const QByteArray goed = bytes();
    const QDateTime lang = QDateTime(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC);
    const struct {
        const char* wat;
        QByteArray voor;   // the file before the write
        bool andereNaam;   // the settings differ from the file in seat 1's name
        bool herschreven;  // the write replaces the file
    } gevallen[] = {
        {"the same bytes", goed, false, false},
        {"another name", goed, true, true},
        {"LF line ends", QByteArray(goed).replace("\r\n", "\n"), false, true},
        {"one line more", goed + "x\r\n", false, true},
        {"one line less", goed.left(goed.lastIndexOf("\r\n", goed.size() - 3) + 2), false, true},
    };
    for (const auto& geval : gevallen) {
        zetBytes(geval.voor);
        {
            QFile f(pad());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(lang, QFileDevice::FileModificationTime));
        }
        // A copy, so the name change does not carry into later cases.
        Game h = g;
        if (geval.andereNaam) h.inst.nieuwspelnaam[1] = QStringLiteral("Bea");
        ASSERT_TRUE(schrijfInstellingen(h)) << geval.wat;
        EXPECT_EQ(QFileInfo(pad()).lastModified() != lang, geval.herschreven) << geval.wat;
        EXPECT_EQ(bytes().contains("Bea"), geval.andereNaam) << geval.wat;
        // "Bea" replaces the default "Anna" of seat 1, which is one byte shorter.
        EXPECT_EQ(bytes().size(), goed.size() + (geval.andereNaam ? -1 : 0)) << geval.wat;
        EXPECT_EQ(bytes().count("\r\n"), goed.count("\r\n")) << geval.wat;
    }
}

TEST_F(InstellingenBestand, ReadOnlyFolderKeepsTheOldFile) {
    const QByteArray oud = "Kavelrij 4.2\r\n 2 \r\n";
    zetBytes(oud);
    // Removing write access to the folder; the probe file detects users, such as root, for whom
    // the permission is not enforced, and permissions are restored before skipping.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    QFile proef(dir.filePath(QStringLiteral("proef")));
    if (proef.open(QIODevice::WriteOnly)) {
        proef.close();
        proef.remove();
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "folder permissions are not enforced for this user";
    }
    QString fout;
    EXPECT_FALSE(schrijfInstellingen(g, &fout));
    EXPECT_FALSE(fout.isEmpty());
    // Write access is restored so the temporary folder can be removed afterwards.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(bytes(), oud);
}

}  // namespace
