/*
 * Chooses the squares debtor d hands to creditor c, selling d's buildings until a set qualifies.
 * weggeefwaarden values each of d's squares to c by asking what would happen if that one square
 * changed owner. weggeefkandidaten keeps only the free squares. Zoektocht works on the live game:
 * each attempt lets kiesWeggeefSet choose from the current values. When no set qualifies, it
 * raises money in three phases and restores the snapshot taken at the start between phases. The
 * game keeps whatever sales and mortgages the last attempt made, and the returned outcome counts
 * them.
 */
#include "property/weggeefzoek.h"

#include "property/schuldregels.h"
#include "property/waardering.h"
#include "state/bordregels.h"
#include "state/game.h"

std::array<double, kVelden + 1> weggeefwaarden(const Game& g, int d, int c) {
    const Bord& b = g.bord;
    const Spel& sp = g.spel;
    std::array<double, kVelden + 1> w{};
    const double vc = bezitwaarde(b, sp, c);
    const double vd = bezitwaarde(b, sp, d);
    // Each what-if changes only this copy, leaving the game's owners untouched.
    Eigenaars eigenaar = sp.eigenaar;
    for (int s = 1; s <= kVelden; ++s) {
        if (sp.eigenaar[s] != d) continue;
        eigenaar[s] = c;
        const double wc = bezitwaarde(b, sp, eigenaar, c);
        const double wd = bezitwaarde(b, sp, eigenaar, d);
        // Restored before the next square, so every what-if moves exactly one square.
        eigenaar[s] = d;
        const double prijs = isStraat(b, s) && sp.hypotheek[s] == 0 ? b.prijs[s] : 0;
        // Example: wc 3000, vc 2500, price 200, vd 1000 and wd 800 give 500 + 200 - 20 = 680.
        w[s] = wc + prijs - (vd - wd) / 10 - vc;
    }
    return w;
}

std::vector<Kandidaat> weggeefkandidaten(const Game& g, int d, int c) {
    const auto w = weggeefwaarden(g, d, c);
    std::vector<Kandidaat> uit;
    for (int s = 1; s <= kVelden; ++s)
        if (isVrij(g.bord, g.spel, d, s)) uit.push_back({s, w[s]});
    return uit;
}

namespace {

// Only d's squares are filled in and read back; the other slots stay zero.
struct Snapshot {
    std::array<int16_t, kVelden + 1> huizen;
    std::array<int16_t, kVelden + 1> hypotheek;
    float geld;
};

class Zoektocht {
  public:
    Zoektocht(Game& g, int d, int c, int reserve, const std::function<void()>& geduld)
        : g_(g), sp_(g.spel), b_(g.bord), d_(d), c_(c), reserve_(reserve), geduld_(geduld) {
        for (int s = 1; s <= kVelden; ++s) {
            if (sp_.eigenaar[s] != d_) continue;
            snap_.huizen[s] = sp_.huizen[s];
            snap_.hypotheek[s] = sp_.hypotheek[s];
        }
        // Taken at construction, before the search changes anything.
        snap_.geld = sp_.spelergeld[d_];
    }

    WeggeefUitkomst zoek() {
        for (int poging = 1;; ++poging) {
            wacht();
            // The limit is tested before the choice, so an attempt past kMaxWeggeefPogingen
            // chooses nothing.
            if (poging > kMaxWeggeefPogingen) return einde(WeggeefUitkomst::Einde::teVaak);
            sp_.ruilmerk.fill(0);
            // The reserve is fixed at construction; only the cash part of the basis follows the
            // sales.
            const double basis = double(sp_.spelergeld[d_]) + reserve_;
            uit_.velden = kiesWeggeefSet(weggeefkandidaten(g_, d_, c_), basis, sp_.schuld);
            wacht();
            if (!uit_.velden.empty()) return einde(WeggeefUitkomst::Einde::gevonden);
            // With no buildings left there is nothing more to sell, whatever the phase.
            if (bebouwdeVelden(sp_, d_) == 0) return einde(WeggeefUitkomst::Einde::failliet);
            wacht();
            // Phase 0 sells one building per attempt until verkoopEen finds none at level 2 or
            // above.
            if (fase_ == 0 && verkoopEen()) continue;
            if (fase_ != 2) {
                fase_ = 1;
                // In phase 1 each attempt starts again from the snapshot and tears down one more
                // untried group. Earlier groups are rebuilt, because herstel undoes them.
                herstel();
                if (sloopGroep()) continue;
            }
            fase_ = 2;
            herstel();
            // After sloopAlles nothing is built, so the next attempt either finds a set or ends in
            // failliet.
            sloopAlles();
        }
    }

  private:
    void wacht() {
        if (geduld_) geduld_();
    }

    WeggeefUitkomst einde(WeggeefUitkomst::Einde e) {
        uit_.einde = e;
        return uit_;
    }

    // Takes the highest building of d's estate down by one, the lowest square first.
    bool verkoopEen() {
        // Levels run from 5 down to 2, so single houses are never sold here. Example: squares with
        // 3 and 2 buildings lose one from the 3 first.
        for (int niveau = 5; niveau >= 2; --niveau)
            for (int s = 1; s <= kVelden; ++s)
                if (sp_.eigenaar[s] == d_ && sp_.huizen[s] == niveau) {
                    verkoopGebouw(b_, sp_, d_, s);
                    ++uit_.verkocht;
                    return true;
                }
        return false;
    }

    void herstel() {
        for (int s = 1; s <= kVelden; ++s) {
            if (sp_.eigenaar[s] != d_) continue;
            sp_.huizen[s] = snap_.huizen[s];
            sp_.hypotheek[s] = snap_.hypotheek[s];
        }
        sp_.spelergeld[d_] = snap_.geld;
        // The counts reset because the restore undid those sales and mortgages.
        uit_.verkocht = 0;
        uit_.hypotheken = 0;
    }

    void maakKaal(int s) {
        while (sp_.huizen[s] > 0) {
            verkoopGebouw(b_, sp_, d_, s);
            ++uit_.verkocht;
        }
        // A square is mortgaged only once it is bare, and only if it is not mortgaged yet.
        if (sp_.hypotheek[s] == 0) {
            zetHypotheek(b_, sp_, d_, s);
            ++uit_.hypotheken;
        }
    }

    // Tears down the least built group not tried yet: all its buildings sold, all its squares
    // mortgaged.
    bool sloopGroep() {
        // Groups are taken by their lowest building level. Squares are scanned downwards, so among
        // equal levels the group of the higher square comes first.
        for (int niveau = 1; niveau <= 5; ++niveau)
            for (int s = kVelden; s >= 1; --s) {
                if (sp_.eigenaar[s] != d_ || sp_.huizen[s] != niveau || !isStraat(b_, s)) continue;
                const int groep = groepnummer(b_, s);
                if (gesloopt_[groep]) continue;
                gesloopt_[groep] = true;
                // Example: group 3 gives a bound of 11 and the squares 12..15.
                const int grens = (groep - 1) * 5 + 1;
                for (int t = grens + 1; t <= grens + 4; ++t)
                    if (sp_.eigenaar[t] == d_) maakKaal(t);
                return true;
            }
        return false;
    }

    void sloopAlles() {
        for (int s = 1; s <= kVelden; ++s)
            if (sp_.eigenaar[s] == d_) maakKaal(s);
    }

    Game& g_;
    Spel& sp_;
    const Bord& b_;
    const int d_, c_, reserve_;
    // Held by reference; valid because a Zoektocht lives only for the call to zoekWeggeefSet.
    const std::function<void()>& geduld_;
    Snapshot snap_{};
    int fase_ = 0;
    // Indexed by group 1..8; it is never reset, so each group is torn down in at most one attempt.
    std::array<bool, 9> gesloopt_{};
    WeggeefUitkomst uit_;
};

}  // namespace

WeggeefUitkomst zoekWeggeefSet(Game& g, int d, int c, int reserve,
                               const std::function<void()>& geduld) {
    return Zoektocht(g, d, c, reserve, geduld).zoek();
}
