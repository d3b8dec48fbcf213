/*
 * Tests Taalbestandkies, the window model for choosing a language. It is built from a Game, a
 * FakeScherm and a callback that writes the settings, and is driven through option1Click,
 * command1Click (pick a file), command2Click (OK) and command3Click (Cancel). The fixture's
 * callback records taal and taalpad at each write, so a test can see whether the settings file was
 * written and with what. Picking a file checks it and may show a message through the screen. Only
 * OK changes g->inst and closes the window with a write; Cancel closes it without one.
 */
#include "text/taalbestandkies.h"

#include "storage/linefile.h"
#include "support/fake_scherm.h"
#include "taalspel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

class TaalbestandkiesTest : public ::testing::Test {
  protected:
    // The game starts in Dutch. Tests that need another language replace g before building a
    // window.
    std::unique_ptr<Game> g = spelMetTaal(1);
    FakeScherm scherm;
    QTemporaryDir map;
    // The taal and taalpad the settings file was written with, one entry per write.
    std::vector<std::pair<int, QString>> geschreven;

    // Each call builds a new window on the current g. The lambda captures this, so it reads
    // g->inst at the moment of the write, after the window has set its choice, and it always
    // reports success.
    Taalbestandkies venster() {
        return Taalbestandkies(*g, scherm, [this] {
            geschreven.emplace_back(g->inst.taal, g->inst.taalpad);
            return true;
        });
    }

    // A language file: the Dutch table with its version and header lines replaced.
    QString taalbestand(const QString& naam, const QString& versie, const QString& kop,
                        int regels = kTaalRegels) {
        // Copies the current table's first `regels` entries, then replaces entries 3 and 4
        // (indices 2 and 3) only if the file is long enough. With regels = 3, the file has a
        // version line but no header line.
        QStringList inhoud;
        for (int n = 1; n <= regels; ++n)
            inhoud << g->taal.regel(n);
        if (regels >= 3) inhoud[2] = versie;
        if (regels >= 4) inhoud[3] = kop;
        const QString pad = map.filePath(naam);
        EXPECT_TRUE(writeLineFile(pad, inhoud));
        return pad;
    }

    // A named pipe: reading it would wait for a writer that never comes.
    QString pijp(const QString& naam) {
        const QString pad = map.filePath(naam);
        // mkfifo returns 0 on success; mode 0600 gives read and write to the owner only.
        EXPECT_EQ(::mkfifo(QFile::encodeName(pad).constData(), 0600), 0);
        return pad;
    }
    // A file one byte over kMaxLineFileBytes. QFile::resize extends it with zero bytes, so no
    // content has to be written.
    QString groot(const QString& naam) {
        const QString pad = map.filePath(naam);
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(kMaxLineFileBytes + 1));
        return pad;
    }
};

// In both languages the first three options carry language names and are visible. Options 3 and up
// take their text from table entry 452 + i and stay hidden. The window opens on the active
// language's number, so Dutch (1) selects the second option.
TEST_F(TaalbestandkiesTest, CaptionsComeFromTheLanguage) {
    struct {
        int taal;
        const char* caption;
        const char* opties[3];
        const char* knoppen[3];
    } talen[] = {
        {1,
         "Taal kiezen",
         {"Zelfgemaakt", "Nederlands", "Engels"},
         {"Zoek bestand...", "OK", "Annuleren"}},
        {2, "Select language", {"Custom made", "Dutch", "English"}, {"Browse...", "OK", "Cancel"}},
    };
    for (const auto& c : talen) {
        SCOPED_TRACE(c.taal);
        g = spelMetTaal(c.taal);
        const Taalbestandkies v = venster();
        EXPECT_EQ(v.soort(), Venster::Taalbestandkies);
        EXPECT_EQ(v.caption, c.caption);
        EXPECT_EQ(v.label1, g->taal.regel(451));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(v.option1[size_t(i)].tekst, c.opties[i]);
            EXPECT_TRUE(v.option1[size_t(i)].zichtbaar);
        }
        for (int i = 3; i < Taalbestandkies::kOpties; ++i) {
            EXPECT_EQ(v.option1[size_t(i)].tekst, g->taal.regel(452 + i));
            EXPECT_FALSE(v.option1[size_t(i)].zichtbaar);
        }
        EXPECT_EQ(v.command1, c.knoppen[0]);
        EXPECT_EQ(v.command2, c.knoppen[1]);
        EXPECT_EQ(v.command3, c.knoppen[2]);
        EXPECT_EQ(v.gekozenOptie, c.taal);
        EXPECT_EQ(v.text1, "");
        EXPECT_FALSE(v.gesloten);
    }
}

// The starting option follows inst.taal. 0 selects the own-file option and shows taalpad in text1.
// 1 and 2 select themselves, and 1002 selects 2. Any other value, such as 4 or -3, falls back to
// Dutch. text1 stays empty for every non-zero value.
TEST_F(TaalbestandkiesTest, OpensOnTheActiveLanguage) {
    struct {
        int taal;
        int optie;
        const char* text1;
    } gevallen[] = {
        {0, 0, "/talen/fries.mpt"}, {1, 1, ""}, {2, 2, ""}, {1002, 2, ""}, {4, 1, ""}, {-3, 1, ""}};
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.taal);
        g->inst.taal = int16_t(c.taal);
        g->inst.taalpad = QStringLiteral("/talen/fries.mpt");
        const Taalbestandkies v = venster();
        EXPECT_EQ(v.gekozenOptie, c.optie);
        EXPECT_EQ(v.text1, c.text1);
    }
}

// Options 3, 6 and 7 are hidden and -1 is out of range, so none of them moves the choice off 1.
// The visible option 2 is taken.
TEST_F(TaalbestandkiesTest, HiddenOptionsCannotBeChosen) {
    Taalbestandkies v = venster();
    for (int i : {3, 6, 7, -1})
        v.option1Click(i);
    EXPECT_EQ(v.gekozenOptie, 1);
    v.option1Click(2);
    EXPECT_EQ(v.gekozenOptie, 2);
}

TEST_F(TaalbestandkiesTest, PickingAFile) {
    // The folder has a language-file name, so the extension check passes and the read itself has
    // to fail.
    ASSERT_TRUE(QDir(map.path()).mkdir(QStringLiteral("map.mpt")));
    const QString goed = taalbestand(QStringLiteral("fries.mpt"), QStringLiteral("Kavelrij 4.2"),
                                     QStringLiteral("Windmolenteam Kavelrij"));
    struct Geval {
        const char* naam;
        QString pad;
        std::optional<int> bericht;  // message number shown, if any
        bool aangenomen;
    } gevallen[] = {
        {"dialog cancelled", QString(), std::nullopt, false},
        {"only blanks", QStringLiteral("   "), std::nullopt, false},
        {"wrong extension",
         taalbestand(QStringLiteral("fries.txt"), QStringLiteral("Kavelrij 4.2"),
                     QStringLiteral("Windmolenteam Kavelrij")),
         458, false},
        {"wrong header",
         taalbestand(QStringLiteral("kop.mpt"), QStringLiteral("Kavelrij 4.2"),
                     QStringLiteral("Windmolenteam Kavelrij ")),
         458, false},
        {"too short for a header",
         taalbestand(QStringLiteral("kort.mpt"), QStringLiteral("Kavelrij 4.2"), QString(), 3), 458,
         false},
        // Files that cannot be read: 0 stands for the reason shown instead of a message number.
        {"cannot be read", map.filePath(QStringLiteral("weg.mpt")), 0, false},
        {"a pipe", pijp(QStringLiteral("pijp.mpt")), 0, false},
        {"a folder", map.filePath(QStringLiteral("map.mpt")), 0, false},
        {"far too large", groot(QStringLiteral("groot.mpt")), 0, false},
        {"other version",
         taalbestand(QStringLiteral("oud.mpt"), QStringLiteral("Kavelrij 4.1"),
                     QStringLiteral("Windmolenteam Kavelrij")),
         459, true},
        {"version with blanks",
         taalbestand(QStringLiteral("blanco.mpt"), QStringLiteral("  Kavelrij 4.2 "),
                     QStringLiteral("Windmolenteam Kavelrij")),
         std::nullopt, true},
        {"extension in capitals",
         taalbestand(QStringLiteral("FRIES.MPT"), QStringLiteral("Kavelrij 4.2"),
                     QStringLiteral("Windmolenteam Kavelrij")),
         std::nullopt, true},
        {"good file", goed, std::nullopt, true},
    };
    // Each case clears the screen and opens a fresh window. The fake file dialog then returns
    // c.pad when the browse button is pressed.
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.naam);
        scherm.wis();
        const Instellingen voor = g->inst;
        Taalbestandkies v = venster();
        scherm.bestanden = {c.pad};
        v.command1Click();

        // The expected text is rebuilt by reading the same path again, so the test follows
        // whatever reason readLineFile reports, and that reason must not be None.
        if (c.bericht == 0) {
            ReadFailure reden;
            readLineFile(c.pad, &reden);
            ASSERT_EQ(scherm.berichten.size(), 1u);
            EXPECT_EQ(scherm.laatste()->tekst, readFailureText(reden, true));
            EXPECT_NE(reden.problem, ReadProblem::None);
            EXPECT_EQ(scherm.laatste()->icoon, Icoon::Fout);
        } else if (c.bericht == 458) {
            ASSERT_EQ(scherm.berichten.size(), 1u);
            EXPECT_EQ(scherm.laatste()->tekst, "Dit is geen Kavelrij-taalbestand.");
            EXPECT_EQ(scherm.laatste()->titel, "");
            EXPECT_EQ(scherm.laatste()->knoppen, Knoppen::Ok);
            EXPECT_EQ(scherm.laatste()->icoon, Icoon::Geen);
        } else if (c.bericht == 459) {
            ASSERT_EQ(scherm.berichten.size(), 1u);
            EXPECT_EQ(scherm.laatste()->tekst,
                      "Dit taalbestand is opgeslagen met een andere versie van Kavelrij. Kavelrij "
                      "4.2 zal proberen dit bestand te openen, maar het kan zijn het niet lukt.");
            EXPECT_EQ(scherm.laatste()->titel, "Taalbestand laden");
            EXPECT_EQ(scherm.laatste()->knoppen, Knoppen::Ok);
            EXPECT_EQ(scherm.laatste()->icoon, Icoon::Waarschuwing);
        } else {
            EXPECT_TRUE(scherm.berichten.empty());
        }

        // When accepted, the path goes into gekozenpad and text1 and the own-file option 0 is
        // selected. When refused, all three stay as the window opened on Dutch.
        if (c.aangenomen) {
            EXPECT_EQ(v.gekozenpad, c.pad);
            EXPECT_EQ(v.text1, c.pad);
            EXPECT_EQ(v.gekozenOptie, 0);
        } else {
            EXPECT_EQ(v.gekozenpad, "");
            EXPECT_EQ(v.text1, "");
            EXPECT_EQ(v.gekozenOptie, 1);
        }
        // Picking a file never changes the settings; only OK does.
        EXPECT_EQ(g->inst.taal, voor.taal);
        EXPECT_EQ(g->inst.taalpad, voor.taalpad);
        EXPECT_FALSE(v.gesloten);
        EXPECT_TRUE(geschreven.empty());
    }
}

// A good pick, then English, then a .doc path that does not even exist. The message is the
// not-a-language-file one rather than a read failure, and both the earlier path and the later
// option survive.
TEST_F(TaalbestandkiesTest, RefusedFileKeepsAnEarlierPick) {
    const QString goed = taalbestand(QStringLiteral("fries.mpt"), QStringLiteral("Kavelrij 4.2"),
                                     QStringLiteral("Windmolenteam Kavelrij"));
    Taalbestandkies v = venster();
    scherm.bestanden = {goed, map.filePath(QStringLiteral("fries.doc"))};
    v.command1Click();
    v.option1Click(2);
    v.command1Click();
    EXPECT_EQ(scherm.teksten(), QStringList{"Dit is geen Kavelrij-taalbestand."});
    EXPECT_EQ(v.gekozenpad, goed);
    EXPECT_EQ(v.gekozenOptie, 2);
}

// OK writes the settings once, with the plain option number as taal. taalpad becomes the path
// picked in this opening if option 0 ends up chosen. Option 0 with no pick, when another language
// was active, clears it. Keeping an active own file keeps the old path, and choosing 1 or 2 leaves
// the old path in place.
TEST_F(TaalbestandkiesTest, OkAsksTheMainWindowToApplyTheChoice) {
    const QString goed = taalbestand(QStringLiteral("fries.mpt"), QStringLiteral("Kavelrij 4.1"),
                                     QStringLiteral("Windmolenteam Kavelrij"));
    struct Geval {
        const char* naam;
        int taal;          // active when the window opens
        QString bestand;   // picked in this opening, if any
        int optie;         // selected before OK, -1 = leave as it is
        int nieuweTaal;    // written to the settings file
        QString nieuwPad;  // taalpad afterwards
    } gevallen[] = {
        {"English", 1, QString(), 2, 2, QStringLiteral("/talen/oud.mpt")},
        {"Dutch unchanged", 1, QString(), -1, 1, QStringLiteral("/talen/oud.mpt")},
        {"picked file", 2, goed, -1, 0, goed},
        {"own file without a pick", 1, QString(), 0, 0, QString()},
        {"active file kept", 0, QString(), -1, 0, QStringLiteral("/talen/oud.mpt")},
        {"file picked, then Dutch", 2, goed, 1, 1, QStringLiteral("/talen/oud.mpt")},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.naam);
        geschreven.clear();
        g->inst.taal = int16_t(c.taal);
        g->inst.taalpad = QStringLiteral("/talen/oud.mpt");
        Taalbestandkies v = venster();
        if (!c.bestand.isEmpty()) {
            scherm.bestanden = {c.bestand};
            v.command1Click();
        }
        if (c.optie >= 0) v.option1Click(c.optie);
        v.command2Click();

        ASSERT_EQ(geschreven.size(), 1u);
        EXPECT_EQ(geschreven[0].first, c.nieuweTaal);
        EXPECT_EQ(geschreven[0].second, c.nieuwPad);
        // The settings file received the plain number; 1000 is added in memory afterwards. For
        // example, English is written as 2 and left as 1002.
        EXPECT_EQ(g->inst.taal, c.nieuweTaal + 1000);
        EXPECT_EQ(g->inst.taalpad, c.nieuwPad);
        EXPECT_TRUE(v.gesloten);
    }
}

// A file is picked, then Cancel is pressed: the window closes, but taal, taalpad and the settings
// file stay as they were.
TEST_F(TaalbestandkiesTest, CancelChangesNothing) {
    const QString goed = taalbestand(QStringLiteral("fries.mpt"), QStringLiteral("Kavelrij 4.2"),
                                     QStringLiteral("Windmolenteam Kavelrij"));
    g->inst.taalpad = QStringLiteral("/talen/oud.mpt");
    Taalbestandkies v = venster();
    scherm.bestanden = {goed};
    v.command1Click();
    v.command3Click();
    EXPECT_TRUE(v.gesloten);
    EXPECT_EQ(g->inst.taal, 1);
    EXPECT_EQ(g->inst.taalpad, "/talen/oud.mpt");
    EXPECT_TRUE(geschreven.empty());
}

// scherm.toon runs the action registered for this window kind in place of a user. Here the action
// picks English and presses OK, so showing the window ends with inst.taal at 1002.
TEST_F(TaalbestandkiesTest, ShownThroughTheScreen) {
    Taalbestandkies v = venster();
    scherm.vensterActies[Venster::Taalbestandkies] = [](VensterModel& m) {
        // The screen passes the base VensterModel. The action is registered for
        // Venster::Taalbestandkies only, so it casts back to that type.
        auto& k = static_cast<Taalbestandkies&>(m);
        k.option1Click(2);
        k.command2Click();
    };
    scherm.toon(v);
    EXPECT_EQ(scherm.vensters, std::vector<Venster>{Venster::Taalbestandkies});
    EXPECT_EQ(g->inst.taal, 1002);
}

}  // namespace
