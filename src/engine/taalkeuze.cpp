// Applying a language: the table, every caption it sets, and the settings file.

#include "engine/engine.h"
#include "state/verzoeken.h"
#include "text/boodschap.h"
#include "text/taal.h"
#include "text/tweetalig.h"

#include <QFileInfo>

void Engine::menutaaltjeClick(int n) {
    const AlleenHier alleenHier(verslag_);
    if (g_.spel.spelbezig == 1 && !taalGevraagd(g_.inst)) {
        scherm_.bericht(boodschap(g_, 68), titel(), Knoppen::Ok, Icoon::Fout);
        return;
    }
    g_.inst.taal = int16_t(zonderVerzoek(n));
    const int taal = g_.inst.taal;
    bed_.menu(Menu::menutaaltje1).aangevinkt = taal == 1;
    bed_.menu(Menu::menutaaltje2).aangevinkt = taal == 2;

    if (taal < 1) {
        if (g_.inst.taalpad.trimmed().isEmpty() || !QFileInfo(g_.inst.taalpad).isFile() ||
            !leesTaalbestand(g_.taal, g_.inst.taalpad)) {
            scherm_.bericht(QStringLiteral("Kavelrij-taalbestand niet gevonden. The Kavelrij "
                                           "language file was not found."),
                            QString(), Knoppen::Ok, Icoon::Fout);
            g_.inst.taal = 1;
            menutaaltjeClick(1);
            return;
        }
    } else {
        // Only Dutch and English are built in; any other number (a hand-edited settings
        // file) gets Dutch rather than an empty table.
        taalhaal(g_.taal, ingebouwdeTaal(taal == 2 ? 2 : 1));
    }
    zetTaalCaptions();
    schrijfInstellingen();
}

void Engine::zetTaalCaptions() {
    const auto& t = g_.taal;
    struct {
        Menu menu;
        int regel;
    } const regels[] = {
        {Menu::menuspel, 10},        {Menu::menuNieuw, 11},        {Menu::menuLaden, 12},
        {Menu::menuopslaan, 13},     {Menu::menuinstellingen, 33}, {Menu::instmenu, 15},
        {Menu::menukiesvariant, 34}, {Menu::menumaakvariant, 35},  {Menu::menuEinde, 16},
        {Menu::menubekijken, 18},    {Menu::menubewijzen, 20},     {Menu::menustand, 21},
        {Menu::menustatistiek, 22},  {Menu::menutaal, 24},         {Menu::menuhelp, 26},
        {Menu::menuhellep, 27},      {Menu::nieuwinknop, 28},      {Menu::menutaalkies, 450},
        {Menu::menuspelregels, 29},  {Menu::menuoverditspel, 30},  {Menu::menuspiekbriefje, 31},
    };
    for (const auto& r : regels)
        bed_.menu(r.menu).caption = t.regel(r.regel);
    bed_.menu(Menu::menueigd).caption = boodschap(g_, 19);
    // The language entries name themselves in their own language.
    bed_.menu(Menu::menutaaltje1).caption = QStringLiteral("&Nederlands");
    bed_.menu(Menu::menutaaltje2).caption = QStringLiteral("&English");
    bed_.menu(Menu::nieuwinknop).zichtbaar = g_.inst.taal == 1;
    // Network play has no lines in the language table: a language file shows the English words.
    bed_.menu(Menu::menunethosten).caption =
        tweetalig(g_.inst, QStringLiteral("Netwerkspel &hosten..."),
                  QStringLiteral("&Host a network game..."));
    bed_.menu(Menu::menunethosten).zichtbaar = bool(netwerk_.hosten);
    bed_.menu(Menu::menunetmeedoen).zichtbaar = bool(netwerk_.meedoen);
    zetMeekijkBediening();
    bed_.balk = t.regel(57);

    zetKnopCaptions();
    bed_.knop(Knop::afsluitknop).caption = t.regel(11);
}
