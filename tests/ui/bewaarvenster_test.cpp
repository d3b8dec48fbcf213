// Saving and loading through the real window: the menu, Qt's own file dialogs in the game's
// language, the overwrite and leave-the-game questions, and a game that comes back field for
// field.

#include "storage/spelbestand.h"
#include "uisupport/venstertafel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace {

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

// Anna against Robo, a card window read and put away at once.
struct Bewaartafel : Speeltafel {
    void start(int taal) {
        ASSERT_TRUE(Speeltafel::start(testinstellingen(taal, 5, 10), annaEnRobo()));
        scherm->kaartenWeg = true;
    }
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
    Bewaartafel t;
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
    Bewaartafel t;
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
