#include "ui/speelvlak.h"

#include <QEvent>
#include <QFontInfo>
#include <QLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kKolomAandeel = 0.56;  // the column's width, as a share of the board's
constexpr double kKolomExtra = 0.30;    // how much wider it may grow when the window is wide
constexpr int kMinKolom = 260;

}  // namespace

Speelvlak::Speelvlak(QWidget* parent) : QWidget(parent) {}

void Speelvlak::zetBord(QWidget* bord) {
    bord_ = bord;
    bord_->setParent(this);
    indelen();
}

void Speelvlak::zetKolom(QWidget* kolom, std::function<void(int)> letters) {
    kolom_ = kolom;
    kolom_->setParent(this);
    letters_ = std::move(letters);
    letter_ = 0;
    indelen();
}

void Speelvlak::voegZijpaneelToe(QWidget* paneel, double aandeel) {
    paneel->setParent(this);
    paneel->installEventFilter(this);
    panelen_.push_back({paneel, aandeel});
    indelen();
}

int Speelvlak::kolomBreedte(int bord) {
    return std::max(kMinKolom, int(std::lround(bord * kKolomAandeel)));
}

int Speelvlak::kolomLetter(int bord) {
    // 13 px beside a board of 600 px: the size of a desktop's own buttons.
    return std::clamp(int(std::lround(bord * 13.0 / 600.0)), kMinLetter, 22);
}

QSize Speelvlak::sizeHint() const {
    const int bord = 640;
    int breed = 2 * kMarge + bord + kTussen + kolomBreedte(bord);
    for (const Zijpaneel& z : panelen_)
        if (!z.paneel->isHidden()) breed += kTussen + int(bord * z.aandeel);
    return {breed, 2 * kMarge + bord};
}

QSize Speelvlak::minimumSizeHint() const {
    // Side panels are left out: showing one makes the board smaller, never the window larger.
    return {2 * kMarge + kMinBord + kTussen + kolomBreedte(kMinBord), 2 * kMarge + kMinBord};
}

void Speelvlak::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    indelen();
}

void Speelvlak::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    indelen();
}

bool Speelvlak::eventFilter(QObject* o, QEvent* e) {
    // A side panel shown or hidden changes the share of the board; nothing else does.
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) indelen();
    return QWidget::eventFilter(o, e);
}

QSize Speelvlak::kolomMinimum(int px) {
    if (!kolom_) return {};
    if (letters_ && px != letter_) {
        letters_(px);
        letter_ = px;
    }
    const QLayout* l = kolom_->layout();
    return l ? l->totalMinimumSize() : kolom_->minimumSizeHint();
}

int Speelvlak::kiesLetter(int hoogste, int verwacht, QSize ruimte,
                          const std::function<QSize(int)>& meet) {
    hoogste = std::max(hoogste, kMinLetter);
    // Each size of letters tried makes faces and lays the column out anew, so few are tried:
    // the size expected and the one above it, and from a size too large a guess in proportion
    // to how much too large it was.
    int past = kMinLetter - 1;  // the largest size seen to fit
    int niet = hoogste + 1;     // the smallest size seen not to fit
    int laatst = 0;
    int volgende = std::clamp(verwacht + 1, kMinLetter, hoogste);
    while (past + 1 < niet) {
        laatst = volgende;
        const QSize m = meet(volgende);
        // The smallest letters are kept even when the column does not fit at them.
        if (volgende <= kMinLetter ||
            (m.width() <= ruimte.width() && m.height() <= ruimte.height())) {
            past = volgende;
            volgende = past + 1;
        } else {
            niet = volgende;
            double deel = 1;
            if (m.width() > ruimte.width())
                deel = std::min(deel, double(ruimte.width()) / m.width());
            if (m.height() > ruimte.height())
                deel = std::min(deel, double(ruimte.height()) / m.height());
            const int gok = std::clamp(int(std::floor(volgende * deel)), past + 1, niet - 1);
            // Above the guess first: when it does not fit, the guess is tried last and stays.
            volgende = std::min(gok + 1, niet - 1);
        }
        if (past + 1 < niet) volgende = std::clamp(volgende, past + 1, niet - 1);
    }
    if (laatst != past) meet(past);
    return past;
}

void Speelvlak::indelen() {
    if (bezig_ || !bord_) return;
    bezig_ = true;
    const int breed = width() - 2 * kMarge;
    const int hoog = height() - 2 * kMarge;

    double aandeel = 0;
    int tussen = kolom_ ? kTussen : 0;
    for (const Zijpaneel& z : panelen_) {
        if (z.paneel->isHidden()) continue;
        aandeel += z.aandeel;
        tussen += kTussen;
    }
    // The board is as large as the height allows, unless the width is short.
    int bord = hoog;
    const auto nodig = [&](int b) {
        return b + tussen + (kolom_ ? kolomBreedte(b) : 0) + int(b * aandeel);
    };
    if (nodig(bord) > breed) {
        bord = int((breed - tussen) / (1 + kKolomAandeel + aandeel));
        while (bord > 1 && nodig(bord) > breed)
            --bord;
    }
    bord = std::max(1, bord);
    int kolom = kolom_ ? kolomBreedte(bord) : 0;
    int over = std::max(0, breed - nodig(bord));
    const int groei = std::min(over, int(bord * kKolomExtra));
    kolom += groei;
    over -= groei;

    int x = kMarge + over / 2;
    const int y = kMarge + std::max(0, hoog - bord) / 2;
    bord_->setGeometry(x, y, bord, bord);
    x += bord + kTussen;
    if (kolom_) {
        kolom_->setGeometry(x, y, kolom, bord);
        x += kolom + kTussen;
        // Only once the play area shows: before that it passes through sizes nobody sees, and
        // each size of letters tried makes its faces, about a millisecond apiece.
        if (letters_ && isVisible()) {
            // The largest letters at which the column still fits next to the board; most
            // often the size it has. The first time, a guess from how large the column is at
            // the letters it was made with, which need no new faces.
            int verwacht = letter_;
            if (verwacht <= 0) {
                const QLayout* l = kolom_->layout();
                const QSize m = l ? l->totalMinimumSize() : kolom_->minimumSizeHint();
                double deel = 1;
                if (m.width() > 0) deel = std::min(deel, double(kolom) / m.width());
                if (m.height() > 0) deel = std::min(deel, double(bord) / m.height());
                verwacht = int(std::floor(QFontInfo(kolom_->font()).pixelSize() * deel));
            }
            kiesLetter(kolomLetter(bord), verwacht, QSize(kolom, bord),
                       [this](int px) { return kolomMinimum(px); });
        }
    }
    for (const Zijpaneel& z : panelen_) {
        if (z.paneel->isHidden()) continue;
        const int w = int(bord * z.aandeel);
        z.paneel->setGeometry(x, y, w, bord);
        x += w + kTussen;
    }
    bezig_ = false;
}
