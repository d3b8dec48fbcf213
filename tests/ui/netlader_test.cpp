// The network module is loaded at the first use of network play: found where the game looks for
// it, and a missing or broken one named in a sentence where the table or the join window would
// have come, with the game going on as it was. Every wait is bounded.

#include "app/netlader.h"
#include "uisupport/venstertafel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Answers the modal windows as they come up: a question with Yes, any other box with OK, and
// the join window `meedoen` times with `poort` on this machine, then with Cancel. Records what
// came up, in order ("join" for the join window).
struct Beantwoorder {
    QStringList gezien;
    quint16 poort = 0;
    int meedoen = 1;
    QTimer timer;
    Beantwoorder() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            if (modal->objectName() == QStringLiteral("netmeedoen")) {
                gezien << QStringLiteral("join");
                if (meedoen-- <= 0) {
                    modal->close();
                    return;
                }
                vulMeedoenIn(*modal, poort, QStringLiteral("Bob"));
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            gezien << box->text();
            antwoordJa(*box);
        });
        timer.start();
    }
    int waar(const QString& begin) const {
        for (int i = 0; i < gezien.size(); ++i)
            if (gezien[i].startsWith(begin)) return i;
        return -1;
    }
};

void schrijfKapotteModule(const QString& map) {
    QFile nep(QDir(map).filePath(QLatin1String(netmodule::kBestand)));
    ASSERT_TRUE(nep.open(QIODevice::WriteOnly));
    nep.write("not a library");
}

}  // namespace

TEST(Netmodule, AMissingOrDamagedModuleIsNamedInASentence) {
    QTemporaryDir leeg, kapot;
    schrijfKapotteModule(kapot.path());
    const struct {
        const char* wat;
        QStringList mappen;
        QString begin;
    } gevallen[] = {
        {"no folders", {}, QStringLiteral("the network module libkavelrij-net.so was not found")},
        {"an empty folder",
         {leeg.path()},
         QStringLiteral("the network module libkavelrij-net.so was not found in ") + leeg.path()},
        {"a file that is no library",
         {leeg.path(), kapot.path()},
         QStringLiteral("the network module could not be loaded: ")},
    };
    for (const auto& g : gevallen) {
        const Netmodule module = laadNetmodule(g.mappen);
        EXPECT_EQ(module.maak, nullptr) << g.wat;
        EXPECT_TRUE(module.fout.startsWith(g.begin)) << g.wat << ": " << module.fout.toStdString();
    }
}

TEST(Netmodule, TheBuildsOwnModuleIsLoadedAtTheFirstUseAndAnswersInItsPlace) {
    const QStringList mappen = netmoduleMappen();
    ASSERT_FALSE(mappen.isEmpty());
    EXPECT_EQ(mappen.first(), QCoreApplication::applicationDirPath());
    const Netmodule module = laadNetmodule(mappen);
    ASSERT_NE(module.maak, nullptr) << module.fout.toStdString();

    Beantwoorder antwoord;
    Speeltafel t(12);
    ASSERT_TRUE(t.start(testinstellingen(2, 1, 10)));
    // Another version makes nothing and leaves the engine's handlers alone.
    EXPECT_EQ(module.maak(netmodule::kVersie + 1, *t.engine), nullptr);
    EXPECT_FALSE(t.engine->netwerk().hosten);

    Netlader lader(*t.engine, mappen);
    t.w->sync();
    EXPECT_TRUE(t.w->menuAction(Menu::menunethosten)->isVisible());
    EXPECT_TRUE(t.w->menuAction(Menu::menunetmeedoen)->isVisible());
    ASSERT_EQ(lader.venster(), nullptr) << "loaded before its first use";

    // The first use loads it, and the module's own handler answers: a board of one's own cannot
    // go on the network, said before any port is opened.
    t.g.inst.variantnummer = 7;
    QString fout;
    EXPECT_TRUE(t.engine->netwerk().hosten({2}, &fout).isEmpty());
    EXPECT_EQ(fout, QStringLiteral("a board from a file of your own cannot go on the network."));
    ASSERT_NE(lader.venster(), nullptr);
    EXPECT_STREQ(lader.venster()->metaObject()->className(), "Netwerkvenster");
    QObject* venster = lader.venster();
    EXPECT_EQ(lader.laad(), QString());
    EXPECT_EQ(lader.venster(), venster) << "made twice";

    // Joining goes through the module's join window: a port nobody listens on is refused there,
    // and the join window comes back until the person cancels it.
    QTcpServer vrij;
    ASSERT_TRUE(vrij.listen(QHostAddress::LocalHost, 0));
    antwoord.poort = vrij.serverPort();
    vrij.close();
    antwoord.meedoen = 1;
    t.menu(Menu::menunetmeedoen);
    ASSERT_TRUE(wachtTot([&] { return antwoord.gezien.count(QStringLiteral("join")) == 2; }))
        << antwoord.gezien.join(u'|').toStdString();
    const int meedoen = antwoord.waar(QStringLiteral("Joining did not work: "));
    EXPECT_EQ(meedoen, 1) << antwoord.gezien.join(u'|').toStdString();
}

TEST(Netmodule, WithoutTheModuleTheTableStaysShutTheJoinIsRefusedAndTheGameGoesOn) {
    QTemporaryDir leeg;
    Beantwoorder antwoord;
    Speeltafel host(11);
    ASSERT_TRUE(host.start(
        testinstellingen(1, 1, 10),
        {{.naam = QStringLiteral("Anna")}, {.naam = QStringLiteral("Bob"), .afstand = true}}));
    Netlader lader(*host.engine, {leeg.path()});
    host.w->sync();
    // The entries show: the module is looked for only when one is used.
    ASSERT_TRUE(host.w->menuAction(Menu::menunethosten)->isVisible());
    ASSERT_TRUE(host.w->menuAction(Menu::menunetmeedoen)->isVisible());

    // Hosting: the game starts, the computer plays the seat elsewhere, and the host reads why.
    host.menu(Menu::menunethosten);
    const QString nietGevonden =
        QStringLiteral(
            "De tafel kon niet open: the network module libkavelrij-net.so was not "
            "found in ") +
        leeg.path() + QStringLiteral("\nDe computer speelt de spelers op afstand.");
    ASSERT_GE(antwoord.waar(nietGevonden), 0) << antwoord.gezien.join(u'|').toStdString();
    ASSERT_EQ(host.g.spel.spelbezig, 1);
    ASSERT_EQ(host.g.spel.aantal(), 2);
    EXPECT_TRUE(host.knop(Knop::gooiknop)->isVisible());
    EXPECT_EQ(lader.venster(), nullptr);

    // Joining: the person is told why, no join window comes, and the game here is as it was.
    // The next use looks again: now a damaged file is found.
    schrijfKapotteModule(leeg.path());
    const Spel voor = host.g.spel;
    antwoord.gezien.clear();
    host.menu(Menu::menunetmeedoen);
    ASSERT_GE(antwoord.waar(QStringLiteral("Meedoen lukte niet: the network module could not be "
                                           "loaded: ")),
              0)
        << antwoord.gezien.join(u'|').toStdString();
    EXPECT_FALSE(antwoord.gezien.contains(QStringLiteral("join")));
    EXPECT_TRUE(host.g.spel == voor);
    EXPECT_TRUE(host.knop(Knop::gooiknop)->isVisible());
    EXPECT_TRUE(host.w->menuAction(Menu::menunetmeedoen)->isEnabled());

    // The game plays on: Anna throws.
    host.random.queueDice({1, 2});
    host.knop(Knop::gooiknop)->click();
    EXPECT_TRUE(wachtTot([&] { return host.g.spel.spelerplek[1] != voor.spelerplek[1]; }));
}
