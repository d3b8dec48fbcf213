#include "property/weggeefkeuze.h"

#include <algorithm>
#include <tuple>

// Why the direct choice equals the nested loops. Take the pair search: for each limit L1, every
// square a below L1 is tried, and for each a the inner loops run through the same sequence of
// (L2, b) whatever L1 is. So a square a that has a qualifying partner is found at the first L1
// it is below (its step), and a square tried again at a higher L1 finds nothing it did not find
// before. The pair found is therefore the a that comes first by (step, square number) among the
// squares that have a partner, with the b that comes first by (step, square number) among its
// partners. The same holds one level deeper for three squares.

int Limietreeks::trede(double waarde) const {
    for (int i = 1; i <= stappen(); ++i)
        if (waarde < limiet(i)) return i;
    return 0;
}

namespace {

struct Geordend {
    int trede;
    int veld;
    double waarde;
};

// The candidates below the highest limit, in the order the search meets them first.
std::vector<Geordend> orden(const std::vector<Kandidaat>& kandidaten, const Limietreeks& reeks) {
    std::vector<Geordend> uit;
    for (const Kandidaat& k : kandidaten) {
        const int t = reeks.trede(k.waarde);
        if (t != 0) uit.push_back({t, k.veld, k.waarde});
    }
    std::stable_sort(uit.begin(), uit.end(), [](const Geordend& x, const Geordend& y) {
        return std::tie(x.trede, x.veld) < std::tie(y.trede, y.veld);
    });
    return uit;
}

// Indices of the candidates by falling worth: the best partner for any fixed rest is the first
// one here that is not already in the set, since adding a larger worth never gives a smaller
// total.
std::vector<size_t> naarWaarde(const std::vector<Geordend>& v) {
    std::vector<size_t> idx(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        idx[i] = i;
    std::stable_sort(idx.begin(), idx.end(),
                     [&](size_t x, size_t y) { return v[x].waarde > v[y].waarde; });
    return idx;
}

const Geordend* besteBehalve(const std::vector<Geordend>& v, const std::vector<size_t>& opWaarde,
                             int veld1, int veld2) {
    for (size_t i : opWaarde)
        if (v[i].veld != veld1 && v[i].veld != veld2) return &v[i];
    return nullptr;
}

std::vector<int> gesorteerd(std::vector<int> velden) {
    std::sort(velden.begin(), velden.end());
    return velden;
}

}  // namespace

std::vector<int> kiesWeggeefSet(const std::vector<Kandidaat>& kandidaten, double basis,
                                double schuld) {
    // One square.
    for (const Geordend& a : orden(kandidaten, kEenLimiet))
        if (weggeefGenoeg(basis, schuld, a.waarde)) return {a.veld};

    // Two squares.
    if (kandidaten.size() >= 2) {
        const std::vector<Geordend> v = orden(kandidaten, kTweeLimiet);
        const std::vector<size_t> opWaarde = naarWaarde(v);
        for (const Geordend& a : v) {
            const Geordend* beste = besteBehalve(v, opWaarde, a.veld, 0);
            if (!beste || !weggeefGenoeg(basis, schuld, a.waarde, beste->waarde)) continue;
            for (const Geordend& b : v)
                if (b.veld != a.veld && weggeefGenoeg(basis, schuld, a.waarde, b.waarde))
                    return gesorteerd({a.veld, b.veld});
        }
    }

    // Three squares.
    if (kandidaten.size() >= 3) {
        const std::vector<Geordend> eerste = orden(kandidaten, kDrieEersteLimiet);
        const std::vector<Geordend> volgende = orden(kandidaten, kDrieVolgendeLimiet);
        const std::vector<size_t> opWaarde = naarWaarde(volgende);
        for (const Geordend& a : eerste) {
            for (const Geordend& b : volgende) {
                if (b.veld == a.veld) continue;
                const Geordend* beste = besteBehalve(volgende, opWaarde, a.veld, b.veld);
                if (!beste || !weggeefGenoeg(basis, schuld, a.waarde, b.waarde, beste->waarde))
                    continue;
                for (const Geordend& c : volgende)
                    if (c.veld != a.veld && c.veld != b.veld &&
                        weggeefGenoeg(basis, schuld, a.waarde, b.waarde, c.waarde))
                        return gesorteerd({a.veld, b.veld, c.veld});
            }
        }
    }
    return {};
}
