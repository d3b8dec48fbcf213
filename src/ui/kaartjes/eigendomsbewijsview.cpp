/*
 * Paints a property deed as a card drawn in fixed card units of kBreedte by kHoogte, scaled to fit
 * the widget. zet stores a copy of the card, sets its accessible name and description, and asks
 * for a repaint. paintEvent draws the paper shape, then the painter for the card's kind: street,
 * station or utility. A mortgaged card gets a stamp over the whole face. The helpers in the
 * anonymous namespace share the card units and provide fonts, fitting, contrast and dotted table
 * rows.
 */
#include "ui/kaartjes/eigendomsbewijsview.h"

#include "engine/toegankelijkheid.h"
#include "ui/bordiconen.h"
#include "ui/kleur.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor kInkt(25, 25, 30);
const QColor kPapier(253, 252, 246);
const QColor kStempel(200, 24, 30);

constexpr double B = EigendomsbewijsView::kBreedte;
constexpr double H = EigendomsbewijsView::kHoogte;

// Card sizes are in card pixels; the font sizes the game gives in points are about a third
// larger in these.
QFont lettertype(double px, bool vet = false, bool schuin = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // The size is rounded to whole pixels and kept at least 1: a street at naamPunt 12 asks for
    // 15.96 and gets 16.
    f.setPixelSize(std::max(1, int(px + 0.5)));
    f.setBold(vet);
    f.setItalic(schuin);
    return f;
}

// Shrinks the font until `tekst` fits in `breedte`.
QFont passend(QFont f, const QString& tekst, double breedte) {
    // Shrinks one pixel at a time and stops at 6, so a text too long even then is drawn at 6 and
    // may overflow.
    while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(tekst) > breedte)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

bool donker(const QColor& c) {
    // Weighted brightness on a 0–255 scale. Pure red gives 76, dark, so the header gets near-white
    // letters; yellow gives 226 and keeps dark ink.
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue() < 140;
}

// A row of the table: text on the left, amount on the right, dotted leader between them.
void tabelregel(QPainter& p, double y, double h, const QString& links, const QString& rechts,
                const QFont& f, double x0 = 22, double x1 = B - 22) {
    p.setFont(f);
    const QRectF vak(x0, y, x1 - x0, h);
    // Both texts share one box, one aligned left and one right, so the amounts line up on the
    // right edge x1.
    p.drawText(vak, Qt::AlignLeft | Qt::AlignVCenter, links);
    p.drawText(vak, Qt::AlignRight | Qt::AlignVCenter, rechts);
    const QFontMetricsF fm(f);
    const double van = x0 + fm.horizontalAdvance(links) + 6;
    const double tot = x1 - fm.horizontalAdvance(rechts) - 6;
    // The leader is drawn only when more than 6 units of free space lie between the two texts,
    // with 6 units of space kept on either side; a row too full for that gets no dots.
    if (tot > van + 6) {
        QPen stip(QColor(120, 120, 120), 0.7, Qt::DotLine);
        p.save();
        p.setPen(stip);
        // Half the ascent below the row's middle, minus 1, puts the dots near the text's baseline.
        const double lijn = y + h / 2 + fm.ascent() / 2 - 1;
        p.drawLine(QPointF(van, lijn), QPointF(tot, lijn));
        p.restore();
    }
}

void tekenStempel(QPainter& p, const QString& tekst) {
    p.save();
    // The stamp is centred 10 units below the card's middle and turned 24 degrees
    // counter-clockwise on screen.
    p.translate(B / 2, H / 2 + 10);
    p.rotate(-24);
    // The text is fitted to 95% of the card's width.
    QFont f = passend(lettertype(22, true), tekst, B * 0.95);
    f.setLetterSpacing(QFont::PercentageSpacing, 106);
    const QFontMetricsF fm(f);
    // The box is the text plus 12 units on each side and 6 above and below, so the two rounded
    // frames, the inner one inset by 4, clear the letters.
    const double w = fm.horizontalAdvance(tekst) + 24;
    const double h = fm.height() + 12;
    const QRectF vak(-w / 2, -h / 2, w, h);
    QColor vul = kStempel;
    // An alpha of 28 out of 255 leaves the card's text readable through the stamp.
    vul.setAlpha(28);
    p.setBrush(vul);
    QColor rand = kStempel;
    rand.setAlpha(215);
    p.setPen(QPen(rand, 3));
    p.drawRoundedRect(vak, 6, 6);
    p.setPen(QPen(rand, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(vak.adjusted(4, 4, -4, -4), 4, 4);
    p.setFont(f);
    p.setPen(rand);
    p.drawText(vak, Qt::AlignCenter, tekst);
    p.restore();
}

void tekenStraat(QPainter& p, const Eigendomsbewijs& k) {
    const QColor kleur = kleurVan(k.kleur);
    // The header's letters switch to near-white on a dark group colour and stay ink-dark on a
    // light one.
    const QColor kopInkt = donker(kleur) ? QColor(250, 250, 250) : kInkt;
    const QRectF kop(14, 14, B - 28, 70);
    p.setPen(QPen(kInkt, 1.2));
    p.setBrush(kleur);
    p.drawRect(kop);

    p.setPen(kopInkt);
    QFont klein = lettertype(8.5, false);
    klein.setLetterSpacing(QFont::PercentageSpacing, 115);
    p.setFont(klein);
    p.drawText(QRectF(kop.left(), kop.top() + 5, kop.width(), 12), Qt::AlignCenter, k.kop);
    const double naamY = kop.top() + (k.naamOmlaag ? 22 : 19);
    p.setFont(passend(lettertype(k.naamPunt * 1.33, true), k.naam, kop.width() - 12));
    p.drawText(QRectF(kop.left() + 4, naamY, kop.width() - 8, 28), Qt::AlignCenter, k.naam);
    if (!k.stad.isEmpty()) {
        p.setFont(passend(lettertype(9, false), k.stad, kop.width() - 12));
        p.drawText(QRectF(kop.left(), kop.bottom() - 19, kop.width(), 14), Qt::AlignCenter, k.stad);
    }

    p.setPen(kInkt);
    double y = kop.bottom() + 8;
    const QFont regel = lettertype(10.5);
    // The bare street's rent stands out, as on a printed deed.
    tabelregel(p, y, 17, k.niveau[0], k.valuta + k.huur[0], lettertype(11.5, true));
    y += 19;
    for (size_t i = 1; i <= 4; ++i) {
        // Rows 1 to 4 start indented at x 34 and show no currency sign.
        tabelregel(p, y, 15, k.niveau[i], k.huur[i].trimmed(), regel, 34);
        y += 15;
    }
    tabelregel(p, y, 16, k.niveau[5], k.valuta + k.huur[5], lettertype(10.5, true));
    y += 20;

    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.drawLine(QPointF(22, y), QPointF(B - 22, y));
    y += 4;
    p.setPen(kInkt);
    tabelregel(p, y, 15, k.huisprijsTekst, k.huisprijs, regel);
    y += 15;
    tabelregel(p, y, 15, k.hotelprijsTekst, k.hotelprijs, regel);
    y += 14;
    p.setFont(lettertype(9, false, true));
    p.drawText(QRectF(22, y, B - 44, 12), Qt::AlignRight | Qt::AlignVCenter, k.plusVier);
    y += 16;

    p.setFont(lettertype(8.2, false, true));
    const QRectF noot(24, y, B - 48, 40);
    p.drawText(noot, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, k.verdubbeling);
    // The mortgage line is pinned 40 units above the card's bottom, whatever height the rows above
    // took.
    const double onder = H - 40;
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.drawLine(QPointF(22, onder), QPointF(B - 22, onder));
    p.setPen(kInkt);
    tabelregel(p, onder + 4, 16, k.hypotheekTekst, k.hypotheekwaarde, lettertype(10, true));
}

void tekenStation(QPainter& p, const Eigendomsbewijs& k) {
    tekenTrein(p, QRectF(B / 2 - 34, 20, 68, 54));
    p.setPen(kInkt);
    p.setFont(passend(lettertype(k.naamPunt * 1.33, true), k.naam, B - 36));
    p.drawText(QRectF(18, 80, B - 36, 26), Qt::AlignCenter, k.naam);
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.drawLine(QPointF(22, 112), QPointF(B - 22, 112));
    p.setPen(kInkt);
    double y = 122;
    const QFont regel = lettertype(11);
    tabelregel(p, y, 20, k.stationHuurkop, k.valuta + k.stationHuur[0], lettertype(11.5, true));
    y += 24;
    for (size_t i = 0; i < 3; ++i) {
        tabelregel(p, y, 20, k.stationAantal[i], k.valuta + k.stationHuur[i + 1], regel);
        y += 22;
    }
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.drawLine(QPointF(22, H - 40), QPointF(B - 22, H - 40));
    p.setPen(kInkt);
    p.setFont(passend(lettertype(10.5, true), k.hypotheekregel, B - 44));
    p.drawText(QRectF(22, H - 36, B - 44, 18), Qt::AlignCenter, k.hypotheekregel);
}

void tekenBedrijf(QPainter& p, const Eigendomsbewijs& k) {
    const QRectF beeld(B / 2 - 30, 20, 60, 56);
    // Field 29 gets the crane picture, any other utility the lamp.
    if (k.veld == 29)
        tekenKraan(p, beeld);
    else
        tekenLamp(p, beeld);
    p.setPen(kInkt);
    p.setFont(passend(lettertype(k.naamPunt * 1.33, true), k.naam, B - 36));
    p.drawText(QRectF(18, 80, B - 36, 26), Qt::AlignCenter, k.naam);
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.drawLine(QPointF(22, 112), QPointF(B - 22, 112));
    p.setPen(kInkt);
    p.setFont(lettertype(10.5));
    const int tekstvlag = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    p.drawText(QRectF(24, 124, B - 48, 60), tekstvlag, k.bedrijfEen);
    p.drawText(QRectF(24, 186, B - 48, 70), tekstvlag, k.bedrijfTwee);
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.drawLine(QPointF(22, H - 40), QPointF(B - 22, H - 40));
    p.setPen(kInkt);
    p.setFont(passend(lettertype(10.5, true), k.hypotheekregel, B - 44));
    p.drawText(QRectF(22, H - 36, B - 44, 18), Qt::AlignCenter, k.hypotheekregel);
}

}  // namespace

EigendomsbewijsView::EigendomsbewijsView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(200, 264);
    QSizePolicy beleid(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The size policy asks the layout for height-for-width.
    beleid.setHeightForWidth(true);
    setSizePolicy(beleid);
}

void EigendomsbewijsView::zet(const Eigendomsbewijs& kaart) {
    kaart_ = kaart;
    // The card is a picture; a screen reader reads it as words.
    setAccessibleName(kaart.naam.isEmpty() ? kaart.kop : kaart.naam);
    setAccessibleDescription(bewijsbeschrijving(kaart));
    update();
}

void EigendomsbewijsView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The card keeps its shape and is centred in whatever room the window gives it.
    const double schaal = std::min(width() / B, height() / H);
    p.translate((width() - B * schaal) / 2, (height() - H * schaal) / 2);
    p.scale(schaal, schaal);

    QPainterPath vorm;
    vorm.addRoundedRect(QRectF(1.5, 1.5, B - 5, H - 5), 9, 9);
    // The same shape, shifted 2 units right and 2.5 down at low alpha and painted before the
    // paper, makes the card's shadow.
    p.fillPath(vorm.translated(2, 2.5), QColor(0, 0, 0, 45));
    p.fillPath(vorm, kPapier);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.drawPath(vorm);
    // Field 0 leaves a blank card: no face and no stamp.
    if (kaart_.veld == 0) return;

    switch (kaart_.soort) {
        case Eigendomsbewijs::Soort::straat:
            tekenStraat(p, kaart_);
            break;
        case Eigendomsbewijs::Soort::station:
            tekenStation(p, kaart_);
            break;
        case Eigendomsbewijs::Soort::bedrijf:
            tekenBedrijf(p, kaart_);
            break;
    }
    // The stamp is drawn last so it lies over the card's text.
    if (kaart_.hypotheek) tekenStempel(p, kaart_.stempel);
}
