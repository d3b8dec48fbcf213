#pragma once

#include "ui/geluid/menger.h"
#include "ui/geluid/module/audiomodule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QThread;
class Uitgangwerker;

// Where the mixer's stream goes. The game's thread only calls wek(), which never waits; what
// the output has to say comes back as signals on the game's thread.
class Uitgang : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    // A sound waits in the mixer: open the output if it is not open yet.
    virtual void wek() = 0;

  signals:
    // No sound comes out (no device, no sound server, or the output broke off); `reden` says
    // why in a sentence for standard error.
    void stil(const QString& reden);
    // The sound added under `naam` has been played to its end.
    void klaar(const QString& naam);
};

// The machine's default audio output through Qt Multimedia: one stream, opened at the first
// sound and kept open, that pulls its samples from the mixer. Opening a stream can hang inside
// the sound server's client library when the server does not answer, so everything that talks
// to Qt Multimedia lives on a thread of its own and the game's thread only posts to it. That
// thread also loads the audio module (Qt Multimedia and what it pulls in) at the first sound, so
// a game that plays none never loads it. When the output cannot be opened or breaks off, the
// mixer drops its sounds and the next sound, a few seconds later, tries again.
class Geluiduitgang : public Uitgang {
    Q_OBJECT
  public:
    explicit Geluiduitgang(std::shared_ptr<Menger> menger, QObject* parent = nullptr);
    ~Geluiduitgang() override;

    void wek() override;

    // Between two tries to open an output that failed.
    static constexpr int kWachtNaFoutMs = 5000;
    // What the stream holds ahead: the delay before a sound is heard.
    static constexpr int kBufferMs = 100;

  private:
    std::shared_ptr<Menger> menger_;
    std::shared_ptr<std::atomic<int>> toestand_;
    QThread* draad_ = nullptr;
    Uitgangwerker* werker_ = nullptr;
    QElapsedTimer sindsPoging_;
};

// The machine's default output, as the game uses it.
Uitgang* apparaatUitgang(std::shared_ptr<Menger> menger, QObject* parent);

// Loads the audio module from the first of `mappen` that holds it (the program's own folder in a
// build, the package's library folder when installed; see audiomoduleMappen) and finds its entry.
// Without it, `fout` says why in a sentence and no sound comes out; the game plays on.
struct Audiomodule {
    audiomodule::Maak maak = nullptr;
    QString fout;
};
Audiomodule laadAudiomodule(const QStringList& mappen);
QStringList audiomoduleMappen();
