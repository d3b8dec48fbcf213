// How long each decision of a computer seat takes, per strategy, on positions from real seeded
// games: the goal is under 1 ms for the median call and under 50 ms for the worst, so that the
// window never waits for a computer.
//
// The positions are gathered once: games of four computer seats (seeds 1 to 60, the strategies
// taking turns over the seats) are played with every seat wrapped in a recorder, which keeps a
// copy of the game and the arguments of a sample of each kind of decision (reservoir sampling
// with a fixed seed, so every run uses the same positions). Each benchmark then asks a seat of
// one strategy the same questions, one call at a time, and reports the median and the worst call
// in processor time. Decisions that only a person's action brings (a proposal, a street for
// sale, a person's answer to a request) are built from the recorded positions: the player on
// turn proposes to swap one of its bare streets for one of another player's, or offers one for
// sale at its price.

#include "port/stoel.h"
#include "property/waardering.h"
#include "seats/maakstoel.h"
#include "sim/simulatie.h"
#include "state/bordregels.h"
#include "trade/ruilregels.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

double draadtijd() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

enum class Soort {
    kopen,           // buy the square it stands on
    cel,             // a jail turn
    opgeven,         // give up a game of two
    aflossen,        // end of turn: redeem mortgages
    bouwen,          // end of turn: build
    schuld,          // how to settle a debt
    ruilzoekBegin,   // whether to look for a trade
    ruilzoekStap,    // one step of the trade search
    swapAntwoord,    // another computer offers a swap
    kans,            // fine or Chance card
    bezitAannemen,   // a debtor's property for the debt
    verkoopKopen,    // a street offered for sale
    voorstel,        // a person's proposal
    suggestie,       // which of the proposer's squares it would like
    verzoekAntwoord  // a person's answer to its request
};

const std::map<Soort, const char*> kNamen = {
    {Soort::kopen, "buy"},
    {Soort::cel, "jail"},
    {Soort::opgeven, "give_up"},
    {Soort::aflossen, "redeem"},
    {Soort::bouwen, "build"},
    {Soort::schuld, "debt"},
    {Soort::ruilzoekBegin, "trade_search_start"},
    {Soort::ruilzoekStap, "trade_search_step"},
    {Soort::swapAntwoord, "answer_swap"},
    {Soort::kans, "fine_or_chance"},
    {Soort::bezitAannemen, "take_property_for_debt"},
    {Soort::verkoopKopen, "buy_at_sale"},
    {Soort::voorstel, "answer_proposal"},
    {Soort::suggestie, "suggest"},
    {Soort::verzoekAntwoord, "judge_answer_to_request"},
};

// A decision as the game asked it: the position and the arguments.
struct Moment {
    std::shared_ptr<const Game> g;
    int p = 0, a = 0, b = 0, c = 0;
    double winst = 0;
    QString vraag;
};

constexpr size_t kPerSoort = 150;

// A sample of kPerSoort decisions of each kind, every decision equally likely to be in it.
struct Opname {
    std::map<Soort, std::vector<Moment>> momenten;
    std::map<Soort, int64_t> gezien;
    std::mt19937_64 toeval{20261214};

    // Whether the next decision of kind s is kept, and where.
    Moment* plek(Soort s) {
        auto& lijst = momenten[s];
        const int64_t n = gezien[s]++;
        if (lijst.size() < kPerSoort) return &lijst.emplace_back();
        const auto j = std::uniform_int_distribution<int64_t>(0, n)(toeval);
        return j < int64_t(kPerSoort) ? &lijst[size_t(j)] : nullptr;
    }
    void neem(Soort s, const Game& g, int p, int a = 0, int b = 0, int c = 0, double winst = 0,
              const QString& vraag = {}) {
        if (Moment* m = plek(s)) *m = {std::make_shared<const Game>(g), p, a, b, c, winst, vraag};
    }
};

// A computer seat that writes down what it is asked and answers as the seat it wraps.
class Opnemer : public Stoel {
  public:
    Opnemer(std::unique_ptr<Stoel> echt, Opname& opname, const Game& g)
        : echt_(std::move(echt)), o_(opname), g_(g) {}
    bool isComputer() const override { return true; }
    Strategie strategie() const override { return echt_->strategie(); }
    Aankoop koopt(const Game& g, int p, int s) override {
        o_.neem(Soort::kopen, g, p, s);
        return echt_->koopt(g, p, s);
    }
    Celkeuze celkeuze(const Game& g, int p) override {
        o_.neem(Soort::cel, g, p);
        return echt_->celkeuze(g, p);
    }
    bool geeftOp(const Game& g, int p) override {
        o_.neem(Soort::opgeven, g, p);
        return echt_->geeftOp(g, p);
    }
    int lostAf(const Bord& b, Spel& sp, int p) override {
        o_.neem(Soort::aflossen, g_, p);
        return echt_->lostAf(b, sp, p);
    }
    int bouwt(const Bord& b, Spel& sp, int p) override {
        o_.neem(Soort::bouwen, g_, p);
        return echt_->bouwt(b, sp, p);
    }
    Schuldplan inSchuld(const Game& g, int d) override {
        o_.neem(Soort::schuld, g, d);
        return echt_->inSchuld(g, d);
    }
    bool begintRuilzoek(Game& g, int c) override {
        o_.neem(Soort::ruilzoekBegin, g, c);
        return echt_->begintRuilzoek(g, c);
    }
    Ruilkeuze volgendeRuil(Game& g, int c, bool geenVerzoeken) override {
        return echt_->volgendeRuil(g, c, geenVerzoeken);
    }
    Verzoekoordeel beoordeelAntwoord(const Game& g, int c, int o, int w,
                                     const std::vector<int>& gegeven, int bedrag) override {
        return echt_->beoordeelAntwoord(g, c, o, w, gegeven, bedrag);
    }
    bool neemtSwapAan(const Game& g, int o, int c, int w, int f) override {
        o_.neem(Soort::swapAntwoord, g, o, c, w, f);
        return echt_->neemtSwapAan(g, o, c, w, f);
    }
    Oordeel beoordeelVoorstel(const Game& g, int p, const Oordeelgegevens& o) override {
        return echt_->beoordeelVoorstel(g, p, o);
    }
    int suggereert(const Game& g, int p, int voorsteller,
                   const std::array<int16_t, kVelden + 1>& merk) override {
        return echt_->suggereert(g, p, voorsteller, merk);
    }
    bool kiestKans(const Game& g, int p, const QString& vraag) override {
        o_.neem(Soort::kans, g, p, 0, 0, 0, 0, vraag);
        return echt_->kiestKans(g, p, vraag);
    }
    bool neemtBezitAan(const Game& g, int c, int d, double winst, const QString& vraag) override {
        o_.neem(Soort::bezitAannemen, g, c, d, 0, 0, winst, vraag);
        return echt_->neemtBezitAan(g, c, d, winst, vraag);
    }
    bool kooptStraat(const Game& g, int b, int s, int prijs, const QString& vraag) override {
        return echt_->kooptStraat(g, b, s, prijs, vraag);
    }

  private:
    std::unique_ptr<Stoel> echt_;
    Opname& o_;
    const Game& g_;
};

// A bare street of player p (no buildings, no mortgage), the first from square `vanaf` on.
int kaleStraat(const Game& g, int p, int vanaf = 1) {
    const Spel& sp = g.spel;
    for (int i = 0; i < kVelden; ++i) {
        const int s = (vanaf - 1 + i) % kVelden + 1;
        if (isStraat(g.bord, s) && sp.eigenaar[size_t(s)] == p && sp.huizen[size_t(s)] == 0 &&
            sp.hypotheek[size_t(s)] == 0)
            return s;
    }
    return 0;
}

// The decisions a person's action brings, made from the recorded positions: the player on
// turn v and another player p, each with a bare street.
void bouwPersoonsmomenten(Opname& o) {
    // The search steps start where the search was begun.
    o.momenten[Soort::ruilzoekStap] = o.momenten[Soort::ruilzoekBegin];
    // A creditor offered the debtor's property, when the games offered none: the debts met.
    if (o.momenten[Soort::bezitAannemen].empty()) {
        const std::vector<Moment> schulden = o.momenten[Soort::schuld];
        for (const Moment& m : schulden) {
            const Game& g = *m.g;
            const int c = g.spel.schuldeiser;
            if (c >= 1 && c <= g.spel.aantal() && c != m.p)
                o.neem(Soort::bezitAannemen, g, c, m.p, 0, 0, bezitwaarde(g.bord, g.spel, m.p),
                       QStringLiteral("Bezit aannemen?"));
        }
    }
    std::vector<Moment> basis;
    for (const auto& [soort, lijst] : o.momenten)
        if (soort == Soort::kopen || soort == Soort::bouwen || soort == Soort::cel)
            basis.insert(basis.end(), lijst.begin(), lijst.end());
    int vanaf = 0;
    for (const Moment& m : basis) {
        const Game& g = *m.g;
        const Spel& sp = g.spel;
        const int v = sp.beurt;
        // A different street each time, where the player has a choice.
        vanaf = vanaf % kVelden + 7;
        const int a = kaleStraat(g, v, vanaf % kVelden + 1);
        for (int p = 1; p <= sp.aantal(); ++p) {
            if (p == v) continue;
            const int t = kaleStraat(g, p);
            if (a != 0) {
                if (sp.spelergeld[size_t(p)] >= g.bord.prijs[size_t(a)])
                    o.neem(Soort::verkoopKopen, g, p, a, int(g.bord.prijs[size_t(a)]), 0, 0,
                           QStringLiteral("Straat te koop?"));
                o.neem(Soort::suggestie, g, p, v);
            }
            if (a != 0 && t != 0) {
                o.neem(Soort::voorstel, g, p, v, a, t);
                o.neem(Soort::verzoekAntwoord, g, v, p, t, a);
            }
            break;
        }
    }
}

const Opname& opname() {
    static const Opname o = [] {
        Opname op;
        const auto basis = basisSpel(1, 1);
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            Simspel spel(*basis, seed, {});
            const Game& g = spel.game();
            spel.engine().stoelen().zetMaker([&op, &g](Strategie s, uint64_t zaad) {
                return std::make_unique<Opnemer>(maakComputerstoel(s, zaad), op, g);
            });
            std::vector<Strategie> stoelen;
            for (int p = 0; p < 4; ++p)
                stoelen.push_back(Strategie((uint64_t(p) + seed) % kStrategieen));
            spel.nieuw(4, Huisregels{}, stoelen);
            spel.speel(400);
        }
        bouwPersoonsmomenten(op);
        return op;
    }();
    return o;
}

// Asks `stoel` the decision of moment m; only the call itself is timed. Returns the times.
void vraag(Stoel& stoel, Soort soort, const Moment& m, std::vector<double>& tijden) {
    const Game& g = *m.g;
    double t0 = 0;
    const auto start = [&] { t0 = draadtijd(); };
    const auto stop = [&] { tijden.push_back(draadtijd() - t0); };
    switch (soort) {
        case Soort::kopen:
            start();
            benchmark::DoNotOptimize(stoel.koopt(g, m.p, m.a));
            stop();
            break;
        case Soort::cel:
            start();
            benchmark::DoNotOptimize(stoel.celkeuze(g, m.p));
            stop();
            break;
        case Soort::opgeven:
            start();
            benchmark::DoNotOptimize(stoel.geeftOp(g, m.p));
            stop();
            break;
        case Soort::aflossen:
        case Soort::bouwen: {
            Spel sp = g.spel;
            start();
            benchmark::DoNotOptimize(soort == Soort::aflossen ? stoel.lostAf(g.bord, sp, m.p)
                                                              : stoel.bouwt(g.bord, sp, m.p));
            stop();
            break;
        }
        case Soort::schuld:
            start();
            benchmark::DoNotOptimize(stoel.inSchuld(g, m.p));
            stop();
            break;
        case Soort::ruilzoekBegin: {
            Game kopie = g;
            start();
            benchmark::DoNotOptimize(stoel.begintRuilzoek(kopie, m.p));
            stop();
            break;
        }
        case Soort::ruilzoekStap: {
            // Every step of the search the position allows, each timed on its own; the flow
            // would carry out or refuse the swaps in between, which costs the seat nothing.
            Game kopie = g;
            if (!stoel.begintRuilzoek(kopie, m.p)) break;
            for (int stap = 0; stap < 60; ++stap) {
                start();
                const Ruilkeuze k = stoel.volgendeRuil(kopie, m.p, true);
                stop();
                if (k.soort == Ruilkeuze::Soort::niets) break;
            }
            break;
        }
        case Soort::swapAntwoord:
            start();
            benchmark::DoNotOptimize(stoel.neemtSwapAan(g, m.p, m.a, m.b, m.c));
            stop();
            break;
        case Soort::kans:
            start();
            benchmark::DoNotOptimize(stoel.kiestKans(g, m.p, m.vraag));
            stop();
            break;
        case Soort::bezitAannemen:
            start();
            benchmark::DoNotOptimize(stoel.neemtBezitAan(g, m.p, m.a, m.winst, m.vraag));
            stop();
            break;
        case Soort::verkoopKopen:
            start();
            benchmark::DoNotOptimize(stoel.kooptStraat(g, m.p, m.a, m.b, m.vraag));
            stop();
            break;
        case Soort::voorstel: {
            // p gives street t for the proposer's street a, no money either way.
            const int p = m.p, v = m.a, a = m.b, t = m.c;
            Ruilmerken merk{};
            merk[size_t(a)] = int16_t(p);
            merk[size_t(t)] = int16_t(v);
            const Eigenaars na = naRuil(g.spel, merk);
            Oordeelgegevens o;
            o.voorP = bezitwaarde(g.bord, g.spel, p);
            o.naP = bezitwaarde(g.bord, g.spel, na, p);
            o.voorV = bezitwaarde(g.bord, g.spel, v);
            o.naV = bezitwaarde(g.bord, g.spel, na, v);
            o.krijgtBezit = true;
            o.geldP = g.spel.spelergeld[size_t(p)];
            o.geldV = g.spel.spelergeld[size_t(v)];
            start();
            benchmark::DoNotOptimize(stoel.beoordeelVoorstel(g, p, o));
            stop();
            break;
        }
        case Soort::suggestie: {
            const Ruilmerken merk{};
            start();
            benchmark::DoNotOptimize(stoel.suggereert(g, m.p, m.a, merk));
            stop();
            break;
        }
        case Soort::verzoekAntwoord: {
            // c asked o for o's street w; o agrees to give it for c's street f, no money.
            const std::vector<int> gegeven{m.c};
            start();
            benchmark::DoNotOptimize(stoel.beoordeelAntwoord(g, m.p, m.a, m.b, gegeven, 0));
            stop();
            break;
        }
    }
}

void BM_Beslissing(benchmark::State& state, Strategie strategie, Soort soort) {
    const auto& momenten = opname().momenten;
    const auto it = momenten.find(soort);
    if (it == momenten.end() || it->second.empty()) {
        state.SkipWithError("no recorded position of this kind");
        return;
    }
    const auto stoel = maakComputerstoel(strategie, 7);
    std::vector<double> tijden;
    for (auto _ : state) {
        const size_t voor = tijden.size();
        for (const Moment& m : it->second)
            vraag(*stoel, soort, m, tijden);
        double som = 0;
        for (size_t i = voor; i < tijden.size(); ++i)
            som += tijden[i];
        state.SetIterationTime(som / 1e6);
    }
    std::sort(tijden.begin(), tijden.end());
    const size_t n = tijden.size();
    // What reading the clock twice costs is in every time above; it is given for comparison.
    std::vector<double> leeg;
    for (int i = 0; i < 1001; ++i) {
        const double t0 = draadtijd();
        leeg.push_back(draadtijd() - t0);
    }
    std::nth_element(leeg.begin(), leeg.begin() + 500, leeg.end());
    state.counters["clock us"] = leeg[500];
    state.counters["calls"] = double(n);
    state.counters["positions"] = double(it->second.size());
    state.counters["median us"] = n ? tijden[n / 2] : 0.0;
    state.counters["worst us"] = n ? tijden.back() : 0.0;
}

const int kGeregistreerd = [] {
    for (int s = 0; s < kStrategieen; ++s)
        for (const auto& [soort, naam] : kNamen)
            benchmark::RegisterBenchmark((QStringLiteral("BM_Beslissing/") +
                                          strategienaam(Strategie(s)) + u'/' + QLatin1String(naam))
                                             .toStdString()
                                             .c_str(),
                                         BM_Beslissing, Strategie(s), soort)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(20);
    return 0;
}();

}  // namespace
