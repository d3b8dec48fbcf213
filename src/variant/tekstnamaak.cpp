#include "variant/tekstnamaak.h"

#include "state/game.h"
#include "text/boodschap.h"
#include "text/tweetalig.h"
#include "variant/kaarttekst.h"

#include <cmath>

namespace {

std::optional<QString> deel(const Game& g, const Tekstdeel& d);

std::optional<QString> bron(const Game& g, const Tekstbron& b) {
    QString uit;
    for (const Tekstdeel& d : b) {
        const std::optional<QString> t = deel(g, d);
        if (!t) return std::nullopt;
        uit += *t;
    }
    return uit;
}

std::optional<QString> deel(const Game& g, const Tekstdeel& d) {
    using S = Tekstdeel::Soort;
    switch (d.soort) {
        case S::letterlijk:
            return d.tekst;
        case S::regel: {
            // A line this language leaves blank would come out as nothing at all.
            if (d.nummer < 1 || d.nummer > kTaalRegels || g.taal.regel(d.nummer).isEmpty() ||
                d.argumenten.size() > size_t(kMaxBoodschapArgumenten))
                return std::nullopt;
            std::array<QString, kMaxBoodschapArgumenten> a;
            for (size_t i = 0; i < d.argumenten.size(); ++i) {
                const std::optional<QString> t = bron(g, d.argumenten[i]);
                if (!t) return std::nullopt;
                a[i] = *t;
            }
            return boodschap(g, d.nummer, a[0], a[1], a[2], a[3], a[4]);
        }
        case S::bedrag:
            if (!std::isfinite(d.bedrag)) return std::nullopt;
            return geldtekst(g, d.bedrag);
        case S::kaart:
            if (d.stapel < 1 || d.stapel > kStapels || d.nummer < 1 || d.nummer > kKaarten)
                return std::nullopt;
            return kaartTekst(g, d.stapel, d.nummer);
        case S::taalregel:
            if (d.nummer < 1 || d.nummer > kTaalRegels || g.taal.regel(d.nummer).isEmpty())
                return std::nullopt;
            return g.taal.regel(d.nummer);
        case S::tweetalig: {
            if (d.argumenten.size() > size_t(kMaxTweetaligArgumenten)) return std::nullopt;
            QStringList a;
            for (const Tekstbron& x : d.argumenten) {
                const std::optional<QString> t = bron(g, x);
                if (!t) return std::nullopt;
                a << *t;
            }
            return vulIn(tweetalig(g.inst, d.tekst, d.engels), a);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> maakNa(const Game& g, const Tekstbron& b) {
    return bron(g, b);
}
