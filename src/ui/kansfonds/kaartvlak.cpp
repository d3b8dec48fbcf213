/*
 * Paints the card in three layers: a translucent shadow offset down and right, the rounded face in
 * the card colour with a darker edge, and a thinner frame inset within it.
 */
#include "ui/kansfonds/kaartvlak.h"

#include <QPainter>
#include <QPainterPath>

void KaartVlak::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF buiten = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);

    // A soft shadow lifts the card off the window.
    QPainterPath schaduw;
    schaduw.addRoundedRect(buiten.translated(2, 3), 16, 16);
    p.fillPath(schaduw, QColor(0, 0, 0, 40));

    QPainterPath vlak;
    // The face is shrunk by the shadow's offset of 2 and 3, so the shadow shows only below and to
    // the right.
    vlak.addRoundedRect(buiten.adjusted(0, 0, -2, -3), 16, 16);
    p.fillPath(vlak, kleur_);
    p.setPen(QPen(kleur_.darker(170), 1.5));
    p.drawPath(vlak);

    QPainterPath rand;
    rand.addRoundedRect(buiten.adjusted(8, 8, -10, -11), 10, 10);
    p.setPen(QPen(kleur_.darker(130), 1.0));
    p.drawPath(rand);
}
