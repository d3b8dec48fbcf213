#include "ui/speelvlak.h"

#include <QEvent>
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
            // The largest letters at which the column still fits next to the board.
            int px = kolomLetter(bord);
            for (;; --px) {
                if (px != letter_) {
                    letters_(px);
                    letter_ = px;
                }
                if (px <= kMinLetter) break;
                QLayout* l = kolom_->layout();
                const QSize minst = l ? l->totalMinimumSize() : kolom_->minimumSizeHint();
                if (minst.height() <= bord && minst.width() <= kolom) break;
            }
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
