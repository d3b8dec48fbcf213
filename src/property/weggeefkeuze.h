#pragma once

#include <vector>

// Which of a debtor's squares a computer hands to its creditor. The computer tries one square,
// then two, then three, each time from the squares worth least to the creditor upwards in
// steps of a limit, and takes the first set whose worth, with the cash it can raise, exceeds
// the debt. The limits are coarse: within one step squares count as equal and the lower square
// number comes first.
//
// Trying the combinations one by one repeats the same sets over and over as the limits rise;
// this chooses the same set directly from the order in which the sets are first met.

struct Kandidaat {
    int veld = 0;
    double waarde = 0;  // what the square is worth to the creditor
};

// The cash side is `basis` (the debtor's cash plus what mortgages would bring); a set qualifies
// when basis plus the worth of its squares, added in the order the set was found, is greater
// than `schuld`. Candidates come in ascending square order. The result is the chosen squares in
// ascending order, or empty when no set of up to three squares qualifies.
std::vector<int> kiesWeggeefSet(const std::vector<Kandidaat>& kandidaten, double basis,
                                double schuld);

// The qualifying test itself, shared with anything that must decide exactly alike.
inline bool weggeefGenoeg(double basis, double schuld, double a) {
    return basis + a > schuld;
}
inline bool weggeefGenoeg(double basis, double schuld, double a, double b) {
    return basis + a + b > schuld;
}
inline bool weggeefGenoeg(double basis, double schuld, double a, double b, double c) {
    return basis + a + b + c > schuld;
}

// The limits of the search: step i (1-based) of a limit that rises by `stap` to 7000, the last
// step replaced by `laatste`. A square is tried at a limit when its worth is below it.
struct Limietreeks {
    int stap;
    int laatste;
    int stappen() const { return 7000 / stap; }
    double limiet(int i) const { return i == stappen() ? laatste : double(stap) * i; }
    // The first step whose limit the worth is below, or 0 when it is below none.
    int trede(double waarde) const;
};

inline constexpr Limietreeks kEenLimiet{200, 20000};
inline constexpr Limietreeks kTweeLimiet{500, 20000};
inline constexpr Limietreeks kDrieEersteLimiet{500, 99000};
inline constexpr Limietreeks kDrieVolgendeLimiet{1000, 99000};
