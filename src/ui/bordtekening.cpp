#include "ui/bordtekening.h"

#include "state/bordgeometrie.h"
#include "state/bordregels.h"
#include "state/game.h"
#include "text/boodschap.h"
#include "ui/bordiconen.h"
#include "ui/bordschrift.h"
#include "ui/kleur.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

const QColor kVeldKleur(226, 240, 222);
const QColor kMiddenKleur(205, 229, 203);
const QColor kLijnKleur(20, 30, 20);
const QColor kTekstKleur(15, 15, 15);

constexpr double kLijnDikte = 0.7;
// One size for each kind of text on every square: names, prices, the corners' titles.
constexpr double kNaam = 8.5;
constexpr double kPrijs = kMinBordTekst;
constexpr double kHoekNaam = 9.5;

// Every side square is drawn upright in its own frame of 43 x 68 with the inner edge at the
// top, as the squares face the player sitting at that side of a real board. The top row is the
// exception: it stays upright so it can be read on screen, with its band at the bottom.
struct Frame {
    QTransform t;
    bool bandOnder = false;
};

Frame frameVan(int s) {
    const QRect v = veldRect(s);
    Frame f;
    switch (zijdeVan(s)) {
        case Zijde::onder:
            f.t.translate(v.left(), v.top());
            break;
        case Zijde::links:
            f.t.translate(v.right() + 1, v.top());
            f.t.rotate(90);
            break;
        case Zijde::rechts:
            f.t.translate(v.left(), v.bottom() + 1);
            f.t.rotate(-90);
            break;
        case Zijde::boven:
            f.t.translate(v.left(), v.top());
            f.bandOnder = true;
            break;
        case Zijde::hoek:
            break;
    }
    return f;
}

// The jail's word: the variant's own when it has one, else the language's, with a capital.
QString gevangeniswoord(const Game& g) {
    QString w = g.bord.gevangenisterm.trimmed();
    if (w.isEmpty()) w = g.taal.regel(92).trimmed();
    if (!w.isEmpty()) w[0] = w[0].toUpper();
    return w;
}

void tekenNaam(QPainter& p, const QRectF& vak, const QString& naam, int verticaal) {
    p.setPen(kTekstKleur);
    tekenWoorden(p, vak, naam, kNaam, kMinBordTekst, verticaal, QFont::DemiBold);
}

void tekenPrijs(QPainter& p, const QRectF& vak, const QString& tekst) {
    p.setPen(kTekstKleur);
    const PassendeTekst t = eenRegel(tekst, vak.width(), kPrijs, kPrijs);
    tekenTekst(p, vak, t.tekst, t.pixels, Qt::AlignCenter);
}

void tekenZijveld(QPainter& p, const Game& g, int s) {
    const Bord& b = g.bord;
    const Frame f = frameVan(s);
    p.save();
    p.setTransform(f.t, true);
    const QString& naam = b.straatnaam[size_t(s)];
    if (isStraat(b, s)) {
        const double band = f.bandOnder ? kHoekMaat - kBandDiepte : 0;
        const double inhoud = f.bandOnder ? 0 : kBandDiepte;
        p.setPen(Qt::NoPen);
        p.setBrush(kleurVan(groepkleur(groepnummer(b, s))));
        p.drawRect(QRectF(0, band, kVeldBreedte, kBandDiepte));
        p.setPen(QPen(kLijnKleur, kLijnDikte));
        const double rand = f.bandOnder ? band : kBandDiepte;
        p.drawLine(QPointF(0, rand), QPointF(kVeldBreedte, rand));
        tekenNaam(p, QRectF(2, inhoud + 2.5, 39, 36), naam, Qt::AlignTop);
        tekenPrijs(p, QRectF(1, inhoud + 41, 41, 12), geldtekst(g, b.prijs[size_t(s)]));
    } else if (isStation(s) || isBedrijf(s)) {
        // The band's place stays free: a mortgage mark goes there.
        const double inhoud = f.bandOnder ? 0 : kBandDiepte;
        // Room for a name of three lines; the picture gives way.
        tekenNaam(p, QRectF(2, inhoud + 1.5, 39, 27), naam, Qt::AlignTop);
        const QRectF icoon(14, inhoud + 28.5, 15, 13);
        if (isStation(s))
            tekenTrein(p, icoon);
        else if (s == 13)
            tekenLamp(p, icoon);
        else
            tekenKraan(p, icoon);
        tekenPrijs(p, QRectF(1, inhoud + 41, 41, 12), geldtekst(g, b.prijs[size_t(s)]));
    } else if (isKansveld(b, s)) {
        tekenNaam(p, QRectF(2, 3, 39, 16), naam, Qt::AlignTop);
        // The question mark stands upright on every side; turned it reads as a hook.
        const QRectF plek = f.t.mapRect(QRectF(6, 20, 31, 42));
        p.restore();
        tekenVraagteken(p, plek);
        return;
    } else if (isFondsveld(b, s)) {
        tekenNaam(p, QRectF(2, 3, 39, 22), naam, Qt::AlignTop);
        tekenKist(p, QRectF(6, 27, 31, 33));
    } else if (s == 5 || s == 39) {
        // The tax amounts are fixed by the rules, whatever the board calls the square.
        tekenNaam(p, QRectF(2, 3, 39, 22), naam, Qt::AlignTop);
        tekenMunt(p, QRectF(10, 27, 23, 23), g.inst.valuta);
        tekenPrijs(p, QRectF(1, 54, 41, 12), geldtekst(g, s == 5 ? 200 : 100));
    } else {
        tekenNaam(p, QRectF(2, 3, 39, 62), naam, Qt::AlignVCenter);
    }
    p.restore();
}

void tekenStart(QPainter& p, const Game& g) {
    const QRectF v = veldRect(1);
    p.save();
    p.translate(v.center());
    p.rotate(-45);
    p.setPen(QColor(200, 20, 20));
    const PassendeTekst t =
        pasIn(g.bord.straatnaam[1], QSizeF(62, 22), 17, kMinBordTekst, QFont::Black);
    tekenTekst(p, QRectF(-31, -15, 62, 22), t.tekst, t.pixels, Qt::AlignCenter, QFont::Black);
    p.setPen(kTekstKleur);
    tekenTekst(p, QRectF(-31, 6, 62, 10), geldtekst(g, 200), kPrijs, Qt::AlignCenter, QFont::Bold);
    p.restore();
    // Play runs from Start to the left along the bottom row.
    tekenPijl(p, {v.right() - 4, v.bottom() - 6}, {v.left() + 6, v.bottom() - 6}, 4,
              QColor(215, 30, 30));
}

void tekenGevangenis(QPainter& p, const Game& g) {
    const QRectF v = veldRect(11);
    const QRectF cel = celRect();
    p.save();
    p.setPen(QPen(kLijnKleur, kLijnDikte));
    p.setBrush(QColor(245, 150, 45));
    p.drawRect(cel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 120));
    p.drawRect(QRectF(cel.left() + 3, cel.top() + 14, cel.width() - 6, cel.height() - 17));
    p.setPen(QPen(QColor(70, 40, 10), 1.1));
    for (double x = cel.left() + 7; x < cel.right() - 2; x += 7)
        p.drawLine(QPointF(x, cel.top() + 14), QPointF(x, cel.bottom() - 2));
    p.setPen(kTekstKleur);
    // One line over the bars: "De gevangenis" reads as "Gevangenis" when the cell is too narrow.
    const QRectF celKop(cel.left() + 1, cel.top() + 1, cel.width() - 2, 13);
    QString celwoord = gevangeniswoord(g);
    if (woordRegels(celwoord, celKop.width(), kMinBordTekst, kMinBordTekst, QFont::Bold).size() >
            1 &&
        celwoord.contains(u' ')) {
        celwoord = celwoord.section(u' ', -1);
        celwoord[0] = celwoord[0].toUpper();
    }
    tekenWoorden(p, celKop, celwoord, kMinBordTekst, kMinBordTekst, Qt::AlignVCenter, QFont::Bold);

    // "Just visiting" runs round the cell: the first words up the left strip, the rest along
    // the bottom.
    const QStringList woorden = g.bord.straatnaam[11].split(u' ', Qt::SkipEmptyParts);
    const qsizetype helft = woorden.size() <= 1 ? woorden.size() : (woorden.size() + 1) / 2;
    const QString links = woorden.mid(0, helft).join(u' ');
    const QString onder = woorden.mid(helft).join(u' ');
    const double strook = cel.left();
    const QRectF onderStrook(strook, cel.bottom() + 1, v.right() + 1 - strook,
                             v.bottom() + 1 - cel.bottom() - 1);
    p.setPen(kTekstKleur);
    tekenWoorden(p, onderStrook.adjusted(1, 0, -1, 0), onder, kMinBordTekst, kMinBordTekst,
                 Qt::AlignVCenter, QFont::DemiBold);
    p.translate(0, v.bottom() + 1);
    p.rotate(-90);
    tekenWoorden(p, QRectF(2, 0, v.height() - 4, strook), links, kMinBordTekst, kMinBordTekst,
                 Qt::AlignVCenter, QFont::DemiBold);
    p.restore();
}

void tekenVrijParkeren(QPainter& p, const Game& g) {
    const QRectF v = veldRect(21);
    p.setPen(kTekstKleur);
    tekenWoorden(p, QRectF(v.left() + 3, v.top() + 3, v.width() - 6, 23), g.bord.straatnaam[21],
                 kHoekNaam, kMinBordTekst, Qt::AlignTop, QFont::Bold);
    // The sign leaves the corner's foot free for the pot, which the board view shows there.
    tekenParkeerbord(p, QRectF(v.left() + 21, v.top() + 27, 26, 26));
}

void tekenNaarGevangenis(QPainter& p, const Game& g) {
    const QRectF v = veldRect(31);
    p.setPen(kTekstKleur);
    tekenWoorden(p, QRectF(v.left() + 3, v.top() + 3, v.width() - 6, 23), g.bord.straatnaam[31],
                 kHoekNaam, kMinBordTekst, Qt::AlignTop, QFont::Bold);
    const QRectF bord(v.left() + 18, v.top() + 27, 32, 32);
    p.save();
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(25, 45, 110));
    p.drawEllipse(bord.adjusted(1, 1, -1, -1));
    p.restore();
    // The arrow points the way to the jail, across the board.
    tekenPijl(p, {bord.right() - 8, bord.top() + 8}, {bord.left() + 7, bord.bottom() - 7}, 4,
              QColor(235, 60, 40));
}

void tekenMidden(QPainter& p, const Game& g) {
    const QRectF m = middenRect();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kMiddenKleur);
    p.drawRect(m);

    // The name of the board on a red sign across the top of the middle.
    const QRectF bord(m.left() + 52, m.top() + 20, m.width() - 104, 38);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.setBrush(QColor(205, 30, 35));
    p.drawRoundedRect(bord, 4, 4);
    p.setPen(QPen(QColor(120, 10, 10), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(bord.adjusted(-1.5, -1.5, 1.5, 1.5), 5, 5);
    p.setPen(Qt::white);
    tekenPassend(p, bord.adjusted(6, 2, -6, -2), g.bord.titel, 20, kMinBordTekst, Qt::AlignVCenter,
                 QFont::Black);

    // Places for the two decks, turned like on a real board.
    auto stapel = [&](QPointF c, double hoek, const QString& naam, const QColor& kleur) {
        p.save();
        p.translate(c);
        p.rotate(hoek);
        const QRectF r(-40, -24, 80, 48);
        QPen pen(kleur.darker(140), 1.2, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(QColor(kleur.red(), kleur.green(), kleur.blue(), 60));
        p.drawRoundedRect(r, 5, 5);
        p.setPen(kleur.darker(170));
        tekenWoorden(p, r.adjusted(4, 4, -4, -4), naam, 11, kMinBordTekst, Qt::AlignVCenter,
                     QFont::Bold);
        p.restore();
    };
    stapel({m.left() + 70, m.bottom() - 70}, 45, g.bord.straatnaam[3], QColor(40, 110, 200));
    stapel({m.right() - 70, m.bottom() - 70}, -45, g.bord.straatnaam[8], QColor(235, 120, 0));
    p.restore();
}

}  // namespace

void tekenBord(QPainter& p, const Game& g) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF alles(0, 0, kBordMaat, kBordMaat);
    p.fillRect(alles, kVeldKleur);
    tekenMidden(p, g);
    for (int s = 1; s <= kVelden; ++s)
        if (zijdeVan(s) != Zijde::hoek) tekenZijveld(p, g, s);
    tekenStart(p, g);
    tekenGevangenis(p, g);
    tekenVrijParkeren(p, g);
    tekenNaarGevangenis(p, g);

    // The lines between the squares, and a heavier edge round the board and the middle.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLijnKleur, kLijnDikte));
    for (int s = 1; s <= kVelden; ++s)
        p.drawRect(QRectF(veldRect(s)));
    p.setPen(QPen(kLijnKleur, 1.6));
    p.drawRect(QRectF(middenRect()));
    p.drawRect(alles.adjusted(0.8, 0.8, -0.8, -0.8));
    p.restore();
}

QString bordSleutel(const Game& g) {
    QStringList delen;
    const Bord& b = g.bord;
    for (int s = 1; s <= kVelden; ++s)
        delen << b.straatnaam[size_t(s)];
    delen << b.titel << g.inst.valuta << QString::number(g.inst.geldfactor)
          << QString::number(g.inst.taal) << gevangeniswoord(g);
    for (int s = 1; s <= kVelden; ++s)
        delen << QString::number(b.prijs[size_t(s)]);
    for (int s = 1; s <= kVelden; ++s)
        delen << QString::number(b.huur[size_t(s)][1]);
    return delen.join(QChar(0x1f));
}
