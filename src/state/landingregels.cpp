/*
 * Works out what a landing means and costs from the board and game state alone. That covers the
 * kind of landing, the rent with the details a message names, the tax, and the salary at Start.
 * Nothing here changes state.
 */
#include "state/landingregels.h"

#include "state/bordregels.h"

#include <algorithm>

Landing landingSoort(const Bord& bord, const Spel& sp, int speler, int s) {
    // Later assignments override earlier ones. The mortgage test comes last, so another player's
    // mortgaged square gives hypotheek, while the player's own stays eigen.
    Landing soort = Landing::niets;
    const int eigenaar = sp.eigenaar[s];
    // An unowned square with price 0 stays niets.
    if (eigenaar == 0 && bord.prijs[s] != 0) soort = Landing::koop;
    if (eigenaar == speler) soort = Landing::eigen;
    if (eigenaar != 0 && eigenaar != speler) soort = Landing::huur;
    if (isKansveld(bord, s)) soort = Landing::kans;
    if (isFondsveld(bord, s)) soort = Landing::fonds;
    if (s == kPotveld) soort = Landing::pot;
    if (s == kNaarDeGevangenis) soort = Landing::naarDeGevangenis;
    if (s == kInkomstenbelasting) soort = Landing::inkomstenbelasting;
    if (s == kExtraBelasting) soort = Landing::extraBelasting;
    if (sp.hypotheek[s] != 0 && eigenaar != speler) soort = Landing::hypotheek;
    return soort;
}

Huur huurVan(const Bord& bord, const Spel& sp, int s, int stappen, int kaartfactor) {
    Huur h;
    const int eigenaar = sp.eigenaar[s];
    const float basis = bord.huur[s][0];
    // The level-0 rent marks the kind of square; any other value is a street.
    if (basis != kStationHuur && basis != kBedrijfHuur) {
        h.soort = Huur::Soort::straat;
        h.huizen = sp.huizen[s];
        // The double rent applies only to an unbuilt street whose owner holds the whole group: a
        // base of 6 becomes 12.
        h.compleet = h.huizen == 0 && groepcompleet(bord, sp, s) == 1;
        h.bedrag = bord.huur[s][std::clamp(h.huizen, 0, 5)];
        if (h.compleet) h.bedrag *= 2;
    } else if (basis == kStationHuur) {
        h.soort = Huur::Soort::station;
        for (int t : kStations)
            if (sp.eigenaar[t] == eigenaar) ++h.stations;
        // Counts the owner's stations, this one included: 1 gives 25, 2 give 50, 3 give 100, 4
        // give 200.
        h.bedrag = float(25 << std::clamp(h.stations - 1, 0, 3));
        if (kaartfactor != 0) h.bedrag *= float(kaartfactor);
    } else {
        // A utility asks a multiple of the squares of the move that ended here: the dice after
        // a throw, the distance after a card move (which the card's own factor multiplies).
        h.soort = Huur::Soort::bedrijf;
        h.beideBedrijven = sp.eigenaar[kElektriciteit] == sp.eigenaar[kWaterleiding];
        // For 7 steps this is 28, or 70 when one owner holds both utilities.
        h.bedrag = float((h.beideBedrijven ? 10 : 4) * stappen);
        if (kaartfactor != 0) h.bedrag *= float(kaartfactor);
    }
    return h;
}

int belastingOp(int s) {
    // Any other square gives 100.
    return s == kInkomstenbelasting ? 200 : 100;
}

Salaris salarisVoor(const Spel& sp, int beginplek, int stappen) {
    Salaris salaris;
    // True only when the move ends exactly one past square 40, on Start: 35 + 6 = 41.
    salaris.opStart = beginplek + stappen == kVelden + 1;
    // Otherwise the default kSalaris stays.
    if (salaris.opStart && sp.dubbelsalaris == 1) salaris.bedrag = 2 * kSalaris;
    return salaris;
}
