#include "seats/sterk.h"

#include "state/bordregels.h"
#include "trade/ruilregels.h"

#include <algorithm>
#include <cmath>

namespace {

// The most money one side of a deal may carry, as a proposal's box allows.
constexpr int kGrootsteBedrag = 10000;
// A whole group is worth this many times the rent its streets ask with three houses: what it
// brings in over the rounds it takes to pay back, measured in tournaments.
constexpr double kRondes = 2;
// What a square handed over in a deal costs it, as a share of its price: its squares are what
// it trades with, so it pays money rather than hand them out (half the price lost in
// tournaments against twice the price: 53 % against 59 % of the decided games).
constexpr double kGeefkost = 2;
// A rival gets a whole group from it only with one of its own: the rival's group at most this
// share as strong as its own (an equal group lost in tournaments: the rival then races it on
// equal terms), and handing it over costs this share of the rival group's worth.
constexpr double kZwakker = 0.9;
constexpr double kGroepkost = 0.5;
// The street a rival lacks to make a group whole, taken from the computer that holds it: worth
// this share of what the group would bring the rival in (measured in tournaments: a quarter to a
// third all play alike, a whole one costs too much cash).
constexpr double kTegenhouden = 0.25;
// The cash a deal leaves it beside the money for a house on each street of the group it makes
// whole: the first rents it meets are paid from it, not from its squares (100 to 400 measured
// in tournaments; 300 won most).
constexpr double kReserve = 300;

bool inGroep(const Bord& b, int s, int g) {
    return isStraat(b, s) && groepnummer(b, s) == g;
}

// p may hand s over: its own, nothing built on it or elsewhere in its group.
bool ruilbaar(const Bord& b, const Spel& sp, int p, int s) {
    return s >= 1 && s <= kVelden && sp.eigenaar[size_t(s)] == p && sp.huizen[size_t(s)] == 0 &&
           groepshuizen(b, sp, s) == 0;
}

bool heelNa(const Bord& b, const Eigenaars& e, int p, int g) {
    bool iets = false;
    for (int t = 1; t <= kVelden; ++t)
        if (inGroep(b, t, g)) {
            if (e[size_t(t)] != p) return false;
            iets = true;
        }
    return iets;
}

// The one player who holds every other street of t's group, so that t is all it lacks; 0 when
// there is none (the rest split, or some of it the bank's).
int houdtRest(const Bord& b, const Spel& sp, int t) {
    if (!isStraat(b, t)) return 0;
    const int groep = groepnummer(b, t);
    int rest = -1;
    for (int u = 1; u <= kVelden && rest != 0; ++u) {
        if (u == t || !inGroep(b, u, groep)) continue;
        const int e = sp.eigenaar[size_t(u)];
        rest = rest == -1 || rest == e ? e : 0;
    }
    return std::max(rest, 0);
}

}  // namespace

double Sterkecomputer::groepskracht(const Bord& b, int g) {
    double som = 0;
    for (int t = 1; t <= kVelden; ++t)
        if (inGroep(b, t, g)) som += b.huur[size_t(t)][3];
    return som;
}

std::optional<int> Sterkecomputer::prijsVoorAkkoord(const Bord& b, const Spel& sp, int c,
                                                    const Ruilkeuze& k) {
    const int o = k.o;
    Eigenaars na = sp.eigenaar;
    for (int s : {k.w, k.w2})
        if (s != 0) na[size_t(s)] = c;
    for (int s : {k.f, k.f2})
        if (s != 0) na[size_t(s)] = o;
    Oordeelgegevens d;
    d.voorP = bezitwaarde(b, sp, o);
    d.naP = bezitwaarde(b, sp, na, o);
    d.voorV = bezitwaarde(b, sp, c);
    d.naV = bezitwaarde(b, sp, na, c);
    d.krijgtBezit = k.f != 0;
    d.geldP = sp.spelergeld[size_t(o)];
    d.geldV = sp.spelergeld[size_t(c)];
    const auto eens = [&](int m) {
        d.m = m;
        return computerOordeel(d).akkoord;
    };
    int laag = -std::min(kGrootsteBedrag, int(std::floor(std::max(0.0, d.geldP))));
    const int hoog = std::min(kGrootsteBedrag, int(std::floor(std::max(0.0, d.geldV))));
    if (k.f == 0) laag = 1;
    if (laag > hoog || !eens(hoog)) return std::nullopt;
    // More money for o never turns a yes into a no: the least amount is found by halving.
    if (eens(laag)) return laag;
    int nee = laag, ja = hoog;
    while (ja - nee > 1) {
        const int mid = nee + (ja - nee) / 2;
        (eens(mid) ? ja : nee) = mid;
    }
    return ja;
}

std::vector<Ruilkeuze> Sterkecomputer::deals(const Bord& b, const Spel& sp, int c, double geld) {
    const int spelers = sp.aantal();
    const auto computer = [&](int o) {
        return o >= 1 && o <= spelers && o != c && sp.computerspeler[size_t(o)] == 1;
    };
    // What c can hand over at little cost: squares outside the groups it is gathering.
    std::vector<int> los;
    for (int f = 1; f <= kVelden; ++f) {
        if (!ruilbaar(b, sp, c, f)) continue;
        if (isStraat(b, f) && groepbezit(b, sp, f) >= 2) continue;
        los.push_back(f);
    }
    struct Kandidaat {
        Ruilkeuze k;
        double netto;
    };
    std::vector<Kandidaat> kandidaten;
    const auto probeer = [&](int o, int w, int w2, double baat, double bouwgeld) {
        std::vector<std::pair<int, int>> gaven{{0, 0}};
        for (size_t i = 0; i < los.size(); ++i) {
            gaven.push_back({los[i], 0});
            for (size_t j = i + 1; j < los.size(); ++j)
                gaven.push_back({los[i], los[j]});
        }
        for (const auto& [f, f2] : gaven) {
            Eigenaars na = sp.eigenaar;
            double kost = 0;
            bool geeftGroep = false;
            for (int s : {f, f2}) {
                if (s == 0) continue;
                na[size_t(s)] = o;
                kost += kGeefkost * b.prijs[size_t(s)];
                // A street that keeps a rival's group out is worth to it what taking such a
                // street is worth, when it goes to a third player (to the rival itself: below).
                const int rivaal = houdtRest(b, sp, s);
                if (rivaal != 0 && rivaal != c && rivaal != o)
                    kost += kTegenhouden * kRondes * groepskracht(b, groepnummer(b, s));
            }
            for (int s : {f, f2})
                if (s != 0 && isStraat(b, s) && heelNa(b, na, o, groepnummer(b, s)))
                    geeftGroep = true;
            // A whole group for the owner only when its own is clearly stronger, and then at the
            // cost of half of what that group is worth.
            if (geeftGroep) {
                double hun = 0;
                for (int t : {f, f2})
                    if (t != 0 && isStraat(b, t))
                        hun = std::max(hun, groepskracht(b, groepnummer(b, t)));
                if (hun > kZwakker * groepskracht(b, groepnummer(b, w))) continue;
                kost += kGroepkost * kRondes * hun;
            }
            Ruilkeuze k;
            k.soort = Ruilkeuze::Soort::swap;
            k.w = w;
            k.w2 = w2;
            k.o = o;
            k.f = f;
            k.f2 = f2;
            if (f != 0 && w2 == 0 && f2 == 0 && swapAkkoord(swapwinsten(b, sp, c, o, w, f))) {
                k.geld = 0;
            } else {
                const auto prijs = prijsVoorAkkoord(b, sp, c, k);
                if (!prijs) continue;
                k.geld = *prijs;
                if (k.geld == 0 && f != 0 && w2 == 0 && f2 == 0) k.geld = 1;
            }
            if (geld - k.geld < bouwgeld + kReserve) continue;
            const double netto = baat - k.geld - kost;
            if (netto <= 0) continue;
            kandidaten.push_back({k, netto});
        }
    };
    for (int groep = 1; groep <= 8; ++groep) {
        // A group a rival makes whole with one street another computer holds: the groups that
        // go first are made by swaps between the others, and the one who holds the street the
        // swap needs keeps the rival out (and has it to trade with).
        for (int t = 1; t <= kVelden; ++t) {
            if (!inGroep(b, t, groep)) continue;
            const int o = sp.eigenaar[size_t(t)];
            if (!computer(o) || !ruilbaar(b, sp, o, t)) continue;
            const int rivaal = houdtRest(b, sp, t);
            if (rivaal == 0 || rivaal == c || rivaal == o) continue;
            // Nothing to build on it: it keeps only the reserve every deal leaves.
            probeer(o, t, 0, kTegenhouden * kRondes * groepskracht(b, groep), 0);
        }
    }
    for (int groep = 1; groep <= 8; ++groep) {
        int eigen = 0;
        std::vector<int> mist;
        for (int t = 1; t <= kVelden; ++t) {
            if (!inGroep(b, t, groep)) continue;
            if (sp.eigenaar[size_t(t)] == c)
                ++eigen;
            else
                mist.push_back(t);
        }
        if (eigen == 0 || mist.empty() || mist.size() > 2) continue;
        bool vrij = true;
        for (int t : mist)
            vrij = vrij && computer(sp.eigenaar[size_t(t)]) &&
                   ruilbaar(b, sp, sp.eigenaar[size_t(t)], t);
        if (!vrij) continue;
        const int n = eigen + int(mist.size());
        const double bouwgeld = n * huisprijs(groep);
        const double baat = kRondes * groepskracht(b, groep);
        const int o = sp.eigenaar[size_t(mist[0])];
        if (mist.size() == 1) {
            probeer(o, mist[0], 0, baat, bouwgeld);
        } else if (sp.eigenaar[size_t(mist[1])] == o) {
            probeer(o, mist[0], mist[1], baat, bouwgeld);
        }
    }
    std::stable_sort(kandidaten.begin(), kandidaten.end(),
                     [](const Kandidaat& x, const Kandidaat& y) { return x.netto > y.netto; });
    std::vector<Ruilkeuze> uit;
    for (const Kandidaat& k : kandidaten)
        uit.push_back(k.k);
    return uit;
}

// It agrees to a swap as the standard computer does, but hands a rival a whole group only for a
// group of its own that is clearly stronger.
bool Sterkecomputer::neemtSwapAan(const Game& g, int o, int c, int w, int f) {
    if (!Standaardcomputer::neemtSwapAan(g, o, c, w, f)) return false;
    const Bord& b = g.bord;
    Eigenaars na = g.spel.eigenaar;
    na[size_t(w)] = c;
    na[size_t(f)] = o;
    const bool voorC = isStraat(b, w) && heelNa(b, na, c, groepnummer(b, w));
    const bool voorO = isStraat(b, f) && heelNa(b, na, o, groepnummer(b, f));
    if (!voorC) return true;
    if (!voorO) return false;
    return groepskracht(b, groepnummer(b, w)) <= kZwakker * groepskracht(b, groepnummer(b, f));
}

// A game is not over until the money is: it never gives up.
bool Sterkecomputer::geeftOp(const Game&, int) {
    return false;
}

bool Sterkecomputer::begintRuilzoek(Game& g, int c) {
    pogingen_.clear();
    const std::vector<Ruilkeuze> lijst = deals(g.bord, g.spel, c, g.spel.spelergeld[size_t(c)]);
    // A few tries, the best last (taken first).
    for (size_t i = std::min<size_t>(lijst.size(), 4); i-- > 0;)
        pogingen_.push_back(lijst[i]);
    eigenZoek_ = !pogingen_.empty();
    if (eigenZoek_) return true;
    return Standaardcomputer::begintRuilzoek(g, c);
}

// Without a deal of its own it searches as the standard computer does, but a request to a
// person waits for the next round, and one asked before on the same board is not asked again.
Ruilkeuze Sterkecomputer::volgendeRuil(Game& g, int c, bool geenVerzoeken) {
    if (eigenZoek_) {
        if (pogingen_.empty()) return {};
        const Ruilkeuze k = pogingen_.back();
        pogingen_.pop_back();
        return k;
    }
    const Spel& sp = g.spel;
    // Each step of the standard search tries one more candidate, and it tries at most three;
    // the limit only makes that end plain here.
    for (int stap = 0; stap <= kVelden; ++stap) {
        const Ruilkeuze k = Standaardcomputer::volgendeRuil(g, c, geenVerzoeken);
        const bool naarPersoon = k.soort == Ruilkeuze::Soort::verzoek ||
                                 (k.soort == Ruilkeuze::Soort::swap && k.o >= 1 &&
                                  k.o <= kMaxSpelers && sp.computerspeler[size_t(k.o)] != 1);
        if (!naarPersoon) return k;
        const int o = k.soort == Ruilkeuze::Soort::verzoek && k.w >= 1 && k.w <= kVelden
                          ? sp.eigenaar[size_t(k.w)]
                          : k.o;
        if (o < 1 || o > kMaxSpelers) return {};
        const auto vraag = std::make_tuple(o, k.w, sp.eigenaar);
        if (laatsteVerzoek_[size_t(o)] == sp.ronde || gevraagd_.count(vraag) != 0) continue;
        laatsteVerzoek_[size_t(o)] = sp.ronde;
        gevraagd_.insert(vraag);
        return k;
    }
    return {};
}
