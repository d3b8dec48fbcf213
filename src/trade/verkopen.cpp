// Selling a street: the title-deed window in its sale mode, then the price and buyer windows.

#include "property/kaartjes.h"
#include "property/ruilselectie.h"
#include "state/bordregels.h"
#include "trade/ruilen.h"
#include "trade/verkoop.h"

// Uses the same test as the sale button and stops at the first square that qualifies.
bool Ruilen::kanVerkopen() const {
    const Spel& sp = k_.g.spel;
    const int v = sp.beurt;
    for (int s = 1; s <= kVelden; ++s)
        if (sp.eigenaar[size_t(s)] == v && sp.huizen[size_t(s)] == 0 &&
            groepshuizen(k_.g.bord, sp, s) == 0)
            return true;
    return false;
}

// These hooks are shared by the buyer window opened here and by verkoopVanElders, and neither of
// them gets an elders hook from this function.
Verkoop::Gevolgen Ruilen::verkoopgevolgen() {
    Verkoop::Gevolgen gevolgen;
    gevolgen.speelaf = [this](const QString& geluid) { k_.speelaf(geluid); };
    gevolgen.geldWaarnemer = [this](bool begin) { meld(begin); };
    gevolgen.verkocht = [this] {
        k_.bed.tekstveld1.clear();
        k_.scherm.vernieuw();
    };
    return gevolgen;
}

void Ruilen::richtVerkoopIn(Kaartjes& kaartjes) {
    kaartjes.straatVerkopen = [this] {
        Straatkoopgeld prijs(k_.g, k_.scherm, [this] {
            Verkoop::Gevolgen gevolgen = verkoopgevolgen();
            // Only the window opened on this board passes its chosen buyer on to the host.
            // verkoopVanElders sells locally.
            gevolgen.elders = verkoopElders;
            Verkoop koper(k_.g, k_.scherm, k_.stoelen, gevolgen);
            k_.scherm.toon(koper);
        });
        k_.scherm.toon(prijs);
    };
}

bool Ruilen::verkoopVanElders(int s, int koper, int prijs, Scherm& naarVerkoper) {
    Spel& sp = k_.g.spel;
    // verkoopdata is cleared before and after so the window sees only this square and price. For
    // example, with s 12, buyer 3 and price 150, it clicks button 3 and returns whether the square
    // was sold.
    sp.verkoopdata.fill(0);
    sp.verkoopdata[2] = int16_t(s);
    sp.verkoopdata[4] = int16_t(prijs);
    Verkoop venster(k_.g, naarVerkoper, k_.stoelen, verkoopgevolgen());
    venster.knopClick(koper);
    sp.verkoopdata.fill(0);
    return venster.isVerkocht;
}
