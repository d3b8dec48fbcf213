#include "ui/geluid/geluidspeler.h"

#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>

// The media backend streams a compiled-in sound less reliably than it reads a file, so each one
// is copied to a temporary folder the first time it plays.
QString Geluidspeler::uitgepakt(const QString& bron) {
    const auto it = uitgepakt_.constFind(bron);
    if (it != uitgepakt_.constEnd()) return *it;
    if (!map_) map_ = std::make_unique<QTemporaryDir>();
    if (!map_->isValid()) return {};
    const QString doel = map_->filePath(QString::number(uitgepakt_.size()) + QStringLiteral("-") +
                                        QFileInfo(bron).fileName());
    if (!QFile::copy(bron, doel)) return {};
    uitgepakt_.insert(bron, doel);
    return doel;
}

Geluidspeler::Geluidspeler(QObject* parent) : QObject(parent) {
    kanalen_.reserve(kMaxSpelers);
}

Geluidspeler::~Geluidspeler() = default;

float Geluidspeler::versterking(int volume) {
    const double decibel = (100.0 * std::clamp(volume, 0, 10) - 1040.0) / 100.0;
    return float(std::pow(10.0, decibel / 20.0));
}

void Geluidspeler::meld(const QString& bron, const QString& reden) {
    // A file that has played before had a passing hiccup (a busy audio server): it is tried
    // again next time. Only one that never played is left out from now on.
    if (!goed_.contains(bron)) kapot_.insert(bron);
    if (gemeld_.contains(bron)) return;
    gemeld_.insert(bron);
    std::fprintf(stderr, "kavelrij: sound %s not played: %s\n", qPrintable(bron),
                 qPrintable(reden));
    emit mislukt(bron, reden);
}

Geluidspeler::Kanaal* Geluidspeler::vrijKanaal() {
    for (Kanaal& k : kanalen_)
        if (!k.bezig) return &k;
    if (int(kanalen_.size()) >= kMaxSpelers) return nullptr;
    // reserve() above keeps the addresses the lambdas below hold on to.
    Kanaal& k = kanalen_.emplace_back();
    k.speler = new QMediaPlayer(this);
    k.uitgang = new QAudioOutput(this);
    k.speler->setAudioOutput(k.uitgang);
    Kanaal* kp = &k;
    connect(k.speler, &QMediaPlayer::mediaStatusChanged, this,
            [this, kp](QMediaPlayer::MediaStatus s) {
                if (s == QMediaPlayer::EndOfMedia) {
                    kp->bezig = false;
                    goed_.insert(kp->bron);
                    emit klaar(kp->bron);
                } else if (s == QMediaPlayer::InvalidMedia) {
                    kp->bezig = false;
                }
            });
    connect(k.speler, &QMediaPlayer::playbackStateChanged, this,
            [kp](QMediaPlayer::PlaybackState s) {
                if (s == QMediaPlayer::StoppedState) kp->bezig = false;
            });
    connect(k.speler, &QMediaPlayer::errorOccurred, this,
            [this, kp](QMediaPlayer::Error, const QString& reden) {
                kp->bezig = false;
                meld(kp->bron, reden);
            });
    return kp;
}

void Geluidspeler::speel(const QString& bron, int volume, const QString& naam) {
    if (bron.isEmpty()) {
        meld(naam, QStringLiteral("no such sound"));
        return;
    }
    if (kapot_.contains(bron)) return;
    // An empty file is not worth a player: the backend would only report it later.
    const QFileInfo info(bron);
    if (!info.exists() || info.size() == 0) {
        meld(bron, info.exists() ? QStringLiteral("the file is empty")
                                 : QStringLiteral("the file does not exist"));
        return;
    }
    Kanaal* k = vrijKanaal();
    if (!k) return;  // as many sounds as we play at once are still starting or playing
    k->bron = bron;
    k->bezig = true;
    k->uitgang->setVolume(volume < 0 ? 1.0f : versterking(volume));
    const QString bestand = bron.startsWith(QLatin1Char(':')) ? uitgepakt(bron) : bron;
    if (bestand.isEmpty()) {
        meld(bron, QStringLiteral("no room for a copy of the sound"));
        return;
    }
    k->speler->setSource(QUrl::fromLocalFile(QFileInfo(bestand).absoluteFilePath()));
    k->speler->play();
}
