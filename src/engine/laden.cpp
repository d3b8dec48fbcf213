// A loaded game takes up its turn where the save left it: at the start, before the dice.

#include "engine/balktekst.h"
#include "engine/beurtverloop.h"
#include "engine/bezitknoppen.h"
#include "state/bordregels.h"
#include "state/landingregels.h"
#include "storage/linefile.h"
#include "text/boodschap.h"

void Beurtverloop::hervat() {
    Spel& sp = g_.spel;
    // A file holds nothing of a turn in progress, so nothing of the game before may linger.
    scherm_.stopTimer(Timer::Timer1);
    scherm_.stopTimer(Timer::Computimer);
    // A saved game holds no history: the one shown is of the game left, so it starts afresh.
    bed_.tekstveld1.clear();
    verslag_.begin();
    g_.frm = FrmMain{};
    sp.schuld = 0;
    sp.schuldeiser = kBank;
    sp.schuldstraat = 0;
    sp.schuldmodus = schuldmodus::geen;
    sp.kaartstapel = 0;
    sp.ruilstand.fill(0);
    sp.ruilverzoek = 0;
    sp.verkoopdata.fill(0);
    sp.ruilmerk.fill(0);
    sp.ruilgeld.fill(0);
    sp.ruilpartner = 0;
    sp.venstermodus = venstermodus::tonen;

    sp.spelbezig = 1;
    toonBezitknoppen(bed_);
    for (Knop k : {Knop::volgenderuilknop, Knop::annuleerruilknop, Knop::ruilvoorstelknop})
        bed_.knop(k).zichtbaar = false;
    bed_.ruiltekstZichtbaar = false;
    bed_.ruiltekst2Zichtbaar = false;
    bed_.scorepaneelZichtbaar = true;
    bed_.dobbelZichtbaar = false;
    bed_.startpoen = false;
    bed_.balk = rondetekst(g_);

    bed_.knop(Knop::gooiknop).caption = g_.taal.regel(110);
    bed_.knop(Knop::koopja).caption = g_.taal.regel(111);
    bed_.knop(Knop::koopja).zichtbaar = false;
    bed_.zetVolgende(VolgendeRol::volgende, g_.taal);
    bed_.knop(Knop::volgendeknop).zichtbaar = false;
    bed_.tekstveld1Ondoorzichtig = false;
    bed_.tekstveld1Rand = false;

    const int b = sp.beurt;
    // A computer takes its turn where the file left it: a person's saved jail turn has not had
    // the computer's choice yet, and our own saves made it already, with the same outcome.
    if (sp.spelerplek[size_t(b)] == kInDeCel && computerAanZet()) computerCelkeuze();
    const QString naam = sp.spelernaam[size_t(b)];
    // The jail texts and the pay and card buttons are a person's choices; a computer has made
    // its choice above and, in jail or not, is only named.
    if (sp.spelerplek[size_t(b)] != kInDeCel || computerAanZet()) {
        bed_.tekstveld1 = boodschap(g_, 200, naam);
    } else {
        // The count as the load left it: this turn in jail was counted before the save.
        const int keer = sp.celbeurten[size_t(b)];
        bed_.tekstveld1 =
            keer == 1 ? boodschap(g_, 199, naam) : boodschap(g_, 198, naam, numberText(keer));
        bed_.knop(Knop::koopja).caption = boodschap(g_, 123, geldtekst(g_, kCelboete));
        bed_.knop(Knop::koopja).zichtbaar = true;
        if (sp.vrijkaarten[size_t(b)] > 0) {
            bed_.zetVolgende(VolgendeRol::kaartGebruiken, g_.taal);
            bed_.knop(Knop::volgendeknop).zichtbaar = true;
        }
    }
    bed_.tekstveld1Zichtbaar = true;
    bed_.knop(Knop::gooiknop).zichtbaar = true;
    bed_.focus = Focus::gooiknop;
    g_.frm.beurtbegin = 1;
    bed_.ruilvakjeZichtbaar = true;
    bed_.ruilvakjeAan = false;
    bed_.knop(Knop::afsluitknop).zichtbaar = false;
    scherm_.vernieuw();
}
