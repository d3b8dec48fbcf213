/*
 * Draws the board's small square pictures and a bold arrow with QPainter paths, shapes and
 * gradients. Most pictures take the largest centred square of the given box and place their shapes
 * on a 24 by 24 grid through a local `at` helper, so they scale with the box and keep their
 * proportions. Every drawing function saves the painter first and restores it at the end, so pen
 * and brush come back as the caller set them. The question mark and the coin's symbol come from
 * the board text code, as an outline and as fitted text.
 */
#include "ui/bordiconen.h"

#include "ui/bordschrift.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The largest centred square inside the box.
QRectF vierkantIn(const QRectF& vak) {
    // For a 60 x 40 box z is 40, giving a 40 x 40 square whose left edge is 10 pixels in from the
    // box's.
    const double z = std::min(vak.width(), vak.height());
    return {vak.center().x() - z / 2, vak.center().y() - z / 2, z, z};
}

QPen lijn(const QColor& kleur, double dikte) {
    QPen pen(kleur, dikte);
    // Round joins and caps keep thick outlines on these small pictures from showing sharp corners.
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

}  // namespace

void tekenTrein(QPainter& p, const QRectF& vak) {
    const QRectF v = vierkantIn(vak);
    const double u = v.width() / 24;  // drawn on a 24 x 24 grid
    // For a 48-pixel square u is 2, so grid point (3, 9) lies 6 pixels right of and 18 pixels
    // below the square's top-left corner.
    auto at = [&](double x, double y) { return QPointF(v.left() + x * u, v.top() + y * u); };
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 25));
    // boiler, cab, chimney, cow-catcher
    p.drawRoundedRect(QRectF(at(3, 9), at(15, 16)), u, u);
    p.drawRect(QRectF(at(14, 5), at(21, 16)));
    p.drawRect(QRectF(at(5, 5), at(8, 9)));
    QPainterPath neus;
    neus.moveTo(at(3, 13));
    neus.lineTo(at(0.5, 18));
    neus.lineTo(at(3, 18));
    neus.closeSubpath();
    p.drawPath(neus);
    p.drawRect(QRectF(at(2, 16), at(22, 17.5)));
    p.setBrush(QColor(230, 240, 228));
    p.drawRect(QRectF(at(16, 7), at(19.5, 10.5)));  // cab window
    p.setBrush(QColor(25, 25, 25));
    // Dark wheels with a light rim pen keep their edges visible against the body and where two
    // wheels touch: centres 6 apart with radius 3.
    p.setPen(lijn(QColor(230, 240, 228), u * 0.8));
    for (double x : {6.0, 12.0, 18.5})
        p.drawEllipse(at(x, 19.5), 3 * u, 3 * u);
    p.restore();
}

void tekenLamp(QPainter& p, const QRectF& vak) {
    const QRectF v = vierkantIn(vak);
    const double u = v.width() / 24;
    auto at = [&](double x, double y) { return QPointF(v.left() + x * u, v.top() + y * u); };
    p.save();
    // The glow's centre sits up and left of the bulb's centre, (11, 8) against (12, 9), so the
    // light spot is off-centre.
    QRadialGradient gloed(at(11, 8), 9 * u);
    gloed.setColorAt(0, QColor(255, 255, 210));
    gloed.setColorAt(1, QColor(250, 210, 40));
    p.setBrush(gloed);
    p.setPen(lijn(QColor(90, 70, 0), u));
    QPainterPath peer;
    peer.addEllipse(at(12, 9), 7 * u, 7 * u);
    QPainterPath hals;
    hals.moveTo(at(8, 13));
    hals.lineTo(at(9, 17));
    hals.lineTo(at(15, 17));
    hals.lineTo(at(16, 13));
    hals.closeSubpath();
    // Uniting bulb and neck draws one outline, with no pen line where they meet.
    p.drawPath(peer.united(hals));
    p.setBrush(QColor(130, 130, 130));
    p.drawRoundedRect(QRectF(at(9, 17), at(15, 21.5)), u, u);
    p.setPen(lijn(QColor(90, 70, 0), u * 0.8));
    p.drawLine(at(9, 19), at(15, 19));
    // rays
    p.setPen(lijn(QColor(240, 170, 0), u * 1.2));
    for (int i = -2; i <= 2; ++i) {
        // Five rays at -166, -128, -90, -52 and -14 degrees fan over the bulb's top; -90 points
        // straight up because y grows downward.
        const double hoek = (-90 + i * 38) * M_PI / 180;
        const QPointF c = at(12, 9);
        // Each ray runs from 9 to 11.5 grid units out from the bulb's centre, just outside its
        // 7-unit radius.
        p.drawLine(c + QPointF(std::cos(hoek), std::sin(hoek)) * 9 * u,
                   c + QPointF(std::cos(hoek), std::sin(hoek)) * 11.5 * u);
    }
    p.restore();
}

void tekenKraan(QPainter& p, const QRectF& vak) {
    const QRectF v = vierkantIn(vak);
    const double u = v.width() / 24;
    auto at = [&](double x, double y) { return QPointF(v.left() + x * u, v.top() + y * u); };
    p.save();
    p.setPen(lijn(QColor(40, 40, 40), u));
    p.setBrush(QColor(150, 155, 165));
    // pipe from the left, the tap body and the spout
    p.drawRect(QRectF(at(1, 5), at(9, 9)));
    p.drawRoundedRect(QRectF(at(8, 3.5), at(15, 10.5)), u, u);
    QPainterPath tuit;
    tuit.moveTo(at(14, 6));
    tuit.lineTo(at(18, 6));
    tuit.quadTo(at(20, 6), at(20, 8));
    tuit.lineTo(at(20, 11));
    tuit.lineTo(at(17, 11));
    tuit.lineTo(at(17, 9.5));
    tuit.lineTo(at(14, 9.5));
    tuit.closeSubpath();
    p.drawPath(tuit);
    p.drawRect(QRectF(at(10.5, 1), at(12.5, 3.5)));
    p.drawRoundedRect(QRectF(at(7.5, 0.2), at(15.5, 1.6)), 0.6 * u, 0.6 * u);
    // the drop
    QPainterPath druppel;
    druppel.moveTo(at(18.5, 12.5));
    druppel.cubicTo(at(18.5, 15), at(22.5, 18), at(22.5, 20.5));
    // The arc's box is centred at (18.5, 20.5) with radius 4; sweeping from 0 to -180 degrees runs
    // clockwise through the lower half, from the first curve's end to the second curve's start.
    druppel.arcTo(QRectF(at(14.5, 16.5), at(22.5, 24.5)), 0, -180);
    druppel.cubicTo(at(14.5, 18), at(18.5, 15), at(18.5, 12.5));
    QLinearGradient blauw(at(14, 14), at(22, 24));
    blauw.setColorAt(0, QColor(120, 190, 255));
    blauw.setColorAt(1, QColor(20, 90, 200));
    p.setBrush(blauw);
    p.setPen(lijn(QColor(10, 50, 130), u * 0.8));
    p.drawPath(druppel);
    p.restore();
}

void tekenVraagteken(QPainter& p, const QRectF& vak) {
    // As an outline rather than text: a large glyph under a turned painter is drawn from a cache
    // that does not always follow the turn.
    // The outline is scaled to the box, so the board's own face serves at any size.
    QPainterPath teken = bordomtrek(QStringLiteral("?"), QFont::Black);
    const QRectF omvang = teken.boundingRect();
    // The smaller ratio makes the glyph fill the box in one direction while keeping its shape.
    const double maat = std::min(vak.width() / omvang.width(), vak.height() / omvang.height());
    QTransform t;
    t.translate(vak.center().x(), vak.center().y());
    t.scale(maat, maat);
    // The steps apply to points in reverse order: the outline's centre moves to the origin, is
    // scaled, then moves to the box's centre.
    t.translate(-omvang.center().x(), -omvang.center().y());
    teken = t.map(teken);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 35, 0));
    // A dark copy shifted 0.8 pixels down and right, drawn first, shows as a shadow under the
    // orange glyph.
    p.drawPath(teken.translated(0.8, 0.8));
    p.setBrush(QColor(240, 110, 0));
    p.drawPath(teken);
    p.restore();
}

void tekenKist(QPainter& p, const QRectF& vak) {
    const QRectF v = vierkantIn(vak);
    const double u = v.width() / 24;
    auto at = [&](double x, double y) { return QPointF(v.left() + x * u, v.top() + y * u); };
    p.save();
    const QColor rand(60, 30, 10);
    p.setPen(lijn(rand, u));
    // The wood shading runs down over grid rows 4 to 21, lighter at the lid's top and darker at
    // the base.
    QLinearGradient hout(at(0, 4), at(0, 21));
    hout.setColorAt(0, QColor(190, 120, 55));
    hout.setColorAt(1, QColor(130, 70, 25));
    p.setBrush(hout);
    QPainterPath deksel;
    deksel.moveTo(at(2, 11));
    deksel.lineTo(at(2, 8));
    deksel.cubicTo(at(2, 3), at(22, 3), at(22, 8));
    deksel.lineTo(at(22, 11));
    deksel.closeSubpath();
    p.drawPath(deksel);
    p.drawRect(QRectF(at(2, 11), at(22, 21)));
    // iron bands and the lock
    p.setBrush(QColor(205, 165, 40));
    p.drawRect(QRectF(at(5, 4.8), at(7, 21)));
    p.drawRect(QRectF(at(17, 4.8), at(19, 21)));
    p.drawRoundedRect(QRectF(at(10, 9.5), at(14, 14.5)), u, u);
    // Without a pen the keyhole is a plain dot in the border colour.
    p.setPen(Qt::NoPen);
    p.setBrush(rand);
    p.drawEllipse(at(12, 11.5), 0.8 * u, 0.8 * u);
    p.restore();
}

void tekenMunt(QPainter& p, const QRectF& vak, const QString& valuta) {
    const QRectF v = vierkantIn(vak);
    p.save();
    // The highlight's centre lies a fifth of the width up and left of the centre, so the gold
    // lightens toward the top left.
    QRadialGradient goud(v.center() - QPointF(v.width() / 5, v.height() / 5), v.width() * 0.7);
    goud.setColorAt(0, QColor(255, 240, 150));
    goud.setColorAt(1, QColor(205, 150, 20));
    p.setBrush(goud);
    p.setPen(lijn(QColor(120, 80, 0), v.width() / 22));
    p.drawEllipse(
        v.adjusted(v.width() * 0.04, v.width() * 0.04, -v.width() * 0.04, -v.width() * 0.04));
    p.setBrush(Qt::NoBrush);
    p.setPen(lijn(QColor(160, 110, 10), v.width() / 40));
    p.drawEllipse(
        v.adjusted(v.width() * 0.16, v.width() * 0.16, -v.width() * 0.16, -v.width() * 0.16));
    p.setPen(QColor(110, 70, 0));
    // A currency that is empty or only spaces falls back to the ¤ sign.
    const QString teken = valuta.trimmed().isEmpty() ? QStringLiteral("¤") : valuta.trimmed();
    const PassendeTekst t =
        pasIn(teken, v.size() * 0.62, v.height() * 0.55, kMinBordTekst, QFont::Bold);
    tekenTekst(p, v, t.tekst, t.pixels, Qt::AlignCenter, QFont::Bold);
    p.restore();
}

void tekenParkeerbord(QPainter& p, const QRectF& vak) {
    const QRectF v = vierkantIn(vak);
    p.save();
    p.setPen(lijn(Qt::white, v.width() / 14));
    p.setBrush(QColor(20, 80, 190));
    // The corner radius is a sixth of the width.
    p.drawRoundedRect(v.adjusted(1, 1, -1, -1), v.width() / 6, v.width() / 6);
    p.setPen(Qt::white);
    tekenTekst(p, v, QStringLiteral("P"), v.height() * 0.8, Qt::AlignCenter, QFont::Bold);
    p.restore();
}

void tekenPijl(QPainter& p, QPointF van, QPointF naar, double dikte, const QColor& kleur) {
    const QLineF as(van, naar);
    const double kop = dikte * 2.6;
    QLineF richting = as.unitVector();
    const QPointF d(richting.dx(), richting.dy());
    // d is the unit direction and n its normal at right angles.
    const QPointF n(-d.y(), d.x());
    // The head starts kop = 2.6 × dikte before `naar` and reaches 0.75 × kop to each side; for
    // dikte 4 it is 10.4 long with barbs 7.8 from the axis.
    const QPointF voet = naar - d * kop;
    QPainterPath pijl;
    // The path runs along one side of the shaft, out to the barb, to the tip and back along the
    // other side, as one closed outline.
    pijl.moveTo(van + n * dikte / 2);
    pijl.lineTo(voet + n * dikte / 2);
    pijl.lineTo(voet + n * kop * 0.75);
    pijl.lineTo(naar);
    pijl.lineTo(voet - n * kop * 0.75);
    pijl.lineTo(voet - n * dikte / 2);
    pijl.lineTo(van - n * dikte / 2);
    pijl.closeSubpath();
    p.save();
    // The outline is a darker tone of the fill, a sixth of the shaft's width.
    p.setPen(lijn(kleur.darker(160), dikte / 6));
    p.setBrush(kleur);
    p.drawPath(pijl);
    p.restore();
}
