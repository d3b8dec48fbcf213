// The handover: collecting an open debt, a jail-free card, a computer's end of turn, another roll
// after doubles or the next player, and jail turns; what debt resolution and a selection's
// buttons ask next.

#include "engine/balktekst.h"
#include "engine/beurtverloop.h"
#include "port/venster.h"
#include "property/eindeverslag.h"
#include "state/bordregels.h"
#include "state/landingregels.h"
#include "state/tellers.h"
#include "storage/linefile.h"
#include "text/boodschap.h"

#include <cmath>
#include <optional>

namespace {

// A line of what happened, written into the history as the message line's words are: a line,
// not a box, with the round and the player on turn, after the message line standing now.
void schrijfInVerloop(Verslaggever& verslag, const QString& tekst) {
    verslag.kijkNaarRegel();
    verslag.schrijf(Geschiedenis::Soort::regel, tekst);
}

}  // namespace

void Beurtverloop::geefDoor() {
    Spel& sp = g_.spel;
    bed_.startpoen = false;

    if (sp.ruilstand[4] == 3 || sp.ruilstand[4] == 4) {
        // A person answered a computer's request for a street: the search judges the answer
        // and goes on with its next candidate.
        if (ruilen_.computerRuilzoek() == Ruilen::Uitkomst::verzoek) return;
        beurtDoorgeven();
        return;
    }
    sp.ruilstand[4] = 0;

    // "Kaart gebruiken" is decided by what the button said when it was pressed: collecting a
    // loan first would put "Volgende" back on it and cost the player the turn.
    if (bed_.volgendeRol == VolgendeRol::kaartGebruiken && sp.schuldmodus == schuldmodus::geen) {
        vrijkaartGebruiken();
        return;
    }

    if (!schuldInnen()) return;
    sp.schuldmodus = schuldmodus::geen;
    sp.schuldstraat = 0;

    // What a computer does with its money at the end of its turn goes into the game's history,
    // a line per square, so its cash never changes without a trace; no message holds it up.
    // A game nobody sees keeps no history worth the copy.
    std::unique_ptr<const Spel> voor;
    if (computerAanZet() && !g_.prog.ongezien) voor = std::make_unique<const Spel>(sp);
    // A person elsewhere ends the turn by a click of their own, and may use the buttons first;
    // what they do then goes into the history as a computer's end of turn does.
    if (computerAanZet()) {
        const int b = sp.beurt;
        k_.stoel(b).kiestInBeurt(g_, b, Beurtmoment::naDeWorp);
        if (sp.spelbezig != 1 || sp.beurt != b) return;
    }
    const Computereinde::Uitkomst einde = computereinde_.eindeBeurt();
    if (voor)
        for (const QString& regel : eindeverslag(g_, sp.beurt, *voor))
            schrijfInVerloop(verslag_, regel);
    // A computer's request to a person suspends its turn until the person answers.
    if (einde == Computereinde::Uitkomst::magRuilen &&
        ruilen_.computerRuilzoek() == Ruilen::Uitkomst::verzoek)
        return;
    beurtDoorgeven();
}

void Beurtverloop::computerTik() {
    if (g_.spel.spelbezig != 1) return;
    geefDoor();
}

// Collects a loan of the bank and an open debt when the cash covers them. False when the click
// ends here (debt resolution took over, or the handover ran again for a second debt).
bool Beurtverloop::schuldInnen() {
    Spel& sp = g_.spel;
    const int b = sp.beurt;
    if (b < 1 || b > kMaxSpelers) return true;
    if (sp.schuld == 0) g_.frm.leningIsSchuld = false;
    if (sp.leenschuld[b] != 0 && sp.schuld == 0) {
        sp.schuld = sp.leenschuld[b];
        sp.schuldeiser = kBank;
        g_.frm.leningIsSchuld = true;
    }
    if (sp.schuld == 0) return true;
    if (sp.spelergeld[b] < sp.schuld) {
        rood();
        return false;
    }
    k_.stoel(b).toon(boodschap(g_, 228), QString(), Icoon::Waarschuwing);
    sp.spelergeld[b] -= float(sp.schuld);
    sp.schuldmodus = schuldmodus::geen;
    bed_.zetVolgende(VolgendeRol::volgende, g_.taal);
    bed_.knop(Knop::koopja).caption = g_.taal.regel(111);
    bed_.knop(Knop::gooiknop).caption = g_.taal.regel(110);
    bed_.tekstveld1Ondoorzichtig = false;
    bed_.tekstveld1Rand = false;
    const int eiser = sp.schuldeiser;
    if (eiser == kAlleSpelers) {
        const int n = sp.aantal();
        for (int p = 1; p <= n; ++p)
            if (p != b) sp.spelergeld[p] += float(sp.schuld) / float(n - 1);
    } else if (eiser >= 0 && eiser <= kMaxSpelers) {
        sp.spelergeld[eiser] += float(sp.schuld);
        if (sp.schuldstraat != 0) {
            telOp(sp.opbrengst[sp.schuldstraat], sp.schuld);
            sp.schuldstraat = 0;
        }
        if (eiser == kBank) {
            sp.bankNaarPot();
        }
    }
    sp.schuld = 0;
    sp.schuldeiser = 0;
    if (g_.frm.leningIsSchuld) {
        sp.leenschuld[b] = 0;
        g_.frm.leningIsSchuld = false;
    }
    if (sp.leenschuld[b] != 0) {
        geefDoor();
        return false;
    }
    return true;
}

// "Kaart gebruiken" in jail: out at once; then the roll, or the end of the turn after the third
// failed roll.
void Beurtverloop::vrijkaartGebruiken() {
    Spel& sp = g_.spel;
    const int b = sp.beurt;
    if (sp.vrijkaarten[b] <= 0) return;
    --sp.vrijkaarten[b];
    uitDeGevangenis();
}

// Out of jail by card or fine: the player stands on the jail square and rolls, or, after the third
// failed roll, ends the turn without a move.
void Beurtverloop::uitDeGevangenis() {
    Spel& sp = g_.spel;
    FrmMain& frm = g_.frm;
    verbergKnop(Knop::koopja, 111);
    verbergVolgende();
    bed_.knop(Knop::gooiknop).zichtbaar = false;
    bed_.tekstveld1 = boodschap(g_, 189);
    sp.celbeurten[sp.beurt] = 0;
    sp.spelerplek[sp.beurt] = kGevangenis;
    scherm_.vernieuw();
    if (frm.geendubbel == 1) {
        frm.geendubbel = 0;
        toonVolgende(VolgendeRol::volgende);
        bed_.focus = Focus::volgendeknop;
    } else {
        toonKnop(Knop::gooiknop, 0);
        bed_.focus = Focus::gooiknop;
        frm.beurtbegin = 1;
    }
}

// The same player again after doubles, or the next one; a jail turn starts here.
void Beurtverloop::beurtDoorgeven() {
    Spel& sp = g_.spel;
    FrmMain& frm = g_.frm;
    bed_.knop(Knop::koopja).zichtbaar = false;
    bed_.knop(Knop::volgendeknop).zichtbaar = false;
    bed_.dobbelZichtbaar = false;

    bool nogEens = false;
    if (sp.verkoopdata[10] == 1) {
        // The player who went bankrupt is gone; the one now holding the number moves next.
        sp.verkoopdata[10] = 0;
    } else if (sp.dubbelteller > 0) {
        const int b = sp.beurt;
        bed_.tekstveld1 = isComputer(b) ? boodschap(g_, 255, spelernaam(b)) : g_.taal.regel(235);
        nogEens = true;
    } else {
        sp.ruilverzoek = 0;
        ++sp.beurt;
        if (alleComputers(k_)) {
            bed_.knop(Knop::afsluitknop).caption = g_.taal.regel(113);
            bed_.knop(Knop::afsluitknop).zichtbaar = true;
        }
        if (frm.spelstoppen == 1) {
            spelBeeindigen(false);
            return;
        }
        frm.geendubbel = 0;
        frm.celboete = 0;
        sp.schuldstraat = 0;
        if (sp.beurt > sp.aantal()) {
            sp.beurt = 1;
            ++sp.ronde;
            bed_.balk = rondetekst(g_);
        }
    }

    const int b = sp.beurt;
    const bool computer = isComputer(b);
    if (!nogEens) {
        sp.dubbelteller = 0;
        bed_.tekstveld1 = boodschap(g_, 200, spelernaam(b));
        if (sp.aantal() <= 1) return;
        if (sp.spelerplek[b] == kInDeCel) {
            ++sp.celbeurten[b];
            if (computer) {
                computerCelkeuze();
            } else {
                bed_.tekstveld1 = sp.celbeurten[b] == 1 ? boodschap(g_, 199, spelernaam(b))
                                                        : boodschap(g_, 198, spelernaam(b),
                                                                    numberText(sp.celbeurten[b]));
                toonKnop(Knop::koopja, 0);
                bed_.knop(Knop::koopja).caption = boodschap(g_, 123, geldtekst(g_, kCelboete));
                if (sp.vrijkaarten[b] > 0) toonVolgende(VolgendeRol::kaartGebruiken);
            }
        }
    }

    scherm_.vernieuw();
    bed_.tekstveld1Zichtbaar = true;
    if (computer) {
        // A headless run starts the roll from its own loop.
        if (computerworpMelding)
            computerworpMelding();
        else
            gooi();
    } else {
        toonKnop(Knop::gooiknop, 0);
        bed_.focus = Focus::gooiknop;
        frm.beurtbegin = 1;
    }
}

// A computer at the start of a jail turn: its seat chooses to stay and roll for doubles, to use
// a jail-free card, or to pay 50 (which does not go into the pot).
void Beurtverloop::computerCelkeuze() {
    Spel& sp = g_.spel;
    const int b = sp.beurt;
    switch (k_.stoel(b).celkeuze(g_, b)) {
        case Celkeuze::gooien:
            return;
        case Celkeuze::kaart:
            if (sp.vrijkaarten[b] <= 0) return;
            --sp.vrijkaarten[b];
            break;
        case Celkeuze::betalen:
            if (sp.spelergeld[b] < 50) return;
            sp.spelergeld[b] -= 50;
            break;
    }
    sp.spelerplek[b] = 11;
    sp.celbeurten[b] = 0;
}

// Debt resolution takes over: a person gets the debt buttons, a computer raises the money, gives
// property away or goes bankrupt, and the game goes on as the outcome says.
void Beurtverloop::rood() {
    naGeldnood(geldnood_.rood());
}

void Beurtverloop::naGeldnood(GeldnoodUitkomst uitkomst) {
    switch (uitkomst) {
        case GeldnoodUitkomst::niets:
        case GeldnoodUitkomst::persoonKiest:
            return;
        case GeldnoodUitkomst::verder:
            return geefDoor();
        case GeldnoodUitkomst::naFaillissement:
            return activeer();
        case GeldnoodUitkomst::selectieDicht:
            return naSelectie(ruilen_.annuleer());
    }
}

void Beurtverloop::naSelectie(Ruilen::Vervolg vervolg) {
    switch (vervolg) {
        case Ruilen::Vervolg::niets:
            return;
        case Ruilen::Vervolg::annuleren:
            return naSelectie(ruilen_.annuleer());
        case Ruilen::Vervolg::overdracht:
            return geefDoor();
        case Ruilen::Vervolg::weggeefVoorstel:
            return naGeldnood(geldnood_.weggeefVoorstel());
    }
}

// The end of a landing: a computer in a hurry waits computerinterval before its handover;
// otherwise the next button waits, with the focus so Enter presses it.
void Beurtverloop::wachtOpVolgende() {
    const int b = g_.spel.beurt;
    if (isComputer(b) && g_.inst.computersnel == 1) {
        scherm_.startTimer(Timer::Computimer, g_.inst.computerinterval);
        return;
    }
    toonKnop(Knop::volgendeknop, 0);
    bed_.focus = Focus::volgendeknop;
}

// Shows a window of the turn (the card) and lets the main window act on what it left.
void Beurtverloop::openVenster(VensterModel& model) {
    scherm_.toon(model);
    activeer();
}

void Beurtverloop::toonKnop(Knop k, int regel) {
    if (regel > 0) bed_.knop(k).caption = g_.taal.regel(regel);
    bed_.knop(k).zichtbaar = true;
}

void Beurtverloop::verbergKnop(Knop k, int regel) {
    bed_.knop(k).caption = g_.taal.regel(regel);
    bed_.knop(k).zichtbaar = false;
}

void Beurtverloop::toonVolgende(VolgendeRol rol) {
    bed_.zetVolgende(rol, g_.taal);
    bed_.knop(Knop::volgendeknop).zichtbaar = true;
}

void Beurtverloop::verbergVolgende() {
    bed_.zetVolgende(VolgendeRol::volgende, g_.taal);
    bed_.knop(Knop::volgendeknop).zichtbaar = false;
}

bool alleComputers(const Kontext& k) {
    const int n = k.g.spel.aantal();
    for (int p = 1; p <= n; ++p)
        if (!k.isComputer(p)) return false;
    return n > 0;
}
