#include "text/boodschap.h"

#include "state/game.h"
#include "state/verzoeken.h"
#include "text/herkomst.h"

#include <cmath>

namespace {

constexpr int kEersteTerm = 77;
constexpr int kLaatsteTerm = 95;

// The variant's word for the term of a language line; empty when the variant keeps the
// language's own word (and always for "bebouwd", which no variant renames).
const QString& variantTerm(const Bord& b, int regel) {
    static const QString geen;
    switch (regel) {
        case 77:
            return b.straatterm[1];
        case 78:
            return b.straatterm[2];
        case 79:
            return b.huisterm[1];
        case 80:
            return b.huisterm[2];
        case 81:
            return b.stadterm[1];
        case 82:
            return b.stadterm[2];
        case 83:
            return b.hotelterm[1];
        case 84:
            return b.hotelterm[2];
        case 85:
            return b.stationterm[1];
        case 86:
            return b.stationterm[2];
        case 87:
            return b.bedrijfterm[1];
        case 88:
            return b.bedrijfterm[2];
        case 89:
            return b.startterm;
        case 90:
            return b.kansterm;
        case 91:
            return b.fondsterm;
        case 92:
            return b.gevangenisterm;
        case 93:
            return b.onbebouwdterm;
        case 95:
            return b.bankterm;
        default:
            return geen;
    }
}

bool gelijkHoofd(QChar a, QChar b) {
    if (a == b) return true;
    // Letters of plain ASCII change case within ASCII, and only they do there.
    if (a.unicode() < 128 && b.unicode() < 128) {
        const auto hoofd = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
        return hoofd(a.unicode()) == hoofd(b.unicode());
    }
    return a.toUpper() == b.toUpper();
}

// "<ARG" in any letter case at position p.
bool begintPlaatshouder(const QString& t, qsizetype p) {
    return p + 4 <= t.size() && gelijkHoofd(t[p + 1], u'A') && gelijkHoofd(t[p + 2], u'R') &&
           gelijkHoofd(t[p + 3], u'G');
}

// Length of the term token "<term>" at position p (which holds "<"), 0 when there is none.
// Lines are tried in order, so the first term that fits wins. The comparison is done in place:
// messages are formatted all the time, and upper-case copies of the terms would cost an
// allocation for every "<" in every message.
qsizetype termToken(const TaalTabel& tabel, const QString& t, qsizetype p, int& regel) {
    const qsizetype rest = t.size() - p;
    for (int i = kEersteTerm; i <= kLaatsteTerm; ++i) {
        const QString& term = tabel.regel(i);
        const qsizetype lengte = term.size() + 2;
        if (lengte > rest || t[p + lengte - 1] != u'>') continue;
        bool past = true;
        for (qsizetype k = 0; k < term.size() && past; ++k)
            past = gelijkHoofd(t[p + 1 + k], term[k]);
        if (past) {
            regel = i;
            return lengte;
        }
    }
    return 0;
}

void hoofdletter(QString& r) {
    if (r[0].isHighSurrogate() && r[1].isLowSurrogate()) {
        const char32_t hoofd = QChar::toUpper(QChar::surrogateToUcs4(r[0], r[1]));
        if (QChar::requiresSurrogates(hoofd)) {
            r[0] = QChar(QChar::highSurrogate(hoofd));
            r[1] = QChar(QChar::lowSurrogate(hoofd));
        }
        return;
    }
    r[0] = r[0].toUpper();
}

QStringView zonderBlanco(QStringView s) {
    while (!s.isEmpty() && s.front() == u' ')
        s = s.mid(1);
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

bool isCijfer(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Plain decimal notation: no exponent, "-" only for a value below zero, and at most two
// decimals so a single-precision amount does not show its rounding noise.
QString getalTekst(double waarde) {
    // Nearly every amount is whole: its digits need no decimal conversion. Below 10^15 a
    // double holds every whole number exactly, so both ways write the same digits; -0 is "0".
    if (std::abs(waarde) < 1e15 && waarde == std::floor(waarde))
        return QString::number(qint64(waarde));
    QString s = QString::number(waarde, 'f', 2);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    if (s == u"-0") s = QStringLiteral("0");
    return s;
}

}  // namespace

QString boodschap(const Game& g, int n, const QString& a1, const QString& a2, const QString& a3,
                  const QString& a4, const QString& a5) {
    if (g.prog.ongezien) return {};
    const QString& t = g.taal.regel(n);
    const qsizetype lengte = t.size();
    const QString* argumenten[5] = {&a1, &a2, &a3, &a4, &a5};

    QString r;
    r.reserve(lengte + a1.size() + a2.size() + a3.size() + a4.size() + a5.size());
    qsizetype p = 0;
    while (p < lengte) {
        const qsizetype haak = t.indexOf(u'<', p);
        if (haak < 0) {
            r.append(QStringView(t).mid(p));
            break;
        }
        r.append(QStringView(t).mid(p, haak - p));
        p = haak;

        if (begintPlaatshouder(t, p)) {
            if (p + 6 > lengte) return QStringLiteral("FOUT");
            const QChar cijfer = t[p + 4];
            const int k = isCijfer(cijfer) ? cijfer.unicode() - u'0' : 0;
            if (k < 1 || k > 5) {
                // Not an argument: drop the "<" and let the rest show as it is written.
                ++p;
                continue;
            }
            const QString& a = *argumenten[k - 1];
            r.append(a);
            p += 6;
            // An argument that ends a sentence takes the place of the template's own dot, but
            // an ellipsis in the template is kept whole.
            if (a.endsWith(u'.') && p < lengte && t[p] == u'.' &&
                (p + 1 >= lengte || t[p + 1] != u'.'))
                ++p;
            continue;
        }

        int regel = 0;
        if (const qsizetype token = termToken(g.taal, t, p, regel)) {
            const QString& eigen = variantTerm(g.bord, regel);
            r.append(eigen.isEmpty() ? g.taal.regel(regel) : eigen);
            p += token;
            continue;
        }
        r.append(u'<');
        ++p;
    }

    if (r.size() >= 2 && a5 != u"geenhoofd") hoofdletter(r);
    if (g.prog.geheugen) g.prog.geheugen->boodschap(r, n, {&a1, &a2, &a3, &a4, &a5});
    return r;
}

QString vervangTermen(const Game& g, const QString& tekst) {
    QString r;
    r.reserve(tekst.size());
    qsizetype p = 0;
    while (p < tekst.size()) {
        const qsizetype haak = tekst.indexOf(u'<', p);
        if (haak < 0) {
            r.append(QStringView(tekst).mid(p));
            break;
        }
        r.append(QStringView(tekst).mid(p, haak - p));
        p = haak;
        int regel = 0;
        if (const qsizetype token = termToken(g.taal, tekst, p, regel)) {
            const QString& eigen = variantTerm(g.bord, regel);
            r.append(eigen.isEmpty() ? g.taal.regel(regel) : eigen);
            p += token;
            continue;
        }
        r.append(u'<');
        ++p;
    }
    return r;
}

QString geldtekst(const Game& g, double bedrag) {
    if (g.prog.ongezien) return {};
    const QString getal = getalTekst(bedrag * g.inst.geldfactor);
    const QStringView valuta = zonderBlanco(g.inst.valuta);

    QString r;
    r.reserve(valuta.size() + 1 + getal.size() + getal.size() / 3);
    r.append(valuta);
    r.append(u' ');
    r.append(getal);

    // Only the last run of digits is grouped; a fractional part stops the walk at its point.
    // A pending language change already counts as the language chosen.
    const QChar scheiding = gekozenTaal(g.inst) == 2 ? u',' : u'.';
    int geteld = 0;
    for (qsizetype j = r.size() - 1; j >= 1 && isCijfer(r[j]) && isCijfer(r[j - 1]); --j) {
        if (++geteld % 3 == 0) r.insert(j, scheiding);
    }
    if (g.prog.geheugen) g.prog.geheugen->bedrag(r, bedrag);
    return r;
}
