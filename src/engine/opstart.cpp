// Start-up of the program and the main window's Load and Activate.

#include "engine/engine.h"
#include "engine/taalkies.h"
#include "engine/werkend.h"
#include "state/verzoeken.h"
#include "storage/instellingen.h"
#include "text/boodschap.h"
#include "text/tweetalig.h"
#include "variant/prijstabel.h"
#include "variant/variantladen.h"

#include <QDir>

// Screen output goes through `verslag_`, which is also handed `bed_`, so every message and window
// the engine shows passes that layer rather than the raw `scherm`.
Engine::Engine(Game& g, Scherm& scherm, Random& random)
    : g_(g), verslag_(g, scherm, bed_), scherm_(verslag_), random_(random) {
    // The language-file entry stays hidden until the help window reveals it.
    bed_.menu(Menu::menutaalkies).zichtbaar = false;
    // Before any game the end-game button offers a new game; it is the one action button shown.
    bed_.knop(Knop::afsluitknop).zichtbaar = true;
    // The flow controller calls back into the engine: activation re-runs `formActivate`, and a
    // stopped game reaches `spelBeeindigen` with whether the stop came from a throw.
    verloop_.activeer = [this] { formActivate(); };
    verloop_.spelGestopt = [this](bool vanuitWorp) { spelBeeindigen(vanuitWorp); };
    // Watching a table elsewhere, a proposal or a sale made on this window's copy goes to the
    // host once its selection or window closes.
    ruilen_.voorstelElders = [this] {
        // Not watching: false lets the trade controller carry out the proposal locally. Watching:
        // the proposal is only stored in `teSturen_` to be sent, and true tells the controller it
        // has been taken over.
        if (!meekijken_) return false;
        Beurtactie a = Beurtactie::van(Beurtactie::Soort::voorstel);
        a.merk = g_.spel.ruilmerk;
        a.geld = g_.spel.ruilgeld;
        teSturen_ = a;
        return true;
    };
    ruilen_.verkoopElders = [this](int veld, int koper, int prijs) {
        // Same rule as a proposal: when watching, the sale of square `veld` to `koper` for `prijs`
        // is queued in `teSturen_` instead of being done here.
        if (!meekijken_) return false;
        Beurtactie a = Beurtactie::van(Beurtactie::Soort::verkoop);
        a.veld = veld;
        a.koper = koper;
        a.prijs = prijs;
        teSturen_ = a;
        return true;
    };
    // Enabled states are worked out only after the visibility changes above, so `werkt` sees the
    // start-up state of the window.
    for (size_t m = 0; m < size_t(Menu::aantal); ++m)
        bed_.menus[m].enabled = werkt(Menu(m));
    for (size_t k = 0; k < size_t(Knop::aantal); ++k)
        bed_.knoppen[k].enabled = werkt(Knop(k));
}

void Engine::main(const QString& programmapad) {
    // A trailing slash is ensured so file names can be appended to the program path directly.
    QString pad = programmapad;
    if (!pad.endsWith(u'/')) pad += u'/';
    g_.prog.programmapad = pad;
    g_.prog.versie = QStringLiteral("Kavelrij 4.2");
    // The player count is kept as text; "0" marks that no game exists yet.
    g_.spel.aantalspelers = QStringLiteral("0");
    leesTaalBijStart(g_);
}

void Engine::formLoad() {
    // Read before the settings are touched: only the first load reads the price table.
    const bool eersteKeer = !prijstabelGelezen(g_.bord);
    // With a variant request pending, the settings file and price table are skipped and only the
    // variant below is applied.
    if (!variantGevraagd(g_.inst)) {
        const InstellingenLezing lezing = leesInstellingen(g_);
        if (!lezing.bruikbaar) {
            Taalkies kies;
            scherm_.toon(kies);
            // A language window closed without a choice gives 0, which falls back to language 1.
            const int taal = kies.taal == 0 ? 1 : kies.taal;
            zetStandaardInstellingen(g_.inst, taal);
            scherm_.bericht(taalBevestiging(taal), QString(), Knoppen::Ok, Icoon::Geen);
        }
        g_.spel.spelerkleur[0] = 14540253;
        if (eersteKeer) leesPrijstabel(g_.bord);
    }
    pasVariantEnTaalToe();
}

// Captions are set once right away so the message about a chosen variant already uses the
// variant's texts; in that case the language is not re-applied. Otherwise the stored language is
// applied and the captions are set again over what it changed.
void Engine::pasVariantEnTaalToe() {
    const VariantUitkomst uitkomst = pasVariantToe(g_, scherm_);
    zetKnopCaptions();
    if (uitkomst.gekozen) {
        scherm_.bericht(boodschap(g_, 131, g_.bord.titel), g_.bord.titel, Knoppen::Ok,
                        Icoon::Informatie);
        return;
    }
    menutaaltjeClick(g_.inst.taal);
    bed_.balk = g_.taal.regel(57);
    zetKnopCaptions();
    // Before any game the end-game button offers a new game, so it takes the caption of the New
    // menu line.
    if (g_.spel.spelbezig == 0) bed_.knop(Knop::afsluitknop).caption = g_.taal.regel(11);
}

void Engine::zetKnopCaptions() {
    bed_.ruilvakje = g_.taal.regel(116);
    bed_.knop(Knop::hypoknop).caption = g_.taal.regel(117);
    bed_.knop(Knop::aflosknop).caption = g_.taal.regel(118);
    bed_.knop(Knop::koopknop).caption = boodschap(g_, 119);
    bed_.knop(Knop::verkoopknop).caption = boodschap(g_, 120);
    bed_.knop(Knop::huiskoopknop).caption = boodschap(g_, 121);
    bed_.knop(Knop::huisverkoopknop).caption = boodschap(g_, 122);
    bed_.knop(Knop::annuleerruilknop).caption = boodschap(g_, 114);
    bed_.knop(Knop::ruilvoorstelknop).caption = boodschap(g_, 115);
    // Six building texts, levels 0..5, come from messages 70..75.
    for (int niveau = 0; niveau <= 5; ++niveau)
        g_.bord.bouwtekst[niveau] = boodschap(g_, 70 + niveau, {}, {}, {}, {}, "geenhoofd");
    // Slots 0 and 7 lie outside players 1..6 and hold the two names the language table gives for
    // them.
    g_.spel.spelernaam[0] = g_.taal.regel(97);
    g_.spel.spelernaam[7] = g_.taal.regel(96);
}

void Engine::formActivate() {
    // Requests left in the settings by other windows are acted on at each activation: a variant
    // first, then a language.
    if (variantGevraagd(g_.inst)) formLoad();
    if (taalGevraagd(g_.inst)) menutaaltjeClick(g_.inst.taal);
    if (taalmenuGevraagd(g_.bord)) {
        // The request is cleared before the entry is shown, so it is handled only once.
        wisTaalmenuVraag(g_.bord);
        bed_.menu(Menu::menutaalkies).zichtbaar = true;
    }
    bed_.bordplaatje = eigenBordplaatje(g_);
    // A name that would reach outside the variant's folder is never loaded; it is reported once,
    // as a picture that failed to load is.
    if (const QString geweigerd = geweigerdBordplaatje(g_);
        !geweigerd.isEmpty() && !geweigerdGemeld_.contains(geweigerd)) {
        geweigerdGemeld_.append(geweigerd);
        bordplaatjeNietGeladen(geweigerd);
    }
    bed_.venstertitel = g_.bord.titel;
    // Only a game under way (a nonzero round) is redrawn and switched to showing its window.
    if (g_.spel.ronde != 0) {
        scherm_.vernieuw();
        g_.spel.venstermodus = venstermodus::tonen;
    }
    if (g_.prog.helppagina == 1 || g_.prog.helppagina == 2) {
        speelaf(g_.prog.helppagina == 1 ? QStringLiteral("Hypotheek.wav")
                                        : QStringLiteral("Hypotheek weg.wav"));
        // Reset after playing so the sound for a mortgage taken or paid off plays once.
        g_.prog.helppagina = 0;
    }
    // One player left means the game is decided.
    if (g_.spel.aantal() == 1) eindstand();
    if (g_.spel.verkoopdata[10] == 1) volgendeknopClick();
}

// A winner is known: the game is over and the window shows only the board.
void Engine::eindstand() {
    g_.spel.schuld = 0;
    g_.spel.schuldeiser = 0;
    g_.spel.verkoopdata.fill(0);
    g_.spel.beurt = 1;
    g_.spel.spelbezig = 0;
    for (Knop k : {Knop::koopja, Knop::gooiknop, Knop::volgendeknop, Knop::hypoknop, Knop::koopknop,
                   Knop::huiskoopknop, Knop::aflosknop, Knop::verkoopknop, Knop::huisverkoopknop,
                   Knop::afsluitknop})
        bed_.knop(k).zichtbaar = false;
    bed_.ruilvakjeZichtbaar = false;
    bed_.scorepaneelZichtbaar = false;
    bed_.tekstveld1Zichtbaar = false;
}

// True when the file was written. A failure is reported only the first time for this engine; later
// failures return false silently.
bool Engine::schrijfInstellingen() {
    QString fout;
    if (::schrijfInstellingen(g_, &fout)) return true;
    // The game goes on without its settings; say so once, not at every change.
    if (!schrijfFoutGemeld_) {
        schrijfFoutGemeld_ = true;
        const QString tekst =
            tweetalig(g_.inst,
                      QStringLiteral("De instellingen konden niet worden "
                                     "bewaard (%1). Ze gelden tot Kavelrij sluit."),
                      QStringLiteral("The settings could not be saved (%1). They "
                                     "will apply until Kavelrij closes."));
        scherm_.bericht(tekst.arg(fout), titel(), Knoppen::Ok, Icoon::Waarschuwing);
    }
    return false;
}

void Engine::openVenster(VensterModel& model) {
    scherm_.toon(model);
    // Activation runs after the window returns, so any request it left (variant, language) takes
    // effect at once.
    formActivate();
}
