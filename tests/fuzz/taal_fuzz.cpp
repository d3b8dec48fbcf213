// Language files: from any file every message of the table can be built, the language can be
// applied with all its captions, and computer players play dozens of turns in it under the
// runner's checks (the flow never depends on what a text says).

#include "fuzzsteun.h"

#include "sim/simulatie.h"
#include "text/boodschap.h"
#include "text/taal.h"

namespace {

const Game& basis() {
    static const std::unique_ptr<Game> g = basisSpel(1, 1);
    return *g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString pad = invoerBestand(data, size);
    Game g = basis();
    eis(leesTaalbestand(g.taal, pad), "a language file is read");
    const QString args[5] = {QStringLiteral("Anna"), QStringLiteral(" 12"),
                             QStringLiteral("f 1.500"), QString(), QStringLiteral("geenhoofd")};
    for (int n = 0; n <= kTaalRegels + 1; ++n) {
        boodschap(g, n);
        boodschap(g, n, args[0], args[1], args[2], args[3], args[4]);
        boodschap(g, n, args[1], args[0], args[2], args[3], QString());
    }
    geldtekst(g, 1500);
    geldtekst(g, -12.5);

    // A game in this language: the runner sets the captions and terms from it, and plays.
    Game spelbasis = basis();
    spelbasis.inst.taal = 0;
    spelbasis.taal = g.taal;
    Simspel spel(spelbasis, invoerZaad(data, size), {});
    spel.nieuw(3, Huisregels{});
    speelOnderToezicht(spel, 40, "computers play in any language under the runner's checks");
    return 0;
}
