// The menus of the main window and the end-game button. A command that is not allowed in the
// current state does nothing and shows nothing.

#include "engine/engine.h"
#include "engine/opties.h"
#include "property/eigendomzie.h"
#include "property/kaartjes.h"
#include "property/standform.h"
#include "property/statistiek.h"
#include "state/bordregels.h"
#include "text/boodschap.h"
#include "text/help.h"
#include "text/taalbestandkies.h"
#include "text/tweetalig.h"
#include "variant/maakzelf.h"
#include "variant/spelvariantkies.h"

#include <algorithm>

// For the menus, a computer counts as on turn only while no trade request is open.
bool Engine::computerBeurt() const {
    return computerAanZet() && g_.spel.ruilverzoek == 0;
}

void Engine::menuNieuwClick() {
    if (lopend()) return;
    // A running game blocks a new one while the engine is busy. From the first round on, it is
    // also blocked while a computer is on turn.
    if (g_.spel.spelbezig == 1 && (bezig() || (g_.spel.ronde != 0 && computerAanZet()))) return;
    bed_.knop(Knop::afsluitknop).zichtbaar = false;
    nieuwpotje();
}

void Engine::menuEindeClick() {
    const AlleenHier alleenHier(verslag_);
    const Antwoord a =
        scherm_.bericht(boodschap(g_, 192, titel()), titel(), Knoppen::JaNee, Icoon::Vraag);
    // Only the flag is set here; answering No leaves everything as it was.
    if (a == Antwoord::Ja) programmaEinde_ = true;
}

void Engine::menuinstellingenClick() {
    if (lopend() || bezig() || (g_.spel.spelbezig == 1 && computerAanZet())) return;
    const AlleenHier alleenHier(verslag_);
    // The jail fine's caption holds a sum, so it follows a new currency or money factor.
    const QString boete = boodschap(g_, 123, geldtekst(g_, 50));
    Opties venster(g_, scherm_, [this] { return schrijfInstellingen(); });
    openVenster(venster);
    KnopStand& koopja = bed_.knop(Knop::koopja);
    if (koopja.caption == boete) koopja.caption = boodschap(g_, 123, geldtekst(g_, 50));
}

void Engine::menukiesvariantClick() {
    if (lopend() || bezig() || (g_.spel.spelbezig == 1 && computerAanZet())) return;
    const AlleenHier alleenHier(verslag_);
    // Checked only after the busy guards, so a blocked command shows no network message.
    if (bordVastAanTafel()) return;
    Spelvariantkies venster(g_, scherm_, [this] { return schrijfInstellingen(); });
    openVenster(venster);
}

void Engine::menumaakvariantClick() {
    const AlleenHier alleenHier(verslag_);
    if (bordVastAanTafel()) return;
    Maakzelf venster(g_, scherm_, [this] { return schrijfInstellingen(); });
    openVenster(venster);
}

void Engine::menueigdClick() {
    // The deeds need a started game (round not 0), an idle engine and no computer turn.
    // toonBewijsVan below uses the same guard.
    if (lopend() || g_.spel.ronde == 0 || bezig() || computerBeurt()) return;
    Eigendomzie venster(g_);
    openVenster(venster);
}

void Engine::toonBewijsVan(int s) {
    // A click on a square that can be owned shows its title deed, whenever the deeds may be
    // looked at (as with the menu's deeds).
    if (!isKoopbaar(g_.bord, s)) return;
    if (lopend() || g_.spel.ronde == 0 || bezig() || computerBeurt()) return;
    g_.spel.venstermodus = venstermodus::tonen;
    // The deeds window opens, then the row holding s is selected by its index in velden. A square
    // missing from the list selects nothing.
    openKaartjes([s](Kaartjes& kaartjes) {
        const auto it = std::find(kaartjes.velden.begin(), kaartjes.velden.end(), s);
        if (it != kaartjes.velden.end()) kaartjes.list1Click(int(it - kaartjes.velden.begin()));
    });
}

bool Engine::standMag() const {
    if (lopend() || g_.spel.ronde == 0) return false;
    // With no game running, the standings and statistics may open even on a computer's slot.
    // During a game they open only when the engine is idle and no computer is on turn.
    return g_.spel.spelbezig == 0 || !(bezig() || computerBeurt());
}

void Engine::menustandClick() {
    if (!standMag()) return;
    Standform venster(g_);
    openVenster(venster);
}

void Engine::menustatistiekClick() {
    if (!standMag()) return;
    Statistiek venster(g_);
    openVenster(venster);
}

void Engine::menutaalkiesClick() {
    const AlleenHier alleenHier(verslag_);
    // The language cannot change during a running game, and the user gets an error message instead
    // of silence.
    if (g_.spel.spelbezig == 1) {
        scherm_.bericht(boodschap(g_, 68), titel(), Knoppen::Ok, Icoon::Fout);
        return;
    }
    if (lopend()) return;
    Taalbestandkies venster(g_, scherm_, [this] { return schrijfInstellingen(); });
    openVenster(venster);
}

void Engine::openHelp(int pagina) {
    // Once a game has ended nobody is on turn, whoever is left in slot 1.
    if (lopend() || (g_.spel.spelbezig == 1 && computerBeurt())) return;
    const AlleenHier alleenHier(verslag_);
    // formActivate runs only when toonHelp returns true.
    if (toonHelp(g_, scherm_, pagina)) formActivate();
}

void Engine::menuhellepClick() {
    openHelp(Helppagina::algemeen);
}

void Engine::nieuwinknopClick() {
    openHelp(Helppagina::nieuw);
}

void Engine::menuspelregelsClick() {
    openHelp(Helppagina::spelregels);
}

void Engine::menuspiekbriefjeClick() {
    openHelp(Helppagina::spiekbriefje);
}

void Engine::menuoverditspelClick() {
    if (lopend() || (g_.spel.spelbezig == 1 && computerAanZet())) return;
    Over venster(g_);
    openVenster(venster);
}

bool Engine::bordVastAanTafel() {
    // The message is shown and true returned only when hosting a running game. The callers then
    // return without opening a variant window.
    if (!hostend_ || g_.spel.spelbezig != 1) return false;
    scherm_.bericht(
        tweetalig(g_.inst,
                  QStringLiteral("Tijdens een netwerkspel blijft het bord voor iedereen "
                                 "aan tafel hetzelfde. Een ander bord kan weer als het "
                                 "spel uit is."),
                  QStringLiteral("During a network game the board stays the same for "
                                 "everyone at the table. Another board can be chosen "
                                 "once the game is over.")),
        titel(), Knoppen::Ok, Icoon::Informatie);
    return true;
}

void Engine::afsluitknopClick() {
    // With no game running, the button restores its caption and starts a new game through
    // menuNieuwClick's checks. During a game it only hides itself and sets spelstoppen.
    if (g_.spel.spelbezig == 0) {
        bed_.knop(Knop::afsluitknop).zichtbaar = false;
        bed_.knop(Knop::afsluitknop).caption = g_.taal.regel(113);
        menuNieuwClick();
        return;
    }
    bed_.knop(Knop::afsluitknop).zichtbaar = false;
    g_.frm.spelstoppen = 1;
}
