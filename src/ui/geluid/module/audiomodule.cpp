// The audio output module: everything of the game that talks to Qt Multimedia. Loaded by the
// game at its first sound (see audiomodule.h); its worker runs on the output's own thread, where
// opening a stream may wait on the sound server without holding up the game.

#include "ui/geluid/module/audiomodule.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QObject>
#include <QtGlobal>

#include <cstring>
#include <type_traits>
#include <vector>

namespace {

// The mixer as a device the audio stream reads from: it never runs dry (silence when nothing
// plays), so the stream stays open and a new sound starts within its buffer's time.
class Mengbron : public QIODevice {
  public:
    Mengbron(const audiomodule::Bron& bron, std::function<void(const QString&)> klaar,
             QObject* parent)
        : QIODevice(parent), meng_(bron.meng), kanalen_(bron.kanalen), klaar_(std::move(klaar)) {}

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return (1 << 20) + QIODevice::bytesAvailable(); }

  protected:
    qint64 readData(char* data, qint64 maxlen) override {
        const qint64 perFrame = kanalen_ * qint64(sizeof(int16_t));
        const int64_t frames = maxlen / perFrame;
        if (frames <= 0) return 0;
        stuk_.resize(size_t(frames) * size_t(kanalen_));
        afgelopen_.clear();
        meng_(stuk_.data(), frames, &afgelopen_);
        std::memcpy(data, stuk_.data(), size_t(frames * perFrame));
        for (const QString& naam : afgelopen_)
            klaar_(naam);
        return frames * perFrame;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    std::function<void(int16_t*, int64_t, std::vector<QString>*)> meng_;
    int kanalen_;
    std::function<void(const QString&)> klaar_;
    std::vector<int16_t> stuk_;
    std::vector<QString> afgelopen_;
};

QString foutTekst(QAudio::Error fout) {
    switch (fout) {
        case QAudio::OpenError:
            return QStringLiteral("the audio output could not be opened");
        case QAudio::IOError:
            return QStringLiteral("the audio output broke off");
        case QAudio::UnderrunError:
            return QStringLiteral("the audio output ran dry");
        case QAudio::FatalError:
            return QStringLiteral("the audio output failed");
        case QAudio::NoError:
            break;
    }
    return QStringLiteral("the audio output stopped");
}

// Lives on the output's own thread; everything in it may wait on the audio system.
class Uitgangwerker : public QObject {
    Q_OBJECT
  public:
    explicit Uitgangwerker(const audiomodule::Bron& bron) : bron_(bron) {}

  public slots:
    void open() {
        sluit();
        const QAudioDevice apparaat = QMediaDevices::defaultAudioOutput();
        if (apparaat.isNull())
            return mislukt(QStringLiteral("there is no audio output (no device or sound server)"));
        QAudioFormat formaat;
        formaat.setSampleRate(bron_.frequentie);
        formaat.setChannelCount(bron_.kanalen);
        formaat.setSampleFormat(QAudioFormat::Int16);
        if (!apparaat.isFormatSupported(formaat))
            return mislukt(QStringLiteral("the audio output does not take 16-bit stereo sound"));
        sink_ = new QAudioSink(apparaat, formaat, this);
        const qsizetype perFrame = bron_.kanalen * qsizetype(sizeof(int16_t));
        sink_->setBufferSize(bron_.frequentie * perFrame * bron_.bufferMs / 1000);
        connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State s) {
            if (sink_ && s == QAudio::StoppedState && sink_->error() != QAudio::NoError)
                mislukt(foutTekst(sink_->error()));
        });
        if (!bron_io_)
            bron_io_ = new Mengbron(
                bron_, [this](const QString& naam) { emit klaar(naam); }, this);
        if (!bron_io_->isOpen()) bron_io_->open(QIODevice::ReadOnly);
        sink_->start(bron_io_);
        if (bron_.toestand->load() == audiomodule::Mislukt) return;  // its signal said so already
        if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState)
            return mislukt(foutTekst(sink_->error()));
        bron_.toestand->store(audiomodule::Open);
    }

    // The stream goes before the thread ends, on this thread, never from inside one of its own
    // signals.
    void sluit() {
        if (!sink_) return;
        QAudioSink* weg = sink_;
        sink_ = nullptr;
        weg->disconnect(this);
        weg->stop();
        delete weg;
    }

  signals:
    void stil(const QString& reden);
    void klaar(const QString& naam);

  private:
    void mislukt(const QString& reden) {
        // Called from the stream's own signal as well: it is closed once that has returned.
        if (sink_) {
            sink_->disconnect(this);
            QMetaObject::invokeMethod(this, &Uitgangwerker::sluit, Qt::QueuedConnection);
        }
        bron_.leeg();
        bron_.toestand->store(audiomodule::Mislukt);
        emit stil(reden);
    }

    audiomodule::Bron bron_;
    QAudioSink* sink_ = nullptr;
    Mengbron* bron_io_ = nullptr;
};

}  // namespace

extern "C" Q_DECL_EXPORT QObject* kavelrij_audio_maak(int versie, const audiomodule::Bron& bron) {
    if (versie != audiomodule::kVersie || !bron.meng || !bron.leeg || !bron.toestand ||
        bron.kanalen <= 0 || bron.frequentie <= 0)
        return nullptr;
    return new Uitgangwerker(bron);
}

// The type of the export is checked against what the game expects.
static_assert(std::is_same_v<decltype(&kavelrij_audio_maak), audiomodule::Maak>);

#include "audiomodule.moc"
