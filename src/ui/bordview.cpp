#include "ui/bordview.h"

#include "port/bediening.h"
#include "state/bordcursor.h"
#include "state/bordgeometrie.h"
#include "state/bordregels.h"
#include "state/game.h"
#include "text/boodschap.h"
#include "ui/bewaarstempel.h"
#include "ui/bordschrift.h"
#include "ui/bordtekening.h"
#include "ui/bordtoegang.h"
#include "ui/kleur.h"

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

const QColor kGroenRond(0, 128, 0);
const QColor kHuisGroen(0, 192, 0);
const QColor kHotelRood(255, 0, 0);
const QColor kHypotheekGrijs(128, 128, 128);

// Black or white, whichever reads better on the given background.
QColor tekstOp(const QColor& achter) {
    const double licht = 0.299 * achter.red() + 0.587 * achter.green() + 0.114 * achter.blue();
    return licht > 140 ? Qt::black : Qt::white;
}

constexpr char kBewaardKop[] = "Kavelrij bord 1\n";

QString bewaardBestand(const QString& map) {
    return map + QStringLiteral("/bord.bin");
}

// Everything the kept board's pixels depend on: what it shows (bordSleutel), its size, and what
// anything kept between runs is made with (the library, this build, the fonts).
QByteArray bewaarSleutel(const QString& bordsleutel, QSize pixels, qreal dpr) {
    QByteArray k = bordsleutel.toUtf8();
    k += '\n' + QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()) +
         '@' + QByteArray::number(dpr, 'g', 17);
    k += '\n' + bewaarStempel();
    return k;
}

}  // namespace

BordView::BordView(const Game* game, const Bediening* bediening, QWidget* parent)
    : QWidget(parent), game_(game), bediening_(bediening) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QSizePolicy beleid(QSizePolicy::Expanding, QSizePolicy::Expanding);
    beleid.setHeightForWidth(true);
    setSizePolicy(beleid);
    // Tab reaches the board, and the arrow keys walk it; a mouse click leaves the keyboard
    // where the game flow put it.
    setFocusPolicy(Qt::TabFocus);
    installeerBordtoegang();
}

BordView::~BordView() {
    bewaarBord();
}

void BordView::zetBewaarmap(const QString& map) {
    bewaarmap_ = map;
    bewaardGeprobeerd_ = false;
}

bool BordView::leesBewaardBord(const QByteArray& sleutel, QSize pixels, qreal dpr) {
    // Anything amiss (no file, another board, a short or damaged file) and the board is drawn.
    QFile f(bewaardBestand(bewaarmap_));
    if (!openBewaard(f, kBewaardKop, sleutel)) return false;
    quint32 maat[3];  // width, height, format
    if (f.read(reinterpret_cast<char*>(maat), sizeof maat) != qint64(sizeof maat)) return false;
    const quint32 breed = qFromLittleEndian(maat[0]);
    const quint32 hoog = qFromLittleEndian(maat[1]);
    const quint32 formaat = qFromLittleEndian(maat[2]);
    if (int(breed) != pixels.width() || int(hoog) != pixels.height() || formaat == 0 ||
        formaat >= QImage::NImageFormats)
        return false;
    QImage beeld(pixels, QImage::Format(formaat));
    if (beeld.isNull() || beeld.depth() != 32 || beeld.bytesPerLine() != 4 * pixels.width())
        return false;
    const qint64 grootte = beeld.sizeInBytes();
    if (f.size() - f.pos() != grootte) return false;
    if (f.read(reinterpret_cast<char*>(beeld.bits()), grootte) != grootte) return false;
    cache_ = QPixmap::fromImage(std::move(beeld), Qt::NoFormatConversion);
    cache_.setDevicePixelRatio(dpr);
    return true;
}

void BordView::bewaarBord() const {
    if (bewaarmap_.isEmpty() || teBewaren_.isEmpty() || cache_.isNull()) return;
    const QImage beeld = cache_.toImage();
    if (beeld.depth() != 32 || beeld.bytesPerLine() != 4 * beeld.width()) return;
    quint32 maat[3];
    qToLittleEndian<quint32>(quint32(beeld.width()), &maat[0]);
    qToLittleEndian<quint32>(quint32(beeld.height()), &maat[1]);
    qToLittleEndian<quint32>(quint32(beeld.format()), &maat[2]);
    // Only the next start is the quicker for it: a folder that cannot be written costs nothing
    // but that.
    schrijfBewaard(
        bewaardBestand(bewaarmap_), kBewaardKop, teBewaren_,
        {QByteArrayView(reinterpret_cast<const char*>(maat), sizeof maat),
         QByteArrayView(reinterpret_cast<const char*>(beeld.constBits()), beeld.sizeInBytes())});
}

void BordView::zetCursor(int s) {
    if (s < 1 || s > kVelden || s == cursor_) return;
    cursor_ = s;
    update();
    if (hasFocus()) {
        // A screen reader follows the cursor from square to square.
        QAccessibleEvent e(this, QAccessible::Focus);
        e.setChild(s - 1);
        QAccessible::updateAccessibility(&e);
    }
    emit cursorBewogen(s);
}

void BordView::keyPressEvent(QKeyEvent* event) {
    const auto stap = [&](Richting r) {
        zetCursor(buurveld(cursor_, r));
        event->accept();
    };
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            return stap(Richting::links);
        case Qt::Key_Right:
            return stap(Richting::rechts);
        case Qt::Key_Up:
            return stap(Richting::omhoog);
        case Qt::Key_Down:
            return stap(Richting::omlaag);
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (cursor_ == 0) zetCursor(1);
            emit veldGekozen(cursor_);
            event->accept();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void BordView::focusInEvent(QFocusEvent* event) {
    // The cursor starts where the player on turn stands (in jail: on the jail square).
    if (cursor_ == 0 && game_) {
        const Spel& sp = game_->spel;
        int s = 1;
        if (sp.spelbezig == 1 && sp.beurt >= 1 && sp.beurt <= kMaxSpelers)
            s = std::max<int>(sp.spelerplek[size_t(sp.beurt)], 0);
        zetCursor(s == 0 ? 11 : s);
    }
    update();
    QWidget::focusInEvent(event);
}

void BordView::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void BordView::tekenCursor(QPainter& p) const {
    if (!hasFocus() || cursor_ < 1 || cursor_ > kVelden) return;
    // Black inside yellow: it stands out on every colour of square and of owner frame.
    const QRectF r = QRectF(veldRect(cursor_)).adjusted(2, 2, -2, -2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 215, 0), 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(r);
    p.setPen(QPen(Qt::black, 1.5, Qt::DashLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(r.adjusted(3, 3, -3, -3));
}

void BordView::setBordplaatje(const QString& pad) {
    const bool zelfde = pad == plaatjePad_ && (pad.isEmpty() || !plaatje_.isNull());
    plaatjePad_ = pad;
    if (!zelfde) {
        plaatje_ = QPixmap();
        if (!pad.trimmed().isEmpty() && !plaatje_.load(pad)) {
            plaatje_ = QPixmap();
            // The main window asks again at every activation; one report per picture is enough.
            if (!gemeld_.contains(pad)) {
                gemeld_.insert(pad);
                emit bordplaatjeNietGeladen(pad);
            }
        }
    }
    update();
}

QRect BordView::bordRect() const {
    const int zijde = std::max(1, std::min(width(), height()));
    return {(width() - zijde) / 2, (height() - zijde) / 2, zijde, zijde};
}

double BordView::schaal() const {
    return bordRect().width() / double(kBordMaat);
}

QPointF BordView::naarWidget(const QPointF& bord) const {
    const QRect r = bordRect();
    return QPointF(r.left(), r.top()) + bord * schaal();
}

QRectF BordView::naarWidget(const QRectF& bord) const {
    return {naarWidget(bord.topLeft()), bord.size() * schaal()};
}

QPointF BordView::naarBord(const QPointF& widget) const {
    const QRect r = bordRect();
    return (widget - QPointF(r.left(), r.top())) / schaal();
}

QRectF BordView::potRect() {
    const QRect v = veldRect(21);
    return {v.left() + 4.0, v.top() + 54.0, v.width() - 8.0, 12.0};
}

QRect BordView::middenRect() const {
    return naarWidget(QRectF(::middenRect())).toRect();
}

void BordView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF b = naarBord(event->position());
    emit muisBewogen(b.x(), b.y());
    QWidget::mouseMoveEvent(event);
}

void BordView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPointF b = naarBord(event->position());
        emit geklikt(b.x(), b.y());
    }
    QWidget::mousePressEvent(event);
}

void BordView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect bord = bordRect();
    const qreal dpr = devicePixelRatioF();
    if (plaatje_.isNull() && dpr == std::floor(dpr)) {
        // The kept board covers its square exactly, so only the green round it is painted:
        // filling the whole window first would cost as much as the board itself.
        for (const QRect& r : QRegion(rect()).subtracted(bord))
            p.fillRect(r, kGroenRond);
    } else {
        p.fillRect(rect(), kGroenRond);
    }
    tekenAchtergrond(p, bord, dpr);

    p.save();
    p.translate(bord.topLeft());
    p.scale(schaal(), schaal());
    p.setRenderHint(QPainter::Antialiasing);
    if (!plaatje_.isNull()) tekenPlaatje(p);
    tekenMarkeringen(p);
    tekenCursor(p);
    p.restore();
}

void BordView::tekenAchtergrond(QPainter& p, const QRect& bord, qreal dpr) {
    if (!plaatje_.isNull()) return;
    // The drawn board changes only with the variant, the language or the money display, so it
    // is kept at the screen's own resolution and redrawn only when one of those changes.
    const QString sleutel = bordSleutel(*game_);
    const QSize pixels = bord.size() * dpr;
    if (cache_.size() != pixels || cache_.devicePixelRatio() != dpr || cacheSleutel_ != sleutel) {
        // The first paint of a run may find this very board kept by the run before.
        QByteArray bewaar;
        if (!bewaarmap_.isEmpty()) bewaar = bewaarSleutel(sleutel, pixels, dpr);
        const bool gelezen =
            !bewaar.isEmpty() && !bewaardGeprobeerd_ && leesBewaardBord(bewaar, pixels, dpr);
        bewaardGeprobeerd_ = true;
        if (!gelezen) {
            cache_ = QPixmap(pixels);
            cache_.setDevicePixelRatio(dpr);
            cache_.fill(Qt::white);
            QPainter c(&cache_);
            c.scale(bord.width() / double(kBordMaat), bord.width() / double(kBordMaat));
            tekenBord(c, *game_);
        }
        // A board taken back as it was need not be written again.
        teBewaren_ = gelezen ? QByteArray() : bewaar;
        cacheSleutel_ = sleutel;
    }
    p.drawPixmap(bord, cache_);
}

void BordView::tekenPlaatje(QPainter& p) const {
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF doel(0, 0, kBordMaat, kBordMaat);
    if (plaatje_.width() == plaatje_.height()) {
        // A square picture is a board of its own at any resolution.
        p.drawPixmap(doel, plaatje_, QRectF(plaatje_.rect()));
    } else {
        // Otherwise it is a window background: pixel for board pixel from the top-left, the
        // board being its first 523 x 523 pixels.
        p.fillRect(doel, kGroenRond);
        const QRectF bron(0, 0, std::min(plaatje_.width(), kBordMaat),
                          std::min(plaatje_.height(), kBordMaat));
        p.drawPixmap(QRectF(0, 0, bron.width(), bron.height()), plaatje_, bron);
    }
    p.restore();
}

void BordView::tekenMarkeringen(QPainter& p) const {
    const Spel& sp = game_->spel;
    const Bord& b = game_->bord;
    const int n = std::clamp(sp.aantal(), 0, kMaxSpelers);
    const bool eigenaars = game_->inst.eigenaartonen != 0;

    for (int s = 1; s <= kVelden; ++s) {
        if (b.huur[size_t(s)][0] == 0) continue;  // only the 28 ownable squares carry marks
        const int e = sp.eigenaar[size_t(s)];
        const bool bezit = e >= 1 && e <= n;
        const bool straat = isStraat(b, s);

        if (eigenaars && bezit) {
            // The frame lies inside the outline so neighbouring frames never overlap.
            p.setPen(QPen(kleurVan(sp.spelerkleur[size_t(e)]), 3, Qt::SolidLine, Qt::SquareCap,
                          Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(eigenaarRect(s, straat)).adjusted(1.5, 1.5, -1.5, -1.5));
        }

        const int huizen = sp.huizen[size_t(s)];
        if (straat && huizen == 5) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(kHotelRood);
            p.drawRect(QRectF(hotelRect(s)));
        } else if (straat && huizen >= 1 && huizen <= 4) {
            p.setPen(QPen(QColor(0, 60, 0), 0.8));
            p.setBrush(kHuisGroen);
            for (int k = 1; k <= huizen; ++k)
                p.drawRect(QRectF(huisRect(s, k)));
        } else if (eigenaars && bezit && huizen == 0 && sp.hypotheek[size_t(s)] != 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(kHypotheekGrijs);
            p.drawRect(QRectF(hotelRect(s)));
        }
    }

    // Trade labels: the square goes to the player named on it, in that player's colour.
    for (int s = 1; s <= kVelden && bediening_; ++s) {
        const int m = bediening_->ruilblok[size_t(s)];
        if (m == 0 || b.huur[size_t(s)][0] == 0) continue;
        QString tekst = QStringLiteral("Ruil");
        QColor achter(255, 255, 225);
        if (m >= 1 && m <= kMaxSpelers) {
            if (!sp.spelernaam[size_t(m)].isEmpty()) tekst = sp.spelernaam[size_t(m)];
            achter = kleurVan(sp.spelerkleur[size_t(m)]);
        }
        const QRectF r(ruilRect(s));
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(achter);
        p.drawRect(r);
        p.setPen(tekstOp(achter));
        const PassendeTekst t = eenRegel(tekst, r.width() - 2, 8, kMinBordTekst, QFont::Bold);
        tekenTekst(p, r, t.tekst, t.pixels, Qt::AlignCenter, QFont::Bold);
    }

    // While the game plays with a pot, what is in it lies on Free Parking.
    if (sp.metpot != 0 && sp.spelbezig != 0) {
        const QRectF vak = potRect();
        p.setPen(QPen(QColor(120, 80, 0), 0.8));
        p.setBrush(QColor(255, 226, 120));
        p.drawRoundedRect(vak, 3, 3);
        p.setPen(Qt::black);
        const PassendeTekst t =
            eenRegel(geldtekst(*game_, sp.potgeld), vak.width() - 3, 8, kMinBordTekst, QFont::Bold);
        tekenTekst(p, vak, t.tekst, t.pixels, Qt::AlignCenter, QFont::Bold);
    }

    // Pawns last, so nothing covers them; later players stand on top.
    for (int pl = 1; pl <= n; ++pl) {
        const QPoint plek = pionPlek(pl, sp.spelerplek[size_t(pl)]);
        p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(kleurVan(sp.spelerkleur[size_t(pl)]));
        p.drawRect(QRectF(plek, QSizeF(kPionMaat, kPionMaat)));
    }
}
