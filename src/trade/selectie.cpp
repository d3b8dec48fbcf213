// The buttons of an open selection of squares: a person's proposal, the answer to a computer's
// request, and property given away in debt.

#include "property/ruilselectie.h"
#include "text/geldlezen.h"
#include "trade/ruilen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

void Ruilen::klik(int s) {
    const int doel = selectieDoel(k_.g, s);
    if (doel != 0) markeer(k_.g, k_.bed, s, doel);
}

Ruilen::Vervolg Ruilen::volgende() {
    Spel& sp = k_.g.spel;
    Bediening& bed = k_.bed;
    const int modus = sp.ruilstand[4];
    if (modus == ruilmodus::geen || modus == ruilmodus::antwoord) return Vervolg::niets;
    // A box that holds no amount, a negative one or more than the give box takes is said so,
    // and the marks and boxes stay as they are for the player to put right. (Money goes the
    // other way with the other box; a positive amount to receive already makes the partner pay,
    // and one beyond the partner's cash is refused below.)
    const auto lees = [&](const QString& tekst, Focus vak, double grens) -> std::optional<double> {
        const Geldinvoer invoer = leesBedrag(k_.g, tekst);
        QString fout = geldinvoerMelding(k_.g, invoer, tekst);
        if (fout.isEmpty() && invoer.bedrag > grens) fout = teGrootBedragMelding(k_.g, grens);
        if (fout.isEmpty()) return invoer.bedrag;
        k_.scherm.bericht(fout, k_.titel(), Knoppen::Ok, Icoon::Fout);
        bed.focus = vak;
        return std::nullopt;
    };
    const auto geven = bed.ruiltekstZichtbaar
                           ? lees(bed.ruiltekst, Focus::ruiltekst, kGrootsteGeefbedrag)
                           : std::optional<double>(0);
    if (!geven) return Vervolg::niets;
    const auto krijgen = bed.ruiltekst2Zichtbaar ? lees(bed.ruiltekst2, Focus::ruiltekst2,
                                                        std::numeric_limits<double>::infinity())
                                                 : std::optional<double>(0);
    if (!krijgen) return Vervolg::niets;
    if (bed.ruiltekstZichtbaar && sp.ruilpartner >= 1 && sp.ruilpartner <= kMaxSpelers) {
        const double verschil = std::clamp(std::nearbyint(*geven - *krijgen), -32768.0, 32767.0);
        sp.ruilgeld[size_t(sp.ruilpartner)] = int16_t(verschil);
    }
    switch (modus) {
        case ruilmodus::weggeven:
            return Vervolg::weggeefVoorstel;
        case ruilmodus::verzoek:
            // The person answered the computer's request: the handover judges it.
            sp.ruilstand[4] = ruilmodus::antwoord;
            return Vervolg::overdracht;
        default:
            return voorstelVerder();
    }
}

Ruilen::Vervolg Ruilen::annuleer() {
    if (k_.g.spel.ruilstand[4] == ruilmodus::geen) return Vervolg::niets;
    // A request of a computer that the person turned down: its turn goes on.
    if (eindigSelectie(k_.g, k_.bed) == ruilmodus::verzoek) return Vervolg::overdracht;
    return Vervolg::niets;
}
