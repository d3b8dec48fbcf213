// Landing on a square: the purchase offer or the computer's purchase, rent, the pot, taxes,
// go-to-jail and mortgaged squares. Cards are drawn in kaarten.cpp.

#include "engine/beurtverloop.h"
#include "property/schuldregels.h"
#include "state/bordregels.h"
#include "state/kaartregels.h"
#include "state/landingregels.h"
#include "state/tellers.h"
#include "storage/linefile.h"
#include "text/boodschap.h"

namespace {

// The running text grows piece by piece, one blank between two pieces. A game nobody sees
// keeps it empty.
void voegToe(const Game& g, QString& tekst, const QString& stuk) {
    if (g.prog.ongezien) return;
    tekst += QLatin1Char(' ');
    tekst += stuk;
}

}  // namespace

// Settles the square of the player on turn. It builds the running text and offers a purchase to a
// person, then landingSoort picks one step to carry out. A step that hands the turn to something
// else (debt, jail, a card move) returns false. In that case landen stops without calling
// landingKlaar.
void Beurtverloop::landen() {
    Spel& sp = g_.spel;
    const Bord& bord = g_.bord;
    const int b = sp.beurt;
    const int s = sp.spelerplek[b];
    const bool computer = isComputer(b);
    telOp(sp.bezoeken[s], 1);
    if (isStation(s)) speelaf(QStringLiteral("station.wav"));
    if (s == kElektriciteit) speelaf(QStringLiteral("Electriciteit.mp3"));
    if (s == kWaterleiding) speelaf(QStringLiteral("Waterleiding.wav"));

    const QString straat = bord.straatnaam[s];
    // Only an unowned square with a price can be offered; a price of 0 keeps the offer closed.
    const bool teKoop = sp.eigenaar[s] == 0 && bord.prijs[s] != 0;
    bool koopaanbod = false;
    QString tekst;
    // A computer gets no buy button, because its purchase is decided in computerKoopt below.
    if (computer) {
        tekst = boodschap(g_, 141, spelernaam(b), straat);
        if (sp.eigenaar[s] == b) voegToe(g_, tekst, boodschap(g_, 142, straat, spelernaam(b)));
    } else {
        tekst = boodschap(g_, 138, spelernaam(b), straat);
        if (teKoop) {
            voegToe(g_, tekst, boodschap(g_, 139, straat, geldtekst(g_, bord.prijs[s])));
            toonKnop(Knop::koopja, 111);
            koopaanbod = true;
        }
        if (sp.eigenaar[s] == b) voegToe(g_, tekst, boodschap(g_, 140, straat));
    }

    const Landing soort = landingSoort(bord, sp, b, s);
    // Only huurBetalen reads the card rent factor, and it clears the factor itself. Any other
    // landing clears it here, so it never reaches a later rent.
    if (soort != Landing::huur) g_.frm.kaartfactor = 0;
    bool gewoonEinde = true;
    switch (soort) {
        case Landing::koop:
            if (computer) gewoonEinde = computerKoopt(tekst);
            break;
        case Landing::huur:
            gewoonEinde = huurBetalen(tekst);
            break;
        case Landing::kans:
            gewoonEinde = kaartTrekken(kKansstapel, tekst);
            break;
        case Landing::fonds:
            gewoonEinde = kaartTrekken(kFondsstapel, tekst);
            break;
        case Landing::pot:
            gewoonEinde = potUitbetalen(tekst);
            break;
        case Landing::naarDeGevangenis:
            // Going to jail skips landingKlaar, so the text is put in place here, before the move.
            bed_.tekstveld1 = tekst;
            speelaf(QStringLiteral("Naar de gevangenis.wav"));
            k_.stoel(b).toon(boodschap(g_, 172), QString(), Icoon::Geen);
            naarGevangenis();
            gewoonEinde = false;
            break;
        case Landing::inkomstenbelasting:
        case Landing::extraBelasting:
            gewoonEinde = belastingBetalen(tekst);
            break;
        case Landing::hypotheek:
            // The owner of a mortgaged square gets nothing. Only the message is built, and the
            // landing ends the usual way.
            voegToe(g_, tekst, boodschap(g_, 149, straat, spelernaam(sp.eigenaar[s])));
            if (computer) {
                voegToe(g_, tekst, boodschap(g_, 150, spelernaam(b)));
            } else {
                tekst += g_.taal.regel(151);
            }
            break;
        case Landing::eigen:
        case Landing::niets:
            break;
    }
    // False means the step has already moved the turn on, by debt resolution, jail or a new pawn
    // move. The usual wait for the handover must then not start as well.
    if (!gewoonEinde) return;
    landingKlaar(tekst);
    // The buy button gets focus only when it is still shown after landingKlaar, so the offer is
    // the default action.
    if (koopaanbod && bed_.knop(Knop::koopja).zichtbaar && !computer) bed_.focus = Focus::koopja;
}

// A computer on a square for sale: its seat decides, perhaps on mortgages first.
bool Beurtverloop::computerKoopt(QString& tekst) {
    // Mortgages the seat's listed squares one by one, each for half its price, until the cash
    // exceeds the price. It then buys if the seat chose to and the cash covers it. Example: price
    // 200 and cash 150; a square priced 120 adds 60, giving 210. The loop stops after one
    // mortgage, and the purchase leaves 10. The method returns true in every case.
    Spel& sp = g_.spel;
    const Bord& bord = g_.bord;
    const int b = sp.beurt;
    const int s = sp.spelerplek[b];
    const float prijs = bord.prijs[s];
    const Aankoop keuze = k_.stoel(b).koopt(g_, b, s);
    int aantal = 0;
    for (int t : keuze.hypotheken) {
        // Only a free square of its own can be mortgaged for it.
        if (t < 1 || t > kVelden || !kanHypotheek(bord, sp, b, t)) continue;
        sp.hypotheek[t] = 1;
        sp.spelergeld[b] += bord.prijs[t] / 2;
        ++aantal;
        // The cash is checked after each mortgage. Mortgages already taken stay in place even when
        // no purchase follows.
        if (sp.spelergeld[b] > prijs) {
            speelaf(QStringLiteral("Hypotheek.wav"));
            scherm_.vernieuw();
            scherm_.bericht(
                boodschap(g_, 143, spelernaam(b), QString::number(aantal), bord.straatnaam[s]),
                titel(), Knoppen::Ok, Icoon::Informatie);
            break;
        }
    }
    // Cash equal to the price is enough to buy, while the loop above only stops on more than the
    // price.
    if (!keuze.kopen || sp.spelergeld[b] < prijs) return true;
    speelaf(QStringLiteral("Kopen.wav"));
    voegToe(g_, tekst, boodschap(g_, 144, spelernaam(b), bord.straatnaam[s], geldtekst(g_, prijs)));
    sp.spelergeld[b] -= prijs;
    sp.eigenaar[s] = b;
    sp.hypotheek[s] = 0;
    sp.huizen[s] = 0;
    scherm_.vernieuw();
    return true;
}

// Builds the rent text from what huurVan returns. It then either pays the owner or, when the cash
// falls short, records the rent as a debt and returns false.
bool Beurtverloop::huurBetalen(QString& tekst) {
    Spel& sp = g_.spel;
    FrmMain& frm = g_.frm;
    const Bord& bord = g_.bord;
    const int b = sp.beurt;
    const int s = sp.spelerplek[b];
    const int eigenaar = sp.eigenaar[s];
    const bool computer = isComputer(b);
    speelaf(QStringLiteral("Huur betalen.wav"));
    voegToe(g_, tekst, boodschap(g_, 152, bord.straatnaam[s], spelernaam(eigenaar)));

    const Huur huur = huurVan(bord, sp, s, frm.stappen, frm.kaartfactor);
    // Cleared straight after use, so the card factor applies to one rent only.
    frm.kaartfactor = 0;
    switch (huur.soort) {
        case Huur::Soort::straat: {
            const int h = huur.huizen;
            // One house, two to four, and five each get their own text. With no houses, a text
            // follows only when the owner holds a complete set.
            if (h == 1) {
                voegToe(g_, tekst, boodschap(g_, 153));
            } else if (h >= 2 && h <= 4) {
                voegToe(g_, tekst, boodschap(g_, 154, QString::number(h)));
            } else if (h == 5) {
                voegToe(g_, tekst, boodschap(g_, 155));
            } else if (huur.compleet) {
                voegToe(g_, tekst, boodschap(g_, 156, spelernaam(eigenaar)));
            }
            if (computer) {
                voegToe(g_, tekst, boodschap(g_, 165, spelernaam(b)));
            } else {
                voegToe(g_, tekst, g_.taal.regel(h == 0 && !huur.compleet ? 157 : 158));
            }
            break;
        }
        case Huur::Soort::station:
            if (huur.stations > 1) {
                voegToe(g_, tekst,
                        boodschap(g_, computer ? 164 : 163, spelernaam(eigenaar),
                                  QString::number(huur.stations), spelernaam(b)));
            } else if (computer) {
                voegToe(g_, tekst, boodschap(g_, 165, spelernaam(b)));
            } else {
                voegToe(g_, tekst, g_.taal.regel(157));
            }
            break;
        case Huur::Soort::bedrijf: {
            const bool beide = huur.beideBedrijven;
            const int regel = computer ? (beide ? 160 : 162) : (beide ? 159 : 161);
            voegToe(
                g_, tekst,
                boodschap(g_, regel, numberText(frm.stappen), spelernaam(b), spelernaam(eigenaar)));
            break;
        }
    }
    voegToe(
        g_, tekst,
        boodschap(g_, 166, geldtekst(g_, huur.bedrag), {}, {}, {}, QStringLiteral("geenhoofd")));

    // On a shortfall nothing is paid yet. The square and the owner as creditor tell debt
    // resolution what the debt is for and to whom it is owed.
    if (sp.spelergeld[b] < huur.bedrag) {
        sp.schuld = int32_t(huur.bedrag);
        sp.schuldstraat = int16_t(s);
        sp.schuldeiser = int16_t(eigenaar);
        landingSchuld(tekst);
        return false;
    }
    sp.spelergeld[b] -= huur.bedrag;
    sp.spelergeld[eigenaar] += huur.bedrag;
    // The square's takings are tallied only for rent actually paid.
    telOp(sp.opbrengst[s], int64_t(huur.bedrag));
    return true;
}

// Hands out the whole pot, but only when the game plays with a pot, and always returns true. A pot
// of 50 or more and one of 1 to 49 each have their own message and sound. An empty pot gets a
// plain text and adds nothing.
bool Beurtverloop::potUitbetalen(QString& tekst) {
    Spel& sp = g_.spel;
    if (sp.metpot != 1) return true;
    const int b = sp.beurt;
    if (sp.potgeld >= 50) {
        voegToe(g_, tekst, boodschap(g_, 169, geldtekst(g_, sp.potgeld)));
        speelaf(QStringLiteral("Pot.wav"));
    } else if (sp.potgeld >= 1) {
        voegToe(g_, tekst, boodschap(g_, 170, geldtekst(g_, sp.potgeld)));
        speelaf(QStringLiteral("Pot.wav"));
    } else {
        voegToe(g_, tekst, g_.taal.regel(171));
    }
    sp.spelergeld[b] += float(sp.potgeld);
    sp.potgeld = 0;
    return true;
}

// The amount depends on the square. A payment goes into the pot that potUitbetalen later hands
// out, and a shortfall becomes a debt to the bank.
bool Beurtverloop::belastingBetalen(QString& tekst) {
    Spel& sp = g_.spel;
    const int b = sp.beurt;
    const int bedrag = belastingOp(sp.spelerplek[b]);
    speelaf(QStringLiteral("Belasting.wav"));
    voegToe(g_, tekst, boodschap(g_, 174, geldtekst(g_, bedrag)));
    if (sp.spelergeld[b] < bedrag) {
        sp.schuld = bedrag;
        sp.schuldeiser = kBank;
        landingSchuld(tekst);
        return false;
    }
    sp.spelergeld[b] -= float(bedrag);
    telOp(sp.potgeld, bedrag);
    return true;
}

// The landing is over: the score and the message, then the wait for the handover.
void Beurtverloop::landingKlaar(const QString& tekst) {
    // The score is refreshed first, then the text is set and the wait for the handover begins.
    scherm_.vernieuw();
    bed_.tekstveld1 = tekst;
    wachtOpVolgende();
}

// A payment larger than the cash: it becomes the debt and debt resolution takes over.
void Beurtverloop::landingSchuld(const QString& tekst) {
    // Clears the deck mark, so no card stays marked as drawn while debt resolution runs.
    g_.spel.kaartstapel = 0;
    bed_.tekstveld1 = tekst;
    scherm_.vernieuw();
    rood();
}
