#include "variant/variantcontrole.h"

#include "state/spel.h"
#include "storage/linefile.h"
#include "variant/maakzelfregels.h"
#include "variant/variantbestand.h"

namespace {

QString regelFout(int regel, const QString& wat) {
    return QStringLiteral("line %1: %2").arg(regel).arg(wat);
}

}  // namespace

VariantControle controleerVariant(const QStringList& regels) {
    VariantControle c;
    c.versie = regels.value(1).trimmed();
    if (regels.value(0) != QLatin1String(kVariantKop)) {
        c.fout = QStringLiteral("not a Kavelrij variant (line 1 is not \"%1\")").arg(kVariantKop);
        return c;
    }
    // The last line a board needs is the last card's argument; the flags after it may be missing.
    constexpr int kNodig = 193;
    if (regels.size() < kNodig) {
        c.fout = QStringLiteral("the file ends at line %1; a variant needs at least %2 lines")
                     .arg(regels.size())
                     .arg(kNodig);
        return c;
    }

    // Every number line the file has must hold a plain number.
    QList<int> getallen = {7, 9};
    for (int d = 0; d < kStapels; ++d)
        for (int k = 0; k < kKaarten; ++k) {
            getallen << (d == 0 ? 99 : 147) + 3 * k << (d == 0 ? 100 : 148) + 3 * k;
        }
    for (int r = 212; r <= kVariantRegels; ++r)
        getallen << r;
    for (int r : getallen) {
        if (r > regels.size()) continue;
        const std::optional<double> getal = strictNumber(regels[r - 1]);
        if (!getal) {
            c.fout =
                regelFout(r, QStringLiteral("\"%1\" is not a number").arg(regels[r - 1].trimmed()));
            return c;
        }
        if (*getal < -32768 || *getal > 32767) {
            c.fout =
                regelFout(r, QStringLiteral("%1 does not fit a variant's numbers (-32768 to 32767)")
                                 .arg(regels[r - 1].trimmed()));
            return c;
        }
    }

    const Variant v = variantFromLines(regels);
    if (v.standaardbord != 0 && v.standaardbord != 1) {
        c.fout = regelFout(7, QStringLiteral("the board picture choice must be 0 or 1"));
        return c;
    }
    if (v.naamvorm < 1 || v.naamvorm > 3) {
        c.fout = regelFout(9, QStringLiteral("the naming mode must be 1, 2 or 3"));
        return c;
    }
    for (int s = 1; s <= kVelden; ++s) {
        if (v.straatnaam[size_t(s)].isEmpty()) {
            c.fout = regelFout(10 + 2 * (s - 1), QStringLiteral("square %1 has no name").arg(s));
            return c;
        }
    }
    for (int d = 1; d <= kStapels; ++d) {
        for (int k = 1; k <= kKaarten; ++k) {
            const int r = (d == 1 ? 98 : 146) + 3 * (k - 1);
            const int code = v.kaartwerking[1][size_t(k)][size_t(d)];
            const int argument = v.kaartwerking[2][size_t(k)][size_t(d)];
            const QString kaart = QStringLiteral("card %1 of deck %2").arg(k).arg(d);
            if (code < 1 || code > kKaartcodes) {
                c.fout = regelFout(
                    r + 1, kaart + QStringLiteral(" has action %1; actions run from 1 to %2")
                                       .arg(code)
                                       .arg(kKaartcodes));
                return c;
            }
            const ArgumentBereik bereik = argumentBereik(code);
            if (argument < bereik.van || argument > bereik.tot) {
                c.fout = regelFout(
                    r + 2, kaart + QStringLiteral(" has argument %1; action %2 takes %3 to %4")
                                       .arg(argument)
                                       .arg(code)
                                       .arg(bereik.van)
                                       .arg(bereik.tot));
                return c;
            }
        }
    }
    for (int i = 0; i < 12; ++i) {
        const int vlag = v.benamingaan[size_t(i)];
        if (vlag != 0 && vlag != 1) {
            c.fout = regelFout(212 + i, QStringLiteral("a replacement flag must be 0 or 1"));
            return c;
        }
    }
    return c;
}
