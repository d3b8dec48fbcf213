#pragma once

#include "storage/linefile.h"

#include <QString>

#include <cstdint>

// Why a saved game was refused, precise enough to name the line and the value, and the text
// we show for it. Refusals that have a line of the language table (not a game file at all) are
// left to the caller; the texts here are our own and exist in Dutch and English only.

// The value a line of a saved game holds, in the order of the file.
enum class SpelVeld : uint8_t {
    Kop,
    Versie,
    Spelerkleur,
    Spelernaam,
    Leenschuld,
    Spelergeld,
    Vrijkaarten,
    Spelerplek,
    Celbeurten,
    Computerspeler,
    Aantalspelers,
    Beurt,
    Dubbelteller,
    Ronde,
    Potgeld,
    Eigenaar,
    Huizen,
    Hypotheek,
    Opbrengst,
    Bezoeken,
    Kaartwijzer,
    Kaartvolgorde,
    Hypotheekrente,
    Dubbelsalaris,
    Metpot,
    VasteEen,  // always " 1 ", read and ignored
    Stratenverdelen,
    LegeRegel,  // always empty, read and ignored
    Onbeperktbouwen,
    Faillietbank,
    Wachtenmetbouwen,
    Strategie,  // after the 298 lines: the strategy of a computer player
};

// Where a line of the file belongs: its value, and the player, square or deck it belongs to
// (with the position in the deck for the card order). Line 1..298, and the strategies of the
// players on lines 300..305.
struct Regelplek {
    SpelVeld veld = SpelVeld::Kop;
    int index = 0;
    int positie = 0;
};
Regelplek regelplek(int regel);

enum class Leesreden : uint8_t {
    Onleesbaar,           // the file could not be opened or read
    GeenKavelrijbestand,  // line 1 is not the header; the caller shows its own message
    Ontbreekt,            // the file ends before this line
    GeenGetal,            // a number line holds something else
    GeenGeheelGetal,      // a fraction where only whole numbers can stand
    BuitenBereik,         // a number outside minimum..maximum
    NietTeKoop,           // an owner on a square that cannot be bought
    GeenStraat,           // buildings on a square that is not a street
    GeenEigenaar,         // buildings or a mortgage on a square nobody owns
    Bebouwd,              // a mortgage on a square with buildings
    DubbeleKaart,         // a card that already lies earlier in the same deck
    OnbekendeStrategie,   // a computer strategy this program does not know
};

struct Leesfout {
    Leesreden reden = Leesreden::Onleesbaar;
    int regel = 0;  // line 1..305; 0 when the file as a whole is meant
    Regelplek plek;
    QString gevonden;  // the line as found, without surrounding blanks
    int64_t minimum = 0;
    int64_t maximum = 0;
    ReadFailure lezen;  // why the file could not be read, for Onleesbaar
};

// The message for a refused file: Dutch when `taal` is 1 (also while a change to it is pending),
// English for every other language, since a loaded language file has no line for it.
// Example: "Dit opgeslagen spel is beschadigd (regel 17: de plaats van speler 2 moet van 0 tot en
// met 40 zijn, maar er staat 45) en is niet geladen."
QString leesfoutTekst(const Leesfout& fout, int taal);

// The message for a save on request that could not be written (`reden` as the file system gave
// it). Same language rule as leesfoutTekst.
QString schrijffoutTekst(const QString& bestand, const QString& reden, int taal);
