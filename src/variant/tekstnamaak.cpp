/*
 * Rebuilds a text from its recorded parts using the current game's language table, money, cards
 * and terms. bron joins the parts of a source in order, deel makes one part according to its kind,
 * and argumenten makes a part's arguments as sources of their own, so the three recurse through
 * nested texts. When any part cannot be made, the whole text is nothing, never a partial string.
 * maakNa is the one entry point for other code.
 */
#include "variant/tekstnamaak.h"

#include "state/game.h"
#include "text/boodschap.h"
#include "text/tweetalig.h"
#include "variant/kaarttekst.h"

#include <cmath>

namespace {

// Declared ahead because deel and bron call each other through argumenten.
std::optional<QString> deel(const Game& g, const Tekstdeel& d);

std::optional<QString> bron(const Game& g, const Tekstbron& b) {
    QString uit;
    for (const Tekstdeel& d : b) {
        const std::optional<QString> t = deel(g, d);
        // One part that cannot be made fails the whole text, however deep it is nested.
        if (!t) return std::nullopt;
        uit += *t;
    }
    return uit;
}

// The part's arguments made in turn; nothing when there are more than `max` or one cannot be
// made.
std::optional<QStringList> argumenten(const Game& g, const Tekstdeel& d, int max) {
    if (d.argumenten.size() > size_t(max)) return std::nullopt;
    QStringList a;
    for (const Tekstbron& x : d.argumenten) {
        const std::optional<QString> t = bron(g, x);
        if (!t) return std::nullopt;
        a << *t;
    }
    return a;
}

std::optional<QString> deel(const Game& g, const Tekstdeel& d) {
    using S = Tekstdeel::Soort;
    switch (d.soort) {
        case S::letterlijk:
            return d.tekst;
        case S::regel: {
            // A line this language leaves blank would come out as nothing at all.
            if (d.nummer < 1 || d.nummer > kTaalRegels || g.taal.regel(d.nummer).isEmpty())
                return std::nullopt;
            // QStringList::value gives an empty string past the end, so a line given two arguments
            // passes empty strings for the last three slots.
            const std::optional<QStringList> a = argumenten(g, d, kMaxBoodschapArgumenten);
            if (!a) return std::nullopt;
            return boodschap(g, d.nummer, a->value(0), a->value(1), a->value(2), a->value(3),
                             a->value(4));
        }
        case S::bedrag:
            if (!std::isfinite(d.bedrag)) return std::nullopt;
            return geldtekst(g, d.bedrag);
        case S::kaart:
            // Both the deck and the card number are checked before kaartTekst sees them.
            if (d.stapel < 1 || d.stapel > kStapels || d.nummer < 1 || d.nummer > kKaarten)
                return std::nullopt;
            return kaartTekst(g, d.stapel, d.nummer);
        case S::taalregel:
            if (d.nummer < 1 || d.nummer > kTaalRegels || g.taal.regel(d.nummer).isEmpty())
                return std::nullopt;
            return g.taal.regel(d.nummer);
        case S::tweetalig: {
            const std::optional<QStringList> a = argumenten(g, d, kMaxTweetaligArgumenten);
            if (!a) return std::nullopt;
            // The Dutch or English pattern is chosen by the settings and then filled with the
            // arguments.
            return vulIn(tweetalig(g.inst, d.tekst, d.engels), *a);
        }
    }
    // Only reached for a kind that none of the cases above lists.
    return std::nullopt;
}

}  // namespace

std::optional<QString> maakNa(const Game& g, const Tekstbron& b) {
    return bron(g, b);
}
