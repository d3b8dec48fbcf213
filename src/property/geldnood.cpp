// Debt resolution: a player owes more than the cash in hand. A person chooses between raising
// money, giving property away and bankruptcy; a computer raises the money or gives property away
// by its own rules.

#include "property/geldnood.h"

#include "property/bouwregels.h"
#include "property/ruilselectie.h"
#include "property/schuldregels.h"
#include "state/bordregels.h"
#include "text/boodschap.h"

namespace {

QString naam(const Game& g, int p) {
    return p >= 0 && p <= kMaxSpelers + 1 ? g.spel.spelernaam[size_t(p)] : QString();
}

double geld(const Game& g, int p) {
    return g.spel.spelergeld[size_t(p)];
}

// Mortgages what d can mortgage, from square 40 down, until the cash exceeds the debt.
int hypotheekTotGenoeg(Game& g, int d) {
    int n = 0;
    for (int s = kVelden; s >= 1 && geld(g, d) <= g.spel.schuld; --s) {
        if (!kanHypotheek(g.bord, g.spel, d, s)) continue;
        zetHypotheek(g.bord, g.spel, d, s);
        ++n;
    }
    return n;
}

}  // namespace

GeldnoodUitkomst Geldnood::persoonInSchuld() {
    Game& g = k_.g;
    Spel& sp = g.spel;
    Bediening& bed = k_.bed;
    k_.speelaf(QStringLiteral("Geld tekort.mp3"));
    sp.schuldmodus = 1;
    const QString tekst =
        boodschap(g, 225, naam(g, sp.beurt), geldtekst(g, sp.schuld), naam(g, sp.schuldeiser));
    k_.scherm.bericht(tekst, g.taal.regel(226), Knoppen::Ok, Icoon::Waarschuwing);
    bed.tekstveld1 = tekst + u' ' + g.taal.regel(227);
    bed.tekstveld1Ondoorzichtig = true;
    bed.tekstveld1Rand = true;
    bed.tekstveld1Zichtbaar = true;
    bed.zetVolgende(VolgendeRol::doorgaan, g.taal);
    bed.knop(Knop::volgendeknop).zichtbaar = true;
    KnopStand& failliet = bed.knop(Knop::koopja);
    failliet.caption = g.taal.regel(126);
    failliet.zichtbaar = true;
    KnopStand& weggeven = bed.knop(Knop::gooiknop);
    weggeven.caption = g.taal.regel(127);
    weggeven.zichtbaar = sp.schuldeiser >= 1 && sp.schuldeiser <= kMaxSpelers;
    bed.focus = Focus::volgendeknop;
    meld(false);
    return GeldnoodUitkomst::persoonKiest;
}

GeldnoodUitkomst Geldnood::computerInSchuld() {
    Game& g = k_.g;
    Spel& sp = g.spel;
    const Bord& b = g.bord;
    const int d = sp.beurt;
    const int c = sp.schuldeiser;
    if (aantalVelden(sp, d) == 0) return computerFaillissement();
    const int reserve = hypotheekreserve(b, sp, d);
    const int bouw = bouwreserve(b, sp, d);

    // Mortgages alone will do.
    if (geld(g, d) + reserve > sp.schuld) {
        meldOpgebracht(Opgebracht::hypotheken, 0, hypotheekTotGenoeg(g, d));
        return gaVerder();
    }

    // Buildings first, evenly from the top, then mortgages.
    if (geld(g, d) + reserve + bouw > sp.schuld && (sp.schuld - reserve < 201 || reserve <= 0)) {
        int verkocht = 0;
        for (int niveau = 5; niveau >= 1; --niveau)
            for (int s = 1; s <= kVelden; ++s) {
                if (sp.eigenaar[s] != d || sp.huizen[s] != niveau) continue;
                verkoopGebouw(b, sp, d, s);
                ++verkocht;
                if (geld(g, d) > sp.schuld) {
                    meldOpgebracht(Opgebracht::gebouwen, verkocht, 0);
                    return gaVerder();
                }
            }
        meldOpgebracht(Opgebracht::beide, verkocht, hypotheekTotGenoeg(g, d));
        return gaVerder();
    }

    // To the bank or to all players: everything is sold and mortgaged, or it is not enough.
    if (c == 0 || c == 7) {
        for (int s = 1; s <= kVelden; ++s)
            while (sp.eigenaar[s] == d && sp.huizen[s] > 0)
                verkoopGebouw(b, sp, d, s);
        for (int s = 1; s <= kVelden; ++s)
            if (sp.eigenaar[s] == d && sp.hypotheek[s] == 0) zetHypotheek(b, sp, d, s);
        if (geld(g, d) > sp.schuld) {
            info(boodschap(g, 213, naam(g, d)));
            return gaVerder();
        }
        return computerFaillissement();
    }

    return computerGeeftWeg(reserve);
}

// The sound and the message of a computer that raised the money it owes.
void Geldnood::meldOpgebracht(Opgebracht soort, int verkocht, int hypotheken) {
    const Game& g = k_.g;
    const QString d = naam(g, g.spel.beurt);
    const QString c = naam(g, g.spel.schuldeiser);
    k_.speelaf(QStringLiteral("Hypotheek.wav"));
    switch (soort) {
        case Opgebracht::hypotheken:
            info(hypotheken == 1 ? boodschap(g, 207, d, c)
                                 : boodschap(g, 208, d, c, QString::number(hypotheken)));
            break;
        case Opgebracht::gebouwen:
            info(verkocht == 1 ? boodschap(g, 212, d, {}, {}, c)
                               : boodschap(g, 211, d, {}, QString::number(verkocht), c));
            break;
        case Opgebracht::beide:
            info(hypotheken == 1 ? boodschap(g, 209, d, {}, QString::number(verkocht), c)
                                 : boodschap(g, 210, d, QString::number(hypotheken),
                                             QString::number(verkocht), c));
            break;
    }
}

void Geldnood::meld(bool begin) {
    if (waarnemer) waarnemer(begin);
}

void Geldnood::info(const QString& tekst) {
    k_.scherm.bericht(tekst, k_.titel(), Knoppen::Ok, Icoon::Informatie);
}

GeldnoodUitkomst Geldnood::gaVerder() {
    meld(false);
    return GeldnoodUitkomst::verder;
}

GeldnoodUitkomst Geldnood::naFaillissement() {
    meld(false);
    return GeldnoodUitkomst::naFaillissement;
}

GeldnoodUitkomst Geldnood::rood() {
    meld(true);
    if (k_.g.frm.opgeven == 1) return computerFaillissement();
    if (!k_.computerAanZet()) return persoonInSchuld();
    const int d = k_.g.spel.beurt;
    const Schuldplan plan = k_.stoel(d).inSchuld(k_.g, d);
    switch (plan.soort) {
        case Schuldplan::Soort::volgensRegels:
            return computerInSchuld();
        case Schuldplan::Soort::stappen:
            return computerBrengtOp(plan.stappen);
        case Schuldplan::Soort::failliet:
            break;
    }
    return computerFaillissement();
}

// A computer raises the money in the steps its seat chose. Steps the rules do not allow (any
// more) are left out; when the cash then still falls short, it goes bankrupt.
GeldnoodUitkomst Geldnood::computerBrengtOp(const std::vector<Geldstap>& stappen) {
    Game& g = k_.g;
    Spel& sp = g.spel;
    const Bord& b = g.bord;
    const int d = sp.beurt;
    int verkocht = 0;
    int hypotheken = 0;
    for (const Geldstap& stap : stappen) {
        const int s = stap.veld;
        if (s < 1 || s > kVelden || sp.eigenaar[size_t(s)] != d) continue;
        if (stap.soort == Geldstap::Soort::gebouw) {
            if (sp.huizen[size_t(s)] <= 0 || !gelijkAfbreken(b, sp, s)) continue;
            verkoopGebouw(b, sp, d, s);
            ++verkocht;
        } else {
            if (!kanHypotheek(b, sp, d, s)) continue;
            zetHypotheek(b, sp, d, s);
            ++hypotheken;
        }
    }
    if (!(geld(g, d) > sp.schuld)) return computerFaillissement();
    // A player elsewhere raises the money on their own buttons and then pays: no steps here, and
    // nothing to tell.
    if (verkocht + hypotheken > 0)
        meldOpgebracht(verkocht == 0     ? Opgebracht::hypotheken
                       : hypotheken == 0 ? Opgebracht::gebouwen
                                         : Opgebracht::beide,
                       verkocht, hypotheken);
    return gaVerder();
}
