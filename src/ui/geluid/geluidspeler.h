#pragma once

#include "ui/geluid/geluiduitgang.h"
#include "ui/geluid/klank.h"
#include "ui/geluid/menger.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

// Plays sound files without ever waiting for them or for the audio system. Each file is read
// once, at its first play, into memory; after that a play only hands it to the mixer, whose one
// stream an output on a thread of its own plays. At most kMaxSpelers sounds play at once; one
// more is left out. A file that cannot be read (missing, empty, not a sound) is reported once
// per run and skipped from then on. No output means silence, reported once; the sounds stay
// good and play again when the output comes back.
class Geluidspeler : public QObject {
    Q_OBJECT
  public:
    // Makes the output for the mixer: the machine's own by default, a fake in tests.
    using MaakUitgang = std::function<Uitgang*(std::shared_ptr<Menger>, QObject* parent)>;

    explicit Geluidspeler(QObject* parent = nullptr, const MaakUitgang& maak = apparaatUitgang);
    ~Geluidspeler() override;

    // `bron` is a local file or a resource path (":/..."); `volume` 0..10, or -1 for full
    // loudness. An empty `bron` is a sound that does not exist: reported once under `naam`.
    void speel(const QString& bron, int volume, const QString& naam = {});

    // Linear gain for the volume slider 0..10: 10.4 dB below full loudness at 0, 0.4 dB at 10.
    static float versterking(int volume);

    static constexpr int kMaxSpelers = Menger::kMaxStemmen;

  signals:
    // A sound could not be played; sent once per file (or missing name) per run.
    void mislukt(const QString& bron, const QString& reden);
    // A sound has played to its end.
    void klaar(const QString& bron);
    // No sound comes out; sent once per reason per run.
    void stil(const QString& reden);

  private:
    void meld(const QString& bron, const QString& reden);
    void meldStil(const QString& reden);

    std::shared_ptr<Menger> menger_;
    Uitgang* uitgang_ = nullptr;
    QHash<QString, std::shared_ptr<const Klank>> klanken_;  // read once, by file
    QSet<QString> kapot_;                                   // could not be read: left out
    QSet<QString> gemeld_;                                  // reported already
};
