/*
 * Turns the game state into status bar text: balktekst maps a mouse point to a square with
 * muisveld, then gives the round line for square 0 or that square's name.
 */
#include "engine/balktekst.h"

#include "state/bordgeometrie.h"
#include "state/bordregels.h"
#include "state/game.h"
#include "storage/linefile.h"
#include "text/boodschap.h"

std::optional<QString> balktekst(const Game& g, double x, double y) {
    const Spel& sp = g.spel;
    if (sp.ronde == 0 || g.inst.straatnaamtonen == 0) return std::nullopt;
    // The range check keeps computerspeler from being read with a turn number outside
    // 1..kMaxSpelers.
    if (sp.beurt >= 1 && sp.beurt <= kMaxSpelers && sp.computerspeler[sp.beurt] != 0)
        return std::nullopt;
    const int s = muisveld(x, y);
    if (s == 0) return rondetekst(g);
    return veldnaamtekst(g, s);
}

QString rondetekst(const Game& g) {
    // A game nobody sees gets an empty line.
    if (g.prog.ongezien) return {};
    return boodschap(g, 133) + QLatin1Char(' ') + numberText(g.spel.ronde);
}

QString veldnaamtekst(const Game& g, int s) {
    if (s < 1 || s > kVelden) return {};
    const Bord& b = g.bord;
    QString tekst = b.straatnaam[s];
    if (isStraat(b, s)) {
        if (b.naamvorm == 2) {
            const int groep = groepnummer(b, s);
            // A street that groepnummer places in no group (below 1) keeps its bare name.
            if (groep >= 1) tekst += QStringLiteral(", ") + b.groepnaam[groep];
        } else if (b.naamvorm == 3) {
            tekst += QStringLiteral(", ") + b.straatstad[s];
        }
    }
    return tekst;
}
