#pragma once

#include "state/spel.h"

#include <cstdint>

// Requests that a window leaves in the state for the main window, which acts on them when it
// becomes active again. Each rides on a field that the files hold as well, so they are read and
// written through these helpers only; what the files hold stays exactly as it was.

// A language or a variant chosen in its window waits in `taal` or `variantnummer`, raised by
// this much, until the main window applies it.
inline constexpr int kVerzoek = 1000;

// The number without a pending request on it: the choice, whether applied yet or not.
inline int zonderVerzoek(int v) {
    return v >= kVerzoek ? v - kVerzoek : v;
}

// --- Language: 0 the language file, 1 Dutch, 2 English --------------------------------------
inline bool taalGevraagd(const Instellingen& i) {
    return i.taal >= kVerzoek;
}
// The language chosen, pending or applied.
inline int gekozenTaal(const Instellingen& i) {
    return zonderVerzoek(i.taal);
}
// Asks the main window to apply the language now in `taal`.
inline void vraagTaal(Instellingen& i) {
    i.taal = int16_t(zonderVerzoek(i.taal) + kVerzoek);
}

// --- Variant: 0 the player's own file, 1, 2, 4, 6 built in ------------------------------------
inline bool variantGevraagd(const Instellingen& i) {
    return i.variantnummer >= kVerzoek;
}
// Asks the main window to load the variant now in `variantnummer`.
inline void vraagVariant(Instellingen& i) {
    i.variantnummer = int16_t(zonderVerzoek(i.variantnummer) + kVerzoek);
}
// Takes a pending request off `variantnummer`; true when there was one.
inline bool neemVariantVerzoek(Instellingen& i) {
    if (!variantGevraagd(i)) return false;
    i.variantnummer = int16_t(zonderVerzoek(i.variantnummer));
    return true;
}

// --- The hidden menu entry -------------------------------------------------------------------
// The help window reveals the language-file entry of the menu by leaving 1 in a slot of the rent
// table that no board uses.
inline bool taalmenuGevraagd(const Bord& b) {
    return b.huur[5][5] == 1;
}
inline void vraagTaalmenu(Bord& b) {
    b.huur[5][5] = 1;
}
inline void wisTaalmenuVraag(Bord& b) {
    b.huur[5][5] = 0;
}

// --- First load ------------------------------------------------------------------------------
// The price table has been read once the rent table holds its first rent.
inline bool prijstabelGelezen(const Bord& b) {
    return b.huur[2][1] != 0;
}
