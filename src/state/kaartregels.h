#pragma once

#include "state/spel.h"

// The two decks (`kaartstapel`, the second index of `kaartvolgorde` and `kaartwerking`).
inline constexpr int kKansstapel = 1;
inline constexpr int kFondsstapel = 2;

// What a card does: its action code (`kaartwerking`[1]) and the argument it takes ([2]).
namespace kaartcode {
inline constexpr int betalen = 1;          // pay the argument into the pot
inline constexpr int ontvangen = 2;        // the bank pays the argument
inline constexpr int iedereenBetalen = 3;  // pay the argument to each other player
inline constexpr int vanIedereen = 4;      // each other player pays the argument
inline constexpr int herstel = 5;          // pay the argument per house, more per hotel, to the pot
inline constexpr int naarVeld = 6;         // go forward to square `argument`
inline constexpr int terugNaarVeld = 7;    // go back to square `argument`
inline constexpr int vrijkaart = 8;        // a card kept to leave jail
inline constexpr int naarDeGevangenis = 9;  // to jail
inline constexpr int betalenOfKans = 10;    // pay the argument, or draw a chance card instead
inline constexpr int vooruit = 11;          // go forward `argument` squares
inline constexpr int achteruit = 12;        // go back `argument` squares
inline constexpr int naarBedrijf = 13;      // to the next utility; its rent `argument` times
inline constexpr int naarStation = 14;      // to the next station; its rent `argument` times
}  // namespace kaartcode
// Card action codes run from 1 to 14.
inline constexpr int kKaartcodes = 14;

// Street repairs (action 5) charge this per hotel for `perHuis` per house.
int kaartHotelprijs(int perHuis);

// What a card does to the player who drew it, as data: money, a move or jail.
struct KaartActie {
    enum class Soort {
        niets,             // a code the game does not know
        betalen,           // `bedrag` into the pot (repairs too); owed to the bank when short
        ontvangen,         // `bedrag` from the bank
        iedereenBetalen,   // `bedrag` in all, `perSpeler` to each other player
        vanIedereen,       // `bedrag` in all, `perSpeler` from each other player
        vrijkaart,         // one more card to leave jail
        naarDeGevangenis,  // to jail at once
        kiezen,            // pay `bedrag`, or draw a chance card instead
        zet,               // move `stappen` squares (0: the pawn stays), back when `achteruit`
        verkeerdDoel,      // a move whose target or distance lies off the board: nothing moves
    };
    Soort soort = Soort::niets;
    int bedrag = 0;
    int perSpeler = 0;
    int stappen = 0;
    bool achteruit = false;
    int kaartfactor = 0;  // a move to a station or utility: the factor on its rent
};

// The card with `code` and `argument`, drawn by `speler`: what it does from where the player
// stands, with as many players as the game has.
KaartActie kaartActie(const Bord& bord, const Spel& sp, int speler, int code, int argument);
