#include "text/taalbestandkies.h"

#include "state/game.h"
#include "state/verzoeken.h"
#include "storage/linefile.h"
#include "text/boodschap.h"

#include <utility>

namespace {

const QString kKop = QStringLiteral("Windmolenteam Kavelrij");

}  // namespace

Taalbestandkies::Taalbestandkies(Game& g, Scherm& scherm, std::function<bool()> schrijfInstellingen)
    : g_(g), scherm_(scherm), schrijfInstellingen_(std::move(schrijfInstellingen)) {
    const TaalTabel& t = g_.taal;
    caption = t.regel(450);
    label1 = t.regel(451);
    for (int i = 0; i < kOpties; ++i) {
        option1[size_t(i)].tekst = t.regel(452 + i);
        option1[size_t(i)].zichtbaar = i < kZichtbareOpties;
    }
    command1 = t.regel(434);
    command2 = t.regel(128);
    command3 = t.regel(114);

    // The window may open while a change is still pending; it shows the language chosen then.
    // A number no option stands for (only a hand-edited settings file holds one) selects Dutch,
    // the language the game falls back on.
    const int taal = gekozenTaal(g_.inst);
    gekozenOptie = taal >= 0 && taal < kZichtbareOpties ? taal : 1;
    if (taal == 0) {
        // OK keeps the language file that is shown; otherwise confirming the window unchanged
        // would throw the player's own language away.
        text1 = g_.inst.taalpad;
        gekozenpad = g_.inst.taalpad;
    }
}

void Taalbestandkies::option1Click(int index) {
    if (index >= 0 && index < kOpties && option1[size_t(index)].zichtbaar) gekozenOptie = index;
}

void Taalbestandkies::command1Click() {
    const QString pad = scherm_.openBestand(QStringLiteral("Open"), QStringLiteral("*.mpt"));
    if (pad.trimmed().isEmpty()) return;

    const QString geenTaalbestand = boodschap(g_, 458);
    if (pad.right(4).toLower() != u".mpt") {
        scherm_.bericht(geenTaalbestand, {}, Knoppen::Ok, Icoon::Geen);
        return;
    }

    ReadFailure probleem;
    const std::optional<QStringList> regels = readLineFile(pad, &probleem);
    if (!regels) {
        scherm_.bericht(readFailureText(probleem, gekozenTaal(g_.inst) == 1), g_.bord.titel,
                        Knoppen::Ok, Icoon::Fout);
        return;
    }
    // A file too short to hold the header is no language file either.
    if (regels->size() < 4 || regels->at(3) != kKop) {
        scherm_.bericht(geenTaalbestand, {}, Knoppen::Ok, Icoon::Geen);
        return;
    }
    if (regels->at(2).trimmed() != g_.prog.versie) {
        scherm_.bericht(boodschap(g_, 459, g_.prog.versie), boodschap(g_, 460), Knoppen::Ok,
                        Icoon::Waarschuwing);
    }

    gekozenpad = pad;
    text1 = pad;
    gekozenOptie = 0;
    scherm_.bestandGelukt(QStringLiteral("*.mpt"), pad);
}

void Taalbestandkies::command2Click() {
    g_.inst.taal = int16_t(gekozenOptie);
    if (gekozenOptie == 0) g_.inst.taalpad = gekozenpad;
    if (schrijfInstellingen_) schrijfInstellingen_();
    vraagTaal(g_.inst);
    gesloten = true;
}

void Taalbestandkies::command3Click() {
    gesloten = true;
}
