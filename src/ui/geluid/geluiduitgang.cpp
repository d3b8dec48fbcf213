#include "ui/geluid/geluiduitgang.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>

#include <cstring>
#include <vector>

namespace {

constexpr int kBytesPerFrame = kMengkanalen * int(sizeof(int16_t));

// The mixer as a device the audio stream reads from: it never runs dry (silence when nothing
// plays), so the stream stays open and a new sound starts within its buffer's time.
class Mengbron : public QIODevice {
  public:
    Mengbron(std::shared_ptr<Menger> menger, std::function<void(const QString&)> klaar,
             QObject* parent)
        : QIODevice(parent), menger_(std::move(menger)), klaar_(std::move(klaar)) {}

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return (1 << 20) + QIODevice::bytesAvailable(); }

  protected:
    qint64 readData(char* data, qint64 maxlen) override {
        const int64_t frames = maxlen / kBytesPerFrame;
        if (frames <= 0) return 0;
        stuk_.resize(size_t(frames) * kMengkanalen);
        afgelopen_.clear();
        menger_->meng(stuk_.data(), frames, &afgelopen_);
        std::memcpy(data, stuk_.data(), size_t(frames) * kBytesPerFrame);
        for (const QString& naam : afgelopen_)
            klaar_(naam);
        return frames * kBytesPerFrame;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    std::shared_ptr<Menger> menger_;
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

}  // namespace

// Lives on the output's own thread; everything in it may wait on the audio system.
class Uitgangwerker : public QObject {
    Q_OBJECT
  public:
    Uitgangwerker(std::shared_ptr<Menger> menger, std::shared_ptr<std::atomic<int>> toestand)
        : menger_(std::move(menger)), toestand_(std::move(toestand)) {}

    void open() {
        sluit();
        const QAudioDevice apparaat = QMediaDevices::defaultAudioOutput();
        if (apparaat.isNull())
            return mislukt(QStringLiteral("there is no audio output (no device or sound server)"));
        QAudioFormat formaat;
        formaat.setSampleRate(kMengfrequentie);
        formaat.setChannelCount(kMengkanalen);
        formaat.setSampleFormat(QAudioFormat::Int16);
        if (!apparaat.isFormatSupported(formaat))
            return mislukt(QStringLiteral("the audio output does not take 16-bit stereo sound"));
        sink_ = new QAudioSink(apparaat, formaat, this);
        sink_->setBufferSize(kMengfrequentie * kBytesPerFrame * Geluiduitgang::kBufferMs / 1000);
        connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State s) {
            if (sink_ && s == QAudio::StoppedState && sink_->error() != QAudio::NoError)
                mislukt(foutTekst(sink_->error()));
        });
        if (!bron_)
            bron_ = new Mengbron(
                menger_, [this](const QString& naam) { emit klaar(naam); }, this);
        if (!bron_->isOpen()) bron_->open(QIODevice::ReadOnly);
        sink_->start(bron_);
        if (toestand_->load() == Geluiduitgang::Mislukt) return;  // its signal said so already
        if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState)
            return mislukt(foutTekst(sink_->error()));
        toestand_->store(Geluiduitgang::Open);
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
        menger_->leeg();
        toestand_->store(Geluiduitgang::Mislukt);
        emit stil(reden);
    }

    std::shared_ptr<Menger> menger_;
    std::shared_ptr<std::atomic<int>> toestand_;
    QAudioSink* sink_ = nullptr;
    Mengbron* bron_ = nullptr;
};

Geluiduitgang::Geluiduitgang(std::shared_ptr<Menger> menger, QObject* parent)
    : Uitgang(parent),
      menger_(std::move(menger)),
      toestand_(std::make_shared<std::atomic<int>>(Dicht)),
      draad_(new QThread),
      werker_(new Uitgangwerker(menger_, toestand_)) {
    draad_->setObjectName(QStringLiteral("kavelrij-geluid"));
    werker_->moveToThread(draad_);
    // The worker (and the stream it owns) is deleted on its own thread when the thread ends.
    connect(draad_, &QThread::finished, werker_, &QObject::deleteLater);
    connect(werker_, &Uitgangwerker::stil, this, &Uitgang::stil, Qt::QueuedConnection);
    connect(werker_, &Uitgangwerker::klaar, this, &Uitgang::klaar, Qt::QueuedConnection);
    draad_->start();
}

Geluiduitgang::~Geluiduitgang() {
    QMetaObject::invokeMethod(werker_, &Uitgangwerker::sluit, Qt::QueuedConnection);
    draad_->quit();
    // A thread that is stuck in the sound server's client is not waited for: it is left to the
    // end of the process, and with it the worker and the mixer it still holds.
    if (draad_->wait(QDeadlineTimer(2000))) delete draad_;
}

void Geluiduitgang::wek() {
    int t = toestand_->load();
    if (t == Open || t == Openen) return;
    if (t == Mislukt && sindsPoging_.isValid() && sindsPoging_.elapsed() < kWachtNaFoutMs) return;
    if (!toestand_->compare_exchange_strong(t, Openen)) return;
    sindsPoging_.start();
    QMetaObject::invokeMethod(werker_, &Uitgangwerker::open, Qt::QueuedConnection);
}

Uitgang* apparaatUitgang(std::shared_ptr<Menger> menger, QObject* parent) {
    return new Geluiduitgang(std::move(menger), parent);
}

#include "geluiduitgang.moc"
