/*
 * Turns a typed price into whole board units and runs the two windows of a street sale.
 * Straatkoopgeld stores the price in `verkoopdata`(4) and then calls `kiesKoper`. Verkoop offers
 * square `verkoopdata`(2) at that price to the other players, asks the chosen buyer's seat, and
 * moves the cash and the square. Verkoop's constructor reads both slots for its label, so the
 * price must be stored before the buyer window is built.
 */
#include "trade/verkoop.h"

#include "state/game.h"
#include "text/boodschap.h"
#include "text/geldlezen.h"
#include "trade/ruilregels.h"

#include <cmath>

namespace {

QString naam(const Game& g, int p) {
    return g.spel.spelernaam[size_t(p)];
}

}  // namespace

std::optional<int> verkoopprijs(const Game& g, const QString& tekst) {
    const Geldinvoer invoer = leesBedrag(g, tekst);
    // Written as a negation so that a bedrag which compares false with everything, such as NaN, is
    // refused as well.
    if (!invoer.goed() || !(invoer.bedrag >= 1)) return std::nullopt;
    // A geldfactor of zero counts as 1 so there is no division by zero. With factor 10, a typed
    // 2509.8 becomes floor 2509, then 250.9, then 251 units.
    const double factor = g.inst.geldfactor == 0 ? 1 : g.inst.geldfactor;
    const double prijs = std::nearbyint(std::floor(invoer.getypt) / factor);
    // A price is kept in 16 bits; anything larger is no price anybody can be asked.
    if (prijs > 32767) return std::nullopt;
    return int(prijs);
}

// --- The price window ------------------------------------------------------------------------

Straatkoopgeld::Straatkoopgeld(Game& g, Scherm& scherm, std::function<void()> kiesKoper)
    : g_(g), scherm_(scherm), kiesKoper_(std::move(kiesKoper)) {
    const Spel& sp = g.spel;
    // The window mode at construction is kept so that activate can restore it whenever the window
    // becomes active again.
    venstermodus_ = sp.venstermodus;
    venstertitel = boodschap(g, 328);
    const int s = sp.verkoopdata[2];
    label1 = boodschap(g, 325, naam(g, sp.beurt),
                       s >= 1 && s <= kVelden ? g.bord.straatnaam[size_t(s)] : QString());
    label2 = g.inst.valuta;
    command1 = g.taal.regel(128);
}

void Straatkoopgeld::activate() {
    g_.spel.venstermodus = int16_t(venstermodus_);
}

void Straatkoopgeld::command1Click() {
    const auto prijs = verkoopprijs(g_, text1);
    if (!prijs) {
        // On a bad price the box is emptied and the window stays open for another try.
        text1.clear();
        scherm_.bericht(boodschap(g_, 326), QString(), Knoppen::Ok, Icoon::Fout);
        return;
    }
    // The price is stored before kiesKoper runs because the buyer window reads it when it is
    // built. Hiding comes first, and gesloten is only set once the buyer window has returned.
    g_.spel.verkoopdata[4] = int16_t(*prijs);
    verborgen = true;
    if (verberg) verberg();
    if (kiesKoper_) kiesKoper_();
    gesloten = true;
}

// --- The buyer window ------------------------------------------------------------------------

Verkoop::Verkoop(Game& g, Scherm& scherm, Stoelen& stoelen, Gevolgen gevolgen)
    : g_(g), scherm_(scherm), stoelen_(stoelen), gevolgen_(std::move(gevolgen)) {
    const Spel& sp = g.spel;
    const int s = sp.verkoopdata[2];
    venstertitel = boodschap(g, 328);
    label1 = boodschap(g, 352, naam(g, sp.beurt),
                       s >= 1 && s <= kVelden ? g.bord.straatnaam[size_t(s)] : QString(),
                       geldtekst(g, sp.verkoopdata[4]));
    knop[0] = g.taal.regel(357);
    knopZichtbaar[0] = true;
    for (int i = 1; i <= kMaxSpelers; ++i) {
        knop[size_t(i)] = naam(g, i);
        // Only players in the game other than the seller can be chosen as buyer.
        knopZichtbaar[size_t(i)] = i <= sp.aantal() && i != sp.beurt;
    }
}

void Verkoop::knopClick(int b) {
    // Invisible buttons and clicks after closing are ignored. Button 0 closes the window without a
    // sale.
    if (b < 0 || b > kMaxSpelers || !knopZichtbaar[size_t(b)] || gesloten) return;
    if (b == 0) {
        gesloten = true;
        return;
    }
    Spel& sp = g_.spel;
    const int s = sp.verkoopdata[2];
    const int prijs = sp.verkoopdata[4];
    // The seller must still own the square at the moment of the click. Otherwise the window
    // closes.
    if (s < 1 || s > kVelden || sp.eigenaar[size_t(s)] != sp.beurt) {
        gesloten = true;  // nothing (left) to sell
        return;
    }
    // A buyer who is short of cash is named in a message, and the window stays open so another
    // buyer can be picked.
    if (sp.spelergeld[size_t(b)] < prijs) {
        scherm_.bericht(boodschap(g_, 327, naam(g_, b)), QString(), Knoppen::Ok, Icoon::Fout);
        sp.venstermodus = 0;
        return;
    }
    // When the hook reports that the host took the sale, nothing changes here and the window
    // closes. When it reports false, the sale goes on locally.
    if (gevolgen_.elders && gevolgen_.elders(s, b, prijs)) {
        gesloten = true;
        return;
    }
    const QString titel = g_.bord.titel;
    // The buyer's seat decides: a person is asked, a computer weighs the price.
    Stoel& koper = stoelen_(b);
    const QString vraag = boodschap(g_, 355, naam(g_, b), g_.bord.straatnaam[size_t(s)],
                                    geldtekst(g_, prijs), naam(g_, sp.beurt));
    const bool koopt = koper.kooptStraat(g_, b, s, prijs, vraag);
    if (koper.isComputer()) {
        // A computer's refusal is reported and leaves the window open for another buyer. A
        // person's refusal returns without a message.
        if (!koopt) {
            scherm_.bericht(boodschap(g_, 353, naam(g_, b)), titel, Knoppen::Ok, Icoon::Informatie);
            return;
        }
        verkoopAan(b);
        scherm_.bericht(boodschap(g_, 354, naam(g_, b)), titel, Knoppen::Ok, Icoon::Informatie);
    } else {
        if (!koopt) return;
        verkoopAan(b);
        scherm_.bericht(boodschap(g_, 356), QString(), Knoppen::Ok, Icoon::Geen);
    }
    if (gevolgen_.verkocht) gevolgen_.verkocht();
    gesloten = true;
}

void Verkoop::verkoopAan(int b) {
    Spel& sp = g_.spel;
    const int s = sp.verkoopdata[2];
    const int prijs = sp.verkoopdata[4];
    // geldWaarnemer brackets the exchange with true and false. At price 200, a seller with 1000
    // ends with 1200 and a buyer with 500 ends with 300.
    if (gevolgen_.geldWaarnemer) gevolgen_.geldWaarnemer(true);
    sp.spelergeld[size_t(sp.beurt)] += float(prijs);
    sp.spelergeld[size_t(b)] -= float(prijs);
    sp.eigenaar[size_t(s)] = b;
    if (gevolgen_.geldWaarnemer) gevolgen_.geldWaarnemer(false);
    isVerkocht = true;
    if (gevolgen_.speelaf) gevolgen_.speelaf(QStringLiteral("ruilen.wav"));
}
