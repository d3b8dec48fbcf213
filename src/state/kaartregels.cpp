/*
 * Turns a card's action code and argument into a KaartActie for the player who drew it. It works
 * from that player's square, the board's rents and the number of players. It computes amounts and
 * distances but moves no money or pawn. Every move is given as a step count and a direction,
 * wrapping round the 40 squares.
 */
#include "state/kaartregels.h"

#include "state/bordregels.h"

int kaartHotelprijs(int perHuis) {
    // Gives 115 for 40 per house, otherwise four times the house charge: 25 gives 100.
    return perHuis == 40 ? 115 : 4 * perHuis;
}

KaartActie kaartActie(const Bord& bord, const Spel& sp, int speler, int code, int argument) {
    using Soort = KaartActie::Soort;
    KaartActie a;
    const int n = sp.aantal();
    const int plek = sp.spelerplek[speler];
    // Also bounds the step counts of vooruit and achteruit to 1..40.
    const bool opBord = argument >= 1 && argument <= kVelden;
    const auto zet = [&](int stappen, bool achteruit) {
        a.soort = Soort::zet;
        a.stappen = stappen;
        a.achteruit = achteruit;
    };
    switch (code) {
        case kaartcode::betalen:
            a.soort = Soort::betalen;
            a.bedrag = argument;
            break;
        case kaartcode::ontvangen:
            a.soort = Soort::ontvangen;
            a.bedrag = argument;
            break;
        case kaartcode::iedereenBetalen:
        case kaartcode::vanIedereen:
            a.soort =
                code == kaartcode::iedereenBetalen ? Soort::iedereenBetalen : Soort::vanIedereen;
            a.perSpeler = argument;
            // The total the drawer pays or gets: with 3 players and argument 50, 100.
            a.bedrag = argument * (n - 1);
            break;
        case kaartcode::herstel: {
            const int hotelprijs = kaartHotelprijs(argument);
            a.soort = Soort::betalen;
            for (int s = 1; s <= kVelden; ++s) {
                // Only the player's own streets count, since huur[s][1] is nonzero only on
                // streets.
                if (sp.eigenaar[s] != speler || bord.huur[s][1] == 0) continue;
                // With argument 25, 3 houses add 75 and a hotel adds 100.
                if (sp.huizen[s] >= 1 && sp.huizen[s] <= 4) a.bedrag += argument * sp.huizen[s];
                if (sp.huizen[s] == 5) a.bedrag += hotelprijs;
            }
            break;
        }
        case kaartcode::naarVeld:
            // Returns a KaartActie whose other fields keep their defaults.
            if (!opBord) return {Soort::verkeerdDoel};
            // Wraps forward: from 35 to square 5 is 40 + 5 - 35 = 10 steps. The own square gives
            // 0.
            zet(argument >= plek ? argument - plek : kVelden + argument - plek, false);
            break;
        case kaartcode::terugNaarVeld:
            if (!opBord) return {Soort::verkeerdDoel};
            // Wraps backward: from 3 back to 38 is 40 + 3 - 38 = 5 steps.
            zet(argument <= plek ? plek - argument : kVelden + plek - argument, true);
            break;
        case kaartcode::vrijkaart:
            a.soort = Soort::vrijkaart;
            break;
        case kaartcode::naarDeGevangenis:
            a.soort = Soort::naarDeGevangenis;
            break;
        case kaartcode::betalenOfKans:
            a.soort = Soort::kiezen;
            a.bedrag = argument;
            break;
        case kaartcode::vooruit:
        case kaartcode::achteruit:
            // A step count beyond one round would walk the pawn for minutes on end.
            if (!opBord) return {Soort::verkeerdDoel};
            zet(argument, code == kaartcode::achteruit);
            break;
        case kaartcode::naarBedrijf:
        case kaartcode::naarStation: {
            int doel = 0;
            if (code == kaartcode::naarBedrijf) {
                // From before 13 or from 29 onward the target is 13, otherwise 29. From 30 that is
                // 23 steps.
                doel =
                    plek < kElektriciteit || plek >= kWaterleiding ? kElektriciteit : kWaterleiding;
            } else {
                // Takes the first station above plek, or wraps to the first one. From 36 that is
                // 6, which is 10 steps.
                doel = kStations[0];
                for (int t : kStations)
                    if (t > plek) {
                        doel = t;
                        break;
                    }
            }
            // The target always differs from plek here, so the move is never 0 steps.
            zet(doel > plek ? doel - plek : kVelden + doel - plek, false);
            a.kaartfactor = argument;
            break;
        }
        default:
            // An unknown code leaves soort as niets.
            break;
    }
    return a;
}
