#include "sim/simulatie.h"

#include "property/schuldregels.h"
#include "state/invarianten.h"
#include "storage/instellingen.h"
#include "storage/spelbestand.h"
#include "text/taal.h"
#include "variant/prijstabel.h"
#include "variant/variantladen.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace {

// Events (roll, timer tick) one turn may take before the runner calls the game stuck. A turn
// of computer players takes a handful; a flow that keeps asking for ticks without ever handing
// the dice on would otherwise run for ever.
constexpr int64_t kMaxStappenPerBeurt = 100000;

// What must hold at the start of every turn besides the rules of the game state: a turn starts
// with nothing of the last one still open, because a save at this point keeps none of it.
std::optional<QString> beurtbeginSchending(const Game& g) {
    const Spel& s = g.spel;
    const FrmMain& f = g.frm;
    if (s.schuld != 0)
        return QStringLiteral("a debt of %1 is still open at the start of a turn").arg(s.schuld);
    if (s.schuldmodus != schuldmodus::geen)
        return QStringLiteral("debt mode at the start of a turn");
    if (s.ruilstand[4] != 0 || s.ruilverzoek != 0)
        return QStringLiteral("a trade is still open at the start of a turn");
    if (s.kaartstapel != 0) return QStringLiteral("a card is still shown at the start of a turn");
    if (f.looppositie != 0 || f.zetbezig != 0)
        return QStringLiteral("a move is still under way at the start of a turn");
    if (s.dubbelteller < 0 || s.dubbelteller > 2)
        return QStringLiteral("%1 doubles in a row at the start of a turn").arg(s.dubbelteller);
    // Money paid to the bank passes through its slot on the way to the pot; left there, it
    // would vanish from a saved game.
    if (s.spelergeld[0] != 0)
        return QStringLiteral("%1 is left in the bank's transit slot").arg(s.spelergeld[0]);
    return std::nullopt;
}

}  // namespace

Geldmeting meetGeld(const Game& g) {
    const Spel& s = g.spel;
    Geldmeting m;
    m.vermogen = vermogen(g);
    m.spelers = s.aantal();
    for (int p = 0; p <= m.spelers; ++p) {
        const float geld = s.spelergeld[size_t(p)];
        const float grootte = std::fabs(geld);
        m.afronding += double(std::nextafter(grootte, INFINITY) - grootte);
        if (p > 0) m.onderNul += std::max(0.0, -double(geld));
    }
    return m;
}

std::optional<QString> geldcontrole(const Geldmeting& voor, const Geldmeting& na) {
    const double ruimte = 0.01 + voor.afronding + na.afronding;
    const bool failliet = na.spelers != voor.spelers;
    // The pot takes a bankrupt's money in whole units (up to half a unit less), and his cash
    // below zero leaves with him.
    const double meegenomen = std::max(0.0, voor.onderNul - na.onderNul);
    const bool klopt = failliet ? na.vermogen <= voor.vermogen + meegenomen + 0.5 + ruimte
                                : std::abs(na.vermogen - voor.vermogen) <= ruimte;
    if (klopt) return std::nullopt;
    return QStringLiteral("debt resolution turned a worth of %1 into %2")
        .arg(voor.vermogen, 0, 'f', 2)
        .arg(na.vermogen, 0, 'f', 2);
}

std::unique_ptr<Game> basisSpel(int variant, int taal, const QString& variantpad) {
    auto g = std::make_unique<Game>();
    g->prog.programmapad = QDir::currentPath() + u'/';
    zetStandaardInstellingen(g->inst, taal);
    g->inst.variantnummer = int16_t(variantpad.isEmpty() ? variant : 0);
    g->inst.variantpad = variantpad;
    // Pawns jump; a computer's turn goes on by itself. Sounds stay on so the log can name them.
    g->inst.pionlopen = 0;
    g->inst.computerpionlopen = 0;
    g->inst.computersnel = 1;
    g->inst.geluid = 1;
    taalhaal(g->taal, ingebouwdeTaal(taal));
    leesPrijstabel(g->bord);
    StilScherm stil(*g);
    pasVariantToe(*g, stil);
    g->spel.spelerkleur[0] = 14540253;
    g->spel.aantalspelers = QStringLiteral("0");
    return g;
}

Simspel::Simspel(const Game& basis, uint64_t seed, const std::vector<int>& dobbels,
                 StilScherm::Logboek logboek)
    : g_(std::make_unique<Game>(basis)),
      scherm_(*g_),
      random_(seed),
      engine_(*g_, scherm_, random_) {
    for (int d : dobbels)
        random_.queueDie(d);
    // The names of the bank and of all players, and the building words, as applying the
    // language leaves them; without writing the settings file as that would.
    engine_.zetKnopCaptions();
    // Without a log nobody reads a message of this game.
    g_->prog.ongezien = !logboek;
    scherm_.zetLogboek(std::move(logboek));
    scherm_.volg(&engine_.bediening());
    engine_.houdComputerworp([this] { worpWacht_ = true; });
    // A long search for property to give away shows a patience message after ten seconds. Run
    // after run the output must not depend on the speed of the machine, and nobody is waiting.
    engine_.geldnood().klok = [] { return 0.0; };
    engine_.geldnood().waarnemer = [this](bool begin) { waarneemGeldnood(begin); };
    engine_.ruilen().waarnemer = [this](bool begin) { waarneemRuil(begin); };
}

void Simspel::waarneemRuil(bool begin) {
    const double nu = vermogen(*g_);
    if (begin) {
        vermogenVoorRuil_ = nu;
        return;
    }
    if (std::abs(nu - vermogenVoorRuil_) > 0.01 && geldfout_.isEmpty())
        geldfout_ = QStringLiteral("a trade turned a worth of %1 into %2")
                        .arg(vermogenVoorRuil_, 0, 'f', 2)
                        .arg(nu, 0, 'f', 2);
}

void Simspel::waarneemGeldnood(bool begin) {
    const Geldmeting nu = meetGeld(*g_);
    if (begin) {
        if (inGeldnood_ && geldfout_.isEmpty())
            geldfout_ = QStringLiteral("debt resolution started while it was still running");
        inGeldnood_ = true;
        geldVoor_ = nu;
        return;
    }
    inGeldnood_ = false;
    if (geldfout_.isEmpty()) geldfout_ = geldcontrole(geldVoor_, nu).value_or(QString());
}

void Simspel::nieuw(int spelers, const Huisregels& regels,
                    const std::vector<Strategie>& strategieen) {
    scherm_.zetTafel(spelers, regels, g_->inst.taal, strategieen);
    engine_.nieuwpotje();
    onthoudStoelen();
}

void Simspel::laad(const Spelstand& stand, const std::vector<Strategie>& strategieen) {
    pasSpelToe(*g_, stand);
    Spel& s = g_->spel;
    for (int p = 1; p <= s.aantal(); ++p) {
        s.computerspeler[size_t(p)] = 1;
        s.strategie[size_t(p)] = uint8_t(
            size_t(p) <= strategieen.size() ? strategieen[size_t(p - 1)] : Strategie::standaard);
    }
    engine_.spelGeladen();
    onthoudStoelen();
    // The file was saved at the start of a turn: the roll is the first thing to happen.
    worpWacht_ = true;
}

void Simspel::onthoudStoelen() {
    stoelen_.clear();
    for (int p = 1; p <= g_->spel.aantal(); ++p)
        stoelen_ << g_->spel.spelernaam[size_t(p)];
}

Spelverslag Simspel::verslag(Afloop afloop, int ronde, const QString& schending) const {
    Spelverslag v;
    v.afloop = afloop;
    v.ronde = ronde;
    v.beurten = beurten_;
    v.schending = schending;
    if (afloop == Afloop::Winnaar) {
        v.winnaar = g_->spel.spelernaam[1];
        v.winnaarStoel = int(stoelen_.indexOf(v.winnaar)) + 1;
        v.winnaarStrategie = Strategie(g_->spel.strategie[1]);
    }
    return v;
}

Spelverslag Simspel::speel(int maxRondes, std::optional<int64_t> beurten) {
    Spel& s = g_->spel;
    int64_t stappen = 0;
    for (;;) {
        scherm_.kijkNaarRegel();
        if (worpWacht_) {
            // The start of a turn: the handover has given the dice and the roll waits for us.
            if (auto fout = wacht_.schending(*g_))
                return verslag(Afloop::Schending, s.ronde, *fout);
            if (!geldfout_.isEmpty()) return verslag(Afloop::Schending, s.ronde, geldfout_);
            if (inGeldnood_)
                return verslag(Afloop::Schending, s.ronde,
                               QStringLiteral("a turn starts while debt resolution is running"));
            if (auto fout = beurtbeginSchending(*g_))
                return verslag(Afloop::Schending, s.ronde, *fout);
            if (s.ronde > maxRondes) return verslag(Afloop::Rondegrens, maxRondes);
            if (beurten && beurten_ >= *beurten) return verslag(Afloop::Beurtgrens, s.ronde);
            worpWacht_ = false;
            ++beurten_;
            stappen = 0;
            engine_.gooiknopClick();
            continue;
        }
        if (++stappen > kMaxStappenPerBeurt)
            return verslag(
                Afloop::Vastgelopen, s.ronde,
                QStringLiteral("the turn does not end (%1 timer ticks)").arg(kMaxStappenPerBeurt));
        if (const auto timer = scherm_.neemTimer()) {
            if (*timer == Timer::Timer1)
                engine_.timer1Timer();
            else
                engine_.computimerTimer();
            continue;
        }
        break;
    }
    if (s.aantal() == 1) {
        if (auto fout = wacht_.schending(*g_)) return verslag(Afloop::Schending, s.ronde, *fout);
        if (!geldfout_.isEmpty()) return verslag(Afloop::Schending, s.ronde, geldfout_);
        return verslag(Afloop::Winnaar, s.ronde);
    }
    return verslag(Afloop::Vastgelopen, s.ronde,
                   s.spelbezig == 1 ? QStringLiteral("the game waits for a player's click")
                                    : QStringLiteral("the game ended without a winner"));
}
