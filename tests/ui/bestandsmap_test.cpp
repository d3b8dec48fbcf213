// Where the port's file dialogs open: saved games in the player's documents when the game is
// installed, boards and language files in the program folder, each kind where the last file of
// that kind was read or written, and never inside /proc, /sys or /dev.

#include "state/game.h"
#include "ui/qtscherm.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Sets an environment variable for the life of the object.
class Omgeving {
  public:
    Omgeving(const char* naam, const QByteArray& waarde)
        : naam_(naam), had_(qEnvironmentVariableIsSet(naam)), oud_(qgetenv(naam)) {
        qputenv(naam, waarde);
    }
    ~Omgeving() {
        if (had_)
            qputenv(naam_, oud_);
        else
            qunsetenv(naam_);
    }

  private:
    const char* naam_;
    bool had_;
    QByteArray oud_;
};

// Notes the folder the next file dialog opens in and cancels it.
class DialoogKijker {
  public:
    DialoogKijker() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            if (map_.isEmpty()) map_ = QDir(d->directory()).absolutePath();
            d->reject();
        });
        timer_.start(10);
    }
    QString map() const { return map_; }

  private:
    QString map_;
    QTimer timer_;
};

struct Bestandsmap : ::testing::Test {
    QTemporaryDir tmp;
    Game g;
    QString map(const QString& naam) {
        QDir().mkpath(tmp.filePath(naam));
        return QDir(tmp.filePath(naam)).absolutePath();
    }
    QString opent(QtScherm& scherm, bool bewaren, const QString& filter) {
        DialoogKijker kijker;
        const QString gekozen = bewaren ? scherm.bewaarBestand(QStringLiteral("Opslaan"), filter)
                                        : scherm.openBestand(QStringLiteral("Open"), filter);
        EXPECT_TRUE(gekozen.isEmpty());
        return kijker.map();
    }
};

TEST_F(Bestandsmap, AnInstalledGameKeepsSavedGamesInTheDocumentsFolder) {
    const Omgeving home("HOME", map("home").toLocal8Bit());
    const Omgeving config("XDG_CONFIG_HOME", map("home/.config").toLocal8Bit());
    const QString documenten = map("home/Documents");
    g.prog.programmapad = map("home/.local/share/kavelrij") + u'/';
    g.prog.geinstalleerd = true;
    QtScherm scherm(g);

    EXPECT_EQ(opent(scherm, false, QStringLiteral("*.mp")), documenten);
    EXPECT_EQ(opent(scherm, true, QStringLiteral("*.mp")), documenten);
    // Own boards and language files live in the program folder.
    const QString programma = QDir(g.prog.programmapad).absolutePath();
    EXPECT_EQ(opent(scherm, false, QStringLiteral("*.mpv")), programma);
    EXPECT_EQ(opent(scherm, false, QStringLiteral("*.mpt")), programma);

    // A saved game kept elsewhere (the game tells the port once the save worked): the next
    // saved-game dialog opens there, the others do not follow it.
    const QString elders = map("elders");
    scherm.bestandGelukt(QStringLiteral("*.mp"), elders + QStringLiteral("/potje.mp"));
    EXPECT_EQ(opent(scherm, false, QStringLiteral("*.mp")), elders);
    EXPECT_EQ(opent(scherm, false, QStringLiteral("*.mpv")), programma);
}

TEST_F(Bestandsmap, NeverOpensInsideTheSystemsOwnFolders) {
    const Omgeving home("HOME", map("home").toLocal8Bit());
    g.prog.programmapad = QStringLiteral("/proc/self/");
    g.prog.geinstalleerd = false;
    QtScherm scherm(g);
    // A game started there still opens its dialogs at home.
    EXPECT_EQ(scherm.beginMap(QStringLiteral("*.mpv")), QDir::homePath());
    EXPECT_EQ(scherm.beginMap(QStringLiteral("*.mp")), QDir::homePath());
    // A file read there is not a place to come back to; one read elsewhere is.
    for (const char* pad : {"/proc/kmsg", "/sys/kernel/notes", "/dev/null", "/dev/shm/x.mpv"})
        scherm.bestandGelukt(QStringLiteral("*.mpv"), QString::fromLatin1(pad));
    EXPECT_EQ(scherm.beginMap(QStringLiteral("*.mpv")), QDir::homePath());
    const QString elders = map("elders");
    scherm.bestandGelukt(QStringLiteral("*.mpv"), elders + QStringLiteral("/eigen.mpv"));
    EXPECT_EQ(scherm.beginMap(QStringLiteral("*.mpv")), elders);
    scherm.bestandGelukt(QStringLiteral("*.mpv"), QStringLiteral("/proc/kmsg"));
    EXPECT_EQ(scherm.beginMap(QStringLiteral("*.mpv")), elders);
}

TEST_F(Bestandsmap, AGameStartedFromItsBuildKeepsEverythingInItsFolder) {
    const Omgeving home("HOME", map("home").toLocal8Bit());
    map("home/Documents");
    g.prog.programmapad = map("run") + u'/';
    g.prog.geinstalleerd = false;
    QtScherm scherm(g);
    for (const char* filter : {"*.mp", "*.mpv", "*.mpt"})
        EXPECT_EQ(opent(scherm, false, QString::fromLatin1(filter)), map("run")) << filter;
}

}  // namespace
