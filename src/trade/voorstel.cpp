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
#include "text/geldlezen.h"
#include "text/herkomst.h"
#include "text/tweetalig.h"
#include "trade/ruilregels.h"
#include "trade/voorstelstart.h"

#include <QStringList>

#include <algorithm>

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

// A proposal in words, for the persons here who did not see it made: per partner what they
// give and what they get.
QString omschrijving(const Game& g, int v, const std::vector<int>& deelnemers,
                     const Ruilmerken& merk, const Ruilgelden& geld) {
    QStringList regels{tweetaligGemaakt(g, QStringLiteral("%1 stelt een ruil voor."),
                                        QStringLiteral("%1 proposes a trade."), {naam(g, v)})};
    for (int p : deelnemers) {
        if (p == v) continue;
        QStringList geeft, krijgt;
        for (int s = 1; s <= kVelden; ++s) {
            if (merk[size_t(s)] == v && g.spel.eigenaar[size_t(s)] == p)
                geeft << g.bord.straatnaam[size_t(s)];
            if (merk[size_t(s)] == p) krijgt << g.bord.straatnaam[size_t(s)];
        }
        const int m = geld[size_t(p)];
        if (m > 0) krijgt << geldtekst(g, m);
        if (m < 0) geeft << geldtekst(g, -m);
        const QString niets =
            tweetaligGemaakt(g, QStringLiteral("niets"), QStringLiteral("nothing"));
        regels << tweetaligGemaakt(
            g, QStringLiteral("%1 geeft: %2; krijgt: %3"), QStringLiteral("%1 gives: %2; gets: %3"),
            {naam(g, p), geeft.isEmpty() ? niets : geeft.join(QStringLiteral(", ")),
             krijgt.isEmpty() ? niets : krijgt.join(QStringLiteral(", "))});
    }
    return regels.join(u'\n');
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
    // Watching a table elsewhere, the host judges it.
    if (voorstelElders && voorstelElders()) return Vervolg::annuleren;
    return beoordeelRuil();
}

bool Ruilen::voorstelVanElders(const Ruilmerken& merk, const Ruilgelden& geld, QString* waarom) {
    Spel& sp = k_.g.spel;
    const int v = sp.beurt;
    const auto weiger = [&](const QString& reden) {
        *waarom = reden;
        return false;
    };
    if (sp.ruilstand[4] != ruilmodus::geen)
        return weiger(QStringLiteral("a selection is open on the board"));
    // Each mark as a click of the selection makes it: another's street passes to the proposer
    // (the streets asked for), one of the proposer's own to the partner it is offered to.
    const int16_t modus = sp.ruilstand[4];
    const int16_t partner = sp.ruilpartner;
    std::array<bool, kMaxSpelers + 1> gevraagd{};
    for (int s = 1; s <= kVelden; ++s) {
        const int p = merk[size_t(s)];
        if (p == 0) continue;
        const bool eigen = sp.eigenaar[size_t(s)] == v;
        if (p < 1 || p > kMaxSpelers || (eigen && p == v))
            return weiger(QStringLiteral("square %1 is marked for no partner").arg(s));
        // A street of a group with buildings stays where the buildings are (the click refuses it
        // too; said here in so many words).
        if (groepshuizen(k_.g.bord, sp, s) != 0)
            return weiger(QStringLiteral("square %1 is in a group with buildings").arg(s));
        sp.ruilstand[4] = int16_t(eigen ? ruilmodus::geven : ruilmodus::gewenst);
        sp.ruilpartner = int16_t(p);
        const int doel = selectieDoel(k_.g, s);
        sp.ruilstand[4] = modus;
        sp.ruilpartner = partner;
        if (doel == 0 || doel != p)
            return weiger(
                QStringLiteral("square %1 cannot pass to player %2 in a proposal").arg(s).arg(p));
        if (!eigen) gevraagd[size_t(sp.eigenaar[size_t(s)])] = true;
    }
    for (int s = 1; s <= kVelden; ++s) {
        const int p = merk[size_t(s)];
        if (p != 0 && p != v && !gevraagd[size_t(p)])
            return weiger(QStringLiteral("square %1 is offered to %2, who is asked for nothing")
                              .arg(s)
                              .arg(naam(k_.g, p)));
    }
    for (int i = 1; i <= kMaxSpelers; ++i) {
        if (geld[size_t(i)] != 0 && !gevraagd[size_t(i)])
            return weiger(
                QStringLiteral("money goes only between the proposer and a player "
                               "asked for a street"));
        if (geld[size_t(i)] > kGrootsteGeefbedrag)
            return weiger(teGrootBedragMelding(k_.g, kGrootsteGeefbedrag));
    }
    // The money as "Volgende >" checks it.
    int totaal = 0;
    for (int i = 1; i <= kMaxSpelers; ++i) {
        if (-geld[size_t(i)] > sp.spelergeld[size_t(i)])
            return weiger(boodschap(k_.g, 242, naam(k_.g, i)));
        totaal += geld[size_t(i)];
    }
    if (totaal > sp.spelergeld[size_t(v)]) return weiger(boodschap(k_.g, 243));
    const Partners p = ruilpartners(sp, v, merk, geld);
    if (p.nogTeBedienen != 0)
        return weiger(QStringLiteral("%1 is offered nothing").arg(naam(k_.g, p.nogTeBedienen)));
    if (p.deelnemers.size() <= 1) return weiger(QStringLiteral("the proposal asks for no street"));

    // Judged as a proposal made here; the host's board shows the marks meanwhile.
    vanElders_ = true;
    for (int s = 1; s <= kVelden; ++s)
        markeer(k_.g, k_.bed, s, merk[size_t(s)]);
    sp.ruilgeld = geld;
    beoordeelRuil();
    wisMarkeringen(k_.g, k_.bed);
    vanElders_ = false;
    return true;
}

Ruilen::Vervolg Ruilen::beoordeelRuil() {
    Spel& sp = k_.g.spel;
    const int v = sp.beurt;
    const Partners p = ruilpartners(sp, v, sp.ruilmerk, sp.ruilgeld);
    // The partners judge it; the proposer's own seat does not (a player elsewhere is played by
    // a computer seat here, which would otherwise weigh its own proposal).
    std::vector<int> partners = p.deelnemers;
    partners.erase(std::remove(partners.begin(), partners.end(), v), partners.end());
    Voorsteluitslag u =
        beoordeelVoorstel(k_.g.bord, sp, v, partners, sp.ruilmerk, sp.ruilgeld, &k_.stoelen, &k_.g);
    const QString namen = namenlijst(k_.g, u.computers);
    // Every person who gives or gets something besides the proposer agrees first, also when
    // computer players take part: a computer's Yes cannot give away a person's street or cash.
    // They are asked once the computers have agreed; a No ends it as a refusal does.
    bool personen = false;
    for (int d : p.deelnemers)
        personen = personen || (d != v && !k_.isComputer(d));
    bool personenZeggenNee = false;
    if (u.akkoord && personen) {
        // A proposal from elsewhere was not made on this board: the persons here read it first.
        const QString vraag = vanElders_
                                  ? omschrijving(k_.g, v, p.deelnemers, sp.ruilmerk, sp.ruilgeld) +
                                        u'\n' + boodschap(k_.g, 245)
                                  : boodschap(k_.g, 245);
        const Antwoord a = k_.scherm.bericht(vraag, k_.titel(), Knoppen::JaNee, Icoon::Vraag);
        personenZeggenNee = a != Antwoord::Ja;
        u.akkoord = !personenZeggenNee;
    }
    // The refusal names the computers that turned it down, or, when persons did, says that not
    // everybody agrees.
    const int regel = u.computers.empty() || personenZeggenNee ? 0
                      : u.computers.size() == 1                ? 1
                                                               : 2;
    // The outcome is the proposer's to read, wherever the proposer plays.
    Stoel& voorsteller = k_.stoel(v);
    if (!u.akkoord) {
        voorsteller.meld(v,
                         regel == 0   ? boodschap(k_.g, 248)
                         : regel == 1 ? boodschap(k_.g, 246, namen)
                                      : boodschap(k_.g, 247, namen),
                         k_.titel(), Icoon::Waarschuwing);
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
        voorsteller.meld(v,
                         regel == 0   ? boodschap(k_.g, 251)
                         : regel == 1 ? boodschap(k_.g, 249, namen)
                                      : boodschap(k_.g, 250, namen),
                         k_.titel(), Icoon::Informatie);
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
