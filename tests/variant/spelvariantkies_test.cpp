/*
 * Tests the variant-choice dialog model Spelvariantkies against a fake screen. Each test builds a
 * Game whose language lines read "T<n>", opens the dialog through a callback that records what the
 * settings file would get, and then drives it through its click methods. The fake screen hands out
 * queued file names to the file picker (bestanden), collects message boxes (berichten) and
 * remembered folders (gelukt), and can run a scripted action when a window is shown. Several tests
 * then call pasVariantToe to check that the choice left in g.inst is what the next load acts on.
 */
#include "variant/spelvariantkies.h"

#include "state/game.h"
#include "storage/linefile.h"
#include "support/fake_scherm.h"
#include "text/taal.h"
#include "variant/variantbestand.h"
#include "variant/variantladen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

class SpelvariantkiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int n = 1; n <= kTaalRegels; ++n)
            g.taal.taaltekst[size_t(n)] = QStringLiteral("T%1").arg(n);
        g.taal.taaltekst[435] = "Dit is geen Kavelrij-variant.";
        g.taal.taaltekst[436] =
            "Deze opgeslagen spelvariant is opgeslagen met een andere versie van Kavelrij. "
            "<arg1> zal proberen dit bestand te openen, maar het kan zijn het niet lukt.";
        g.taal.taaltekst[437] = "Spelvariant laden";
        g.bord.titel = "Kavelrij (Nederlands)";
        g.inst.variantnummer = 1;
    }

    // The callback copies variantnummer and variantpad at the moment it runs. For example, after
    // choosing 4 and pressing OK it holds 4 while g.inst ends at 1004, which shows that the write
    // comes before the 1000 is added. Returning true reports a successful write, and geschreven
    // stays empty when the callback never ran.
    Spelvariantkies open() {
        return Spelvariantkies(g, s, [this] {
            // What the settings file would receive.
            geschreven = g.inst.variantnummer;
            geschrevenPad = g.inst.variantpad;
            return true;
        });
    }

    // A file beside the test with the given first two lines and the rest of a real variant.
    QString bestand(const QString& naam, const QString& kop, const QString& versie) {
        // Only the header, the version line and the title are replaced, so the file stays a
        // complete variant 2. The title "Gekozen bord" lets a later load be recognised by
        // g.bord.titel.
        QStringList lines = builtinVariantLines(2);
        lines[0] = kop;
        lines[1] = versie;
        lines[2] = "Gekozen bord";
        const QString path = dir.filePath(naam);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(writeLineFile(path, lines));
        return path;
    }

    Game g;
    FakeScherm s;
    QTemporaryDir dir;
    // Empty means the settings callback was never called, which is how the tests tell "nothing
    // written" apart from "0 written".
    std::optional<int> geschreven;
    QString geschrevenPad;
};

TEST_F(SpelvariantkiesTest, CaptionsAndOptions) {
    Spelvariantkies k = open();
    EXPECT_EQ(k.soort(), Venster::Spelvariantkies);
    EXPECT_EQ(k.venstertitel, "T425");
    EXPECT_EQ(k.label1, "T426");
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(k.option1[size_t(i)], QStringLiteral("T%1").arg(427 + i));
    EXPECT_EQ(k.command1, "T434");
    EXPECT_EQ(k.command2, "T128");
    EXPECT_EQ(k.command3, "T114");
    for (int i = -1; i <= 7; ++i) {
        const bool shown = i == 0 || i == 1 || i == 2 || i == 4 || i == 6;
        EXPECT_EQ(Spelvariantkies::optieZichtbaar(i), shown) << i;
    }
    EXPECT_EQ(k.gekozenOptie(), 1);
    EXPECT_EQ(k.text1, "");
    EXPECT_EQ(k.gekozenpad, "");
    EXPECT_FALSE(k.gesloten);

    k.option1Click(3);
    k.option1Click(5);
    k.option1Click(9);
    EXPECT_EQ(k.gekozenOptie(), 1);
    k.option1Click(6);
    EXPECT_EQ(k.gekozenOptie(), 6);
}

// A stored number 0 together with a path opens the dialog on option 0 with that path in text1. OK
// then writes 0, keeps the path and leaves variantnummer at 1000 + 0.
TEST_F(SpelvariantkiesTest, OpensOnTheOwnFileInUse) {
    g.inst.variantnummer = 0;
    g.inst.variantpad = "/v/mijn.mpv";
    Spelvariantkies k = open();
    EXPECT_EQ(k.gekozenOptie(), 0);
    EXPECT_EQ(k.text1, "/v/mijn.mpv");
    // OK right away keeps the file instead of forgetting it.
    k.command2Click();
    EXPECT_EQ(geschreven, 0);
    EXPECT_EQ(g.inst.variantpad, "/v/mijn.mpv");
    EXPECT_EQ(g.inst.variantnummer, 1000);
}

// The file name must end in .mpv, matched regardless of case. The first line must equal the team
// header exactly, so a trailing space gets 435. The version line may carry blanks around it, and
// an older version warns with 436 but is still taken. Files that cannot be read at all get the
// read-failure text, and an empty or blank name counts as a cancel that shows nothing.
TEST_F(SpelvariantkiesTest, LookingForAFile) {
    const QString goed = bestand("goed.mpv", "Windmolenteam Kavelrij", "Kavelrij 4.2");
    const QString hoofdletters = bestand("GROOT.MPV", "Windmolenteam Kavelrij", " Kavelrij 4.2 ");
    const QString oud = bestand("oud.mpv", "Windmolenteam Kavelrij", "Kavelrij 4.1");
    const QString vreemd = bestand("vreemd.mpv", "Iemand anders", "Kavelrij 4.2");
    const QString spatie = bestand("spatie.mpv", "Windmolenteam Kavelrij ", "Kavelrij 4.2");
    const QString tekst = bestand("goed.txt", "Windmolenteam Kavelrij", "Kavelrij 4.2");
    const QString pijp = dir.filePath("pijp.mpv");
    // A named pipe and a folder named like a variant are not regular files, and both are expected
    // to be refused as unreadable.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pijp).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("map.mpv"));
    const QString groot = dir.filePath("groot.mpv");
    {
        QFile f(groot);
        // Twice the line-file size limit, so the reader must reject the file for its size.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(kMaxLineFileBytes * 2));
    }
    struct {
        QString gekozen;
        std::optional<int> melding;  // message number shown, if any
        bool aanvaard;
    } cases[] = {
        {goed, std::nullopt, true},
        {hoofdletters, std::nullopt, true},
        {oud, 436, true},
        {vreemd, 435, false},
        {spatie, 435, false},
        {tekst, 435, false},
        // Not read at all: 0 stands for the reason shown instead of a message number.
        {dir.filePath("bestaatniet.mpv"), 0, false},
        {pijp, 0, false},
        {dir.filePath("map.mpv"), 0, false},
        {groot, 0, false},
        {"", std::nullopt, false},  // cancelled
        {"   ", std::nullopt, false},
    };
    // Each case gets a cleared screen and a fresh dialog, and picking must use up the queued name.
    // An accepted file only sets gekozenpad and text1 and switches to option 0. Nothing is written
    // and the dialog stays open, because only OK commits a choice.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gekozen.toStdString());
        s.wis();
        Spelvariantkies k = open();
        s.bestanden = {c.gekozen};
        k.command1Click();
        EXPECT_TRUE(s.bestanden.empty());
        if (!c.melding) {
            EXPECT_TRUE(s.berichten.empty());
        } else if (*c.melding == 0) {
            // The expected text is rebuilt by reading the same path again, so the test holds for
            // every kind of read failure without spelling out each wording.
            ReadFailure reden;
            readLineFile(c.gekozen, &reden);
            EXPECT_NE(reden.problem, ReadProblem::None);
            ASSERT_EQ(s.berichten.size(), 1u);
            EXPECT_EQ(s.berichten[0].tekst, readFailureText(reden, g.inst.taal % 1000 == 1));
            EXPECT_EQ(s.berichten[0].titel, "Kavelrij (Nederlands)");
            EXPECT_EQ(s.berichten[0].icoon, Icoon::Fout);
        } else if (*c.melding == 435) {
            ASSERT_EQ(s.berichten.size(), 1u);
            EXPECT_EQ(s.berichten[0].tekst, "Dit is geen Kavelrij-variant.");
            EXPECT_EQ(s.berichten[0].titel, "Kavelrij (Nederlands)");
            EXPECT_EQ(s.berichten[0].knoppen, Knoppen::Ok);
            EXPECT_EQ(s.berichten[0].icoon, Icoon::Geen);
        } else {
            ASSERT_EQ(s.berichten.size(), 1u);
            EXPECT_EQ(s.berichten[0].tekst,
                      "Deze opgeslagen spelvariant is opgeslagen met een andere versie van "
                      "Kavelrij. Kavelrij 4.2 zal proberen dit bestand te openen, maar het kan "
                      "zijn het niet lukt.");
            EXPECT_EQ(s.berichten[0].titel, "Spelvariant laden");
            EXPECT_EQ(s.berichten[0].knoppen, Knoppen::Ok);
            EXPECT_EQ(s.berichten[0].icoon, Icoon::Waarschuwing);
        }
        EXPECT_EQ(k.gekozenpad, c.aanvaard ? c.gekozen : QString());
        EXPECT_EQ(k.text1, c.aanvaard ? c.gekozen : QString());
        EXPECT_EQ(k.gekozenOptie(), c.aanvaard ? 0 : 1);
        EXPECT_FALSE(k.gesloten);
        EXPECT_EQ(g.inst.variantnummer, 1);
        EXPECT_FALSE(geschreven);
    }
}

TEST_F(SpelvariantkiesTest, OkWritesSettingsBeforeAskingForTheLoad) {
    g.inst.variantpad = "/v/oud.mpv";
    Spelvariantkies k = open();
    k.option1Click(4);
    k.command2Click();
    EXPECT_EQ(geschreven, 4);
    EXPECT_EQ(g.inst.variantnummer, 1004);
    EXPECT_EQ(g.inst.variantpad, "/v/oud.mpv");
    EXPECT_TRUE(k.gesloten);
}

// A picked file is dropped once another board is chosen. The old path survives because only option
// 0 writes a path.
TEST_F(SpelvariantkiesTest, PickedFileThenAnotherBoardKeepsTheOldPath) {
    g.inst.variantpad = "/v/oud.mpv";
    Spelvariantkies k = open();
    s.bestanden = {bestand("nieuw.mpv", "Windmolenteam Kavelrij", "Kavelrij 4.2")};
    k.command1Click();
    EXPECT_EQ(k.gekozenOptie(), 0);
    k.option1Click(2);
    k.command2Click();
    EXPECT_EQ(geschreven, 2);
    EXPECT_EQ(g.inst.variantnummer, 1002);
    EXPECT_EQ(g.inst.variantpad, "/v/oud.mpv");
}

// Option 0 with nothing picked clears the stored path. A load then finds no file, falls back to
// board 1 and says so in Dutch, because taal 1 is set first.
TEST_F(SpelvariantkiesTest, OwnVariantWithoutPickingGivesAnEmptyPath) {
    g.inst.variantpad = "/v/oud.mpv";
    Spelvariantkies k = open();
    k.option1Click(0);
    k.command2Click();
    EXPECT_EQ(geschreven, 0);
    EXPECT_EQ(geschrevenPad, "");
    EXPECT_EQ(g.inst.variantnummer, 1000);
    EXPECT_EQ(g.inst.variantpad, "");

    // Loading it then falls back to the Dutch board with the not-found message.
    g.inst.taal = 1;
    const VariantUitkomst u = pasVariantToe(g, s);
    EXPECT_TRUE(u.gekozen);
    EXPECT_TRUE(u.teruggevallen);
    EXPECT_EQ(s.teksten(), QStringList{"Bestand spelvariant niet gevonden."});
    EXPECT_EQ(g.inst.variantnummer, 1);
}

// Cancel closes the dialog without calling the callback, so the picked file is never stored.
TEST_F(SpelvariantkiesTest, CancelChangesNothing) {
    g.inst.variantpad = "/v/oud.mpv";
    Spelvariantkies k = open();
    s.bestanden = {bestand("nieuw.mpv", "Windmolenteam Kavelrij", "Kavelrij 4.2")};
    k.command1Click();
    k.command3Click();
    EXPECT_TRUE(k.gesloten);
    EXPECT_FALSE(geschreven);
    EXPECT_EQ(g.inst.variantnummer, 1);
    EXPECT_EQ(g.inst.variantpad, "/v/oud.mpv");
}

TEST_F(SpelvariantkiesTest, ChosenFileIsLoadedAtTheNextActivation) {
    const QString path = bestand("eigen.mpv", "Windmolenteam Kavelrij", "Kavelrij 4.1");
    s.bestanden = {path};
    // The scripted action runs while s.toon shows the dialog, the same way a user would pick and
    // press OK.
    s.vensterActies[Venster::Spelvariantkies] = [](VensterModel& m) {
        auto& k = dynamic_cast<Spelvariantkies&>(m);
        k.command1Click();
        k.command2Click();
    };
    Spelvariantkies k = open();
    s.toon(k);
    EXPECT_EQ(geschreven, 0);
    EXPECT_EQ(geschrevenPad, path);
    EXPECT_EQ(g.inst.variantnummer, 1000);

    // The screen is cleared first, so an empty message list shows that loading the 4.1 file does
    // not warn again. Naamvorm 3 comes from the Belgian variant 2 that the file was built from,
    // and variantnummer drops from 1000 to 0 once the file is in use.
    s.wis();
    const VariantUitkomst u = pasVariantToe(g, s);
    EXPECT_TRUE(u.gekozen);
    EXPECT_FALSE(u.teruggevallen);
    EXPECT_TRUE(s.berichten.empty());
    EXPECT_EQ(g.inst.variantnummer, 0);
    EXPECT_EQ(g.bord.titel, "Gekozen bord");
    EXPECT_EQ(g.bord.naamvorm, 3);
}

TEST_F(SpelvariantkiesTest, MessagesInBothBuiltInLanguages) {
    struct {
        int taal;
        const char* vreemd;
        const char* oud;
        const char* titel;
    } cases[] = {
        {1, "Dit is geen Kavelrij-variant.",
         "Deze opgeslagen spelvariant is opgeslagen met een andere versie van Kavelrij. Kavelrij "
         "4.2 zal proberen dit bestand te openen, maar het kan zijn het niet lukt.",
         "Spelvariant laden"},
        {2, "This is not a Kavelrij variant.",
         "This Kavelrij variant file was saved with a different version of Kavelrij. Kavelrij 4.2 "
         "will try to open this file, but there is a possibility that it won't work.",
         "Load Kavelrij variant"},
    };
    const QString vreemd = bestand("vreemd.mpv", "Iemand anders", "Kavelrij 4.2");
    const QString oud = bestand("oud.mpv", "Windmolenteam Kavelrij", "Kavelrij 4.1");
    for (const auto& c : cases) {
        // taalhaal swaps the "T<n>" placeholders for the built-in texts of that language. The two
        // queued names are used up one per click: the first is refused, and the second is taken
        // with a warning.
        taalhaal(g.taal, ingebouwdeTaal(c.taal));
        s.wis();
        Spelvariantkies k = open();
        s.bestanden = {vreemd, oud};
        k.command1Click();
        k.command1Click();
        ASSERT_EQ(s.berichten.size(), 2u);
        EXPECT_EQ(s.berichten[0].tekst, c.vreemd);
        EXPECT_EQ(s.berichten[1].tekst, QString::fromUtf8(c.oud));
        EXPECT_EQ(s.berichten[1].titel, c.titel);
        EXPECT_EQ(k.gekozenpad, oud);
    }
}

// Three kinds of damage are tried in both languages: a file cut after 111 lines, an empty square
// name, and a card action of 0. Each message must name the file and the damaged line, the choice
// must stay as it was, and no folder may be remembered. OK afterwards still commits option 1 as
// 1001, which is reset before the next case.
TEST_F(SpelvariantkiesTest, ADamagedFileIsRefusedWithItsLineAndNothingChanges) {
    struct Schade {
        const char* naam;
        int regel;  // 1-based line to change; negative: the file is cut after that many lines
        const char* tekst;
        const char* nl;
        const char* en;
    };
    const Schade schades[] = {
        {"half.mpv", -111, "", "het bestand houdt op bij regel 111", "the file ends at line 111"},
        {"leeg.mpv", 12, "", "regel 12: vak 2 heeft geen naam", "line 12: square 2 has no name"},
        {"kaart.mpv", 99, " 0 ", "regel 99: kaart 1 van stapel 1 heeft werking 0",
         "line 99: card 1 of deck 1 has action 0"},
    };
    for (int taal : {1, 2}) {
        taalhaal(g.taal, ingebouwdeTaal(taal));
        g.inst.taal = int16_t(taal);
        for (const Schade& c : schades) {
            SCOPED_TRACE(testing::Message() << c.naam << " taal " << taal);
            QStringList lines = builtinVariantLines(2);
            if (c.regel < 0)
                lines = lines.mid(0, -c.regel);
            else
                lines[c.regel - 1] = QString::fromLatin1(c.tekst);
            const QString pad = dir.filePath(QString::fromLatin1(c.naam));
            ASSERT_TRUE(writeLineFile(pad, lines));
            s.wis();
            s.gelukt.clear();
            Spelvariantkies k = open();
            const int optie = k.gekozenOptie();
            s.bestanden = {pad};
            k.command1Click();
            ASSERT_EQ(s.berichten.size(), 1u);
            const QString tekst = s.berichten[0].tekst;
            EXPECT_TRUE(tekst.contains(QString::fromLatin1(c.naam))) << tekst.toStdString();
            EXPECT_TRUE(tekst.contains(QString::fromLatin1(taal == 1 ? c.nl : c.en)))
                << tekst.toStdString();
            EXPECT_EQ(s.berichten[0].icoon, Icoon::Fout);
            EXPECT_TRUE(k.gekozenpad.isEmpty());
            EXPECT_TRUE(k.text1.isEmpty());
            EXPECT_EQ(k.gekozenOptie(), optie);
            EXPECT_TRUE(s.gelukt.empty());
            k.command2Click();
            EXPECT_EQ(g.inst.variantnummer, 1001);
            g.inst.variantnummer = 1;
        }
    }
    // A sound file is taken, and its folder is where the next look starts.
    const QString goed = bestand("goed.mpv", "Windmolenteam Kavelrij", "Kavelrij 4.2");
    Spelvariantkies k = open();
    s.bestanden = {goed};
    k.command1Click();
    EXPECT_EQ(k.gekozenpad, goed);
    ASSERT_EQ(s.gelukt.size(), 1u);
    // The remembered entry pairs the picker's filter with the accepted path.
    EXPECT_EQ(s.gelukt[0], std::make_pair(QStringLiteral("*.mpv"), goed));
}

TEST_F(SpelvariantkiesTest, AFileDamagedAfterItWasChosenIsNotPlayed) {
    const QString pad = bestand("eigen.mpv", "Windmolenteam Kavelrij", "Kavelrij 4.2");
    QStringList lines = *readLineFile(pad);
    lines[13] = "";  // square 3 has lost its name
    ASSERT_TRUE(writeLineFile(pad, lines));
    g.inst.taal = 1;
    g.inst.variantnummer = 1000;
    g.inst.variantpad = pad;
    const VariantUitkomst u = pasVariantToe(g, s);
    EXPECT_TRUE(u.teruggevallen);
    ASSERT_EQ(s.berichten.size(), 1u);
    EXPECT_TRUE(s.berichten[0].tekst.contains("eigen.mpv"));
    EXPECT_TRUE(s.berichten[0].tekst.contains("regel 14: vak 3 heeft geen naam"));
    EXPECT_EQ(g.inst.variantnummer, 1);
    EXPECT_EQ(g.bord.titel, "Kavelrij (Nederlands)");
}

}  // namespace
