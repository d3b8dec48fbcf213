// The two card decks: drawing the next card, showing it, and carrying out what it says.

#include "engine/engine.h"
#include "engine/kansfonds.h"
#include "state/bordregels.h"
#include "state/tellers.h"
#include "text/boodschap.h"
#include "text/tweetalig.h"

namespace {

void volgendeKaart(Spel& sp, int stapel) {
    if (++sp.kaartwijzer[stapel] > kKaarten) sp.kaartwijzer[stapel] = 1;
}

}  // namespace

bool Engine::kaartTrekken(int stapel, QString& tekst) {
    Spel& sp = g_.spel;
    if (stapel == 1) {
        speelaf(QStringLiteral("Kans.wav"));
        sp.kaartstapel = 1;
    } else {
        sp.kaartstapel = 2;
        speelaf(QStringLiteral("Algemeen fonds.wav"));
    }
    for (;;) {
        // With both jail-free cards out, the one still in the deck cannot be there: skip it.
        int vrijkaarten = 0;
        for (int p = 1; p <= sp.aantal(); ++p)
            vrijkaarten += sp.vrijkaarten[p];
        const auto kaartBijWijzer = [&] {
            return sp.kaartvolgorde[sp.kaartwijzer[stapel]][stapel];
        };
        if (vrijkaarten > 1 && g_.bord.kaartwerking[1][kaartBijWijzer()][stapel] == 8)
            volgendeKaart(sp, stapel);

        Kansfonds venster(g_, scherm_);
        openVenster(venster);

        const int kaart = kaartBijWijzer();
        const int argument = g_.bord.kaartwerking[2][kaart][stapel];
        const int code = g_.bord.kaartwerking[1][kaart][stapel];
        volgendeKaart(sp, stapel);
        sp.kaartstapel = 0;

        if (code == 10) {
            const int b = sp.beurt;
            const bool kans =
                isComputer(b) || scherm_.bericht(boodschap(g_, 168), titel(), Knoppen::JaNee,
                                                 Icoon::Vraag) == Antwoord::Ja;
            if (kans) {
                speelaf(QStringLiteral("Kans.wav"));
                sp.kaartstapel = 1;
                stapel = 1;
                continue;
            }
            return kaartUitvoeren(1, argument, tekst);
        }
        return kaartUitvoeren(code, argument, tekst);
    }
}

// Carries out one card. True when the landing ends the usual way afterwards.
bool Engine::kaartUitvoeren(int code, int argument, QString& tekst) {
    Spel& sp = g_.spel;
    const int b = sp.beurt;
    const int n = sp.aantal();
    const int plek = sp.spelerplek[b];
    const auto verkeerdDoel = [&] {
        scherm_.bericht(
            tweetalig(g_.inst, QStringLiteral("Verkeerd argument opgegeven bij kanskaart ("),
                      QStringLiteral("Wrong argument given for chance card (")) +
                QString::number(argument) + QLatin1Char(')'),
            QString(), Knoppen::Ok, Icoon::Geen);
        return true;
    };
    const auto schuldBijBank = [&](int bedrag, int eiser) {
        sp.schuld = bedrag;
        sp.schuldeiser = int16_t(eiser);
        landingSchuld(tekst);
        return false;
    };
    switch (code) {
        case 1:
            if (sp.spelergeld[b] < argument) return schuldBijBank(argument, 0);
            sp.spelergeld[b] -= float(argument);
            telOp(sp.potgeld, argument);
            return true;
        case 2:
            sp.spelergeld[b] += float(argument);
            return true;
        case 3: {
            const int totaal = argument * (n - 1);
            if (sp.spelergeld[b] < totaal) return schuldBijBank(totaal, 7);
            sp.spelergeld[b] -= float(totaal);
            for (int p = 1; p <= n; ++p)
                if (p != b) sp.spelergeld[p] += float(argument);
            return true;
        }
        case 4:
            sp.spelergeld[b] += float(argument * (n - 1));
            for (int p = 1; p <= n; ++p) {
                if (p == b) continue;
                if (sp.spelergeld[p] >= argument) {
                    sp.spelergeld[p] -= float(argument);
                } else {
                    // The bank pays this share now and collects it at the player's next handover.
                    scherm_.bericht(boodschap(g_, 167, spelernaam(p)), titel(), Knoppen::Ok,
                                    Icoon::Waarschuwing);
                    sp.leenschuld[p] = int16_t(sp.leenschuld[p] + argument);
                }
            }
            return true;
        case 5: {
            const int hotelprijs = kaartHotelprijs(argument);
            int totaal = 0;
            for (int s = 1; s <= kVelden; ++s) {
                if (sp.eigenaar[s] != b || g_.bord.huur[s][1] == 0) continue;
                if (sp.huizen[s] >= 1 && sp.huizen[s] <= 4) totaal += argument * sp.huizen[s];
                if (sp.huizen[s] == 5) totaal += hotelprijs;
            }
            if (sp.spelergeld[b] < totaal) return schuldBijBank(totaal, 0);
            sp.spelergeld[b] -= float(totaal);
            telOp(sp.potgeld, totaal);
            return true;
        }
        case 6:
            speelaf(QStringLiteral("Ga naar.wav"));
            if (argument < 1 || argument > kVelden) return verkeerdDoel();
            return kaartZet(argument >= plek ? argument - plek : kVelden + argument - plek, false);
        case 7:
            speelaf(QStringLiteral("Ga naar.wav"));
            if (argument < 1 || argument > kVelden) return verkeerdDoel();
            return kaartZet(argument <= plek ? plek - argument : kVelden + plek - argument, true);
        case 8:
            ++sp.vrijkaarten[b];
            return true;
        case 9:
            naarGevangenis();
            return false;
        case 11:
        case 12:
            speelaf(QStringLiteral("Ga naar.wav"));
            // A step count beyond one round would walk the pawn for minutes on end.
            if (argument < 1 || argument > kVelden) return verkeerdDoel();
            return kaartZet(argument, code == 12);
        case 13:
        case 14: {
            int doel = 0;
            if (code == 13) {
                doel = plek < 13 || plek >= 29 ? 13 : 29;
            } else {
                doel = 6;
                for (int t : kStations)
                    if (t > plek) {
                        doel = t;
                        break;
                    }
            }
            g_.frm.kaartfactor = int16_t(argument);
            speelaf(QStringLiteral("Ga naar.wav"));
            return kaartZet(doel > plek ? doel - plek : kVelden + doel - plek, false);
        }
        default:
            return true;
    }
}

// A move ordered by a card: the pawn goes from where it stands, and the landing on the new square
// is settled in turn. A card that leaves the pawn where it is moves nobody.
bool Engine::kaartZet(int stappen, bool achteruit) {
    if (stappen <= 0) return true;
    g_.frm.stappen = int16_t(stappen);
    g_.frm.achteruit = achteruit ? 1 : 0;
    zetBegin();
    return false;
}
