#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A PulseAudio server of the test's own: a null sink (no device), a local socket in a scratch
// folder, no other client. It ends itself after a few minutes should the test die before it.
// Point the program at it with PULSE_SERVER=adres() before its first sound.
class Geluidsserver {
  public:
    // In `map`, or a scratch folder of its own. Waits at most ten seconds for it to listen.
    explicit Geluidsserver(const QString& map = {});
    ~Geluidsserver();

    bool draait() const;
    QString adres() const { return QStringLiteral("unix:") + socket_; }
    // What the server said, for a test that skips because it would not start.
    QString uitvoer();
    void stop();

  private:
    QTemporaryDir map_;
    QString pad_;
    QString socket_;
    QProcess proces_;
    bool klaar_ = false;
};
