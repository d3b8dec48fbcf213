/*
 * Holds the variant editor's checks on typed values and its own short texts, each in Dutch or
 * English. The checks share one pattern: they return the message to show, or nullopt when the
 * value may be kept. `argumentBereik` gives each action code's range, `leesArgument` reads the
 * box, and `argumentFout` combines the two. `kaartregels` measures a card's wrapped text for
 * `kaarttekstFout`, and `vreemdeTekens` feeds `tekensFout`.
 */
#include "variant/maakzelfregels.h"

#include "state/game.h"
#include "storage/linefile.h"
#include "text/tweetalig.h"
#include "variant/variantladen.h"

#include <cmath>
#include <limits>

namespace {

// The editor's own texts are Dutch for Dutch and English for every other language.
bool nederlands(const Game& g) {
    // `tweetaligNederlands` alone decides the language, so every text below follows the same
    // setting as the rest of the game.
    return tweetaligNederlands(g.inst);
}

QString tekst(const Game& g, const char* nl, const char* en) {
    return QString::fromUtf8(nederlands(g) ? nl : en);
}

// 32767, the largest 16-bit value. It is the upper bound for amounts and the outer bound for
// arguments that nothing reads.
constexpr int kBedragTot = std::numeric_limits<int16_t>::max();

}  // namespace

// Maps an action code to its allowed argument range. For example, code 13 gives 1..100, and any
// unlisted code is an amount from 0 to 32767.
ArgumentBereik argumentBereik(int code) {
    switch (code) {
        case 6:
        case 7:
        case 11:
        case 12:
            // A square, or a number of squares: a walk of more than one round is refused by the
            // game itself.
            return {1, kVelden, true};
        case 8:
        case 9:
            // These codes take no argument, so the only bounds are those of a 16-bit number; any
            // value that fits is accepted.
            return {std::numeric_limits<int16_t>::min(), kBedragTot, false};
        case 13:
        case 14:
            return {1, 100, true};
        default:  // amounts; the file holds them as 16-bit numbers
            return {0, kBedragTot, true};
    }
}

QString argumentUitleg(const Game& g, int code) {
    switch (code) {
        case 6:
        case 7:
            return tekst(g, "vaknummer 1 tot 40 (1 = Start)", "square 1 to 40 (1 = Go)");
        case 11:
        case 12:
            return tekst(g, "aantal vakken, 1 tot 40", "number of squares, 1 to 40");
        case 8:
        case 9:
            return tekst(g, "geen argument nodig", "no argument needed");
        case 13:
        case 14:
            return tekst(g, "hoeveel keer, 1 tot 100", "how many times, 1 to 100");
        case 5:
            return tekst(g, "bedrag per huis", "amount per house");
        case 3:
        case 4:
            return tekst(g, "bedrag per speler", "amount per player");
        default:
            return tekst(g, "bedrag", "amount");
    }
}

// An empty or all-blank box reads as 0. Otherwise the text counts as a number only if a digit
// appears before the first character that is neither a digit nor a dot.
std::optional<int> leesArgument(const QString& invoer) {
    const QString t = invoer.trimmed();
    if (t.isEmpty()) return 0;
    qsizetype i = 0;
    // One leading sign is skipped, so "-5" and "+5" reach the digit scan, while "-x" finds no
    // digit and gives nullopt.
    if (t[0] == u'-' || t[0] == u'+') ++i;
    qsizetype cijfers = 0;
    // The scan only decides whether any digit comes first: "12abc" and ".5" pass on to
    // `leadingNumber`, and "abc" does not.
    for (qsizetype k = i; k < t.size(); ++k) {
        const char16_t c = t[k].unicode();
        if (c >= u'0' && c <= u'9')
            ++cijfers;
        else if (c != u'.')
            break;
    }
    if (cijfers == 0) return std::nullopt;
    return leadingNumber(t);
}

std::optional<QString> argumentFout(const Game& g, int code, const QString& invoer) {
    const ArgumentBereik bereik = argumentBereik(code);
    const std::optional<int> waarde = leesArgument(invoer);
    if (!bereik.gebruikt) {
        // Nothing reads it; only a number the file cannot hold would come back different.
        if (waarde && (*waarde < bereik.van || *waarde > bereik.tot))
            return tekst(g, "Dit getal is te groot voor een variantbestand.",
                         "This number is too large for a variant file.");
        return std::nullopt;
    }
    // A blank box already read as 0, so for codes whose range starts at 1 an empty box is refused
    // by the range test below rather than here.
    if (!waarde)
        return tekst(g, "Het argument moet een getal zijn (%1).",
                     "The argument must be a number (%1).")
            .arg(argumentUitleg(g, code));
    if (*waarde < bereik.van || *waarde > bereik.tot)
        return tekst(g, "Bij deze werking moet het argument tussen %1 en %2 liggen (%3).",
                     "For this effect the argument must lie between %1 and %2 (%3).")
            .arg(bereik.van)
            .arg(bereik.tot)
            .arg(argumentUitleg(g, code));
    return std::nullopt;
}

int kaartregels(const QString& getoond) {
    int regels = 0;
    for (const QString& regel : getoond.split(u'\n')) {
        // Words are wrapped as the card's label wraps them; a word longer than a line is cut.
        int breedte = 0;
        // A line starts at one even with no words, so an empty line between two "\n" still takes a
        // line on the card.
        int deze = 1;
        for (const QString& woord : regel.split(u' ', Qt::SkipEmptyParts)) {
            const int lengte = int(woord.size());
            const int nodig = breedte == 0 ? lengte : breedte + 1 + lengte;
            if (nodig <= kKaartBreedte) {
                breedte = nodig;
                continue;
            }
            // A word that does not fit starts a new line and may spill over several more. For
            // example, a 95-character word at the start of a line adds 94/40 = 2 extra lines (40,
            // 40, 15), leaving a width of 95 - 80 = 15.
            if (breedte > 0) ++deze;
            deze += (lengte - 1) / kKaartBreedte;
            breedte = lengte - (lengte - 1) / kKaartBreedte * kKaartBreedte;
        }
        regels += deze;
    }
    return regels;
}

std::optional<QString> kaarttekstFout(const Game& g, const QString& getoond) {
    if (kaartregels(getoond) <= kKaartRegels) return std::nullopt;
    return tekst(g,
                 "Deze tekst past niet op de kaart: een kaart heeft ruimte voor %1 regels van "
                 "ongeveer %2 tekens (een / begint een nieuwe regel).",
                 "This text does not fit on the card: a card has room for %1 lines of about %2 "
                 "characters (a / starts a new line).")
        .arg(kKaartRegels)
        .arg(kKaartBreedte);
}

QString vreemdeTekens(const QString& invoer) {
    QString vreemd;
    // Each character is encoded on its own, and a '?' in the encoded form is taken as the mark of
    // a character Windows-1252 cannot hold.
    for (char32_t c : invoer.toUcs4()) {
        const QString teken = QString::fromUcs4(&c, 1);
        // A real '?' is skipped because it always encodes to '?'. The `contains` check keeps each
        // odd character only once.
        if (c != U'?' && encodeCp1252(teken).contains('?') && !vreemd.contains(teken))
            vreemd += teken;
    }
    return vreemd;
}

std::optional<QString> tekensFout(const Game& g, const QString& veld, const QString& invoer) {
    const QString vreemd = vreemdeTekens(invoer);
    if (vreemd.isEmpty()) return std::nullopt;
    QStringList lijst;
    for (char32_t c : vreemd.toUcs4())
        lijst << QStringLiteral("\u201c%1\u201d").arg(QString::fromUcs4(&c, 1));
    return tekst(g,
                 "%1: de tekens %2 kunnen niet in een variantbestand worden bewaard. Laat ze weg "
                 "of vervang ze.",
                 "%1: the characters %2 cannot be stored in a variant file. Please leave them out "
                 "or replace them.")
        .arg(veld.trimmed(), lijst.join(QStringLiteral(" ")));
}

std::optional<QString> bordplaatjeFout(const Game& g, const QString& naam) {
    // An empty name passes, since it means no picture. Any other name must give a path when joined
    // to the folder "/".
    if (naam.trimmed().isEmpty() || !bordplaatjePad(QStringLiteral("/"), naam).isEmpty())
        return std::nullopt;
    return tekst(g,
                 "Het bordplaatje moet een bestandsnaam zijn zonder map of station. Zet het "
                 "plaatje in de map van het variantbestand.",
                 "The board picture must be a file name without a folder or drive. Put the "
                 "picture in the folder of the variant file.");
}

QString geenWerkingTekst(const Game& g) {
    return tekst(g, "Kies een werking voor deze kaart.", "Please choose an effect for this card.");
}

QString schrijfFoutTekst(const Game& g, const QString& reden) {
    return tekst(g,
                 "Het variantbestand kon niet worden bewaard (%1). Er is niets veranderd; kies "
                 "een andere plaats of probeer het opnieuw.",
                 "The variant file could not be saved (%1). Nothing has been changed; choose "
                 "another place or try again.")
        .arg(reden);
}

// The count of 40 is fixed in the text, matching the 1 to 40 range the argument notes use.
QString vakAanduiding(const Game& g, int vak) {
    return tekst(g, "Vak %1 van 40", "Square %1 of 40").arg(vak);
}
