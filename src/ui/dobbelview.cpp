/*
 * Draws two dice side by side from the two values set by zet, which repaints only when a value
 * actually changes; the widget passes mouse events through to whatever lies beneath it.
 */
#include "ui/dobbelview.h"

#include "engine/dobbels.h"

#include <QPainter>

DobbelView::DobbelView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("dobbel"));
}

void DobbelView::zet(int een, int twee) {
    if (waarden_[0] == een && waarden_[1] == twee) return;
    waarden_[0] = een;
    waarden_[1] = twee;
    update();
}

void DobbelView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Two dice and a gap of 0.4 side need 2.4 sides of width: at 240 x 200 the side is 100, the
    // gap 40 and the left margin 0.
    const double zijde = std::min(width() / 2.4, double(height()));
    const double gat = zijde * 0.4;
    const double links = (width() - 2 * zijde - gat) / 2;
    for (int d = 0; d < 2; ++d) {
        // A value outside 1..6, such as the initial 0, leaves that die blank.
        if (waarden_[d] < 1 || waarden_[d] > 6) continue;
        const QRectF vak(links + d * (zijde + gat), (height() - zijde) / 2, zijde, zijde);
        p.setPen(QPen(QColor(120, 0, 0), zijde * 0.04));
        p.setBrush(QColor(210, 20, 20));
        p.drawRoundedRect(vak.adjusted(1, 1, -1, -1), zijde * 0.18, zijde * 0.18);
        const auto o = ogen(waarden_[d]);
        const double r = zijde * 0.09;
        const double x1 = vak.left() + zijde * 0.27, x2 = vak.right() - zijde * 0.27;
        const double y1 = vak.top() + zijde * 0.27, y2 = vak.center().y(),
                     y3 = vak.bottom() - zijde * 0.27;
        // Slot 0 is empty so the entries of ogen, read at 1..7, index this directly; 7 is the
        // centre.
        const QPointF plek[8] = {{},       {x1, y1}, {x1, y2}, {x1, y3},
                                 {x2, y1}, {x2, y2}, {x2, y3}, vak.center()};
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (int k = 1; k <= 7; ++k)
            if (o[k]) p.drawEllipse(plek[k], r, r);
    }
}
