// Settling a debt to another player with property instead of cash.

#include "property/geldnood.h"
#include "property/ruilselectie.h"
#include "property/schuldregels.h"
#include "property/waardering.h"
#include "property/weggeefzoek.h"
#include "state/bordregels.h"
#include "text/boodschap.h"
#include "text/geldlezen.h"
#include "text/tweetalig.h"

#include <chrono>
#include <cmath>

namespace {

QString naam(const Game& g, int p) {
    return g.spel.spelernaam[size_t(p)];
}

// The names of the squares, joined as "A en B en C".
QString veldnamen(const Game& g, const std::vector<int>& velden) {
    QString lijst;
    for (int s : velden) {
        if (!lijst.isEmpty()) lijst += u' ' + g.taal.regel(220) + u' ';
        lijst += g.bord.straatnaam[size_t(s)];
    }
    return lijst;
}

// Mortgages d's squares from 40 down until the cash exceeds `rest`; the chosen squares only
// when the others are not enough.
int hypotheekVoorRest(Game& g, int d, double rest, const std::vector<int>& gekozen) {
    Spel& sp = g.spel;
    int n = 0;
    for (bool ookGekozen : {false, true})
        for (int s = kVelden; s >= 1 && sp.spelergeld[size_t(d)] <= rest; --s) {
            const bool isGekozen = std::find(gekozen.begin(), gekozen.end(), s) != gekozen.end();
            if ((isGekozen && !ookGekozen) || !kanHypotheek(g.bord, sp, d, s)) continue;
            zetHypotheek(g.bord, sp, d, s);
            ++n;
        }
    return n;
}

void vergeefsGezocht(Scherm& scherm, const QString& tekst) {
    scherm.bericht(tekst, QString(), Knoppen::Ok, Icoon::Geen);
}

}  // namespace

double Geldnood::seconden() const {
    if (klok) return klok();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

GeldnoodUitkomst Geldnood::computerGeeftWeg(int reserve) {
    Game& g = k_.g;
    Spel& sp = g.spel;
    Bediening& bed = k_.bed;
    const int d = sp.beurt;
    const int c = sp.schuldeiser;

    const double start = seconden();
    bool geduldGetoond = false;
    const auto geduld = [&] {
        if (geduldGetoond || seconden() - start <= 10) return;
        geduldGetoond = true;
        k_.scherm.bericht(boodschap(g, 256, naam(g, d)), QString(), Knoppen::Ok, Icoon::Geen);
    };
    WeggeefUitkomst uit = zoekWeggeefSet(g, d, c, reserve, geduld);
    if (uit.einde == WeggeefUitkomst::Einde::teVaak)
        vergeefsGezocht(k_.scherm,
                        tweetalig(g.inst, QStringLiteral("Er is een programmeerfoutje opgetreden."),
                                  QStringLiteral("A small programming error has occurred.")));
    if (uit.einde != WeggeefUitkomst::Einde::gevonden) return computerFaillissement();

    // What the creditor gets in property counts at its worth to him; the rest is paid in cash.
    const auto w = weggeefwaarden(g, d, c);
    double waarde = 0;
    for (int s : uit.velden)
        waarde += w[size_t(s)];
    double rest = sp.schuld - waarde;
    if (rest < 1) rest = 0;

    if (sp.spelergeld[size_t(d)] < rest) {
        uit.hypotheken += hypotheekVoorRest(g, d, rest, uit.velden);
        if (sp.spelergeld[size_t(d)] <= rest) {
            vergeefsGezocht(k_.scherm, QStringLiteral("???"));
            if (sp.spelergeld[size_t(d)] < rest) return computerFaillissement();
        }
    }
    k_.scherm.vernieuw();
    if (uit.hypotheken > 0) {
        k_.speelaf(QStringLiteral("hypotheek.wav"));
        info(uit.hypotheken == 1 ? boodschap(g, 214, naam(g, d))
                                 : boodschap(g, 215, naam(g, d), QString::number(uit.hypotheken)));
    }
    if (uit.verkocht > 0) {
        k_.speelaf(QStringLiteral("Huizenweg.wav"));
        info(uit.verkocht == 1 ? boodschap(g, 216, naam(g, d))
                               : boodschap(g, 217, naam(g, d), QString::number(uit.verkocht)));
    }
    for (int s : uit.velden) {
        sp.eigenaar[size_t(s)] = c;
        bed.ruilblok[size_t(s)] = int16_t(c);
    }
    const QString lijst = veldnamen(g, uit.velden);
    k_.scherm.vernieuw();
    k_.speelaf(QStringLiteral("weggeven.wav"));
    const bool mens = !k_.isComputer(c);
    if (rest == 0)
        info(boodschap(g, mens ? 218 : 219, naam(g, c), naam(g, d), lijst));
    else
        info(boodschap(g, mens ? 221 : 222, naam(g, c), naam(g, d), lijst, geldtekst(g, rest)));
    sp.spelergeld[size_t(c)] += float(rest);
    sp.spelergeld[size_t(d)] -= float(rest);

    wisMarkeringen(g, bed);
    k_.scherm.vernieuw();
    sp.schuld = 0;
    sp.schuldeiser = 0;
    return gaVerder();
}

void Geldnood::bezitWeggeven() {
    Game& g = k_.g;
    Bediening& bed = k_.bed;
    Spel& sp = g.spel;
    if (sp.schuldmodus != 1 || sp.ruilstand[4] != ruilmodus::geen) return;
    if (sp.schuldeiser < 1 || sp.schuldeiser > kMaxSpelers) return;
    const int d = sp.beurt;
    bool iets = false;
    for (int s = 1; s <= kVelden && !iets; ++s)
        iets = isVrij(g.bord, sp, d, s);
    if (!iets) {
        k_.scherm.bericht(boodschap(g, 134), k_.titel(), Knoppen::Ok, Icoon::Waarschuwing);
        return;
    }
    beginSelectie(g, bed, ruilmodus::weggeven, boodschap(g, 135));
    bed.ruiltekst.clear();
    bed.ruiltekstZichtbaar = true;
    bed.ruilvaluta = g.inst.valuta + u' ' + g.taal.regel(252);
    bed.focus = Focus::ruiltekst;
}

GeldnoodUitkomst Geldnood::weggeefVoorstel() {
    Game& g = k_.g;
    Spel& sp = g.spel;
    Bediening& bed = k_.bed;
    const int d = sp.beurt;
    const int c = sp.schuldeiser;
    // The box was read when the offer was made ("Volgende >"), which said what was wrong with
    // it; an amount it refused changes nothing here either.
    const Geldinvoer invoer = leesBedrag(g, bed.ruiltekst);
    const double bedrag = invoer.bedrag;
    if (!invoer.goed() || bedrag > kGrootsteGeefbedrag) return GeldnoodUitkomst::niets;
    if (bedrag > sp.spelergeld[size_t(d)]) {
        k_.scherm.bericht(boodschap(g, 236), QString(), Knoppen::Ok, Icoon::Geen);
        return GeldnoodUitkomst::niets;
    }

    meld(true);
    std::vector<int> gemarkeerd;
    for (int s = 1; s <= kVelden; ++s)
        if (sp.ruilmerk[size_t(s)] != 0 && sp.eigenaar[size_t(s)] == d) gemarkeerd.push_back(s);
    const auto geefTerug = [&] {
        for (int s : gemarkeerd)
            sp.eigenaar[size_t(s)] = d;
    };

    const double vc = bezitwaarde(g, c);
    const double vd = bezitwaarde(g, d);
    double prijzen = 0;
    for (int s : gemarkeerd) {
        sp.eigenaar[size_t(s)] = c;
        if (isStraat(g.bord, s) && sp.hypotheek[size_t(s)] == 0) prijzen += g.bord.prijs[size_t(s)];
    }
    const double winst = bedrag + bezitwaarde(g, c) + prijzen - (vd - bezitwaarde(g, d)) / 10 - vc;

    // The creditor's seat weighs the offer: a person is asked, a computer says how content it
    // is when that is not enough.
    Stoel& eiser = k_.stoel(c);
    const bool akkoord =
        eiser.neemtBezitAan(g, c, d, winst, boodschap(g, 238, naam(g, c), naam(g, d)));
    if (!akkoord && eiser.isComputer()) {
        int procent = int(std::floor(100 * winst / sp.schuld));
        if (procent < 1) procent = 0;
        // A computer that turns down even a generous offer never says it is fully content.
        info(boodschap(g, 237, naam(g, c), QString::number(std::min(procent, 99))));
        geefTerug();
        meld(false);
        return GeldnoodUitkomst::selectieDicht;
    }
    if (!akkoord) {
        geefTerug();
        meld(false);
        return GeldnoodUitkomst::niets;
    }

    sp.spelergeld[size_t(d)] -= float(bedrag);
    sp.spelergeld[size_t(c)] += float(bedrag);
    k_.scherm.vernieuw();
    sp.schuldmodus = 0;
    bed.zetVolgende(VolgendeRol::volgende, g.taal);
    bed.knop(Knop::koopja).caption = g.taal.regel(111);
    bed.knop(Knop::gooiknop).caption = g.taal.regel(110);
    // The buttons come back as the selection found them, less the two debt choices.
    sp.ruilstand[1] = 0;
    sp.ruilstand[2] = 0;
    bed.tekstveld1Ondoorzichtig = false;
    bed.tekstveld1Rand = false;
    bed.tekstveld1 = g.taal.regel(239);
    sp.bewaardetekst = bed.tekstveld1;
    k_.speelaf(QStringLiteral("weggeven.wav"));
    k_.scherm.bericht(bedrag > 0 ? boodschap(g, 241, geldtekst(g, bedrag)) : boodschap(g, 240),
                      k_.titel(), Knoppen::Ok, Icoon::Waarschuwing);
    sp.schuldeiser = 0;
    sp.schuld = 0;
    sp.ruilstand[4] = ruilmodus::verzoek;
    eindigSelectie(g, bed);
    // The debt is settled; the turn goes on as after any paid debt.
    sp.ruilstand[4] = ruilmodus::geen;
    return gaVerder();
}
