// A person's trade proposal on the main window.
//
// The proposal is a state machine kept in `ruilstand`(4):
//   geen --koopknop--> gewenst (1): the proposer clicks the streets to get
//   gewenst/geven --"Volgende >"--> geven (2) for the first owner not yet offered anything: the
//        proposer clicks own streets for that owner and fills in money
//   ... --"Volgende >" when every owner has been offered something--> judged, then geen
//   any --Annuleren, koopknop again, a bad amount--> geen, nothing exchanged
// The judging itself is in ruilregels; this file shows the steps and carries out the deal.

#include "trade/ruilen.h"

#include "property/ruilselectie.h"
#include "state/bordregels.h"
#include "text/boodschap.h"
#include "trade/ruilregels.h"
#include "trade/voorstelstart.h"

#include <QStringList>

namespace {

QString naam(const Game& g, int p) {
    return g.spel.spelernaam[size_t(p)];
}

// The names joined as "Anna en Bert en Carla".
QString namenlijst(const Game& g, const std::vector<int>& spelers) {
    QStringList namen;
    for (int p : spelers)
        namen << naam(g, p);
    return namen.join(u' ' + g.taal.regel(220) + u' ');
}

}  // namespace

bool kanVoorstellen(const Game& g) {
    const Spel& sp = g.spel;
    for (int s = 1; s <= kVelden; ++s) {
        const int o = sp.eigenaar[size_t(s)];
        if (o >= 1 && o <= sp.aantal() && o != sp.beurt && sp.huizen[size_t(s)] == 0 &&
            groepshuizen(g.bord, sp, s) == 0)
            return true;
    }
    return false;
}

void Ruilen::beginVoorstel() {
    Spel& sp = k_.g.spel;
    if (sp.ruilstand[4] != ruilmodus::geen || !kanVoorstellen(k_.g)) return;
    sp.ruilpartner = 0;
    sp.ruilgeld.fill(0);
    beginSelectie(k_.g, k_.bed, ruilmodus::gewenst, boodschap(k_.g, 191));
    k_.bed.focus = Focus::volgenderuilknop;
}

// "Volgende >" in modes 1 and 2, after the money of the partner step has been taken in.
Ruilen::Vervolg Ruilen::voorstelVerder() {
    Spel& sp = k_.g.spel;
    const int v = sp.beurt;
    for (int i = 1; i <= kMaxSpelers; ++i)
        if (-sp.ruilgeld[size_t(i)] > sp.spelergeld[size_t(i)]) {
            k_.scherm.bericht(boodschap(k_.g, 242, naam(k_.g, i)), k_.titel(), Knoppen::Ok,
                              Icoon::Fout);
            return Vervolg::annuleren;
        }
    int totaal = 0;
    for (int i = 1; i <= kMaxSpelers; ++i)
        totaal += sp.ruilgeld[size_t(i)];
    if (totaal > sp.spelergeld[size_t(v)]) {
        k_.scherm.bericht(boodschap(k_.g, 243), k_.titel(), Knoppen::Ok, Icoon::Fout);
        return Vervolg::annuleren;
    }

    const Partners p = ruilpartners(sp, v, sp.ruilmerk, sp.ruilgeld);
    if (p.nogTeBedienen != 0) {
        const int o = p.nogTeBedienen;
        sp.ruilpartner = int16_t(o);
        sp.ruilstand[4] = ruilmodus::geven;
        k_.bed.tekstveld1 = boodschap(k_.g, 254, naam(k_.g, o));
        k_.bed.knop(Knop::ruilvoorstelknop).zichtbaar = k_.isComputer(o);
        k_.bed.ruiltekst.clear();
        k_.bed.ruiltekst2.clear();
        k_.bed.ruiltekstZichtbaar = true;
        k_.bed.ruiltekst2Zichtbaar = true;
        k_.bed.ruilvaluta = k_.g.inst.valuta + u' ' + k_.g.taal.regel(252);
        k_.bed.ruilvaluta2 = k_.g.inst.valuta + u' ' + k_.g.taal.regel(253);
        k_.bed.focus = Focus::volgenderuilknop;
        return Vervolg::niets;
    }
    if (p.deelnemers.size() <= 1) return Vervolg::annuleren;
    return beoordeelRuil();
}

Ruilen::Vervolg Ruilen::beoordeelRuil() {
    Spel& sp = k_.g.spel;
    const int v = sp.beurt;
    const Partners p = ruilpartners(sp, v, sp.ruilmerk, sp.ruilgeld);
    Voorsteluitslag u = beoordeelVoorstel(k_.g.bord, sp, v, p.deelnemers, sp.ruilmerk, sp.ruilgeld,
                                          &k_.stoelen, &k_.g);
    const QString namen = namenlijst(k_.g, u.computers);
    // Every person who gives or gets something besides the proposer agrees first, also when
    // computer players take part: a computer's Yes cannot give away a person's street or cash.
    // They are asked once the computers have agreed; a No ends it as a refusal does.
    bool personen = false;
    for (int d : p.deelnemers)
        personen = personen || (d != v && !k_.isComputer(d));
    bool personenZeggenNee = false;
    if (u.akkoord && personen) {
        const Antwoord a =
            k_.scherm.bericht(boodschap(k_.g, 245), k_.titel(), Knoppen::JaNee, Icoon::Vraag);
        personenZeggenNee = a != Antwoord::Ja;
        u.akkoord = !personenZeggenNee;
    }
    // The refusal names the computers that turned it down, or, when persons did, says that not
    // everybody agrees.
    const int regel = u.computers.empty() || personenZeggenNee ? 0
                      : u.computers.size() == 1                ? 1
                                                               : 2;
    if (!u.akkoord) {
        k_.scherm.bericht(regel == 0   ? boodschap(k_.g, 248)
                          : regel == 1 ? boodschap(k_.g, 246, namen)
                                       : boodschap(k_.g, 247, namen),
                          k_.titel(), Knoppen::Ok, Icoon::Waarschuwing);
    } else {
        meld(true);
        for (int s = 1; s <= kVelden; ++s)
            if (sp.ruilmerk[size_t(s)] != 0) sp.eigenaar[size_t(s)] = sp.ruilmerk[size_t(s)];
        for (int i = 1; i <= kMaxSpelers; ++i) {
            sp.spelergeld[size_t(i)] += sp.ruilgeld[size_t(i)];
            sp.spelergeld[size_t(v)] -= sp.ruilgeld[size_t(i)];
        }
        meld(false);
        k_.speelaf(QStringLiteral("ruilen.wav"));
        k_.scherm.vernieuw();
        k_.scherm.bericht(regel == 0   ? boodschap(k_.g, 251)
                          : regel == 1 ? boodschap(k_.g, 249, namen)
                                       : boodschap(k_.g, 250, namen),
                          k_.titel(), Knoppen::Ok, Icoon::Informatie);
    }
    sp.ruilgeld.fill(0);
    sp.ruilpartner = 0;
    k_.scherm.vernieuw();
    return Vervolg::annuleren;
}

void Ruilen::ruilvoorstel() {
    Spel& sp = k_.g.spel;
    const int p = sp.ruilpartner;
    if (sp.ruilstand[4] != ruilmodus::geven || !k_.isComputer(p)) return;
    const int s = k_.stoel(p).suggereert(k_.g, p, sp.beurt, sp.ruilmerk);
    if (s == 0) {
        k_.scherm.bericht(boodschap(k_.g, 205, naam(k_.g, p)), k_.titel(), Knoppen::Ok,
                          Icoon::Geen);
        return;
    }
    for (int t = 1; t <= kVelden; ++t)
        if (sp.ruilmerk[size_t(t)] == p) markeer(k_.g, k_.bed, t, 0);
    markeer(k_.g, k_.bed, s, p);
    k_.scherm.bericht(boodschap(k_.g, 206, naam(k_.g, p), k_.g.bord.straatnaam[size_t(s)]),
                      k_.titel(), Knoppen::Ok, Icoon::Geen);
}
