#pragma once

#include "state/game.h"
#include "storage/spelfout.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Saved games (".mp", and the automatic "reserve.mp"): 298 lines in the shared line-file format.
// A game is saved only at the start of a turn, so the file holds the players, squares, decks,
// counters and house rules, and nothing of a turn in progress.
//
// Loading is two steps: leesSpel checks the whole file and returns a copy of what it holds, or
// the first thing wrong with it; only a sound file is then applied with pasSpelToe. A damaged
// file therefore never leaves a half-loaded game behind.

inline constexpr int kSpelbestandRegels = 298;

// The strategy of each computer player, where one plays by another than the standard one,
// follows the 298 lines: a line "Computerstrategie" and six lines with the strategy of players
// 1 to 6 by name ("standard", "random", "strong"). Readers that know nothing of it stop at line
// 298 and load the game with standard computers, and a game of standard computers is saved in
// the 298 lines alone, as it always was.
inline constexpr int kStrategieKopRegel = 299;
inline constexpr int kSpelbestandMetStrategieRegels = kStrategieKopRegel + kMaxSpelers;
inline const QString kStrategieKop = QStringLiteral("Computerstrategie");

// The largest amount of cash or pot a saved game may hold, either way. No game comes near it
// (all the money of a game of six is a few ten thousand), and below it single-precision cash
// still holds every half exactly, so sums of money stay exact after a load.
inline constexpr int64_t kMaxGeld = int64_t(1) << 23;
inline const QString kSpelbestandKop = QStringLiteral("Windmolenteam Kavelrij");

// Exactly the fields a saved game holds, with the game's own index conventions: players 1..6
// (slot 0 unused), squares 1..40, decks 1..2, card positions 1..16.
struct Spelstand {
    std::array<int32_t, kMaxSpelers + 1> spelerkleur{};
    std::array<QString, kMaxSpelers + 1> spelernaam;
    std::array<int16_t, kMaxSpelers + 1> leenschuld{};
    std::array<float, kMaxSpelers + 1> spelergeld{};
    std::array<int16_t, kMaxSpelers + 1> vrijkaarten{};
    std::array<int16_t, kMaxSpelers + 1> spelerplek{};
    std::array<int16_t, kMaxSpelers + 1> celbeurten{};
    std::array<int16_t, kMaxSpelers + 1> computerspeler{};

    QString aantalspelers = QStringLiteral("2");
    int16_t beurt = 1;
    int16_t dubbelteller = 0;
    int16_t ronde = 1;
    int32_t potgeld = 0;

    std::array<int32_t, kVelden + 1> eigenaar{};
    std::array<int16_t, kVelden + 1> huizen{};
    std::array<int16_t, kVelden + 1> hypotheek{};
    std::array<int32_t, kVelden + 1> opbrengst{};
    std::array<int32_t, kVelden + 1> bezoeken{};

    std::array<int16_t, kStapels + 1> kaartwijzer{};
    std::array<std::array<int16_t, kStapels + 1>, kKaarten + 1> kaartvolgorde{};

    int16_t hypotheekrente = 0;
    int16_t dubbelsalaris = 0;
    int16_t metpot = 0;
    int16_t stratenverdelen = 0;
    int16_t onbeperktbouwen = 0;
    int16_t faillietbank = 0;
    int16_t wachtenmetbouwen = 0;

    // By player; 0 = the standard computer (and every person).
    std::array<uint8_t, kMaxSpelers + 1> strategie{};

    bool operator==(const Spelstand&) const = default;
};

// The fields of a running game that a save writes.
Spelstand spelstandVan(const Spel& spel);

// The outcome of reading a saved game.
struct SpelLezing {
    std::optional<Spelstand> stand;  // set when the whole file is sound
    Leesfout fout;                   // what is wrong when `stand` is empty
    // The version line differs from ours: the load goes on, but the player is warned first
    // (message 196). `versie` is the line as found.
    bool andereVersie = false;
    QString versie;

    bool gelukt() const { return stand.has_value(); }
};

// Checks all 298 lines and stops at the first fault, in the order
// of the file. Line 1 must be the header (else GeenKavelrijbestand: message 195); every number
// must be of its kind and within what the game can reach: players 2..6, the player on turn one
// of them, squares 0..40, owners only on squares that can be bought and never above the number
// of players, buildings 0..5 only on owned streets, mortgages only on owned squares without
// buildings, both card orders permutations of 1..16 with pointers 1..16, flags 0 or 1, visits
// never negative. Cash, the pot and loans may be negative (a board's own cards can pay out
// negative amounts), cash and the pot within kMaxGeld either way. Past line 298 only the
// strategies are read, when line 299 is their heading: each of the six lines must name a
// strategy this program knows (else OnbekendeStrategie); a person's strategy is taken as the
// standard one. Other lines past 298 are ignored.
// The board is needed to know which squares are streets and which can be bought.
SpelLezing leesSpelRegels(const QStringList& regels, const Game& g);
// The same for a file; a file that cannot be opened or read gives Leesreden::Onleesbaar.
SpelLezing leesSpel(const QString& pad, const Game& g);

// Puts a checked game into `g`: the fields the file holds and nothing else. One correction:
// the start of a jail turn is counted by the handover before any save can happen, so a jailed
// player on turn already has this turn in `celbeurten`, and the load keeps the count as saved.
// Only a file that holds 0 there (no turn counted; our own saves never write that) is raised
// to 1, so that player starts in the first jail turn rather than in none.
//
// Afterwards the caller carries on as a load does: `spelbezig` = 1 and the property buttons
// shown when no game was in progress; `spelstoppen` cleared; pawns, buildings, the score panel
// and the round in the status bar redrawn; message 200 for a free player, or for a jailed one
// message 199 (count 1) or 198 (the count as applied, not raised again) with the pay and card
// buttons; the roll button with the focus, `beurtbegin` = 1, `ruilvakje` shown and unticked,
// `afsluitknop` hidden. What belongs to a turn in progress and is not in the file (a debt, a
// trade selection, a walking pawn, the card multiplier) is best cleared as at a turn's start.
void pasSpelToe(Game& g, const Spelstand& stand);

// Reads and, only when the whole file is sound, applies. On any fault `g` is untouched.
SpelLezing laadSpel(Game& g, const QString& pad);

// The lines of the running game, each without its line end: the 298, and the strategies after
// them when a computer plays by another than the standard one.
QStringList spelRegels(const Game& g);
// Writes them atomically (a temporary file renamed over the old one). False, with the reason in
// `fout`, when the file could not be written; an existing file is then left as it was.
bool schrijfSpel(const Game& g, const QString& pad, QString* fout = nullptr);

// Save and load dialogs accept names ending in ".mp" in any letter case.
bool heeftSpelExtensie(const QString& naam);
// Appends ".mp" unless the name already ends in it.
QString metSpelExtensie(const QString& naam);
// The automatic save before every roll of a person.
QString reservePad(const Game& g);
