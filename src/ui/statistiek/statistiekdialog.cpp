/*
 * Draws a Statistiek model as two horizontal bar charts with the names between them, in a
 * StatistiekGrafiek widget that the resizable dialog stretches to fill. Yield bars grow leftwards
 * from the left chart's inner edge and visit bars rightwards from the right chart's inner edge,
 * one row per model row. Every horizontal distance in the model is in design units that paintEvent
 * turns into pixels from the widget's current width, so the picture keeps its proportions at any
 * size. The widget holds a reference to the model and reads it on every paint, so the model must
 * outlive the dialog; toonStatistiek marks it closed once the dialog returns.
 */
#include "ui/statistiek/statistiekdialog.h"

#include "engine/toegankelijkheid.h"
#include "property/statistiek.h"
#include "ui/kleur.h"
#include "ui/sluitknop.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

StatistiekGrafiek::StatistiekGrafiek(const Statistiek& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // The charts are a picture; a screen reader reads them as words.
    setAccessibleName(model.venstertitel);
    // Built once from the model, so a screen reader hears the values the window opened with.
    setAccessibleDescription(statistiekbeschrijving(model));
}

void StatistiekGrafiek::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    // At least 1, so that with no rows the row height below is still a finite number.
    const int n = std::max<int>(1, int(model_.rijen.size()));
    const double w = width(), h = height();
    const double marge = 10;

    QFont tekstFont = font();
    QFont kopFont = tekstFont;
    kopFont.setBold(true);
    const QFontMetrics fm(tekstFont);
    const double kopHoogte = fm.height() * 1.8;
    const double asHoogte = fm.height() * 1.8;

    // The three columns keep the proportions of the window's own design: two charts of equal
    // width and the names between them.
    const double eenheid = (w - 2 * marge) / (2.0 * Statistiek::kBreedte + 2145.0);
    const double grafiekBreedte = Statistiek::kBreedte * eenheid;
    const double links0 = marge;                           // left edge of the yield chart
    const double linksRand = links0 + grafiekBreedte;      // where yield bars start
    const double rechtsRand = w - marge - grafiekBreedte;  // where visit bars start
    const double boven = kopHoogte;
    const double onder = h - asHoogte;
    const double rijHoogte = (onder - boven) / n;
    // Bars fill 62% of a row, at least 2 px: a 20 px row gets a 12.4 px bar centred in it.
    const double balkHoogte = std::max(2.0, rijHoogte * 0.62);

    // Headings; the yield heading names the currency the money is counted in.
    p.setFont(kopFont);
    p.setPen(Qt::black);
    const QString opbrengstKop = model_.valuta.isEmpty() ? model_.label2
                                                         : model_.label2 + QStringLiteral(" (") +
                                                               model_.valuta + QStringLiteral(")");
    p.drawText(QRectF(links0, 0, grafiekBreedte, kopHoogte), Qt::AlignCenter, opbrengstKop);
    p.drawText(QRectF(linksRand, 0, rechtsRand - linksRand, kopHoogte), Qt::AlignCenter,
               model_.label1);
    p.drawText(QRectF(rechtsRand, 0, grafiekBreedte, kopHoogte), Qt::AlignCenter, model_.label3);

    // Scale lines and their numbers under each chart.
    p.setFont(tekstFont);
    const QColor lichtgrijs(200, 200, 200);
    for (int i = 0; i < 4; ++i) {
        const auto& so = model_.opbrengstStrepen[size_t(i)];
        const auto& sb = model_.bezoekStrepen[size_t(i)];
        // Each scale line is `afstand` units from its chart's inner edge, leftwards for yield and
        // rightwards for visits; its number is centred in a 120 px box under the base line.
        const double xo = linksRand - so.afstand * eenheid;
        const double xb = rechtsRand + sb.afstand * eenheid;
        p.setPen(QPen(lichtgrijs, 1, Qt::DashLine));
        p.drawLine(QPointF(xo, boven), QPointF(xo, onder));
        p.drawLine(QPointF(xb, boven), QPointF(xb, onder));
        p.setPen(QColor(80, 80, 80));
        p.drawText(QRectF(xo - 60, onder + 2, 120, asHoogte - 2), Qt::AlignHCenter | Qt::AlignTop,
                   so.tekst.trimmed());
        p.drawText(QRectF(xb - 60, onder + 2, 120, asHoogte - 2), Qt::AlignHCenter | Qt::AlignTop,
                   sb.tekst.trimmed());
    }
    // The axes: the fixed edge of each chart and its base line.
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(linksRand, boven), QPointF(linksRand, onder));
    p.drawLine(QPointF(rechtsRand, boven), QPointF(rechtsRand, onder));
    p.drawLine(QPointF(links0, onder), QPointF(linksRand, onder));
    p.drawLine(QPointF(rechtsRand, onder), QPointF(w - marge, onder));

    QFont klein = tekstFont;
    // The small type is 80% of the widget's point size but never under 6 points; it serves the
    // values and long names.
    klein.setPointSizeF(std::max(6.0, tekstFont.pointSizeF() * 0.8));
    QFont waardeFont = klein;
    const QFontMetrics fmWaarde(waardeFont);
    for (int k = 0; k < int(model_.rijen.size()); ++k) {
        const Statistiek::Rij& r = model_.rijen[size_t(k)];
        const double y = boven + k * rijHoogte;
        const double yBalk = y + (rijHoogte - balkHoogte) / 2;
        const QColor kleur = kleurVan(r.kleur);

        // Yield: from the fixed edge to the left; even nothing shows as a sliver.
        const double bo = std::min(r.opbrengstBreedte * eenheid, grafiekBreedte);
        // The bar's right end lies kSliver units past the axis, so even a zero-width yield is
        // drawn there with its outline.
        const QRectF balkO(linksRand + Statistiek::kSliver * eenheid - bo, yBalk, bo, balkHoogte);
        p.fillRect(balkO, kleur);
        p.setPen(QColor(60, 60, 60));
        p.drawRect(balkO);
        const double bb = std::min(r.bezoekBreedte * eenheid, grafiekBreedte);
        // Visit bars have no sliver; a row with no width draws no visit bar at all.
        if (bb > 0) {
            const QRectF balkB(rechtsRand, yBalk, bb, balkHoogte);
            p.fillRect(balkB, kleur);
            p.drawRect(balkB);
        }

        // The exact values beside the bars, where there is room.
        if (rijHoogte >= fmWaarde.height() * 0.9) {
            p.setFont(waardeFont);
            p.setPen(QColor(40, 40, 40));
            if (r.opbrengst > 0) {
                const double tw = fmWaarde.horizontalAdvance(r.opbrengstTekst) + 4;
                // The value sits left of the bar when it fits inside the chart's left edge;
                // otherwise it goes just inside the bar's left end, in white to show on the
                // colour.
                const double x = balkO.left() - tw >= links0 ? balkO.left() - tw : balkO.left() + 2;
                if (balkO.left() - tw < links0) p.setPen(Qt::white);
                p.drawText(QRectF(x, y, tw, rijHoogte), Qt::AlignRight | Qt::AlignVCenter,
                           r.opbrengstTekst);
                p.setPen(QColor(40, 40, 40));
            }
            if (r.bezoeken > 0) {
                const QString t = QString::number(r.bezoeken);
                const double tw = fmWaarde.horizontalAdvance(t) + 4;
                double x = rechtsRand + bb + 2;
                // The count goes right of the bar unless it would pass the right margin; then it
                // moves just inside the bar's end, in white.
                if (x + tw > w - marge) {
                    x = rechtsRand + bb - tw - 2;
                    p.setPen(Qt::white);
                }
                p.drawText(QRectF(x, y, tw, rijHoogte), Qt::AlignLeft | Qt::AlignVCenter, t);
                p.setPen(QColor(40, 40, 40));
            }
        }

        // The name, centred between the charts; a long one in smaller type.
        p.setFont(r.klein ? klein : tekstFont);
        p.setPen(Qt::black);
        // The name box runs from 18 units plus 4 px right of the yield axis to 4 px before the
        // visit axis; a name too wide for it is cut with an ellipsis.
        const QRectF naamVak(linksRand + 18 * eenheid + 4, y,
                             rechtsRand - linksRand - 8 - 18 * eenheid, rijHoogte);
        const QString naam =
            QFontMetrics(p.font()).elidedText(r.naam, Qt::ElideRight, int(naamVak.width()));
        p.drawText(naamVak, Qt::AlignCenter, naam);
    }
}

StatistiekDialog::StatistiekDialog(Statistiek& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(model.venstertitel);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    grafiek_ = new StatistiekGrafiek(model, this);
    // Stretch 1 gives the chart all height the close button does not need when the dialog is
    // resized.
    layout->addWidget(grafiek_, 1);
    command1_ = voegSluitknopToe(this, layout, model.command1, [this] { model_.command1Click(); });
}

void toonStatistiek(VensterModel& model, QWidget* parent) {
    auto* st = dynamic_cast<Statistiek*>(&model);
    if (!st) return;
    StatistiekDialog dialog(*st, parent);
    dialog.exec();
    // Marked closed after exec returns, whether the window closed by its button, Escape or the
    // frame.
    st->gesloten = true;
}
