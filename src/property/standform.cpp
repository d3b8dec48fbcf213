/*
 * Builds the score window's texts once, when it is constructed. standwaarde values one player's
 * cash, squares and buildings. The constructor turns those amounts into money texts and ranks the
 * players by their totals. zetRegels sets the house-rule boxes from the running game's settings
 * and runs again on every click, so a box never stays changed. huizenBeschikbaar and
 * hotelsBeschikbaar subtract what stands on the board from the bank's stock.
 */
#include "property/standform.h"

#include "state/bordregels.h"
#include "state/game.h"
#include "text/boodschap.h"

#include <algorithm>
#include <cmath>

Standwaarde standwaarde(const Game& g, int speler) {
    Standwaarde w;
    const Spel& sp = g.spel;
    const Bord& b = g.bord;
    // An out-of-range player gets all zeros.
    if (speler < 1 || speler > kMaxSpelers) return w;
    w.geld = sp.spelergeld[size_t(speler)];
    // Redeeming costs the mortgage plus interest when interest is charged.
    const double f = sp.hypotheekrente == 1 ? 0.55 : 0.5;
    for (int s = 1; s <= kVelden; ++s) {
        if (sp.eigenaar[s] != speler) continue;
        const double prijs = b.prijs[s];
        w.straten += prijs;
        // Example: a mortgaged street priced 200 counts 200 - floor(110) = 90 when interest is
        // charged, and 100 when it is not.
        if (sp.hypotheek[s] != 0) w.straten -= std::floor(prijs * f);
        const int groep = groepnummer(b, s);
        // Squares with group 0 add no buildings. The integer halving matches halvehuisprijs.
        if (groep > 0) w.gebouwen += sp.huizen[s] * (huisprijs(groep) / 2);
    }
    return w;
}

int huizenBeschikbaar(const Spel& sp) {
    int n = 34;
    for (int s = 1; s <= kVelden; ++s)
        if (sp.huizen[s] < 5) n -= sp.huizen[s];
    return n;
}

int hotelsBeschikbaar(const Spel& sp) {
    int n = 13;
    for (int s = 1; s <= kVelden; ++s)
        if (sp.huizen[s] == 5) --n;
    return n;
}

namespace {

// A count as the game writes numbers: a blank where a plus sign would stand.
QString metTeken(int n) {
    // -3 becomes "-3"; 4 becomes " 4".
    return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n);
}

}  // namespace

Standform::Standform(const Game& g) : g_(g) {
    const Spel& sp = g.spel;
    venstertitel = g.taal.regel(335);
    kop[1] = g.taal.regel(351);
    kop[2] = g.taal.regel(336);
    kop[3] = boodschap(g, 337);
    kop[4] = boodschap(g, 338);
    kop[5] = g.taal.regel(339);
    command1 = boodschap(g, 128);

    // The clamp keeps every row index within rijen, which holds slots 1..kMaxSpelers.
    aantalRijen = std::clamp(sp.aantal(), 0, kMaxSpelers);
    for (int p = 1; p <= aantalRijen; ++p) {
        Rij& r = rijen[size_t(p)];
        r.zichtbaar = true;
        r.kleur = sp.spelerkleur[size_t(p)];
        r.naam = sp.spelernaam[size_t(p)];
        if (sp.computerspeler[size_t(p)] == 1)
            r.naam += QStringLiteral(" (") + g.taal.regel(330) + QStringLiteral(")");
        r.waarde = standwaarde(g, p);
        // All four texts come from the same Standwaarde, so the total text matches the three
        // parts.
        r.geld = geldtekst(g, r.waarde.geld);
        r.straten = geldtekst(g, r.waarde.straten);
        r.gebouwen = geldtekst(g, r.waarde.gebouwen);
        r.totaal = geldtekst(g, r.waarde.totaal());
    }
    // A player's place is one more than the number of strictly higher totals. Example: totals 500,
    // 800 and 800 give places 3, 1 and 1.
    for (int p = 1; p <= aantalRijen; ++p) {
        int hoger = 0;
        for (int q = 1; q <= aantalRijen; ++q)
            if (rijen[size_t(q)].waarde.totaal() > rijen[size_t(p)].waarde.totaal()) ++hoger;
        rijen[size_t(p)].plaats = hoger + 1;
    }

    label10 = g.taal.regel(331) + QStringLiteral(": ") + g.bord.titel;
    // Each row takes its caption from consecutive messages, in the order of kRegelRijen.
    for (size_t i = 0; i < regels.size(); ++i) {
        regels[i].rij = kRegelRijen[i];
        regels[i].caption = boodschap(g, 340 + int(i));
    }
    // Runs after the captions are set, so a box's state and its caption refer to the same slot.
    zetRegels();

    // The pot text is built only when the pot is in play. The stock texts are built only while
    // building is limited.
    potZichtbaar = sp.metpot == 1;
    if (potZichtbaar) label7 = boodschap(g, 332, geldtekst(g, sp.potgeld));
    voorraadZichtbaar = sp.onbeperktbouwen == 0;
    if (voorraadZichtbaar) {
        label8 = boodschap(g, 333) + QStringLiteral(":") + metTeken(huizenBeschikbaar(sp));
        label9 = boodschap(g, 334) + QStringLiteral(":") + metTeken(hotelsBeschikbaar(sp));
    }
}

void Standform::zetRegels() {
    const Spel& sp = g_.spel;
    // The order must match kRegelRijen. The second box is ticked when hypotheekrente is 0, the
    // reverse of its setting.
    const bool aan[7] = {sp.metpot == 1,          sp.hypotheekrente == 0,   sp.onbeperktbouwen == 1,
                         sp.stratenverdelen == 1, sp.wachtenmetbouwen == 1, sp.dubbelsalaris == 1,
                         sp.faillietbank == 1};
    for (size_t i = 0; i < regels.size(); ++i) {
        regels[i].aangevinkt = aan[i];
        regels[i].ingeschakeld = true;
    }
    // Waiting with building means nothing when every street is dealt at the start.
    if (sp.stratenverdelen == 1) regels[4].ingeschakeld = false;
}

void Standform::regelClick() {
    // Overwrites any change the click made with the running game's settings.
    zetRegels();
}
