#pragma once

#include <QString>

#include <array>
#include <cmath>
#include <cstdint>

// The whole game state. Index conventions are kept as the game speaks of them: player
// arrays use slot 0 for the bank (and name slot 7 for "all players"), squares run 1..40,
// decks 1..2, cards 1..16. Arrays are sized one larger instead of shifting indices.

inline constexpr int kMaxSpelers = 6;
inline constexpr int kVelden = 40;
inline constexpr int kKaarten = 16;
inline constexpr int kStapels = 2;

class Tekstgeheugen;

// Board and variant data: filled when a variant is applied, never changed by play.
struct Bord {
    std::array<QString, kVelden + 1> straatnaam;
    std::array<QString, kVelden + 1> straatstad;
    std::array<QString, 9> groepnaam;
    std::array<float, kVelden + 1> prijs{};
    // huur[s][level]: 0 = no buildings, 1..4 houses, 5 = hotel.
    std::array<std::array<float, 6>, kVelden + 1> huur{};
    // kaarttekst[card][deck]
    std::array<std::array<QString, kStapels + 1>, kKaarten + 1> kaarttekst;
    // kaartwerking[field][card][deck]: field 1 = action code, field 2 = argument.
    std::array<std::array<std::array<int16_t, kStapels + 1>, kKaarten + 1>, 3> kaartwerking{};
    QString titel;
    int16_t naamvorm = 1;
    int16_t standaardbord = 1;
    QString bordplaatje;
    // Term replacements: index 1 = singular, 2 = plural; empty = no replacement.
    std::array<QString, 3> straatterm, stadterm, huisterm, hotelterm, stationterm, bedrijfterm;
    QString startterm, kansterm, fondsterm, gevangenisterm, onbebouwdterm, bankterm;
    std::array<int16_t, 12> benamingaan{};
    // Display word of each building level (messages 70..75 without a capital).
    std::array<QString, 6> bouwtekst;
};

// Options and remembered choices, kept in the settings file.
struct Instellingen {
    int16_t taal = 1;  // 0 = language file, 1 = Dutch, 2 = English; +1000 while pending
    QString taalpad;
    int16_t variantnummer = 1;  // 0 = own file, 1, 2, 4, 6 built in; +1000 while pending
    QString variantpad;
    int16_t pionlopen = 1;
    int16_t computersnel = 1;
    int16_t computerpionlopen = 1;
    int16_t eigenaartonen = 1;
    int16_t loopinterval = 200;
    int16_t computerinterval = 500;
    int16_t geluid = 1;
    int16_t straatnaamtonen = 1;
    QString valuta = QStringLiteral("f");
    int16_t geldfactor = 100;
    int32_t volume = 10;
    // Rows 1..9, columns 1..4 of the new-game dialog's choices.
    std::array<std::array<int16_t, 5>, 10> nieuwspelkeuze{};
    std::array<QString, 10> nieuwspelnaam;
    std::array<int32_t, 10> nieuwspelkleur{};
};

// Who a debt is owed to (`schuldeiser`): the bank, a player 1..6, or every other player.
inline constexpr int kBank = 0;
inline constexpr int kAlleSpelers = 7;

// `schuldmodus`: whether a person in debt has the debt buttons ("Bezit weggeven", "Failliet
// verklaren") in place of the roll and the action button.
namespace schuldmodus {
inline constexpr int geen = 0;
inline constexpr int knoppen = 1;
}  // namespace schuldmodus

// `venstermodus`: what the title-deed window and the house dialog open to do.
namespace venstermodus {
inline constexpr int tonen = 0;      // deeds: only shown
inline constexpr int hypotheek = 1;  // deeds: mortgage a square
inline constexpr int aflossen = 2;   // deeds: redeem a mortgage
inline constexpr int verkopen = 5;   // deeds: choose a street to sell to another player
// The house dialog reads the same field.
inline constexpr int huizenKopen = 0;
inline constexpr int huizenVerkopen = 1;
}  // namespace venstermodus

// The game itself: players, squares, decks, counters, house rules.
struct Spel {
    // Players. Names: 0 = the bank, 7 = all players.
    std::array<QString, kMaxSpelers + 2> spelernaam;
    std::array<int32_t, kMaxSpelers + 1> spelerkleur{};  // 0x00BBGGRR; slot 0 = the bank
    std::array<float, kMaxSpelers + 1> spelergeld{};     // slot 0 = bank transit slot
    std::array<int16_t, kMaxSpelers + 1> spelerplek{};   // 1..40, 0 = in jail
    std::array<int16_t, kMaxSpelers + 1> celbeurten{};
    std::array<int16_t, kMaxSpelers + 1> vrijkaarten{};
    std::array<int16_t, kMaxSpelers + 1> computerspeler{};
    // The strategy a computer player plays by (port/stoel.h: 0 the standard computer). Not part of
    // the saved game: a loaded game's computers play the standard way.
    std::array<uint8_t, kMaxSpelers + 1> strategie{};
    std::array<int16_t, kMaxSpelers + 1> leenschuld{};

    // Squares.
    std::array<int32_t, kVelden + 1> eigenaar{};
    std::array<int16_t, kVelden + 1> huizen{};  // 0..4 houses, 5 = hotel
    std::array<int16_t, kVelden + 1> hypotheek{};
    std::array<int32_t, kVelden + 1> opbrengst{};
    std::array<int32_t, kVelden + 1> bezoeken{};

    // Decks: kaartvolgorde[position][deck] = card number.
    std::array<std::array<int16_t, kStapels + 1>, kKaarten + 1> kaartvolgorde{};
    std::array<int16_t, kStapels + 1> kaartwijzer{};

    // Counters and flags.
    int16_t spelbezig = 0;
    QString aantalspelers = QStringLiteral("0");  // a number kept as text, compared as a number
    int16_t beurt = 0;
    int16_t ronde = 0;
    int16_t dubbelteller = 0;
    // The pot and a pending debt are kept wide so they cannot overflow; files hold them as text.
    int32_t potgeld = 0;
    int32_t schuld = 0;
    int16_t schuldeiser = 0;  // 0 = the bank, 1..6 a player, 7 = all other players
    int16_t schuldstraat = 0;
    int16_t schuldmodus = 0;
    int16_t kaartstapel = 0;
    std::array<int16_t, 5> ruilstand{};  // 1..3 kept button visibility, 4 = selection mode
    int16_t ruilverzoek = 0;
    std::array<int16_t, 11> verkoopdata{};
    int16_t venstermodus = 0;
    std::array<int16_t, kVelden + 1> ruilmerk{};
    std::array<int16_t, kMaxSpelers + 1> ruilgeld{};
    int16_t ruilpartner = 0;
    std::array<int16_t, kVelden + 1> ruilwinst{};
    std::array<int16_t, kVelden + 1> ruilvolgorde{};
    int16_t ruilpoging = 0;
    QString bewaardetekst;

    // House rules, each 0 or 1.
    int16_t metpot = 0;
    int16_t hypotheekrente = 0;
    int16_t dubbelsalaris = 0;
    int16_t stratenverdelen = 0;
    int16_t onbeperktbouwen = 0;
    int16_t faillietbank = 0;
    int16_t wachtenmetbouwen = 0;

    // Asked by every rule that walks the players, many times a turn: the text the game itself
    // writes (one digit) is read without parsing.
    int aantal() const {
        if (aantalspelers.size() == 1) {
            const char16_t c = aantalspelers.front().unicode();
            if (c >= u'0' && c <= u'9') return c - u'0';
        }
        return aantalspelers.trimmed().toInt();
    }

    // Money paid to the bank passes through slot 0 and goes into the pot at once, as a whole
    // amount (halves to even).
    void bankNaarPot() {
        potgeld += int32_t(std::nearbyint(spelergeld[0]));
        spelergeld[0] = 0;
    }

    bool operator==(const Spel&) const = default;
};

// The turn in progress: the main window's variables the turn depends on and what the turn
// controller keeps between two events (a throw that is moved again, the square a walking pawn
// is heading for, whether the open debt is a loan). A copy of the game copies a turn under way.
// Neither a saved game nor the settings hold any of it: a loaded game starts its turn afresh.
// What else is under way lives in Spel, beside what the file keeps: a selection of squares
// (`ruilstand`, `ruilmerk`, `ruilpartner`), the mode the deed and house windows open in
// (`venstermodus`), debt resolution (`schuld`, `schuldmodus`) and a sale (`verkoopdata`).
struct FrmMain {
    int16_t beurtbegin = 0;
    int16_t looppositie = 0;
    int16_t beginplek = 0;
    int16_t stappen = 0;
    int16_t achteruit = 0;
    int16_t zetbezig = 0;
    int16_t kaartfactor = 0;
    int16_t geendubbel = 0;
    int16_t celboete = 0;
    int16_t opgeven = 0;
    int16_t reservebewaren = 0;
    int16_t spelstoppen = 0;
    int worp = 0;                 // the dice total of the last throw
    bool zelfdeWorp = false;      // the next pass of the roll moves by the last throw again
    int loopdoel = 0;             // looppositie at which the walking pawn arrives
    bool leningIsSchuld = false;  // the open debt is a loan of the bank

    bool operator==(const FrmMain&) const = default;
};

// Program-wide values.
struct Programma {
    QString programmapad;  // folder the program started in, with a trailing separator
    // An installed game keeps its program folder in the user's data folder and its saved games
    // in the user's documents; one started from its build keeps both where it was started.
    bool geinstalleerd = false;
    QString versie = QStringLiteral("Kavelrij 4.2");
    int16_t helppagina = 0;
    // Nobody sees this game: it runs with nothing on screen and no log, as the runner's quiet
    // games do. Its messages are then not made at all (they come out empty), which is most of
    // the work of a computer's turn. No rule reads a message, so the game goes the same way.
    bool ongezien = false;
    // While a table elsewhere watches this game: remembers how each message was made, so that a
    // player there reads it in the language of their own window. Null otherwise, and then
    // making a message costs nothing more.
    Tekstgeheugen* geheugen = nullptr;
};
