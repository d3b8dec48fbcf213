/*
 * Converts a Variant to and from the fixed line layout of a variant file, and to and from the
 * game's board. forEachField is the single map from line numbers to fields: variantFromLines hands
 * it callbacks that read, and variantToLines callbacks that write. Built-in variants come from Qt
 * resources as CP-1252 bytes cut at CR, while own files go through readLineFile and writeLineFile.
 * variantFromGame and assignVariant copy the same set of fields in opposite directions, with the
 * currency kept in the settings rather than on the board.
 */
#include "variant/variantbestand.h"

#include "state/game.h"
#include "storage/linefile.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace {

// Where each field sits in the variant text (1-based line numbers). Reading and writing both walk
// this one list, so they cannot disagree about the layout.
template <class V, class Text, class Number>
void forEachField(V& v, Text text, Number number) {
    text(3, v.titel);
    text(4, v.valuta);
    number(7, v.standaardbord);
    text(8, v.bordplaatje);
    number(9, v.naamvorm);
    for (int s = 1; s <= kVelden; ++s) {
        text(10 + 2 * (s - 1), v.straatnaam[size_t(s)]);
        text(11 + 2 * (s - 1), v.straatstad[size_t(s)]);
    }
    for (int gr = 1; gr <= 8; ++gr)
        text(89 + gr, v.groepnaam[size_t(gr)]);
    for (int d = 1; d <= kStapels; ++d) {
        const int base = d == 1 ? 98 : 146;
        for (int c = 1; c <= kKaarten; ++c) {
            const int r = base + 3 * (c - 1);
            text(r, v.kaarttekst[size_t(c)][size_t(d)]);
            number(r + 1, v.kaartwerking[1][size_t(c)][size_t(d)]);
            number(r + 2, v.kaartwerking[2][size_t(c)][size_t(d)]);
        }
    }
    auto paren = {&v.straatterm, &v.stadterm,    &v.huisterm,
                  &v.hotelterm,  &v.stationterm, &v.bedrijfterm};
    int r = 194;
    for (auto* paar : paren)
        text(r++, (*paar)[1]);
    for (auto* paar : paren)
        text(r++, (*paar)[2]);
    text(206, v.startterm);
    text(207, v.kansterm);
    text(208, v.fondsterm);
    text(209, v.gevangenisterm);
    text(210, v.onbebouwdterm);
    text(211, v.bankterm);
    for (int i = 0; i < 12; ++i)
        number(212 + i, v.benamingaan[size_t(i)]);
}

// Only blanks are trimmed: a tab or a non-breaking space inside a name is the author's choice.
QString trimBlanks(const QString& line) {
    qsizetype b = 0;
    qsizetype e = line.size();
    while (b < e && line.at(b) == u' ')
        ++b;
    while (e > b && line.at(e - 1) == u' ')
        --e;
    return line.mid(b, e - b);
}

// Card codes and flags are small numbers; a damaged file must not wrap them round.
int16_t toSmall(int value) {
    // Out-of-range values stick at the edge: 70000 becomes 32767, -40000 becomes -32768.
    return int16_t(std::clamp(value, int(std::numeric_limits<int16_t>::min()),
                              int(std::numeric_limits<int16_t>::max())));
}

QString resourcePath(int nummer) {
    return QStringLiteral(":/data/variant%1.mpv").arg(nummer);
}

}  // namespace

Variant variantFromLines(const QStringList& lines) {
    auto line = [&](int n) -> QString {
        // `n` is 1-based; a line past the end of the list reads as an empty string, so a number
        // field gets the leading number of an empty string.
        return n <= lines.size() ? trimBlanks(lines.at(n - 1)) : QString();
    };
    Variant v;
    forEachField(
        v, [&](int n, QString& field) { field = line(n); },
        [&](int n, int16_t& field) { field = toSmall(leadingNumber(line(n))); });
    return v;
}

QStringList variantToLines(const Variant& v, int taal, const QString& versie) {
    QStringList out(kVariantRegels);
    out[0] = QString::fromLatin1(kVariantKop);
    out[1] = versie;
    out[4] = numberLine(taal);
    out[5] = QString();
    forEachField(
        v, [&](int n, const QString& field) { out[n - 1] = field; },
        [&](int n, int16_t field) { out[n - 1] = numberLine(field); });
    return out;
}

Variant variantFromGame(const Game& g) {
    const Bord& b = g.bord;
    Variant v;
    v.titel = b.titel;
    v.valuta = g.inst.valuta;
    v.standaardbord = b.standaardbord;
    v.bordplaatje = b.bordplaatje;
    v.naamvorm = b.naamvorm;
    v.straatnaam = b.straatnaam;
    v.straatstad = b.straatstad;
    v.groepnaam = b.groepnaam;
    v.kaarttekst = b.kaarttekst;
    v.kaartwerking = b.kaartwerking;
    v.straatterm = b.straatterm;
    v.stadterm = b.stadterm;
    v.huisterm = b.huisterm;
    v.hotelterm = b.hotelterm;
    v.stationterm = b.stationterm;
    v.bedrijfterm = b.bedrijfterm;
    v.startterm = b.startterm;
    v.kansterm = b.kansterm;
    v.fondsterm = b.fondsterm;
    v.gevangenisterm = b.gevangenisterm;
    v.onbebouwdterm = b.onbebouwdterm;
    v.bankterm = b.bankterm;
    v.benamingaan = b.benamingaan;
    return v;
}

void assignVariant(Game& g, const Variant& v) {
    Bord& b = g.bord;
    b.titel = v.titel;
    g.inst.valuta = v.valuta;
    b.standaardbord = v.standaardbord;
    b.bordplaatje = v.bordplaatje;
    b.naamvorm = v.naamvorm;
    b.straatnaam = v.straatnaam;
    b.straatstad = v.straatstad;
    b.groepnaam = v.groepnaam;
    b.kaarttekst = v.kaarttekst;
    b.kaartwerking = v.kaartwerking;
    b.straatterm = v.straatterm;
    b.stadterm = v.stadterm;
    b.huisterm = v.huisterm;
    b.hotelterm = v.hotelterm;
    b.stationterm = v.stationterm;
    b.bedrijfterm = v.bedrijfterm;
    b.startterm = v.startterm;
    b.kansterm = v.kansterm;
    b.fondsterm = v.fondsterm;
    b.gevangenisterm = v.gevangenisterm;
    b.onbebouwdterm = v.onbebouwdterm;
    b.bankterm = v.bankterm;
    b.benamingaan = v.benamingaan;
}

QStringList cutBuiltinText(const QString& text) {
    return crLines(text);
}

bool hasBuiltinVariant(int nummer) {
    return nummer == 1 || nummer == 2 || nummer == 4 || nummer == 6;
}

QByteArray builtinVariantBytes(int nummer) {
    // An unknown number or a resource that cannot be opened both give no bytes.
    if (!hasBuiltinVariant(nummer)) return {};
    QFile file(resourcePath(nummer));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QStringList builtinVariantLines(int nummer) {
    return cutBuiltinText(decodeCp1252(builtinVariantBytes(nummer)));
}

std::optional<Variant> readVariantFile(const QString& path) {
    const auto lines = readLineFile(path);
    // Only an unreadable file fails here; a readable but short file still becomes a Variant with
    // empty and 0 fields.
    if (!lines) return std::nullopt;
    return variantFromLines(*lines);
}

bool writeVariantFile(const QString& path, const Variant& v, int taal, const QString& versie,
                      QString* error) {
    return writeLineFile(path, variantToLines(v, taal, versie), error);
}
