/*
 * Tests start the real main window over an Engine and a QtScherm in a temporary folder. They check
 * menu captions in both languages, the settings file, the first-start language question, paying a
 * debt and proposing trades by clicks on the board, and reporting of a missing board picture.
 * Venster builds the screen, then the engine, then the window, because each is constructed on the
 * ones before. Modal boxes block the calling code, so a 20 ms timer in Beantwoorder, or in the
 * last test, answers them and records their texts. Tests set the Spel fields directly and call
 * sync so that the window shows the new state.
 */
#include "ui/mainwindow.h"
#include "engine/engine.h"
#include "state/bordgeometrie.h"
#include "state/game.h"
#include "state/random.h"
#include "storage/instellingen.h"
#include "storage/linefile.h"
#include "ui/bordview.h"
#include "ui/qtscherm.h"
#include "uisupport/venstertafel.h"
#include "variant/variantbestand.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Removes every '&', so a caption such as "&Spel" compares as "Spel" without its shortcut marker.
QString zonderAmpersand(QString s) {
    return s.remove(u'&');
}

// The real main window, started in a folder of its own.
struct Venster {
    // Each Venster has a folder of its own, so kavelrij.ini and other files never pass from one
    // test to another.
    QTemporaryDir dir;
    Game g;
    // A fixed seed makes the random numbers the same in every run.
    Random random{7};
    std::unique_ptr<QtScherm> scherm;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<MainWindow> w;

    // The engine needs the screen and the window needs both; engine->main reads the folder before
    // the window loads and shows.
    void start() {
        scherm = std::make_unique<QtScherm>(g);
        engine = std::make_unique<Engine>(g, *scherm, random);
        engine->main(dir.path());
        w = std::make_unique<MainWindow>(*engine, *scherm);
        w->laad();
        w->show();
    }

    // Writes default settings for the language before start, so the start finds a complete file
    // and asks no language question.
    void schrijfInstellingen(int taal) {
        Instellingen inst;
        zetStandaardInstellingen(inst, taal);
        ASSERT_TRUE(writeLineFile(dir.filePath("kavelrij.ini"),
                                  instellingenRegels(inst, QStringLiteral("Kavelrij 4.2"))));
    }

    QString menu(Menu m) const { return zonderAmpersand(w->menuAction(m)->text()); }
};

struct MenuCaption {
    Menu menu;
    const char* nl;
    const char* en;
};

// menuhelp and menuhellep have the same caption, "Help", in both languages.
const MenuCaption kCaptions[] = {
    {Menu::menuspel, "Spel", "Game"},
    {Menu::menuNieuw, "Nieuw spel", "New game"},
    {Menu::menuLaden, "Spel laden", "Load game"},
    {Menu::menuopslaan, "Spel opslaan", "Save game"},
    {Menu::instmenu, "Instellingen", "Preferences"},
    {Menu::menuinstellingen, "Opties", "Options"},
    {Menu::menukiesvariant, "Variant kiezen", "Select variant"},
    {Menu::menumaakvariant, "Eigen variant maken", "Make own variant"},
    {Menu::menuEinde, "Einde", "End game"},
    {Menu::menubekijken, "Bekijken", "View"},
    {Menu::menueigd, "Eigendommen", "Properties"},
    {Menu::menubewijzen, "Eigendomsbewijzen", "Title deed cards"},
    {Menu::menustand, "Stand", "Score"},
    {Menu::menustatistiek, "Statistiek", "Statistics"},
    {Menu::menutaal, "Taal", "Language"},
    {Menu::menuhelp, "Help", "Help"},
    {Menu::menuhellep, "Help", "Help"},
    {Menu::menuspelregels, "Spelregels", "Game rules"},
    {Menu::menuoverditspel, "Over dit spel", "About this game"},
    {Menu::menuspiekbriefje, "Spiekbriefje", "Sneak peek"},
};

TEST(MainWindow, MenuCaptionsFollowTheLanguage) {
    Venster v;
    v.schrijfInstellingen(1);
    v.start();
    for (const auto& c : kCaptions)
        EXPECT_EQ(v.menu(c.menu), QString::fromLatin1(c.nl)) << c.nl;
    // Language 1 ticks the first language entry and shows the Dutch texts, captions and shortcuts.
    EXPECT_TRUE(v.w->menuAction(Menu::menutaaltje1)->isChecked());
    EXPECT_FALSE(v.w->menuAction(Menu::menutaaltje2)->isChecked());
    EXPECT_TRUE(v.w->menuAction(Menu::nieuwinknop)->isVisible());
    EXPECT_FALSE(v.w->menuAction(Menu::menutaalkies)->isVisible());
    EXPECT_EQ(v.w->knop(Knop::afsluitknop)->text(), "Nieuw spel");
    EXPECT_TRUE(v.w->knop(Knop::afsluitknop)->isVisible());
    EXPECT_EQ(v.w->balk()->text(), "Start een nieuw spel.");
    EXPECT_EQ(v.w->windowTitle(), "Kavelrij (Nederlands)");
    EXPECT_EQ(v.w->menuAction(Menu::menuNieuw)->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(v.w->menuAction(Menu::menustatistiek)->shortcut(),
              QKeySequence(Qt::SHIFT | Qt::Key_F6));
    bewaarSchermafdruk(*v.w, "hoofdvenster-nl.png");

    // Triggering the second language entry switches every caption in kCaptions to its English
    // text.
    v.w->menuAction(Menu::menutaaltje2)->trigger();
    for (const auto& c : kCaptions)
        EXPECT_EQ(v.menu(c.menu), QString::fromLatin1(c.en)) << c.en;
    EXPECT_TRUE(v.w->menuAction(Menu::menutaaltje2)->isChecked());
    EXPECT_FALSE(v.w->menuAction(Menu::nieuwinknop)->isVisible());
    EXPECT_EQ(v.w->knop(Knop::afsluitknop)->text(), "New game");
    EXPECT_EQ(v.w->balk()->text(), "Start a new game.");
    bewaarSchermafdruk(*v.w, "hoofdvenster-en.png");

    // The choice reached the settings file at once.
    const auto regels = readLineFile(v.dir.filePath("kavelrij.ini"));
    ASSERT_TRUE(regels);
    // The settings file has 70 lines, and the line at index 1 holds the language number, here 2,
    // with a blank on each side.
    ASSERT_EQ(regels->size(), 70);
    EXPECT_EQ((*regels)[1], " 2 ");
}

// Answers whatever modal window comes up: the language question with English, message boxes
// with OK, recording their texts.
struct Beantwoorder {
    QStringList berichten;
    QTimer timer;
    Beantwoorder() {
        // Every 20 ms it looks for a modal window; one with nothing modal does nothing.
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                berichten << box->text();
                // Clicks OK when the box has it, otherwise the box's first button.
                box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click()
                                             : box->buttons().first()->click();
                return;
            }
            // A modal window with a button named Command1_1 is taken for the language question;
            // clicking that button picks English.
            if (auto* engels = modal->findChild<QPushButton*>(QStringLiteral("Command1_1"))) {
                berichten << QStringLiteral("taalkies");
                engels->click();
            }
        });
        // The timer runs from construction, so the Beantwoorder must exist before the call that
        // brings up a modal window.
        timer.start();
    }
};

// Every menu entry has its feature, so none is greyed out, and neither is its shortcut.
TEST(MainWindow, EveryMenuEntryIsEnabled) {
    Venster v;
    v.schrijfInstellingen(1);
    v.start();
    // Walks every Menu value from 0 up to, but not including, aantal.
    for (int m = 0; m < int(Menu::aantal); ++m) {
        QAction* a = v.w->menuAction(Menu(m));
        ASSERT_NE(a, nullptr) << m;
        EXPECT_TRUE(v.engine->bediening().menu(Menu(m)).enabled) << m;
        // Qt counts a hidden entry (the language-file entry until it is asked for) as disabled.
        EXPECT_EQ(a->isEnabled(), a->isVisible()) << m;
    }
    EXPECT_TRUE(v.w->menuAction(Menu::menuinstellingen)->isEnabled());
}

TEST(MainWindow, FirstStartAsksTheLanguageAndLeavesACompleteSettingsFile) {
    Venster v;
    Beantwoorder antwoord;
    // No settings file was written, so the start asks the language question first, then shows the
    // message kTaalIngesteldEngels.
    v.start();
    ASSERT_GE(antwoord.berichten.size(), 2);
    EXPECT_EQ(antwoord.berichten[0], "taalkies");
    EXPECT_EQ(antwoord.berichten[1], QString::fromLatin1(kTaalIngesteldEngels));
    EXPECT_EQ(v.menu(Menu::menuspel), "Game");
    EXPECT_EQ(v.w->windowTitle(), "Kavelrij (UK)");
    const auto regels = readLineFile(v.dir.filePath("kavelrij.ini"));
    ASSERT_TRUE(regels);
    ASSERT_EQ(regels->size(), 70);
    EXPECT_EQ((*regels)[1], " 2 ");
    EXPECT_EQ((*regels)[3], " 4 ");

    // The next start asks nothing.
    Venster tweede;
    tweede.schrijfInstellingen(1);
    // The second window's own file is replaced by the one the first start left, so its start reads
    // the answers given there.
    QFile::remove(tweede.dir.filePath("kavelrij.ini"));
    QFile::copy(v.dir.filePath("kavelrij.ini"), tweede.dir.filePath("kavelrij.ini"));
    antwoord.berichten.clear();
    tweede.start();
    EXPECT_TRUE(antwoord.berichten.isEmpty()) << antwoord.berichten.join(u'|').toStdString();
    EXPECT_EQ(tweede.menu(Menu::menuspel), "Game");
}

TEST(MainWindow, ShortSettingsFileIsReplacedAfterTheQuestions) {
    Venster v;
    auto regels = instellingenRegels(Instellingen{}, QStringLiteral("Kavelrij 4.2"));
    // Dropping the last line leaves 69 lines; start treats that file as incomplete, asks the
    // questions and writes all 70 lines again.
    regels.removeLast();
    ASSERT_TRUE(writeLineFile(v.dir.filePath("kavelrij.ini"), regels));
    Beantwoorder antwoord;
    v.start();
    ASSERT_FALSE(antwoord.berichten.isEmpty());
    EXPECT_EQ(antwoord.berichten[0], "taalkies");
    const auto nieuw = readLineFile(v.dir.filePath("kavelrij.ini"));
    ASSERT_TRUE(nieuw);
    EXPECT_EQ(nieuw->size(), 70);
}

TEST(MainWindow, PersonInDebtChoosesPropertyOnTheBoard) {
    Venster v;
    v.schrijfInstellingen(1);
    v.start();
    // Created after start, since this start asks nothing; only the messages of the debt settlement
    // are recorded.
    Beantwoorder antwoord;
    Spel& sp = v.g.spel;
    sp.aantalspelers = QStringLiteral("2");
    sp.spelernaam[1] = QStringLiteral("Anna");
    sp.spelernaam[2] = QStringLiteral("Bert");
    // Anna has 100, owns square 40 and owes 300 to Bert, who is a computer player.
    sp.computerspeler[2] = 1;
    sp.spelergeld[1] = 100;
    sp.spelergeld[2] = 1500;
    sp.spelbezig = 1;
    sp.ronde = 1;
    sp.beurt = 1;
    sp.eigenaar[40] = 1;
    sp.schuld = 300;
    sp.schuldeiser = 2;
    v.engine->rood();
    v.w->sync();
    // In debt, the throw button reads "Bezit weggeven"; clicking it shows the next button and the
    // money box and hides the throw button.
    QPushButton* weggeven = v.w->knop(Knop::gooiknop);
    ASSERT_TRUE(weggeven->isVisible());
    EXPECT_EQ(weggeven->text(), "Bezit weggeven");
    weggeven->click();
    EXPECT_TRUE(v.w->knop(Knop::volgenderuilknop)->isVisible());
    EXPECT_FALSE(v.w->knop(Knop::gooiknop)->isVisible());
    QLineEdit* vak = v.w->ruiltekst();
    ASSERT_TRUE(vak->isVisible());

    // A click on the upper half of square 40 marks it for Bert (the lower half counts as Start,
    // as it does for the square name under the mouse).
    const QPointF plek = v.w->bord()->naarWidget(QPointF(490, 420));
    QMouseEvent klik(QEvent::MouseButtonPress, plek, v.w->bord()->mapToGlobal(plek), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v.w->bord(), &klik);
    EXPECT_EQ(sp.ruilmerk[40], 2);
    EXPECT_EQ(v.engine->bediening().ruilblok[40], 2);

    // Typed money reaches the game; Enter in the box goes on.
    vak->setFocus();
    // Each key event carries both the digit key and its text, so the box receives "2", "0", "0" as
    // typed and the game's ruiltekst becomes "200".
    for (const char* cijfer : {"2", "0", "0"}) {
        QKeyEvent toets(QEvent::KeyPress, Qt::Key_0 + (cijfer[0] - '0'), Qt::NoModifier,
                        QString::fromLatin1(cijfer));
        QCoreApplication::sendEvent(vak, &toets);
    }
    EXPECT_EQ(v.engine->bediening().ruiltekst, "200");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(vak, &enter);
    // Enter in the box goes on: square 40 passes to Bert, the debt drops to 0 and the box hides.
    EXPECT_EQ(sp.eigenaar[40], 2);
    EXPECT_EQ(sp.schuld, 0);
    EXPECT_FALSE(vak->isVisible());
    // On screen the amount is one word: the blank after the currency does not break.
    EXPECT_TRUE(antwoord.berichten.contains(
        QStringLiteral("Door de straten weg te geven en f\u00a0200 te betalen is je schuld "
                       "kwijtgescholden!")));
}

}  // namespace

namespace {

TEST(MainWindow, MissingBoardPictureIsReportedOnceAndTheDrawnBoardStays) {
    Venster v;
    // A variant with standaardbord 0 and a picture file "weg.png" that does not exist in the
    // folder; the settings point to it by path with variantnummer 0.
    Variant eigen = variantFromLines(builtinVariantLines(1));
    eigen.standaardbord = 0;
    eigen.bordplaatje = QStringLiteral("weg.png");
    const QString pad = v.dir.filePath("eigen.mpv");
    ASSERT_TRUE(writeVariantFile(pad, eigen, 1, QStringLiteral("Kavelrij 4.2")));
    Instellingen inst;
    zetStandaardInstellingen(inst, 1);
    inst.variantnummer = 0;
    inst.variantpad = pad;
    ASSERT_TRUE(writeLineFile(v.dir.filePath("kavelrij.ini"),
                              instellingenRegels(inst, QStringLiteral("Kavelrij 4.2"))));
    Beantwoorder antwoord;
    v.start();
    // Five rounds of sync and events check that redrawing does not repeat the report: exactly one
    // message, naming the full path.
    for (int i = 0; i < 5; ++i) {
        v.w->sync();
        QApplication::processEvents();
    }
    ASSERT_EQ(antwoord.berichten.size(), 1) << antwoord.berichten.join(u'|').toStdString();
    EXPECT_TRUE(antwoord.berichten[0].contains(v.dir.filePath("weg.png")));
    EXPECT_FALSE(v.w->bord()->toontEigenPlaatje());
}

}  // namespace

namespace {

// Clicks the middle of square s on the real board.
void klikVeld(MainWindow& w, int s) {
    // Samples every third pixel of the board, averages the points where klikveld gives s, and
    // clicks at that average converted to widget coordinates.
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < kBordMaat; y += 3)
        for (int x = 0; x < kBordMaat; x += 3)
            if (klikveld(x, y) == s) {
                sx += x;
                sy += y;
                ++n;
            }
    // Fails the test when no sampled point belongs to square s, rather than clicking at a
    // meaningless place.
    ASSERT_GT(n, 0);
    const QPointF plek = w.bord()->naarWidget(QPointF(sx / n, sy / n));
    QMouseEvent klik(QEvent::MouseButtonPress, plek, w.bord()->mapToGlobal(plek), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.bord(), &klik);
}

TEST(MainWindow, PersonProposesTradesToAComputerAndToAPersonOnTheBoard) {
    Venster v;
    v.schrijfInstellingen(1);
    v.start();
    // Answers every box: OK, or Yes to a question.
    QStringList berichten;
    QTimer beantwoord;
    beantwoord.setInterval(20);
    // Clicks the button captioned "OK" or "&Ja", so questions are answered Yes.
    QObject::connect(&beantwoord, &QTimer::timeout, [&berichten] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        berichten << box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("OK") || b->text() == QStringLiteral("&Ja")) {
                b->click();
                return;
            }
    });
    beantwoord.start();

    Spel& sp = v.g.spel;
    sp.aantalspelers = QStringLiteral("3");
    for (int p = 1; p <= 3; ++p) {
        // Anna, Bert and Carla each start with 1500 on square 1; Bert is the computer player.
        sp.spelernaam[size_t(p)] = QStringList{"Anna", "Bert", "Carla"}[p - 1];
        sp.spelergeld[size_t(p)] = 1500;
        sp.spelerplek[size_t(p)] = 1;
    }
    sp.computerspeler[2] = 1;
    sp.spelbezig = 1;
    sp.ronde = 1;
    sp.beurt = 1;
    for (int s : {12, 14, 20})
        sp.eigenaar[size_t(s)] = 1;
    for (int s : {15, 17, 19})
        sp.eigenaar[size_t(s)] = 2;
    sp.eigenaar[25] = 3;
    Bediening& bed = v.engine->bediening();
    // The buttons are made visible in the Bediening directly, and sync shows them in the window.
    bed.knop(Knop::koopknop).zichtbaar = true;
    bed.knop(Knop::gooiknop).zichtbaar = true;
    v.w->sync();

    // To the computer: Bert's 15 for Anna's 20.
    QPushButton* koop = v.w->knop(Knop::koopknop);
    ASSERT_TRUE(koop->isVisible() && koop->isEnabled());
    koop->click();
    QPushButton* volgende = v.w->knop(Knop::volgenderuilknop);
    ASSERT_TRUE(volgende->isVisible());
    EXPECT_FALSE(v.w->knop(Knop::gooiknop)->isVisible());
    klikVeld(*v.w, 15);
    // The first clicked square is marked with 1 in ruilblok and, after next, the second with 2;
    // when Bert agrees, 15 goes to Anna and 20 to Bert.
    EXPECT_EQ(bed.ruilblok[15], 1);
    volgende->click();
    EXPECT_TRUE(v.w->knop(Knop::ruilvoorstelknop)->isVisible());
    EXPECT_TRUE(v.w->ruiltekst()->isVisible());
    klikVeld(*v.w, 20);
    EXPECT_EQ(bed.ruilblok[20], 2);
    volgende->click();
    EXPECT_EQ(sp.eigenaar[15], 1);
    EXPECT_EQ(sp.eigenaar[20], 2);
    EXPECT_TRUE(berichten.contains("Bert gaat akkoord, de ruil is een feit!"));
    EXPECT_FALSE(volgende->isVisible());
    EXPECT_TRUE(v.w->knop(Knop::gooiknop)->isVisible());

    // To the person: Carla's 25 for 100, typed in the give box in cents (the board's money
    // factor); Carla says yes.
    koop->click();
    klikVeld(*v.w, 25);
    volgende->click();
    EXPECT_FALSE(v.w->knop(Knop::ruilvoorstelknop)->isVisible());
    QLineEdit* vak = v.w->ruiltekst();
    vak->setFocus();
    // "10000" is typed because the amount is in cents: Anna pays 100, going from 1500 to 1400, and
    // Carla goes from 1500 to 1600.
    for (const char* cijfer : {"1", "0", "0", "0", "0"}) {
        QKeyEvent toets(QEvent::KeyPress, Qt::Key_0 + (cijfer[0] - '0'), Qt::NoModifier,
                        QString::fromLatin1(cijfer));
        QCoreApplication::sendEvent(vak, &toets);
    }
    volgende->click();
    EXPECT_TRUE(berichten.contains("Is iedereen akkoord met de ruil?"));
    EXPECT_EQ(sp.eigenaar[25], 1);
    EXPECT_EQ(sp.spelergeld[1], 1400);
    EXPECT_EQ(sp.spelergeld[3], 1600);
    EXPECT_FALSE(vak->isVisible());
}

}  // namespace
