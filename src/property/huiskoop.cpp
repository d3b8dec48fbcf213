/*
 * Runs the house dialog's model: the constructor picks buy or sell mode and the groups to offer,
 * dingdong fills the three rows for the group shown, and koopClick changes the player's cash and
 * the street's building level at once. After each change it redraws through zetLabel1 and
 * dingdong. Each row's button is enabled by the even-building rules, and koopClick refuses a click
 * on a row that is not enabled.
 */
#include "property/huiskoop.h"

#include "property/bouwregels.h"
#include "state/bordregels.h"
#include "state/game.h"
#include "text/boodschap.h"

#include <algorithm>

namespace {

constexpr int32_t kGroen = 0x008000;  // 0x00BBGGRR of RGB(0, 128, 0)
constexpr int32_t kGrijs = 0x808080;
// Red in the same 0x00BBGGRR order: the low byte holds red.
constexpr int32_t kRood = 0x0000FF;

// Sounds play only when the player has them on.
void speelaf(const Game& g, Scherm& scherm, const QString& geluid) {
    // Any setting other than 1 keeps the dialog silent.
    if (g.inst.geluid == 1) scherm.speelaf(geluid, g.inst.volume);
}

QString metHoofdletter(QString tekst) {
    // An empty text comes back unchanged.
    if (!tekst.isEmpty()) tekst[0] = tekst[0].toUpper();
    return tekst;
}

}  // namespace

std::vector<int> groepstraten(const Game& g, int groep) {
    std::vector<int> straten;
    // Groups outside 1..8 give an empty list, so every row stays hidden.
    if (groep < 1 || groep > 8) return straten;
    for (int s = stretchBegin(groep); s <= stretchEinde(groep); ++s)
        if (isStraat(g.bord, s)) straten.push_back(s);
    return straten;
}

Huiskoop::Huiskoop(Game& g, Scherm& scherm) : g_(g), scherm_(scherm) {
    const Spel& sp = g.spel;
    // Any mode other than 1 buys.
    modus_ = sp.venstermodus == 1 ? Modus::verkopen : Modus::kopen;
    const bool kopen = modus_ == Modus::kopen;
    venstertitel = boodschap(g, kopen ? 274 : 285);
    command1 = g.taal.regel(128);
    zetLabel1();

    const int p = sp.beurt;
    for (int groep = 1; groep <= 8; ++groep) {
        bool aangeboden = false;
        if (kopen) {
            const int s = eerstestraat(groep);
            // Buy mode offers a group only when the player owns its first street and groepcompleet
            // reports the group complete.
            aangeboden = sp.eigenaar[s] == p && groepcompleet(g.bord, sp, s) == 1;
        } else {
            // Sell mode offers a group when any of its squares owned by the player carries a
            // building.
            for (int s = stretchBegin(groep); s <= stretchEinde(groep); ++s)
                aangeboden = aangeboden || (sp.eigenaar[s] == p && sp.huizen[s] > 0);
        }
        if (!aangeboden) continue;
        groepen.push_back(groep);
        combo1.push_back(g.bord.naamvorm == 2 ? g.bord.groepnaam[size_t(groep)]
                                              : g.taal.regel(99 + groep));
    }
    // With nothing to offer, the dialog closes at once and combo1Index stays -1, so groep() gives
    // 0 and no row is shown.
    if (groepen.empty()) {
        gesloten = true;
        return;
    }
    // The first group offered is shown when the dialog opens.
    dingdong(0);
    focus = Focus::combo1;
}

int Huiskoop::groep() const {
    return combo1Index >= 0 && combo1Index < int(groepen.size()) ? groepen[size_t(combo1Index)] : 0;
}

void Huiskoop::zetLabel1() {
    const int p = g_.spel.beurt;
    label1 = boodschap(g_, 275, g_.spel.spelernaam[size_t(p)],
                       geldtekst(g_, g_.spel.spelergeld[size_t(p)]));
}

void Huiskoop::dingdong(int index) {
    // An index outside the list keeps the group already shown.
    if (index < 0 || index >= int(groepen.size())) return;
    combo1Index = index;
    const int groep = groepen[size_t(index)];
    const bool kopen = modus_ == Modus::kopen;
    const Spel& sp = g_.spel;
    shape2 = groepkleur(groep);
    prijs = boodschap(g_, kopen ? 278 : 279) + u' ' +
            geldtekst(g_, kopen ? huisprijs(groep) : huisprijs(groep) / 2.0);

    const std::vector<int> straten = groepstraten(g_, groep);
    for (size_t i = 0; i < rijen.size(); ++i) {
        Rij& r = rijen[i];
        // Every row is reset first, so a group with two streets leaves the third row hidden with
        // straat 0.
        r = Rij{};
        if (i >= straten.size()) continue;
        const int s = straten[i];
        const int niveau = sp.huizen[size_t(s)];
        r.zichtbaar = true;
        r.straat = s;
        r.straatje = g_.bord.straatnaam[size_t(s)];
        // A name of 23 characters or more drops to 8 point.
        r.straatjePunt = r.straatje.size() >= 23 ? 8 : 10;
        // The level is clamped to 0..5 before it indexes bouwtekst.
        r.huisje = metHoofdletter(g_.bord.bouwtekst[size_t(std::clamp(niveau, 0, 5))]);
        r.huisjeKleur = niveau == 0 ? kGrijs : niveau == 5 ? kRood : kGroen;
        if (kopen) {
            // At level 4 the button gets its own text; the next building there makes level 5, the
            // level shown in red.
            r.koop = boodschap(g_, niveau == 4 ? 277 : 276);
            // The even-building rules decide which buttons are enabled, so only the streets
            // allowed to grow or shrink next can be clicked.
            r.koopEnabled = gelijkBijbouwen(g_.bord, sp, s);
        } else {
            r.koop = boodschap(g_, niveau == 5 ? 284 : 283);
            r.koopEnabled = gelijkAfbreken(g_.bord, sp, s);
        }
    }
}

void Huiskoop::combo1Click(int index) {
    dingdong(index);
}

void Huiskoop::koopClick(int rij) {
    if (gesloten || rij < 0 || rij >= int(rijen.size())) return;
    const Rij& r = rijen[size_t(rij)];
    // A disabled button takes no click, whatever sends it.
    if (!r.zichtbaar || !r.koopEnabled || r.straat == 0) return;
    const int s = r.straat;
    const int groep = this->groep();
    Spel& sp = g_.spel;
    float& kas = sp.spelergeld[size_t(sp.beurt)];
    if (modus_ == Modus::kopen) {
        // The buy checks run in order: the bank's supply, then cash, then a mortgage on the
        // street. Each refusal shows its message and changes nothing.
        switch (voorraadVoor(sp, s)) {
            case VoorraadGrens::hotelsOp:
                scherm_.bericht(boodschap(g_, 280), g_.bord.titel, Knoppen::Ok, Icoon::Fout);
                return;
            case VoorraadGrens::huizenOp:
                scherm_.bericht(boodschap(g_, 281), g_.bord.titel, Knoppen::Ok, Icoon::Fout);
                return;
            case VoorraadGrens::vrij:
                break;
        }
        // Cash equal to the price is enough and leaves 0.
        if (kas < float(huisprijs(groep))) {
            scherm_.bericht(boodschap(g_, 187), QString(), Knoppen::Ok, Icoon::Fout);
            return;
        }
        if (sp.hypotheek[size_t(s)] != 0) {
            scherm_.bericht(boodschap(g_, 282), QString(), Knoppen::Ok, Icoon::Fout);
            return;
        }
        kas -= float(huisprijs(groep));
        ++sp.huizen[size_t(s)];
        speelaf(g_, scherm_, QStringLiteral("Huizenbouw.wav"));
    } else {
        // Selling has no supply or cash check; the even-breaking rule behind koopEnabled is its
        // only limit.
        kas += float(huisprijs(groep) / 2.0);
        --sp.huizen[size_t(s)];
        speelaf(g_, scherm_, QStringLiteral("Huizenweg.wav"));
    }
    // The cash label and all rows are rebuilt, because one building changes which of the group's
    // other streets are enabled. Focus then moves to OK.
    zetLabel1();
    dingdong(combo1Index);
    focus = Focus::command1;
}

void Huiskoop::command1Click() {
    gesloten = true;
}
