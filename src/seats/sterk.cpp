#include "seats/sterk.h"

// A game is not over until the money is: it never gives up.
bool Sterkecomputer::geeftOp(const Game&, int) {
    return false;
}
