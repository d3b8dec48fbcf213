// Variant files: any file is either refused, leaving the Dutch board, or gives a board that writes
// back as itself; either way the board's 32 cards can all be shown, its picture never lies outside
// the variant's folder, and computer players play dozens of turns on it under the runner's checks.

#include "fuzzsteun.h"

#include "engine/kansfonds.h"
#include "sim/simulatie.h"
#include "sim/stilscherm.h"
#include "variant/variantbestand.h"
#include "variant/variantladen.h"

namespace {

const Game& basis() {
    static const std::unique_ptr<Game> g = basisSpel(1, 1);
    return *g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString pad = invoerBestand(data, size);
    Game g = basis();
    g.inst.variantnummer = 0;
    g.inst.variantpad = pad;
    StilScherm stil(g);
    const VariantUitkomst uitkomst = pasVariantToe(g, stil);
    // A file the whole-file check refuses is not played: the Dutch board takes its place, whole.
    if (uitkomst.teruggevallen) {
        eis(g.inst.variantnummer == 1, "a refused variant file leaves the Dutch board's number");
        const QString versie = QStringLiteral("Kavelrij 4.2");
        eis(variantToLines(variantFromGame(g), 1, versie) ==
                variantToLines(variantFromLines(builtinVariantLines(1)), 1, versie),
            "a refused variant file leaves the Dutch board");
    }

    // Written and read again, the board is the same.
    const Variant v = variantFromGame(g);
    const QStringList regels = variantToLines(v, 1, QStringLiteral("Kavelrij 4.2"));
    eis(regels.size() == 223, "a variant file has 223 lines", QString::number(regels.size()));
    eis(variantToLines(variantFromLines(regels), 1, QStringLiteral("Kavelrij 4.2")) == regels,
        "a variant we wrote reads back as itself");

    for (int stapel = 1; stapel <= 2; ++stapel)
        for (int kaart = 1; kaart <= 16; ++kaart)
            eis(!kaartTekst(g, stapel, kaart).contains(u'/'), "a card text breaks its lines");

    const QString plaatje = bordplaatjePad(QStringLiteral("/map/eigen.mpv"), g.bord.bordplaatje);
    eis(plaatje.isEmpty() ||
            (plaatje.startsWith(QStringLiteral("/map/")) && !plaatje.mid(5).contains(u'/') &&
             !plaatje.mid(5).contains(u'\\') && plaatje.mid(5) != QStringLiteral("..")),
        "a board picture lies in the variant's folder", plaatje);

    Simspel spel(g, invoerZaad(data, size), {});
    spel.nieuw(3, Huisregels{});
    speelOnderToezicht(spel, 40, "computers play on any board under the runner's checks");
    return 0;
}
