/*
 * Builds the card window's state from the deck marked in kaartstapel and from that deck's pointer:
 * the title, the deck label, the colour, the card text, and whether OK or a timer closes it. The
 * constructor only reads the game. The caller must therefore mark the deck and leave the pointer
 * on the card before building it. Closing by OK, by the timer or unwatched all end in okClick,
 * which clears kaartstapel and sets gesloten.
 */
#include "engine/kansfonds.h"

#include "state/game.h"
#include "storage/linefile.h"
#include "text/boodschap.h"

namespace {

// Decks and cards count from 1, so a card number of 0 means no card and fails here.
bool bestaandeKaart(int stapel, int kaart) {
    return stapel >= 1 && stapel <= kStapels && kaart >= 1 && kaart <= kKaarten;
}

QString straatnaamVan(const Game& g, int veld) {
    return veld >= 1 && veld <= kVelden ? g.bord.straatnaam[size_t(veld)] : QString();
}

}  // namespace

Kansfonds::Kansfonds(Game& g, Scherm& scherm) : g_(g), scherm_(scherm) {
    const Spel& s = g.spel;
    const int stapel = s.kaartstapel;
    const bool fonds = stapel == 2;

    ok = g.taal.regel(128);
    shape1 = fonds ? kFondsKleur : kKansKleur;
    if (!g.prog.ongezien) label1 = g.bord.straatnaam[fonds ? 3 : 8].toUpper();
    // A turn outside 1..kMaxSpelers falls back to slot 0. This keeps the title lookups in range
    // and leaves the timer off.
    const int beurt = s.beurt >= 1 && s.beurt <= kMaxSpelers ? s.beurt : 0;
    venstertitel = boodschap(g, 138, s.spelernaam[size_t(beurt)],
                             straatnaamVan(g, s.spelerplek[size_t(beurt)]));

    if (stapel >= 1 && stapel <= kStapels) {
        const int wijzer = s.kaartwijzer[size_t(stapel)];
        const int kaart =
            wijzer >= 1 && wijzer <= kKaarten ? s.kaartvolgorde[size_t(wijzer)][size_t(stapel)] : 0;
        if (bestaandeKaart(stapel, kaart)) {
            const int code = g.bord.kaartwerking[1][size_t(kaart)][size_t(stapel)];
            if (code < 1 || code > kKaartcodes)
                scherm_.bericht(numberText(code) + numberText(stapel) + numberText(wijzer),
                                QString(), Knoppen::Ok, Icoon::Geen);
        }
        if (!g.prog.ongezien) label2 = kaartTekst(g, stapel, kaart);
    }

    // Activate: a computer's card goes away by itself, a person's waits for OK.
    timerInterval = g.inst.computerinterval + 100;
    timerAan = beurt >= 1 && s.computerspeler[size_t(beurt)] == 1;
    okZichtbaar = !timerAan;
    okFocus = !timerAan;
}

void Kansfonds::okClick() {
    g_.spel.kaartstapel = 0;
    gesloten = true;
}

void Kansfonds::timer1Tick() {
    // The timer switches itself off before it acts, so a late tick cannot close twice.
    if (!timerAan) return;
    timerAan = false;
    okClick();
}
