// Saving and loading through the real window: the menu, Qt's own file dialogs in the game's
// language, the overwrite and leave-the-game questions, and a game that comes back field for
// field.

#include "engine/engine.h"
#include "engine/kansfonds.h"
#include "engine/nieuwspel.h"
#include "state/game.h"
#include "state/random.h"
#include "storage/instellingen.h"
#include "storage/linefile.h"
#include "storage/spelbestand.h"
#include "ui/mainwindow.h"
#include "ui/qtscherm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace {

// The real port with the new-game window filled in through its model (Anna against Robo), and
// the card window closed at once.
class TweeSpelers : public QtScherm {
  public:
    using QtScherm::QtScherm;
    void toon(VensterModel& model) override {
        if (model.soort() == Venster::Kansfonds) {
            static_cast<Kansfonds&>(model).okClick();  // a card is read and put away
            return;
        }
        if (model.soort() != Venster::Nieuwspel) {
            QtScherm::toon(model);
            return;
        }
        auto& n = static_cast<Nieuwspel&>(model);
        for (int i = 1; i <= Nieuwspel::kStoelen; ++i)
            n.check1Click(i, i <= 2);
        n.naampjeChange(1, QStringLiteral("Anna"));
        n.mensClick(1);
        n.naampjeChange(2, QStringLiteral("Robo"));
        n.compuClick(2);
        n.command1Click();
    }
};

bool wachtTot(const std::function<bool()>& klaar, int ms = 8000) {
    QElapsedTimer klok;
    klok.start();
    while (!klaar()) {
        if (klok.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

void bewaarSchermafdruk(QWidget& w, const QString& naam) {
    const QByteArray dir = qgetenv("KAVELRIJ_SCREENSHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    w.grab().save(QString::fromLocal8Bit(dir) + u'/' + naam);
}

// Answers the modal windows that open, one action each, in order. An action that does not fit
// the window returns false and is tried again on the next one. A window left unanswered for long
// is closed, so that a test fails instead of hanging.
class Beantwoorder {
  public:
    using Actie = std::function<bool(QWidget*)>;
    explicit Beantwoorder(std::deque<Actie> acties) : acties_(std::move(acties)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible() || w->property("beantwoord").toBool()) return;
            // A file dialog that is still reading its folder may not take the name yet: the
            // action counts once the window has closed, and is tried again until then.
            if (!acties_.empty() && acties_.front()(w) && !w->isVisible()) {
                w->setProperty("beantwoord", true);
                acties_.pop_front();
                wacht_.invalidate();
                return;
            }
            if (!wacht_.isValid()) wacht_.start();
            if (wacht_.elapsed() > 10000) {
                ADD_FAILURE() << "unanswered window " << w->metaObject()->className();
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
                wacht_.invalidate();
            }
        });
        timer_.start();
    }
    bool klaar() const { return acties_.empty(); }

  private:
    std::deque<Actie> acties_;
    QTimer timer_;
    QElapsedTimer wacht_;
};

// Picks `pad` in the file dialog (after a screenshot, when asked for) and accepts it; an empty
// `pad` cancels the dialog.
Beantwoorder::Actie kiesBestand(const QString& pad, QString* titel = nullptr,
                                QString* annuleer = nullptr, const QString& afdruk = {}) {
    return [=](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d) return false;
        if (titel) *titel = d->windowTitle();
        if (annuleer) *annuleer = d->labelText(QFileDialog::Reject);
        if (!afdruk.isEmpty()) bewaarSchermafdruk(*d, afdruk);
        if (pad.isEmpty()) {
            d->reject();
        } else {
            // Typed into the name box, as a player does. (selectFile leaves the box alone once
            // it has the keyboard focus, so whether it took the name depended on how soon the
            // window got the focus.)
            auto* naam = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!naam) {
                ADD_FAILURE() << "no name box in the file dialog";
                d->reject();
                return true;
            }
            naam->setText(pad);
            QMetaObject::invokeMethod(d, "accept");
        }
        return true;
    };
}

// Clicks the button with this caption in a message box.
Beantwoorder::Actie klik(const QString& knop, QString* tekst = nullptr) {
    return [=](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        if (tekst) *tekst = box->text();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text().remove(u'&') == knop) {
                b->click();
                return true;
            }
        }
        ADD_FAILURE() << "no button " << knop.toStdString();
        box->reject();
        return true;
    };
}

struct Speeltafel {
    QTemporaryDir dir;
    Game g;
    Random random{11};
    std::unique_ptr<TweeSpelers> scherm;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<MainWindow> w;

    void start(int taal) {
        Instellingen inst;
        zetStandaardInstellingen(inst, taal);
        inst.loopinterval = 5;
        inst.computerinterval = 10;
        inst.geluid = 0;
        ASSERT_TRUE(writeLineFile(dir.filePath("kavelrij.ini"),
                                  instellingenRegels(inst, QStringLiteral("Kavelrij 4.2"))));
        scherm = std::make_unique<TweeSpelers>(g);
        engine = std::make_unique<Engine>(g, *scherm, random);
        engine->main(dir.path());
        w = std::make_unique<MainWindow>(*engine, *scherm);
        w->laad();
        w->show();
        QApplication::processEvents();
    }
    QPushButton* knop(Knop k) const { return w->knop(k); }
    void menu(Menu m) { w->menuAction(m)->trigger(); }
    bool annasBeurt() const {
        return g.spel.beurt == 1 && g.frm.beurtbegin == 1 && knop(Knop::gooiknop)->isVisible();
    }
    // Anna throws and ends her turn; Robo plays his by the timers; the dice come back to Anna.
    void speelRonde(int a, int b) {
        random.queueDice({a, b});
        knop(Knop::gooiknop)->click();
        ASSERT_TRUE(wachtTot([&] {
            return knop(Knop::volgendeknop)->isVisible() || knop(Knop::koopja)->isVisible();
        }));
        if (knop(Knop::koopja)->isVisible() && g.spel.spelergeld[1] > 400)
            knop(Knop::koopja)->click();  // buy it
        if (!knop(Knop::volgendeknop)->isVisible()) knop(Knop::volgendeknop)->click();
        ASSERT_TRUE(wachtTot([&] { return knop(Knop::volgendeknop)->isVisible(); }));
        knop(Knop::volgendeknop)->click();
        ASSERT_TRUE(wachtTot([&] { return annasBeurt(); }, 20000));
    }
};

TEST(Bewaarvenster, AGameSavedThroughTheMenuComesBackFieldForField) {
    Speeltafel t;
    t.start(1);
    t.knop(Knop::afsluitknop)->click();
    ASSERT_EQ(t.g.spel.spelbezig, 1);
    t.speelRonde(1, 2);
    t.g.spel.spelergeld[1] += 0.5f;  // a fraction, as some boards' cards leave
    const Spelstand bewaard = spelstandVan(t.g.spel);
    const QString balk = t.w->balk()->text();

    // Save as "potje": the dialog is Qt's own, in Dutch, and ".mp" is added.
    QString titel, annuleer;
    {
        Beantwoorder b(
            {kiesBestand(t.dir.filePath("potje"), &titel, &annuleer, "bestand-opslaan-nl.png")});
        t.menu(Menu::menuopslaan);
        EXPECT_TRUE(b.klaar());
    }
    EXPECT_EQ(titel, "Spel opslaan");
    EXPECT_EQ(annuleer, "Annuleren");
    ASSERT_TRUE(QFile::exists(t.dir.filePath("potje.mp")));

    // Saving again under the same name asks first; No brings the dialog back, Cancel stops.
    {
        QString vraag;
        Beantwoorder b({kiesBestand(t.dir.filePath("potje.mp")), klik("Nee", &vraag),
                        kiesBestand(t.dir.filePath("potje.mp")), klik("Annuleren")});
        t.menu(Menu::menuopslaan);
        EXPECT_TRUE(b.klaar());
        EXPECT_EQ(vraag, "Wilt u het bestaande spel overschrijven?");
    }

    // The game goes on: another round, so the state differs from the file.
    t.speelRonde(2, 3);
    ASSERT_NE(spelstandVan(t.g.spel), bewaard);

    // Load it back: leave the running game, pick the file.
    {
        QString vraag;
        Beantwoorder b({klik("Ja", &vraag), kiesBestand(t.dir.filePath("potje.mp"), &titel,
                                                        &annuleer, "bestand-laden-nl.png")});
        t.menu(Menu::menuLaden);
        EXPECT_TRUE(b.klaar());
        EXPECT_EQ(vraag, "Wilt u het bestaande potje verlaten?");
    }
    EXPECT_EQ(titel, "Open");
    EXPECT_EQ(spelstandVan(t.g.spel), bewaard);
    EXPECT_TRUE(t.annasBeurt());
    EXPECT_EQ(t.w->tekstveld1()->text(), "Anna is aan de beurt.");
    EXPECT_EQ(t.w->balk()->text(), balk);
    EXPECT_EQ(t.w->focusWidget(), t.knop(Knop::gooiknop));

    // And the loaded game plays on.
    t.speelRonde(1, 3);
}

TEST(Bewaarvenster, TheFileDialogsSpeakEnglishInAnEnglishGame) {
    Speeltafel t;
    t.start(2);
    t.knop(Knop::afsluitknop)->click();
    ASSERT_EQ(t.g.spel.spelbezig, 1);
    QString titel, annuleer;
    {
        Beantwoorder b({kiesBestand({}, &titel, &annuleer, "bestand-opslaan-en.png")});
        t.menu(Menu::menuopslaan);
        EXPECT_TRUE(b.klaar());
    }
    EXPECT_EQ(titel, "Save game");
    EXPECT_EQ(annuleer, "Cancel");
    EXPECT_TRUE(QDir(t.dir.path()).entryList({"*.mp"}, QDir::Files).isEmpty());
    {
        Beantwoorder b({klik("Yes"), kiesBestand({}, &titel, &annuleer, "bestand-laden-en.png")});
        t.menu(Menu::menuLaden);
        EXPECT_TRUE(b.klaar());
    }
    EXPECT_EQ(titel, "Open");
    EXPECT_TRUE(t.annasBeurt());
}

}  // namespace
