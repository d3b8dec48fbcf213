#include "variant/spelvariantkies.h"

#include "state/game.h"
#include "state/verzoeken.h"
#include "storage/linefile.h"
#include "text/boodschap.h"
#include "text/tweetalig.h"
#include "variant/variantbestand.h"
#include "variant/variantcontrole.h"

#include <QFileInfo>

Spelvariantkies::Spelvariantkies(Game& g, Scherm& s, std::function<bool()> writeSettings)
    : g_(g), s_(s), writeSettings_(std::move(writeSettings)) {
    const TaalTabel& t = g.taal;
    venstertitel = t.regel(425);
    label1 = t.regel(426);
    for (int i = 0; i < kOpties; ++i)
        option1[size_t(i)] = t.regel(427 + i);
    command1 = t.regel(434);
    command2 = t.regel(128);
    command3 = t.regel(114);

    const int nummer = g.inst.variantnummer;
    if (optieZichtbaar(nummer)) gekozenOptie_ = nummer;
    if (nummer == 0) {
        text1 = g.inst.variantpad;
        // The file in use counts as picked: OK without looking for another file keeps it,
        // instead of forgetting the path and falling back to the Dutch board.
        gekozenpad = g.inst.variantpad;
    }
}

void Spelvariantkies::option1Click(int index) {
    if (optieZichtbaar(index)) gekozenOptie_ = index;
}

void Spelvariantkies::command1Click() {
    const QString naam = s_.openBestand(QStringLiteral("Open"), QStringLiteral("*.mpv"));
    if (naam.trimmed().isEmpty()) return;

    const QString titel = g_.bord.titel;
    if (naam.right(4).toLower() != u".mpv") {
        s_.bericht(boodschap(g_, 435), titel, Knoppen::Ok, Icoon::Geen);
        return;
    }
    ReadFailure probleem;
    const auto regels = readLineFile(naam, &probleem);
    if (!regels) {
        s_.bericht(readFailureText(probleem, gekozenTaal(g_.inst) == 1), titel, Knoppen::Ok,
                   Icoon::Fout);
        return;
    }
    if (regels->value(0) != QLatin1String(kVariantKop)) {
        s_.bericht(boodschap(g_, 435), titel, Knoppen::Ok, Icoon::Geen);
        return;
    }
    // The whole file is checked now, as the runner checks it: a file cut short or with a
    // broken square or card is refused here, before anything changes.
    const VariantControle controle = controleerVariant(*regels);
    if (controle.fout) {
        s_.bericht(tweetalig(g_.inst,
                             QStringLiteral("%1 is een beschadigde spelvariant en is niet "
                                            "gekozen:\n%2"),
                             QStringLiteral("%1 is a damaged Kavelrij variant and was not "
                                            "chosen:\n%2"))
                       .arg(QFileInfo(naam).fileName(), variantfout(g_.inst, controle)),
                   titel, Knoppen::Ok, Icoon::Fout);
        return;
    }
    if (regels->value(1).trimmed() != g_.prog.versie) {
        s_.bericht(boodschap(g_, 436, g_.prog.versie), boodschap(g_, 437), Knoppen::Ok,
                   Icoon::Waarschuwing);
    }
    gekozenpad = naam;
    text1 = naam;
    gekozenOptie_ = 0;
    s_.bestandGelukt(QStringLiteral("*.mpv"), naam);
}

void Spelvariantkies::command2Click() {
    if (gekozenOptie_ < 0) return;
    g_.inst.variantnummer = int16_t(gekozenOptie_);
    if (gekozenOptie_ == 0) g_.inst.variantpad = gekozenpad;
    // The settings file must hold the plain number, so it is written before the offset is added.
    // Telling the player about a failed write is up to `writeSettings`; the choice still holds
    // for this session.
    if (writeSettings_) writeSettings_();
    vraagVariant(g_.inst);
    gesloten = true;
}

void Spelvariantkies::command3Click() {
    gesloten = true;
}
