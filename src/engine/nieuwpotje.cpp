// Starting a new game: confirmation, the new-game window, decks, money, dealing the streets and
// the first turn.

#include "engine/balktekst.h"
#include "engine/bezitknoppen.h"
#include "engine/engine.h"
#include "engine/nieuwspel.h"
#include "text/boodschap.h"
#include "text/tweetalig.h"

void Engine::nieuwpotje(bool hosten) {
    Spel& sp = g_.spel;
    FrmMain& frm = g_.frm;
    frm.spelstoppen = 0;
    if (frm.looppositie != 0) return;
    if (sp.spelbezig == 1) {
        const Antwoord a =
            scherm_.bericht(boodschap(g_, 132), titel(), Knoppen::JaNee, Icoon::Vraag);
        if (a != Antwoord::Ja) {
            // The menu hid the end-game button on its way here; the running game keeps it.
            if (alleComputers(k_)) bed_.knop(Knop::afsluitknop).zichtbaar = true;
            return;
        }
    }
    // The new-game window can be closed without starting: then everything goes back to how it
    // was before, the running game or the idle board with its "Nieuw spel" button.
    const Spel spelWas = sp;
    const FrmMain frmWas = frm;
    const Bediening bedWas = bed_;
    const auto kleurenWas = g_.inst.nieuwspelkleur;

    sp.ronde = 1;
    bed_.balk = rondetekst(g_);
    sp.aantalspelers = QStringLiteral("6");
    sp.metpot = 1;
    sp.schuld = 0;
    sp.schuldeiser = 0;
    sp.schuldstraat = 0;
    sp.schuldmodus = schuldmodus::geen;
    sp.spelbezig = 1;
    for (int p = 1; p <= kMaxSpelers; ++p) {
        sp.leenschuld[p] = 0;
        sp.vrijkaarten[p] = 0;
        sp.celbeurten[p] = 0;
        sp.computerspeler[p] = 0;
        sp.strategie[p] = 0;
    }
    sp.dubbelteller = 0;
    sp.potgeld = 0;
    for (int s = 1; s <= kVelden; ++s) {
        sp.eigenaar[s] = 0;
        sp.huizen[s] = 0;
        sp.hypotheek[s] = 0;
        sp.bezoeken[s] = 0;
        sp.opbrengst[s] = 0;
    }
    sp.ruilstand.fill(0);
    sp.ruilverzoek = 0;
    sp.verkoopdata.fill(0);
    frm = FrmMain{};
    bed_.dobbelZichtbaar = false;
    bed_.startpoen = false;
    // While the seats are chosen the board shows the six remembered seats lined up on Start
    // with the starting money, rather than the pawns and cash of the last game.
    for (int p = 1; p <= kMaxSpelers; ++p) {
        sp.spelergeld[p] = 1500;
        sp.spelerplek[p] = 1;
        sp.spelernaam[p] = g_.inst.nieuwspelnaam[p];
        sp.spelerkleur[p] = g_.inst.nieuwspelkleur[p];
    }
    scherm_.vernieuw();

    Nieuwspel venster(g_, scherm_, [this] { return schrijfInstellingen(); });
    venster.hosten = hosten && bool(netwerk_.hosten);
    openVenster(venster);
    if (venster.geannuleerd) {
        sp = spelWas;
        frm = frmWas;
        bed_ = bedWas;
        g_.inst.nieuwspelkleur = kleurenWas;
        KnopStand& afsluit = bed_.knop(Knop::afsluitknop);
        if (sp.spelbezig == 0) {
            afsluit.caption = g_.taal.regel(11);
            afsluit.zichtbaar = true;
            bed_.focus = Focus::afsluitknop;
        } else {
            // The menu hid the end-game button on its way here; the running game keeps it.
            afsluit.zichtbaar = alleComputers(k_);
        }
        scherm_.vernieuw();
        return;
    }
    // Whatever the last game left running must not tick into the new one.
    scherm_.stopTimer(Timer::Timer1);
    scherm_.stopTimer(Timer::Computimer);
    // The computer seats of this game draw from generators of their own, new for every game.
    stoelen_.zaai(random_.zaad() + potjes_++);
    // A table this window hosted belongs to the last game; a hosted game opens its own, before
    // anyone is asked anything.
    if (hostend_ && netwerk_.sluiten) netwerk_.sluiten();
    hostend_ = false;
    QString tafeltekst, tafelfout;
    if (venster.hosten) {
        tafeltekst = netwerk_.hosten(venster.afstandsspelers, &tafelfout);
        hostend_ = !tafeltekst.isEmpty();
    }
    zetMeekijkBediening();

    // The history is this game's from here; the last game's line is not among its messages.
    bed_.tekstveld1.clear();
    verslag_.begin();
    schudStapels();
    sp.beurt = 0;
    sp.schuldstraat = 0;
    sp.dubbelteller = 0;
    toonBezitknoppen(bed_);
    bed_.knop(Knop::afsluitknop).caption = g_.taal.regel(113);
    bed_.knop(Knop::afsluitknop).zichtbaar = false;
    bed_.scorepaneelZichtbaar = true;

    bed_.ruilvakjeZichtbaar = true;
    bed_.ruilvakjeAan = false;
    bed_.tekstveld1Ondoorzichtig = false;
    bed_.tekstveld1Rand = false;
    bed_.knop(Knop::gooiknop).caption = g_.taal.regel(110);
    bed_.knop(Knop::koopja).caption = g_.taal.regel(111);
    bed_.zetVolgende(VolgendeRol::volgende, g_.taal);

    // The streets are dealt before anyone rolls: a computer player 1 would otherwise start its
    // turn, and perhaps buy, while the deal still counts on 28 free squares.
    if (sp.stratenverdelen == 1) verdeelStraten();

    if (venster.hosten) {
        // The host gives the friends the address before the first turn asks them anything. The
        // box and the line are the host's alone: the table does not send them to its players.
        const AlleenHier alleenHier(verslag_);
        scherm_.bericht(hostend_ ? tafeltekst
                                 : tweetalig(g_.inst,
                                             QStringLiteral("De tafel kon niet open: %1\nDe "
                                                            "computer speelt de spelers op "
                                                            "afstand."),
                                             QStringLiteral("The table could not open: %1\nThe "
                                                            "computer plays the players "
                                                            "elsewhere."))
                                       .arg(tafelfout),
                        titel(), Knoppen::Ok, hostend_ ? Icoon::Informatie : Icoon::Waarschuwing);
        if (hostend_) bed_.tekstveld1 = tafeltekst.section(u'\n', 0, 0);
    }
    volgendeknopClick();

    bed_.tekstveld1Zichtbaar = true;
    scherm_.vernieuw();
    if (sp.spelbezig == 1 && !isComputer(1)) {
        bed_.knop(Knop::gooiknop).zichtbaar = true;
        bed_.focus = Focus::gooiknop;
        frm.beurtbegin = 1;
    }
}

// Each deck gets a fresh random order of its 16 cards and starts at the top.
void Engine::schudStapels() {
    Spel& sp = g_.spel;
    for (int d = 1; d <= kStapels; ++d) {
        for (int p = 1; p <= kKaarten; ++p) {
            int r = 0;
            bool bestaat = true;
            while (bestaat) {
                r = random_.draw(kKaarten);
                bestaat = false;
                for (int q = 1; q < p; ++q)
                    if (sp.kaartvolgorde[q][d] == r) bestaat = true;
            }
            sp.kaartvolgorde[p][d] = int16_t(r);
        }
        sp.kaartwijzer[d] = 1;
    }
}

// All 28 squares that can be owned go round the table, one at a time, starting with player 1.
void Engine::verdeelStraten() {
    Spel& sp = g_.spel;
    bed_.tekstveld1Zichtbaar = false;
    bed_.knop(Knop::gooiknop).zichtbaar = false;
    const QString vijf = QStringLiteral("     ");
    scherm_.bericht(vijf + boodschap(g_, 56) + vijf, titel(), Knoppen::Ok, Icoon::Informatie);
    int vrij = 0;
    for (int s = 1; s <= kVelden; ++s)
        if (g_.bord.huur[s][0] != 0 && sp.eigenaar[s] == 0) ++vrij;
    int q = 1;
    while (vrij > 0) {
        const int s = random_.draw(kVelden);
        if (g_.bord.huur[s][0] == 0 || sp.eigenaar[s] != 0) continue;
        sp.eigenaar[s] = q;
        --vrij;
        if (++q > sp.aantal()) q = 1;
    }
}
