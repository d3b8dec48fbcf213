#pragma once

#include "port/stoel.h"
#include "state/random.h"

#include <functional>
#include <vector>

// A computer that makes a uniformly random legal choice at every decision, from a generator of
// its own. It plays badly on purpose: it reaches corners of the rules the standard computer never
// does (buying on a mortgage, building unevenly spread over groups, odd swaps, leaving jail with
// money to spare), so a run of many games checks the rules there too.
//
// Where a decision is "how many times" (redeem, build, raise money), it is taken one step at a
// time: each step chooses uniformly among stopping and every legal action. Giving up is the one
// exception: it is asked before every roll of a game of two, so it is drawn at 1 in 200 and such
// a game is mostly played out rather than given up within a few rolls.
class Willekeurigecomputer : public Stoel {
  public:
    explicit Willekeurigecomputer(uint64_t zaad) : random_(zaad) {}

    bool isComputer() const override { return true; }
    Strategie strategie() const override { return Strategie::willekeurig; }

    Aankoop koopt(const Game& g, int p, int s) override;
    Celkeuze celkeuze(const Game& g, int p) override;
    bool geeftOp(const Game& g, int p) override;
    int lostAf(const Bord& b, Spel& sp, int p) override;
    int bouwt(const Bord& b, Spel& sp, int p) override;
    Schuldplan inSchuld(const Game& g, int d) override;
    bool begintRuilzoek(Game& g, int c) override;
    Ruilkeuze volgendeRuil(Game& g, int c, bool geenVerzoeken) override;
    Verzoekoordeel beoordeelAntwoord(const Game& g, int c, int o, int w,
                                     const std::vector<int>& gegeven, int bedrag) override;
    bool neemtSwapAan(const Game& g, int o, int c, int w, int f) override;
    Oordeel beoordeelVoorstel(const Game& g, int p, const Oordeelgegevens& o) override;
    int suggereert(const Game& g, int p, int voorsteller,
                   const std::array<int16_t, kVelden + 1>& merk) override;
    bool kiestKans(const Game& g, int p, const QString& vraag) override;
    bool neemtBezitAan(const Game& g, int c, int d, double winst, const QString& vraag) override;
    bool kooptStraat(const Game& g, int b, int s, int prijs, const QString& vraag) override;

  private:
    bool munt() { return random_.next() < 0.5; }
    // 0 .. n - 1.
    int kies(int n) { return random_.draw(n) - 1; }
    // Steps of one decision: each chooses uniformly among stopping and every action `mogelijk`
    // lists now, which `doe` carries out; never more than `grens` of them. Returns how many.
    int stapVoorStap(int grens, const std::function<std::vector<int>()>& mogelijk,
                     const std::function<void(int)>& doe);
    template <typename T>
    void schud(std::vector<T>& v) {
        for (int i = int(v.size()) - 1; i > 0; --i)
            std::swap(v[size_t(i)], v[size_t(kies(i + 1))]);
    }

    Random random_;
    bool zoekt_ = false;  // a trade search began and has not made its one try yet
};
