// Saved games: a refused file leaves the game exactly as it was; an accepted one keeps every rule
// of the game state, saves back to itself, and plays on for dozens of computer turns under the
// runner's checks.

#include "fuzzsteun.h"

#include "sim/simulatie.h"
#include "state/invarianten.h"
#include "storage/spelbestand.h"

namespace {

const Game& basis() {
    static const std::unique_ptr<Game> g = basisSpel(1, 1);
    return *g;
}

// A game under way, at the start of a turn: what a load replaces.
const Game& lopend() {
    static const Game g = [] {
        Simspel spel(basis(), 7, {});
        spel.nieuw(4, Huisregels{});
        spel.speel(1000, 30);
        return spel.game();
    }();
    return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString pad = invoerBestand(data, size);
    Game g = lopend();
    const QStringList voor = spelRegels(g);
    const SpelLezing lezing = laadSpel(g, pad);
    if (!lezing.gelukt()) {
        eis(spelRegels(g) == voor, "a refused saved game changes nothing");
        eis(!leesfoutTekst(lezing.fout, 1).isEmpty() && !leesfoutTekst(lezing.fout, 2).isEmpty(),
            "a refused saved game is explained");
        return 0;
    }

    if (const auto fout = schendingVan(g))
        gebroken("an accepted saved game keeps the state rules", *fout);
    // What we write of it is read back as the very same game.
    const QStringList regels = spelRegels(g);
    Game weer = lopend();
    const SpelLezing tweede = leesSpelRegels(regels, weer);
    eis(tweede.gelukt(), "a saved game we wrote is accepted", leesfoutTekst(tweede.fout, 2));
    pasSpelToe(weer, *tweede.stand);
    eis(spelRegels(weer) == regels, "a saved game we wrote loads back unchanged");

    Simspel spel(basis(), invoerZaad(data, size), {});
    spel.laad(*lezing.stand);
    speelOnderToezicht(spel, 40, "an accepted saved game plays on under the runner's checks");
    return 0;
}
