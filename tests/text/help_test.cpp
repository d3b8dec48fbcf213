// The help pages, the cheat sheet and the help window's model.

#include "text/help.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"
#include "text/boodschap.h"

#include "state/game.h"
#include "state/verzoeken.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Fixture shared by the help tests: one Game and one FakeScherm that records windows and opened
// addresses. Call zet before reading any text.
struct HelpTest : ::testing::Test {
    Game g;
    FakeScherm scherm;
    // Dutch gets currency "f" with money factor 100; English gets "$" with factor 1.
    void zet(int taal, int bord) {
        zetTaal(g, taal);
        zetBord(g, bord);
        g.inst.valuta = taal == 1 ? QStringLiteral("f") : QStringLiteral("$");
        g.inst.geldfactor = taal == 1 ? 100 : 1;
        // Fills the six building-level texts from messages 70 to 75 without a capital. It must
        // follow zetTaal, because boodschap reads the table just loaded.
        for (int i = 0; i <= 5; ++i)
            g.bord.bouwtekst[size_t(i)] =
                boodschap(g, 70 + i, {}, {}, {}, {}, QStringLiteral("geenhoofd"));
    }
};

// The five pages that the loops below check. 3 is not one of them; a later case uses it as a page
// that does not exist.
constexpr int kPaginas[] = {Helppagina::algemeen, Helppagina::spelregels, Helppagina::nieuw,
                            Helppagina::editor, Helppagina::spiekbriefje};

TEST_F(HelpTest, EveryPageInBothLanguagesIsFilledIn) {
    // A term token that survived, or an amount that was not written as money.
    const QRegularExpression overgebleven(
        QStringLiteral("\\{geld|<(straat|straten|huis|huizen|hotels?|start|kans|de bank|de "
                       "gevangenis|property|properties|houses?|go|chance|jail|bank|railroads?|"
                       "utilit(y|ies)|stations?|bedrijf|bedrijven|algemeen fonds|community "
                       "chest)>"),
        QRegularExpression::CaseInsensitiveOption);
    // Dutch is checked on board 1 and English on board 6.
    for (int taal : {1, 2}) {
        zet(taal, taal == 1 ? 1 : 6);
        for (int pagina : kPaginas) {
            SCOPED_TRACE(testing::Message() << "language " << taal << " page " << pagina);
            const QString t = helptekst(g, pagina);
            // The length floor catches a page that came out empty or nearly so.
            EXPECT_GT(t.size(), 1000);
            EXPECT_TRUE(t.startsWith(QStringLiteral("<h1>")));
            // A match means a term token or a "{geld" marker was left unfilled. The first leftover
            // is printed.
            const auto m = overgebleven.match(t);
            EXPECT_FALSE(m.hasMatch()) << m.captured(0).toStdString();
        }
    }
}

TEST_F(HelpTest, RulesSpeakTheBoardsWordsAndMoney) {
    // With factor 100, the rules show amounts multiplied, as in "f 150.000" and "f 20.000".
    zet(1, 1);
    QString t = helptekst(g, Helppagina::spelregels);
    EXPECT_TRUE(t.contains(QStringLiteral("met f 150.000."))) << "starting money";
    EXPECT_TRUE(t.contains(QStringLiteral("f 20.000")));
    EXPECT_TRUE(t.contains(QStringLiteral("<h2>Huizen en hotels</h2>")));
    // A board with its own words: the rules follow them, with a capital where a sentence needs.
    g.bord.straatterm = {QString(), QStringLiteral("laan"), QStringLiteral("lanen")};
    // Only the board terms change here. The expectations below show where the rules use them.
    g.bord.startterm = QStringLiteral("Vertrek");
    // With factor 1, the same amount reads "f 200" instead of "f 20.000".
    g.inst.geldfactor = 1;
    t = helptekst(g, Helppagina::spelregels);
    // The plural term gets a capital at the start of a bold heading, but not mid-sentence.
    EXPECT_TRUE(t.contains(QStringLiteral("<b>Lanen:</b>")));
    EXPECT_TRUE(t.contains(QStringLiteral("bouwen op lanen")));
    EXPECT_TRUE(t.contains(QStringLiteral("langs Vertrek")));
    EXPECT_TRUE(t.contains(QStringLiteral("f 200")));
    // English on board 4, where amounts are grouped with a comma after the "$".
    zet(2, 4);
    t = helptekst(g, Helppagina::spelregels);
    EXPECT_TRUE(t.contains(QStringLiteral("<h1>Rules of the game</h1>")));
    EXPECT_TRUE(t.contains(g.inst.valuta + QStringLiteral(" 1,500")));
}

TEST_F(HelpTest, CheatSheetListsThePricesOfTheBoard) {
    zet(2, 6);
    const QString t = spiekbriefje(g);
    // Squares with price 0 are not expected on the sheet. Names are HTML-escaped because the sheet
    // is HTML.
    for (int s = 1; s <= kVelden; ++s) {
        if (g.bord.prijs[s] == 0) continue;
        EXPECT_TRUE(t.contains(g.bord.straatnaam[size_t(s)].toHtmlEscaped())) << s;
    }
    // Square 40: price 400, hotel rent 2000, houses 200, mortgage 200; money as the board's.
    EXPECT_TRUE(t.contains(QStringLiteral(">$ 2,000<")));
    EXPECT_TRUE(t.contains(QStringLiteral(">$ 400<")));
    EXPECT_TRUE(t.contains(QStringLiteral(">Hotel<")));
    // Either railroad term is accepted, so the check holds for whichever the English board uses.
    EXPECT_TRUE(t.contains(QStringLiteral(">Railroads<")) ||
                t.contains(QStringLiteral(">Stations<")));
    // Dutch board 1 with factor 100: 2000 is shown as "f 200.000".
    zet(1, 1);
    g.inst.geldfactor = 100;
    EXPECT_TRUE(spiekbriefje(g).contains(QStringLiteral(">f 200.000<")));
}

// For each language and page, this checks the window caption, the heading the text opens with, and
// that label1 holds that language's web address.
TEST_F(HelpTest, HelpWindowPagesAndCaptions) {
    struct {
        int taal;
        int pagina;
        const char* titel;
        const char* kop;
    } const gevallen[] = {
        {1, Helppagina::algemeen, "Kavelrij voor Linux - Help", "<h1>Welkom"},
        {2, Helppagina::spelregels, "Kavelrij for Linux - Game rules", "<h1>Rules"},
        {1, Helppagina::nieuw, "Nieuw in Kavelrij 4.2", "<h1>Nieuw"},
        {2, Helppagina::editor, "Create your own Kavelrij", "<h1>Create"},
        {1, Helppagina::spiekbriefje, "Spiekbriefje - Kavelrij (Nederlands)", "<h1>Spiek"},
        {1, 3, "Kavelrij voor Linux - Help", "<h1>Welkom"},  // no such page: general help
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.titel);
        zet(c.taal, c.taal == 1 ? 1 : 6);
        g.bord.titel = QStringLiteral("Kavelrij (Nederlands)");
        // The page request travels through g.prog.helppagina. The constructor reads it and resets
        // it to 0.
        g.prog.helppagina = int16_t(c.pagina);
        const Help h(g, scherm);
        EXPECT_EQ(g.prog.helppagina, 0);
        EXPECT_EQ(h.venstertitel, QString::fromUtf8(c.titel));
        EXPECT_TRUE(h.text1.startsWith(QString::fromLatin1(c.kop)));
        EXPECT_EQ(h.label1, webadres(c.taal));
    }
    // Each language has its own address, so the label1 checks above tell the languages apart.
    EXPECT_NE(webadres(1), webadres(2));
}

// The editor page and then the general page open in turn. Each caption is taken from the window as
// the hook receives it.
TEST_F(HelpTest, TheEditorsButtonAndThenTheMenuShowTheirOwnPages) {
    zet(1, 1);
    std::vector<QString> titels;
    // The hook receives the base VensterModel. The cast is needed to read the Help caption.
    scherm.vensterActies[Venster::Help] = [&](VensterModel& m) {
        titels.push_back(static_cast<Help&>(m).venstertitel);
    };
    EXPECT_TRUE(toonHelp(g, scherm, Helppagina::editor));
    EXPECT_TRUE(toonHelp(g, scherm, Helppagina::algemeen));
    EXPECT_EQ(titels, (std::vector<QString>{QStringLiteral("Maak zelf je eigen Kavelrij"),
                                            QStringLiteral("Kavelrij voor Linux - Help")}));
}

// A click on the link records only the current language's address, and nothing else.
TEST_F(HelpTest, TheLinkOpensOnlyTheGamesOwnAddress) {
    zet(2, 6);
    const Help h(g, scherm);
    h.label1Click();
    EXPECT_EQ(scherm.adressen, QStringList{webadres(2)});
}

// Of the four cases, only the hidden key pressed with Shift while no game is running sets the
// language-menu request.
TEST_F(HelpTest, HiddenKeyNeedsShiftTheKeyAndNoGame) {
    zet(1, 1);
    struct {
        int toets;
        bool shift;
        int spelbezig;
        bool zet;
    } const gevallen[] = {
        {Help::kVerborgenToets, true, 0, true},
        {Help::kVerborgenToets, false, 0, false},
        {Help::kVerborgenToets - 1, true, 0, false},
        {Help::kVerborgenToets, true, 1, false},
    };
    for (const auto& c : gevallen) {
        // Cleared before each case so that a request from an earlier case cannot make a later one
        // pass.
        wisTaalmenuVraag(g.bord);
        g.spel.spelbezig = int16_t(c.spelbezig);
        Help h(g, scherm);
        h.text1Toets(c.toets, c.shift);
        EXPECT_EQ(taalmenuGevraagd(g.bord), c.zet) << c.toets << c.shift << c.spelbezig;
    }
}

// The About window's caption and labels switch with the language. OK marks it closed.
TEST_F(HelpTest, AboutFollowsTheLanguage) {
    zet(1, 1);
    Over nl(g);
    EXPECT_EQ(nl.venstertitel, QStringLiteral("Over dit spel"));
    EXPECT_EQ(nl.label3, QStringLiteral("voor Linux"));
    EXPECT_EQ(nl.label4, QStringLiteral("Versie 4.2"));
    zet(2, 6);
    Over en(g);
    EXPECT_EQ(en.venstertitel, QStringLiteral("About this game"));
    EXPECT_EQ(en.label4, QStringLiteral("version 4.2"));
    EXPECT_NE(en.label6, nl.label6);
    en.cmdOKClick();
    EXPECT_TRUE(en.gesloten);
}

TEST_F(HelpTest, AboutSaysWhereTheGameKeepsItsFiles) {
    struct Geval {
        int taal;
        bool geinstalleerd;
        const char* pad;
        const char* begin;
    } const gevallen[] = {
        {1, true, "/home/anna/.local/share/kavelrij/", "Je instellingen"},
        {1, false, "/src/kavelrij/run/", "Gestart vanuit de bouwmap"},
        {2, true, "/home/anna/.local/share/kavelrij/", "Your settings"},
        {2, false, "/src/kavelrij/run/", "Started from the build"},
        // A language file's own language is unknown: English, as the other bilingual texts.
        {3, true, "/home/anna/.local/share/kavelrij/", "Your settings"},
    };
    // Language 3 loads the English table and then sets inst.taal to 3, so the text must come out
    // English. In every case the text ends with a line break followed by the program path.
    for (const Geval& c : gevallen) {
        zet(c.taal == 1 ? 1 : 2, 1);
        g.inst.taal = int16_t(c.taal);
        g.prog.programmapad = QString::fromUtf8(c.pad);
        g.prog.geinstalleerd = c.geinstalleerd;
        const Over over(g);
        EXPECT_TRUE(over.bestanden.startsWith(QString::fromUtf8(c.begin)))
            << c.taal << over.bestanden.toStdString();
        EXPECT_TRUE(over.bestanden.endsWith(QStringLiteral("\n") + QString::fromUtf8(c.pad)))
            << over.bestanden.toStdString();
    }
}

TEST_F(HelpTest, NoTextNamesAnotherPlatform) {
    // The game runs on Linux; neither language says it is made for Windows, not in the language
    // table, the help pages or the about window.
    for (int taal : {1, 2}) {
        zet(taal, taal == 1 ? 1 : 6);
        // Every line from 1 to kTaalRegels is checked in both tables, not only the lines that the
        // pages use.
        for (int n = 1; n <= kTaalRegels; ++n)
            EXPECT_FALSE(g.taal.regel(n).contains(QStringLiteral("Windows"))) << taal << ' ' << n;
        for (int pagina : kPaginas)
            EXPECT_FALSE(helptekst(g, pagina).contains(QStringLiteral("Windows")))
                << taal << " page " << pagina;
        const Over over(g);
        for (const QString& t : {over.venstertitel, over.label3, over.label4, over.label6})
            EXPECT_FALSE(t.contains(QStringLiteral("Windows"))) << t.toStdString();
        // Checks that the platform line names Linux in each language.
        EXPECT_EQ(over.label3,
                  taal == 1 ? QStringLiteral("voor Linux") : QStringLiteral("for Linux"));
    }
}

}  // namespace
