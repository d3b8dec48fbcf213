// A whole game in the real window: a person against the strong computer. The person plays as a
// simple newcomer would: throws, buys what it lands on, goes on with the turn, sells a street
// the computer asks for at the price printed on it, declares bankruptcy when it cannot pay a
// debt, answers every other question with Yes or its first button and closes every other window.
// The game must come to its end with one of them the winner, and the strong computer's requests
// must never leave the person's controls dead.

#include "uisupport/venstertafel.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The person: a step every few milliseconds.
struct Beginner {
    Speeltafel& t;
    int mens;  // the person's seat
    QTimer timer;
    int zetten = 0;
    QStringList berichten;  // the text of every message box, in order
    QPointer<QMessageBox> laatsteBox;
    int verzoeken = 0;      // the computer's requests answered with a price
    bool onderweg = false;  // a click is queued and not yet made
    Beginner(Speeltafel& tafel, int stoel) : t(tafel), mens(stoel) {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { stap(); });
        timer.start();
    }
    // Queued: what the click opens runs in the window's own loop, where this timer still ticks;
    // a click from inside the timer would block it until that closes. One at a time, so no
    // second click lands on a button the first one has hidden.
    void klik(QAbstractButton* b) {
        onderweg = true;
        QMetaObject::invokeMethod(
            b,
            [this, b] {
                onderweg = false;
                b->click();
            },
            Qt::QueuedConnection);
    }
    void stap() {
        if (onderweg) return;
        QWidget* modaal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modaal)) {
            if (box == laatsteBox) return;  // answered already, the click is on its way
            laatsteBox = box;
            berichten << box->text();
            QAbstractButton* ja = box->button(QMessageBox::Yes);
            klik(ja ? ja : box->buttons().first());
            return;
        }
        if (auto* d = qobject_cast<QDialog*>(modaal)) {
            d->reject();
            return;
        }
        const Spel& sp = t.g.spel;
        if (sp.spelbezig != 1) return;
        // The computer asks for one of the person's streets: the person names its price.
        if (sp.ruilstand[4] == 3 && t.knop(Knop::volgenderuilknop)->isVisible()) {
            if (t.w->ruiltekst()->text().isEmpty()) {
                int prijs = 0;
                for (int s = 1; s <= kVelden; ++s)
                    if (sp.ruilmerk[size_t(s)] != 0 && sp.eigenaar[size_t(s)] == mens)
                        prijs = t.g.bord.prijs[size_t(s)];
                typ(QString::number(prijs * t.g.inst.geldfactor));
            }
            ++verzoeken;
            klik(t.knop(Knop::volgenderuilknop));
            return;
        }
        if (sp.beurt != mens) return;
        for (Knop k : {Knop::koopja, Knop::gooiknop, Knop::volgendeknop}) {
            QPushButton* b = t.knop(k);
            if (b->isVisible() && b->isEnabled()) {
                if (k == Knop::koopja && !betaalt(sp)) continue;
                ++zetten;
                klik(b);
                return;
            }
        }
    }
    // The action button buys, pays the jail fine or, in a debt the person cannot pay, declares
    // bankruptcy. The person buys and pays only with the cash for it, as anyone looking at their
    // money would.
    bool betaalt(const Spel& sp) const {
        if (sp.schuldmodus == 1) return true;
        const double geld = sp.spelergeld[size_t(mens)];
        const int plek = sp.spelerplek[size_t(mens)];
        if (plek == 0) return geld >= 50;
        return plek >= 1 && plek <= kVelden && geld >= t.g.bord.prijs[size_t(plek)];
    }
    // Typed into the give box key by key, as a person types it.
    void typ(const QString& tekst) {
        QLineEdit* vak = t.w->ruiltekst();
        vak->setFocus();
        for (QChar c : tekst) {
            QKeyEvent toets(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - u'0'), Qt::NoModifier,
                            QString(c));
            QApplication::sendEvent(vak, &toets);
        }
    }
};

TEST(Sterkspel, APersonAgainstTheStrongComputerPlaysToTheEnd) {
    qputenv("PULSE_SERVER", "unix:/nonexistent/kavelrij-test/native");
    {
        Speeltafel t(5);
        Instellingen inst = testinstellingen(1, 1, 1);
        inst.computersnel = 1;
        ASSERT_TRUE(t.start(
            inst, {{QStringLiteral("Anna"), false, false}, {QStringLiteral("Robo"), true, true}}));
        t.scherm->kaartenWeg = true;
        t.knop(Knop::afsluitknop)->click();
        ASSERT_EQ(t.g.spel.spelbezig, 1);
        ASSERT_EQ(t.g.spel.strategie[2], uint8_t(Strategie::sterk));
        ASSERT_EQ(t.g.spel.computerspeler[1], 0);
        Beginner anna(t, 1);
        ASSERT_TRUE(wachtTot([&] { return t.g.spel.spelbezig == 0; }, 120000))
            << "round " << t.g.spel.ronde << " after two minutes, " << anna.zetten
            << " moves of the person, " << anna.verzoeken << " requests answered";
        // The game ended with one of the two announced as the winner.
        const QRegularExpression gewonnen(QStringLiteral("^(Anna|Robo) heeft GEWONNEN!!!$"));
        const QStringList winst = anna.berichten.filter(gewonnen);
        ASSERT_EQ(winst.size(), 1) << anna.berichten.join(u'|').toStdString();
        EXPECT_GT(t.g.spel.ronde, 1);
        EXPECT_GT(anna.zetten, 10);  // the person did play
        std::printf(
            "the game ended in round %d after %d moves, %d answered requests and %d "
            "messages; %s\n",
            int(t.g.spel.ronde), anna.zetten, anna.verzoeken, int(anna.berichten.size()),
            qPrintable(winst.first()));
        bewaarSchermafdruk(*t.w, QStringLiteral("sterkspel-einde.png"));
    }
    qunsetenv("PULSE_SERVER");
}

}  // namespace
