#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Adds to a 32-bit total (visits, rent earned, the pot) without running past its end: a total
// that reaches the largest or smallest value stays there. Such totals only grow by small steps,
// but a loaded game or a board's own cards can start them anywhere in their range.
inline void telOp(int32_t& totaal, int64_t erbij) {
    constexpr int64_t laag = std::numeric_limits<int32_t>::min();
    constexpr int64_t hoog = std::numeric_limits<int32_t>::max();
    totaal = int32_t(std::clamp(int64_t(totaal) + erbij, laag, hoog));
}
