/*
 * Records how each game text was made and later takes a finished text apart into those makings.
 * Tekstgeheugen keys every Herkomst by the text that came out, in two hash generations: leg fills
 * the newest and, once it holds kGeneratie texts, makes it the older one and drops the previous
 * older one. ontleed runs an Ontleder that first tries the whole text as a name, a remembered text
 * or a language line, and otherwise finds such texts inside it as whole words, keeping the longest
 * non-overlapping ones. Remembered arguments are taken apart in turn one level deeper, up to
 * kMaxDiepte. tweetaligGemaakt builds a two-language text and records it while a memory exists.
 */
#include "text/herkomst.h"

#include "state/game.h"
#include "text/tweetalig.h"

#include <algorithm>

namespace {

// How deep made texts are taken apart: a message whose argument is a message whose argument is
// an amount is three.
constexpr int kMaxDiepte = 6;
// Language lines shorter than this are not looked for inside a longer text: short words turn up
// everywhere.
constexpr int kMinTaalregelBinnen = 4;

// Letters and digits of any script count as word characters.
bool isWoordteken(QChar c) {
    return c.isLetterOrNumber();
}

// A match of `lengte` at `p` stands as whole words: no letter or digit runs on at either end,
// and an amount is not cut at its thousands ("f 1" in "f 1.500").
bool heelWoord(const QString& t, qsizetype p, qsizetype lengte) {
    if (lengte <= 0) return false;
    // A match starting inside a word is rejected: "raat" at the end of "Kerkstraat" has 't' before
    // and 'r' at its start.
    if (p > 0 && isWoordteken(t[p - 1]) && isWoordteken(t[p])) return false;
    const qsizetype e = p + lengte;
    if (e < t.size()) {
        if (isWoordteken(t[e - 1]) && isWoordteken(t[e])) return false;
        // Rejects "f 1" in "f 1.500": the '.' after it has the digit '1' before and '5' after, so
        // the amount would be cut.
        if ((t[e] == u'.' || t[e] == u',') && e + 1 < t.size() && t[e + 1].isDigit() &&
            t[e - 1].isDigit())
            return false;
    }
    // The same guard at the start: "500" in "1.500" follows '.' with the digit '1' before it.
    if (p > 0 && (t[p - 1] == u'.' || t[p - 1] == u',') && t[p].isDigit() && p >= 2 &&
        t[p - 2].isDigit())
        return false;
    return true;
}

// Entry 0 of both lists is skipped; names count from 1.
bool isNaam(const Game& g, const QString& t) {
    if (t.isEmpty()) return false;
    for (size_t p = 1; p < g.spel.spelernaam.size(); ++p)
        if (g.spel.spelernaam[p] == t) return true;
    for (size_t s = 1; s < g.bord.straatnaam.size(); ++s)
        if (g.bord.straatnaam[s] == t) return true;
    return false;
}

// The line of the language table that reads exactly `t`, as it stands (no tokens); 0 when none.
int taalregel(const Game& g, const QString& t) {
    // A single character never counts as a language line, and lines holding '<' carry tokens that
    // were replaced, so they cannot match as written.
    if (t.size() < 2) return 0;
    for (int k = 1; k <= kTaalRegels; ++k) {
        const QString& r = g.taal.regel(k);
        if (r == t && !r.contains(u'<')) return k;
    }
    return 0;
}

Tekstdeel letterlijk(const QString& t) {
    Tekstdeel d;
    d.tekst = t;
    return d;
}

class Ontleder {
  public:
    Ontleder(const Game& g, const Tekstgeheugen& m) : g_(g), m_(m) {}

    Tekstbron tekst(const QString& t, int diepte) {
        if (t.isEmpty()) return {};
        if (auto d = geheel(t, diepte)) return {*d};
        // Past the depth limit an unknown text stays literal instead of being searched further.
        if (diepte >= kMaxDiepte) return {letterlijk(t)};
        return binnen(t, diepte);
    }

  private:
    // `t` as one made text, or nothing.
    std::optional<Tekstdeel> geheel(const QString& t, int diepte) {
        // A name is checked before the memory, so a message that reads the same as a player or
        // street stays that name.
        if (isNaam(g_, t)) return letterlijk(t);
        if (diepte <= kMaxDiepte)
            if (const Tekstgeheugen::Herkomst* h = m_.zoek(t)) return gemaakt(*h, diepte);
        if (const int k = taalregel(g_, t)) {
            Tekstdeel d;
            d.soort = Tekstdeel::Soort::taalregel;
            d.nummer = k;
            return d;
        }
        return std::nullopt;
    }

    Tekstdeel gemaakt(const Tekstgeheugen::Herkomst& h, int diepte) {
        Tekstdeel d;
        d.soort = h.soort;
        d.nummer = h.nummer;
        d.stapel = h.stapel;
        d.bedrag = h.bedrag;
        d.tekst = h.nederlands;
        d.engels = h.engels;
        // Each remembered argument is taken apart again one level deeper, so a message inside a
        // message becomes nested parts.
        for (const QString& a : h.argumenten)
            d.argumenten.push_back(tekst(a, diepte + 1));
        return d;
    }

    // The made texts inside `t`: the longest first, never overlapping, only whole words; names
    // before anything written the same.
    Tekstbron binnen(const QString& t, int diepte) {
        struct Treffer {
            qsizetype begin, lengte;
            int voorrang;  // names 2, remembered texts 1, language lines 0
            QString wat;
        };
        std::vector<Treffer> treffers;
        const auto zoekAlle = [&](const QString& wat, int voorrang) {
            // Only texts shorter than `t` are searched; a text of equal length was already tried
            // whole by geheel.
            if (wat.isEmpty() || wat.size() >= t.size()) return;
            // Searching again from p + 1 also finds overlapping occurrences; the overlap is
            // settled after sorting.
            for (qsizetype p = t.indexOf(wat); p >= 0; p = t.indexOf(wat, p + 1))
                if (heelWoord(t, p, wat.size())) treffers.push_back({p, wat.size(), voorrang, wat});
        };
        for (size_t p = 1; p < g_.spel.spelernaam.size(); ++p)
            zoekAlle(g_.spel.spelernaam[p], 2);
        for (size_t s = 1; s < g_.bord.straatnaam.size(); ++s)
            zoekAlle(g_.bord.straatnaam[s], 2);
        m_.elk([&](const QString& uit, const Tekstgeheugen::Herkomst&) { zoekAlle(uit, 1); });
        for (int k = 1; k <= kTaalRegels; ++k) {
            const QString& r = g_.taal.regel(k);
            if (r.size() >= kMinTaalregelBinnen && !r.contains(u'<')) zoekAlle(r, 0);
        }
        if (treffers.empty()) return {letterlijk(t)};
        // Longer hits win, then higher priority, then the earlier start. For example, a street and
        // a remembered text both reading "Dorpsstraat" at the same place keep the street.
        std::stable_sort(treffers.begin(), treffers.end(), [](const Treffer& a, const Treffer& b) {
            if (a.lengte != b.lengte) return a.lengte > b.lengte;
            if (a.voorrang != b.voorrang) return a.voorrang > b.voorrang;
            return a.begin < b.begin;
        });
        std::vector<const Treffer*> gekozen;
        // Marks the characters already claimed; a hit touching any of them is skipped whole.
        std::vector<bool> bezet(size_t(t.size()), false);
        for (const Treffer& tr : treffers) {
            const auto b = size_t(tr.begin);
            const auto e = size_t(tr.begin + tr.lengte);
            if (std::any_of(bezet.begin() + qsizetype(b), bezet.begin() + qsizetype(e),
                            [](bool x) { return x; }))
                continue;
            std::fill(bezet.begin() + qsizetype(b), bezet.begin() + qsizetype(e), true);
            gekozen.push_back(&tr);
        }
        // The kept hits are put back into text order before the parts are built.
        std::sort(gekozen.begin(), gekozen.end(),
                  [](const Treffer* a, const Treffer* b) { return a->begin < b->begin; });
        Tekstbron uit;
        const auto voegLetterlijkToe = [&](const QString& s) {
            if (s.isEmpty()) return;
            // Adjacent literal runs are joined, so two literal parts never follow each other.
            if (!uit.empty() && uit.back().soort == Tekstdeel::Soort::letterlijk)
                uit.back().tekst += s;
            else
                uit.push_back(letterlijk(s));
        };
        qsizetype p = 0;
        for (const Treffer* tr : gekozen) {
            voegLetterlijkToe(t.mid(p, tr->begin - p));
            // Names are kept as they stand. Other hits are resolved again at the next depth; one
            // that resolves to a literal is merged as plain text.
            const std::optional<Tekstdeel> d =
                tr->voorrang == 2 ? std::nullopt : geheel(tr->wat, diepte + 1);
            if (d && d->soort != Tekstdeel::Soort::letterlijk)
                uit.push_back(*d);
            else
                voegLetterlijkToe(tr->wat);
            p = tr->begin + tr->lengte;
        }
        voegLetterlijkToe(t.mid(p));
        return uit;
    }

    const Game& g_;
    const Tekstgeheugen& m_;
};

}  // namespace

// Compares the argument parts recursively through Tekstbron's own equality.
bool Tekstdeel::operator==(const Tekstdeel& o) const {
    return soort == o.soort && tekst == o.tekst && engels == o.engels && nummer == o.nummer &&
           stapel == o.stapel && bedrag == o.bedrag && argumenten == o.argumenten;
}

void Tekstgeheugen::leg(const QString& uit, Herkomst h) {
    // An empty text is never remembered, since nothing could be looked up by it.
    if (uit.isEmpty()) return;
    // Rotation keeps at most two generations, so a text stays findable for at least kGeneratie
    // later insertions.
    if (nu_.size() >= kGeneratie) {
        vorig_ = std::move(nu_);
        nu_ = {};
    }
    // A second making of the same text replaces the first in the newest generation.
    nu_.insert(uit, std::move(h));
}

void Tekstgeheugen::boodschap(const QString& uit, int n,
                              const std::array<const QString*, 5>& argumenten) {
    Herkomst h;
    h.soort = Tekstdeel::Soort::regel;
    h.nummer = n;
    // Arguments after the last one given are left out; a blank one in between keeps its place.
    int laatste = 0;
    for (int i = 0; i < kMaxBoodschapArgumenten; ++i)
        if (!argumenten[size_t(i)]->isEmpty()) laatste = i + 1;
    for (int i = 0; i < laatste; ++i)
        h.argumenten << *argumenten[size_t(i)];
    leg(uit, std::move(h));
}

void Tekstgeheugen::bedrag(const QString& uit, double bedrag) {
    Herkomst h;
    h.soort = Tekstdeel::Soort::bedrag;
    h.bedrag = bedrag;
    leg(uit, std::move(h));
}

void Tekstgeheugen::kaart(const QString& uit, int stapel, int kaart) {
    Herkomst h;
    h.soort = Tekstdeel::Soort::kaart;
    h.stapel = stapel;
    h.nummer = kaart;
    leg(uit, std::move(h));
}

void Tekstgeheugen::tweetalig(const QString& uit, const QString& nederlands, const QString& engels,
                              const QStringList& argumenten) {
    Herkomst h;
    h.soort = Tekstdeel::Soort::tweetalig;
    h.nederlands = nederlands;
    h.engels = engels;
    // More than five arguments are dropped, matching what vulIn fills.
    h.argumenten = argumenten.mid(0, kMaxTweetaligArgumenten);
    leg(uit, std::move(h));
}

const Tekstgeheugen::Herkomst* Tekstgeheugen::zoek(const QString& uit) const {
    // The newest generation is looked in first, so a recent making of a text wins over an older
    // one.
    if (auto i = nu_.constFind(uit); i != nu_.cend()) return &i.value();
    if (auto i = vorig_.constFind(uit); i != vorig_.cend()) return &i.value();
    return nullptr;
}

QString vulIn(const QString& sjabloon, const QStringList& a) {
    // All at once, so an argument that holds "%2" is not filled in again.
    switch (a.size()) {
        case 0:
            return sjabloon;
        case 1:
            return sjabloon.arg(a[0]);
        case 2:
            return sjabloon.arg(a[0], a[1]);
        case 3:
            return sjabloon.arg(a[0], a[1], a[2]);
        case 4:
            return sjabloon.arg(a[0], a[1], a[2], a[3]);
        // Arguments beyond the fifth are ignored.
        default:
            return sjabloon.arg(a[0], a[1], a[2], a[3], a[4]);
    }
}

QString tweetaligGemaakt(const Game& g, const QString& nederlands, const QString& engels,
                         const QStringList& argumenten) {
    const QStringList a = argumenten.mid(0, kMaxTweetaligArgumenten);
    // The language is chosen from the settings by tweetalig, and then the arguments are filled in.
    const QString uit = vulIn(tweetalig(g.inst, nederlands, engels), a);
    // Only recorded while a memory exists; otherwise the text is just returned.
    if (g.prog.geheugen) g.prog.geheugen->tweetalig(uit, nederlands, engels, a);
    return uit;
}

Tekstbron ontleed(const Game& g, const Tekstgeheugen& m, const QString& tekst) {
    return Ontleder(g, m).tekst(tekst, 0);
}

bool alleenLetterlijk(const Tekstbron& b) {
    // An empty source also counts as only literal, since all_of on no parts is true.
    return std::all_of(b.begin(), b.end(),
                       [](const Tekstdeel& d) { return d.soort == Tekstdeel::Soort::letterlijk; });
}
