#include "seats/willekeurig.h"

#include "property/bouwregels.h"
#include "property/schuldregels.h"
#include "state/bordregels.h"

namespace {

// p owns s and may mortgage it, give it away or trade it: no buildings on it or its group.
std::vector<int> vrijeVelden(const Bord& b, const Spel& sp, int p) {
    std::vector<int> v;
    for (int s = 1; s <= kVelden; ++s)
        if (isVrij(b, sp, p, s)) v.push_back(s);
    return v;
}

}  // namespace

Aankoop Willekeurigecomputer::koopt(const Game& g, int p, int s) {
    const Spel& sp = g.spel;
    const float prijs = g.bord.prijs[size_t(s)];
    Aankoop a;
    float geld = sp.spelergeld[size_t(p)];
    if (geld >= prijs) {
        a.kopen = munt();
        return a;
    }
    // Short of cash: buying on mortgages is one more choice when they would bring enough.
    std::vector<int> vrij = vrijeVelden(g.bord, sp, p);
    float reserve = 0;
    for (int t : vrij)
        reserve += g.bord.prijs[size_t(t)] / 2;
    if (!(geld + reserve > prijs) || !munt()) return a;
    schud(vrij);
    for (int t : vrij) {
        if (geld > prijs) break;
        a.hypotheken.push_back(t);
        geld += g.bord.prijs[size_t(t)] / 2;
    }
    a.kopen = true;
    return a;
}

Celkeuze Willekeurigecomputer::celkeuze(const Game& g, int p) {
    const Spel& sp = g.spel;
    std::vector<Celkeuze> mag{Celkeuze::gooien};
    if (sp.vrijkaarten[size_t(p)] > 0) mag.push_back(Celkeuze::kaart);
    if (sp.spelergeld[size_t(p)] >= 50) mag.push_back(Celkeuze::betalen);
    return mag[size_t(kies(int(mag.size())))];
}

bool Willekeurigecomputer::geeftOp(const Game& g, int) {
    return g.spel.aantal() == 2 && random_.next() < 1.0 / 200;
}

int Willekeurigecomputer::stapVoorStap(int grens, const std::function<std::vector<int>()>& mogelijk,
                                       const std::function<void(int)>& doe) {
    int n = 0;
    while (n < grens) {
        const std::vector<int> mag = mogelijk();
        const int k = kies(int(mag.size()) + 1);
        if (k == int(mag.size())) break;
        doe(mag[size_t(k)]);
        ++n;
    }
    return n;
}

// Each redemption takes a square out of the choice, so no more than 40 can follow each other.
int Willekeurigecomputer::lostAf(const Bord& b, Spel& sp, int p) {
    return stapVoorStap(
        kVelden,
        [&] {
            std::vector<int> mag;
            for (int s = 1; s <= kVelden; ++s)
                if (sp.eigenaar[size_t(s)] == p && sp.hypotheek[size_t(s)] != 0 &&
                    sp.spelergeld[size_t(p)] >= aflosprijs(b, sp, s))
                    mag.push_back(s);
            return mag;
        },
        [&](int s) {
            sp.spelergeld[size_t(p)] -= float(aflosprijs(b, sp, s));
            sp.hypotheek[size_t(s)] = 0;
        });
}

// A street takes five buildings at most, so no more than 200 can follow each other.
int Willekeurigecomputer::bouwt(const Bord& b, Spel& sp, int p) {
    return stapVoorStap(
        5 * kVelden,
        [&] {
            std::vector<int> mag;
            for (int s = 1; s <= kVelden; ++s)
                if (kanBouwen(b, sp, p, s)) mag.push_back(s);
            return mag;
        },
        [&](int s) {
            sp.spelergeld[size_t(p)] -= float(huisprijs(groepnummer(b, s)));
            ++sp.huizen[size_t(s)];
        });
}

// Raises money one random legal step at a time (a building off evenly, or a mortgage) on a copy
// of the state until the cash exceeds the debt; bankrupt when the property cannot bring it.
Schuldplan Willekeurigecomputer::inSchuld(const Game& g, int d) {
    Schuldplan plan;
    plan.soort = Schuldplan::Soort::failliet;
    Spel sp = g.spel;
    const Bord& b = g.bord;
    while (!(sp.spelergeld[size_t(d)] > sp.schuld)) {
        std::vector<Geldstap> mag;
        for (int s = 1; s <= kVelden; ++s) {
            if (sp.eigenaar[size_t(s)] != d) continue;
            if (sp.huizen[size_t(s)] > 0 && gelijkAfbreken(b, sp, s))
                mag.push_back({Geldstap::Soort::gebouw, s});
            if (kanHypotheek(b, sp, d, s)) mag.push_back({Geldstap::Soort::hypotheek, s});
        }
        if (mag.empty()) return plan;
        const Geldstap stap = mag[size_t(kies(int(mag.size())))];
        if (stap.soort == Geldstap::Soort::gebouw)
            verkoopGebouw(b, sp, d, stap.veld);
        else
            zetHypotheek(b, sp, d, stap.veld);
        plan.stappen.push_back(stap);
    }
    plan.soort = Schuldplan::Soort::stappen;
    return plan;
}

bool Willekeurigecomputer::begintRuilzoek(Game& g, int c) {
    zoekt_ = munt() && !vrijeVelden(g.bord, g.spel, c).empty();
    return zoekt_;
}

// One try per search: one of its free squares for a free square of somebody else.
Ruilkeuze Willekeurigecomputer::volgendeRuil(Game& g, int c, bool geenVerzoeken) {
    Ruilkeuze k;
    if (!zoekt_) return k;
    zoekt_ = false;
    const Spel& sp = g.spel;
    std::vector<int> gewild;
    for (int o = 1; o <= sp.aantal(); ++o)
        if (o != c)
            for (int s : vrijeVelden(g.bord, sp, o))
                gewild.push_back(s);
    const std::vector<int> eigen = vrijeVelden(g.bord, sp, c);
    if (gewild.empty() || eigen.empty()) return k;
    k.w = gewild[size_t(kies(int(gewild.size())))];
    k.f = eigen[size_t(kies(int(eigen.size())))];
    k.o = sp.eigenaar[size_t(k.w)];
    k.soort = Ruilkeuze::Soort::swap;
    (void)geenVerzoeken;  // a person owner is asked instead, unless the box keeps persons out
    return k;
}

Verzoekoordeel Willekeurigecomputer::beoordeelAntwoord(const Game& g, int c, int, int,
                                                       const std::vector<int>& gegeven,
                                                       int bedrag) {
    if (gegeven.empty() && bedrag == 0) return Verzoekoordeel::leeg;
    if (bedrag > g.spel.spelergeld[size_t(c)]) return Verzoekoordeel::teveel;
    return munt() ? Verzoekoordeel::akkoord : Verzoekoordeel::geweigerd;
}

bool Willekeurigecomputer::neemtSwapAan(const Game&, int, int, int, int) {
    return munt();
}

Oordeel Willekeurigecomputer::beoordeelVoorstel(const Game&, int, const Oordeelgegevens&) {
    Oordeel o;
    o.akkoord = munt();
    return o;
}

int Willekeurigecomputer::suggereert(const Game& g, int, int voorsteller,
                                     const std::array<int16_t, kVelden + 1>& merk) {
    std::vector<int> mag;
    for (int s : vrijeVelden(g.bord, g.spel, voorsteller))
        if (merk[size_t(s)] == 0) mag.push_back(s);
    const int k = kies(int(mag.size()) + 1);
    return k == int(mag.size()) ? 0 : mag[size_t(k)];
}

bool Willekeurigecomputer::kiestKans(const Game&, int, const QString&) {
    return munt();
}

bool Willekeurigecomputer::neemtBezitAan(const Game&, int, int, double, const QString&) {
    return munt();
}

bool Willekeurigecomputer::kooptStraat(const Game&, int, int, int, const QString&) {
    return munt();
}
