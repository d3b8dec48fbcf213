/*
 * Builds a computer seat for the given strategy and passes the seed on to that seat's constructor.
 */
#include "seats/maakstoel.h"

#include "seats/standaard.h"
#include "seats/sterk.h"
#include "seats/willekeurig.h"

std::unique_ptr<Stoel> maakComputerstoel(Strategie s, uint64_t zaad) {
    switch (s) {
        case Strategie::sterk:
            return std::make_unique<Sterkecomputer>(zaad);
        case Strategie::willekeurig:
            return std::make_unique<Willekeurigecomputer>(zaad);
        case Strategie::standaard:
            break;
    }
    // The standard strategy and any value the switch does not name both end here, so every call
    // returns a seat.
    return std::make_unique<Standaardcomputer>(zaad);
}
