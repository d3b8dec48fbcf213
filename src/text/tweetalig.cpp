/*
 * Picks Dutch or English for the game's own built-in texts and fills the message-box button
 * captions from that choice.
 */
#include "text/tweetalig.h"

#include "state/game.h"
#include "state/verzoeken.h"

bool tweetaligNederlands(const Instellingen& inst) {
    return gekozenTaal(inst) == 1;
}

Knopteksten knopteksten(const Game& g) {
    const bool nl = tweetaligNederlands(g.inst);
    Knopteksten k;
    k.ja = nl ? QStringLiteral("&Ja") : QStringLiteral("&Yes");
    k.nee = nl ? QStringLiteral("&Nee") : QStringLiteral("&No");
    // Cancel comes from the language table first; a blank entry falls back to the built-in pair.
    k.annuleer = g.taal.regel(114);
    if (k.annuleer.trimmed().isEmpty())
        k.annuleer = nl ? QStringLiteral("Annuleren") : QStringLiteral("Cancel");
    return k;
}
