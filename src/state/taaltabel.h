#pragma once

#include <QString>

#include <array>

inline constexpr int kTaalRegels = 460;

// The active language table: entry n is line n of the language text. Entries are only ever
// replaced line by line; the table is never cleared, so a short language file leaves the
// later lines of the previous language in place.
struct TaalTabel {
    std::array<QString, kTaalRegels + 2> taaltekst;  // 1..460, and 461 which stays empty

    const QString& regel(int n) const {
        static const QString leeg;
        return n >= 1 && n < int(taaltekst.size()) ? taaltekst[size_t(n)] : leeg;
    }
};
