/*
 * Builds the property overview's model from the game once, then redraws only the owner-dependent
 * parts when another owner is picked. The constructor fills the texts, the owner list, the group
 * headings and one Veld per ownable square, told apart by its rents. teken sets each Veld's style
 * and building text for keuze_.
 */
#include "property/eigendomzie.h"

#include "state/bordregels.h"
#include "state/game.h"
#include "text/boodschap.h"

#include <algorithm>

namespace {

// Heading colours of the groups, 0x00BBGGRR.
constexpr int32_t rgb(int r, int g, int b) {
    // Red goes in the low byte and blue in the third: rgb(255, 128, 0) packs to 0x000080FF.
    return int32_t(r | (g << 8) | (b << 16));
}
constexpr int32_t kKopKleur[9] = {0,
                                  rgb(192, 0, 192),
                                  rgb(128, 255, 255),
                                  rgb(255, 0, 255),
                                  rgb(255, 128, 0),
                                  rgb(255, 0, 0),
                                  rgb(255, 255, 0),
                                  rgb(0, 192, 0),
                                  rgb(0, 0, 255)};

}  // namespace

Eigendomzie::Eigendomzie(const Game& g) : g_(g) {
    // The English lines hold term tokens; shown raw they would read "<property>".
    venstertitel = boodschap(g, 270);
    label1 = boodschap(g, 271);
    command1 = g.taal.regel(128);
    combo1 << boodschap(g, 272);
    const int n = std::min(g.spel.aantal(), kMaxSpelers);
    for (int p = 1; p <= n; ++p)
        combo1 << g.spel.spelernaam[size_t(p)];

    for (int groep = 1; groep <= 8; ++groep) {
        koppen[size_t(groep)].tekst =
            g.bord.naamvorm == 2 ? g.bord.groepnaam[size_t(groep)] : g.taal.regel(99 + groep);
        koppen[size_t(groep)].kleur = kKopKleur[groep];
    }

    const Bord& b = g.bord;
    // Each call walks every square, so velden ends up holding streets, then stations, then
    // utilities, each in square order.
    auto voegToe = [&](Soort soort, auto past) {
        for (int s = 1; s <= kVelden; ++s) {
            if (!past(s)) continue;
            Veld v;
            v.veld = s;
            v.soort = soort;
            if (soort == Soort::straat) {
                v.groep = groepnummer(b, s);
                // A street where the board has none (an own variant's rents) goes with the
                // group its square belongs to.
                if (v.groep == 0) v.groep = std::clamp((s + 3) / 5, 1, 8);
            }
            v.naam = b.straatnaam[size_t(s)];
            v.klein = v.naam.size() > 17;
            velden.push_back(v);
        }
    };
    // A street has a nonzero second rent. Stations and utilities both have none and are told apart
    // by a first rent of 25 or 1; a square that passes none of the three tests gets no entry.
    voegToe(Soort::straat, [&](int s) { return b.huur[s][1] != 0; });
    voegToe(Soort::station, [&](int s) { return b.huur[s][1] == 0 && b.huur[s][0] == 25; });
    voegToe(Soort::bedrijf, [&](int s) { return b.huur[s][1] == 0 && b.huur[s][0] == 1; });

    // The list shows player 1 first and then the player on turn.
    combo1Click(1);
    // The second call overrides the first. When beurt falls outside the list, combo1Click ignores
    // it and player 1 stays chosen.
    combo1Click(g.spel.beurt);
}

void Eigendomzie::combo1Click(int index) {
    if (index < 0 || index >= combo1.size()) return;
    keuze_ = index;
    teken();
}

void Eigendomzie::teken() {
    const Spel& sp = g_.spel;
    for (Veld& v : velden) {
        const int s = v.veld;
        v.gebouwen.clear();
        // Index 0 is the bank, which matches the unsold squares, since their owner is 0.
        if (sp.eigenaar[s] != keuze_) {
            v.stijl = Stijl::ander;
            continue;
        }
        v.stijl = sp.hypotheek[s] != 0 ? Stijl::hypotheek : Stijl::normaal;
        const int h = sp.huizen[s];
        if (v.soort == Soort::straat && h > 0 && h <= 5) {
            QString t = g_.bord.bouwtekst[size_t(h)];
            if (!t.isEmpty()) t[0] = t[0].toUpper();
            v.gebouwen = t;
        }
    }
}

std::vector<const Eigendomzie::Veld*> Eigendomzie::groep(int g) const {
    std::vector<const Veld*> r;
    for (const Veld& v : velden)
        if (v.soort == Soort::straat && v.groep == g) r.push_back(&v);
    return r;
}

std::vector<const Eigendomzie::Veld*> Eigendomzie::vanSoort(Soort s) const {
    std::vector<const Veld*> r;
    for (const Veld& v : velden)
        if (v.soort == s) r.push_back(&v);
    return r;
}

void openEigendomzie(const Game& g, Scherm& scherm) {
    // The model is a local, so it lives only as long as the toon call.
    Eigendomzie venster(g);
    scherm.toon(venster);
}
