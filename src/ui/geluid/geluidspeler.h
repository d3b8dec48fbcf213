#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class QMediaPlayer;
class QAudioOutput;
class QTemporaryDir;

// Plays sound files without ever waiting for them. A few players take turns: handing a new file
// to a player that is still starting the last one would make the media backend wait for it, so a
// sound goes to a free player, and when all are busy it is left out. A file that cannot be played
// (missing, empty, not a sound) is reported once per run and skipped from then on.
class Geluidspeler : public QObject {
    Q_OBJECT
  public:
    explicit Geluidspeler(QObject* parent = nullptr);
    ~Geluidspeler() override;

    // `bron` is a local file or a resource path (":/..."); `volume` 0..10, or -1 for the
    // player's own loudness. An empty `bron` is a sound that does not exist: reported once
    // under `naam`.
    void speel(const QString& bron, int volume, const QString& naam = {});

    // Linear gain for the volume slider 0..10: 10.4 dB below full loudness at 0, 0.4 dB at 10.
    static float versterking(int volume);

    static constexpr int kMaxSpelers = 4;

  signals:
    // A sound could not be played; sent once per file (or missing name) per run.
    void mislukt(const QString& bron, const QString& reden);
    // A sound has played to its end.
    void klaar(const QString& bron);

  private:
    struct Kanaal {
        QMediaPlayer* speler = nullptr;
        QAudioOutput* uitgang = nullptr;
        QString bron;
        bool bezig = false;
    };
    Kanaal* vrijKanaal();
    QString uitgepakt(const QString& bron);
    void meld(const QString& bron, const QString& reden);

    std::vector<Kanaal> kanalen_;
    QSet<QString> kapot_;   // never played, left out
    QSet<QString> goed_;    // played to the end at least once
    QSet<QString> gemeld_;  // reported already
    std::unique_ptr<QTemporaryDir> map_;
    QHash<QString, QString> uitgepakt_;  // compiled-in sound -> its copy on disk
};
