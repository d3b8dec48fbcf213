// Bankruptcy: a player leaves the game, the possessions go to the creditor, the bank or the pot,
// and the last player left wins.

#include "property/faillissement.h"

#include "property/geldnood.h"
#include "property/ruilselectie.h"
#include "property/schuldregels.h"
#include "text/boodschap.h"

#include <cmath>

std::vector<int> draagBezitOver(const Bord& b, Spel& sp, int d, int c) {
    std::vector<int> ontvangen;
    // The receiver is decided once. A player receives only when faillietbank is 0 and c is another
    // seated player. The bank receives when faillietbank is 0 and c is neither such a player nor
    // 7, which includes c equal to d.
    const bool naarSpeler = sp.faillietbank == 0 && c >= 1 && c <= sp.aantal() && c != d;
    const bool naarBank = sp.faillietbank == 0 && !naarSpeler && c != 7;
    for (int s = 1; s <= kVelden; ++s) {
        if (sp.eigenaar[s] != d) continue;
        // Buildings go back to the bank; only a real creditor is paid for them.
        const float opbrengst = float(sp.huizen[s] * halvehuisprijs(b, s));
        sp.huizen[s] = 0;
        // A player creditor takes the square with its mortgage still on it. In every other case
        // the square goes back unowned and unmortgaged.
        if (naarSpeler) {
            sp.spelergeld[c] += opbrengst;
            sp.eigenaar[s] = c;
            ontvangen.push_back(s);
        } else {
            if (naarBank) sp.spelergeld[0] += opbrengst;
            sp.eigenaar[s] = 0;
            sp.hypotheek[s] = 0;
        }
    }
    // Cash moves after the squares, so a player creditor ends up with d's cash plus the building
    // proceeds. With faillietbank 1, d's cash is simply wiped.
    if (naarSpeler) {
        sp.spelergeld[c] += sp.spelergeld[d];
        sp.spelergeld[d] = 0;
    } else if (naarBank) {
        sp.spelergeld[0] += sp.spelergeld[d];
        sp.spelergeld[d] = 0;
        sp.bankNaarPot();
    } else if (sp.faillietbank == 1) {
        sp.spelergeld[d] = 0;
    }
    // Owing all players, the cash leaves the game with its owner.
    return ontvangen;
}

// This must run after draagBezitOver. Any square still owned by d would otherwise pass to the
// player who takes over number d.
void verwijderSpeler(Spel& sp, int d) {
    const int n = sp.aantal();
    sp.dubbelteller = 0;
    // Each array shifts down one slot, and sp.beurt is left alone, so it now names the player who
    // came after d. For example, removing 2 of 4 makes the old 3 number 2 and the old 4 number 3.
    if (d != n) {
        for (int i = d; i < n; ++i) {
            sp.spelerkleur[i] = sp.spelerkleur[i + 1];
            sp.spelernaam[i] = sp.spelernaam[i + 1];
            sp.spelergeld[i] = sp.spelergeld[i + 1];
            sp.leenschuld[i] = sp.leenschuld[i + 1];
            sp.spelerplek[i] = sp.spelerplek[i + 1];
            sp.celbeurten[i] = sp.celbeurten[i + 1];
            sp.computerspeler[i] = sp.computerspeler[i + 1];
            sp.strategie[i] = sp.strategie[i + 1];
            sp.vrijkaarten[i] = sp.vrijkaarten[i + 1];
        }
        for (int s = 1; s <= kVelden; ++s)
            if (sp.eigenaar[s] > d) --sp.eigenaar[s];
    } else {
        // Only when d held the last seat does the turn wrap to player 1 and a new round get
        // counted.
        sp.beurt = 1;
        ++sp.ronde;
    }
    sp.aantalspelers = QString::number(n - 1);
}

namespace {

QString naam(const Game& g, int p) {
    return p >= 0 && p <= kMaxSpelers + 1 ? g.spel.spelernaam[size_t(p)] : QString();
}

bool alleenComputers(const Spel& sp, Stoelen& stoelen) {
    for (int p = 1; p <= sp.aantal(); ++p)
        if (!stoelen.isComputer(p)) return false;
    return true;
}

}  // namespace

void Geldnood::toonOntvangen(const std::vector<int>& velden, int c) {
    for (int s : velden)
        k_.bed.ruilblok[size_t(s)] = int16_t(c);
    k_.scherm.vernieuw();
}

void Geldnood::meldWinnaar() {
    const Game& g = k_.g;
    // This is called with one player left, who after the shifting holds number 1.
    k_.speelaf(k_.isComputer(1) ? QStringLiteral("winnen.wav") : QStringLiteral("menswint.mp3"));
    k_.scherm.bericht(boodschap(g, 186, naam(g, 1)), QString(), Knoppen::Ok, Icoon::Geen);
}

GeldnoodUitkomst Geldnood::computerFaillissement() {
    Game& g = k_.g;
    Spel& sp = g.spel;
    const int d = sp.beurt;
    k_.speelaf(QStringLiteral("failliet.mp3"));
    // Giving up sets creditor 7 and no debt. The squares then go back unowned, and the cash is not
    // moved to anyone.
    if (g.frm.opgeven != 1) {
        k_.scherm.bericht(
            boodschap(g, 223, naam(g, d), geldtekst(g, sp.schuld), naam(g, sp.schuldeiser)),
            k_.titel(), Knoppen::Ok, Icoon::Waarschuwing);
    } else {
        k_.scherm.bericht(boodschap(g, 224, naam(g, d)), k_.titel(), Knoppen::Ok,
                          Icoon::Waarschuwing);
        sp.schuldeiser = 7;
        sp.schuld = 0;
    }
    g.frm.opgeven = 0;
    g.frm.celboete = 0;
    const int c = sp.schuldeiser;
    const std::vector<int> ontvangen = draagBezitOver(g.bord, sp, d, c);
    // With creditor 7 and faillietbank not 1, no message follows the transfer.
    if (sp.faillietbank == 1) {
        info(boodschap(g, 185, naam(g, d)));
    } else if (c >= 1 && c <= kMaxSpelers) {
        toonOntvangen(ontvangen, c);
        info(boodschap(g, 182, naam(g, d), naam(g, c)));
    } else if (c == 0) {
        info(boodschap(g, sp.metpot == 1 ? 183 : 185, naam(g, d)));
    }
    wisMarkeringen(g, k_.bed);
    // The Spel arrays and the seats are shifted for the same d, so seat numbers keep matching
    // player numbers.
    verwijderSpeler(sp, d);
    k_.stoelen.verwijder(d);
    sp.verkoopdata[10] = 1;
    sp.schuld = 0;
    sp.schuldeiser = 0;
    if (sp.aantal() > 1) return gaVerder();
    meldWinnaar();
    return naFaillissement();
}

GeldnoodUitkomst Geldnood::faillietVerklaren() {
    Game& g = k_.g;
    Bediening& bed = k_.bed;
    Spel& sp = g.spel;
    // Only a person already put in debt by persoonInSchuld, which sets schuldmodus 1, can declare
    // bankruptcy, and only after answering Yes.
    if (sp.schuldmodus != 1) return GeldnoodUitkomst::niets;
    if (k_.scherm.bericht(boodschap(g, 180), QString(), Knoppen::JaNee, Icoon::Waarschuwing) !=
        Antwoord::Ja)
        return GeldnoodUitkomst::niets;
    meld(true);
    g.frm.celboete = 0;
    const int d = sp.beurt;
    const int c = sp.schuldeiser;
    // Nothing of the old turn may be pressed while the game moves on.
    for (Knop k : {Knop::volgendeknop, Knop::koopja, Knop::gooiknop})
        bed.knop(k).zichtbaar = false;
    const std::vector<int> ontvangen = draagBezitOver(g.bord, sp, d, c);
    // Each message names d; a2 carries the creditor's name where the text needs it.
    const auto bericht = [&](int n, Icoon icoon, const QString& a2 = {}) {
        k_.scherm.bericht(boodschap(g, n, naam(g, d), a2), k_.titel(), Knoppen::Ok, icoon);
    };
    if (sp.faillietbank == 1) {
        k_.speelaf(QStringLiteral("failliet.mp3"));
        bericht(184, Icoon::Waarschuwing);
        bericht(185, Icoon::Informatie);
    } else {
        // The debt text box is hidden during the messages and is shown again only after the
        // buttons are reset.
        bed.tekstveld1Zichtbaar = false;
        k_.speelaf(QStringLiteral("failliet.mp3"));
        bericht(181, Icoon::Waarschuwing);
        if (c >= 1 && c <= kMaxSpelers) {
            toonOntvangen(ontvangen, c);
            bericht(182, Icoon::Informatie, naam(g, c));
        } else if (c == 0 && sp.metpot == 1) {
            bericht(183, Icoon::Informatie);
        }
    }
    wisMarkeringen(g, bed);
    verwijderSpeler(sp, d);
    k_.stoelen.verwijder(d);
    k_.scherm.vernieuw();
    sp.schuldmodus = 0;
    // The turn buttons get their ordinary captions back, after persoonInSchuld had turned them
    // into bankruptcy and give-away buttons.
    bed.zetVolgende(VolgendeRol::volgende, g.taal);
    bed.knop(Knop::koopja).caption = g.taal.regel(111);
    bed.knop(Knop::gooiknop).caption = g.taal.regel(110);
    bed.tekstveld1.clear();
    bed.tekstveld1Ondoorzichtig = false;
    bed.tekstveld1Rand = false;
    // With only computers left, an end button is offered.
    if (alleenComputers(sp, k_.stoelen)) {
        KnopStand& einde = bed.knop(Knop::afsluitknop);
        einde.caption = g.taal.regel(113);
        einde.zichtbaar = true;
    }
    if (sp.aantal() == 1) meldWinnaar();
    bed.tekstveld1Zichtbaar = true;
    sp.verkoopdata[10] = 1;
    sp.schuld = 0;
    sp.schuldeiser = 0;
    return naFaillissement();
}
