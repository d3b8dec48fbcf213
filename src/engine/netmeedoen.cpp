/*
 * Holds the texts and entered fields of the dialog for joining a network game, each text in Dutch
 * or English as tweetalig picks from the settings. meedoenClick checks the fields in a fixed order
 * and stops at the first problem, leaving its message in fout and the window open. On success it
 * stores the trimmed host and name, sets meedoen and closes. annuleer closes without joining.
 */
#include "engine/netmeedoen.h"

#include "state/game.h"
#include "text/tweetalig.h"

Netmeedoen::Netmeedoen(const Game& g) : g_(g) {
    const Instellingen& i = g.inst;
    venstertitel =
        tweetalig(i, QStringLiteral("Netwerkspel meedoen"), QStringLiteral("Join a network game"));
    labelHost = tweetalig(i, QStringLiteral("Adres van de host:"), QStringLiteral("Host address:"));
    labelPoort = tweetalig(i, QStringLiteral("Poort:"), QStringLiteral("Port:"));
    labelNaam = tweetalig(i, QStringLiteral("Je naam aan tafel:"),
                          QStringLiteral("Your name at the table:"));
    labelWachtwoord = tweetalig(i, QStringLiteral("Wachtwoord (als de tafel er een heeft):"),
                                QStringLiteral("Password (when the table has one):"));
    knopMeedoen = tweetalig(i, QStringLiteral("Meedoen"), QStringLiteral("Join"));
    knopAnnuleer = tweetalig(i, QStringLiteral("Annuleren"), QStringLiteral("Cancel"));
}

void Netmeedoen::meedoenClick() {
    const Instellingen& i = g_.inst;
    // Characters below 0x20 and DEL count, so a tab or a pasted line break is refused.
    const auto heeftStuurteken = [](const QString& t) {
        for (QChar c : t)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
        return false;
    };
    bool ok = false;
    // toUInt runs on the trimmed text, so " 8080 " gives 8080. Empty text, letters or 70000 fail
    // one of the checks below.
    const uint p = poort.trimmed().toUInt(&ok);
    const QString h = host.trimmed();
    const QString n = naam.trimmed();
    // The host is only checked for being non-empty, having no spaces and having no control
    // characters.
    if (h.isEmpty() || h.contains(u' ') || heeftStuurteken(h))
        fout = tweetalig(
            i, QStringLiteral("Vul het adres van de host in (bijvoorbeeld 192.168.1.20)."),
            QStringLiteral("Fill in the host's address (for example 192.168.1.20)."));
    else if (!ok || p < 1 || p > 65535)
        fout = tweetalig(i, QStringLiteral("De poort is een getal van 1 tot en met 65535."),
                         QStringLiteral("The port is a number from 1 to 65535."));
    else if (n.isEmpty() || n.size() > 24 || heeftStuurteken(n))
        fout = tweetalig(
            i, QStringLiteral("Vul de naam in die de host je stoel gaf (hoogstens 24 tekens)."),
            QStringLiteral("Fill in the name the host gave your seat (at most 24 characters)."));
    else if (wachtwoord.size() > 64 || heeftStuurteken(wachtwoord))
        fout = tweetalig(i, QStringLiteral("Het wachtwoord is hoogstens 64 gewone tekens."),
                         QStringLiteral("The password is at most 64 plain characters."));
    else
        fout.clear();
    // An empty fout is the only way through to joining.
    if (!fout.isEmpty()) return;
    // Only the trimmed host and name are written back; the port text stays as typed.
    host = h;
    naam = n;
    meedoen = true;
    gesloten = true;
}

void Netmeedoen::annuleer() {
    meedoen = false;
    gesloten = true;
}
