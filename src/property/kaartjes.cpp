/*
 * Builds the title deed of a square and runs the deed window's model. eigendomsbewijs turns the
 * board's tables into the texts of a street, station or utility card. Kaartjes lists the squares
 * its mode allows and shows one card at a time through toonKaart. On OK it mortgages or redeems a
 * square, changing the game at once, or passes a square on to the sale's price window. The window
 * writes its mode back to venstermodus and clears it on Cancel, so callers read the outcome from
 * the game state once it closes. heeftHypotheekbaar and heeftHypotheek tell whether a player has a
 * square to mortgage or a mortgaged one.
 */
#include "property/kaartjes.h"

#include "property/bouwregels.h"
#include "property/schuldregels.h"
#include "state/bordregels.h"
#include "state/game.h"
#include "storage/linefile.h"
#include "text/boodschap.h"
#include "text/tweetalig.h"

namespace {

QString metHoofdletter(QString tekst) {
    // An empty text comes back unchanged.
    if (!tekst.isEmpty()) tekst[0] = tekst[0].toUpper();
    return tekst;
}

// The station card's row texts are printed on the card itself; an English game gets them in
// English rather than in Dutch.
const std::array<QString, 4>& stationteksten(const Game& g) {
    // Both arrays are built once, on the first call, and returned by reference.
    static const std::array<QString, 4> nl{QStringLiteral("Huur"), QStringLiteral("2 in bezit"),
                                           QStringLiteral("3 in bezit"),
                                           QStringLiteral("4 in bezit")};
    static const std::array<QString, 4> en{QStringLiteral("Rent"), QStringLiteral("2 owned"),
                                           QStringLiteral("3 owned"), QStringLiteral("4 owned")};
    // tweetaligNederlands decides the language of the station card's row texts.
    return tweetaligNederlands(g.inst) ? nl : en;
}

}  // namespace

Eigendomsbewijs eigendomsbewijs(const Game& g, int s) {
    Eigendomsbewijs k;
    // A square outside 1..kVelden gives a default card with veld 0 and empty texts.
    if (s < 1 || s > kVelden) return k;
    const Bord& b = g.bord;
    const auto v = size_t(s);
    k.veld = s;
    k.hypotheek = g.spel.hypotheek[v] == 1;
    k.stempel = boodschap(g, 316);
    k.prijsregel = boodschap(g, 312) + QStringLiteral(": ") + geldtekst(g, b.prijs[v]);
    k.kop = boodschap(g, 317);
    k.naam = b.straatnaam[v].toUpper();
    const int factor = g.inst.geldfactor;

    // A nonzero rent with one house marks a street; anything else is handled below as a station or
    // utility.
    if (b.huur[v][1] != 0) {
        k.soort = Eigendomsbewijs::Soort::straat;
        const qsizetype lengte = b.straatnaam[v].size();
        // Names over 23 characters get 10 point and names of 17 to 23 characters get 11 point, and
        // both sit lower. One name is kept at the default 14.
        if (lengte > 23) {
            k.naamPunt = 10;
            k.naamOmlaag = true;
        } else if (lengte > 16 && b.straatnaam[v] != u"Barteljorisstraat") {
            k.naamPunt = 11;
            k.naamOmlaag = true;
        }
        // The group is (s + 3) / 5 in integer division: square 7 gives 10 / 5, so group 2.
        k.kleur = groepkleur((s + 3) / 5);
        // With naamvorm 2 the group's name fills the city line, and with naamvorm 3 the street's
        // own city does. Any other form leaves it empty, so no line is shown.
        if (b.naamvorm == 2) k.stad = b.groepnaam[size_t((s + 3) / 5)].toUpper();
        if (b.naamvorm == 3) k.stad = b.straatstad[v].toUpper();
        k.valuta = g.inst.valuta;
        for (size_t i = 0; i < 6; ++i) {
            k.niveau[i] = b.bouwtekst[i];
            // Each rent is scaled by geldfactor: a rent of 10 with factor 2 shows 20.
            k.huur[i] = numberText(double(b.huur[v][i]) * factor);
        }
        // Only the hotel level is set in capitals, and the unbuilt level gets a capital first
        // letter.
        k.niveau[5] = k.niveau[5].toUpper();
        k.niveau[0] = metHoofdletter(k.niveau[0]);
        const int huis = huisprijs((s + 3) / 5);
        k.huisprijsTekst = boodschap(g, 318);
        k.huisprijs = geldtekst(g, huis);
        k.hotelprijsTekst = boodschap(g, 319);
        k.hotelprijs = geldtekst(g, huis);
        k.plusVier = boodschap(g, 320, {}, {}, {}, {}, QStringLiteral("geenhoofd"));
        k.verdubbeling = boodschap(g, 322);
        k.hypotheekTekst = boodschap(g, 321);
        k.hypotheekwaarde = geldtekst(g, hypotheekwaarde(b, s));
        // A street's card is complete here; the rest concerns stations and utilities only.
        return k;
    }

    // For a station or utility, a name of 18 characters or more takes 12 point.
    if (b.straatnaam[v].size() >= 18) k.naamPunt = 12;
    // A first rent entry of 1 marks a utility; any other value marks a station.
    if (b.huur[v][0] != 1) {
        // The station's figures are printed on the card, whatever the price table says.
        k.soort = Eigendomsbewijs::Soort::station;
        k.hypotheekregel = boodschap(g, 315, geldtekst(g, 100));
        k.valuta = g.inst.valuta;
        const auto& teksten = stationteksten(g);
        k.stationHuurkop = teksten[0];
        for (size_t i = 0; i < 3; ++i)
            k.stationAantal[i] = teksten[i + 1];
        const int huren[4] = {25, 50, 100, 200};
        // With factor 2 the station rents read 50, 100, 200 and 400.
        for (size_t i = 0; i < 4; ++i)
            k.stationHuur[i] = numberText(double(huren[i]) * factor);
    } else {
        k.soort = Eigendomsbewijs::Soort::bedrijf;
        // The utility's lines show 4 and 10 times the money factor, trimmed of padding.
        k.bedrijfEen = boodschap(g, 313, numberText(4.0 * factor).trimmed());
        // The card names the other utility: square 13 points to 29, and every other square points
        // to 13.
        const int ander = s == 13 ? 29 : 13;
        k.bedrijfTwee =
            boodschap(g, 314, b.straatnaam[size_t(ander)], numberText(10.0 * factor).trimmed());
        k.hypotheekregel = boodschap(g, 315, geldtekst(g, 75));
    }
    return k;
}

// Both helpers scan the squares in order and stop at the first match; they only read the game.
bool heeftHypotheekbaar(const Game& g, int p) {
    for (int s = 1; s <= kVelden; ++s)
        if (g.spel.eigenaar[s] == p && isKoopbaar(g.bord, s) && g.spel.hypotheek[s] == 0 &&
            g.spel.huizen[s] == 0)
            return true;
    return false;
}

bool heeftHypotheek(const Game& g, int p) {
    for (int s = 1; s <= kVelden; ++s)
        if (g.spel.eigenaar[s] == p && isKoopbaar(g.bord, s) && g.spel.hypotheek[s] == 1)
            return true;
    return false;
}

Kaartjes::Kaartjes(Game& g, Scherm& scherm) : g_(g), scherm_(scherm) {
    const Spel& sp = g.spel;
    openmodus = sp.venstermodus;
    venstertitel = boodschap(g, 323);
    label14 = boodschap(g, 310);
    command1 = g.taal.regel(128);
    command2 = g.taal.regel(114);
    command3 = boodschap(g, 311);

    const int p = sp.beurt;
    // Each mode lists its squares in square order. Mode 1 lists the player's unbuilt, unmortgaged
    // property and mode 2 their unbuilt mortgaged property. Mode 5 lists their property in a group
    // without buildings, and any other mode lists every square that can be owned.
    for (int s = 1; s <= kVelden; ++s) {
        const auto v = size_t(s);
        bool erbij = false;
        switch (openmodus) {
            case 1:
                erbij = isKoopbaar(g.bord, s) && sp.eigenaar[v] == p && sp.huizen[v] == 0 &&
                        sp.hypotheek[v] == 0;
                break;
            case 2:
                erbij = isKoopbaar(g.bord, s) && sp.eigenaar[v] == p && sp.huizen[v] == 0 &&
                        sp.hypotheek[v] == 1;
                break;
            case 5:
                erbij = p >= 1 && sp.eigenaar[v] == p && sp.huizen[v] == 0 &&
                        groepshuizen(g.bord, sp, s) == 0;
                break;
            default:
                erbij = isKoopbaar(g.bord, s);
                break;
        }
        if (!erbij) continue;
        velden.push_back(s);
        list1.push_back(g.bord.straatnaam[v]);
    }

    // Square 2 is the card shown when nothing else applies.
    int eerste = 2;
    if (openmodus == 5) {
        // With nothing to sell, the message is shown and venstermodus goes back to 0. openmodus 20
        // then makes activate close the window as well.
        if (velden.empty()) {
            scherm_.bericht(boodschap(g, 303, sp.spelernaam[size_t(std::max(0, int(p)))]),
                            QString(), Knoppen::Ok, Icoon::Fout);
            g_.spel.venstermodus = 0;
            openmodus = 20;
            gesloten = true;
            return;
        }
        command2Zichtbaar = true;
        label14 = boodschap(g, 304, sp.spelernaam[size_t(p)]);
        venstertitel = boodschap(g, 305);
    } else if (openmodus == 1 || openmodus == 2) {
        command2Zichtbaar = true;
        label14 = boodschap(g, openmodus == 1 ? 306 : 308);
        venstertitel = boodschap(g, openmodus == 1 ? 307 : 309);
    } else {
        // In the viewing mode the card shown is the one on the player's square, when that square
        // can be owned. list1Index stays -1 if the card shown is not in the list.
        const int plek = p >= 1 && p <= kMaxSpelers ? sp.spelerplek[size_t(p)] : 0;
        if (isKoopbaar(g.bord, plek)) eerste = plek;
        // The list starts on the card shown, so the arrow keys go on from there.
        for (size_t i = 0; i < velden.size(); ++i)
            if (velden[i] == eerste) list1Index = int(i);
    }
    toonKaart(eerste);
}

void Kaartjes::toonKaart(int s) {
    kaart = eigendomsbewijs(g_, s);
}

void Kaartjes::activate() {
    if (openmodus == 20) {
        gesloten = true;
        return;
    }
    lijstFocus = true;
    // Any mode other than 0 with a non-empty list selects its first entry.
    if (openmodus != 0 && !velden.empty()) list1Click(0);
}

void Kaartjes::list1Click(int index) {
    // Entries are told apart by their place in the list, so two squares of the same name each
    // show their own card.
    if (index < 0 || index >= int(velden.size())) return;
    list1Index = index;
    toonKaart(velden[size_t(index)]);
}

bool Kaartjes::vanSpeler(int s) const {
    // Ownership is checked again at OK time, against the current player.
    return g_.spel.eigenaar[size_t(s)] == g_.spel.beurt;
}

void Kaartjes::command1Click() {
    if (gesloten) return;
    Spel& sp = g_.spel;
    // The mode is written back to venstermodus, so after the window closes the caller can tell
    // what it was opened for.
    if (openmodus != 0) sp.venstermodus = int16_t(openmodus);
    const bool kiest = openmodus == 1 || openmodus == 2 || openmodus == 5;
    // Without a selection, OK does nothing and the window stays open.
    if (kiest && list1Index < 0) return;  // nothing chosen yet
    const int s = kiest ? velden[size_t(list1Index)] : 0;
    float* kas =
        sp.beurt >= 1 && sp.beurt <= kMaxSpelers ? &sp.spelergeld[size_t(sp.beurt)] : nullptr;
    switch (openmodus) {
        case 1:
            // When the square is no longer the player's, the message is shown and the window still
            // closes.
            if (!vanSpeler(s) || !kas) {
                scherm_.bericht(boodschap(g_, 290), QString(), Knoppen::Ok, Icoon::Geen);
                break;
            }
            g_.prog.helppagina = 1;
            sp.hypotheek[size_t(s)] = 1;
            *kas += float(hypotheekwaarde(g_.bord, s));
            kaart.hypotheek = true;
            break;
        case 2: {
            // The redemption price comes from aflosprijs; cash equal to it is enough.
            const double kosten = aflosprijs(g_.bord, sp, s);
            if (!vanSpeler(s) || !kas) {
                scherm_.bericht(boodschap(g_, 290), QString(), Knoppen::Ok, Icoon::Geen);
                break;
            }
            if (double(*kas) < kosten) {
                scherm_.bericht(boodschap(g_, 291), QString(), Knoppen::Ok, Icoon::Geen);
                return;  // the window stays open for another choice
            }
            g_.prog.helppagina = 2;
            sp.hypotheek[size_t(s)] = 0;
            *kas -= float(kosten);
            kaart.hypotheek = false;
            break;
        }
        case 5:
            // The square goes into verkoopdata(2) before the window hides, because hiding ends the
            // dialog's loop and straatVerkopen finds the square there.
            sp.verkoopdata[2] = int16_t(s);
            verborgen = true;
            if (verberg) verberg();
            if (straatVerkopen) straatVerkopen();
            break;
        default:
            break;
    }
    gesloten = true;
}

void Kaartjes::command2Click() {
    g_.spel.venstermodus = 0;
    // Cancel clears every verkoopdata entry and resets venstermodus, so no mode or chosen square
    // outlives the window.
    g_.spel.verkoopdata.fill(0);
    gesloten = true;
}

void Kaartjes::command3Click() {
    // Without a callback the button does nothing; command3Enabled reports the same.
    if (eigendommenZien) eigendommenZien();
}
