// Play over the network as the window sees it: hosting a table from the new-game window,
// joining one, watching the host's game, and the chat line. The connections themselves belong
// to the network layer, which reaches the game through these handlers.

#include "engine/balktekst.h"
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
#include "text/herkomst.h"
#include "text/tweetalig.h"

#include <algorithm>
#include <utility>

namespace {

// The controls that would change this window's own game or settings; while the window shows a
// table elsewhere they are off (the views, the language, help and quitting stay).
constexpr Menu kEigenSpelMenus[] = {
    Menu::menuNieuw,      Menu::menuLaden,        Menu::menuopslaan,     Menu::menunethosten,
    Menu::menunetmeedoen, Menu::menuinstellingen, Menu::menukiesvariant, Menu::menumaakvariant,
    Menu::menueigd,       Menu::menubewijzen,     Menu::menustand,       Menu::menustatistiek,
};

// The host's own screen while it carries out what a player elsewhere did in a window of the
// game: the window is not shown here, and what it would say (why a click did nothing) is kept
// as the reason to send back.
class Opvang : public Scherm {
  public:
    QStringList berichten;
    Antwoord bericht(const QString& tekst, const QString&, Knoppen, Icoon) override {
        berichten << tekst;
        return Antwoord::Ok;
    }
    void toon(VensterModel&) override {}
    void speelaf(const QString&, int) override {}
    void startTimer(Timer, int) override {}
    void stopTimer(Timer) override {}
    QString openBestand(const QString&, const QString&) override { return {}; }
    QString bewaarBestand(const QString&, const QString&) override { return {}; }
    std::optional<int32_t> kiesKleur(int32_t) override { return std::nullopt; }
    void openAdres(const QString&) override {}
    void vernieuw() override {}
};

}  // namespace

void Engine::zetNetwerk(Netwerk n) {
    netwerk_ = std::move(n);
    zetTaalCaptions();
}

void Engine::menunethostenClick() {
    if (!netwerk_.hosten || meekijken_) return;
    if (lopend()) return;
    if (g_.spel.spelbezig == 1 && (bezig() || (g_.spel.ronde != 0 && computerAanZet()))) return;
    bed_.knop(Knop::afsluitknop).zichtbaar = false;
    nieuwpotje(true);
}

void Engine::menunetmeedoenClick() {
    if (meekijken_) {
        if (netwerk_.verlaten &&
            scherm_.bericht(tweetalig(g_.inst, QStringLiteral("Wil je de tafel verlaten?"),
                                      QStringLiteral("Do you want to leave the table?")),
                            titel(), Knoppen::JaNee, Icoon::Vraag) == Antwoord::Ja)
            netwerk_.verlaten();
        return;
    }
    if (!netwerk_.meedoen) return;
    if (lopend()) return;
    if (g_.spel.spelbezig == 1 && (bezig() || (g_.spel.ronde != 0 && computerAanZet()))) return;
    if (g_.spel.spelbezig == 1 &&
        scherm_.bericht(tweetalig(g_.inst,
                                  QStringLiteral("Het spel hier stopt als je aan een andere tafel "
                                                 "meedoet. Doorgaan?"),
                                  QStringLiteral("The game here stops when you join another "
                                                 "table. Go on?")),
                        titel(), Knoppen::JaNee, Icoon::Vraag) != Antwoord::Ja)
        return;
    netwerk_.meedoen();
}

bool Engine::chatregel(const QString& tekst) {
    const QString t = tekst.trimmed();
    if (t.isEmpty()) return false;
    QString fout;
    if (t.size() > kMaxChatregel)
        fout = tweetalig(g_.inst, QStringLiteral("Een chatregel is hoogstens %1 tekens lang."),
                         QStringLiteral("A chat line is at most %1 characters long."))
                   .arg(kMaxChatregel);
    for (QChar c : t)
        if (fout.isEmpty() && (c.unicode() < 0x20 || c.unicode() == 0x7f))
            fout = tweetalig(g_.inst, QStringLiteral("Een chatregel is één regel gewone tekst."),
                             QStringLiteral("A chat line is one line of plain text."));
    if (fout.isEmpty() && (!netwerk_.chat || !netwerk_.chat(t)))
        fout = tweetalig(g_.inst, QStringLiteral("Er is geen tafel om naar te chatten."),
                         QStringLiteral("There is no table to chat to."));
    if (fout.isEmpty()) return true;
    // Why a line of one's own did not go is for oneself alone.
    const AlleenHier alleenHier(verslag_);
    scherm_.bericht(fout, titel(), Knoppen::Ok, Icoon::Waarschuwing);
    return false;
}

void Engine::zetMeekijkBediening() {
    for (Menu m : kEigenSpelMenus)
        bed_.menu(m).enabled = !meekijken_ && werkt(m);
    bed_.chatZichtbaar = meekijken_ || hostend_;
    // Watching, the join entry is the way to leave the table.
    bed_.menu(Menu::menunetmeedoen).enabled = werkt(Menu::menunetmeedoen);
    bed_.menu(Menu::menunetmeedoen).caption =
        meekijken_ ? tweetalig(g_.inst, QStringLiteral("&Tafel verlaten"),
                               QStringLiteral("&Leave the table"))
                   : tweetalig(g_.inst, QStringLiteral("Netwerkspel &meedoen..."),
                               QStringLiteral("&Join a network game..."));
    bed_.chatlabel = tweetalig(g_.inst, QStringLiteral("Chat:"), QStringLiteral("Chat:"));
    if (!meekijken_) return;
    // The player picks squares for a proposal: the selection's own controls stay as it set them.
    if (selectieVoor_) return;
    // The host's game is played at the host: no button of this window acts on it, but for the
    // ones a person here would have at the moment of the player's turn the host asks about.
    for (KnopStand& k : bed_.knoppen)
        k.zichtbaar = false;
    if (beurtvraag_ == Beurtmoment::voorDeWorp) {
        KnopStand& gooi = bed_.knop(Knop::gooiknop);
        gooi.caption = g_.taal.regel(110);
        gooi.zichtbaar = true;
        gooi.enabled = true;
    } else if (beurtvraag_ == Beurtmoment::naDeWorp) {
        bed_.zetVolgende(VolgendeRol::volgende, g_.taal);
        bed_.knop(Knop::volgendeknop).zichtbaar = true;
        bed_.knop(Knop::volgendeknop).enabled = true;
    } else if (beurtvraag_ == Beurtmoment::inSchuld) {
        // A person here in debt: raise the money on the property buttons, then go on (pay), or
        // declare bankruptcy.
        bed_.zetVolgende(VolgendeRol::doorgaan, g_.taal);
        bed_.knop(Knop::volgendeknop).zichtbaar = true;
        bed_.knop(Knop::volgendeknop).enabled = true;
        KnopStand& failliet = bed_.knop(Knop::koopja);
        failliet.caption = g_.taal.regel(126);
        failliet.zichtbaar = true;
        failliet.enabled = true;
    }
    if (beurtvraag_) {
        // Houses and mortgages, as a person here has them all turn long; the window greys out
        // the ones that would do nothing (werkBezitknoppenBij).
        for (Knop k : {Knop::huiskoopknop, Knop::huisverkoopknop, Knop::hypoknop, Knop::aflosknop})
            bed_.knop(k).zichtbaar = true;
    }
    if (handelGevraagd()) {
        // Proposing a trade and selling a street, as a person here may before and after the roll.
        bed_.knop(Knop::koopknop).zichtbaar = true;
        bed_.knop(Knop::verkoopknop).zichtbaar = true;
    }
    bed_.ruilvakjeZichtbaar = false;
    bed_.ruiltekstZichtbaar = false;
    bed_.ruiltekst2Zichtbaar = false;
    bed_.ruilblok.fill(0);
    bed_.focus = beurtvraag_ == Beurtmoment::voorDeWorp ? Focus::gooiknop
                 : beurtvraag_                          ? Focus::volgendeknop
                                                        : Focus::geen;
    bed_.scorepaneelZichtbaar = true;
    bed_.tekstveld1Zichtbaar = true;
}

void Engine::beginMeekijken(const QString& koptekst) {
    // A game of this window's own ends here; its timers must not tick into the host's.
    scherm_.stopTimer(Timer::Timer1);
    scherm_.stopTimer(Timer::Computimer);
    laatSelectieVallen();
    meekijken_ = true;
    meekijkspeler_ = 0;
    beurtvraag_.reset();
    verslag_.begin();
    verslag_.zetStil(true);
    g_.spel.spelbezig = 0;
    bed_.tekstveld1 = koptekst;
    bed_.dobbelZichtbaar = false;
    bed_.startpoen = false;
    zetMeekijkBediening();
    scherm_.vernieuw();
}

void Engine::toonStand(const Spel& sp, const FrmMain& frm) {
    if (!meekijken_) return;
    if (bezitOpen_ || selectieVoor_) {
        // A house or title-deed window works on this copy now: the host's state waits until it
        // closes, so what the person did there is not lost.
        wachtendeStand_ = std::make_unique<std::pair<Spel, FrmMain>>(sp, frm);
        return;
    }
    g_.spel = sp;
    g_.frm = frm;
    // The host plays a player elsewhere as a computer whose decisions it asks; here that player
    // is the person at this window.
    if (meekijkspeler_ >= 1 && meekijkspeler_ <= kMaxSpelers)
        g_.spel.computerspeler[size_t(meekijkspeler_)] = 0;
    bed_.balk = g_.spel.spelbezig == 1 ? rondetekst(g_) : QString();
    zetMeekijkBediening();
    scherm_.vernieuw();
}

void Engine::voegVerslagToe(const Geschiedenis::Melding& m) {
    if (!meekijken_) return;
    verslag_.geschiedenis().voegToe(m);
    // The host's message line is the last line it wrote there; an open selection keeps its own
    // words there meanwhile.
    if (m.soort == Geschiedenis::Soort::regel && !selectieVoor_) bed_.tekstveld1 = m.tekst;
}

void Engine::tafelmelding(const QString& van, const QString& tekst) {
    Geschiedenis::Melding m;
    m.ronde = g_.spel.spelbezig == 1 ? g_.spel.ronde : 0;
    m.naam = van;
    m.soort = van.isEmpty() ? Geschiedenis::Soort::regel : Geschiedenis::Soort::chat;
    m.tekst = tekst;
    verslag_.geschiedenis().voegToe(m);
    scherm_.vernieuw();
}

void Engine::meldVoorIedereen(const QString& tekst) {
    verslag_.kijkNaarRegel();
    verslag_.schrijf(Geschiedenis::Soort::bericht, tekst);
}

void Engine::stopMeekijken(const QString& melding) {
    if (!meekijken_) return;
    laatSelectieVallen();
    meekijken_ = false;
    beurtvraag_.reset();
    bed_.dobbelZichtbaar = false;
    verslag_.zetStil(false);
    // What was shown stays on the board; the game is over for this window.
    g_.spel.spelbezig = 0;
    bed_.tekstveld1 = melding.section(u'\n', 0, 0);
    zetMeekijkBediening();
    KnopStand& afsluit = bed_.knop(Knop::afsluitknop);
    afsluit.caption = g_.taal.regel(11);
    afsluit.zichtbaar = true;
    bed_.focus = Focus::afsluitknop;
    scherm_.vernieuw();
    if (!melding.isEmpty()) scherm_.bericht(melding, titel(), Knoppen::Ok, Icoon::Informatie);
}

void Engine::toonDobbels(int een, int twee) {
    if (!meekijken_) return;
    const bool zichtbaar = een >= 1 && een <= 6 && twee >= 1 && twee <= 6;
    if (zichtbaar == bed_.dobbelZichtbaar &&
        (!zichtbaar || (bed_.dobbel[1] == een && bed_.dobbel[2] == twee)))
        return;
    bed_.dobbelZichtbaar = zichtbaar;
    if (zichtbaar) {
        bed_.dobbel[1] = een;
        bed_.dobbel[2] = twee;
    }
    scherm_.vernieuw();
}

void Engine::vraagBeurt(int speler, std::optional<Beurtmoment> m) {
    if (!meekijken_) return;
    meekijkspeler_ = speler;
    beurtvraag_ = m;
    if (speler >= 1 && speler <= kMaxSpelers) g_.spel.computerspeler[size_t(speler)] = 0;
    zetMeekijkBediening();
    scherm_.vernieuw();
}

void Engine::bezitAanTafel(int modus, bool huizen) {
    if (!beurtvraag_) {
        stuurBeurtactie({});  // says why nothing goes
        return;
    }
    const Spel voor = g_.spel;
    g_.spel.venstermodus = int16_t(modus);
    bezitOpen_ = true;
    if (huizen) {
        if (modus == venstermodus::huizenKopen && wachtMetBouwen(g_.bord, g_.spel)) {
            scherm_.bericht(boodschap(g_, 179), titel(), Knoppen::Ok, Icoon::Fout);
        } else {
            Huiskoop venster(g_, scherm_);
            if (!venster.gesloten) scherm_.toon(venster);
        }
    } else {
        Kaartjes venster(g_, scherm_);
        if (!venster.gesloten) scherm_.toon(venster);
    }
    // The window acted on this window's copy of the host's game; what it did goes to the host,
    // and the copy stays the host's until the host's state shows what came of it.
    Beurtactie a;
    for (int s = 1; s <= kVelden; ++s) {
        const auto v = size_t(s);
        for (int n = voor.huizen[v]; n < g_.spel.huizen[v]; ++n)
            a.bouw.push_back(s);
        for (int n = g_.spel.huizen[v]; n < voor.huizen[v]; ++n)
            a.afbraak.push_back(s);
        if (voor.hypotheek[v] == 0 && g_.spel.hypotheek[v] != 0) a.veld = s;
        if (voor.hypotheek[v] != 0 && g_.spel.hypotheek[v] == 0) a.veld = -s;
    }
    if (!a.bouw.empty() || !a.afbraak.empty()) {
        a.soort = Beurtactie::Soort::gebouwen;
        teSturen_ = a;
    } else if (a.veld != 0) {
        a.soort = a.veld > 0 ? Beurtactie::Soort::hypotheek : Beurtactie::Soort::aflossen;
        a.veld = std::abs(a.veld);
        teSturen_ = a;
    }
    // Nothing done: nothing goes, and the question stays open.
    sluitVensterAanTafel(voor);
}

void Engine::voorstelAanTafel() {
    if (!handelGevraagd()) return stuurBeurtactie(Beurtactie::van(Beurtactie::Soort::voorstel));
    auto voor = std::make_unique<Spel>(g_.spel);
    ruilen_.beginVoorstel();
    if (g_.spel.ruilstand[4] == ruilmodus::geen) return;
    // The selection runs on this window's copy until "Volgende >" finishes it or it is cancelled.
    selectieVoor_ = std::move(voor);
    scherm_.vernieuw();
}

void Engine::naSelectieAanTafel() {
    if (!selectieVoor_ || g_.spel.ruilstand[4] != ruilmodus::geen) return;
    g_.spel = *selectieVoor_;
    selectieVoor_.reset();
    naVensterAanTafel();
}

void Engine::verkoopAanTafel() {
    if (!handelGevraagd()) return stuurBeurtactie(Beurtactie::van(Beurtactie::Soort::verkoop));
    const Spel voor = g_.spel;
    bezitOpen_ = true;
    g_.spel.venstermodus = venstermodus::verkopen;
    {
        Kaartjes venster(g_, scherm_);
        if (!venster.gesloten) {
            venster.eigendommenZien = [this] { openEigendomzie(g_, scherm_); };
            ruilen_.richtVerkoopIn(venster);
            scherm_.toon(venster);
        }
    }
    sluitVensterAanTafel(voor);
}

void Engine::sluitVensterAanTafel(const Spel& voor) {
    bezitOpen_ = false;
    g_.spel = voor;
    g_.prog.helppagina = 0;
    naVensterAanTafel();
}

void Engine::naVensterAanTafel() {
    // The copy is the host's again: the host's latest state if one came meanwhile, and what
    // the player made goes to the host, which says what came of it.
    const std::optional<Beurtactie> a = std::exchange(teSturen_, std::nullopt);
    if (const std::unique_ptr<std::pair<Spel, FrmMain>> stand = std::move(wachtendeStand_))
        toonStand(stand->first, stand->second);
    else
        zetMeekijkBediening();
    if (a) return stuurBeurtactie(*a);
    scherm_.vernieuw();
}

void Engine::laatSelectieVallen() {
    // A proposal picked on a table that is gone goes nowhere; the copy is the host's again.
    if (selectieVoor_) {
        eindigSelectie(g_, bed_);
        g_.spel = *selectieVoor_;
        selectieVoor_.reset();
    }
    teSturen_.reset();
    wachtendeStand_.reset();
}

bool Engine::handelGevraagd() const {
    return beurtvraag_ == Beurtmoment::voorDeWorp || beurtvraag_ == Beurtmoment::naDeWorp;
}

void Engine::stuurBeurtactie(const Beurtactie& a) {
    const bool bezit = a.soort == Beurtactie::Soort::gebouwen ||
                       a.soort == Beurtactie::Soort::hypotheek ||
                       a.soort == Beurtactie::Soort::aflossen;
    const bool handel =
        a.soort == Beurtactie::Soort::voorstel || a.soort == Beurtactie::Soort::verkoop;
    const bool past =
        (bezit && beurtvraag_) || (handel && handelGevraagd()) ||
        (a.soort == Beurtactie::Soort::gooien && beurtvraag_ == Beurtmoment::voorDeWorp) ||
        (a.soort == Beurtactie::Soort::klaar &&
         (beurtvraag_ == Beurtmoment::naDeWorp || beurtvraag_ == Beurtmoment::inSchuld)) ||
        (a.soort == Beurtactie::Soort::failliet && beurtvraag_ == Beurtmoment::inSchuld);

    QString fout;
    if (!past)
        fout = tweetalig(g_.inst, QStringLiteral("De host vraagt je daar nu niet om."),
                         QStringLiteral("The host is not asking you for that now."));
    else if (!netwerk_.actie || !netwerk_.actie(a))
        fout = tweetalig(g_.inst, QStringLiteral("De tafel is niet te bereiken."),
                         QStringLiteral("The table cannot be reached."));
    if (!fout.isEmpty()) {
        scherm_.bericht(fout, titel(), Knoppen::Ok, Icoon::Waarschuwing);
        return;
    }
    // Sent: the buttons rest until the host asks again.
    beurtvraag_.reset();
    zetMeekijkBediening();
    scherm_.vernieuw();
}

Engine::Actiegevolg Engine::beurtactie(int p, Beurtmoment m, const Beurtactie& a, QString* reden) {
    const Spel& sp = g_.spel;
    const auto weiger = [&](const QString& waarom) {
        if (reden) *reden = waarom;
        return Actiegevolg::geweigerd;
    };
    if (meekijken_ || sp.spelbezig != 1 || sp.beurt != p)
        return weiger(QStringLiteral("it is not your turn"));
    switch (a.soort) {
        case Beurtactie::Soort::gooien:
            if (m == Beurtmoment::inSchuld)
                return weiger(QStringLiteral("in debt: pay it or go bankrupt"));
            if (m != Beurtmoment::voorDeWorp)
                return weiger(QStringLiteral("the dice were thrown already"));
            return Actiegevolg::klaar;
        case Beurtactie::Soort::klaar:
            if (m == Beurtmoment::voorDeWorp)
                return weiger(QStringLiteral("the turn ends after the roll"));
            // The debt is paid from the cash, which must be more than the debt (as when the
            // host's computer raises the money).
            if (m == Beurtmoment::inSchuld && !(double(sp.spelergeld[size_t(p)]) > sp.schuld))
                return weiger(
                    QStringLiteral("the cash does not cover the debt of %1 yet").arg(sp.schuld));
            return Actiegevolg::klaar;
        case Beurtactie::Soort::failliet:
            if (m != Beurtmoment::inSchuld)
                return weiger(QStringLiteral("going bankrupt is for a debt that cannot be paid"));
            return Actiegevolg::klaar;
        case Beurtactie::Soort::voorstel:
        case Beurtactie::Soort::verkoop:
            if (m == Beurtmoment::inSchuld)
                return weiger(QStringLiteral("in debt: trades wait until it is settled"));
            break;
        case Beurtactie::Soort::gebouwen:
        case Beurtactie::Soort::hypotheek:
        case Beurtactie::Soort::aflossen:
            break;
    }
    // The property buttons' own guard: no selection on the board, no move under way.
    if (sp.ruilstand[4] != ruilmodus::geen || bezig() || lopend())
        return weiger(QStringLiteral("the property buttons do nothing now"));
    // All of it or nothing: a house window's result refused halfway leaves the game as it was.
    const Spel voor = g_.spel;
    QString waarom;
    bool gedaan = false;
    switch (a.soort) {
        case Beurtactie::Soort::gebouwen:
            gedaan = voerGebouwenUit(a, &waarom);
            break;
        case Beurtactie::Soort::voorstel:
            // Judged as a proposal made here; the partners are asked by their seats.
            gedaan = ruilen_.voorstelVanElders(a.merk, a.geld, &waarom);
            break;
        case Beurtactie::Soort::verkoop:
            gedaan = voerVerkoopUit(a, &waarom);
            break;
        default:
            gedaan = voerHypotheekUit(a, &waarom);
            break;
    }
    if (!gedaan) g_.spel = voor;
    g_.spel.venstermodus = venstermodus::tonen;
    g_.prog.helppagina = 0;
    scherm_.vernieuw();
    return gedaan ? Actiegevolg::verder : weiger(waarom);
}

bool Engine::voerGebouwenUit(const Beurtactie& a, QString* waarom) {
    Spel& sp = g_.spel;
    const int p = sp.beurt;
    Opvang opvang;
    // One click in the house window for each building, as the person made them: the window
    // decides what it allows (the group, even building, the bank's supply, the cash).
    const auto klik = [&](int modus, int s) {
        sp.venstermodus = int16_t(modus);
        opvang.berichten.clear();
        Huiskoop venster(g_, opvang);
        const int groep = isStraat(g_.bord, s) ? groepnummer(g_.bord, s) : 0;
        const auto i = std::find(venster.groepen.begin(), venster.groepen.end(), groep);
        if (venster.gesloten || i == venster.groepen.end()) return false;
        venster.combo1Click(int(i - venster.groepen.begin()));
        for (int rij = 0; rij < int(venster.rijen.size()); ++rij)
            if (venster.rijen[size_t(rij)].straat == s) {
                const int voor = sp.huizen[size_t(s)];
                venster.koopClick(rij);
                return sp.huizen[size_t(s)] != voor;
            }
        return false;
    };
    const auto reden = [&](const QString& wat, int s) {
        *waarom = opvang.berichten.isEmpty()
                      ? QStringLiteral("%1 on square %2 is not allowed").arg(wat).arg(s)
                      : opvang.berichten.join(u' ');
        return false;
    };
    // Taken off first, the highest first, so the group stays even at every step.
    std::vector<int> af = a.afbraak;
    while (!af.empty()) {
        const auto hoogste = std::max_element(af.begin(), af.end(), [&](int x, int y) {
            return sp.huizen[size_t(x)] < sp.huizen[size_t(y)];
        });
        const int s = *hoogste;
        if (sp.eigenaar[size_t(s)] != p || !klik(venstermodus::huizenVerkopen, s))
            return reden(QStringLiteral("selling a building"), s);
        af.erase(hoogste);
    }
    std::vector<int> op = a.bouw;
    if (!op.empty() && wachtMetBouwen(g_.bord, sp)) {
        *waarom = boodschap(g_, 179);
        return false;
    }
    // Put up the lowest first, so every step builds evenly.
    while (!op.empty()) {
        const auto laagste = std::min_element(op.begin(), op.end(), [&](int x, int y) {
            return sp.huizen[size_t(x)] < sp.huizen[size_t(y)];
        });
        const int s = *laagste;
        if (sp.eigenaar[size_t(s)] != p || !klik(venstermodus::huizenKopen, s))
            return reden(QStringLiteral("a building"), s);
        op.erase(laagste);
    }
    return true;
}

bool Engine::voerHypotheekUit(const Beurtactie& a, QString* waarom) {
    Spel& sp = g_.spel;
    const bool hypotheek = a.soort == Beurtactie::Soort::hypotheek;
    const int s = a.veld;
    Opvang opvang;
    // The title-deed window in its mode lists the squares it allows; the person chose one.
    sp.venstermodus = int16_t(hypotheek ? venstermodus::hypotheek : venstermodus::aflossen);
    Kaartjes venster(g_, opvang);
    const auto i = std::find(venster.velden.begin(), venster.velden.end(), s);
    if (!venster.gesloten && i != venster.velden.end()) {
        const int16_t voor = sp.hypotheek[size_t(s)];
        venster.list1Click(int(i - venster.velden.begin()));
        venster.command1Click();
        if (sp.hypotheek[size_t(s)] != voor) return true;
    }
    *waarom = !opvang.berichten.isEmpty() ? opvang.berichten.join(u' ')
              : hypotheek                 ? QStringLiteral("square %1 cannot be mortgaged").arg(s)
                                          : QStringLiteral("square %1 cannot be redeemed").arg(s);
    return false;
}

bool Engine::voerVerkoopUit(const Beurtactie& a, QString* waarom) {
    Spel& sp = g_.spel;
    const int p = sp.beurt;
    const int s = a.veld;
    // The title-deed window in its sale mode lists the streets the player may sell.
    bool teKoop = false;
    {
        Opvang opvang;
        sp.venstermodus = venstermodus::verkopen;
        Kaartjes venster(g_, opvang);
        teKoop = !venster.gesloten &&
                 std::find(venster.velden.begin(), venster.velden.end(), s) != venster.velden.end();
        sp.venstermodus = venstermodus::tonen;
    }
    if (!teKoop) {
        *waarom = QStringLiteral("square %1 is not one you can sell now").arg(s);
        return false;
    }
    if (a.koper < 1 || a.koper > sp.aantal() || a.koper == p) {
        *waarom = QStringLiteral("player %1 cannot buy it").arg(a.koper);
        return false;
    }
    if (a.prijs < 1 || a.prijs > 32767) {
        *waarom = boodschap(g_, 326);
        return false;
    }
    if (sp.spelergeld[size_t(a.koper)] < float(a.prijs)) {
        *waarom = boodschap(g_, 327, sp.spelernaam[size_t(a.koper)]);
        return false;
    }
    // The buyer's seat is asked; what the buyer window says is the seller's to read.
    Opvang naarVerkoper;
    const bool verkocht = ruilen_.verkoopVanElders(s, a.koper, a.prijs, naarVerkoper);
    QStringList berichten = naarVerkoper.berichten;
    if (!verkocht && berichten.isEmpty())
        berichten << tweetaligGemaakt(
            g_, QStringLiteral("%1 koopt %2 niet."), QStringLiteral("%1 does not buy %2."),
            {sp.spelernaam[size_t(a.koper)], g_.bord.straatnaam[size_t(s)]});
    for (const QString& t : berichten)
        stoelen_(p).meld(p, t, titel(), Icoon::Informatie);
    return true;
}
