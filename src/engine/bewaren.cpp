// Saving and loading a game from the menu. Both happen only at the start of a person's turn,
// before the dice, so a file never holds a turn in progress.

#include "engine/engine.h"
#include "storage/spelbestand.h"
#include "text/boodschap.h"

#include <QFileInfo>

#include <optional>

namespace {

const QString kFilter = QStringLiteral("*.mp");

QString zonderSneltoets(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

}  // namespace

bool Engine::bestandmenuGeweigerd() const {
    // Nothing happens while a pawn walks, a move is settled or a computer plays its turn.
    return lopend() || (g_.spel.spelbezig == 1 && (bezig() || computerBeurt()));
}

void Engine::menuopslaanClick() {
    if (g_.spel.spelbezig == 0 || bestandmenuGeweigerd()) return;
    // The host's own files are no business of the players at its table.
    const AlleenHier alleenHier(verslag_);
    if (g_.frm.beurtbegin != 1) {
        scherm_.bericht(boodschap(g_, 201), titel(), Knoppen::Ok, Icoon::Waarschuwing);
        return;
    }
    QString pad;
    for (;;) {
        const QString gekozen = scherm_.bewaarBestand(zonderSneltoets(g_.taal.regel(13)), kFilter);
        if (gekozen.trimmed().isEmpty()) return;
        pad = metSpelExtensie(gekozen);
        if (!QFileInfo::exists(pad)) break;
        const Antwoord a =
            scherm_.bericht(boodschap(g_, 202), titel(), Knoppen::JaNeeAnnuleer, Icoon::Vraag);
        if (a == Antwoord::Ja) break;
        if (a != Antwoord::Nee) return;  // Cancel; No asks for another name
    }
    QString reden;
    // A save that failed must not pass for one that worked: the player would trust the file.
    if (!schrijfSpel(g_, pad, &reden)) {
        scherm_.bericht(schrijffoutTekst(QFileInfo(pad).fileName(), reden, g_.inst.taal), titel(),
                        Knoppen::Ok, Icoon::Fout);
        return;
    }
    scherm_.bestandGelukt(kFilter, pad);
}

void Engine::menuLadenClick() {
    if (bestandmenuGeweigerd()) return;
    // The host's own files are no business of the players at its table; the loaded game is
    // everyone's again.
    std::optional<AlleenHier> alleenHier(std::in_place, verslag_);
    const bool bezigMetSpel = g_.spel.spelbezig == 1;
    if (bezigMetSpel && g_.frm.beurtbegin != 1) {
        scherm_.bericht(boodschap(g_, 193), titel(), Knoppen::Ok, Icoon::Waarschuwing);
        return;
    }
    if (bezigMetSpel &&
        scherm_.bericht(boodschap(g_, 194), titel(), Knoppen::JaNee, Icoon::Vraag) != Antwoord::Ja)
        return;
    const QString pad = scherm_.openBestand(QStringLiteral("Open"), kFilter);
    if (pad.trimmed().isEmpty()) return;
    if (!heeftSpelExtensie(pad)) {
        scherm_.bericht(boodschap(g_, 195), QString(), Knoppen::Ok, Icoon::Geen);
        return;
    }

    // The whole file is checked before anything changes: a refused file leaves the game that
    // was running exactly as it was.
    const SpelLezing lezing = leesSpel(pad, g_);
    if (!lezing.gelukt() && lezing.fout.reden == Leesreden::GeenKavelrijbestand) {
        scherm_.bericht(boodschap(g_, 195), QString(), Knoppen::Ok, Icoon::Geen);
        return;
    }
    if (lezing.andereVersie)
        scherm_.bericht(boodschap(g_, 196, g_.prog.versie), boodschap(g_, 197), Knoppen::Ok,
                        Icoon::Waarschuwing);
    if (!lezing.gelukt()) {
        scherm_.bericht(QFileInfo(pad).fileName() + QStringLiteral("\n\n") +
                            leesfoutTekst(lezing.fout, g_.inst.taal),
                        boodschap(g_, 197), Knoppen::Ok, Icoon::Fout);
        return;
    }
    alleenHier.reset();
    // A table this window hosted belongs to the game it replaces.
    if (hostend_ && netwerk_.sluiten) netwerk_.sluiten();
    hostend_ = false;
    pasSpelToe(g_, *lezing.stand);
    scherm_.bestandGelukt(kFilter, pad);
    zetMeekijkBediening();
    spelGeladen();
}
