/*
 * Holds the rules behind trading: judging a proposal for each computer that takes part, the
 * computer's end-of-turn search for swaps, a person's answer to a computer's request, the
 * suggestion button and whether a computer buys a street. Values come from `bezitwaarde` and group
 * values on a copy of the owners with the trade applied, so nothing here changes the game. The
 * search sorts candidate squares by gain with `sorteerRuillijst`, tries at most the first three
 * through `volgendeKandidaat`, and matches each with an offer from `aanbodMet` that `swapAkkoord`
 * must accept. `ruilzoeksleutel` packs the state the search depends on into a key compared byte
 * for byte.
 */
#include "trade/ruilregels.h"

#include "state/bordregels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

namespace {

// Seats 1 up to the current count are in the game; seat 0 never is.
bool inSpel(const Spel& sp, int p) {
    return p >= 1 && p <= sp.aantal();
}

// Outside 0..kMaxSpelers there is no money to read, so the answer is 0 and the array is never
// indexed past its end.
double geldVan(const Spel& sp, int p) {
    return p >= 0 && p <= kMaxSpelers ? sp.spelergeld[size_t(p)] : 0;
}

// Rounds to nearest and clamps to the int16 range so results fit the int16_t lists; 40000.4 gives
// 32767.
int heel(double v) {
    return int(std::clamp(std::nearbyint(v), -32768.0, 32767.0));
}

}  // namespace

// --- Judging a proposal ------------------------------------------------------------------

Oordeel computerOordeel(const Oordeelgegevens& o) {
    // The judge's gain counts the money it receives; the proposer's gain counts the same money as
    // paid out.
    const double winst = o.naP + o.m - o.voorP;
    const double winstV = o.naV - o.m - o.voorV;
    Oordeel uit;
    // Each rule that holds overwrites the verdict, so the last one that holds decides: rule 5 may
    // agree on winst 2000 against winstV 100, yet rule 7 still refuses when the judge would keep
    // under 200 while the proposer keeps over 1000.
    const auto regel = [&](int nr, bool geldt, bool akkoord) {
        if (!geldt) return;
        uit.akkoord = akkoord;
        uit.regel = nr;
    };
    regel(1, o.naP + o.m < o.voorP, false);
    regel(2, winstV - 100 > winst && winst < 500, false);
    regel(3, winstV - 400 > winst && winst < 2000, false);
    regel(4, !o.krijgtBezit, false);
    regel(5, winst > winstV + 1500, true);
    regel(6, winstV - winst > 3000, false);
    regel(7, o.geldP + o.m < 200 && o.geldV - o.m > 1000, false);
    return uit;
}

// Every marked square goes to the player its mark names; unmarked squares keep their owner.
Eigenaars naRuil(const Spel& sp, const Ruilmerken& merk) {
    Eigenaars e = sp.eigenaar;
    for (int s = 1; s <= kVelden; ++s)
        if (merk[size_t(s)] != 0) e[size_t(s)] = merk[size_t(s)];
    return e;
}

// The proposer comes first; the owner of each square marked for the proposer joins once, in square
// order. The first owner who would receive neither money nor a square stops the walk and is
// returned in `nogTeBedienen`.
Partners ruilpartners(const Spel& sp, int voorsteller, const Ruilmerken& merk,
                      const Ruilgelden& geld) {
    Partners uit;
    uit.deelnemers.push_back(voorsteller);
    const auto krijgtIets = [&](int o) {
        if (o >= 1 && o <= kMaxSpelers && geld[size_t(o)] != 0) return true;
        for (int s = 1; s <= kVelden; ++s)
            if (merk[size_t(s)] == o) return true;
        return false;
    };
    for (int s = 1; s <= kVelden; ++s) {
        if (merk[size_t(s)] != voorsteller) continue;
        const int o = sp.eigenaar[size_t(s)];
        if (o == voorsteller) continue;
        if (!krijgtIets(o)) {
            uit.nogTeBedienen = o;
            return uit;
        }
        if (std::find(uit.deelnemers.begin(), uit.deelnemers.end(), o) == uit.deelnemers.end())
            uit.deelnemers.push_back(o);
    }
    return uit;
}

Voorsteluitslag beoordeelVoorstel(const Bord& b, const Spel& sp, int voorsteller,
                                  const std::vector<int>& deelnemers, const Ruilmerken& merk,
                                  const Ruilgelden& geld, Stoelen* stoelen, const Game* g) {
    // The owners after the trade and the proposer's values before and after are computed once and
    // shared by every judge.
    const Eigenaars na = naRuil(sp, merk);
    Voorsteluitslag uit;
    const double voorV = bezitwaarde(b, sp, voorsteller);
    const double naV = bezitwaarde(b, sp, na, voorsteller);
    for (int p : deelnemers) {
        if (p < 1 || p > kMaxSpelers) continue;
        // With seats given, the seats say who is a computer; without them the `computerspeler`
        // flag does. Persons are never judged here.
        if (stoelen ? !stoelen->isComputer(p) : sp.computerspeler[size_t(p)] != 1) continue;
        // Every computer partner is listed even after a refusal, since the list is filled before
        // the check that stops further judging; the first refuser stays `afwijzer`.
        if (p != voorsteller &&
            std::find(uit.computers.begin(), uit.computers.end(), p) == uit.computers.end())
            uit.computers.push_back(p);
        if (!uit.akkoord) continue;
        Oordeelgegevens o;
        o.voorP = bezitwaarde(b, sp, p);
        o.naP = bezitwaarde(b, sp, na, p);
        o.voorV = voorV;
        o.naV = naV;
        o.m = geld[size_t(p)];
        // The judge must get at least one square the proposer owns now.
        for (int s = 1; s <= kVelden && !o.krijgtBezit; ++s)
            o.krijgtBezit = merk[size_t(s)] == p && sp.eigenaar[size_t(s)] == voorsteller;
        o.geldP = geldVan(sp, p);
        o.geldV = geldVan(sp, voorsteller);
        // A seat judges when both seats and game are given; otherwise the built-in rules do.
        const Oordeel oordeel =
            stoelen && g ? (*stoelen)(p).beoordeelVoorstel(*g, p, o) : computerOordeel(o);
        if (!oordeel.akkoord) {
            uit.akkoord = false;
            uit.afwijzer = p;
            uit.regel = oordeel.regel;
        }
    }
    return uit;
}

// --- The computer's search at the end of its turn ----------------------------------------

bool magRuilzoeken(const Bord& b, const Spel& sp, int c) {
    // No search for a player out of the game, after doubles, or while building waits with buyable
    // squares still unsold and nothing built.
    if (!inSpel(sp, c)) return false;
    if (sp.dubbelteller > 0) return false;
    if (sp.wachtenmetbouwen == 1) {
        bool onverkocht = false, gebouwd = false;
        for (int s = 1; s <= kVelden; ++s) {
            if (isKoopbaar(b, s) && sp.eigenaar[size_t(s)] == 0) onverkocht = true;
            if (sp.huizen[size_t(s)] > 0) gebouwd = true;
        }
        if (onverkocht && !gebouwd) return false;
    }
    // The player also needs 180 in money, a rival whose property is worth more than its own minus
    // 1000 (own 5000 against 4100 is close enough), and three squares without houses.
    if (geldVan(sp, c) < 180) return false;
    const double eigen = bezitwaarde(b, sp, c);
    bool iemandDichtbij = false;
    const int spelers = sp.aantal();  // the count is kept as text; read it once
    for (int i = 1; i <= spelers && !iemandDichtbij; ++i)
        iemandDichtbij = i != c && bezitwaarde(b, sp, i) > eigen - 1000;
    if (!iemandDichtbij) return false;
    int kaal = 0;
    for (int s = 1; s <= kVelden; ++s)
        if (sp.eigenaar[size_t(s)] == c && sp.huizen[size_t(s)] == 0) ++kaal;
    return kaal >= 3;
}

namespace {

// isRuilkandidaat with the number of players and the values of c's groups known.
bool isKandidaat(const Bord& b, const Spel& sp, int spelers, const Groepwaarden& vanC, int c,
                 int s) {
    // Same test as isRuilkandidaat, with the precomputed group values and count instead of fresh
    // ones.
    if (!isStraat(b, s) || sp.huizen[size_t(s)] != 0) return false;
    const int o = sp.eigenaar[size_t(s)];
    if (o == c || o < 1 || o > spelers) return false;
    return vanC[size_t(groepnummer(b, s))] >= 100;
}

// winstVan with the values of p's groups known: only the square's own group, or the station or
// utility itself, changes in value.
int winstMet(const Bord& b, const Spel& sp, const Groepwaarden& vanP, int p, int s) {
    // Out-of-range squares and p's own squares gain nothing.
    if (s < 1 || s > kVelden || sp.eigenaar[size_t(s)] == p) return 0;
    if (isStraat(b, s)) {
        const int g = groepnummer(b, s);
        return heel(groepwaardeMet(b, sp, s, p, g, p) - vanP[size_t(g)]);
    }
    // A station is worth half its price plus 50 (price 200 gives 150), a utility its full price;
    // other squares nothing. Only streets read vanP.
    if (isStation(s)) return heel(b.prijs[size_t(s)] / 2 + 50);
    if (isBedrijf(s)) return heel(b.prijs[size_t(s)]);
    return 0;
}

}  // namespace

bool isRuilkandidaat(const Bord& b, const Spel& sp, int c, int s) {
    if (!isStraat(b, s) || sp.huizen[size_t(s)] != 0) return false;
    const int o = sp.eigenaar[size_t(s)];
    if (o == c || !inSpel(sp, o)) return false;
    return groepwaarde(b, sp, groepnummer(b, s), c) >= 100;
}

// Position i takes every later gain that beats what it holds, in position order, and the
// position it came from takes what i held. Most gains are 0 (squares that are no candidate), and
// a zero or positive holder can only be beaten by a positive gain: those positions are kept in a
// bit set and only they are looked at, which gives the very same exchanges as walking every
// position. A negative holder (a square worth less to have) walks them all.
void sorteerRuillijst(Ruillijst& l) {
    // Positions 1..kVelden must each have a bit in one 64-bit word.
    static_assert(kVelden < 64);
    auto& w = l.winst;
    auto& v = l.volgorde;
    uint64_t positief = 0;
    for (int j = 1; j <= kVelden; ++j)
        if (w[size_t(j)] > 0) positief |= uint64_t{1} << j;
    // Both arrays move together, and the bits of the two positions follow their new gains.
    const auto wissel = [&](int i, int j) {
        std::swap(w[size_t(i)], w[size_t(j)]);
        std::swap(v[size_t(i)], v[size_t(j)]);
        for (int k : {i, j}) {
            const uint64_t bit = uint64_t{1} << k;
            positief = w[size_t(k)] > 0 ? positief | bit : positief & ~bit;
        }
    };
    for (int i = 1; i <= kVelden; ++i) {
        if (w[size_t(i)] < 0) {
            for (int j = i + 1; j <= kVelden; ++j)
                if (w[size_t(i)] < w[size_t(j)]) wissel(i, j);
            continue;
        }
        // The mask (2 << i) - 1 clears bits 0..i: for i = 3 it is 15, leaving only later
        // positions. The snapshot `later` is walked lowest bit first through countr_zero.
        for (uint64_t later = positief & ~((uint64_t{2} << i) - 1); later != 0;
             later &= later - 1) {
            const int j = std::countr_zero(later);
            // Only a strictly larger gain exchanges, so equal gains keep their place against the
            // holder.
            if (w[size_t(i)] < w[size_t(j)]) wissel(i, j);
        }
    }
}

// Streets get fresh group values; other squares go through winstMet, which does not read the empty
// group values it is given for them.
int winstVan(const Bord& b, const Spel& sp, int p, int s) {
    if (s < 1 || s > kVelden || sp.eigenaar[size_t(s)] == p) return 0;
    if (isStraat(b, s)) {
        const int g = groepnummer(b, s);
        return heel(groepwaardeMet(b, sp, s, p, g, p) - groepwaarde(b, sp, g, p));
    }
    return winstMet(b, sp, Groepwaarden{}, p, s);
}

// Every position starts with its own square; only candidates get a gain, and sorting puts the
// highest gain first.
Ruillijst ruilkandidaten(const Bord& b, const Spel& sp, int c) {
    const Groepwaarden vanC = groepwaarden(b, sp, sp.eigenaar, c);
    const int spelers = sp.aantal();
    Ruillijst l;
    for (int s = 1; s <= kVelden; ++s) {
        l.volgorde[size_t(s)] = int16_t(s);
        if (isKandidaat(b, sp, spelers, vanC, c, s))
            l.winst[size_t(s)] = int16_t(winstMet(b, sp, vanC, c, s));
    }
    sorteerRuillijst(l);
    return l;
}

namespace {

// ruilaanbod with the values of o's groups known. The offer is the first entry of the sorted
// list that is not skipped, when its gain is at least 10: the highest gain among the squares
// not skipped. When one square alone has that gain, the order the sort would give the others
// does not matter and the list is not sorted; on a tie the sort decides, as always.
int aanbodMet(const Bord& b, const Spel& sp, const Groepwaarden& vanO, int c, int o, int w) {
    const int groepW = groepnummer(b, w);
    // Streets of the group asked for are never offered back for it.
    const auto overgeslagen = [&](int f) { return isStraat(b, f) && groepnummer(b, f) == groepW; };
    Ruillijst l;
    int hoogste = 0, beste = 0, metHoogste = 0;
    for (int i = 1; i <= kVelden; ++i) {
        l.volgorde[size_t(i)] = int16_t(i);
        if (sp.eigenaar[size_t(i)] == c && sp.huizen[size_t(i)] == 0)
            l.winst[size_t(i)] = int16_t(winstMet(b, sp, vanO, o, i));
        const int winst = l.winst[size_t(i)];
        // Tracks the highest gain among squares not skipped and how many share it; the first to
        // reach it is `beste`. Zero gains count too, but then the 10 threshold rejects them.
        if (overgeslagen(i) || winst < hoogste) continue;
        metHoogste = winst == hoogste ? metHoogste + 1 : 1;
        hoogste = winst;
        beste = i;
    }
    if (hoogste < 10) return 0;
    if (metHoogste == 1) return beste;
    sorteerRuillijst(l);
    for (int k = 1; k <= kVelden; ++k) {
        const int f = l.volgorde[size_t(k)];
        // The sorted list ends the offer at a gain under 10 or at a square that is not c's.
        if (l.winst[size_t(k)] < 10 || sp.eigenaar[size_t(f)] != c) return 0;
        if (overgeslagen(f)) continue;
        return f;
    }
    return 0;
}

// swapwinsten with the values of c's and o's groups known: only the groups of w and f change.
Ruilwinsten swapwinstenMet(const Bord& b, const Spel& sp, const Groepwaarden& vanC,
                           const Groepwaarden& vanO, int c, int o, int w, int f) {
    Eigenaars na = sp.eigenaar;
    na[size_t(w)] = c;
    na[size_t(f)] = o;
    const auto winst = [&](int p, const Groepwaarden& voor) {
        Groepwaarden nu = voor;
        // Only the groups of w and f are recomputed; a square with group number 0 changes no group
        // value.
        for (int s : {w, f})
            if (const int g = groepnummer(b, s)) nu[size_t(g)] = groepwaarde(b, sp, na, g, p);
        return bezitwaarde(b, nu, na, p) - bezitwaarde(b, voor, sp.eigenaar, p);
    };
    Ruilwinsten r;
    r.gc = winst(c, vanC);
    r.go = winst(o, vanO);
    return r;
}

}  // namespace

int ruilaanbod(const Bord& b, const Spel& sp, int c, int o, int w) {
    return aanbodMet(b, sp, groepwaarden(b, sp, sp.eigenaar, o), c, o, w);
}

Ruilwinsten swapwinsten(const Bord& b, const Spel& sp, int c, int o, int w, int f) {
    return swapwinstenMet(b, sp, groepwaarden(b, sp, sp.eigenaar, c),
                          groepwaarden(b, sp, sp.eigenaar, o), c, o, w, f);
}

// Both sides must gain at least 200, neither may pass 1000 while the other stays below it, and the
// gains may differ by 1500 at most. For example, gc 1200 against go 900 is refused, while gc 1100
// against go 1000 passes.
bool swapAkkoord(const Ruilwinsten& r) {
    return r.gc >= 200 && r.go >= 200 && !(r.gc < 1000 && r.go > 1000) &&
           !(r.go < 1000 && r.gc > 1000) && r.gc - r.go <= 1500 && r.go - r.gc <= 1500;
}

// `poging` is a cursor into the first three positions of the sorted list, advanced before reading,
// which the caller keeps between calls. It returns the first square still a candidate, or 0 once
// three have been tried.
int volgendeKandidaat(const Bord& b, const Spel& sp, int c, const Ruillijst& lijst, int& poging) {
    while (poging < 3) {
        ++poging;
        const int w = lijst.volgorde[size_t(poging)];
        if (isRuilkandidaat(b, sp, c, w)) return w;
    }
    return 0;
}

Zoekuitkomst zoekRuil(const Bord& b, const Spel& sp, int c, const Ruillijst& lijst, int& poging,
                      bool geenVerzoeken) {
    Zoekuitkomst uit;
    // Nothing changes hands during the search: c's group values serve every try.
    const Groepwaarden vanC = groepwaarden(b, sp, sp.eigenaar, c);
    // Every candidate tried is recorded. A computer owner is offered a square and a swap is kept
    // when swapAkkoord accepts it; a person's street becomes a request unless requests are off.
    // With nothing found, `soort` is left as it was made.
    while (const int w = volgendeKandidaat(b, sp, c, lijst, poging)) {
        uit.geprobeerd.push_back(w);
        const int o = sp.eigenaar[size_t(w)];
        if (sp.computerspeler[size_t(o)] == 1) {
            const Groepwaarden vanO = groepwaarden(b, sp, sp.eigenaar, o);
            const int f = aanbodMet(b, sp, vanO, c, o, w);
            if (f != 0 && swapAkkoord(swapwinstenMet(b, sp, vanC, vanO, c, o, w, f))) {
                uit.soort = Zoekuitkomst::ruil;
                uit.w = w;
                uit.o = o;
                uit.f = f;
                return uit;
            }
            continue;
        }
        if (geenVerzoeken) continue;
        uit.soort = Zoekuitkomst::verzoek;
        uit.w = w;
        uit.o = o;
        return uit;
    }
    return uit;
}

Geldbanden geldbanden(const Bord& b) {
    Geldbanden banden;
    // For each of the 8 groups, counts the squares at (g-1)*5+2 .. +5 whose rent entry 1 is
    // nonzero. The low band is that count times 50*((g+1)/2): 50 for groups 1 and 2, 200 for
    // groups 7 and 8. The high band is three times the low, so two streets in group 1 give 100 and
    // 300.
    for (int g = 1; g <= 8; ++g) {
        int straten = 0;
        for (int t = (g - 1) * 5 + 2; t <= (g - 1) * 5 + 5; ++t)
            if (b.huur[size_t(t)][1] != 0) ++straten;
        banden.laag[size_t(g)] = straten * double(50 * ((g + 1) / 2));
        banden.hoog[size_t(g)] = 3 * banden.laag[size_t(g)];
    }
    return banden;
}

Ruilzoeksleutel ruilzoeksleutel(const Bord& b, const Spel& sp, int c) {
    return ruilzoeksleutel(geldbanden(b), sp, c);
}

// Taking the bands lets a caller compute them once for many keys.
Ruilzoeksleutel ruilzoeksleutel(const Geldbanden& banden, const Spel& sp, int c) {
    Ruilzoeksleutel k;
    // Owners, built flags, money steps per group, computer seats, the seeker and three flags make
    // up the key, so equal keys mean equal values in all of these.
    k.eigenaar = sp.eigenaar;
    static_assert(std::has_unique_object_representations_v<Ruilzoeksleutel>,
                  "a key compared byte for byte has no gaps");
    static_assert(kVelden < 64);
    static_assert(kVelden < std::tuple_size_v<decltype(k.bebouwd)>);
    for (int s = 1; s <= kVelden; ++s)
        k.bebouwd[size_t(s)] = uint8_t(sp.huizen[size_t(s)] != 0);
    // The search values groups for the players in the game only.
    k.aantal = int16_t(sp.aantal());
    // The min keeps a count above kMaxSpelers from indexing past the money array.
    for (int p = 1; p <= std::min<int>(k.aantal, kMaxSpelers); ++p) {
        const double geld = sp.spelergeld[size_t(p)];
        // As bouwgeldtrap: 0 below the low band, 2 above the high one, 1 between (the high
        // band is never below the low one).
        for (int g = 1; g <= 8; ++g)
            k.geldtrap[size_t(p)][size_t(g - 1)] =
                uint8_t(int(geld >= banden.laag[size_t(g)]) + int(geld > banden.hoog[size_t(g)]));
    }
    // Bit p is set for each computer seat, seat 0 included.
    for (int p = 0; p <= kMaxSpelers; ++p)
        if (sp.computerspeler[size_t(p)] == 1) k.computers |= uint16_t(1u << p);
    k.c = int16_t(c);
    if (sp.dubbelteller > 0) k.vlaggen |= Ruilzoeksleutel::kDubbel;
    if (sp.wachtenmetbouwen == 1) k.vlaggen |= Ruilzoeksleutel::kWachten;
    // The flags mirror magRuilzoeken's doubles, waiting and 180-money checks.
    if (geldVan(sp, c) >= 180) k.vlaggen |= Ruilzoeksleutel::kGenoegGeld;
    return k;
}

// --- A person's answer to the computer's request -----------------------------------------

Antwoordoordeel beoordeelAntwoord(const Bord& b, const Spel& sp, int c, int o, int w,
                                  const std::vector<int>& gegeven, int bedrag) {
    Antwoordoordeel uit;
    // Nothing given and no money is an empty answer; money beyond what c has is too much.
    if (gegeven.empty() && bedrag == 0) {
        uit.soort = Antwoordoordeel::leeg;
        return uit;
    }
    if (bedrag > geldVan(sp, c)) {
        uit.soort = Antwoordoordeel::teveel;
        return uit;
    }
    Eigenaars na = sp.eigenaar;
    na[size_t(w)] = c;
    for (int s : gegeven)
        na[size_t(s)] = o;
    // Each side's gain is the value after the exchange minus the value before, with the money
    // taken from c's and added to o's.
    uit.gc = bezitwaarde(b, sp, na, c) - bedrag - bezitwaarde(b, sp, c);
    uit.go = bezitwaarde(b, sp, na, o) + bedrag - bezitwaarde(b, sp, o);
    // Refused when c gains under 200, when c gains under 1000 while o gains over 1000, when o
    // gains 1500 more than c, or when c keeps under 100 (bedrag 400 with 450 in hand is refused).
    const bool nee = uit.gc < 200 || (uit.gc < 1000 && uit.go > 1000) || uit.go - uit.gc > 1500 ||
                     bedrag + 100 > geldVan(sp, c);
    uit.soort = nee ? Antwoordoordeel::geweigerd : Antwoordoordeel::akkoord;
    return uit;
}

// --- The suggestion button -----------------------------------------------------------------

int ruilsuggestie(const Bord& b, const Spel& sp, int voorsteller, int p, const Ruilmerken& merk) {
    Ruillijst l;
    for (int i = 1; i <= kVelden; ++i) {
        l.volgorde[size_t(i)] = int16_t(i);
        // Only the proposer's squares without houses, in groups without houses, get a gain for p.
        if (sp.eigenaar[size_t(i)] == voorsteller && sp.huizen[size_t(i)] == 0 &&
            groepshuizen(b, sp, i) == 0)
            l.winst[size_t(i)] = int16_t(winstVan(b, sp, p, i));
    }
    sorteerRuillijst(l);
    // True when a street among the group's four positions is already marked for the proposer; such
    // a group is not suggested back.
    const auto groepGewenst = [&](int s) {
        const int g = groepnummer(b, s);
        const int eerste = (g - 1) * 5 + 2;
        for (int t = eerste; t <= eerste + 3; ++t)
            if (isStraat(b, t) && merk[size_t(t)] == voorsteller) return true;
        return false;
    };
    for (int k = 1; k <= kVelden; ++k) {
        const int s = l.volgorde[size_t(k)];
        // The sorted list stops at a gain under 10 or at a square not the proposer's.
        if (l.winst[size_t(k)] < 10 || sp.eigenaar[size_t(s)] != voorsteller) return 0;
        if (isStraat(b, s) && groepGewenst(s)) continue;
        return s;
    }
    return 0;
}

// --- Selling a street ----------------------------------------------------------------------

bool computerKooptStraat(const Bord& b, int s, int prijs, double geld, double r1, double r2) {
    // A street of group 4 is bought whenever the money covers the price.
    if (isStraat(b, s) && groepnummer(b, s) == 4) return prijs <= geld;
    const bool straat = b.huur[size_t(s)][1] != 0;
    // A square whose rent entry 1 is zero is bought for at most half the money and at most 500.
    if (!straat && prijs > geld / 2) return false;
    if (!straat && prijs > 500) return false;
    // Every purchase also stays within 860 and within 0.8 of the money, each widened by
    // floor(r*42): with r1 = 0.5 the first cap is 881.
    if (prijs > 860 + std::floor(r1 * 42)) return false;
    if (prijs > 0.8 * geld + std::floor(r2 * 42)) return false;
    return true;
}
