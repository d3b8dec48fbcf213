#pragma once

#include "port/stoel.h"
#include "state/random.h"
#include "trade/ruilregels.h"

#include <optional>

// The computer player of the rules: every decision exactly as the game has always made it. Its
// one random choice (whether to buy a street offered for sale) draws from its own generator.
class Standaardcomputer : public Stoel {
  public:
    explicit Standaardcomputer(uint64_t zaad) : random_(zaad) {}

    bool isComputer() const override { return true; }
    Strategie strategie() const override { return Strategie::standaard; }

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
    Random random_;

    // The key of the position in play. The memos below were made on `bord_`; on another board
    // they are forgotten first.
    Ruilzoeksleutel sleutelVoor(const Game& g, int c);

    // The last search's start and its last step, kept while the position they read stays the
    // same (see Ruilzoeksleutel): the answers are those a new search would give.
    std::optional<Ruilzoekbord> bord_;
    struct Zoekbegin {
        Ruilzoeksleutel sleutel;
        bool mag = false;
        Ruillijst lijst;
    };
    struct Zoekstap {
        Ruilzoeksleutel sleutel;
        Ruillijst lijst;
        int poging = 0;
        bool geenVerzoeken = false;
        Zoekuitkomst uitkomst;
        int pogingNa = 0;
    };
    std::optional<Zoekbegin> zoekbegin_;
    std::optional<Zoekstap> zoekstap_;
};
