/*
 * Checks the game state against its standing rules in three groups: squares, deck orders, and the
 * remaining counters. Each group returns the first broken rule as text. schendingVan runs them in
 * that order. Toestandswacht keeps copies of what the first two read and skips their scans while
 * the state is unchanged. A copy is only kept after a check finds nothing, so a kept copy stands
 * for state that passed.
 */
#include "state/invarianten.h"

#include "state/bordregels.h"
#include "state/game.h"

#include <array>
#include <cstring>

namespace {

std::optional<QString> veldschending(const Game& g) {
    const Spel& s = g.spel;
    const int n = s.aantal();
    for (int v = 1; v <= kVelden; ++v) {
        const int h = s.huizen[v];
        // Levels run 0..4 houses, with 5 for a hotel.
        if (h < 0 || h > 5) return QStringLiteral("square %1 has %2 buildings").arg(v).arg(h);
        // Owner 0 is unowned. Anything above aantal() names no player in the game.
        if (s.eigenaar[v] < 0 || s.eigenaar[v] > n)
            return QStringLiteral("square %1 is owned by player %2 of %3")
                .arg(v)
                .arg(s.eigenaar[v])
                .arg(n);
        if (s.eigenaar[v] != 0 && !isKoopbaar(g.bord, v))
            return QStringLiteral("square %1 cannot be owned but has an owner").arg(v);
        if (h > 0 && !isStraat(g.bord, v))
            return QStringLiteral("square %1 is not a street but has buildings").arg(v);
        if (h > 0 && s.eigenaar[v] == 0)
            return QStringLiteral("square %1 has buildings but no owner").arg(v);
        if (h > 0 && s.hypotheek[v] != 0)
            return QStringLiteral("square %1 is mortgaged but has buildings").arg(v);
        if (s.hypotheek[v] != 0 && s.eigenaar[v] == 0)
            return QStringLiteral("square %1 is mortgaged but has no owner").arg(v);
    }
    return std::nullopt;
}

std::optional<QString> stapelschending(const Game& g) {
    const Spel& s = g.spel;
    for (int d = 1; d <= kStapels; ++d) {
        // Starts all false; slot 0 stays unused.
        std::array<bool, kKaarten + 1> gezien{};
        for (int k = 1; k <= kKaarten; ++k) {
            const int kaart = s.kaartvolgorde[k][d];
            // If 16 cards all fall within 1..16 and none repeats, the deck is a permutation.
            if (kaart < 1 || kaart > kKaarten || gezien[kaart])
                return QStringLiteral("deck %1 is not a permutation of 1..16").arg(d);
            gezien[kaart] = true;
        }
    }
    return std::nullopt;
}

std::optional<QString> restschending(const Game& g) {
    const Spel& s = g.spel;
    const int n = s.aantal();
    for (int d = 1; d <= kStapels; ++d) {
        // The deck pointers are checked even when no game is under way.
        if (s.kaartwijzer[d] < 1 || s.kaartwijzer[d] > kKaarten)
            return QStringLiteral("deck %1 points at card %2").arg(d).arg(s.kaartwijzer[d]);
    }
    // Player count, turn and positions are only held to their ranges while a game is running.
    if (s.spelbezig == 1) {
        if (n < 1 || n > kMaxSpelers)
            return QStringLiteral("%1 players in the game").arg(s.aantalspelers);
        if (s.beurt < 1 || s.beurt > n)
            return QStringLiteral("turn of player %1 of %2").arg(s.beurt).arg(n);
        for (int p = 1; p <= n; ++p)
            if (s.spelerplek[p] < 0 || s.spelerplek[p] > kVelden)
                return QStringLiteral("player %1 stands on square %2").arg(p).arg(s.spelerplek[p]);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> schendingVan(const Game& g) {
    // The first group that fails decides the answer.
    if (auto fout = veldschending(g)) return fout;
    if (auto fout = stapelschending(g)) return fout;
    return restschending(g);
}

bool Toestandswacht::Velden::isZoals(const Game& g) const {
    const Spel& s = g.spel;
    const Bord& b = g.bord;
    // Compares raw bytes. A byte difference, even between equal floats, only causes a fresh check.
    // The static_assert keeps the kept and live arrays the same size.
    const auto gelijk = [](const auto& bewaard, const auto& nu) {
        static_assert(sizeof bewaard == sizeof nu);
        return std::memcmp(bewaard.data(), nu.data(), sizeof bewaard) == 0;
    };
    return spelers == s.aantal() && gelijk(eigenaar, s.eigenaar) && gelijk(huizen, s.huizen) &&
           gelijk(hypotheek, s.hypotheek) && gelijk(prijs, b.prijs) && gelijk(huur, b.huur);
}

std::optional<QString> Toestandswacht::schending(const Game& g) {
    if (!goed_ || !goed_->isZoals(g)) {
        // Dropped before checking, so a failing state leaves no copy and the next call checks
        // again.
        goed_.reset();
        if (auto fout = veldschending(g)) return fout;
        const Spel& s = g.spel;
        // Taken only after the square rules passed.
        goed_ = Velden{s.eigenaar, s.huizen, s.hypotheek, s.aantal(), g.bord.prijs, g.bord.huur};
    }
    // The decks change order only when one is shuffled.
    if (!stapels_ || std::memcmp(stapels_->data(), g.spel.kaartvolgorde.data(),
                                 sizeof g.spel.kaartvolgorde) != 0) {
        // Same pattern for the decks: drop the copy, check, then keep the order that passed.
        stapels_.reset();
        if (auto fout = stapelschending(g)) return fout;
        stapels_ = g.spel.kaartvolgorde;
    }
    // The remaining rules are not cached and are read on every call.
    return restschending(g);
}
