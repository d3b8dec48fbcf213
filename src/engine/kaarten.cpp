// The two card decks: drawing the next card, showing it, and carrying out what it says.

#include "engine/beurtverloop.h"
#include "engine/kansfonds.h"
#include "state/kaartregels.h"
#include "state/tellers.h"
#include "text/boodschap.h"
#include "text/tweetalig.h"

namespace {

void volgendeKaart(Spel& sp, int stapel) {
    if (++sp.kaartwijzer[stapel] > kKaarten) sp.kaartwijzer[stapel] = 1;
}

}  // namespace

bool Beurtverloop::kaartTrekken(int stapel, QString& tekst) {
    Spel& sp = g_.spel;
    if (stapel == kKansstapel) {
        speelaf(QStringLiteral("Kans.wav"));
        sp.kaartstapel = kKansstapel;
    } else {
        sp.kaartstapel = kFondsstapel;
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
        if (vrijkaarten > 1 &&
            g_.bord.kaartwerking[1][kaartBijWijzer()][stapel] == kaartcode::vrijkaart)
            volgendeKaart(sp, stapel);

        Kansfonds venster(g_, scherm_);
        openVenster(venster);

        const int kaart = kaartBijWijzer();
        const int argument = g_.bord.kaartwerking[2][kaart][stapel];
        const int code = g_.bord.kaartwerking[1][kaart][stapel];
        volgendeKaart(sp, stapel);
        sp.kaartstapel = 0;

        if (code == kaartcode::betalenOfKans) {
            const int b = sp.beurt;
            const bool kans = k_.stoel(b).kiestKans(g_, b, boodschap(g_, 168));
            if (kans) {
                speelaf(QStringLiteral("Kans.wav"));
                sp.kaartstapel = kKansstapel;
                stapel = kKansstapel;
                continue;
            }
            return kaartUitvoeren(kaartcode::betalen, argument, tekst);
        }
        return kaartUitvoeren(code, argument, tekst);
    }
}

// Carries out one card. True when the landing ends the usual way afterwards.
bool Beurtverloop::kaartUitvoeren(int code, int argument, QString& tekst) {
    using Soort = KaartActie::Soort;
    Spel& sp = g_.spel;
    const int b = sp.beurt;
    const int n = sp.aantal();
    const KaartActie actie = kaartActie(g_.bord, sp, b, code, argument);
    const auto schuldBij = [&](int bedrag, int eiser) {
        sp.schuld = bedrag;
        sp.schuldeiser = int16_t(eiser);
        landingSchuld(tekst);
        return false;
    };
    if (actie.soort == Soort::zet || actie.soort == Soort::verkeerdDoel)
        speelaf(QStringLiteral("Ga naar.wav"));
    switch (actie.soort) {
        case Soort::betalen:
            if (sp.spelergeld[b] < actie.bedrag) return schuldBij(actie.bedrag, kBank);
            sp.spelergeld[b] -= float(actie.bedrag);
            telOp(sp.potgeld, actie.bedrag);
            return true;
        case Soort::ontvangen:
            sp.spelergeld[b] += float(actie.bedrag);
            return true;
        case Soort::iedereenBetalen:
            if (sp.spelergeld[b] < actie.bedrag) return schuldBij(actie.bedrag, kAlleSpelers);
            sp.spelergeld[b] -= float(actie.bedrag);
            for (int p = 1; p <= n; ++p)
                if (p != b) sp.spelergeld[p] += float(actie.perSpeler);
            return true;
        case Soort::vanIedereen:
            sp.spelergeld[b] += float(actie.bedrag);
            for (int p = 1; p <= n; ++p) {
                if (p == b) continue;
                if (sp.spelergeld[p] >= actie.perSpeler) {
                    sp.spelergeld[p] -= float(actie.perSpeler);
                } else {
                    // The bank pays this share now and collects it at the player's next handover.
                    scherm_.bericht(boodschap(g_, 167, spelernaam(p)), titel(), Knoppen::Ok,
                                    Icoon::Waarschuwing);
                    sp.leenschuld[p] = int16_t(sp.leenschuld[p] + actie.perSpeler);
                }
            }
            return true;
        case Soort::vrijkaart:
            ++sp.vrijkaarten[b];
            return true;
        case Soort::naarDeGevangenis:
            naarGevangenis();
            return false;
        case Soort::zet:
            g_.frm.kaartfactor = int16_t(actie.kaartfactor);
            return kaartZet(actie.stappen, actie.achteruit);
        case Soort::verkeerdDoel:
            scherm_.bericht(
                tweetalig(g_.inst, QStringLiteral("Verkeerd argument opgegeven bij kanskaart ("),
                          QStringLiteral("Wrong argument given for chance card (")) +
                    QString::number(argument) + QLatin1Char(')'),
                QString(), Knoppen::Ok, Icoon::Geen);
            return true;
        case Soort::kiezen:  // the draw has asked already; not a card carried out on its own
        case Soort::niets:
            return true;
    }
    return true;
}

// A move ordered by a card: the pawn goes from where it stands, and the landing on the new square
// is settled in turn. A card that leaves the pawn where it is moves nobody.
bool Beurtverloop::kaartZet(int stappen, bool achteruit) {
    if (stappen <= 0) return true;
    g_.frm.stappen = int16_t(stappen);
    g_.frm.achteruit = achteruit ? 1 : 0;
    zetBegin();
    return false;
}
