// Two real windows on loopback: one hosts its game with a seat for a person elsewhere, the other
// joins that seat in its own language, answers its own questions, trades with the host's person
// and chats. Every wait is bounded.

#include "net/netwerkvenster.h"
#include "text/boodschap.h"
#include "ui/bordview.h"
#include "ui/geschiedenispaneel.h"
#include "ui/huiskoop/huiskoopdialog.h"
#include "ui/kaartjes/eigendomsbewijsview.h"
#include "ui/kaartjes/kaartjesdialog.h"
#include "uisupport/venstertafel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// Answers the modal windows of both programs as they come up: the join window with the host's
// address, a question with Yes (the join window's player buys and accepts what it is asked),
// any other box with OK. Records every box's text and which window it belonged to.
struct Antwoorder {
    QStringList berichten;
    quint16 poort = 0;
    QTimer timer;
    std::function<void(QMessageBox&)> bijVraag;  // a look at a question before it is answered
    Antwoorder() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            if (modal->objectName() == QStringLiteral("netmeedoen")) {
                vulMeedoenIn(*modal, poort, QStringLiteral("Bob"));
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            berichten << box->text();
            if (box->buttons().size() > 1 && bijVraag) bijVraag(*box);
            antwoordJa(*box);
        });
        timer.start();
    }
    bool gezien(const QString& stuk) const {
        for (const QString& b : berichten)
            if (b.contains(stuk)) return true;
        return false;
    }
};

// Runs `wat` on the modal dialog of type D as soon as it is open.
template <typename D>
void zodraOpen(std::function<void(D&)> wat) {
    QTimer::singleShot(0, [wat] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr) << "the expected window did not open";
        wat(*d);
    });
}

void kies(Speeltafel& t, int veld) {
    emit t.w->bord()->veldGekozen(veld);
}

bool heeftChat(Engine& e, const QString& van, const QString& tekst) {
    Geschiedenis& h = e.geschiedenis();
    for (int i = 0; i < h.aantal(); ++i)
        if (h.melding(i).soort == Geschiedenis::Soort::chat && h.melding(i).naam == van &&
            h.melding(i).tekst == tekst)
            return true;
    return false;
}

}  // namespace

TEST(Netwerkvensters, EenHostEnEenMeedoenerSpelenBeurtenMetEenRuilEnChat) {
    Antwoorder antwoord;
    // The host: Anna here, Bob elsewhere, in Dutch.
    Speeltafel host(11);
    ASSERT_TRUE(host.start(
        testinstellingen(1, 1, 10),
        {{.naam = QStringLiteral("Anna")}, {.naam = QStringLiteral("Bob"), .afstand = true}}));
    Netwerkvenster hostnet(*host.engine);
    hostnet.zetLuisteren(QHostAddress::LocalHost, 0);
    // A click that does not come fails the test within its waits, not after a person's time.
    hostnet.zetAntwoordtijd(15000);
    host.w->sync();
    QAction* hosten = host.w->menuAction(Menu::menunethosten);
    ASSERT_TRUE(hosten->isVisible() && hosten->isEnabled());
    EXPECT_EQ(hosten->text(), QStringLiteral("Netwerkspel &hosten..."));

    // Bob's own program, in English.
    Speeltafel bob(12);
    ASSERT_TRUE(bob.start(testinstellingen(2, 1, 10)));
    Netwerkvenster bobnet(*bob.engine);
    bob.w->sync();
    EXPECT_EQ(bob.w->menuAction(Menu::menunetmeedoen)->text(),
              QStringLiteral("&Join a network game..."));

    // Anna throws 1 + 2 to square 4; Bob 2 + 3 to the station on square 6.
    host.random.queueDice({1, 2, 2, 3});
    host.menu(Menu::menunethosten);
    ASSERT_NE(hostnet.tafel(), nullptr);
    EXPECT_TRUE(antwoord.gezien(QStringLiteral("poort %1").arg(hostnet.poort())));
    ASSERT_EQ(host.g.spel.aantal(), 2);
    ASSERT_TRUE(host.knop(Knop::gooiknop)->isVisible());
    EXPECT_TRUE(host.w->geschiedenis()->chatregel()->isVisible());

    antwoord.poort = hostnet.poort();
    bob.menu(Menu::menunetmeedoen);
    ASSERT_EQ(bobnet.speler(), 2);
    ASSERT_TRUE(wachtTot([&] { return bob.g.spel.spelernaam[1] == QStringLiteral("Anna"); }));
    // Bob's window shows the host's table, and none of its own buttons.
    EXPECT_FALSE(bob.knop(Knop::afsluitknop)->isVisible());
    EXPECT_FALSE(bob.knop(Knop::gooiknop)->isVisible());
    EXPECT_FALSE(bob.w->menuAction(Menu::menuNieuw)->isEnabled());
    EXPECT_TRUE(bob.w->geschiedenis()->isVisible());
    EXPECT_TRUE(bob.w->geschiedenis()->chatregel()->isVisible());
    bewaarSchermafdruk(*host.w, QStringLiteral("net-host-1-open.png"));
    bewaarSchermafdruk(*bob.w, QStringLiteral("net-join-1-aan-tafel.png"));

    // Anna's turn here: she throws and buys square 4. Bob's window shows her dice.
    host.knop(Knop::gooiknop)->click();
    ASSERT_TRUE(wachtTot([&] { return host.knop(Knop::koopja)->isVisible(); }));
    ASSERT_TRUE(wachtTot([&] {
        bob.w->sync();
        return bob.w->dobbels()->isVisible() && bob.engine->bediening().dobbel[1] == 1 &&
               bob.engine->bediening().dobbel[2] == 2;
    }));
    EXPECT_FALSE(bob.knop(Knop::gooiknop)->isVisible());
    host.knop(Knop::koopja)->click();
    ASSERT_EQ(host.g.spel.eigenaar[4], 1);
    ASSERT_TRUE(wachtTot([&] { return bob.g.spel.eigenaar[4] == 1; }));

    // Bob plays his turn in his own window: the host waits for his throw and for the end of his
    // turn, each a click on his buttons, live only then; the host's buttons rest meanwhile. (The
    // host's wait runs inside its click, so Bob's clicks come from a timer, as a person's would.)
    int worpen = 0, beeindigd = 0, bezitstap = 0;
    bool hypotheekGezien = false, afgelostGezien = false, gebouwdGezien = false;
    bool ruilknopLeefde = false, selectieBleef = false, ruilGezien = false;
    bool hostKnoppenStil = true, dobbelsBijVolgende = true;
    QTimer bobKlikt;
    bobKlikt.setInterval(30);
    QObject::connect(&bobKlikt, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget()) return;
        bob.w->sync();
        host.w->sync();
        if (bob.knop(Knop::gooiknop)->isVisible() && bob.knop(Knop::gooiknop)->isEnabled()) {
            hostKnoppenStil = hostKnoppenStil && !host.knop(Knop::gooiknop)->isVisible() &&
                              !host.knop(Knop::volgendeknop)->isVisible();
            if (worpen == 0)
                bewaarSchermafdruk(*bob.w, QStringLiteral("netbeurt-join-1-gooien.png"));
            ++worpen;
            bob.knop(Knop::gooiknop)->click();
        } else if (bob.knop(Knop::volgendeknop)->isVisible() &&
                   bob.knop(Knop::volgendeknop)->isEnabled()) {
            // The dice of his throw come with the state; they show before he ends the turn.
            if (!bob.w->dobbels()->isVisible()) return;
            // Before the end of his first turn he mortgages his station and redeems it again;
            // before the end of his second he builds on his group. Each through the window a
            // person here has, each carried out at the host, which then asks again.
            switch (bezitstap++) {
                case 0:
                    zodraOpen<KaartjesDialog>([](KaartjesDialog& d) {
                        EXPECT_EQ(d.kaart()->kaart().veld, 6);
                        druk(d.list1(), Qt::Key_Return);
                    });
                    bob.knop(Knop::hypoknop)->click();
                    return;
                case 1:
                    hypotheekGezien = host.g.spel.hypotheek[6] == 1 && bob.g.spel.hypotheek[6] == 1;
                    zodraOpen<KaartjesDialog>([](KaartjesDialog& d) { d.command1()->click(); });
                    bob.knop(Knop::aflosknop)->click();
                    return;
                case 2:
                    afgelostGezien = host.g.spel.hypotheek[6] == 0 && bob.g.spel.hypotheek[6] == 0;
                    break;
                case 3:
                    zodraOpen<HuiskoopDialog>([](HuiskoopDialog& d) {
                        d.koop(0)->click();
                        d.koop(1)->click();
                        druk(d.command1(), Qt::Key_Return);
                    });
                    bob.knop(Knop::huiskoopknop)->click();
                    return;
                case 4: {
                    gebouwdGezien = host.g.spel.huizen[2] == 1 && host.g.spel.huizen[4] == 1 &&
                                    bob.g.spel.huizen[2] == 1 && bob.g.spel.huizen[4] == 1;
                    bob.w->sync();
                    bewaarSchermafdruk(*bob.w, QStringLiteral("netbeurt-join-3-gebouwd.png"));
                    bewaarSchermafdruk(*host.w, QStringLiteral("netbeurt-host-3-gebouwd.png"));
                    // Then he proposes a trade from his window: Anna's station back for 100 in
                    // cash, picked on his board and typed in his money box as a person here
                    // would. The host asks Anna, who agrees with a click.
                    QPushButton* ruil = bob.knop(Knop::koopknop);
                    ruilknopLeefde = ruil->isVisible() && ruil->isEnabled();
                    ruil->click();
                    kies(bob, 6);
                    bob.knop(Knop::volgenderuilknop)->click();
                    const double factor = bob.g.inst.geldfactor == 0 ? 1 : bob.g.inst.geldfactor;
                    QLineEdit* vak = bob.w->ruiltekst();
                    vak->setFocus();
                    for (QChar c : QString::number(100 * factor)) {
                        QKeyEvent toets(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - u'0'),
                                        Qt::NoModifier, QString(c));
                        QApplication::sendEvent(vak, &toets);
                    }
                    // A state of the host's arriving now keeps the selection as it is.
                    QApplication::processEvents();
                    selectieBleef = bob.g.spel.ruilstand[4] == 2 && bob.g.spel.ruilmerk[6] == 2;
                    bob.w->sync();
                    bewaarSchermafdruk(*bob.w, QStringLiteral("netruil-join-1-voorstel.png"));
                    bob.knop(Knop::volgenderuilknop)->click();
                    return;
                }
                default:
                    if (bezitstap == 6) {
                        ruilGezien = host.g.spel.eigenaar[6] == 2 && bob.g.spel.eigenaar[6] == 2;
                        bob.w->sync();
                        host.w->sync();
                        bewaarSchermafdruk(*bob.w, QStringLiteral("netruil-join-2-na-ruil.png"));
                        bewaarSchermafdruk(*host.w, QStringLiteral("netruil-host-2-na-ruil.png"));
                    }
                    break;
            }
            const std::array<int, 3>& d = bob.engine->bediening().dobbel;
            const std::array<int, 3>& h = host.engine->bediening().dobbel;
            dobbelsBijVolgende = dobbelsBijVolgende && d[1] == h[1] && d[2] == h[2];
            hostKnoppenStil = hostKnoppenStil && !host.knop(Knop::volgendeknop)->isVisible();
            if (beeindigd == 0) {
                bewaarSchermafdruk(*bob.w, QStringLiteral("netbeurt-join-2-volgende.png"));
                bewaarSchermafdruk(*host.w, QStringLiteral("netbeurt-host-2-wacht.png"));
            }
            ++beeindigd;
            bob.knop(Knop::volgendeknop)->click();
        }
    });
    bobKlikt.start();

    // The purchase on the way is asked in Bob's window, in English.
    antwoord.bijVraag = [&](QMessageBox& box) {
        if (box.text().startsWith(QStringLiteral("Do you want to buy")))
            bewaarSchermafdruk(box, QStringLiteral("net-join-2-vraag.png"));
    };
    host.knop(Knop::volgendeknop)->click();
    ASSERT_TRUE(wachtTot(
        [&] { return host.g.spel.beurt == 1 && host.knop(Knop::gooiknop)->isVisible(); }, 20000));
    EXPECT_EQ(worpen, 1);
    EXPECT_EQ(beeindigd, 1);
    EXPECT_TRUE(hostKnoppenStil);
    EXPECT_TRUE(dobbelsBijVolgende);
    EXPECT_TRUE(hypotheekGezien);
    EXPECT_TRUE(afgelostGezien);
    // Between his turns his buttons are off again.
    bob.w->sync();
    EXPECT_FALSE(bob.knop(Knop::gooiknop)->isVisible());
    EXPECT_FALSE(bob.knop(Knop::volgendeknop)->isVisible());
    EXPECT_TRUE(antwoord.gezien(QStringLiteral("Do you want to buy")));
    EXPECT_EQ(host.g.spel.spelerplek[2], 6);
    ASSERT_EQ(host.g.spel.eigenaar[6], 2);
    ASSERT_TRUE(wachtTot([&] { return bob.g.spel.eigenaar[6] == 2 && bob.g.spel.beurt == 1; }));
    EXPECT_EQ(bob.g.spel.spelergeld, host.g.spel.spelergeld);

    // A trade between the two persons: Anna asks Bob's station for her square 4; Bob is asked
    // in his window and agrees.
    const auto voorstellen = antwoord.berichten.size();
    QPushButton* koop = host.knop(Knop::koopknop);
    ASSERT_TRUE(koop->isVisible() && koop->isEnabled());
    koop->click();
    kies(host, 6);
    host.knop(Knop::volgenderuilknop)->click();
    ASSERT_EQ(host.g.spel.ruilpartner, 2);
    kies(host, 4);
    host.knop(Knop::volgenderuilknop)->click();
    ASSERT_TRUE(wachtTot([&] { return host.g.spel.eigenaar[6] == 1; }, 10000));
    EXPECT_EQ(host.g.spel.eigenaar[4], 2);
    bool gevraagd = false;
    for (auto i = voorstellen; i < antwoord.berichten.size(); ++i)
        gevraagd = gevraagd || antwoord.berichten[i].startsWith(QStringLiteral("Anna proposes"));
    EXPECT_TRUE(gevraagd);
    ASSERT_TRUE(
        wachtTot([&] { return bob.g.spel.eigenaar[6] == 1 && bob.g.spel.eigenaar[4] == 2; }));

    // Chat both ways, shown as typed.
    const QString regel = QStringLiteral("<b>goed gespeeld</b> & tot zo");
    bob.w->geschiedenis()->chatregel()->setText(regel);
    emit bob.w->geschiedenis()->chatregel()->returnPressed();
    EXPECT_TRUE(bob.w->geschiedenis()->chatregel()->text().isEmpty());
    host.w->geschiedenis()->chatregel()->setText(QStringLiteral("dank je, Bob"));
    emit host.w->geschiedenis()->chatregel()->returnPressed();
    ASSERT_TRUE(wachtTot([&] {
        return heeftChat(*host.engine, QStringLiteral("Bob"), regel) &&
               heeftChat(*bob.engine, QStringLiteral("Anna"), QStringLiteral("dank je, Bob"));
    }));
    host.w->sync();
    bob.w->sync();
    EXPECT_TRUE(host.w->geschiedenis()->lijst()->toPlainText().contains(
        QStringLiteral("[Chat] Bob: ") + regel));
    EXPECT_TRUE(bob.w->geschiedenis()->lijst()->toPlainText().contains(
        QStringLiteral("[Chat] Anna: dank je, Bob")));

    // Another turn each: Anna 3 + 4, Bob 1 + 3. Bob has the first group by now (square 2 given
    // him here), builds on it from his window and proposes Anna a trade from there, which she
    // accepts in the host's window.
    host.g.spel.eigenaar[2] = 2;
    antwoord.bijVraag = [&](QMessageBox& box) {
        if (box.text().startsWith(QStringLiteral("Bob stelt een ruil voor."))) {
            host.w->sync();
            bewaarSchermafdruk(*host.w, QStringLiteral("netruil-host-1-vraag.png"));
            bewaarSchermafdruk(box, QStringLiteral("netruil-host-1-vraagvenster.png"));
        }
    };
    const float bobsGeld = host.g.spel.spelergeld[2];
    host.random.queueDice({3, 4, 1, 3});
    host.knop(Knop::gooiknop)->click();
    ASSERT_TRUE(wachtTot([&] { return host.knop(Knop::volgendeknop)->isVisible(); }));
    host.knop(Knop::volgendeknop)->click();
    ASSERT_TRUE(wachtTot(
        [&] { return host.g.spel.ronde >= 3 && host.knop(Knop::gooiknop)->isVisible(); }, 20000));
    ASSERT_TRUE(wachtTot([&] { return bob.g.spel.ronde == host.g.spel.ronde; }))
        << antwoord.berichten.join(u'|').toStdString() << " ruilstand " << bob.g.spel.ruilstand[4]
        << " stap " << bezitstap << " "
        << bob.engine->geschiedenis().alsTekst(true).right(600).toStdString();
    EXPECT_EQ(bob.g.spel.spelerplek, host.g.spel.spelerplek);
    EXPECT_EQ(worpen, 2);
    EXPECT_EQ(beeindigd, 2);
    EXPECT_TRUE(gebouwdGezien);
    EXPECT_EQ(bob.g.spel.huizen, host.g.spel.huizen);
    EXPECT_TRUE(ruilknopLeefde);
    EXPECT_TRUE(selectieBleef);
    EXPECT_TRUE(ruilGezien);
    // Anna was asked at the host with what Bob proposed; Bob read the outcome in his history.
    EXPECT_TRUE(
        antwoord.gezien(QStringLiteral("Anna geeft: %1; krijgt: ").arg(host.g.bord.straatnaam[6])));
    EXPECT_EQ(bob.g.spel.eigenaar, host.g.spel.eigenaar);
    EXPECT_EQ(bob.g.spel.spelergeld, host.g.spel.spelergeld);
    EXPECT_LT(host.g.spel.spelergeld[2], bobsGeld);
    // Bob plays in English: the outcome, the host's history and its money reach him in his
    // language and his currency, while the host's window keeps its own.
    ASSERT_TRUE(wachtTot([&] {
        bob.w->sync();
        return bob.w->geschiedenis()->lijst()->toPlainText().contains(
            QStringLiteral("Everybody agrees, the trade has been made!"));
    }));
    host.w->sync();
    const QString bobs = bob.w->geschiedenis()->lijst()->toPlainText();
    const QString hosts = host.w->geschiedenis()->lijst()->toPlainText();
    EXPECT_FALSE(bobs.contains(QStringLiteral("Iedereen is akkoord"))) << bobs.toStdString();
    EXPECT_TRUE(bobs.contains(QStringLiteral("It is Anna's turn."))) << bobs.toStdString();
    EXPECT_TRUE(bobs.contains(QStringLiteral("Bob sits at seat 2"))) << bobs.toStdString();
    EXPECT_FALSE(bobs.contains(QStringLiteral("is aan de beurt"))) << bobs.toStdString();
    EXPECT_TRUE(hosts.contains(QStringLiteral("Anna is aan de beurt."))) << hosts.toStdString();
    // How his proposal came out is in the host's history too, and in Bob's once.
    EXPECT_TRUE(hosts.contains(QStringLiteral("Iedereen is akkoord, de ruil is een feit!")));
    EXPECT_EQ(bobs.split(QStringLiteral("Everybody agrees, the trade has been made!")).size(), 2)
        << bobs.toStdString();
    // The proposal in words, as the host's person was asked it: in his words at his window.
    EXPECT_TRUE(hosts.contains(QStringLiteral("Bob stelt een ruil voor.")));
    EXPECT_TRUE(bobs.contains(QStringLiteral("Bob proposes a trade. / Anna gives: %1; gets: %2")
                                  .arg(host.g.bord.straatnaam[6], geldtekst(bob.g, 100))))
        << bobs.toStdString();
    const float station = host.g.bord.prijs[6];
    ASSERT_NE(geldtekst(bob.g, station), geldtekst(host.g, station));
    EXPECT_TRUE(bobs.contains(geldtekst(bob.g, station))) << bobs.toStdString();
    EXPECT_FALSE(bobs.contains(geldtekst(host.g, station))) << bobs.toStdString();
    EXPECT_TRUE(hosts.contains(geldtekst(host.g, station))) << hosts.toStdString();
    bewaarSchermafdruk(*host.w, QStringLiteral("net-host-3-na-ruil.png"));
    bewaarSchermafdruk(*bob.w, QStringLiteral("net-join-3-na-ruil.png"));
    for (Speeltafel* t : {&host, &bob}) {
        QScrollBar* balk = t->w->geschiedenis()->lijst()->verticalScrollBar();
        balk->setValue(balk->maximum());
    }
    bewaarSchermafdruk(*host.w, QStringLiteral("nettaal-host-nederlands.png"));
    bewaarSchermafdruk(*bob.w, QStringLiteral("nettaal-join-engels.png"));
}
