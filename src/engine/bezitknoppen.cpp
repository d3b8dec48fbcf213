// The main window's property buttons (houses, mortgages) and the title-deed menu. Each opens
// its window for the current person; the windows' rules live in their models.

#include "engine/bezitknoppen.h"
#include "engine/engine.h"
#include "engine/werkend.h"
#include "property/bouwregels.h"
#include "property/eigendomzie.h"
#include "property/huiskoop.h"
#include "property/kaartjes.h"
#include "property/ruilselectie.h"
#include "state/bordregels.h"
#include "text/boodschap.h"
#include "trade/voorstelstart.h"

namespace {

// True when player p owns a square 1..kVelden whose group groepcompleet reports as complete (1)
// and that holds fewer than 5 buildings, so at least one square could still take one.
bool heeftBouwgrond(const Game& g, int p) {
    for (int s = 1; s <= kVelden; ++s)
        if (g.spel.eigenaar[s] == p && groepcompleet(g.bord, g.spel, s) == 1 &&
            g.spel.huizen[s] < 5)
            return true;
    return false;
}

// Stops at the first square p owns with any building on it.
bool heeftGebouwen(const Game& g, int p) {
    for (int s = 1; s <= kVelden; ++s)
        if (g.spel.eigenaar[s] == p && g.spel.huizen[s] > 0) return true;
    return false;
}

}  // namespace

bool Engine::bezitknopMag() const {
    // A selection on the board, a computer on turn or a move under way: the buttons keep still.
    return g_.spel.ruilstand[4] == 0 && !computerAanZet() && !bezig();
}

// Unlike the sale button, this one stays live during an open selection, because its click then
// cancels the selection.
bool koopknopDoetIets(Engine& e) {
    const Spel& sp = e.game().spel;
    if (sp.spelbezig != 1 || e.computerAanZet() || e.bezig() || e.lopend()) return false;
    // An open selection: the button cancels it.
    return sp.ruilstand[4] != ruilmodus::geen || kanVoorstellen(e.game());
}

// An open selection turns this button off, and it also needs a street that Ruilen::kanVerkopen
// allows.
bool verkoopknopDoetIets(Engine& e) {
    const Spel& sp = e.game().spel;
    return sp.spelbezig == 1 && sp.ruilstand[4] == ruilmodus::geen && !e.computerAanZet() &&
           !e.bezig() && !e.lopend() && e.ruilen().kanVerkopen();
}

// The four house and mortgage buttons share `mag`, which also keeps the turn number within
// 1..kMaxSpelers before it is used as a player; each button's `enabled` is werkt(k) and its own
// check combined.
void werkBezitknoppenBij(Engine& e) {
    const Game& g = e.game();
    const Spel& sp = g.spel;
    const int p = sp.beurt;
    // The same conditions the clicks below keep to.
    const bool mag = sp.spelbezig == 1 && p >= 1 && p <= kMaxSpelers &&
                     sp.ruilstand[4] == ruilmodus::geen && !e.computerAanZet() && !e.bezig();
    Bediening& bed = e.bediening();
    const auto zet = [&](Knop k, bool doetIets) { bed.knop(k).enabled = werkt(k) && doetIets; };
    zet(Knop::huiskoopknop, mag && heeftBouwgrond(g, p));
    zet(Knop::huisverkoopknop, mag && heeftGebouwen(g, p));
    zet(Knop::hypoknop, mag && heeftHypotheekbaar(g, p));
    zet(Knop::aflosknop, mag && heeftHypotheek(g, p));
    zet(Knop::koopknop, koopknopDoetIets(e));
    zet(Knop::verkoopknop, verkoopknopDoetIets(e));
}

// When watching, the table's copy is used before any local check. venstermodus becomes huizenKopen
// before the building-land check, so it is left set even when no window opens.
void Engine::huiskoopknopClick() {
    if (!bezitknopMag()) return;
    if (meekijken_) return bezitAanTafel(venstermodus::huizenKopen, true);
    g_.spel.venstermodus = venstermodus::huizenKopen;
    if (!heeftBouwgrond(g_, g_.spel.beurt)) return;
    if (wachtMetBouwen(g_.bord, g_.spel)) {
        scherm_.bericht(boodschap(g_, 179), titel(), Knoppen::Ok, Icoon::Fout);
        return;
    }
    Huiskoop venster(g_, scherm_);
    if (!venster.gesloten) openVenster(venster);
}

// Unlike buying, venstermodus goes back to tonen once the window is done.
void Engine::huisverkoopknopClick() {
    if (!bezitknopMag()) return;
    if (meekijken_) return bezitAanTafel(venstermodus::huizenVerkopen, true);
    if (!heeftGebouwen(g_, g_.spel.beurt)) return;
    g_.spel.venstermodus = venstermodus::huizenVerkopen;
    Huiskoop venster(g_, scherm_);
    if (!venster.gesloten) openVenster(venster);
    g_.spel.venstermodus = venstermodus::tonen;
}

// Here the mortgageable check comes before the watching branch, so a watcher with nothing to
// mortgage gets no window either.
void Engine::hypoknopClick() {
    if (!bezitknopMag() || !heeftHypotheekbaar(g_, g_.spel.beurt)) return;
    if (meekijken_) return bezitAanTafel(venstermodus::hypotheek, false);
    g_.spel.venstermodus = venstermodus::hypotheek;
    openKaartjes();
}

void Engine::aflosknopClick() {
    if (!bezitknopMag() || !heeftHypotheek(g_, g_.spel.beurt)) return;
    if (meekijken_) return bezitAanTafel(venstermodus::aflossen, false);
    g_.spel.venstermodus = venstermodus::aflossen;
    openKaartjes();
}

// A viewing mode only. It is refused until the first round has begun (ronde 0) and while a move, a
// walk or a computer's turn is under way.
void Engine::menubewijzenClick() {
    if (lopend() || g_.spel.ronde == 0 || bezig() || computerBeurt()) return;
    g_.spel.venstermodus = venstermodus::tonen;
    openKaartjes();
}

// A window already closed on construction is never shown. `inrichten` runs after the overview hook
// is set, so it can replace that hook.
void Engine::openKaartjes(const std::function<void(Kaartjes&)>& inrichten) {
    Kaartjes venster(g_, scherm_);
    if (venster.gesloten) return;
    venster.eigendommenZien = [this] { openEigendomzie(g_, scherm_); };
    if (inrichten) inrichten(venster);
    openVenster(venster);
}

// Only makes the buttons visible; whether each is enabled is left to werkBezitknoppenBij.
void toonBezitknoppen(Bediening& bed) {
    for (Knop k : {Knop::hypoknop, Knop::aflosknop, Knop::koopknop, Knop::verkoopknop,
                   Knop::huiskoopknop, Knop::huisverkoopknop})
        bed.knop(k).zichtbaar = true;
}
