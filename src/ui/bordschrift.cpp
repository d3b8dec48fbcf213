#include "ui/bordschrift.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace {

constexpr double kFijn = 16;  // font pixels per board pixel while drawing

// Word endings of street names where a break reads naturally ("Barteljoris-straat").
const QStringList& achtervoegsels() {
    static const QStringList lijst = {
        QStringLiteral("straat"),  QStringLiteral("steenweg"), QStringLiteral("laan"),
        QStringLiteral("weg"),     QStringLiteral("plein"),    QStringLiteral("gracht"),
        QStringLiteral("kade"),    QStringLiteral("singel"),   QStringLiteral("dijk"),
        QStringLiteral("markt"),   QStringLiteral("park"),     QStringLiteral("dreef"),
        QStringLiteral("station"), QStringLiteral("bedrijf"),  QStringLiteral("belasting"),
        QStringLiteral("leiding"), QStringLiteral("fonds"),    QStringLiteral("kerkhof"),
        QStringLiteral("bolwerk"), QStringLiteral("haven"),    QStringLiteral("burgwal"),
        QStringLiteral("wal"),     QStringLiteral("veld"),     QStringLiteral("poort"),
        QStringLiteral("straße"),  QStringLiteral("street"),   QStringLiteral("avenue"),
        QStringLiteral("place"),   QStringLiteral("gardens"),  QStringLiteral("road")};
    return lijst;
}

// Every size of a weight is drawn with one face, made at its own size and scaled by the painter,
// and every width is measured in that face and scaled the same way. Looking up a face for a new
// size costs about a millisecond (the board asks for some fifteen sizes), and the board's faces
// are scalable and unhinted, so a scaled face draws the same letters. Measuring in the face that
// draws also makes the width that fits exactly the width on the screen. The width of every text
// is kept: the fitting measures the same words over and over, in every paint of the board and at
// every size of the window, and the layout in board pixels does not depend on the window's size.
// The face of each weight is made at the size most of its texts have: the street names' for the
// names' weight, the smallest board text (prices and the like) for the others.
int eigenPixels(int weight) {
    return weight == QFont::DemiBold ? 136 : 120;
}

// One line of text shaped in the face of its weight, kept: it is measured by the fitting and
// drawn from the same shaping. The painter's drawText would look up the face, shape the text and
// lay it out anew at every call, in every paint; the board draws the same hundred-odd lines.
struct Zetsel {
    QTextLayout layout;
    double voortgang = 0;  // the pen's advance over the line, in font pixels
    double breedte = 0;    // the line's own width, in font pixels
    double hoogte = 0;     // ascent and descent, in font pixels
};

struct Letter {
    QFont font;
    QFontMetricsF fm;
    QHash<QString, double> breedtes;  // in board pixels, at the face's own size
    QHash<QString, std::shared_ptr<Zetsel>> zetsels;
    QHash<QString, QPainterPath> omtrekken;  // at the face's own size, the pen at the origin
    explicit Letter(const QFont& f) : font(f), fm(f) {}
};

bool& regelsBewaren() {
    static bool aan = true;
    return aan;
}

QHash<int, std::shared_ptr<Letter>>& letters() {
    static QHash<int, std::shared_ptr<Letter>> m;
    return m;
}

int fontPixels(double pixels) {
    return std::max(1, int(std::lround(pixels * kFijn)));
}

// Narrow faces first: the squares are only 43 px wide.
const QStringList& bordfamilies() {
    static const QStringList lijst = {QStringLiteral("DejaVu Sans Condensed"),
                                      QStringLiteral("Arial Narrow"),
                                      QStringLiteral("Liberation Sans Narrow"),
                                      QStringLiteral("Helvetica Neue"),
                                      QStringLiteral("Arial"),
                                      QStringLiteral("sans-serif")};
    return lijst;
}

QFont maakFont(int fontpixels, int weight) {
    QFont f;
    f.setFamilies(bordfamilies());
    f.setPixelSize(fontpixels);
    f.setWeight(QFont::Weight(weight));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Whether the board's first family is on offer and has nothing heavier than bold. Black letters
// then come from the same bold face at the same size as bold ones, and a second copy of that
// face would only cost a face lookup in the first paint. Any other family is left to Qt's own
// choice of face, which this does not try to foresee.
bool zwartIsVet() {
    const QString& familie = bordfamilies().front();
    int zwaarste = 0;
    for (const QString& stijl : QFontDatabase::styles(familie))
        if (!QFontDatabase::italic(familie, stijl))
            zwaarste = std::max(zwaarste, QFontDatabase::weight(familie, stijl));
    return zwaarste == QFont::Bold;
}

Letter& letter(int weight) {
    auto& m = letters();
    auto it = m.find(weight);
    if (it == m.end()) {
        std::shared_ptr<Letter> l;
        if (weight == QFont::Black && eigenPixels(QFont::Black) == eigenPixels(QFont::Bold) &&
            zwartIsVet()) {
            letter(QFont::Bold);
            l = m.value(QFont::Bold);
        } else {
            l = std::make_shared<Letter>(maakFont(eigenPixels(weight), weight));
        }
        it = m.insert(weight, l);
    }
    return **it;
}

// A size of a weight: what the fitting below measures in.
struct Maat {
    int weight;
    double schaal;  // of the weight's face
};

Maat maat(double pixels, int weight) {
    return {weight, double(fontPixels(pixels)) / eigenPixels(weight)};
}

// Whether the text is one line that the painter sets left to right, with nothing in it that
// drawText treats specially. Only such texts are kept shaped.
bool eenvoudigeRegel(const QString& t) {
    if (t.isEmpty() || t.isRightToLeft()) return false;
    for (QChar c : t)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar(0x9c) || c == QChar::LineSeparator)
            return false;
    return true;
}

// The line `t` set in the face of `weight`, laid out as the painter lays out one line of text
// in a box: left to right from the left edge, on a line wide enough never to wrap.
const Zetsel& zetsel(Letter& l, const QString& t) {
    auto it = l.zetsels.constFind(t);
    if (it == l.zetsels.constEnd()) {
        // As with the widths: a variant editor's typing must not make the kept lines grow
        // without end.
        if (l.zetsels.size() > 4000) l.zetsels.clear();
        auto z = std::make_shared<Zetsel>();
        z->layout.setText(t);
        z->layout.setFont(l.font);
        QTextOption optie;
        optie.setTextDirection(Qt::LeftToRight);
        optie.setAlignment(Qt::AlignLeft);
        z->layout.setTextOption(optie);
        z->layout.setCacheEnabled(true);
        z->layout.beginLayout();
        QTextLine regel = z->layout.createLine();
        regel.setLineWidth(0x01000000);
        regel.setPosition(QPointF(0, 0));
        z->layout.endLayout();
        z->voortgang = regel.horizontalAdvance();
        z->breedte = regel.naturalTextWidth();
        z->hoogte = regel.ascent() + regel.descent();
        it = l.zetsels.insert(t, z);
    }
    return **it;
}

// Width of a text in board pixels, at the size `m` stands for.
double breedteVan(const Maat& m, const QString& t) {
    Letter& l = letter(m.weight);
    auto it = l.breedtes.constFind(t);
    if (it == l.breedtes.constEnd()) {
        // Street names are few, but a variant editor's typing or a long game's trade labels
        // must not let the kept widths grow without end.
        if (l.breedtes.size() > 20000) l.breedtes.clear();
        const double breedte = regelsBewaren() && eenvoudigeRegel(t) ? zetsel(l, t).voortgang
                                                                     : l.fm.horizontalAdvance(t);
        it = l.breedtes.insert(t, breedte / kFijn);
    }
    return *it * m.schaal;
}

// Draws a kept line in the box `vak` (in font pixels) exactly where the painter's
// drawText(vak, flags, t) puts it. False when the text or the flags ask for more than this does.
bool tekenZetsel(QPainter& p, const QRectF& vak, const QString& t, int flags, int weight) {
    constexpr int kBekend = Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter |
                            Qt::AlignBottom | Qt::TextDontClip;
    if (!regelsBewaren() || (flags & ~kBekend) != 0 || p.layoutDirection() == Qt::RightToLeft ||
        !eenvoudigeRegel(t))
        return false;
    const Zetsel& z = zetsel(letter(weight), t);
    double boven = 0;
    if (flags & Qt::AlignBottom)
        boven = vak.height() - z.hoogte;
    else if (flags & Qt::AlignVCenter)
        boven = (vak.height() - z.hoogte) / 2;
    const bool midden = (flags & Qt::AlignHCenter) != 0;
    // A text that does not fit its box is cut off at the box, as drawText does.
    const QRectF omvang(vak.x() + (midden ? (vak.width() - z.breedte) / 2 : 0), vak.y() + boven,
                        z.breedte, z.hoogte);
    if (!(flags & Qt::TextDontClip) && !vak.contains(omvang)) p.setClipRect(vak, Qt::IntersectClip);
    z.layout.lineAt(0).draw(
        &p, QPointF(vak.x() + (midden ? (vak.width() - z.voortgang) / 2 : 0), vak.y() + boven));
    return true;
}

// A line's own height and the distance from one line to the next, in board pixels.
double hoogteVan(const Maat& m) {
    return letter(m.weight).fm.height() * m.schaal / kFijn;
}
double regelafstandVan(const Maat& m) {
    return letter(m.weight).fm.lineSpacing() * m.schaal / kFijn;
}

bool klinker(QChar c) {
    return QStringLiteral("aeiouyAEIOUYéëèïöü").contains(c);
}

// Splits one word that is too wide into pieces that fit, each but the last ending in "-".
QStringList splitsWoord(const QString& woord, const Maat& fm, double breedte, Afbreken afbreken) {
    QStringList stukken;
    QString rest = woord;
    while (breedteVan(fm, rest) > breedte) {
        int knip = -1;
        // A hyphen of the word's own is the best place ("Gent-Sint-Pieters").
        for (int i = int(rest.size()) - 2; i >= 1 && afbreken != Afbreken::nooit; --i) {
            if (rest[i] == u'-' && breedteVan(fm, rest.left(i + 1)) <= breedte) {
                stukken << rest.left(i + 1);
                rest = rest.mid(i + 1);
                knip = 0;
                break;
            }
        }
        if (knip == 0) continue;
        // A known ending next, when the front part fits with its hyphen.
        for (const QString& eind : achtervoegsels()) {
            const int i = int(rest.size()) - int(eind.size());
            if (i >= 3 && rest.endsWith(eind, Qt::CaseInsensitive) &&
                breedteVan(fm, rest.left(i) + u'-') <= breedte) {
                knip = i;
                break;
            }
        }
        if (knip < 0 && afbreken == Afbreken::overal) {
            // Before a consonant that starts a syllable reads best; else as much as fits.
            int zomaar = -1;
            for (int i = int(rest.size()) - 2; i >= 2; --i) {
                if (breedteVan(fm, rest.left(i) + u'-') > breedte) continue;
                if (zomaar < 0) zomaar = i;
                if (!klinker(rest[i]) && klinker(rest[i + 1]) && i >= 3) {
                    knip = i;
                    break;
                }
            }
            if (knip < 0) knip = zomaar;
        }
        if (knip < 0) return {};
        stukken << rest.left(knip) + u'-';
        rest = rest.mid(knip);
    }
    stukken << rest;
    return stukken;
}

}  // namespace

QFont bordFont(double pixels, int weight) {
    return maakFont(fontPixels(pixels), weight);
}

void vergeetBordmaten() {
    letters().clear();
}

int bordlettersGebruikt() {
    QSet<const Letter*> gezichten;
    for (const auto& l : std::as_const(letters()))
        gezichten.insert(l.get());
    return int(gezichten.size());
}

void bewaarBordregels(bool aan) {
    regelsBewaren() = aan;
    vergeetBordmaten();
}

int bordregelsBewaard() {
    QSet<const Letter*> gezichten;
    int n = 0;
    for (const auto& l : std::as_const(letters()))
        if (!gezichten.contains(l.get())) {
            gezichten.insert(l.get());
            n += int(l->zetsels.size());
        }
    return n;
}

QFont bordletter(int weight) {
    return letter(weight).font;
}

QPainterPath bordomtrek(const QString& tekst, int weight) {
    Letter& l = letter(weight);
    auto it = l.omtrekken.constFind(tekst);
    if (it != l.omtrekken.cend()) return *it;
    QPainterPath omtrek;
    omtrek.addText(0, 0, l.font, tekst);
    l.omtrekken.insert(tekst, omtrek);
    return omtrek;
}

double bordBreedte(const QString& tekst, double pixels, int weight) {
    return breedteVan(maat(pixels, weight), tekst);
}

QStringList breekRegels(const QString& tekst, double pixels, int weight, double breedte,
                        Afbreken afbreken) {
    const Maat fm = maat(pixels, weight);
    QStringList regels;
    for (const QString& alinea : tekst.split(u'\n')) {
        QString regel;
        for (const QString& woord : alinea.split(u' ', Qt::SkipEmptyParts)) {
            QStringList stukken{woord};
            if (breedteVan(fm, woord) > breedte) {
                if (afbreken == Afbreken::nooit) return {};
                stukken = splitsWoord(woord, fm, breedte, afbreken);
                if (stukken.isEmpty()) return {};
            }
            for (const QString& stuk : stukken) {
                const QString proef = regel.isEmpty() ? stuk : regel + u' ' + stuk;
                if (regel.isEmpty() || breedteVan(fm, proef) <= breedte) {
                    regel = proef;
                } else {
                    regels << regel;
                    regel = stuk;
                }
                if (regel.endsWith(u'-') && stuk != stukken.last()) {
                    regels << regel;
                    regel.clear();
                }
            }
        }
        regels << regel;
    }
    return regels;
}

PassendeTekst pasIn(const QString& tekst, QSizeF vak, double maxPixels, double minPixels,
                    int weight) {
    for (Afbreken afbreken : {Afbreken::nooit, Afbreken::achtervoegsel, Afbreken::overal}) {
        // Whole words are worth a slightly smaller size, not a much smaller one.
        const double ondergrens =
            afbreken == Afbreken::nooit ? std::max(minPixels, maxPixels * 0.8) : minPixels;
        for (double px = maxPixels; px >= ondergrens - 1e-9; px -= 0.25) {
            const QStringList regels = breekRegels(tekst, px, weight, vak.width(), afbreken);
            if (regels.isEmpty()) continue;
            const Maat m = maat(px, weight);
            const double hoogte = hoogteVan(m) + double(regels.size() - 1) * regelafstandVan(m);
            if (hoogte <= vak.height() + 0.5) return {regels.join(u'\n'), px};
        }
    }
    return {tekst, minPixels};
}

PassendeTekst eenRegel(const QString& tekst, double breedte, double maxPixels, double minPixels,
                       int weight) {
    for (double px = maxPixels; px > minPixels; px -= 0.25)
        if (breedteVan(maat(px, weight), tekst) <= breedte) return {tekst, px};
    const Maat m = maat(minPixels, weight);
    const double ruimte = breedte * kFijn / m.schaal;  // in the face's own pixels
    // A text that fits comes back whole; the kept width answers that without shaping it again.
    // Qt compares in 64ths of a pixel, so a width within one of them of the room is left to it.
    if ((breedteVan(m, tekst) / m.schaal * kFijn + 1.0 / 32) < ruimte) return {tekst, minPixels};
    return {letter(weight).fm.elidedText(tekst, Qt::ElideRight, ruimte), minPixels};
}

void tekenTekst(QPainter& p, const QRectF& vak, const QString& tekst, double pixels, int flags,
                int weight) {
    const double schaal = maat(pixels, weight).schaal / kFijn;
    p.save();
    p.scale(schaal, schaal);
    const QRectF groot(vak.x() / schaal, vak.y() / schaal, vak.width() / schaal,
                       vak.height() / schaal);
    if (!tekenZetsel(p, groot, tekst, flags, weight)) {
        p.setFont(letter(weight).font);
        p.drawText(groot, flags, tekst);
    }
    p.restore();
}

void tekenPassend(QPainter& p, const QRectF& vak, const QString& tekst, double maxPixels,
                  double minPixels, int verticaal, int weight) {
    const PassendeTekst t = pasIn(tekst, vak.size(), maxPixels, minPixels, weight);
    tekenTekst(p, vak, t.tekst, t.pixels, Qt::AlignHCenter | verticaal, weight);
}

namespace {

// The largest size from `van` down to `tot` at which `tekst` is no wider than `breedte`; 0 if
// none.
double grootsteMaat(const QString& tekst, double breedte, double van, double tot, int weight) {
    for (double px = van; px >= tot - 1e-9; px -= 0.25)
        if (breedteVan(maat(px, weight), tekst) <= breedte) return px;
    return 0;
}

// One word that does not fit its line at `pixels`, as lines of its own.
std::vector<Regel> langWoord(const QString& woord, double breedte, double pixels, double minPixels,
                             int weight) {
    // A little smaller reads better than split.
    if (const double px =
            grootsteMaat(woord, breedte, pixels, std::max(minPixels, pixels * 0.85), weight))
        return {{woord, px}};
    for (Afbreken afbreken : {Afbreken::achtervoegsel, Afbreken::overal}) {
        for (double px = pixels; px >= minPixels - 1e-9; px -= 0.25) {
            if (afbreken == Afbreken::overal && grootsteMaat(woord, breedte, px, px, weight))
                return {{woord, px}};
            const QStringList stukken = splitsWoord(woord, maat(px, weight), breedte, afbreken);
            if (stukken.isEmpty()) continue;
            std::vector<Regel> regels;
            for (const QString& stuk : stukken)
                regels.push_back({stuk, px});
            return regels;
        }
    }
    return {{woord, minPixels}};
}

}  // namespace

std::vector<Regel> woordRegels(const QString& tekst, double breedte, double pixels,
                               double minPixels, int weight) {
    const Maat fm = maat(pixels, weight);
    std::vector<Regel> regels;
    for (const QString& alinea : tekst.split(u'\n')) {
        QString regel;
        const auto klaar = [&] {
            if (!regel.isEmpty()) regels.push_back({regel, pixels});
            regel.clear();
        };
        for (const QString& woord : alinea.split(u' ', Qt::SkipEmptyParts)) {
            if (breedteVan(fm, woord) > breedte) {
                klaar();
                for (const Regel& r : langWoord(woord, breedte, pixels, minPixels, weight))
                    regels.push_back(r);
                continue;
            }
            const QString proef = regel.isEmpty() ? woord : regel + u' ' + woord;
            if (breedteVan(fm, proef) <= breedte) {
                regel = proef;
            } else {
                klaar();
                regel = woord;
            }
        }
        klaar();
    }
    return regels;
}

double hoogteVan(const std::vector<Regel>& regels, int weight) {
    double h = 0;
    for (size_t i = 0; i < regels.size(); ++i) {
        const Maat m = maat(regels[i].pixels, weight);
        h += i + 1 == regels.size() ? hoogteVan(m) : regelafstandVan(m);
    }
    return h;
}

void tekenWoorden(QPainter& p, const QRectF& vak, const QString& tekst, double pixels,
                  double minPixels, int verticaal, int weight) {
    std::vector<Regel> regels = woordRegels(tekst, vak.width(), pixels, minPixels, weight);
    for (double px = pixels - 0.25;
         hoogteVan(regels, weight) > vak.height() + 0.5 && px >= minPixels - 1e-9; px -= 0.25)
        regels = woordRegels(tekst, vak.width(), px, minPixels, weight);
    const double hoogte = hoogteVan(regels, weight);
    double y = vak.top();
    if (verticaal & Qt::AlignVCenter) y += (vak.height() - hoogte) / 2;
    if (verticaal & Qt::AlignBottom) y += vak.height() - hoogte;
    for (const Regel& r : regels) {
        const Maat m = maat(r.pixels, weight);
        tekenTekst(p, QRectF(vak.left(), y, vak.width(), hoogteVan(m)), r.tekst, r.pixels,
                   Qt::AlignHCenter | Qt::AlignTop, weight);
        y += regelafstandVan(m);
    }
}
