#include "engine/kansfonds.h"
#include "engine/nieuwspel.h"
#include "engine/taalkies.h"
#include "passing/tafel.h"
#include "support/fake_scherm.h"
#include "text/taalbestandkies.h"
#include "ui/bordview.h"
#include "ui/kansfonds/kansfondsdialog.h"
#include "ui/nieuwspel/nieuwspeldialog.h"
#include "ui/schermpassing.h"
#include "ui/scorepaneel.h"
#include "ui/speelvlak.h"
#include "ui/vensters.h"
#include "variant/spelvariantkies.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QRect vlak() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

std::string tekst(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// The window, frame and all, lies inside the part of the screen windows may use.
void verwachtOpScherm(const QWidget& w, const char* wat) {
    EXPECT_TRUE(vlak().contains(w.frameGeometry()))
        << wat << " " << tekst(w.frameGeometry()) << " on " << tekst(vlak());
}

// A control the player can see lies wholly inside `binnen` (in window pixels) and has at least
// the room its caption asks for.
void verwachtHeel(const QWidget* c, const QRect& binnen) {
    const QRect r(c->mapTo(c->window(), QPoint(0, 0)), c->size());
    EXPECT_TRUE(binnen.contains(r))
        << c->objectName().toStdString() << " " << tekst(r) << " outside " << tekst(binnen);
    if (qobject_cast<const QPushButton*>(c) || qobject_cast<const QCheckBox*>(c)) {
        EXPECT_GE(c->width(), c->minimumSizeHint().width()) << c->objectName().toStdString();
        EXPECT_GE(c->height(), c->minimumSizeHint().height()) << c->objectName().toStdString();
    }
}

// Everything the column shows is in view and whole, and so are the score panel's rows.
void verwachtKolomHeel(MainWindow& w) {
    QWidget* kolom = w.knoppenkolom();
    const QRect venster = w.rect();
    const QRect k(kolom->mapTo(&w, QPoint(0, 0)), kolom->size());
    EXPECT_TRUE(venster.contains(k)) << "column " << tekst(k);
    for (QWidget* c : kolom->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(&w)) continue;
        if (qobject_cast<QPushButton*>(c) || qobject_cast<QCheckBox*>(c) ||
            qobject_cast<QLineEdit*>(c) || qobject_cast<QLabel*>(c))
            verwachtHeel(c, k);
    }
    const QRect bord(w.bord()->mapTo(&w, QPoint(0, 0)), w.bord()->size());
    EXPECT_TRUE(venster.contains(bord)) << "board " << tekst(bord);
    EXPECT_GE(w.bord()->width(), Speelvlak::kMinBord - 20);
}

// Shows every control the column has, as the worst case of what the game may ask for.
void toonAlles(Tafel& t) {
    Bediening& b = t.engine->bediening();
    for (KnopStand& k : b.knoppen) {
        k.zichtbaar = true;
        if (k.caption.isEmpty()) k.caption = QStringLiteral("Voorstel doen");
    }
    b.ruiltekstZichtbaar = b.ruiltekst2Zichtbaar = true;
    b.ruilvaluta = b.ruilvaluta2 = QStringLiteral("f");
    b.ruilvakjeZichtbaar = true;
    t.w->sync();
    QApplication::processEvents();
}

TEST(Venster, OpensLargeButInsideTheScreenAndCanBeMadeSmallEnough) {
    Tafel t;
    t.start();
    verwachtOpScherm(*t.w, "main window");
    // It uses the screen: most of its height.
    EXPECT_GE(t.w->frameGeometry().height(), vlak().height() * 8 / 10);
    // The smallest window, with a title bar, fits the smallest screen of all these (1280 x 720
    // at scale 2 leaves 640 x 360).
    const QSize minst = t.w->minimumSizeHint();
    EXPECT_LE(minst.width() + 8, 640);
    EXPECT_LE(minst.height() + 34, 360);
    EXPECT_LE(minst.width() + 8, vlak().width());
    EXPECT_LE(minst.height() + 34, vlak().height());
    bewaarSchermafdrukVoorScherm(*t.w, QStringLiteral("leeg.png"));
}

TEST(Venster, PlaysATurnWithEveryControlInViewAndNeverGrows) {
    Tafel t;
    t.start();
    const QSize maat = t.w->size();
    verwachtKolomHeel(*t.w);
    t.nieuwSpel();
    ASSERT_EQ(t.g.spel.spelbezig, 1);
    EXPECT_EQ(t.w->size(), maat);
    verwachtKolomHeel(*t.w);
    // Anna throws 1 + 2 and lands on a street for sale.
    t.random.queueDice({1, 2});
    t.enter();
    ASSERT_TRUE(t.knop(Knop::koopja)->isVisible());
    EXPECT_EQ(t.w->size(), maat);
    verwachtKolomHeel(*t.w);
    bewaarSchermafdrukVoorScherm(*t.w, QStringLiteral("beurt.png"));
    t.enter();  // buys
    EXPECT_EQ(t.g.spel.eigenaar[4], 1);
    t.enter();  // next: Bert
    EXPECT_EQ(t.g.spel.beurt, 2);
    EXPECT_EQ(t.w->size(), maat);
    verwachtKolomHeel(*t.w);

    // Whatever the game may show at once still fits, at the default size and at the smallest.
    toonAlles(t);
    EXPECT_EQ(t.w->size(), maat);
    verwachtKolomHeel(*t.w);
    bewaarSchermafdrukVoorScherm(*t.w, QStringLiteral("alles.png"));
    t.w->resize(t.w->minimumSizeHint());
    QApplication::processEvents();
    EXPECT_EQ(t.w->size(), t.w->minimumSizeHint());
    verwachtKolomHeel(*t.w);
    bewaarSchermafdrukVoorScherm(*t.w, QStringLiteral("kleinst.png"));
}

TEST(Venster, ButtonsKeepTheirPlacesWhenOthersComeAndGo) {
    Tafel t;
    t.start();
    t.nieuwSpel();
    const QRect volgende = t.knop(Knop::volgendeknop)->geometry();
    const QRect hypo = t.knop(Knop::hypoknop)->geometry();
    t.random.queueDice({1, 2});
    t.enter();
    ASSERT_TRUE(t.knop(Knop::koopja)->isVisible());
    EXPECT_EQ(t.knop(Knop::volgendeknop)->geometry(), volgende);
    EXPECT_EQ(t.knop(Knop::hypoknop)->geometry(), hypo);
    t.enter();
    ASSERT_FALSE(t.knop(Knop::koopja)->isVisible());
    EXPECT_EQ(t.knop(Knop::volgendeknop)->geometry(), volgende);
    EXPECT_EQ(t.knop(Knop::hypoknop)->geometry(), hypo);
}

TEST(Venster, FocusGoesBackToTheNamedButtonAfterASideAction) {
    Tafel t;
    t.start();
    t.nieuwSpel();
    QPushButton* gooi = t.knop(Knop::gooiknop);
    ASSERT_EQ(t.w->focusWidget(), gooi);

    struct Zij {
        const char* wat;
        std::function<void()> doe;
    } const zijstappen[] = {
        {"click on a side button",
         [&] { QTest::mouseClick(t.knop(Knop::hypoknop), Qt::LeftButton); }},
        {"click on the check box",
         [&] { QTest::mouseClick(t.w->findChild<QCheckBox*>("ruilvakje"), Qt::LeftButton); }},
        {"side button by keyboard",
         [&] {
             t.knop(Knop::huiskoopknop)->setFocus();
             QTest::keyClick(t.knop(Knop::huiskoopknop), Qt::Key_Space);
         }},
        {"click on the board", [&] { QTest::mouseClick(t.w->bord(), Qt::LeftButton); }},
    };
    t.engine->bediening().ruilvakjeZichtbaar = true;
    t.w->sync();
    for (const Zij& z : zijstappen) {
        SCOPED_TRACE(z.wat);
        z.doe();
        QApplication::processEvents();
        EXPECT_EQ(t.w->focusWidget(), gooi);
    }
    // And Enter still rolls.
    t.random.queueDice({1, 2});
    t.enter();
    EXPECT_EQ(t.g.spel.spelerplek[1], 4);
    ASSERT_EQ(t.w->focusWidget(), t.knop(Knop::koopja));
    QTest::mouseClick(t.knop(Knop::verkoopknop), Qt::LeftButton);
    EXPECT_EQ(t.w->focusWidget(), t.knop(Knop::koopja));
}

TEST(Venster, RemembersItsSizePlaceAndMaximisedStateApartFromTheSettingsFile) {
    QRect eerder;
    {
        Tafel t;
        t.start();
        t.w->resize(t.w->minimumSizeHint() + QSize(40, 0));
        QApplication::processEvents();
        eerder = t.w->geometry();
        t.w->close();
        EXPECT_TRUE(QFile::exists(t.dir.filePath("kavelrij.ini")));
    }
    {
        Tafel t;
        t.start(2, 0, true);
        EXPECT_EQ(t.w->size(), eerder.size());
        EXPECT_FALSE(t.w->isMaximized());
        t.w->showMaximized();
        QApplication::processEvents();
        t.w->close();
    }
    {
        Tafel t;
        t.start(2, 0, true);
        EXPECT_TRUE(t.w->windowState() & Qt::WindowMaximized);
    }
    // A place from a larger screen is fitted to this one.
    MainWindow::vensterstand()->setValue(QStringLiteral("geometrie"),
                                         QRect(-500, 3000, 5000, 4000));
    MainWindow::vensterstand()->setValue(QStringLiteral("gemaximaliseerd"), false);
    {
        Tafel t;
        t.start(2, 0, true);
        verwachtOpScherm(*t.w, "window from a larger screen");
    }
}

TEST(Venster, OpensWhereItWasClosedAndWritesThatOnlyWhenItChanged) {
    const QString pad = MainWindow::vensterstand()->fileName();
    QRect eerder;
    {
        Tafel t;
        t.start();
        eerder = t.w->geometry();
        t.w->close();
    }
    ASSERT_TRUE(QFile::exists(pad));
    // A file from long ago: any write gives it today's time.
    const QDateTime lang(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC);
    const auto oudMaken = [&] {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(lang, QFileDevice::FileModificationTime));
    };
    const auto tijd = [&] { return QFileInfo(pad).fileTime(QFileDevice::FileModificationTime); };
    // Opened and closed again and again, it stays where it was: it does not creep by the width
    // of a frame each time.
    for (int keer = 1; keer <= 3; ++keer) {
        oudMaken();
        Tafel t;
        t.start(2, 0, true);
        EXPECT_EQ(tekst(t.w->geometry()), tekst(eerder)) << "opened again, time " << keer;
        t.w->close();
        EXPECT_EQ(tijd(), lang) << "closed where it opened, time " << keer;
    }
    // Moved, resized or maximised, and it is written.
    const std::function<void(MainWindow&)> veranderingen[] = {
        [](MainWindow& w) { w.resize(w.size() + QSize(30, 0)); },
        [](MainWindow& w) { w.move(w.pos() + QPoint(0, 12)); },
        [](MainWindow& w) { w.showMaximized(); },
    };
    for (const auto& verander : veranderingen) {
        oudMaken();
        Tafel t;
        t.start(2, 0, true);
        verander(*t.w);
        QApplication::processEvents();
        t.w->close();
        EXPECT_NE(tijd(), lang) << "change " << (&verander - veranderingen);
    }
}

// Every dialog the game has, shown over the main window: it fits the screen, and its own buttons
// are in view without scrolling.
TEST(Dialogen, FitTheScreenWithTheirButtonsInView) {
    Tafel t;
    t.start();
    int bekeken = 0;
    const auto bekijk = [&](QWidget* d, const QString& naam) {
        ++bekeken;
        SCOPED_TRACE(naam.toStdString());
        verwachtOpScherm(*d, "dialog");
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(d)) continue;
            bool rolt = false;
            for (QWidget* o = b->parentWidget(); o && o != d; o = o->parentWidget())
                rolt = rolt || qobject_cast<QAbstractScrollArea*>(o);
            // Buttons in a scrolling body are reached by scrolling; the others are in view.
            if (!rolt) verwachtHeel(b, d->rect());
        }
        bewaarSchermafdrukVoorScherm(*d, naam + QStringLiteral(".png"));
    };
    FakeScherm stil;

    // The new-game dialog, at its largest: six seats.
    {
        Nieuwspel model(t.g, stil, [] { return true; });
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<NieuwspelDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            bekijk(d, QStringLiteral("nieuwspel"));
            for (int i = 1; i <= 6; ++i)
                d->check1(i)->setChecked(true);
            d->command1()->click();
        });
        toonVenster(model, t.w.get());
        EXPECT_TRUE(model.gesloten);
    }
    // A card.
    {
        Spel& s = t.g.spel;
        s.aantalspelers = QStringLiteral("2");
        s.spelernaam[1] = QStringLiteral("Anna");
        s.beurt = 1;
        for (int dk = 1; dk <= 2; ++dk)
            for (int p = 1; p <= 16; ++p)
                s.kaartvolgorde[p][dk] = int16_t(p);
        s.kaartstapel = 1;
        s.kaartwijzer[1] = 13;
        s.spelerplek[1] = 8;
        Kansfonds model(t.g, stil);
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            bekijk(d, QStringLiteral("kaart"));
            static_cast<QDialog*>(d)->reject();
        });
        toonVenster(model, t.w.get());
    }
    // The choices of board and language file, and the first-start language question.
    {
        Spelvariantkies model(t.g, stil, [] { return true; });
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            bekijk(d, QStringLiteral("spelvariantkies"));
            static_cast<QDialog*>(d)->reject();
        });
        toonVenster(model, t.w.get());
    }
    {
        Taalbestandkies model(t.g, stil, [] { return true; });
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            bekijk(d, QStringLiteral("taalbestandkies"));
            static_cast<QDialog*>(d)->reject();
        });
        toonVenster(model, t.w.get());
    }
    {
        Taalkies model;
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            bekijk(d, QStringLiteral("taalkies"));
            d->findChild<QPushButton*>(QStringLiteral("Command1_0"))->click();
        });
        toonVenster(model, t.w.get());
    }
    // A long message.
    {
        QtScherm echt(t.g);
        echt.setParentWidget(t.w.get());
        // A message box sizes itself as it shows and is fitted to the screen right after; it is
        // looked at once that has happened.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(d, nullptr);
                bekijk(d, QStringLiteral("bericht"));
                d->buttons().first()->click();
            });
        });
        // Three times the longest message the game has.
        QString lang;
        for (int i = 0; i < 3; ++i)
            lang += QStringLiteral(
                "Anna, je kunt niet betalen!!! Je bent f 12.500 schuldig aan "
                "Bert. Je kunt extra geld proberen te krijgen, bezit weggeven "
                "of jezelf failliet verklaren. ");
        echt.bericht(lang, QStringLiteral("Kavelrij"), Knoppen::JaNeeAnnuleer, Icoon::Vraag);
    }
    EXPECT_EQ(bekeken, 6);
}

}  // namespace

namespace {

TEST(Venster, TheMessageAndTheDiceLetTheMouseThroughToTheBoard) {
    Tafel t;
    t.start();
    t.nieuwSpel();
    t.random.queueDice({1, 2});
    t.enter();
    for (QWidget* boven : {static_cast<QWidget*>(t.w->tekstveld1()), t.w->dobbels()}) {
        ASSERT_TRUE(boven->isVisible()) << boven->objectName().toStdString();
        const QPoint midden = boven->mapTo(t.w.get(), boven->rect().center());
        EXPECT_EQ(t.w->childAt(midden), t.w->bord()) << boven->objectName().toStdString();
    }
    // Over the message the status bar names the round, as elsewhere in the middle.
    t.w->balk()->clear();
    QTest::mouseMove(t.w->bord(), t.w->tekstveld1()->geometry().center());
    QApplication::processEvents();
    EXPECT_EQ(t.w->balk()->text(), "Ronde:  1");
}

// Whether the message, in letters of `px` pixels, fits its place over the board with the room
// its frame takes on each side.
bool berichtPast(const QLabel& bericht, int px) {
    QFont f = bericht.font();
    f.setPixelSize(px);
    const int marge = 2 * (int(std::lround(0.3 * px)) + 1);
    const QRect nodig =
        QFontMetrics(f).boundingRect(QRect(0, 0, bericht.width() - marge, 100000),
                                     Qt::TextWordWrap | Qt::AlignCenter, bericht.text());
    return nodig.height() + marge <= bericht.height();
}

TEST(Venster, TheMessageShowsInTheLargestLettersThatFitWhateverSizesPassedWhileItWasHidden) {
    Tafel t;
    t.start();
    QLabel* bericht = t.w->tekstveld1();
    ASSERT_TRUE(bericht->isHidden());
    Bediening& b = t.engine->bediening();
    const QString lang = QStringLiteral(
                             "Anna heeft de Kalverstraat gekocht en betaalt nu de huur van drie "
                             "huizen aan Bert, die daarmee genoeg heeft om zijn hypotheek af te "
                             "lossen en nog een hotel te bouwen. ")
                             .repeated(3);
    struct Geval {
        QSize venster;
        QString tekst;
    };
    const Geval gevallen[] = {
        {{900, 640}, lang},
        {{1200, 900}, lang},
        {{700, 500}, QStringLiteral("Anna is aan de beurt.")},
        {{1100, 800}, QStringLiteral("Anna is aan de beurt.")},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(tekst(QRect(QPoint(), geval.venster)) + " " + geval.tekst.toStdString());
        // Hidden, the window passes through sizes nobody sees the message at.
        b.tekstveld1Zichtbaar = false;
        t.w->sync();
        for (const QSize& tussen :
             {QSize(800, 560), geval.venster + QSize(90, 60), geval.venster}) {
            t.w->resize(tussen);
            QApplication::processEvents();
        }
        b.tekstveld1 = geval.tekst;
        b.tekstveld1Zichtbaar = true;
        t.w->sync();
        QApplication::processEvents();
        ASSERT_TRUE(bericht->isVisible());
        const double schaal = t.w->bord()->schaal();
        const int hoogste = int(std::lround(std::max(8.0, 14.0 * schaal)));
        const int px = bericht->font().pixelSize();
        EXPECT_LE(px, hoogste);
        EXPECT_TRUE(berichtPast(*bericht, px)) << px;
        if (px < hoogste) {
            EXPECT_FALSE(berichtPast(*bericht, px + 1)) << px;
        }
        if (geval.tekst == lang) {
            EXPECT_LT(px, hoogste);
        } else {
            EXPECT_EQ(px, hoogste);
        }
        // Shown, it follows the board to the next size at once.
        t.w->resize(geval.venster + QSize(150, 100));
        QApplication::processEvents();
        const int groter = int(std::lround(std::max(8.0, 14.0 * t.w->bord()->schaal())));
        const int nu = bericht->font().pixelSize();
        EXPECT_TRUE(berichtPast(*bericht, nu)) << nu;
        if (nu < groter) {
            EXPECT_FALSE(berichtPast(*bericht, nu + 1)) << nu;
        } else {
            EXPECT_EQ(nu, groter);
        }
    }
}

// The column's letters as they were always chosen: down from the board's size one at a time
// until the column fits, and the smallest size when none does.
int letterStapVoorStap(int hoogste, QSize ruimte, const std::function<QSize(int)>& meet) {
    int px = std::max(hoogste, Speelvlak::kMinLetter);
    for (;; --px) {
        const QSize m = meet(px);
        if (px <= Speelvlak::kMinLetter) break;
        if (m.width() <= ruimte.width() && m.height() <= ruimte.height()) break;
    }
    return px;
}

TEST(Speelvlak, ChoosesTheLettersAStepByStepWalkDownWouldChooseAndLeavesThemSet) {
    // Columns whose minimum size grows with the letters, the way text does: a width and a
    // height per pixel on top of a fixed part, in steps now and then, against room of all kinds.
    struct Kolom {
        double breed, vastBreed, hoog, vastHoog;
    };
    const Kolom kolommen[] = {
        {33, 0, 30, 20}, {28.5, 40, 12, 200}, {10, 200, 35, 0}, {60, 5, 60, 5}, {1, 0, 1, 0}};
    const QSize ruimtes[] = {{277, 493}, {260, 270}, {100, 100}, {500, 300}, {900, 900}, {0, 0}};
    for (const Kolom& k : kolommen)
        for (const QSize ruimte : ruimtes)
            for (int hoogste = 5; hoogste <= 23; ++hoogste)
                for (int verwacht = 0; verwacht <= 25; verwacht += 1) {
                    const auto maat = [&](int px) {
                        // Rounded up and in steps of 3 pixels, as hinted text widths may jump.
                        return QSize(int(std::ceil(k.breed * px + k.vastBreed)) / 3 * 3,
                                     int(std::ceil(k.hoog * px + k.vastHoog)));
                    };
                    std::vector<int> gemeten;
                    const int gekozen =
                        Speelvlak::kiesLetter(hoogste, verwacht, ruimte, [&](int px) {
                            gemeten.push_back(px);
                            return maat(px);
                        });
                    const std::string waar = "column " + std::to_string(&k - kolommen) + " room " +
                                             tekst(QRect(QPoint(), ruimte)) + " from " +
                                             std::to_string(hoogste) + " expecting " +
                                             std::to_string(verwacht);
                    EXPECT_EQ(gekozen, letterStapVoorStap(hoogste, ruimte, maat)) << waar;
                    ASSERT_FALSE(gemeten.empty()) << waar;
                    // The letters left on the column are the ones chosen.
                    EXPECT_EQ(gemeten.back(), gekozen) << waar;
                    for (int px : gemeten) {
                        EXPECT_GE(px, Speelvlak::kMinLetter) << waar;
                        EXPECT_LE(px, std::max(hoogste, Speelvlak::kMinLetter)) << waar;
                    }
                }
}

TEST(Venster, ColumnLettersAreTheLargestThatFitAtEverySizeInBothLanguages) {
    Tafel t;
    t.start();
    Speelvlak* vlak = t.w->speelvlak();
    const auto verwachtZoStapVoorStap = [&](const char* wat) {
        const int gekozen = vlak->letterPixels();
        const int bord = t.w->bord()->width();
        const QSize ruimte(t.w->knoppenkolom()->width(), bord);
        const int stap = letterStapVoorStap(Speelvlak::kolomLetter(bord), ruimte,
                                            [&](int px) { return vlak->kolomMinimum(px); });
        EXPECT_EQ(gekozen, stap) << "window " << tekst(QRect(QPoint(), t.w->size())) << " " << wat;
        vlak->kolomMinimum(gekozen);
    };
    // The first letters, as the window opens.
    verwachtZoStapVoorStap("as opened");
    const QSize kleinst = t.w->minimumSizeHint();
    // Up and down, narrow and wide: each size starts from the letters the one before chose.
    const QSize maten[] = {{1000, 720}, kleinst,     {760, 560}, {1400, 1000}, {2400, 1500},
                           {900, 650},  {1300, 500}, {620, 900}, {1800, 1200}, {1100, 800}};
    for (const bool alles : {false, true}) {
        if (alles) toonAlles(t);
        for (const Menu taal : {Menu::menutaaltje1, Menu::menutaaltje2}) {
            t.w->menuAction(taal)->trigger();
            for (const QSize& maat : maten) {
                t.w->resize(maat.expandedTo(kleinst));
                QApplication::processEvents();
                verwachtZoStapVoorStap(taal == Menu::menutaaltje1
                                           ? (alles ? "all, first language" : "first language")
                                           : (alles ? "all, second language" : "second language"));
            }
        }
    }
}

// One start of the program that keeps its column's letters in `map`: `voor` before it starts,
// `zet` after its Load. The window is narrow for its height and every control of the column
// shows, so that the column's letters are bounded by its room. Gives the letters it chose, how many
// sizes it gave the column to choose them, and the size a walk down from the top would choose
// there.
struct LetterStart {
    int px = 0, zettingen = 0, stap = 0, hoogste = 0;
};
LetterStart startMetBewaardeLetters(const QString& map, const std::function<void()>& voor,
                                    const std::function<void(Tafel&)>& zet) {
    if (voor) voor();
    Tafel t;
    t.voorTonen = [&](MainWindow& w) {
        w.zetBewaarmap(map);
        w.resize(800, 600);
        toonAlles(t);
        if (zet) zet(t);
    };
    t.start();
    LetterStart s;
    if (!t.w) return s;
    Speelvlak* vlak = t.w->speelvlak();
    s.px = vlak->letterPixels();
    s.zettingen = vlak->letterzettingen();
    const int bord = t.w->bord()->width();
    s.hoogste = Speelvlak::kolomLetter(bord);
    s.stap = letterStapVoorStap(s.hoogste, QSize(t.w->knoppenkolom()->width(), bord),
                                [&](int px) { return vlak->kolomMinimum(px); });
    return s;
}

TEST(Venster, ColumnLettersKeptFromTheStartBeforeAreMeasuredAloneOnlyWhileAllTheyHangOnIsTheSame) {
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString bestand = map.path() + QStringLiteral("/kolomletters.bin");
    // A first start proves that the size above its letters does not fit, and keeps them.
    const LetterStart eerst = startMetBewaardeLetters(map.path(), {}, {});
    ASSERT_LT(eerst.px, eerst.hoogste) << "the column must fit below its top size to tell";
    EXPECT_EQ(eerst.px, eerst.stap);
    EXPECT_GE(eerst.zettingen, 2);
    ASSERT_TRUE(QFile::exists(bestand));
    // The next start gives the column those letters straight away.
    const LetterStart weer = startMetBewaardeLetters(map.path(), {}, {});
    EXPECT_EQ(weer.px, eerst.px);
    EXPECT_EQ(weer.stap, eerst.px);
    EXPECT_EQ(weer.zettingen, 1);

    const QFont font = QApplication::font();
    struct Verandering {
        const char* wat;
        std::function<void()> voor;
        std::function<void(Tafel&)> zet;
    };
    const Verandering veranderingen[] = {
        {"room", {}, [](Tafel& t) { t.w->resize(760, 560); }},
        {"a player's name",
         {},
         [](Tafel& t) {
             t.w->scorepaneel()->naamhok(1)->setText(QStringLiteral("Wilhelmina-Johanna"));
         }},
        {"a caption",
         {},
         [](Tafel& t) { t.knop(Knop::hypoknop)->setText(QStringLiteral("Hypotheek nemen")); }},
        {"the language", {}, [](Tafel& t) { t.w->menuAction(Menu::menutaaltje2)->trigger(); }},
        {"the font",
         [&] {
             QFont vet = font;
             vet.setBold(true);
             QApplication::setFont(vet);
         },
         {}},
    };
    for (const Verandering& v : veranderingen) {
        SCOPED_TRACE(v.wat);
        // Changed, the letters are chosen as ever, and then kept.
        const LetterStart anders = startMetBewaardeLetters(map.path(), v.voor, v.zet);
        EXPECT_EQ(anders.px, anders.stap);
        if (anders.px < anders.hoogste) {
            EXPECT_GE(anders.zettingen, 2);
        }
        const LetterStart andersWeer = startMetBewaardeLetters(map.path(), v.voor, v.zet);
        EXPECT_EQ(andersWeer.px, anders.px);
        EXPECT_EQ(andersWeer.stap, anders.px);
        EXPECT_EQ(andersWeer.zettingen, 1);
        QApplication::setFont(font);
        // Back as it was, the letters kept are those of the change, so they are chosen anew.
        const LetterStart terug = startMetBewaardeLetters(map.path(), {}, {});
        EXPECT_EQ(terug.px, eerst.px);
        EXPECT_GE(terug.zettingen, 2);
    }
}

TEST(Venster, QtsOwnWindowsSpeakTheGamesLanguage) {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_nl.qm")))
        GTEST_SKIP() << "Qt's Dutch translation is not installed";
    Tafel t;
    t.start();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuleren");
    t.w->menuAction(Menu::menutaaltje2)->trigger();
    ASSERT_EQ(t.g.inst.taal, 2);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    t.w->menuAction(Menu::menutaaltje1)->trigger();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuleren");
}

}  // namespace
