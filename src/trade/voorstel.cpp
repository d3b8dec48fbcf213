// A person's trade proposal on the main window.
//
// The proposal is a state machine kept in `ruilstand`(4):
//   geen --koopknop--> gewenst (1): the proposer clicks the streets to get
//   gewenst/geven --"Volgende >"--> geven (2) for the first owner not yet offered anything: the
//        proposer clicks own streets for that owner and fills in money
//   ... --"Volgende >" when every owner has been offered something--> judged, then geen
//   any --Annuleren, koopknop again, a bad amount--> geen, nothing exchanged
// The judging itself is in ruilregels; this file shows the steps and carries out the deal.

#include "engine/engine.h"
#include "property/ruilselectie.h"
#include "state/bordregels.h"
#include "text/boodschap.h"
#include "trade/ruilregels.h"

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

void Engine::koopknopClick() {
    Spel& sp = g_.spel;
    if (sp.spelbezig != 1 || computerAanZet() || bezig() || lopend()) return;
    if (sp.ruilstand[4] != ruilmodus::geen) return annuleerruilknopClick();
    bool iets = false;
    for (int s = 1; s <= kVelden && !iets; ++s) {
        const int o = sp.eigenaar[size_t(s)];
        iets = o >= 1 && o <= sp.aantal() && o != sp.beurt && sp.huizen[size_t(s)] == 0 &&
               groepshuizen(g_.bord, sp, s) == 0;
    }
    if (!iets) return;
    sp.ruilpartner = 0;
    sp.ruilgeld.fill(0);
    beginSelectie(g_, bed_, ruilmodus::gewenst, boodschap(g_, 191));
    bed_.focus = Focus::volgenderuilknop;
}

// "Volgende >" in modes 1 and 2, after the money of the partner step has been taken in.
void Engine::voorstelVerder() {
    Spel& sp = g_.spel;
    const int v = sp.beurt;
    for (int i = 1; i <= kMaxSpelers; ++i)
        if (-sp.ruilgeld[size_t(i)] > sp.spelergeld[size_t(i)]) {
            scherm_.bericht(boodschap(g_, 242, naam(g_, i)), titel(), Knoppen::Ok, Icoon::Fout);
            return annuleerruilknopClick();
        }
    int totaal = 0;
    for (int i = 1; i <= kMaxSpelers; ++i)
        totaal += sp.ruilgeld[size_t(i)];
    if (totaal > sp.spelergeld[size_t(v)]) {
        scherm_.bericht(boodschap(g_, 243), titel(), Knoppen::Ok, Icoon::Fout);
        return annuleerruilknopClick();
    }

    const Partners p = ruilpartners(sp, v, sp.ruilmerk, sp.ruilgeld);
    if (p.nogTeBedienen != 0) {
        const int o = p.nogTeBedienen;
        sp.ruilpartner = int16_t(o);
        sp.ruilstand[4] = ruilmodus::geven;
        bed_.tekstveld1 = boodschap(g_, 254, naam(g_, o));
        bed_.knop(Knop::ruilvoorstelknop).zichtbaar = isComputer(o);
        bed_.ruiltekst.clear();
        bed_.ruiltekst2.clear();
        bed_.ruiltekstZichtbaar = true;
        bed_.ruiltekst2Zichtbaar = true;
        bed_.ruilvaluta = g_.inst.valuta + u' ' + g_.taal.regel(252);
        bed_.ruilvaluta2 = g_.inst.valuta + u' ' + g_.taal.regel(253);
        bed_.focus = Focus::volgenderuilknop;
        return;
    }
    if (p.deelnemers.size() <= 1) return annuleerruilknopClick();
    beoordeelRuil();
}

void Engine::beoordeelRuil() {
    Spel& sp = g_.spel;
    const int v = sp.beurt;
    const Partners p = ruilpartners(sp, v, sp.ruilmerk, sp.ruilgeld);
    Voorsteluitslag u = beoordeelVoorstel(g_.bord, sp, v, p.deelnemers, sp.ruilmerk, sp.ruilgeld);
    const QString namen = namenlijst(g_, u.computers);
    if (u.computers.empty()) {
        const Antwoord a =
            scherm_.bericht(boodschap(g_, 245), titel(), Knoppen::JaNee, Icoon::Vraag);
        u.akkoord = a == Antwoord::Ja;
    }
    const int regel = u.computers.empty() ? 0 : u.computers.size() == 1 ? 1 : 2;
    if (!u.akkoord) {
        scherm_.bericht(regel == 0   ? boodschap(g_, 248)
                        : regel == 1 ? boodschap(g_, 246, namen)
                                     : boodschap(g_, 247, namen),
                        titel(), Knoppen::Ok, Icoon::Waarschuwing);
    } else {
        meldRuil(true);
        for (int s = 1; s <= kVelden; ++s)
            if (sp.ruilmerk[size_t(s)] != 0) sp.eigenaar[size_t(s)] = sp.ruilmerk[size_t(s)];
        for (int i = 1; i <= kMaxSpelers; ++i) {
            sp.spelergeld[size_t(i)] += sp.ruilgeld[size_t(i)];
            sp.spelergeld[size_t(v)] -= sp.ruilgeld[size_t(i)];
        }
        meldRuil(false);
        speelaf(QStringLiteral("ruilen.wav"));
        scherm_.vernieuw();
        scherm_.bericht(regel == 0   ? boodschap(g_, 251)
                        : regel == 1 ? boodschap(g_, 249, namen)
                                     : boodschap(g_, 250, namen),
                        titel(), Knoppen::Ok, Icoon::Informatie);
    }
    sp.ruilgeld.fill(0);
    sp.ruilpartner = 0;
    scherm_.vernieuw();
    annuleerruilknopClick();
}

void Engine::ruilvoorstelknopClick() {
    Spel& sp = g_.spel;
    const int p = sp.ruilpartner;
    if (sp.ruilstand[4] != ruilmodus::geven || !isComputer(p)) return;
    const int s = ruilsuggestie(g_.bord, sp, sp.beurt, p, sp.ruilmerk);
    if (s == 0) {
        scherm_.bericht(boodschap(g_, 205, naam(g_, p)), titel(), Knoppen::Ok, Icoon::Geen);
        return;
    }
    for (int t = 1; t <= kVelden; ++t)
        if (sp.ruilmerk[size_t(t)] == p) markeer(g_, bed_, t, 0);
    markeer(g_, bed_, s, p);
    scherm_.bericht(boodschap(g_, 206, naam(g_, p), g_.bord.straatnaam[size_t(s)]), titel(),
                    Knoppen::Ok, Icoon::Geen);
}
