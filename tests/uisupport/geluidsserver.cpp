/*
 * Starts a private PulseAudio server for tests, with a silent null sink and an anonymous unix
 * socket named native in its folder (the given one, or map_'s path when none is given), under a
 * 300-second timeout. The constructor waits for the socket; draait then reports whether it came up
 * and is still running. stop, also run by the destructor, ends it gently before killing it.
 */
#include "uisupport/geluidsserver.h"

#include "uisupport/venstertafel.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

Geluidsserver::Geluidsserver(const QString& map) : pad_(map.isEmpty() ? map_.path() : map) {
    const QString pa = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    // Without the pulseaudio program or a valid map_, no server is started.
    if (pa.isEmpty() || !map_.isValid()) return;
    socket_ = QDir(pad_).filePath(QStringLiteral("native"));
    // Its own home and runtime folder: nothing of the user's server or settings is touched.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), pad_);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), pad_);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), pad_);
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("PULSE_SERVER"));
    proces_.setProcessEnvironment(env);
    proces_.setProcessChannelMode(QProcess::MergedChannels);
    proces_.start(
        QStringLiteral("timeout"),
        {QStringLiteral("300"), pa, QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
         QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
         QStringLiteral("--disable-shm=yes"), QStringLiteral("-L"),
         QStringLiteral("module-null-sink sink_name=stil"), QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket_)});
    if (!proces_.waitForStarted(5000)) return;
    // The wait also ends when the process exits, so the second socket check keeps a failed start
    // from counting as ready.
    klaar_ =
        wachtTot([&] { return QFileInfo::exists(socket_) || proces_.state() != QProcess::Running; },
                 10000) &&
        QFileInfo::exists(socket_);
}

Geluidsserver::~Geluidsserver() {
    stop();
}

bool Geluidsserver::draait() const {
    return klaar_ && proces_.state() == QProcess::Running;
}

QString Geluidsserver::uitvoer() {
    return QString::fromLocal8Bit(proces_.readAll());
}

void Geluidsserver::stop() {
    if (proces_.state() == QProcess::NotRunning) return;
    // The time limit passes a polite end on to the server; a kill would leave the server behind.
    proces_.terminate();
    // A server still running after five seconds is killed.
    if (proces_.waitForFinished(5000)) return;
    proces_.kill();
    proces_.waitForFinished(5000);
}
