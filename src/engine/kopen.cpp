// The action button koopja: buying the square a person landed on, or paying the jail fine.
// In debt it declares bankruptcy, which belongs to debt resolution.

#include "engine/beurtverloop.h"
#include "state/bordregels.h"
#include "state/landingregels.h"
#include "state/tellers.h"
#include "text/boodschap.h"

void Beurtverloop::koop() {
    Spel& sp = g_.spel;
    FrmMain& frm = g_.frm;
    if (sp.schuldmodus == schuldmodus::knoppen) {
        naGeldnood(geldnood_.faillietVerklaren());
        return;
    }
    if (sp.spelbezig != 1) return;
    const int b = sp.beurt;
    if (b < 1 || b > sp.aantal()) return;

    if (sp.spelerplek[b] != kInDeCel) {
        const int s = sp.spelerplek[b];
        const float prijs = g_.bord.prijs[s];
        // The offer is only open on an unowned square that can be bought.
        if (prijs == 0 || sp.eigenaar[s] != 0) return;
        if (sp.spelergeld[b] < prijs) {
            scherm_.bericht(boodschap(g_, 187), QString(), Knoppen::Ok, Icoon::Fout);
            // The offer stays, but Enter should now carry the turn on rather than ask again.
            if (bed_.knop(Knop::volgendeknop).zichtbaar) bed_.focus = Focus::volgendeknop;
            return;
        }
        sp.spelergeld[b] -= prijs;
        sp.eigenaar[s] = b;
        sp.hypotheek[s] = 0;
        sp.huizen[s] = 0;
        speelaf(QStringLiteral("Kopen.wav"));
        bed_.tekstveld1 = boodschap(g_, 190, g_.bord.straatnaam[s], geldtekst(g_, prijs));
        bed_.knop(Knop::koopja).zichtbaar = false;
        if (bed_.knop(Knop::volgendeknop).zichtbaar) bed_.focus = Focus::volgendeknop;
        scherm_.vernieuw();
        return;
    }

    if (sp.spelergeld[b] < kCelboete) {
        if (frm.geendubbel == 0) {
            scherm_.bericht(boodschap(g_, 187), QString(), Knoppen::Ok, Icoon::Geen);
            return;
        }
        frm.celboete = 1;
        scherm_.bericht(boodschap(g_, 188), QString(), Knoppen::Ok, Icoon::Geen);
        sp.spelerplek[b] = kGevangenis;
        sp.celbeurten[b] = 0;
        frm.geendubbel = 0;
        sp.schuld = kCelboete;
        sp.schuldeiser = kBank;
        scherm_.vernieuw();
        rood();
        return;
    }
    sp.spelergeld[b] -= kCelboete;
    telOp(sp.potgeld, kCelboete);
    uitDeGevangenis();
}
