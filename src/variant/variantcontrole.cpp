/*
 * Checks the lines of a variant file as a whole before a board is built from them, stopping at the
 * first problem and recording it in English and Dutch with the line it names. The order is the
 * header, the length, every number line for its syntax and 16-bit range, and then, on the parsed
 * Variant, the picture choice, naming mode, square names, card actions and arguments, and
 * replacement flags. variantfout picks the language of the message for display. The version line
 * is recorded before any check, so a refused file still reports it.
 */
#include "variant/variantcontrole.h"

#include "state/spel.h"
#include "storage/linefile.h"
#include "text/tweetalig.h"
#include "variant/maakzelfregels.h"
#include "variant/variantbestand.h"

namespace {

// The message of a refused file in both languages; `regel` 0 when no one line is to blame.
void weiger(VariantControle& c, int regel, const QString& en, const QString& nl) {
    // The line is kept even when it is 0, so callers can tell a whole-file refusal from a line
    // refusal.
    c.regel = regel;
    if (regel > 0) {
        c.fout = QStringLiteral("line %1: %2").arg(regel).arg(en);
        c.foutNl = QStringLiteral("regel %1: %2").arg(regel).arg(nl);
    } else {
        c.fout = en;
        c.foutNl = nl;
    }
}

}  // namespace

VariantControle controleerVariant(const QStringList& regels) {
    VariantControle c;
    c.versie = regels.value(1).trimmed();
    const QString kop = QString::fromLatin1(kVariantKop);
    if (regels.value(0) != kop) {
        weiger(c, 0, QStringLiteral("not a Kavelrij variant (line 1 is not \"%1\")").arg(kop),
               QStringLiteral("geen Kavelrij-variant (regel 1 is niet \"%1\")").arg(kop));
        return c;
    }
    // The last line a board needs is the last card's argument; the flags after it may be missing.
    constexpr int kNodig = 193;
    // A 193-line file passes this check although term lines and flags are missing;
    // variantFromLines reads those as empty and 0, and a 0 flag is accepted below.
    if (regels.size() < kNodig) {
        weiger(c, 0,
               QStringLiteral("the file ends at line %1; a variant needs at least %2 lines")
                   .arg(regels.size())
                   .arg(kNodig),
               QStringLiteral("het bestand houdt op bij regel %1; een spelvariant heeft er "
                              "minstens %2 nodig")
                   .arg(regels.size())
                   .arg(kNodig));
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
        // After the length check only the flag lines from 212 on can lie past the end, and they
        // are skipped rather than refused.
        if (r > regels.size()) continue;
        const QString tekst = regels[r - 1].trimmed();
        const std::optional<double> getal = strictNumber(regels[r - 1]);
        if (!getal) {
            weiger(c, r, QStringLiteral("\"%1\" is not a number").arg(tekst),
                   QStringLiteral("\"%1\" is geen getal").arg(tekst));
            return c;
        }
        // The range is that of int16_t, so toSmall's clamp in variantFromLines never alters a
        // number accepted here.
        if (*getal < -32768 || *getal > 32767) {
            weiger(
                c, r,
                QStringLiteral("%1 does not fit a variant's numbers (-32768 to 32767)").arg(tekst),
                QStringLiteral("%1 past niet in de getallen van een spelvariant (-32768 tot "
                               "en met 32767)")
                    .arg(tekst));
            return c;
        }
    }

    // Parsed only after every number line passed, so the fields below hold the file's own values.
    const Variant v = variantFromLines(regels);
    if (v.standaardbord != 0 && v.standaardbord != 1) {
        weiger(c, 7, QStringLiteral("the board picture choice must be 0 or 1"),
               QStringLiteral("de keuze voor een eigen bord moet 0 of 1 zijn"));
        return c;
    }
    if (v.naamvorm < 1 || v.naamvorm > 3) {
        weiger(c, 9, QStringLiteral("the naming mode must be 1, 2 or 3"),
               QStringLiteral("de naamvorm moet 1, 2 of 3 zijn"));
        return c;
    }
    for (int s = 1; s <= kVelden; ++s) {
        // Names are trimmed of blanks when read, so a line of only spaces counts as no name.
        if (v.straatnaam[size_t(s)].isEmpty()) {
            weiger(c, 10 + 2 * (s - 1), QStringLiteral("square %1 has no name").arg(s),
                   QStringLiteral("vak %1 heeft geen naam").arg(s));
            return c;
        }
    }
    for (int d = 1; d <= kStapels; ++d) {
        for (int k = 1; k <= kKaarten; ++k) {
            // `r` is the card's text line; the code is refused on r+1 and the argument on r+2.
            const int r = (d == 1 ? 98 : 146) + 3 * (k - 1);
            const int code = v.kaartwerking[1][size_t(k)][size_t(d)];
            const int argument = v.kaartwerking[2][size_t(k)][size_t(d)];
            const QString kaart = QStringLiteral("card %1 of deck %2").arg(k).arg(d);
            const QString kaartNl = QStringLiteral("kaart %1 van stapel %2").arg(k).arg(d);
            // The code is checked first so argumentBereik only ever gets a code from 1 to
            // kKaartcodes.
            if (code < 1 || code > kKaartcodes) {
                weiger(
                    c, r + 1,
                    kaart + QStringLiteral(" has action %1; actions run from 1 to %2")
                                .arg(code)
                                .arg(kKaartcodes),
                    kaartNl + QStringLiteral(" heeft werking %1; de werkingen lopen van 1 tot en "
                                             "met %2")
                                  .arg(code)
                                  .arg(kKaartcodes));
                return c;
            }
            const ArgumentBereik bereik = argumentBereik(code);
            if (argument < bereik.van || argument > bereik.tot) {
                weiger(c, r + 2,
                       kaart + QStringLiteral(" has argument %1; action %2 takes %3 to %4")
                                   .arg(argument)
                                   .arg(code)
                                   .arg(bereik.van)
                                   .arg(bereik.tot),
                       kaartNl + QStringLiteral(" heeft argument %1; werking %2 neemt %3 tot "
                                                "en met %4")
                                     .arg(argument)
                                     .arg(code)
                                     .arg(bereik.van)
                                     .arg(bereik.tot));
                return c;
            }
        }
    }
    // A flag line missing from a short file reads as 0 and passes.
    for (int i = 0; i < 12; ++i) {
        const int vlag = v.benamingaan[size_t(i)];
        if (vlag != 0 && vlag != 1) {
            weiger(c, 212 + i, QStringLiteral("a replacement flag must be 0 or 1"),
                   QStringLiteral("een vinkje bij de benamingen moet 0 of 1 zijn"));
            return c;
        }
    }
    return c;
}

QString variantfout(const Instellingen& inst, const VariantControle& controle) {
    // No message when the check found nothing wrong.
    if (!controle.fout) return {};
    return tweetaligNederlands(inst) ? controle.foutNl : *controle.fout;
}
