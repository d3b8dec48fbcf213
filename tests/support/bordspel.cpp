/*
 * Sets a test Game's language from the built-in tables, and its board by reading the price table
 * before applying a built-in variant.
 */
#include "support/bordspel.h"

#include "state/game.h"
#include "text/taal.h"
#include "variant/prijstabel.h"
#include "variant/variantbestand.h"

void zetTaal(Game& g, int taal) {
    taalhaal(g.taal, ingebouwdeTaal(taal));
    g.inst.taal = int16_t(taal);
}

void zetBord(Game& g, int variant) {
    leesPrijstabel(g.bord);
    assignVariant(g, variantFromLines(builtinVariantLines(variant)));
}
