// Rolling and moving: the dice, the jail rules, doubles, the pawn's jump or walk, and the salary
// for passing Start.

#include "engine/beurtverloop.h"
#include "state/bordregels.h"
#include "state/landingregels.h"
#include "storage/spelbestand.h"
#include "text/boodschap.h"

void Beurtverloop::gooi() {
    Spel& sp = g_.spel;
    FrmMain& frm = g_.frm;
    if (sp.schuldmodus == schuldmodus::knoppen) {
        geldnood_.bezitWeggeven();
        return;
    }
    if (sp.spelbezig != 1) return;
    if (frm.looppositie != 0) {
        loopStap();
        return;
    }
    const int b = sp.beurt;
    if (!isComputer(b)) {
        bewaarReserve();
    } else {
        // A person elsewhere rolls by a click of their own, and may use the buttons before it.
        k_.stoel(b).kiestInBeurt(g_, b, Beurtmoment::voorDeWorp);
        if (sp.spelbezig != 1 || sp.beurt != b || computerGeeftOp()) return;
    }

    verbergKnop(Knop::koopja, 111);
    verbergVolgende();
    bed_.knop(Knop::gooiknop).zichtbaar = false;
    frm.beurtbegin = 0;
    if (frm.spelstoppen == 1) {
        spelBeeindigen(true);
        return;
    }
    if (!isComputer(b)) speelaf(QStringLiteral("Dobbelsteen.wav"));
    if (frm.zelfdeWorp) {
        frm.zelfdeWorp = false;
        frm.stappen = int16_t(frm.worp);
    } else {
        gooiDobbels();
    }
    frm.kaartfactor = 0;
    if (sp.spelerplek[b] == kInDeCel && !celWorp()) return;

    if (bed_.dobbel[1] == bed_.dobbel[2]) {
        ++sp.dubbelteller;
    } else {
        sp.dubbelteller = 0;
    }
    if (sp.dubbelteller >= 3) {
        k_.stoel(b).toon(boodschap(g_, 136), QString(), Icoon::Geen);
        naarGevangenis();
        return;
    }
    zetBegin();
}

void Beurtverloop::loopTik() {
    // Only a walking pawn asks for this tick; one that comes late must not throw the dice.
    if (g_.frm.looppositie == 0) return;
    gooi();
}

// A copy of the game before each roll of a person, for when the program is stopped halfway. It
// runs in the background: a folder that cannot be written only means there is no copy.
void Beurtverloop::bewaarReserve() {
    g_.frm.reservebewaren = 1;
    schrijfSpel(g_, reservePad(g_));
    g_.frm.reservebewaren = 0;
}

// Two players left: the computer on turn may give up instead of rolling.
bool Beurtverloop::computerGeeftOp() {
    const Spel& sp = g_.spel;
    if (sp.aantal() != 2) return false;
    const int b = sp.beurt;
    if (k_.stoel(b).geeftOp(g_, b)) {
        g_.frm.opgeven = 1;
        rood();
        return true;
    }
    return false;
}

void Beurtverloop::gooiDobbels() {
    const int een = random_.die();
    bed_.dobbel[1] = een;
    const int twee = random_.die();
    bed_.dobbel[2] = twee;
    bed_.dobbelZichtbaar = true;
    g_.frm.worp = een + twee;
    g_.frm.stappen = int16_t(g_.frm.worp);
}

// A roll in jail. True when the player is out and moves by this throw as usual; false when the
// roll is over here.
bool Beurtverloop::celWorp() {
    Spel& sp = g_.spel;
    const int b = sp.beurt;
    const bool computer = isComputer(b);
    const bool dubbel = bed_.dobbel[1] == bed_.dobbel[2];
    if (sp.celbeurten[b] < 4 && !dubbel) {
        const QString tekst = g_.taal.regel(147);
        g_.frm.geendubbel = 1;
        if (sp.celbeurten[b] != 3) {
            landingKlaar(tekst);
            return false;
        }
        if (computer) {
            if (sp.vrijkaarten[b] > 0) {
                --sp.vrijkaarten[b];
            } else if (sp.spelergeld[b] >= kCelboete) {
                sp.spelergeld[b] -= kCelboete;
            } else {
                // The fine it cannot pay becomes its debt; owing it, the player is out, as a
                // person is who must pay without the money.
                sp.schuld = kCelboete;
                sp.schuldeiser = kBank;
                g_.frm.celboete = 1;
                sp.spelerplek[b] = kGevangenis;
                sp.celbeurten[b] = 0;
                bed_.tekstveld1 = tekst;
                scherm_.vernieuw();
                rood();
                return false;
            }
            sp.spelerplek[b] = kGevangenis;
            sp.celbeurten[b] = 0;
            bed_.tekstveld1 = tekst;
            scherm_.vernieuw();
            geefDoor();
            return false;
        }
        bed_.tekstveld1 = tekst + QLatin1Char(' ') + boodschap(g_, 148);
        toonKnop(Knop::koopja, 0);
        bed_.knop(Knop::koopja).caption = boodschap(g_, 123, geldtekst(g_, kCelboete));
        bed_.focus = Focus::koopja;
        if (sp.vrijkaarten[b] >= 1) {
            toonVolgende(VolgendeRol::kaartGebruiken);
            bed_.focus = Focus::volgendeknop;
        }
        scherm_.vernieuw();
        return false;
    }
    if (sp.celbeurten[b] < 4) {
        const QString tekst = computer ? boodschap(g_, 146, spelernaam(b)) : boodschap(g_, 145);
        bed_.tekstveld1 = tekst;
        scherm_.bericht(tekst, titel(), Knoppen::Ok, Icoon::Informatie);
    }
    sp.spelerplek[b] = kGevangenis;
    sp.celbeurten[b] = 0;
    scherm_.vernieuw();
    if (computer) {
        g_.frm.zelfdeWorp = true;
        gooi();
        return false;
    }
    return true;
}

// The move starts: a walk under Timer1, or a jump straight to the square.
void Beurtverloop::zetBegin() {
    Spel& sp = g_.spel;
    FrmMain& frm = g_.frm;
    const int b = sp.beurt;
    frm.beginplek = sp.spelerplek[b];
    frm.zetbezig = 1;
    sp.ruilverzoek = 0;
    const bool lopen = isComputer(b) ? g_.inst.computerpionlopen == 1 : g_.inst.pionlopen == 1;
    if (lopen && frm.stappen > 0) {
        // The running position counts from a round higher when walking back, so it never passes
        // 0, which would mean that no pawn walks.
        frm.looppositie = int16_t(sp.spelerplek[b] + (frm.achteruit == 1 ? 40 : 0));
        frm.loopdoel =
            frm.achteruit == 1 ? frm.looppositie - frm.stappen : frm.looppositie + frm.stappen;
        scherm_.startTimer(Timer::Timer1, g_.inst.loopinterval);
        return;
    }
    int plek = sp.spelerplek[b];
    if (frm.achteruit == 1) {
        plek -= frm.stappen;
        while (plek < 1)
            plek += kVelden;
        sp.spelerplek[b] = int16_t(plek);
    } else {
        plek += frm.stappen;
        while (plek > kVelden) {
            plek -= kVelden;
            sp.spelerplek[b] = int16_t(plek);
            startvang();
        }
        sp.spelerplek[b] = int16_t(plek);
    }
    scherm_.vernieuw();
    zetEinde();
}

void Beurtverloop::loopStap() {
    Spel& sp = g_.spel;
    FrmMain& frm = g_.frm;
    const int b = sp.beurt;
    bed_.startpoen = false;
    if (frm.achteruit == 1) {
        --sp.spelerplek[b];
        --frm.looppositie;
        if (sp.spelerplek[b] < 1) sp.spelerplek[b] = kVelden;
    } else {
        ++sp.spelerplek[b];
        ++frm.looppositie;
        if (sp.spelerplek[b] > kVelden) {
            sp.spelerplek[b] = 1;
            startvang();
        }
    }
    scherm_.vernieuw();
    if (frm.looppositie == frm.loopdoel) {
        zetEinde();
    } else {
        scherm_.startTimer(Timer::Timer1, g_.inst.loopinterval);
    }
}

void Beurtverloop::zetEinde() {
    FrmMain& frm = g_.frm;
    frm.achteruit = 0;
    frm.looppositie = 0;
    frm.zetbezig = 0;
    if (frm.spelstoppen == 1) {
        spelBeeindigen(true);
        return;
    }
    landen();
}

// The salary, each time a forward move goes from square 40 to Start.
void Beurtverloop::startvang() {
    Spel& sp = g_.spel;
    const FrmMain& frm = g_.frm;
    const int b = sp.beurt;
    const Salaris salaris = salarisVoor(sp, frm.beginplek, frm.stappen);
    const int bedrag = salaris.bedrag;
    const QString tekst = boodschap(g_, salaris.opStart ? 177 : 178, geldtekst(g_, bedrag));
    if (g_.inst.pionlopen == 0) {
        k_.stoel(b).toon(tekst, titel(), Icoon::Geen);
    } else {
        bed_.startpoen = true;
    }
    speelaf(QStringLiteral("Langs start.wav"));
    sp.spelergeld[b] += float(bedrag);
    scherm_.vernieuw();
}

// To jail, without moving and without salary; no further roll for doubles.
void Beurtverloop::naarGevangenis() {
    Spel& sp = g_.spel;
    sp.spelerplek[sp.beurt] = kInDeCel;
    sp.dubbelteller = 0;
    const QString tekst = boodschap(g_, 173);
    bed_.tekstveld1 = tekst;
    scherm_.vernieuw();
    landingKlaar(tekst);
}
