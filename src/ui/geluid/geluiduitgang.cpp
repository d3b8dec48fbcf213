#include "ui/geluid/geluiduitgang.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QThread>

// Lives on the output's own thread and hands the work to the module's worker, which it makes
// (loading the module) at the first open.
class Uitgangwerker : public QObject {
    Q_OBJECT
  public:
    // `mappen`: where to look for the module, worked out on the game's thread (the program's
    // folder is Qt's to read there).
    Uitgangwerker(audiomodule::Bron bron, QStringList mappen)
        : bron_(std::move(bron)), mappen_(std::move(mappen)) {}

    void open() {
        if (!module_ && !maakModuleWerker()) return;
        QMetaObject::invokeMethod(module_, "open", Qt::DirectConnection);
    }

    void sluit() {
        if (module_) QMetaObject::invokeMethod(module_, "sluit", Qt::DirectConnection);
    }

  signals:
    void stil(const QString& reden);
    void klaar(const QString& naam);

  private:
    bool maakModuleWerker() {
        // Loaded once per process, by whichever output asks first, and kept.
        static const Audiomodule module = laadAudiomodule(mappen_);
        QObject* w = module.maak ? module.maak(audiomodule::kVersie, bron_) : nullptr;
        if (!w) {
            bron_.leeg();
            bron_.toestand->store(audiomodule::Mislukt);
            emit stil(module.maak ? QStringLiteral("the audio module is of another version")
                                  : module.fout);
            return false;
        }
        w->setParent(this);
        // By name: the module's classes are not known here.
        connect(w, SIGNAL(stil(QString)), this, SIGNAL(stil(QString)));
        connect(w, SIGNAL(klaar(QString)), this, SIGNAL(klaar(QString)));
        module_ = w;
        return true;
    }

    audiomodule::Bron bron_;
    QStringList mappen_;
    QObject* module_ = nullptr;
};

Audiomodule laadAudiomodule(const QStringList& mappen) {
    Audiomodule uit;
    QStringList fouten;
    for (const QString& map : mappen) {
        const QString pad = QDir(map).filePath(QLatin1String(audiomodule::kBestand));
        if (!QFileInfo(pad).isFile()) continue;
        QLibrary bibliotheek(pad);
        uit.maak = reinterpret_cast<audiomodule::Maak>(bibliotheek.resolve(audiomodule::kMaakNaam));
        if (uit.maak) return uit;
        fouten << bibliotheek.errorString();
    }
    uit.fout = fouten.isEmpty() ? QStringLiteral("the audio module %1 was not found in %2")
                                      .arg(QLatin1String(audiomodule::kBestand),
                                           mappen.join(QStringLiteral(", ")))
                                : QStringLiteral("the audio module could not be loaded: %1")
                                      .arg(fouten.join(QStringLiteral("; ")));
    return uit;
}

QStringList audiomoduleMappen() {
    QStringList mappen{QCoreApplication::applicationDirPath()};
#ifdef KAVELRIJ_AUDIO_DIR
    mappen << QStringLiteral(KAVELRIJ_AUDIO_DIR);
#endif
    return mappen;
}

Geluiduitgang::Geluiduitgang(std::shared_ptr<Menger> menger, QObject* parent)
    : Uitgang(parent),
      menger_(std::move(menger)),
      toestand_(std::make_shared<std::atomic<int>>(audiomodule::Dicht)),
      draad_(new QThread) {
    audiomodule::Bron bron;
    // The worker holds the mixer as long as it lives, which may outlast this output (below).
    bron.meng = [m = menger_](int16_t* uit, int64_t frames, std::vector<QString>* afgelopen) {
        m->meng(uit, frames, afgelopen);
    };
    bron.leeg = [m = menger_] { m->leeg(); };
    bron.frequentie = kMengfrequentie;
    bron.kanalen = kMengkanalen;
    bron.bufferMs = kBufferMs;
    bron.toestand = toestand_;
    werker_ = new Uitgangwerker(std::move(bron), audiomoduleMappen());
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
    if (t == audiomodule::Open || t == audiomodule::Openen) return;
    if (t == audiomodule::Mislukt && sindsPoging_.isValid() &&
        sindsPoging_.elapsed() < kWachtNaFoutMs)
        return;
    if (!toestand_->compare_exchange_strong(t, audiomodule::Openen)) return;
    sindsPoging_.start();
    QMetaObject::invokeMethod(werker_, &Uitgangwerker::open, Qt::QueuedConnection);
}

Uitgang* apparaatUitgang(std::shared_ptr<Menger> menger, QObject* parent) {
    return new Geluiduitgang(std::move(menger), parent);
}

#include "geluiduitgang.moc"
