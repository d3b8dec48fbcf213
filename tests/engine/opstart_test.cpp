// Start-up, the main window's Load and Activate, and switching language and board.

#include "engine/engine.h"
#include "engine/taalkies.h"
#include "state/game.h"
#include "state/verzoeken.h"
#include "storage/instellingen.h"
#include "storage/linefile.h"
#include "support/fake_scherm.h"
#include "text/boodschap.h"
#include "text/help.h"
#include "text/taalbestandkies.h"
#include "variant/spelvariantkies.h"
#include "variant/variantbestand.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary folder to pass as the program path, an empty Game, and a
// FakeScherm whose window actions and answers are scripted before the engine runs.
class Opstart : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    Game g;
    FakeScherm scherm;
    Random random{1};
    // Members are initialised in declaration order, so g, scherm and random already exist when
    // Engine is built from them; the engine must stay declared after those three.
    Engine engine{g, scherm, random};

    // The settings file sits directly in the folder passed to engine.main, so a test can write it
    // before start-up and read back what the engine stored.
    QString ini() const { return dir.filePath("kavelrij.ini"); }

    // Writes a complete settings file for the given language before start-up. A variant of 0 keeps
    // the number zetStandaardInstellingen chose, and any other value replaces it: language 2 with
    // variant 6 gives the "Kavelrij (USA)" board.
    void schrijfInstellingen(int taal, int variant = 0) {
        Instellingen inst;
        zetStandaardInstellingen(inst, taal);
        if (variant) inst.variantnummer = int16_t(variant);
        // ASSERT inside a void helper only returns from the helper, so a failed write marks the
        // test failed while the caller carries on.
        ASSERT_TRUE(writeLineFile(ini(), instellingenRegels(inst, QStringLiteral("Kavelrij 4.2"))));
    }

    // Runs the three start-up steps in the fixed order main, formLoad, formActivate. taalkeuze 0
    // scripts no language window; a higher value makes the language window click that entry when
    // it opens.
    void start(int taalkeuze = 0) {
        if (taalkeuze)
            scherm.vensterActies[Venster::Taalkies] = [taalkeuze](VensterModel& m) {
                // Choices are counted from 1 here and passed on one lower, so taalkeuze 2 becomes
                // command1Click(1).
                static_cast<Taalkies&>(m).command1Click(taalkeuze - 1);
            };
        engine.main(dir.path());
        engine.formLoad();
        engine.formActivate();
    }
};

// With no settings file, the engine opens only the language window, confirms the choice in one
// untitled message, and writes a full settings file. Each case runs in its own folder and engine,
// so nothing carries over from one language to the other.
TEST_F(Opstart, FirstStartAsksTheLanguageThenConfirmsIt) {
    struct {
        int keuze;
        const char* bevestiging;
        const char* titel;
        int variant;
        const char* valuta;
    } const gevallen[] = {
        {1, kTaalIngesteldNederlands, "Kavelrij (Nederlands)", 1, "f"},
        {2, kTaalIngesteldEngels, "Kavelrij (UK)", 4, "\xA3"},
    };
    for (const auto& c : gevallen) {
        QTemporaryDir map;
        Game spel;
        FakeScherm s;
        Random r;
        Engine e(spel, s, r);
        // The lambda captures c by reference, which is sound because it runs only during this
        // iteration's start-up while c is still in scope.
        s.vensterActies[Venster::Taalkies] = [&](VensterModel& m) {
            static_cast<Taalkies&>(m).command1Click(c.keuze - 1);
        };
        e.main(map.path());
        e.formLoad();
        e.formActivate();
        ASSERT_EQ(s.vensters, std::vector<Venster>{Venster::Taalkies});
        ASSERT_EQ(s.berichten.size(), 1u);
        EXPECT_EQ(s.berichten[0].tekst, QString::fromLatin1(c.bevestiging));
        EXPECT_TRUE(s.berichten[0].titel.isEmpty());
        // Board title, window title and currency follow the variant that comes with the language:
        // choice 1 gives variant 1 and choice 2 gives variant 4, as the file checks below confirm.
        EXPECT_EQ(spel.bord.titel, QString::fromLatin1(c.titel));
        EXPECT_EQ(e.bediening().venstertitel, QString::fromLatin1(c.titel));
        EXPECT_EQ(spel.inst.valuta, QString::fromLatin1(c.valuta));
        // The settings file is complete at once and holds the choice.
        const auto regels = readLineFile(map.filePath("kavelrij.ini"));
        ASSERT_TRUE(regels);
        ASSERT_EQ(regels->size(), kInstellingRegels);
        EXPECT_EQ((*regels)[1].trimmed().toInt(), c.keuze);
        EXPECT_EQ((*regels)[3].trimmed().toInt(), c.variant);
        // The board tables are filled too, and these sample values are the same for both
        // languages.
        EXPECT_EQ(spel.bord.prijs[40], 400);
        EXPECT_EQ(spel.bord.huur[2][1], 10);
        EXPECT_EQ(spel.spel.spelerkleur[0], 14540253);
    }
}

// A readable settings file with a known variant starts silently, with no window and no message. It
// sets English texts and captions, with no game, turn or round yet.
TEST_F(Opstart, UsableSettingsAskNothing) {
    schrijfInstellingen(2, 6);
    start();
    EXPECT_TRUE(scherm.vensters.empty());
    EXPECT_TRUE(scherm.berichten.empty());
    EXPECT_EQ(g.bord.titel, "Kavelrij (USA)");
    EXPECT_EQ(g.taal.regel(1), "English");
    EXPECT_EQ(engine.bediening().menu(Menu::menuspel).caption, "Game");
    EXPECT_EQ(engine.bediening().menu(Menu::menueigd).caption, "Properties");
    EXPECT_EQ(engine.bediening().knop(Knop::afsluitknop).caption, "New game");
    // The buy button is compared with boodschap's text for 119 rather than with a literal.
    EXPECT_EQ(engine.bediening().knop(Knop::koopknop).caption, boodschap(g, 119));
    EXPECT_EQ(engine.bediening().balk, "Start a new game.");
    EXPECT_EQ(g.spel.spelernaam[0], "the Bank");
    EXPECT_EQ(g.spel.spelernaam[7], "all players");
    EXPECT_EQ(g.bord.bouwtekst[0], "unimproved");
    // aantalspelers is kept as a string, "0" before any game.
    EXPECT_EQ(g.spel.aantalspelers, "0");
    EXPECT_EQ(g.spel.beurt, 0);
    EXPECT_EQ(g.spel.ronde, 0);
}

// An unknown variant number (3, 5 or -1) gives one error in the chosen language on the first
// start. The engine falls back to variant 1 and writes that back, so the second start from the
// same folder shows nothing.
TEST_F(Opstart, UnknownBoardNumberIsReportedOnceAndCorrected) {
    struct {
        int taal, variant;
        const char* melding;
    } gevallen[] = {
        {1, 3, "Bestand spelvariant niet gevonden."},
        {2, 5, "The Kavelrij variant file was not found."},
        {2, -1, "The Kavelrij variant file was not found."},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.variant);
        // The file is written once per case, not once per start, so the second start reads what
        // the first one corrected.
        schrijfInstellingen(c.taal, c.variant);
        // Each start gets a fresh Game and FakeScherm but shares the folder and the fixture's
        // random.
        for (int keer = 1; keer <= 2; ++keer) {
            Game spel;
            FakeScherm stil;
            Engine e{spel, stil, random};
            e.main(dir.path());
            e.formLoad();
            e.formActivate();
            if (keer == 1) {
                ASSERT_EQ(stil.teksten(), QStringList{QString::fromLatin1(c.melding)});
                EXPECT_EQ(stil.laatste()->icoon, Icoon::Fout);
            } else {
                EXPECT_TRUE(stil.berichten.empty());
            }
            EXPECT_EQ(spel.bord.titel, "Kavelrij (Nederlands)");
            EXPECT_EQ(spel.inst.variantnummer, 1);
            // Each number line is padded with a blank on both sides, so variant 1 reads " 1 ".
            EXPECT_EQ(readLineFile(ini())->at(3), " 1 ");
            // Only the variant is corrected; the language stays as written.
            EXPECT_EQ(spel.inst.taal, c.taal);
        }
    }
}

// A picture name with a parent step, a folder part, a drive or a rooted path is refused with one
// warning, and the shown picture is cleared. A bare or empty name raises no message at start-up.
TEST_F(Opstart, RefusedBoardPictureNameIsReportedOnce) {
    struct {
        const char* naam;
        bool gemeld;
    } gevallen[] = {
        {"../bord.png", true},
        {"plaatjes/bord.png", true},
        {"C:bord.png", true},
        {"/tmp/bord.png", true},
        // A bare name is looked for in the variant's folder; the window reports it if missing.
        {"bord.png", false},
        {"", false},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.naam);
        // Built-in variant 1 is copied into an own variant file, with standaardbord set to 0 and
        // the picture name under test.
        Variant eigen = variantFromLines(builtinVariantLines(1));
        eigen.standaardbord = 0;
        eigen.bordplaatje = QString::fromLatin1(c.naam);
        const QString pad = dir.filePath("eigen.mpv");
        ASSERT_TRUE(writeVariantFile(pad, eigen, 1, QStringLiteral("Kavelrij 4.2")));
        Instellingen inst;
        zetStandaardInstellingen(inst, 2);
        // variantnummer 0 together with variantpad makes start-up read the variant file written
        // above.
        inst.variantnummer = 0;
        inst.variantpad = pad;
        ASSERT_TRUE(writeLineFile(ini(), instellingenRegels(inst, QStringLiteral("Kavelrij 4.2"))));

        Game spel;
        FakeScherm stil;
        Engine e{spel, stil, random};
        e.main(dir.path());
        e.formLoad();
        e.formActivate();
        // Activate runs twice to show that the refusal is reported once, not on every activation.
        e.formActivate();
        if (c.gemeld) {
            ASSERT_EQ(stil.berichten.size(), 1u);
            EXPECT_EQ(stil.laatste()->tekst,
                      QStringLiteral("The board picture “%1” could not be loaded. The standard "
                                     "board is shown instead.")
                          .arg(QString::fromLatin1(c.naam)));
            EXPECT_EQ(stil.laatste()->icoon, Icoon::Waarschuwing);
            EXPECT_EQ(e.bediening().bordplaatje, "");
        } else {
            EXPECT_TRUE(stil.berichten.empty());
        }
    }
}

// A settings file one line short is deleted, and start-up goes back to asking the language. The
// file written afterwards has the full kInstellingRegels lines again.
TEST_F(Opstart, ShortSettingsFileIsDeletedAndTheQuestionsFollow) {
    auto regels = instellingenRegels(Instellingen{}, QStringLiteral("Kavelrij 4.2"));
    regels.removeLast();
    ASSERT_TRUE(writeLineFile(ini(), regels));
    start(2);
    EXPECT_EQ(scherm.vensters, std::vector<Venster>{Venster::Taalkies});
    EXPECT_EQ(readLineFile(ini())->size(), kInstellingRegels);
}

// While spelbezig is set, choosing another language gives one error titled with the board title.
// Neither the language nor the menu captions change.
TEST_F(Opstart, LanguageCannotChangeDuringAGame) {
    schrijfInstellingen(1);
    start();
    g.spel.spelbezig = 1;
    const QString voor = engine.bediening().menu(Menu::menuspel).caption;
    engine.menutaaltjeClick(2);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].tekst, "Er kan niet van taal worden gewisseld tijdens een spel.");
    EXPECT_EQ(scherm.berichten[0].icoon, Icoon::Fout);
    EXPECT_EQ(scherm.berichten[0].titel, g.bord.titel);
    EXPECT_EQ(g.inst.taal, 1);
    EXPECT_EQ(engine.bediening().menu(Menu::menuspel).caption, voor);
}

TEST_F(Opstart, MissingLanguageFileFallsBackToDutch) {
    schrijfInstellingen(2);
    start();
    g.inst.taalpad = dir.filePath("weg.mpt");
    engine.menutaaltjeClick(0);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].tekst,
              "Kavelrij-taalbestand niet gevonden. The Kavelrij "
              "language file was not found.");
    EXPECT_EQ(g.inst.taal, 1);
    EXPECT_EQ(g.taal.regel(10), "Spel");
    EXPECT_TRUE(engine.bediening().menu(Menu::menutaaltje1).aangevinkt);
    EXPECT_EQ(readLineFile(ini())->at(1), " 1 ");
}

TEST_F(Opstart, ShortLanguageFileKeepsTheRestOfTheTable) {
    schrijfInstellingen(2);
    start();
    QStringList regels;
    // Each line names its own number, so the checks can tell which table a line came from.
    for (int n = 1; n <= 120; ++n)
        regels << QStringLiteral("eigen %1").arg(n);
    ASSERT_TRUE(writeLineFile(dir.filePath("eigen.mpt"), regels));
    g.inst.taalpad = dir.filePath("eigen.mpt");
    engine.menutaaltjeClick(0);
    EXPECT_TRUE(scherm.berichten.empty());
    EXPECT_EQ(g.taal.regel(10), "eigen 10");
    EXPECT_EQ(g.taal.regel(120), "eigen 120");
    EXPECT_EQ(g.taal.regel(128), "OK");
    EXPECT_EQ(g.taal.regel(460), "Load language file");
    EXPECT_FALSE(engine.bediening().menu(Menu::menutaaltje1).aangevinkt);
    EXPECT_FALSE(engine.bediening().menu(Menu::menutaaltje2).aangevinkt);
    EXPECT_FALSE(engine.bediening().menu(Menu::nieuwinknop).zichtbaar);
    EXPECT_EQ(engine.bediening().menu(Menu::menuspel).caption, "eigen 10");
}

// The request from the help window is kept in the board data as huur[5][5] set to 1; the next
// Activate shows menutaalkies and clears the request. Choosing language 2 in that window applies
// it and stores it, while during a game the same menu opens no window and gives only a message.
TEST_F(Opstart, LanguageWindowChoiceIsAppliedOnActivation) {
    schrijfInstellingen(1);
    start();
    vraagTaalmenu(g.bord);            // the help window revealed the entry
    EXPECT_EQ(g.bord.huur[5][5], 1);  // where the request has always been kept
    engine.formActivate();
    EXPECT_TRUE(engine.bediening().menu(Menu::menutaalkies).zichtbaar);
    EXPECT_FALSE(taalmenuGevraagd(g.bord));
    scherm.vensterActies[Venster::Taalbestandkies] = [](VensterModel& m) {
        auto& venster = static_cast<Taalbestandkies&>(m);
        venster.option1Click(2);
        venster.command2Click();
    };
    engine.menutaalkiesClick();
    EXPECT_EQ(g.inst.taal, 2);
    EXPECT_EQ(engine.bediening().menu(Menu::menuspel).caption, "Game");
    EXPECT_EQ(readLineFile(ini())->at(1), " 2 ");

    // The refusal comes in English because the language was switched to 2 just before.
    g.spel.spelbezig = 1;
    scherm.wis();
    engine.menutaalkiesClick();
    EXPECT_TRUE(scherm.vensters.empty());
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].tekst, "Language change is not possible when a game is active.");
}

// Choosing board 4 from the variant window during a game reloads titles and prices and announces
// it in an information message. The owners, houses and money set up beforehand are kept, and the
// message stays Dutch because only the board changed.
TEST_F(Opstart, ChosenBoardIsAnnouncedAndKeepsTheGame) {
    schrijfInstellingen(1);
    start();
    g.spel.spelbezig = 1;
    g.spel.ronde = 3;
    g.spel.aantalspelers = QStringLiteral("2");
    g.spel.eigenaar[12] = 2;
    g.spel.huizen[12] = 3;
    g.spel.spelergeld[1] = 1234;
    scherm.vensterActies[Venster::Spelvariantkies] = [](VensterModel& m) {
        auto& venster = static_cast<Spelvariantkies&>(m);
        venster.option1Click(4);
        venster.command2Click();
    };
    engine.menukiesvariantClick();
    EXPECT_EQ(g.inst.variantnummer, 4);
    EXPECT_EQ(g.bord.titel, "Kavelrij (UK)");
    EXPECT_EQ(engine.bediening().venstertitel, "Kavelrij (UK)");
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].tekst, "Kavelrij (UK) is geladen.");
    EXPECT_EQ(scherm.berichten[0].icoon, Icoon::Informatie);
    EXPECT_EQ(g.spel.eigenaar[12], 2);
    EXPECT_EQ(g.spel.huizen[12], 3);
    EXPECT_EQ(g.spel.spelergeld[1], 1234);
    // The price table is now the one loaded with board 4.
    EXPECT_EQ(g.bord.prijs[12], 140);
    EXPECT_EQ(readLineFile(ini())->at(3), " 4 ");
}

// These four menus do nothing before a game: they open no window and show no message.
TEST_F(Opstart, MenusNeedingAGameDoNothingBeforeOne) {
    schrijfInstellingen(1);
    start();
    scherm.wis();
    engine.menueigdClick();
    engine.menubewijzenClick();
    engine.menustandClick();
    engine.menustatistiekClick();
    EXPECT_TRUE(scherm.vensters.empty());
    EXPECT_TRUE(scherm.berichten.empty());
}

// Each quit asks a yes/no question, and the scripted answers are used in order, so No keeps the
// program running and Yes ends it.
TEST_F(Opstart, QuittingAsksFirst) {
    schrijfInstellingen(1);
    start();
    scherm.antwoorden = {Antwoord::Nee, Antwoord::Ja};
    engine.menuEindeClick();
    EXPECT_FALSE(engine.programmaEinde());
    engine.menuEindeClick();
    EXPECT_TRUE(engine.programmaEinde());
    EXPECT_EQ(scherm.berichten[0].tekst,
              "Weet je zeker dat je Kavelrij (Nederlands) wilt verlaten?");
    EXPECT_EQ(scherm.berichten[0].knoppen, Knoppen::JaNee);
}

// With a game running and aantalspelers "1", Activate ends the game. It clears spelbezig, the debt
// and verkoopdata[3], sets the turn to 1, and hides the new-game button and the score panel.
TEST_F(Opstart, KnownWinnerEndsTheGameOnActivation) {
    schrijfInstellingen(1);
    start();
    g.spel.spelbezig = 1;
    g.spel.ronde = 9;
    g.spel.aantalspelers = QStringLiteral("1");
    g.spel.schuld = 50;
    g.spel.verkoopdata[3] = 4;
    engine.formActivate();
    EXPECT_EQ(g.spel.spelbezig, 0);
    EXPECT_EQ(g.spel.beurt, 1);
    EXPECT_EQ(g.spel.schuld, 0);
    EXPECT_EQ(g.spel.verkoopdata[3], 0);
    EXPECT_FALSE(engine.bediening().knop(Knop::afsluitknop).zichtbaar);
    EXPECT_FALSE(engine.bediening().scorepaneelZichtbaar);
}

}  // namespace

namespace {

// Before any game, menuhellep, menuspelregels and menuspiekbriefje each open the Help window and
// menuoverditspel opens the About window, in click order.
TEST_F(Opstart, HelpAndAboutOpenBeforeAnyGame) {
    schrijfInstellingen(1);
    start();
    scherm.wis();
    engine.menuhellepClick();
    engine.menuoverditspelClick();
    engine.menuspelregelsClick();
    engine.menuspiekbriefjeClick();
    EXPECT_EQ(scherm.vensters,
              (std::vector<Venster>{Venster::Help, Venster::About, Venster::Help, Venster::Help}));
    EXPECT_TRUE(scherm.berichten.empty());
}

// With taal set to 0, help shows only the kHelpNietBeschikbaar message and opens no window.
TEST_F(Opstart, HelpWithALanguageFileShowsTheNoticeOnly) {
    schrijfInstellingen(1);
    start();
    scherm.wis();
    g.inst.taal = 0;
    engine.menuhellepClick();
    EXPECT_TRUE(scherm.vensters.empty());
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].tekst, QString::fromLatin1(kHelpNietBeschikbaar));
}

// Pressing Help::kVerborgenToets in the help text makes menutaalkies visible once the help window
// returns.
TEST_F(Opstart, TheHiddenKeyOfTheHelpRevealsTheLanguageFileMenu) {
    schrijfInstellingen(1);
    start();
    ASSERT_FALSE(engine.bediening().menu(Menu::menutaalkies).zichtbaar);
    scherm.vensterActies[Venster::Help] = [](VensterModel& m) {
        static_cast<Help&>(m).text1Toets(Help::kVerborgenToets, true);
    };
    engine.menuhellepClick();
    EXPECT_TRUE(engine.bediening().menu(Menu::menutaalkies).zichtbaar);
}

}  // namespace
