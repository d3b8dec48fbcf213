// The help and about windows: drawn from their models, searchable, closed by keyboard. With
// KAVELRIJ_SCREENSHOTS set to a folder, each test leaves pictures there.

#include "ui/help/helpdialog.h"
#include "state/game.h"
#include "state/verzoeken.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"
#include "text/boodschap.h"
#include "text/help.h"
#include "uisupport/venstertafel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// Each test runs once per parameter given at the end, 1 and 2. taalnaam() maps 1 to "nl" and
// anything else to "en" for screenshot names. Every test gets a fresh Game and FakeScherm, so one
// run's page or address choices never reach the next.
struct HelpVenster : ::testing::TestWithParam<int> {
    Game g;
    FakeScherm scherm;
    void SetUp() override { zetSpelInTaal(g, GetParam()); }
    QString taalnaam() const {
        return GetParam() == 1 ? QStringLiteral("nl") : QStringLiteral("en");
    }
};

TEST_P(HelpVenster, EveryPageOpensAndCloses) {
    // Each page value is paired with the name used for its trace and its screenshot, for example
    // "spelregels" with "-nl" added in the first run.
    const std::pair<int, const char*> paginas[] = {{Helppagina::algemeen, "help"},
                                                   {Helppagina::spelregels, "spelregels"},
                                                   {Helppagina::nieuw, "nieuw"},
                                                   {Helppagina::editor, "editor"},
                                                   {Helppagina::spiekbriefje, "spiekbriefje"}};
    for (const auto& [pagina, naam] : paginas) {
        SCOPED_TRACE(naam);
        // The Help model reads the page when it is built, so the page is set first and model and
        // dialog are made anew on each pass.
        g.prog.helppagina = int16_t(pagina);
        Help model(g, scherm);
        HelpDialog d(model);
        d.show();
        EXPECT_EQ(d.windowTitle(), model.venstertitel);
        EXPECT_FALSE(d.text1()->toPlainText().isEmpty());
        EXPECT_TRUE(d.text1()->isReadOnly());
        EXPECT_TRUE(d.command1()->isDefault());
        bewaarSchermafdruk(d, QString::fromLatin1(naam) + QStringLiteral("-") + taalnaam());
        // The rules page is closed with Escape and every other page with Return, so both closing
        // keys are tried in each language.
        druk(&d, pagina == Helppagina::spelregels ? Qt::Key_Escape : Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    }
}

TEST_P(HelpVenster, TheFindBoxFindsAndEnterThereDoesNotClose) {
    g.prog.helppagina = Helppagina::spelregels;
    Help model(g, scherm);
    HelpDialog d(model);
    d.show();
    // The word comes from the language of the run, because it must appear in that language's rules
    // text.
    const QString woord =
        GetParam() == 1 ? QStringLiteral("hypotheek") : QStringLiteral("mortgage");
    d.zoekvak()->setText(woord);
    // Setting the text alone already selects the first match. The comparison is in lower case
    // because the match may be capitalised in the text.
    EXPECT_EQ(d.text1()->textCursor().selectedText().toLower(), woord);
    const int eerste = d.text1()->textCursor().position();
    // Return in the find box moves on to the next match: the dialog stays open and the cursor ends
    // further on than the first match.
    druk(d.zoekvak(), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_GT(d.text1()->textCursor().position(), eerste);
    d.zoekvak()->setText(QStringLiteral("xyzzy-nergens"));
    // zoekVolgende() reports false when the text occurs nowhere.
    EXPECT_FALSE(d.zoekVolgende());
    druk(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}

TEST_P(HelpVenster, HiddenKeyAndLink) {
    Help model(g, scherm);
    HelpDialog d(model);
    d.show();
    // Shift+F12 sent to the text area asks the board for the language menu.
    druk(d.text1(), Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_TRUE(taalmenuGevraagd(g.bord));
    // The label's linkActivated signal is emitted directly, as a click on its link would do.
    // FakeScherm records the address that is opened, which must be the one web address for the
    // run's language.
    emit d.label1()->linkActivated(QStringLiteral("#"));
    EXPECT_EQ(scherm.adressen, QStringList{webadres(GetParam())});
}

TEST_P(HelpVenster, About) {
    // A set program path and the installed flag make the model fill bestanden, which the checks
    // below need to be non-empty.
    g.prog.programmapad = QStringLiteral("/home/anna/.local/share/kavelrij/");
    g.prog.geinstalleerd = true;
    Over model(g);
    OverDialog d(model);
    d.show();
    EXPECT_EQ(d.windowTitle(), model.venstertitel);
    // Where the files are is on the window, whole, and can be selected to copy it.
    EXPECT_EQ(d.bestanden()->text(), model.bestanden);
    EXPECT_FALSE(model.bestanden.isEmpty());
    EXPECT_TRUE(d.bestanden()->isVisible());
    // The files label must lie wholly inside the window and must not overlap the OK button, so its
    // full text can be seen and selected.
    EXPECT_TRUE(d.rect().contains(d.bestanden()->geometry()));
    EXPECT_FALSE(d.bestanden()->geometry().intersects(d.cmdOK()->geometry()));
    bewaarSchermafdruk(d, QStringLiteral("over-") + taalnaam());
    // Dutch closes with Return and English with Escape, so both keys are tried on this window too.
    druk(&d, GetParam() == 1 ? Qt::Key_Return : Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Talen, HelpVenster, ::testing::Values(1, 2));

}  // namespace
