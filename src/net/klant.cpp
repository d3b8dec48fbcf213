#include "net/klant.h"

#include "net/tls.h"
#include "seats/maakstoel.h"
#include "sim/simulatie.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSslError>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <algorithm>

namespace {

constexpr char kProgramma[] = "kavelrij-sim: ";

Zoekstand zoekVan(const Spel& sp) {
    Zoekstand z;
    z.winst = sp.ruilwinst;
    z.volgorde = sp.ruilvolgorde;
    z.poging = sp.ruilpoging;
    return z;
}

}  // namespace

Beslissing Strategiespeler::beantwoord(const Vraag& v) {
    Game& g = *g_;
    g.spel = v.stand.spel;
    g.frm = v.stand.frm;
    // The seat is made as the host makes a computer's: on the first question, from its seed.
    if (!stoel_ || zaad_ != v.zaad) {
        stoel_ = maakComputerstoel(strategie_, v.zaad);
        zaad_ = v.zaad;
    }
    Stoel& s = *stoel_;
    const int p = v.speler;
    Beslissing a;
    a.id = v.id;
    a.speler = p;
    a.soort = v.soort;
    switch (v.soort) {
        case Vraagsoort::koopt:
            a.aankoop = s.koopt(g, p, v.a);
            break;
        case Vraagsoort::celkeuze:
            a.cel = s.celkeuze(g, p);
            break;
        case Vraagsoort::geeftOp:
            a.ja = s.geeftOp(g, p);
            break;
        case Vraagsoort::lostAf: {
            // Decided on a copy; the host carries the redemptions out by its own rules.
            Spel na = g.spel;
            s.lostAf(g.bord, na, p);
            for (int t = 1; t <= kVelden; ++t)
                if (g.spel.hypotheek[size_t(t)] != 0 && na.hypotheek[size_t(t)] == 0)
                    a.velden.push_back(t);
            break;
        }
        case Vraagsoort::bouwt: {
            Spel na = g.spel;
            s.bouwt(g.bord, na, p);
            for (int t = 1; t <= kVelden; ++t)
                for (int k = g.spel.huizen[size_t(t)]; k < na.huizen[size_t(t)]; ++k)
                    a.velden.push_back(t);
            break;
        }
        case Vraagsoort::inSchuld:
            a.plan = s.inSchuld(g, p);
            break;
        case Vraagsoort::begintRuilzoek:
            a.ja = s.begintRuilzoek(g, p);
            a.zoek = zoekVan(g.spel);
            break;
        case Vraagsoort::volgendeRuil:
            a.ruil = s.volgendeRuil(g, p, v.vlag);
            a.zoek = zoekVan(g.spel);
            break;
        case Vraagsoort::beoordeelAntwoord:
            a.verzoek = s.beoordeelAntwoord(g, p, v.a, v.b, v.lijst, v.c);
            break;
        case Vraagsoort::neemtSwapAan:
            a.ja = s.neemtSwapAan(g, p, v.a, v.b, v.c);
            break;
        case Vraagsoort::beoordeelVoorstel:
            a.oordeel = s.beoordeelVoorstel(g, p, v.gegevens);
            break;
        case Vraagsoort::suggereert:
            a.veld = s.suggereert(g, p, v.a, v.merk);
            break;
        case Vraagsoort::kiestKans:
            a.ja = s.kiestKans(g, p, v.tekst);
            break;
        case Vraagsoort::neemtBezitAan:
            a.ja = s.neemtBezitAan(g, p, v.a, v.winst, v.tekst);
            break;
        case Vraagsoort::kooptStraat:
            a.ja = s.kooptStraat(g, p, v.a, v.b, v.tekst);
            break;
        case Vraagsoort::beurtkeuze:
            // Asked only of a window (the greeting says this client plays by strategy). Should
            // a host ask anyway, the turn goes on as the host's computer plays it: the roll, and
            // the end of the turn.
            a.actie.soort = v.a == int(Beurtmoment::voorDeWorp) ? Beurtactie::Soort::gooien
                                                                : Beurtactie::Soort::klaar;
            break;
    }
    return a;
}

bool leesAdres(const QString& tekst, QString* host, quint16* poort) {
    const qsizetype dubbelepunt = tekst.lastIndexOf(u':');
    if (dubbelepunt <= 0) return false;
    QString h = tekst.left(dubbelepunt);
    if (h.startsWith(u'[') && h.endsWith(u']')) h = h.mid(1, h.size() - 2);
    if (h.isEmpty()) return false;
    bool ok = false;
    const uint p = tekst.mid(dubbelepunt + 1).toUInt(&ok);
    if (!ok || p > 65535) return false;
    *host = h;
    *poort = quint16(p);
    return true;
}

int speelMee(const Klantopties& o, QTextStream& uit, QTextStream& fout) {
    QWebSocket sok;
    sok.setMaxAllowedIncomingMessageSize(quint64(kMaxNaarKlant));
    sok.setMaxAllowedIncomingFrameSize(quint64(kMaxNaarKlant));
    bool onvertrouwd = false;
    if (o.adres.scheme() == u"wss") {
        const Tlslezing tls = leesKlantTls(o.tlsVertrouwd);
        if (!tls.configuratie) {
            fout << kProgramma << tls.fout << '\n';
            fout.flush();
            return 2;
        }
        sok.setSslConfiguration(*tls.configuratie);
    }
    QEventLoop lus;
    QTimer klok;
    klok.setSingleShot(true);
    int code = -1;
    bool verbonden = false;
    bool welkom = false;
    std::unique_ptr<Strategiespeler> speler;
    // Coming back after a drop: the seat's reconnect token from the last welcome (never
    // printed), since when the client has been trying, and whether a try is on its way.
    QString sleutel;
    // How long to try: as the options say, or else as long as the host said it waits.
    int terugMs = o.terugMs.value_or(0);
    // How long the host may say nothing: while it waits for another player's answer, or for a
    // player who dropped, it is silent for as long as its welcome said, and this on top.
    int stilteMs = o.stilteMs;
    bool terugkomen = false;
    QElapsedTimer terugklok;
    bool gepland = false;
    const auto klaar = [&](int c) {
        if (code < 0) code = c;
        lus.quit();
    };
    // One more try to come back, after a pause, as long as the time to come back lasts.
    const auto probeerTerug = [&] {
        if (code >= 0 || gepland) return;
        if (terugklok.elapsed() >= terugMs) {
            fout << kProgramma << "could not come back to the seat at " << o.adres.toString()
                 << " within " << terugMs / 1000.0 << " s\n";
            klaar(1);
            return;
        }
        gepland = true;
        QTimer::singleShot(o.terugPauzeMs, &lus, [&] {
            gepland = false;
            if (code >= 0) return;
            klok.start(o.verbindMs);
            sok.open(o.adres);
        });
    };
    QObject::connect(&klok, &QTimer::timeout, &lus, [&] {
        if (terugkomen) {
            // This try took too long; the next one starts after the pause.
            sok.abort();
            probeerTerug();
            return;
        }
        fout << kProgramma
             << (welkom ? QStringLiteral("the host has said nothing for %1 s").arg(stilteMs / 1000)
                        : QStringLiteral("no answer from %1 within %2 s")
                              .arg(o.adres.toString())
                              .arg(o.verbindMs / 1000))
             << '\n';
        klaar(verbonden ? 1 : 2);
    });
    // A certificate that does not verify ends the connection: it is never accepted anyway.
    QObject::connect(&sok, &QWebSocket::sslErrors, &lus, [&](const QList<QSslError>& fouten) {
        if (onvertrouwd || code >= 0) return;
        onvertrouwd = true;
        QStringList tekst;
        for (const QSslError& f : fouten)
            tekst << f.errorString();
        fout << kProgramma << "the certificate of " << o.adres.toString()
             << " is not trusted: " << tekst.join(QStringLiteral("; "))
             << (o.tlsVertrouwd.isEmpty()
                     ? QStringLiteral(" (a self-signed certificate can be trusted with --tls-ca "
                                      "FILE)")
                     : QString())
             << '\n';
        // Not told to go on, the socket closes the connection itself.
        klaar(2);
    });
    QObject::connect(&sok, &QWebSocket::connected, &lus, [&] {
        verbonden = true;
        Hallo h;
        h.naam = o.naam;
        h.wachtwoord = o.wachtwoord;
        h.sleutel = sleutel;
        sok.sendTextMessage(QString::fromUtf8(codeer(NaarHost{h})));
    });
    QObject::connect(&sok, &QWebSocket::disconnected, &lus, [&] {
        if (code >= 0) return;
        if (!sok.closeReason().isEmpty()) {
            fout << kProgramma
                 << "the host closed the connection before the end: " << sok.closeReason() << '\n';
            klaar(1);
            return;
        }
        // Seated and the game not over: the connection dropped, and the client comes back to
        // its seat with the token, while the host waits for it (unless told not to).
        if (!sleutel.isEmpty() && terugMs > 0) {
            if (!terugkomen) {
                terugkomen = true;
                terugklok.start();
                fout << kProgramma << "the connection to " << o.adres.toString()
                     << " dropped; coming back to the seat (trying for up to " << terugMs / 1000.0
                     << " s)\n";
                fout.flush();
            }
            verbonden = false;
            welkom = false;
            probeerTerug();
            return;
        }
        if (code < 0)
            fout << kProgramma
                 << (verbonden
                         ? QStringLiteral("the host closed the connection before the end")
                         : QStringLiteral("cannot reach %1: %2%3")
                               .arg(o.adres.toString(), sok.errorString(),
                                    // What a host with TLS does to a plain request.
                                    o.adres.scheme() == u"ws" &&
                                            sok.error() == QAbstractSocket::RemoteHostClosedError
                                        ? QStringLiteral(" (does the host serve wss://?)")
                                        : QString()))
                 << '\n';
        klaar(verbonden ? 1 : 2);
    });
    QObject::connect(&sok, &QWebSocket::textMessageReceived, &lus, [&](const QString& tekst) {
        if (code >= 0) return;
        klok.start(stilteMs);
        const Lezing<NaarKlant> l = leesNaarKlant(tekst.toUtf8());
        if (!l.bericht) {
            fout << kProgramma << "a message of the host could not be read: " << l.fout << '\n';
            return;
        }
        const NaarKlant& b = *l.bericht;
        if (const auto* w = std::get_if<Welkom>(&b)) {
            if (w->protocol != kProtocolversie) {
                fout << kProgramma << "the host speaks protocol version " << w->protocol
                     << ", this program version " << kProtocolversie << '\n';
                klaar(1);
                return;
            }
            welkom = true;
            sleutel = w->sleutel;
            terugMs = o.terugMs.value_or(w->terugkeertijd);
            stilteMs = o.stilteMs + std::max(w->antwoordtijd, w->terugkeertijd);
            klok.start(stilteMs);
            if (terugkomen) {
                terugkomen = false;
                fout << kProgramma << "back at seat " << w->speler << '\n';
            } else {
                fout << kProgramma << "seated at " << o.adres.toString() << " as player "
                     << w->speler << " of " << w->spelers << '\n';
            }
            // The strategy goes on where it was: its own random choices continue.
            if (!speler)
                speler =
                    std::make_unique<Strategiespeler>(basisSpel(w->variant, w->taal), o.strategie);
        } else if (const auto* g = std::get_if<Geweigerd>(&b)) {
            fout << kProgramma << "the host refused: " << g->reden << '\n';
            klaar(1);
        } else if (const auto* v = std::get_if<Vraag>(&b)) {
            if (!speler) {
                fout << kProgramma << "a question came before the welcome\n";
                return;
            }
            sok.sendTextMessage(QString::fromUtf8(codeer(NaarHost{speler->beantwoord(*v)})));
        } else if (const auto* f = std::get_if<Fout>(&b)) {
            fout << kProgramma << "the host refused a message: " << f->reden << '\n';
        } else if (const auto* u = std::get_if<Uitslag>(&b)) {
            uit << u->regel << '\n';
            klaar(0);
        } else if (const auto* md = std::get_if<Mededeling>(&b)) {
            fout << kProgramma << md->tekst << '\n';
        } else if (const auto* m = std::get_if<Melding>(&b)) {
            if (m->van.isEmpty())
                fout << kProgramma << m->tekst << '\n';
            else
                fout << kProgramma << m->van << ": " << m->tekst << '\n';
        }
        fout.flush();
    });
    // `klok` bounds the loop: the connection must come within verbindMs, and after that the host
    // may not stay silent for longer than stilteMs (and the longest wait its welcome names).
    klok.start(o.verbindMs);
    sok.open(o.adres);
    lus.exec();
    sok.disconnect();
    sok.close();
    uit.flush();
    fout.flush();
    return code < 0 ? 1 : code;
}
