/*
 * Turns a play request into a decoded sound handed to the shared mixer, then wakes the output.
 * Each file is decoded once and cached in klanken_; a failed decode puts the path in kapot_ so it
 * is never read again, and gemeld_ holds every key already reported, so each failure prints and
 * signals once.
 */
#include "ui/geluid/geluidspeler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

Geluidspeler::Geluidspeler(QObject* parent, const MaakUitgang& maak)
    : QObject(parent), menger_(std::make_shared<Menger>()) {
    if (maak) uitgang_ = maak(menger_, this);
    if (uitgang_) {
        connect(uitgang_, &Uitgang::klaar, this, &Geluidspeler::klaar);
        connect(uitgang_, &Uitgang::stil, this, &Geluidspeler::meldStil);
    }
}

Geluidspeler::~Geluidspeler() = default;

float Geluidspeler::versterking(int volume) {
    // Volume is clamped to 0..10 and mapped linearly to decibels: 10 gives -0.4 dB, a gain of
    // about 0.955, and 0 gives -10.4 dB, about 0.302.
    const double decibel = (100.0 * std::clamp(volume, 0, 10) - 1040.0) / 100.0;
    return float(std::pow(10.0, decibel / 20.0));
}

void Geluidspeler::meld(const QString& bron, const QString& reden) {
    if (gemeld_.contains(bron)) return;
    gemeld_.insert(bron);
    std::fprintf(stderr, "kavelrij: sound %s not played: %s\n", qPrintable(bron),
                 qPrintable(reden));
    emit mislukt(bron, reden);
}

void Geluidspeler::meldStil(const QString& reden) {
    const QString sleutel = QStringLiteral("\n") + reden;  // never a file's name
    if (gemeld_.contains(sleutel)) return;
    gemeld_.insert(sleutel);
    std::fprintf(stderr, "kavelrij: no sound: %s; the game plays on in silence\n",
                 qPrintable(reden));
    emit stil(reden);
}

void Geluidspeler::speel(const QString& bron, int volume, const QString& naam) {
    if (bron.isEmpty()) {
        meld(naam, QStringLiteral("no such sound"));
        return;
    }
    auto it = klanken_.constFind(bron);
    if (it == klanken_.constEnd()) {
        // A path that failed once returns here without reading the file or reporting again.
        if (kapot_.contains(bron)) return;
        const Gelezen gelezen = leesGeluidbestand(bron);
        if (!gelezen.klank) {
            kapot_.insert(bron);
            meld(bron, gelezen.fout);
            return;
        }
        it = klanken_.insert(bron, gelezen.klank);
    }
    // A full mixer leaves this sound out; nothing waits for a place.
    if (!menger_->voegToe(*it, volume < 0 ? 1.0f : versterking(volume), bron)) return;
    if (uitgang_) uitgang_->wek();
}
