/*
 * Finds which squares to give away by brute force. It tries one square, then two, then three. For
 * each size it walks a ladder of worth limits, and for each limit it scans squares 1 to 40 in
 * order. The first set that weggeefGenoeg accepts for basis and schuld is returned. Lower limits
 * are tried before higher ones, and lower square numbers before higher ones.
 */
#include "support/weggeefreferentie.h"

#include "property/weggeefkeuze.h"

#include <algorithm>

std::vector<int> weggeefReferentie(const std::array<double, 41>& w,
                                   const std::array<bool, 41>& kandidaat, double basis,
                                   double schuld) {
    // Counts the candidates so that the pair search is skipped with fewer than two and the triple
    // search with fewer than three.
    int aantal = 0;
    for (int s = 1; s <= 40; ++s)
        if (kandidaat[s]) ++aantal;

    // One square: limits 200, 400, ..., 6800, then 20000.
    for (int l = 200; l <= 7000; l += 200) {
        // The final rung, 7000, is swapped for 20000. A square worth 300 is first found at l =
        // 400, because 300 < 200 fails at l = 200.
        const double limiet = l == 7000 ? 20000 : l;
        // Index 0 is never read. Squares run 1 to 40, matching the 41-entry arrays.
        for (int s = 1; s <= 40; ++s)
            if (kandidaat[s] && w[s] < limiet && weggeefGenoeg(basis, schuld, w[s])) return {s};
    }

    // Two squares: limits 500, 1000, ..., 6500, then 20000, for each of the two.
    if (aantal >= 2)
        for (int l1 = 500; l1 <= 7000; l1 += 500) {
            // The pair ladder steps by 500 and also ends in 20000.
            const double limiet1 = l1 == 7000 ? 20000 : l1;
            for (int a = 1; a <= 40; ++a) {
                // Only a is held to limiet1. For each such a, b runs through its own full ladder
                // before a moves on.
                if (!kandidaat[a] || !(w[a] < limiet1)) continue;
                for (int l2 = 500; l2 <= 7000; l2 += 500) {
                    const double limiet2 = l2 == 7000 ? 20000 : l2;
                    for (int b = 1; b <= 40; ++b)
                        if (b != a && kandidaat[b] && w[b] < limiet2 &&
                            weggeefGenoeg(basis, schuld, w[a], w[b]))
                            return {std::min(a, b), std::max(a, b)};
                }
            }
        }

    // Three squares: 500, ..., 6500, then 99000 for the first; 1000, ..., 6000, then 99000 for
    // the second and the third.
    if (aantal >= 3)
        for (int l1 = 500; l1 <= 7000; l1 += 500) {
            // Triples top out at 99000 instead of 20000, in all three ladders.
            const double limiet1 = l1 == 7000 ? 99000 : l1;
            for (int a = 1; a <= 40; ++a) {
                if (!kandidaat[a] || !(w[a] < limiet1)) continue;
                // The second and third squares use a coarser ladder of 1000 steps.
                for (int l2 = 1000; l2 <= 7000; l2 += 1000) {
                    const double limiet2 = l2 == 7000 ? 99000 : l2;
                    for (int b = 1; b <= 40; ++b) {
                        if (b == a || !kandidaat[b] || !(w[b] < limiet2)) continue;
                        for (int l3 = 1000; l3 <= 7000; l3 += 1000) {
                            const double limiet3 = l3 == 7000 ? 99000 : l3;
                            for (int c = 1; c <= 40; ++c)
                                if (c != a && c != b && kandidaat[c] && w[c] < limiet3 &&
                                    weggeefGenoeg(basis, schuld, w[a], w[b], w[c])) {
                                    // Sorted so the caller always sees the squares ascending,
                                    // whichever loop found them.
                                    std::vector<int> set{a, b, c};
                                    std::sort(set.begin(), set.end());
                                    return set;
                                }
                        }
                    }
                }
            }
        }
    // Empty when no set of one to three candidates passes, including when there are no candidates
    // at all.
    return {};
}
