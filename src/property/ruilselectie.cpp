/*
 * Opens and closes the board selection that trades and debt share. beginSelectie saves the three
 * action buttons and the running message into ruilstand and bewaardetekst. selectieDoel decides,
 * for each click, whom a square would pass to, and markeer keeps ruilmerk and the board's labels
 * in step. eindigSelectie restores what beginSelectie saved.
 */
#include "property/ruilselectie.h"

#include "port/bediening.h"
#include "state/bordregels.h"
#include "state/game.h"

namespace {

// The order here maps to ruilstand(1..3); beginSelectie and eindigSelectie both index this array,
// so it must stay the same between them.
constexpr Knop kBewaard[3] = {Knop::gooiknop, Knop::koopja, Knop::volgendeknop};

}  // namespace

void beginSelectie(Game& g, Bediening& bed, int modus, const QString& tekst) {
    Spel& sp = g.spel;
    // Old marks are cleared first, so no square from an earlier selection stays chosen.
    wisMarkeringen(g, bed);
    for (int i = 0; i < 3; ++i) {
        KnopStand& k = bed.knop(kBewaard[i]);
        // Each button's visibility is saved before it is hidden. eindigSelectie must therefore
        // come before the next beginSelectie, or the saved state is the hidden one.
        sp.ruilstand[size_t(i + 1)] = k.zichtbaar ? 1 : 0;
        k.zichtbaar = false;
    }
    KnopStand& volgende = bed.knop(Knop::volgenderuilknop);
    volgende.caption = g.taal.regel(112) + QStringLiteral(" >");
    volgende.zichtbaar = true;
    bed.knop(Knop::annuleerruilknop).zichtbaar = true;
    sp.bewaardetekst = bed.tekstveld1;
    bed.tekstveld1 = tekst;
    bed.tekstveld1Ondoorzichtig = true;
    bed.tekstveld1Rand = true;
    bed.tekstveld1Zichtbaar = true;
    sp.ruilstand[4] = int16_t(modus);
}

int selectieDoel(const Game& g, int s) {
    const Spel& sp = g.spel;
    const int modus = sp.ruilstand[4];
    if (modus == ruilmodus::geen || s < 1 || s > kVelden) return 0;
    // A first rent entry of zero means the square cannot be owned.
    if (g.bord.huur[s][0] == 0) return 0;
    const int eigenaar = sp.eigenaar[s];
    if (eigenaar < 1 || eigenaar > sp.aantal() || sp.huizen[s] != 0) return 0;
    const bool eigen = eigenaar == sp.beurt;
    // A street that changes hands in a trade leaves no buildings behind on its group; only
    // property given away in debt may come from a group with buildings on its other streets.
    if (modus != ruilmodus::weggeven && groepshuizen(g.bord, sp, s) != 0) return 0;
    switch (modus) {
        case ruilmodus::gewenst:
            return eigen ? 0 : sp.beurt;
        case ruilmodus::geven:
            return eigen ? sp.ruilpartner : 0;
        case ruilmodus::verzoek:
            // The computer's own street is the one marked for the computer; its owner is the
            // person who is answering.
            if (!eigen) return 0;
            for (int t = 1; t <= kVelden; ++t)
                if (t != s && sp.ruilmerk[t] == sp.beurt) return sp.eigenaar[t];
            return 0;
        case ruilmodus::weggeven:
            return eigen ? sp.schuldeiser : 0;
        default:
            // The antwoord mode chooses nothing.
            return 0;
    }
}

void markeer(Game& g, Bediening& bed, int s, int p) {
    if (s < 1 || s > kVelden) return;
    g.spel.ruilmerk[s] = int16_t(p);
    // Both arrays are written together, so the board's labels match ruilmerk.
    bed.ruilblok[s] = int16_t(p);
}

void wisMarkeringen(Game& g, Bediening& bed) {
    g.spel.ruilmerk.fill(0);
    bed.ruilblok.fill(0);
}

int eindigSelectie(Game& g, Bediening& bed) {
    Spel& sp = g.spel;
    // The mode is read before anything is reset, so the value returned is the mode that ended.
    const int modus = sp.ruilstand[4];
    wisMarkeringen(g, bed);
    for (int i = 0; i < 3; ++i) {
        bed.knop(kBewaard[i]).zichtbaar = sp.ruilstand[size_t(i + 1)] != 0;
        // Each restored button has its saved state zeroed, ready for the next selection.
        sp.ruilstand[size_t(i + 1)] = 0;
    }
    bed.ruiltekst.clear();
    bed.ruiltekst2.clear();
    bed.ruiltekstZichtbaar = false;
    bed.ruiltekst2Zichtbaar = false;
    for (Knop k : {Knop::volgenderuilknop, Knop::annuleerruilknop, Knop::ruilvoorstelknop})
        bed.knop(k).zichtbaar = false;
    bed.tekstveld1 = sp.bewaardetekst;
    // In mode 5 the message stays opaque and framed. Mode 3 returns before ruilstand(4) is
    // cleared, so that mode stays set.
    if (modus != ruilmodus::weggeven) {
        bed.tekstveld1Ondoorzichtig = false;
        bed.tekstveld1Rand = false;
        if (modus == ruilmodus::verzoek) return modus;
    }
    sp.ruilstand[4] = ruilmodus::geen;
    return modus;
}
