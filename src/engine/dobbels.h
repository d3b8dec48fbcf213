#pragma once

#include <array>

// Which of the seven pips of a die show for a value 1..6. Pips 1, 2, 3 run down the left
// column, 4, 5, 6 down the right, 7 is the centre; index 0 is unused.
inline std::array<bool, 8> ogen(int waarde) {
    std::array<bool, 8> o{};
    o[7] = waarde == 1 || waarde == 3 || waarde == 5;
    o[1] = o[6] = waarde >= 2;
    o[3] = o[4] = waarde >= 4;
    o[2] = o[5] = waarde == 6;
    return o;
}
