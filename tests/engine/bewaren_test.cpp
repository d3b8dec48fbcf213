// Saving and loading from the menu: when it is allowed, the file names, the overwrite question,
// refused files, and the game that goes on after a load.

#include "storage/linefile.h"
#include "storage/spelbestand.h"
#include "tafel.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each test starts from a started game at the start of Anna's turn. The helpers save and load
// through the menu, with the file dialog answered by the queued name.
struct Bewaren : ::testing::Test {
    Bewaren() { t.start(); }

    QString pad(const QString& naam) const { return t.map.path() + u'/' + naam; }
    // What a file holds, as the game would load it.
    Spelstand inhoud(const QString& bestand) {
        // Reads with the same reader the load uses. A failed read fails the test, prints the error
        // text and yields an empty Spelstand.
        const SpelLezing l = leesSpel(bestand, t.g);
        EXPECT_TRUE(l.gelukt()) << leesfoutTekst(l.fout, 1).toStdString();
        return l.stand.value_or(Spelstand{});
    }
    void bewaar(const QString& bestand) {
        t.scherm.bestanden = {bestand};
        t.engine.menuopslaanClick();
    }
    void laad(const QString& bestand) {
        t.scherm.bestanden = {bestand};
        t.engine.menuLadenClick();
    }
    // A second game, different from the one at the table, saved at the start of Bert's turn.
    QString anderSpel(const QString& naam) {
        // Other names, cash, owner, round and turn make its state differ from the table's, so a
        // test can tell which game a file holds.
        Tafel ander({{QStringLiteral("Carla")}, {QStringLiteral("Daan")}, {QStringLiteral("Eva")}});
        ander.start();
        ander.sp.spelergeld[2] = 1234;
        ander.sp.eigenaar[4] = 3;
        ander.sp.ronde = 9;
        ander.sp.beurt = 2;
        EXPECT_TRUE(schrijfSpel(ander.g, pad(naam)));
        return pad(naam);
    }

    Tafel t;
};

TEST_F(Bewaren, SavingAtTheStartOfATurnWritesTheWholeGame) {
    ASSERT_EQ(t.g.frm.beurtbegin, 1);
    // A fractional amount checks that cash comes back from the file exactly.
    t.sp.spelergeld[1] = 192.5f;
    bewaar(pad("potje"));
    EXPECT_TRUE(t.scherm.berichten.empty()) << t.scherm.teksten().join('|').toStdString();
    // The bare name got .mp appended, and the file holds exactly the table's state.
    EXPECT_EQ(inhoud(pad("potje.mp")), spelstandVan(t.sp));
}

TEST_F(Bewaren, TheExtensionIsAddedOnlyWhenTheNameLacksIt) {
    // The .mp check ignores letter case: POTJE.MP and potje.Mp are kept as they are, while .txt
    // and .mpv get .mp appended.
    const struct {
        const char* gekozen;
        const char* bestand;  // empty: nothing written
    } gevallen[] = {
        {"potje", "potje.mp"},    {"potje.mp", "potje.mp"},      {"POTJE.MP", "POTJE.MP"},
        {"potje.Mp", "potje.Mp"}, {"potje.txt", "potje.txt.mp"}, {"potje.mpv", "potje.mpv.mp"},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.gekozen);
        // The folder is emptied before each case, so the listing shows only this case's file.
        QDir(t.map.path()).removeRecursively();
        QDir().mkpath(t.map.path());
        bewaar(pad(c.gekozen));
        const QStringList namen = QDir(t.map.path()).entryList(QDir::Files);
        EXPECT_EQ(namen, QStringList{c.bestand});
    }
    // A blank name (the dialog cancelled, or only spaces) ends the save.
    for (const QString& leeg : {QString(), QStringLiteral("   ")}) {
        QDir(t.map.path()).removeRecursively();
        QDir().mkpath(t.map.path());
        bewaar(leeg);
        EXPECT_TRUE(QDir(t.map.path()).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(t.scherm.berichten.empty());
    }
}

TEST_F(Bewaren, OutsideTheStartOfATurnOnlyAWarningIsShown) {
    t.gooi(1, 2);  // Anna moves; her turn is past its start
    ASSERT_NE(t.g.frm.beurtbegin, 1);
    t.scherm.wis();
    bewaar(pad("potje"));
    ASSERT_EQ(t.scherm.berichten.size(), 1u);
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(201));
    EXPECT_EQ(t.scherm.berichten[0].titel, t.g.bord.titel);
    EXPECT_EQ(t.scherm.berichten[0].icoon, Icoon::Waarschuwing);
    // The queued name is still there, so no dialog took it.
    EXPECT_EQ(t.scherm.bestanden.size(), 1u) << "no file dialog";
    EXPECT_FALSE(QFile::exists(pad("potje.mp")));
}

TEST_F(Bewaren, WithoutAGameOrWhileAPawnWalksNothingHappens) {
    Tafel leeg;
    leeg.scherm.bestanden = {pad("potje")};
    leeg.engine.menuopslaanClick();
    EXPECT_TRUE(leeg.scherm.berichten.empty());
    EXPECT_EQ(leeg.scherm.bestanden.size(), 1u);

    // A nonzero looppositie stands for a pawn on its way. Neither save nor load opens a dialog
    // then, and no message is shown.
    t.g.frm.looppositie = 5;
    bewaar(pad("potje"));
    t.engine.menuLadenClick();
    EXPECT_TRUE(t.scherm.berichten.empty());
    EXPECT_EQ(t.scherm.bestanden.size(), 1u);
}

TEST_F(Bewaren, TheOverwriteQuestionWithEachAnswer) {
    const QString oud = anderSpel("oud.mp");
    const Spelstand oudeInhoud = inhoud(oud);
    const Spelstand nu = spelstandVan(t.sp);
    ASSERT_NE(oudeInhoud, nu);

    struct Geval {
        const char* naam;
        std::vector<Antwoord> antwoorden;
        QStringList namen;     // what the dialog is answered, in order
        bool oudOverschreven;  // oud.mp now holds the game
        bool nieuwBewaard;     // nieuw.mp was written
        int dialogen;          // file dialogs shown
    };
    // Yes overwrites. Cancel stops after the one dialog. No opens the dialog again, where a new
    // name is written, an empty name ends the save and the old name asks the question again.
    const Geval gevallen[] = {
        {"yes", {Antwoord::Ja}, {oud}, true, false, 1},
        {"cancel", {Antwoord::Annuleer}, {oud, pad("nieuw")}, false, false, 1},
        {"no, then another name", {Antwoord::Nee}, {oud, pad("nieuw")}, false, true, 2},
        {"no, then the dialog cancelled", {Antwoord::Nee}, {oud, ""}, false, false, 2},
        {"no, then yes", {Antwoord::Nee, Antwoord::Ja}, {oud, oud}, true, false, 2},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.naam);
        // The old file is written afresh each round, since earlier cases overwrite it.
        anderSpel("oud.mp");
        QFile::remove(pad("nieuw.mp"));
        t.scherm.wis();
        t.scherm.antwoorden.assign(c.antwoorden.begin(), c.antwoorden.end());
        t.scherm.bestanden.assign(c.namen.begin(), c.namen.end());
        // The names taken from the queue count the file dialogs that were shown.
        const size_t voor = t.scherm.bestanden.size();
        t.engine.menuopslaanClick();

        EXPECT_EQ(int(voor - t.scherm.bestanden.size()), c.dialogen);
        EXPECT_TRUE(t.scherm.antwoorden.empty());
        // One overwrite question is shown for each queued answer.
        ASSERT_EQ(t.scherm.berichten.size(), c.antwoorden.size());
        for (const auto& b : t.scherm.berichten) {
            EXPECT_EQ(b.tekst, t.tekst(202));
            EXPECT_EQ(b.knoppen, Knoppen::JaNeeAnnuleer);
            EXPECT_EQ(b.titel, t.g.bord.titel);
        }
        EXPECT_EQ(inhoud(oud), c.oudOverschreven ? nu : oudeInhoud);
        EXPECT_EQ(QFile::exists(pad("nieuw.mp")), c.nieuwBewaard);
        if (c.nieuwBewaard) {
            EXPECT_EQ(inhoud(pad("nieuw.mp")), nu);
        }
    }
}

TEST_F(Bewaren, AFailedWriteIsReportedAndKeepsTheOldFile) {
    const QString oud = anderSpel("oud.mp");
    // The old file's bytes are kept to prove below that a failed save leaves it whole.
    const QByteArray voor = [&] {
        QFile f(oud);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // A folder in the way of the temporary file and a folder that does not exist.
    for (const QString& doel : {pad("nergens/potje.mp"), pad("map.mp")}) {
        SCOPED_TRACE(doel.toStdString());
        // Only the existing map.mp triggers the overwrite question, so the answer Yes is queued
        // just for it.
        if (doel.endsWith("map.mp")) {
            QDir().mkpath(doel);
            t.scherm.antwoorden = {Antwoord::Ja};
        }
        t.scherm.wis();
        bewaar(doel);
        ASSERT_FALSE(t.scherm.berichten.empty());
        const auto& b = t.scherm.berichten.back();
        EXPECT_EQ(b.icoon, Icoon::Fout);
        // The error starts with a fixed text and names the file that was chosen.
        EXPECT_TRUE(b.tekst.startsWith("Het spel is niet opgeslagen: ")) << b.tekst.toStdString();
        EXPECT_TRUE(b.tekst.contains(QFileInfo(doel).fileName()));
    }
    QFile f(oud);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), voor);
}

// --- Loading ----------------------------------------------------------------------------------

TEST_F(Bewaren, LoadingWithoutAGameAsksNothingAndStartsTheSavedTurn) {
    // The upper-case .MP is accepted when loading.
    const QString bestand = anderSpel("ander.MP");
    Tafel leeg;
    leeg.scherm.bestanden = {bestand};
    leeg.engine.menuLadenClick();
    EXPECT_TRUE(leeg.scherm.berichten.empty()) << leeg.scherm.teksten().join('|').toStdString();
    EXPECT_EQ(spelstandVan(leeg.sp), inhoud(bestand));
    EXPECT_EQ(leeg.sp.spelbezig, 1);
    // The saved turn is player 2's, so Daan is told to roll, and the status bar shows round 9.
    EXPECT_EQ(leeg.bed().tekstveld1, leeg.tekst(200, QStringLiteral("Daan")));
    EXPECT_TRUE(leeg.knop(Knop::gooiknop).zichtbaar);
    EXPECT_EQ(leeg.bed().focus, Focus::gooiknop);
    EXPECT_TRUE(leeg.knop(Knop::hypoknop).zichtbaar);
    EXPECT_EQ(leeg.bed().balk, leeg.regel(133) + " " + numberText(9));
}

TEST_F(Bewaren, LoadingDuringAGameAsksToLeaveIt) {
    const QString bestand = anderSpel("ander.mp");
    const Spelstand voor = spelstandVan(t.sp);

    // No keeps the current game: the file dialog stays closed and the state is untouched.
    t.scherm.antwoorden = {Antwoord::Nee};
    laad(bestand);
    ASSERT_EQ(t.scherm.berichten.size(), 1u);
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(194));
    EXPECT_EQ(t.scherm.berichten[0].knoppen, Knoppen::JaNee);
    EXPECT_EQ(t.scherm.bestanden.size(), 1u) << "no file dialog after No";
    EXPECT_EQ(spelstandVan(t.sp), voor);

    t.scherm.wis();
    t.scherm.antwoorden = {Antwoord::Ja};
    laad(bestand);
    // Only the question to leave the game shows; a good load adds no message of its own.
    EXPECT_EQ(t.scherm.teksten(), QStringList{t.tekst(194)});
    EXPECT_EQ(spelstandVan(t.sp), inhoud(bestand));
    EXPECT_EQ(t.sp.beurt, 2);
}

TEST_F(Bewaren, LoadingDuringATurnOnlyWarns) {
    const QString bestand = anderSpel("ander.mp");
    // After the roll the turn is past its start, so the load only warns.
    t.gooi(1, 2);
    t.scherm.wis();
    const Spelstand voor = spelstandVan(t.sp);
    laad(bestand);
    ASSERT_EQ(t.scherm.berichten.size(), 1u);
    EXPECT_EQ(t.scherm.berichten[0].tekst, t.tekst(193));
    EXPECT_EQ(t.scherm.berichten[0].icoon, Icoon::Waarschuwing);
    EXPECT_EQ(t.scherm.berichten[0].titel, t.g.bord.titel);
    EXPECT_EQ(t.scherm.bestanden.size(), 1u);
    EXPECT_EQ(spelstandVan(t.sp), voor);
}

// What the player sees of the game at the table, to prove that a refused file changed nothing.
struct Beeld {
    // Only beurtbegin and spelstoppen of FrmMain take part in the comparison.
    Spelstand stand;
    FrmMain frm;
    QString tekstveld1, balk;
    bool gooiZichtbaar, koopZichtbaar;
    bool operator==(const Beeld& b) const {
        return stand == b.stand && frm.beurtbegin == b.frm.beurtbegin &&
               frm.spelstoppen == b.frm.spelstoppen && tekstveld1 == b.tekstveld1 &&
               balk == b.balk && gooiZichtbaar == b.gooiZichtbaar &&
               koopZichtbaar == b.koopZichtbaar;
    }
};

TEST_F(Bewaren, ARefusedFileLeavesTheRunningGameAsItWas) {
    const QString goed = anderSpel("goed.mp");
    QStringList regels = *readLineFile(goed);
    auto schrijf = [&](const QString& naam, const QStringList& r) {
        EXPECT_TRUE(writeLineFile(pad(naam), r));
        return pad(naam);
    };
    QStringList beschadigd = regels;
    beschadigd[15] = " 45 ";  // line 16: the square of player 2
    QStringList kop = regels;
    kop[0] = "Een ander spel";
    QStringList kort = regels.mid(0, 120);

    struct Geval {
        const char* naam;
        QString bestand;
        QString tekst;  // the message, or the start of it
        Icoon icoon;
    };
    // Damaged and short files give an error that names the file and the line. A wrong header or
    // extension gives message 195 with no icon. A missing file is reported as not there.
    const Geval gevallen[] = {
        {"damaged", schrijf("kapot.mp", beschadigd),
         "kapot.mp\n\nDit opgeslagen spel is beschadigd (regel 16: de plaats van speler 2",
         Icoon::Fout},
        {"ends early", schrijf("kort.mp", kort),
         "kort.mp\n\nDit opgeslagen spel is beschadigd (regel 121: ", Icoon::Fout},
        {"wrong header", schrijf("kop.mp", kop), t.tekst(195), Icoon::Geen},
        {"wrong extension", schrijf("goed.txt", regels), t.tekst(195), Icoon::Geen},
        {"not there", pad("weg.mp"), "weg.mp\n\nDit bestand bestaat niet.", Icoon::Fout},
    };
    // Set so the comparison proves that a refused load does not reset it.
    t.g.frm.spelstoppen = 1;
    const auto beeld = [&] {
        return Beeld{spelstandVan(t.sp),
                     t.g.frm,
                     t.bed().tekstveld1,
                     t.bed().balk,
                     t.knop(Knop::gooiknop).zichtbaar,
                     t.knop(Knop::koopja).zichtbaar};
    };
    const Beeld voor = beeld();
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.naam);
        t.scherm.wis();
        // Yes to leaving the game is the first message, so the refusal is the second.
        t.scherm.antwoorden = {Antwoord::Ja};
        laad(c.bestand);
        ASSERT_EQ(t.scherm.berichten.size(), 2u) << t.scherm.teksten().join('|').toStdString();
        const auto& b = t.scherm.berichten[1];
        EXPECT_TRUE(b.tekst.startsWith(c.tekst)) << b.tekst.toStdString();
        EXPECT_EQ(b.icoon, c.icoon);
        EXPECT_TRUE(beeld() == voor);
    }
}

TEST_F(Bewaren, AnotherVersionWarnsAndLoads) {
    const QString bestand = anderSpel("oud.mp");
    QStringList regels = *readLineFile(bestand);
    regels[1] = "  Kavelrij 4.1 ";
    ASSERT_TRUE(writeLineFile(bestand, regels));
    t.scherm.antwoorden = {Antwoord::Ja};
    laad(bestand);
    ASSERT_EQ(t.scherm.berichten.size(), 2u);
    EXPECT_EQ(t.scherm.berichten[1].tekst, t.tekst(196, t.g.prog.versie));
    EXPECT_EQ(t.scherm.berichten[1].titel, t.tekst(197));
    EXPECT_EQ(t.scherm.berichten[1].icoon, Icoon::Waarschuwing);
    EXPECT_EQ(t.sp.beurt, 2);
    EXPECT_EQ(t.sp.spelergeld[2], 1234);
}

TEST_F(Bewaren, AJailedPlayersTurnIsLoadedAsAlreadyCounted) {
    const struct {
        int opgeslagen;
        int geladen;
    } gevallen[] = {{0, 1}, {1, 1}, {2, 2}};
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.opgeslagen);
        QFile::remove(pad("cel.mp"));
        QFile::remove(pad("cel2.mp"));
        // Anna is put on square 0 with the case's jail count, at the start of her turn so saving
        // is allowed.
        t.sp.spelerplek[1] = 0;
        t.sp.celbeurten[1] = int16_t(c.opgeslagen);
        t.g.frm.beurtbegin = 1;
        bewaar(pad("cel"));
        t.scherm.wis();
        t.scherm.antwoorden = {Antwoord::Ja};
        laad(pad("cel.mp"));
        EXPECT_EQ(t.sp.celbeurten[1], c.geladen);
        // One counted turn gives message 199; a higher count gives message 198 with the number.
        EXPECT_EQ(t.bed().tekstveld1, c.geladen == 1 ? t.tekst(199, "Anna")
                                                     : t.tekst(198, "Anna", numberText(c.geladen)));
        EXPECT_TRUE(t.knop(Knop::koopja).zichtbaar);
        // The buy-out button offers release for 50.
        EXPECT_EQ(t.knop(Knop::koopja).caption, t.tekst(123, t.geld(50)));
        EXPECT_TRUE(t.knop(Knop::gooiknop).zichtbaar);
        // Saving the loaded game again writes the same count: a save and load costs no jail turn.
        bewaar(pad("cel2"));
        EXPECT_EQ(inhoud(pad("cel2.mp")).celbeurten[1], c.geladen);
    }
}

TEST_F(Bewaren, TheReserveSaveGivesTheTurnBackAfterACrash) {
    t.sp.spelergeld[1] = 777;
    const Spelstand voorDeWorp = spelstandVan(t.sp);
    t.gooi(2, 3);  // Anna's roll writes reserve.mp first
    const QString reserve = reservePad(t.g);
    ASSERT_TRUE(QFile::exists(reserve));

    // The program is gone; a new one starts in the same folder and loads the reserve.
    Tafel nieuw;
    nieuw.g.prog.programmapad = t.g.prog.programmapad;
    nieuw.scherm.bestanden = {reserve};
    nieuw.engine.menuLadenClick();
    EXPECT_TRUE(nieuw.scherm.berichten.empty());
    EXPECT_EQ(spelstandVan(nieuw.sp), voorDeWorp);
    EXPECT_EQ(nieuw.sp.beurt, 1);
    EXPECT_EQ(nieuw.bed().tekstveld1, nieuw.tekst(200, "Anna"));
    EXPECT_TRUE(nieuw.knop(Knop::gooiknop).zichtbaar);
    EXPECT_EQ(nieuw.bed().focus, Focus::gooiknop);
    // And the roll is Anna's again.
    nieuw.gooi(2, 3);
    // The same 2+3 takes Anna from square 1 to 6 again.
    EXPECT_EQ(nieuw.sp.spelerplek[1], 6);
}

// A computer of another strategy than the standard one keeps it through the menu's save and
// the reserve save, and plays by it again after the load.
TEST_F(Bewaren, SavesKeepTheStrategyOfAComputer) {
    // Seat 2 becomes a computer with the random strategy, not the standard one.
    t.sp.computerspeler[2] = 1;
    t.sp.strategie[2] = uint8_t(Strategie::willekeurig);
    bewaar(pad("bert.mp"));
    EXPECT_EQ(inhoud(pad("bert.mp")).strategie[2], uint8_t(Strategie::willekeurig));
    t.gooi(2, 3);  // Anna's roll writes reserve.mp first
    EXPECT_EQ(inhoud(reservePad(t.g)).strategie[2], uint8_t(Strategie::willekeurig));

    for (const QString& bestand : {pad("bert.mp"), reservePad(t.g)}) {
        SCOPED_TRACE(bestand.toStdString());
        Tafel nieuw;
        nieuw.g.prog.programmapad = t.g.prog.programmapad;
        nieuw.scherm.bestanden = {bestand};
        nieuw.engine.menuLadenClick();
        EXPECT_EQ(nieuw.sp.strategie[2], uint8_t(Strategie::willekeurig));
        EXPECT_EQ(nieuw.engine.stoelen()(2).strategie(), Strategie::willekeurig);
        // Seat 1 stays a person with the standard strategy after either load.
        EXPECT_EQ(nieuw.engine.stoelen()(1).strategie(), Strategie::standaard);
        EXPECT_FALSE(nieuw.engine.stoelen()(1).isComputer());
    }
}

}  // namespace
