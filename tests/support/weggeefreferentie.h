#pragma once

#include <array>
#include <vector>

// The computer's search for squares to give away, written as the plain nested loops over limits
// and squares: slow, but obviously the order the game promises. Tests and benchmarks hold the
// fast search against it. w[s] is the worth of square s to the creditor; kandidaat[s] says whether
// s may be given. Returns the chosen squares ascending, or empty.
std::vector<int> weggeefReferentie(const std::array<double, 41>& w,
                                   const std::array<bool, 41>& kandidaat, double basis,
                                   double schuld);
