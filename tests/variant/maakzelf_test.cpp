/*
 * Tests the custom-variant editor Maakzelf against a FakeScherm, which records every message and
 * serves queued answers (antwoorden) and file names (bestanden) in place of real dialogs. Each
 * test picks a built-in board and language with kies, which also snapshots the variant and
 * settings. It then opens the editor with a callback that logs each settings write and drives the
 * editor's click methods and text fields as a user would. The editor keeps its edits in a draft
 * (klad) until a save applies them to the game. verwachtOnveranderd checks that a refused or
 * cancelled action left the game, its settings and the settings file alone. Saved files land in a
 * QTemporaryDir.
 */
#include "variant/maakzelf.h"

#include "state/bordregels.h"
#include "storage/linefile.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"
#include "support/qtprint.h"
#include "text/boodschap.h"
#include "text/help.h"
#include "variant/kaarttekst.h"
#include "variant/variantbestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A missing or unreadable file gives an empty array, so a comparison with earlier bytes fails
// instead of throwing.
QByteArray bytesVan(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class MaakzelfTest : public ::testing::Test {
  protected:
    // Every test starts on board 1 in language 1, whose Dutch strings the expectations spell out.
    void SetUp() override { kies(1, 1); }

    // The game with built-in board `bord` in language `taal`, as the program leaves it.
    void kies(int bord, int taal) {
        // Resets the whole game, so calling kies again inside a test drops earlier edits.
        // variantnummer is set to the board, so the editor sees a built-in variant in force.
        g = Game();
        zetTaal(g, taal);
        zetBord(g, bord);
        g.inst.variantnummer = int16_t(bord);
        for (int n = 0; n <= 5; ++n)
            g.bord.bouwtekst[size_t(n)] = boodschap(g, 70 + n, {}, {}, {}, {}, "geenhoofd");
        // voor and voorInst are the baseline for verwachtOnveranderd. A test that changes the
        // board after kies must take voor again.
        voor = variantFromGame(g);
        voorInst = g.inst;
    }

    Maakzelf& open() {
        // Replacing m destroys any earlier editor, so a reference from an earlier open must not be
        // used after the next one. The callback stands in for writing the settings file: it
        // records the variant number and path in force at that moment and reports success.
        m = std::make_unique<Maakzelf>(g, s, [this] {
            instellingenGeschreven.push_back({g.inst.variantnummer, g.inst.variantpad});
            return true;
        });
        return *m;
    }

    // Nothing of the game, its settings or the settings file has changed.
    void verwachtOnveranderd() {
        // Only the variant and three fields of the settings are compared; valuta catches the
        // currency a save would change.
        EXPECT_EQ(variantFromGame(g), voor);
        EXPECT_EQ(g.inst.variantnummer, voorInst.variantnummer);
        EXPECT_EQ(g.inst.variantpad, voorInst.variantpad);
        EXPECT_EQ(g.inst.valuta, voorInst.valuta);
        EXPECT_TRUE(instellingenGeschreven.empty());
    }

    QString pad(const QString& naam) const { return dir.filePath(naam); }

    Game g;
    FakeScherm s;
    QTemporaryDir dir;
    std::unique_ptr<Maakzelf> m;
    Variant voor;
    Instellingen voorInst;
    // One call of the settings callback, with the variant number and path it saw.
    struct Geschreven {
        int nummer;
        QString pad;
    };
    std::vector<Geschreven> instellingenGeschreven;
};

TEST_F(MaakzelfTest, OpensOnACopyOfTheVariantInForce) {
    Maakzelf& z = open();
    EXPECT_EQ(z.venstertitel, "Ontwerp je eigen Kavelrijspel!");
    EXPECT_EQ(z.label2[0], "Naam spel");
    EXPECT_EQ(z.option1[2], "Naam straat en stad (per straat anders)");
    EXPECT_EQ(z.label11[0], "Straat");
    EXPECT_EQ(z.label11[11], "De bank");
    EXPECT_EQ(z.text6Standaard[0], "straat");
    EXPECT_EQ(z.text7Standaard[0], "straten");
    EXPECT_EQ(z.text6Standaard[11], "de bank");
    EXPECT_EQ(z.combo2Items[0], "Betaal *");
    EXPECT_EQ(z.combo2Items[13], "Ga naar eerstvolgende station en betaal * keer huur");
    EXPECT_EQ(z.command6, "Opslaan");
    EXPECT_EQ(z.command7, "Annuleren");

    EXPECT_EQ(z.text1[0], "Kavelrij (Nederlands)");
    EXPECT_EQ(z.text1[1], "f");
    EXPECT_FALSE(z.check2);
    EXPECT_TRUE(z.text1[2].isEmpty());
    // Board 1 opens in naming mode 2 on square 2, the first square whose name can be edited, and
    // that square belongs to group 1.
    EXPECT_EQ(z.kladvorm(), 2);
    EXPECT_EQ(z.vaknummer(), 2);
    EXPECT_EQ(z.text2, g.bord.straatnaam[2]);
    EXPECT_TRUE(z.text3Zichtbaar());
    EXPECT_EQ(z.text3, g.bord.groepnaam[1]);
    EXPECT_EQ(z.shape1(), groepkleur(1));
    EXPECT_EQ(z.vakAanduiding(), "Vak 2 van 40");

    // The card page starts on deck 1, card 1. combo2 counts from zero, so 0 is action code 1.
    EXPECT_EQ(z.label5(), "Kans-kaart nr. 1");
    EXPECT_EQ(z.text4, g.bord.kaarttekst[1][1]);
    EXPECT_EQ(z.combo2, 0);  // code 1
    EXPECT_EQ(z.text5, "20");
    EXPECT_TRUE(s.berichten.empty());
}

TEST_F(MaakzelfTest, OwnPictureAndTermsAreShown) {
    g.bord.standaardbord = 0;
    g.bord.bordplaatje = "bord.png";
    g.bord.kansterm = "Gok";
    g.bord.straatterm = {QString(), "kavel", "kavels"};
    g.bord.benamingaan[7] = 1;
    Maakzelf& z = open();
    EXPECT_TRUE(z.check2);
    EXPECT_EQ(z.text1[2], "bord.png");
    EXPECT_EQ(z.text6[7], "Gok");
    EXPECT_EQ(z.text6[0], "kavel");
    EXPECT_EQ(z.text7[0], "kavels");
    EXPECT_TRUE(z.check1[7]);
    EXPECT_FALSE(z.check1[0]);
}

// The walk over the squares whose names are free: Start and the six card squares are skipped,
// and the walk goes round in both directions.
TEST_F(MaakzelfTest, SquareWalkSkipsStartAndTheCardSquares) {
    // The 33 editable squares in board order; squares 1, 3, 8, 18, 23, 34 and 37 are left out.
    const std::vector<int> vrij = {2,  4,  5,  6,  7,  9,  10, 11, 12, 13, 14,
                                   15, 16, 17, 19, 20, 21, 22, 24, 25, 26, 27,
                                   28, 29, 30, 31, 32, 33, 35, 36, 38, 39, 40};
    Maakzelf& z = open();
    for (size_t i = 1; i <= vrij.size(); ++i) {
        z.command3Click();
        // Starting on vrij[0] = 2, forward step i lands on vrij[i % 33], so the 33rd step wraps
        // back to 2.
        ASSERT_EQ(z.vaknummer(), vrij[i % vrij.size()]) << "forward step " << i;
        EXPECT_EQ(z.text2, g.bord.straatnaam[size_t(z.vaknummer())]);
        EXPECT_EQ(z.focus, Maakzelf::Veld::Straat);
    }
    for (size_t i = 1; i <= vrij.size(); ++i) {
        z.command2Click();
        // Going back, step 1 from square 2 lands on vrij[32] = 40, and step 33 lands on vrij[0] =
        // 2 again.
        ASSERT_EQ(z.vaknummer(), vrij[(vrij.size() - i) % vrij.size()]) << "back step " << i;
    }
    EXPECT_TRUE(s.berichten.empty());
}

TEST_F(MaakzelfTest, SquareKindsDecideTheCityBoxAndTheSwatch) {
    Maakzelf& z = open();
    struct Geval {
        int vak;
        bool stad;
        int32_t kleur;
    };
    // Squares 5, 6 and 13 hide the city box and show the grey 0xE0E0E0. Street squares 4 and 40
    // show their group's colour.
    const Geval gevallen[] = {{4, true, groepkleur(1)},
                              {5, false, 0xE0E0E0},
                              {6, false, 0xE0E0E0},
                              {13, false, 0xE0E0E0},
                              {40, true, groepkleur(8)}};
    for (const Geval& geval : gevallen) {
        while (z.vaknummer() != geval.vak)
            z.command3Click();
        EXPECT_EQ(z.text3Zichtbaar(), geval.stad) << geval.vak;
        EXPECT_EQ(z.shape1(), geval.kleur) << geval.vak;
    }
    // Option index 0 hides the city box even on square 40, a street.
    z.option1Click(0);
    EXPECT_FALSE(z.text3Zichtbaar());
}

TEST_F(MaakzelfTest, ABlankNameOrCityKeepsTheSquare) {
    Maakzelf& z = open();
    // Whitespace alone counts as blank. The step is refused, the square stays 2, and one error
    // message is shown.
    z.text2 = "   ";
    z.command3Click();
    EXPECT_EQ(z.vaknummer(), 2);
    ASSERT_EQ(s.berichten.size(), 1u);
    EXPECT_EQ(s.berichten[0].tekst, "Je mag geen hokje leeg laten.");
    EXPECT_EQ(s.berichten[0].icoon, Icoon::Fout);
    EXPECT_EQ(z.focus, Maakzelf::Veld::Straat);

    z.text2 = "Dorpsstraat";
    z.text3 = "";
    // A blank city blocks a step back just as it blocks a step forward, and the focus moves to the
    // city box.
    z.command2Click();
    EXPECT_EQ(z.vaknummer(), 2);
    EXPECT_EQ(z.focus, Maakzelf::Veld::Stad);
    EXPECT_EQ(s.berichten.size(), 2u);

    // After a refused step back, the next step goes forward again.
    z.text3 = "Dorp";
    // Square 3 cannot be edited, so a forward step from square 2 lands on square 4.
    z.command3Click();
    EXPECT_EQ(z.vaknummer(), 4);

    // On a station the city box is hidden and not needed.
    while (z.vaknummer() != 6)
        z.command3Click();
    // Square 6 hides its city box, so an empty city is not checked there.
    z.text3.clear();
    z.command3Click();
    EXPECT_EQ(z.vaknummer(), 7);
}

TEST_F(MaakzelfTest, InModeTwoTheCityIsTheGroupsName) {
    Maakzelf& z = open();
    while (z.vaknummer() != 7)
        z.command3Click();
    // In mode 2 the city box edits the group name. Squares 7 and 9 are both in group 2, so the
    // typed name carries over between them, while group 1 keeps the board's name.
    z.text3 = "Stadje";
    z.command3Click();
    EXPECT_EQ(z.vaknummer(), 9);
    EXPECT_EQ(z.text3, "Stadje");
    z.command3Click();
    EXPECT_EQ(z.text3, "Stadje");
    EXPECT_EQ(z.klad().kladgroep[2], "Stadje");
    EXPECT_EQ(z.klad().kladgroep[1], g.bord.groepnaam[1]);
}

TEST_F(MaakzelfTest, SwitchingNamingModesKeepsWhatWasTyped) {
    Maakzelf& z = open();
    // Option index k selects mode k+1. In mode 3 text3 shows the street's city and in mode 2 the
    // group name, and each mode keeps its own typed text across switches.
    z.option1Click(2);
    EXPECT_EQ(z.kladvorm(), 3);
    EXPECT_EQ(z.text3, g.bord.straatstad[2]);  // empty on the Dutch board
    z.text3 = "Eigen stad";
    z.option1Click(1);
    EXPECT_EQ(z.text3, g.bord.groepnaam[1]);
    z.text3 = "Eigen groep";
    z.option1Click(0);
    EXPECT_FALSE(z.text3Zichtbaar());
    z.option1Click(2);
    EXPECT_EQ(z.text3, "Eigen stad");
    z.option1Click(1);
    EXPECT_EQ(z.text3, "Eigen groep");
    EXPECT_EQ(z.text2, g.bord.straatnaam[2]);
}

TEST_F(MaakzelfTest, CardWalkGoesRoundBothDecks) {
    Maakzelf& z = open();
    // command4 steps back and command5 steps forward. From deck 1, card 1, one step back wraps to
    // deck 2, card 16, and 16 steps forward reach deck 2, card 1.
    z.command4Click();
    EXPECT_EQ(z.stapelnummer(), 2);
    EXPECT_EQ(z.kaartnummer(), 16);
    EXPECT_EQ(z.label5(), "Algemeen fonds-kaart nr. 16");
    EXPECT_EQ(z.text4, g.bord.kaarttekst[16][2]);
    EXPECT_EQ(z.focus, Maakzelf::Veld::Kaarttekst);
    z.command5Click();
    EXPECT_EQ(z.stapelnummer(), 1);
    EXPECT_EQ(z.kaartnummer(), 1);
    for (int i = 0; i < 16; ++i)
        z.command5Click();
    EXPECT_EQ(z.stapelnummer(), 2);
    EXPECT_EQ(z.kaartnummer(), 1);
    EXPECT_TRUE(s.berichten.empty());
}

TEST_F(MaakzelfTest, LeavingACardStoresTextActionAndArgument) {
    Maakzelf& z = open();
    z.text4 = "Betaal de tandarts *";
    z.combo2 = 0;
    // Only the leading number of the argument is kept, so 50 gulden is stored as 50 and shows back
    // as 50. The action code stored is combo2 + 1.
    z.text5 = "50 gulden";
    z.command5Click();
    EXPECT_EQ(z.klad().kladkaart[1][1], "Betaal de tandarts *");
    // kladwerking is indexed by field, card and deck: field 1 holds the action code and field 2
    // its argument.
    EXPECT_EQ(z.klad().kladwerking[1][1][1], 1);
    EXPECT_EQ(z.klad().kladwerking[2][1][1], 50);
    z.command4Click();
    EXPECT_EQ(z.text4, "Betaal de tandarts *");
    EXPECT_EQ(z.text5, "50");
}

// Each row: the action (code), what is typed as argument, whether leaving the card is allowed,
// and what is stored.
struct ArgumentGeval {
    int code;
    const char* invoer;
    bool toegestaan;
    int opgeslagen;
};

class MaakzelfArgument : public MaakzelfTest,
                         public ::testing::WithParamInterface<ArgumentGeval> {};

TEST_P(MaakzelfArgument, IsCheckedForItsAction) {
    const ArgumentGeval& a = GetParam();
    Maakzelf& z = open();
    // combo2 holds the code minus one.
    z.combo2 = a.code - 1;
    z.text5 = QString::fromUtf8(a.invoer);
    z.command5Click();
    // An accepted argument moves on to card 2 with no message. A refused one stays on card 1,
    // names the argument in its message and puts the focus on the argument box.
    if (a.toegestaan) {
        EXPECT_TRUE(s.berichten.empty()) << s.teksten().join("|").toStdString();
        EXPECT_EQ(z.kaartnummer(), 2);
        EXPECT_EQ(z.klad().kladwerking[1][1][1], a.code);
        EXPECT_EQ(z.klad().kladwerking[2][1][1], a.opgeslagen);
    } else {
        ASSERT_EQ(s.berichten.size(), 1u);
        EXPECT_TRUE(s.berichten[0].tekst.contains("argument"))
            << s.berichten[0].tekst.toStdString();
        EXPECT_EQ(z.kaartnummer(), 1);
        EXPECT_EQ(z.focus, Maakzelf::Veld::Argument);
        EXPECT_EQ(z.klad().kladwerking[2][1][1], 20);  // the card keeps its old value
    }
}

// As these rows show, text after the number is dropped (50 gulden gives 50) and a blank gives 0
// for code 1 but is refused for code 6. Halves go to the even neighbour (2.5 gives 2, 3.5 gives
// 4). 32767 is accepted and 32768 refused, and a minus sign or a word is refused. Each code has
// its own range, as code 6 taking 40 and code 7 refusing 41 show.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, MaakzelfArgument,
    ::testing::Values(ArgumentGeval{1, "50", true, 50}, ArgumentGeval{1, "50 gulden", true, 50},
                      ArgumentGeval{1, "", true, 0}, ArgumentGeval{2, " 2.5", true, 2},
                      ArgumentGeval{2, "3.5", true, 4}, ArgumentGeval{5, "32767", true, 32767},
                      ArgumentGeval{1, "veertig", false, 0}, ArgumentGeval{1, "-5", false, 0},
                      ArgumentGeval{3, "32768", false, 0}, ArgumentGeval{6, "40", true, 40},
                      ArgumentGeval{6, "", false, 0}, ArgumentGeval{7, "41", false, 0},
                      ArgumentGeval{12, "3", true, 3}, ArgumentGeval{11, "0", false, 0},
                      ArgumentGeval{13, "10", true, 10}, ArgumentGeval{14, "101", false, 0},
                      // Getting out of jail and going to jail take no argument.
                      ArgumentGeval{8, "", true, 0}, ArgumentGeval{9, "geen", true, 0},
                      ArgumentGeval{9, "7", true, 7}));

TEST_F(MaakzelfTest, ACardNeedsATextThatFitsTheCard) {
    Maakzelf& z = open();
    // Blank card text is refused just like a blank street name.
    z.text4 = "  ";
    z.command5Click();
    EXPECT_EQ(z.kaartnummer(), 1);
    EXPECT_EQ(s.laatste()->tekst, "Je mag geen hokje leeg laten.");

    // 30 copies of the 13-character phrase make 390 characters, more lines than the card holds.
    z.text4 = QString("Lang verhaal ").repeated(30);
    z.command5Click();
    EXPECT_EQ(z.kaartnummer(), 1);
    EXPECT_TRUE(s.laatste()->tekst.contains("past niet op de kaart"));
    EXPECT_EQ(z.focus, Maakzelf::Veld::Kaarttekst);

    // Eight short lines fit; a line typed with Enter becomes the card's own line break.
    z.text4 = "een/twee/drie/vier/vijf/zes/zeven\nacht";
    z.command5Click();
    EXPECT_EQ(z.kaartnummer(), 2);
    EXPECT_EQ(z.klad().kladkaart[1][1], "een/twee/drie/vier/vijf/zes/zeven/acht");
}

TEST(KaartRegels, CountsTheLinesOfTheCard) {
    // An empty text still takes one line. A line holds 40 characters, and a word that would cross
    // that mark moves down: 20 + 1 + 20 = 41 gives two lines, while 19 + 1 + 20 = 40 gives one.
    EXPECT_EQ(kaartregels(""), 1);
    EXPECT_EQ(kaartregels("a\nb"), 2);
    EXPECT_EQ(kaartregels(QString(40, u'x')), 1);
    EXPECT_EQ(kaartregels(QString(41, u'x')), 2);
    EXPECT_EQ(kaartregels(QString(20, u'x') + " " + QString(20, u'y')), 2);
    EXPECT_EQ(kaartregels(QString(19, u'x') + " " + QString(20, u'y')), 1);
}

// Every card of every built-in board fits its own card.
TEST(KaartRegels, BuiltInCardsFit) {
    for (int bord : {1, 2, 4, 6}) {
        Game g;
        // Boards 1 and 2 are paired with language 1, boards 4 and 6 with language 2, and each of
        // the 16 cards of both decks is measured against kKaartRegels.
        zetTaal(g, bord <= 2 ? 1 : 2);
        zetBord(g, bord);
        for (int d = 1; d <= 2; ++d)
            for (int c = 1; c <= 16; ++c)
                EXPECT_LE(kaartregels(kaartTekst(g, d, c)), kKaartRegels)
                    << bord << " " << d << " " << c;
    }
}

TEST_F(MaakzelfTest, CharactersAVariantFileCannotHoldAreNamed) {
    // Text whose characters are all allowed gives an empty result. Otherwise each character is
    // listed once, in order of first appearance, so the repeated Ω shows only once.
    EXPECT_EQ(vreemdeTekens("Straße € ‘x’ ÿ"), "");
    EXPECT_EQ(vreemdeTekens("Ω-plein ✓ Ω 🎲"), "Ω✓🎲");

    Maakzelf& z = open();
    z.text2 = "Ω-plein ✓";
    z.command3Click();
    EXPECT_EQ(z.vaknummer(), 2);
    ASSERT_EQ(s.berichten.size(), 1u);
    EXPECT_TRUE(s.berichten[0].tekst.startsWith("Straat: de tekens “Ω” “✓”"))
        << s.berichten[0].tekst.toStdString();

    z.text2 = "Omegaplein";
    z.text4 = "Ga naar ✈ *";
    z.command5Click();
    EXPECT_EQ(z.kaartnummer(), 1);
    EXPECT_TRUE(s.laatste()->tekst.startsWith("Kans-kaart nr. 1: de tekens “✈”"));

    z.text4 = "Ga naar het vliegveld *";
    // Saving checks the name page before asking for a file, so the queued file name stays unused
    // and nothing is written.
    z.text1[0] = "Kavelrij → Mars";
    s.bestanden.push_back(pad("mars.mpv"));
    z.command6Click();
    EXPECT_FALSE(z.gesloten);
    EXPECT_EQ(z.focus, Maakzelf::Veld::Naam);
    EXPECT_TRUE(s.laatste()->tekst.startsWith("Naam spel: de tekens “→”"));
    EXPECT_FALSE(QFile::exists(pad("mars.mpv")));
    EXPECT_EQ(s.bestanden.size(), 1u);  // the save dialog was never shown
    verwachtOnveranderd();
}

TEST_F(MaakzelfTest, EnglishMessagesForEnglish) {
    // Board 4 in language 2 gives the English message when code 1 gets something that is not a
    // number.
    kies(4, 2);
    Maakzelf& z = open();
    z.combo2 = 0;
    z.text5 = "lots";
    z.command5Click();
    EXPECT_EQ(s.laatste()->tekst, "The argument must be a number (amount).");
}

TEST_F(MaakzelfTest, PickingAPictureKeepsOnlyItsFileName) {
    Maakzelf& z = open();
    s.bestanden.push_back("/home/speler/plaatjes/mijn bord.png");
    // Only the last part of the picked path is kept, and the picture checkbox is switched on.
    z.command1Click();
    EXPECT_TRUE(z.check2);
    EXPECT_EQ(z.text1[2], "mijn bord.png");
    EXPECT_EQ(z.focus, Maakzelf::Veld::Plaatje);

    // A cancelled dialog or a name that is only a folder changes nothing.
    s.bestanden.push_back("");
    s.bestanden.push_back("/home/speler/plaatjes/");
    // The empty answer and the path ending in a slash each use one command1Click, and both leave
    // the name as it was.
    z.command1Click();
    z.command1Click();
    EXPECT_EQ(z.text1[2], "mijn bord.png");

    // Unchecking the picture also turns off the box for the picture's name.
    z.check2Click();
    EXPECT_FALSE(z.check2);
    EXPECT_FALSE(z.text1PlaatjeAan());
}

TEST_F(MaakzelfTest, APictureNameWithAFolderOrDriveIsRefused) {
    // Each name is refused before any file is asked for. s.wis clears the messages between rounds,
    // and each round opens a new editor.
    for (const char* naam : {"../bord.png", "plaatjes/bord.png", "C:bord.png", "C:\\bord.png"}) {
        s.wis();
        Maakzelf& z = open();
        z.check2 = true;
        z.text1[2] = QString::fromUtf8(naam);
        s.bestanden.push_back(pad("x.mpv"));
        z.command6Click();
        EXPECT_FALSE(z.gesloten) << naam;
        ASSERT_EQ(s.berichten.size(), 1u) << naam;
        EXPECT_TRUE(s.berichten[0].tekst.startsWith("Het bordplaatje")) << naam;
        // The file name nobody used is removed, so the next round queues exactly one.
        s.bestanden.clear();
    }
    verwachtOnveranderd();
}

TEST_F(MaakzelfTest, SavingWritesAppliesAndRemembersTheVariant) {
    Maakzelf& z = open();
    z.text1[0] = "Kavelrij (Dorp)";
    z.text1[1] = "€";
    z.text2 = "Kerkpad";
    z.text3 = "Oosterdorp";
    z.check2 = true;
    z.text1[2] = "dorp.png";
    z.text6[7] = "Gok";         // Kans
    z.text6[9] = "het cachot";  // the jail
    z.text6[2] = "hut";
    z.text7[2] = "hutten";
    z.text4 = "Boete voor te hard fietsen *";
    z.text5 = "15";
    // A name without a suffix gets .mpv appended.
    s.bestanden.push_back(pad("dorp"));
    z.command6Click();

    ASSERT_TRUE(z.gesloten);
    EXPECT_TRUE(z.bewaard);
    const QString bestand = pad("dorp.mpv");
    ASSERT_TRUE(QFile::exists(bestand));
    // Variant number 0 with a path is how a variant from a file is marked as in force, and the
    // settings callback ran once with those values.
    EXPECT_EQ(g.inst.variantnummer, 0);
    EXPECT_EQ(g.inst.variantpad, bestand);
    ASSERT_EQ(instellingenGeschreven.size(), 1u);
    EXPECT_EQ(instellingenGeschreven[0].nummer, 0);
    EXPECT_EQ(instellingenGeschreven[0].pad, bestand);

    const Bord& b = g.bord;
    EXPECT_EQ(b.titel, "Kavelrij (Dorp)");
    EXPECT_EQ(g.inst.valuta, "€");
    EXPECT_EQ(b.straatnaam[2], "Kerkpad");
    EXPECT_EQ(b.groepnaam[1], "Oosterdorp");
    EXPECT_EQ(b.standaardbord, 0);
    EXPECT_EQ(b.bordplaatje, "dorp.png");
    // The Kans term from text6[7] renames squares 8, 23 and 37, and the jail term from text6[9]
    // renames square 0. Square 3, which was not edited, keeps its name.
    for (int v : {8, 23, 37})
        EXPECT_EQ(b.straatnaam[size_t(v)], "Gok");
    EXPECT_EQ(b.straatnaam[0], "het cachot");
    EXPECT_EQ(b.straatnaam[3], voor.straatnaam[3]);
    EXPECT_EQ(b.kaarttekst[1][1], "Boete voor te hard fietsen *");
    EXPECT_EQ(b.kaartwerking[2][1][1], 15);
    // The singular house term from text6[2] becomes huisterm 1 and rewrites building text 1 as 1
    // hut.
    EXPECT_EQ(b.huisterm[1], "hut");
    EXPECT_EQ(b.bouwtekst[1], "1 hut");

    // The file holds exactly the variant now in force.
    const auto regels = readLineFile(bestand);
    ASSERT_TRUE(regels);
    // The file matches variantToLines for the game's variant line for line, with kVariantRegels
    // lines.
    EXPECT_EQ(*regels, variantToLines(variantFromGame(g), 1, "Kavelrij 4.2"));
    EXPECT_EQ(regels->size(), kVariantRegels);
}

TEST_F(MaakzelfTest, SavingChecksThePagesFirst) {
    Maakzelf& z = open();
    // An empty street fails first and sends the editor to the street page. Once it is mended, the
    // naming page is checked next.
    z.text2.clear();
    z.command6Click();
    EXPECT_EQ(s.laatste()->tekst, "Je mag geen hokje leeg laten.");
    EXPECT_EQ(z.pagina, Maakzelf::Pagina::Straten);

    z.text2 = "Kerkpad";
    z.check1[3] = true;  // hotel, with an empty plural
    z.text6[3] = "pension";
    z.command6Click();
    EXPECT_EQ(s.laatste()->tekst,
              "Je mag, bij de benamingen, geen hokje leeg laten als je de betreffende term hebt "
              "aangevinkt.");
    EXPECT_EQ(z.pagina, Maakzelf::Pagina::Benamingen);
    EXPECT_FALSE(z.gesloten);
    verwachtOnveranderd();
}

TEST_F(MaakzelfTest, AnEmptyCardTextIsSavedAsItIs) {
    Maakzelf& z = open();
    // Saving accepts an empty card text as it is, even though a blank text cannot be left by
    // stepping to another card.
    z.text4.clear();
    s.bestanden.push_back(pad("leeg.mpv"));
    z.command6Click();
    ASSERT_TRUE(z.gesloten);
    EXPECT_EQ(g.bord.kaarttekst[1][1], "");
}

TEST_F(MaakzelfTest, ModeOneKeepsTheCitiesInTheFile) {
    // Switching board 2 to mode 1 hides the cities, yet they stay in the game and in the written
    // file.
    kies(2, 1);  // the Belgian board has a city per street
    Maakzelf& z = open();
    z.option1Click(0);
    s.bestanden.push_back(pad("zonder.mpv"));
    z.command6Click();
    ASSERT_TRUE(z.gesloten);
    EXPECT_EQ(g.bord.naamvorm, 1);
    EXPECT_EQ(g.bord.straatstad, voor.straatstad);
    const auto terug = readVariantFile(pad("zonder.mpv"));
    ASSERT_TRUE(terug);
    EXPECT_EQ(terug->straatstad, voor.straatstad);
}

// --- The questions of saving, each answer -------------------------------------------------

TEST_F(MaakzelfTest, FileNamesGetTheirExtension) {
    struct Geval {
        const char* gekozen;
        const char* bestand;
    };
    // A name that does not already end in .mpv, ignoring case, gets .mpv appended: eigen becomes
    // eigen.mpv, HOOFD.MPV stays as it is, and bord.txt becomes bord.txt.mpv.
    for (const Geval geval : {Geval{"eigen", "eigen.mpv"}, Geval{"HOOFD.MPV", "HOOFD.MPV"},
                              Geval{"bord.txt", "bord.txt.mpv"}}) {
        // kies puts built-in board 1 back in force each round, which is why no overwrite question
        // is asked.
        kies(1, 1);
        instellingenGeschreven.clear();
        Maakzelf& z = open();
        s.bestanden.push_back(pad(geval.gekozen));
        z.command6Click();
        EXPECT_TRUE(z.gesloten);
        EXPECT_EQ(g.inst.variantpad, pad(geval.bestand));
        EXPECT_TRUE(QFile::exists(pad(geval.bestand))) << geval.bestand;
    }
    // A built-in board in force: the editor asked no question, only for a name.
    EXPECT_TRUE(s.berichten.empty());
}

TEST_F(MaakzelfTest, NoNameFromTheDialogSavesNothing) {
    Maakzelf& z = open();
    // A name of only blanks counts as a cancelled dialog: nothing is written and the editor stays
    // open.
    s.bestanden.push_back("   ");
    z.command6Click();
    EXPECT_FALSE(z.gesloten);
    verwachtOnveranderd();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

class MaakzelfEigenBestand : public MaakzelfTest {
  protected:
    void SetUp() override {
        // Writes the board's own variant to eigen.mpv and puts it in force with number 0. It then
        // takes voorInst and the file's bytes again, so a test can tell whether the file was
        // overwritten.
        kies(1, 1);
        eigen = pad("eigen.mpv");
        ASSERT_TRUE(writeVariantFile(eigen, voor, 1, "Kavelrij 4.2"));
        g.inst.variantnummer = 0;
        g.inst.variantpad = eigen;
        voorInst = g.inst;
        oud = bytesVan(eigen);
    }
    QString eigen;
    QByteArray oud;
};

TEST_F(MaakzelfEigenBestand, YesOverwritesTheVariantInForce) {
    Maakzelf& z = open();
    z.text1[0] = "Nieuwe naam";
    // With a file variant in force, saving first asks whether to overwrite it, under the board's
    // old title. Ja writes there without a file dialog.
    s.antwoorden.push_back(Antwoord::Ja);
    z.command6Click();
    ASSERT_TRUE(z.gesloten);
    ASSERT_EQ(s.berichten.size(), 1u);
    EXPECT_EQ(s.berichten[0].tekst, "Wilt u de bestaande zelfgemaakte spelvariant overschrijven?");
    EXPECT_EQ(s.berichten[0].knoppen, Knoppen::JaNee);
    EXPECT_EQ(s.berichten[0].titel, "Kavelrij (Nederlands)");
    EXPECT_EQ(readVariantFile(eigen)->titel, "Nieuwe naam");
    EXPECT_EQ(g.inst.variantpad, eigen);
    EXPECT_EQ(instellingenGeschreven.size(), 1u);
}

TEST_F(MaakzelfEigenBestand, NoAsksForAName) {
    Maakzelf& z = open();
    s.antwoorden.push_back(Antwoord::Nee);
    // Nee leads to the file dialog; the new file is taken and eigen.mpv keeps its bytes.
    s.bestanden.push_back(pad("ander.mpv"));
    z.command6Click();
    ASSERT_TRUE(z.gesloten);
    EXPECT_EQ(g.inst.variantpad, pad("ander.mpv"));
    EXPECT_EQ(bytesVan(eigen), oud);
}

TEST_F(MaakzelfEigenBestand, AnExistingFileIsOverwrittenOnlyOnYes) {
    Maakzelf& z = open();
    z.text1[0] = "Nieuwe naam";
    // No to the variant in force, then the same file from the dialog: 399 asks again.
    // Cancel: nothing is saved and the editor stays open.
    s.antwoorden = {Antwoord::Nee, Antwoord::Annuleer};
    s.bestanden.push_back(eigen);
    z.command6Click();
    EXPECT_FALSE(z.gesloten);
    ASSERT_EQ(s.berichten.size(), 2u);
    EXPECT_EQ(s.berichten[1].tekst, "Wilt u de bestaande Kavelrij-variant overschrijven?");
    EXPECT_EQ(s.berichten[1].knoppen, Knoppen::JaNeeAnnuleer);
    EXPECT_EQ(bytesVan(eigen), oud);
    verwachtOnveranderd();

    // No: the dialog comes again; the second name is new and taken.
    s.wis();
    // Two Nee answers: the first refuses the variant in force, the second refuses the existing
    // eigen.mpv. The dialog then offers nieuw.mpv.
    s.antwoorden = {Antwoord::Nee, Antwoord::Nee};
    s.bestanden = {eigen, pad("nieuw.mpv")};
    z.command6Click();
    EXPECT_TRUE(z.gesloten);
    EXPECT_EQ(s.berichten.size(), 2u);
    EXPECT_EQ(g.inst.variantpad, pad("nieuw.mpv"));
    EXPECT_EQ(bytesVan(eigen), oud);

    // Yes: the existing file is overwritten.
    kies(1, 1);
    g.inst.variantnummer = 0;
    g.inst.variantpad = eigen;
    Maakzelf& y = open();
    y.text1[0] = "Derde naam";
    s.wis();
    s.antwoorden = {Antwoord::Nee, Antwoord::Ja};
    s.bestanden = {eigen};
    y.command6Click();
    EXPECT_TRUE(y.gesloten);
    EXPECT_EQ(readVariantFile(eigen)->titel, "Derde naam");
}

TEST_F(MaakzelfEigenBestand, AFileThatCannotBeWrittenChangesNothing) {
    Maakzelf& z = open();
    z.text1[0] = "Nieuwe naam";
    s.antwoorden.push_back(Antwoord::Nee);
    // The folders in this path do not exist under the scratch folder, so the write fails and the
    // error message gives the reason in brackets.
    s.bestanden.push_back(pad("bestaat/niet/hier.mpv"));
    z.command6Click();
    EXPECT_FALSE(z.gesloten);
    ASSERT_EQ(s.berichten.size(), 2u);
    EXPECT_TRUE(s.berichten[1].tekst.startsWith("Het variantbestand kon niet worden bewaard ("));
    EXPECT_EQ(s.berichten[1].icoon, Icoon::Fout);
    EXPECT_EQ(bytesVan(eigen), oud);
    verwachtOnveranderd();
}

TEST_F(MaakzelfTest, CancelAfterEditingEveryPageChangesNothing) {
    Maakzelf& z = open();
    z.text1 = {"Anders", "$", "x.png"};
    z.check2 = true;
    z.text2 = "Anders";
    // Each page is edited and stepped past, so the edits have reached the draft before Annuleren.
    z.command3Click();
    z.option1Click(2);
    z.text4 = "Anders *";
    z.command5Click();
    z.text6[0] = "kavel";
    z.text7[0] = "kavels";
    z.command7Click();
    EXPECT_TRUE(z.gesloten);
    EXPECT_FALSE(z.bewaard);
    verwachtOnveranderd();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(MaakzelfTest, ThePreviewShowsTheEditsButTouchesNothing) {
    Maakzelf& z = open();
    z.text2 = "Kerkpad";
    z.text6[7] = "Gok";
    z.text5 = "75";
    // voorbeeld returns a separate Game with the draft applied, including the argument still in
    // text5 even though the card was never left.
    const Game v = z.voorbeeld();
    EXPECT_EQ(v.bord.straatnaam[2], "Kerkpad");
    EXPECT_EQ(v.bord.straatnaam[8], "Gok");
    EXPECT_EQ(z.kaartVoorbeeld(), kaartTekst(v, 1, 1));
    EXPECT_TRUE(z.kaartVoorbeeld().contains("f 7.500"));
    verwachtOnveranderd();
}

TEST_F(MaakzelfTest, HelpOpensTheHelpWindowOnTheEditorsPage) {
    Maakzelf& z = open();
    int pagina = -1;
    QString titel;
    // The fake port runs this action when the help window is shown. It records the page and title
    // and closes help through its own button.
    s.vensterActies[Venster::Help] = [&](VensterModel& venster) {
        auto& h = static_cast<Help&>(venster);
        pagina = h.pagina;
        titel = h.venstertitel;
        h.command1Click();
    };
    z.command8Click();
    EXPECT_EQ(pagina, Helppagina::editor);
    EXPECT_EQ(titel, "Maak zelf je eigen Kavelrij");
    EXPECT_TRUE(s.berichten.empty());
    EXPECT_FALSE(z.gesloten);  // the editor stays open behind the help
    verwachtOnveranderd();
}

TEST_F(MaakzelfTest, HelpUnderALanguageFileGivesTheNoticeAndKeepsTheEditor) {
    Maakzelf& z = open();
    // Language 0 is the language-file case, in which help gives a notice instead of opening its
    // window.
    g.inst.taal = 0;
    z.command8Click();
    ASSERT_EQ(s.berichten.size(), 1u);
    EXPECT_TRUE(s.berichten[0].tekst.contains("not available"));
    EXPECT_EQ(std::count(s.vensters.begin(), s.vensters.end(), Venster::Help), 0);
    EXPECT_FALSE(z.gesloten);
}

// Each built-in board, opened in the editor and saved unchanged, gives its own file back.
class MaakzelfRondgang : public MaakzelfTest, public ::testing::WithParamInterface<int> {};

TEST_P(MaakzelfRondgang, SavingUnchangedGivesTheSameFile) {
    const int bord = GetParam();
    const QStringList ingebouwd = builtinVariantLines(bord);
    // The fifth line of the built-in file starts with its language number, so each board opens in
    // its own language.
    kies(bord, leadingNumber(ingebouwd[4]));
    Maakzelf& z = open();
    // Walk every page once, so every square and card passes through the boxes.
    for (int i = 0; i < 33; ++i)
        z.command3Click();
    for (int i = 0; i < 32; ++i)
        z.command5Click();
    // Each other mode is entered and left again, so every mode's boxes are filled and emptied
    // without a real edit.
    for (int k : {0, 1, 2})
        if (k + 1 != z.kladvorm()) {
            const int terug = z.kladvorm() - 1;
            z.option1Click(k);
            z.option1Click(terug);
        }
    ASSERT_TRUE(s.berichten.empty()) << s.teksten().join("|").toStdString();
    s.bestanden.push_back(pad("kopie.mpv"));
    z.command6Click();
    ASSERT_TRUE(z.gesloten);
    // Byte equality with the built-in file shows that nothing drifted on the way through the
    // editor.
    EXPECT_EQ(bytesVan(pad("kopie.mpv")), builtinVariantBytes(bord));
    EXPECT_EQ(variantFromGame(g), voor);
}

INSTANTIATE_TEST_SUITE_P(Borden, MaakzelfRondgang, ::testing::Values(1, 2, 4, 6));

// --- Closing with Escape or the close box, and the names a change of mode brings up -----

TEST_F(MaakzelfTest, AnUnchangedEditorClosesWithoutAQuestion) {
    for (int bord : {1, 2, 4, 6}) {
        kies(bord, bord <= 2 ? 1 : 2);
        Maakzelf& z = open();
        EXPECT_FALSE(z.gewijzigd()) << bord;
        // Typing and taking it back again is no change either.
        z.text2 += "x";
        EXPECT_TRUE(z.gewijzigd()) << bord;
        // gewijzigd compares content, not keystrokes. Removing the typed x makes the editor
        // unchanged again, so sluitVerzoek closes without a question.
        z.text2.chop(1);
        z.sluitVerzoek();
        EXPECT_TRUE(z.gesloten) << bord;
        EXPECT_FALSE(z.bewaard);
        EXPECT_TRUE(s.berichten.empty()) << bord;
        verwachtOnveranderd();
    }
}

TEST_F(MaakzelfTest, EachKindOfEditCountsAsAChange) {
    const std::vector<std::function<void(Maakzelf&)>> edits = {
        [](Maakzelf& z) { z.text1[0] = "Anders"; },
        [](Maakzelf& z) { z.text1[1] = "$"; },
        [](Maakzelf& z) {
            z.check2 = true;
            z.text1[2] = "bord.png";
        },
        [](Maakzelf& z) { z.text3 = "Andere stad"; },
        [](Maakzelf& z) {
            z.text2 = "Kerkpad";
            z.command3Click();  // left behind on a page already passed
        },
        [](Maakzelf& z) { z.option1Click(0); },
        [](Maakzelf& z) { z.text4 = "Iets anders *"; },
        [](Maakzelf& z) { z.text5 = "25"; },
        [](Maakzelf& z) { z.combo2 = 1; },
        [](Maakzelf& z) { z.text6[2] = "hut"; },
        [](Maakzelf& z) { z.text7[2] = "hutten"; },
    };
    // Each edit gets a new editor from open, so the edits never add up.
    for (size_t i = 0; i < edits.size(); ++i) {
        Maakzelf& z = open();
        edits[i](z);
        EXPECT_TRUE(z.gewijzigd()) << i;
    }
}

TEST_F(MaakzelfTest, ClosingAChangedEditorAsksToSave) {
    // Cancel: the editor stays, with the edit.
    Maakzelf& z = open();
    z.text1[0] = "Kavelrij (Dorp)";
    // Annuleer keeps the editor open with the edit in its boxes and leaves the game untouched.
    s.antwoorden.push_back(Antwoord::Annuleer);
    z.sluitVerzoek();
    ASSERT_EQ(s.berichten.size(), 1u);
    EXPECT_EQ(s.berichten[0].tekst, "Wil je de wijzigingen in je spelvariant opslaan?");
    EXPECT_EQ(s.berichten[0].knoppen, Knoppen::JaNeeAnnuleer);
    EXPECT_FALSE(z.gesloten);
    EXPECT_EQ(z.text1[0], "Kavelrij (Dorp)");
    verwachtOnveranderd();

    // No: closed, nothing kept.
    s.antwoorden.push_back(Antwoord::Nee);
    z.sluitVerzoek();
    EXPECT_TRUE(z.gesloten);
    EXPECT_FALSE(z.bewaard);
    verwachtOnveranderd();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // Yes: saved as Opslaan saves it.
    Maakzelf& y = open();
    y.text1[0] = "Kavelrij (Dorp)";
    s.antwoorden.push_back(Antwoord::Ja);
    s.bestanden.push_back(pad("dorp"));
    y.sluitVerzoek();
    EXPECT_TRUE(y.gesloten);
    EXPECT_TRUE(y.bewaard);
    EXPECT_EQ(g.bord.titel, "Kavelrij (Dorp)");
    EXPECT_TRUE(QFile::exists(pad("dorp.mpv")));

    // Yes, but the save dialog is cancelled: the editor stays open with the edits.
    kies(1, 1);
    instellingenGeschreven.clear();
    Maakzelf& x = open();
    x.text1[0] = "Nog anders";
    // Ja with no file name queued behaves like a cancelled save dialog.
    s.antwoorden.push_back(Antwoord::Ja);
    x.sluitVerzoek();
    EXPECT_FALSE(x.gesloten);
    EXPECT_EQ(x.text1[0], "Nog anders");
    verwachtOnveranderd();
}

TEST_F(MaakzelfTest, ANewNamingModeNeedsEveryCityOrGroupName) {
    struct Geval {
        int bord, taal;
        int modus;       // option index: 1 = mode 2, 2 = mode 3
        int leegGroep;   // a group whose name is empty on the board, 0 = none
        int eersteLeeg;  // the square the save then shows
    };
    // The British board has no cities: mode 3 finds square 4 empty once square 2 has one. An
    // empty group name shows on the first street of that group.
    const Geval gevallen[] = {{4, 2, 2, 0, 4}, {4, 2, 1, 3, 12}, {1, 1, 2, 0, 4}};
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(testing::Message() << c.bord << " mode " << c.modus + 1);
        kies(c.bord, c.taal);
        // Clearing a group name and then taking voor again makes the empty name part of the
        // baseline.
        if (c.leegGroep) g.bord.groepnaam[size_t(c.leegGroep)].clear();
        voor = variantFromGame(g);
        s.wis();
        Maakzelf& z = open();
        z.option1Click(c.modus);
        // Square 2's box is filled only when the new mode left it empty, so the first empty box
        // lies further on.
        if (z.text3.trimmed().isEmpty()) z.text3 = "Eigen stad";
        s.bestanden.push_back(pad("modus"));
        z.command6Click();
        EXPECT_FALSE(z.gesloten);
        ASSERT_EQ(s.berichten.size(), 1u);
        // The expected text comes from the same message table as the editor's, so the check holds
        // for both languages.
        EXPECT_EQ(s.berichten[0].tekst, boodschap(g, 394));
        EXPECT_EQ(z.vaknummer(), c.eersteLeeg);
        EXPECT_EQ(z.pagina, Maakzelf::Pagina::Straten);
        EXPECT_EQ(z.focus, Maakzelf::Veld::Stad);
        EXPECT_TRUE(z.text3.isEmpty());
        // What was typed on square 2 is kept.
        if (c.modus == 2)
            EXPECT_EQ(z.klad().kladstad[2], "Eigen stad");
        else
            EXPECT_EQ(z.klad().kladgroep[1], g.bord.groepnaam[1]);
        verwachtOnveranderd();
        EXPECT_FALSE(QFile::exists(pad("modus.mpv")));
    }
}

TEST_F(MaakzelfTest, NothingIsSavedThatTheWholeFileCheckRefuses) {
    // A board in force that came with a broken card (the game reads files leniently): the
    // editor shows that card and names the line instead of writing a file nobody can load.
    g.bord.kaartwerking[2][7][1] = 99;  // Kans card 7 moves the pawn to square 99
    voor = variantFromGame(g);
    Maakzelf& z = open();
    s.bestanden.push_back(pad("kapot"));
    // The whole-file check runs before the file dialog. On failure it jumps to the page, deck and
    // card that hold the bad value and shows it in the argument box.
    z.command6Click();
    EXPECT_FALSE(z.gesloten);
    ASSERT_EQ(s.berichten.size(), 1u);
    EXPECT_TRUE(s.berichten[0].tekst.startsWith("De spelvariant is niet opgeslagen:\nregel 118:"))
        << s.berichten[0].tekst.toStdString();
    EXPECT_EQ(z.pagina, Maakzelf::Pagina::Kaarten);
    EXPECT_EQ(z.stapelnummer(), 1);
    EXPECT_EQ(z.kaartnummer(), 7);
    EXPECT_EQ(z.text5, "99");
    EXPECT_EQ(s.bestanden.size(), 1u);  // no file was asked for
    verwachtOnveranderd();

    // Mended there, it saves.
    z.text5 = "12";
    z.command6Click();
    EXPECT_TRUE(z.gesloten);
    EXPECT_EQ(g.bord.kaartwerking[2][7][1], 12);
}

}  // namespace
