// Play over the network as the window sees it: hosting a table from the new-game window,
// joining one, watching the host's game, and the chat line. The connections themselves belong
// to the network layer, which reaches the game through these handlers.

#include "engine/balktekst.h"
#include "engine/engine.h"
#include "engine/werkend.h"
#include "text/boodschap.h"
#include "text/tweetalig.h"

namespace {

// The controls that would change this window's own game or settings; while the window shows a
// table elsewhere they are off (the views, the language, help and quitting stay).
constexpr Menu kEigenSpelMenus[] = {
    Menu::menuNieuw,      Menu::menuLaden,        Menu::menuopslaan,     Menu::menunethosten,
    Menu::menunetmeedoen, Menu::menuinstellingen, Menu::menukiesvariant, Menu::menumaakvariant,
    Menu::menueigd,       Menu::menubewijzen,     Menu::menustand,       Menu::menustatistiek,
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
    }
    bed_.ruilvakjeZichtbaar = false;
    bed_.ruiltekstZichtbaar = false;
    bed_.ruiltekst2Zichtbaar = false;
    bed_.ruilblok.fill(0);
    bed_.focus = beurtvraag_ == Beurtmoment::voorDeWorp ? Focus::gooiknop
                 : beurtvraag_ == Beurtmoment::naDeWorp ? Focus::volgendeknop
                                                        : Focus::geen;
    bed_.scorepaneelZichtbaar = true;
    bed_.tekstveld1Zichtbaar = true;
}

void Engine::beginMeekijken(const QString& koptekst) {
    // A game of this window's own ends here; its timers must not tick into the host's.
    scherm_.stopTimer(Timer::Timer1);
    scherm_.stopTimer(Timer::Computimer);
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
    // The host's message line is the last line it wrote there.
    if (m.soort == Geschiedenis::Soort::regel) bed_.tekstveld1 = m.tekst;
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

void Engine::stopMeekijken(const QString& melding) {
    if (!meekijken_) return;
    meekijken_ = false;
    beurtvraag_.reset();
    bed_.dobbelZichtbaar = false;
    verslag_.zetStil(false);
    // What was shown stays on the board; the game is over for this window.
    g_.spel.spelbezig = 0;
    bed_.tekstveld1 = melding;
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

void Engine::stuurBeurtactie(const Beurtactie& a) {
    const bool past =
        (a.soort == Beurtactie::Soort::gooien && beurtvraag_ == Beurtmoment::voorDeWorp) ||
        (a.soort == Beurtactie::Soort::klaar && beurtvraag_ == Beurtmoment::naDeWorp);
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
            if (m != Beurtmoment::voorDeWorp)
                return weiger(QStringLiteral("the dice were thrown already"));
            return Actiegevolg::klaar;
        case Beurtactie::Soort::klaar:
            if (m != Beurtmoment::naDeWorp)
                return weiger(QStringLiteral("the turn ends after the roll"));
            return Actiegevolg::klaar;
    }
    return weiger(QStringLiteral("an unknown action"));
}
