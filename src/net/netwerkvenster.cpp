/*
 * Connects the engine's window to network play in two roles: hosting a Tafel built from the
 * window's current game, or sitting at a hosted table over a WebSocket. The constructor hands the
 * engine callbacks for hosting, closing, joining, leaving, chat and turn actions, and the
 * destructor takes them back. Joining runs verbind, which waits in a local event loop for a
 * welcome, a refusal, a disconnect or its timer. Once seated, ontvang handles each host message:
 * state and history go to the engine, and questions are answered with dialogs by persoonsantwoord.
 * The turn choice instead waits for the window's buttons and goes out through stuurActie; klaar_
 * marks the end of the seat, so later messages and the disconnect handler weg do nothing.
 */
#include "net/netwerkvenster.h"

#include "engine/engine.h"
#include "engine/netmeedoen.h"
#include "sim/simulatie.h"
#include "text/boodschap.h"
#include "text/tweetalig.h"
#include "variant/tekstnamaak.h"

#include <QEventLoop>
#include <QNetworkInterface>
#include <QTimer>
#include <QWebSocket>

// --- A person's answers -------------------------------------------------------------------------

namespace {

// A Yes/No dialog under the board's title; true only when the person clicks Yes.
bool vraagJa(const Game& g, Scherm& scherm, const QString& tekst) {
    return scherm.bericht(tekst, g.bord.titel, Knoppen::JaNee, Icoon::Vraag) == Antwoord::Ja;
}

// Gives an empty name for any square outside 1..kVelden, so a bad number in a host question
// becomes empty text instead of an index past the array.
QString straat(const Game& g, int s) {
    return s >= 1 && s <= kVelden ? g.bord.straatnaam[size_t(s)] : QString();
}

// Same guard for players: outside 1..kMaxSpelers the name is empty.
QString naam(const Game& g, int p) {
    return p >= 1 && p <= kMaxSpelers ? g.spel.spelernaam[size_t(p)] : QString();
}

}  // namespace

// Builds the reply to one host question; id, speler and soort are copied from the question so the
// host can match the answer. Some kinds ask the person in a dialog, some get a fixed answer
// without one, and the rest return the Beslissing as default-constructed.
Beslissing persoonsantwoord(const Vraag& v, const Game& g, Scherm& scherm) {
    const Instellingen& i = g.inst;
    const Spel& sp = g.spel;
    const int p = v.speler;
    Beslissing a;
    a.id = v.id;
    a.speler = p;
    a.soort = v.soort;
    switch (v.soort) {
        case Vraagsoort::koopt: {
            // v.a is the square on offer. With 150 in cash and a price of 200, kopen is false and,
            // because && stops early, no dialog appears.
            const double prijs = g.bord.prijs[size_t(v.a)];
            // What the cash cannot pay is not offered; mortgaging to buy is done on the buttons.
            a.aankoop.kopen = sp.spelergeld[size_t(p)] >= prijs &&
                              vraagJa(g, scherm,
                                      tweetalig(i, QStringLiteral("Wil je %1 kopen voor %2?"),
                                                QStringLiteral("Do you want to buy %1 for %2?"))
                                          .arg(straat(g, v.a), geldtekst(g, prijs)));
            break;
        }
        case Vraagsoort::celkeuze:
            // The card question comes only with a free card in hand; No to it falls through to the
            // fine question, where Yes means paying and No means throwing.
            if (sp.vrijkaarten[size_t(p)] > 0 &&
                vraagJa(g, scherm,
                        tweetalig(i,
                                  QStringLiteral("Je zit in de gevangenis. Gebruik je je kaart "
                                                 "om vrij te komen?"),
                                  QStringLiteral("You are in jail. Do you use your card to get "
                                                 "out?"))))
                a.cel = Celkeuze::kaart;
            else
                a.cel = vraagJa(g, scherm,
                                tweetalig(i,
                                          QStringLiteral("Je zit in de gevangenis. Betaal je de "
                                                         "boete? (Nee: je gooit voor dubbel.)"),
                                          QStringLiteral("You are in jail. Do you pay the fine? "
                                                         "(No: you throw for doubles.)")))
                            ? Celkeuze::betalen
                            : Celkeuze::gooien;
            break;
        case Vraagsoort::neemtSwapAan:
            // v.a is the proposer, v.b the person's own square, v.c the square offered in return.
            a.ja = vraagJa(g, scherm,
                           tweetalig(i, QStringLiteral("%1 wil jouw %2 ruilen tegen %3. Akkoord?"),
                                     QStringLiteral("%1 wants to swap your %2 for %3. Agreed?"))
                               .arg(naam(g, v.a), straat(g, v.b), straat(g, v.c)));
            break;
        case Vraagsoort::beoordeelVoorstel: {
            // The proposal stands marked in the state: each square marked for its new owner.
            QStringList geeft, krijgt;
            // Squares marked for this player are gained; squares marked for someone else count as
            // given only when this player owns them, so marks between other players are left out.
            for (int s = 1; s <= kVelden; ++s) {
                const int naar = sp.ruilmerk[size_t(s)];
                if (naar == 0) continue;
                if (naar == p)
                    krijgt << straat(g, s);
                else if (sp.eigenaar[size_t(s)] == p)
                    geeft << straat(g, s);
            }
            // The sign of m gives the direction of the cash: m = -50 lists 50 under what this
            // player gives, m = 50 under what they get.
            const int m = v.gegevens.m;
            if (m > 0) krijgt << geldtekst(g, m);
            if (m < 0) geeft << geldtekst(g, -m);
            const QString niets = tweetalig(i, QStringLiteral("niets"), QStringLiteral("nothing"));
            const QString en = tweetalig(i, QStringLiteral(", "), QStringLiteral(", "));
            a.oordeel.akkoord = vraagJa(
                g, scherm,
                tweetalig(i,
                          QStringLiteral("%1 stelt een ruil voor.\nJij geeft: %2\nJij krijgt: "
                                         "%3\nAkkoord?"),
                          QStringLiteral("%1 proposes a trade.\nYou give: %2\nYou get: "
                                         "%3\nAgreed?"))
                    .arg(naam(g, sp.beurt), geeft.isEmpty() ? niets : geeft.join(en),
                         krijgt.isEmpty() ? niets : krijgt.join(en)));
            a.oordeel.regel = 0;
            break;
        }
        case Vraagsoort::kiestKans:
        case Vraagsoort::neemtBezitAan:
            // The host's own words: the card or the offer as the host's game put it.
            a.ja = vraagJa(g, scherm, v.tekst);
            break;
        case Vraagsoort::kooptStraat:
            a.ja = vraagJa(g, scherm,
                           tweetalig(i, QStringLiteral("Wil je %1 kopen voor %2?"),
                                     QStringLiteral("Do you want to buy %1 for %2?"))
                               .arg(straat(g, v.a), geldtekst(g, v.b)));
            break;
        // Giving up is always refused, without a dialog.
        case Vraagsoort::geeftOp:
            a.ja = false;
            break;
        // Debts are left to be settled by the rules, without asking.
        case Vraagsoort::inSchuld:
            a.plan.soort = Schuldplan::Soort::volgensRegels;
            break;
        // Requests of this kind are always refused.
        case Vraagsoort::beoordeelAntwoord:
            a.verzoek = Verzoekoordeel::geweigerd;
            break;
        case Vraagsoort::beurtkeuze:
            // Answered on the window's buttons (Netwerkvenster); asked here, the turn goes on.
            a.actie.soort = v.a == int(Beurtmoment::voorDeWorp) ? Beurtactie::Soort::gooien
                                                                : Beurtactie::Soort::klaar;
            break;
        // These kinds get the defaults and no dialog.
        case Vraagsoort::begintRuilzoek:
        case Vraagsoort::volgendeRuil:
        case Vraagsoort::lostAf:
        case Vraagsoort::bouwt:
        case Vraagsoort::suggereert:
            break;
    }
    return a;
}

// The host's text as this window's own game would have written it (its language, currency and
// cards), when the host said how it was made and everything of that can be made here; the
// host's text as it is otherwise.
QString inEigenTaal(const Game& g, const QString& tekst, const Tekstbron& bron) {
    // Without a source the host's text is used; when maakNa cannot remake it, the host's text is
    // used as well.
    if (bron.empty()) return tekst;
    return maakNa(g, bron).value_or(tekst);
}

// --- Hosting and joining ------------------------------------------------------------------------

Netwerkvenster::Netwerkvenster(Engine& engine) : engine_(engine) {
    // Each callback forwards to this window's member. The engine keeps them, so they capture this
    // and must be cleared before this object goes.
    Engine::Netwerk n;
    n.hosten = [this](const std::vector<int>& stoelen, QString* fout) {
        return hosten(stoelen, fout);
    };
    n.sluiten = [this] { sluiten(); };
    n.meedoen = [this] { meedoen(); };
    n.verlaten = [this] { verlaten(); };
    n.chat = [this](const QString& t) { return chat(t); };
    n.actie = [this](const Beurtactie& a) { return stuurActie(a); };
    engine_.zetNetwerk(std::move(n));
}

// Callbacks go first so the engine cannot call into a dying window; the socket's signals to this
// are cut before abort, so weg() does not run during destruction.
Netwerkvenster::~Netwerkvenster() {
    engine_.zetNetwerk({});
    if (tafel_) tafel_->verlaatVenster();
    if (sok_) {
        sok_->disconnect(this);
        sok_->abort();
    }
}

// On success returns the text to show the host; on failure returns an empty string and writes the
// reason to *fout.
QString Netwerkvenster::hosten(const std::vector<int>& stoelen, QString* fout) {
    const Game& g = engine_.game();
    const Instellingen& i = g.inst;
    // Only the built-in variants 1..6 can be hosted: 1003 gives 3 and passes, 7 is refused.
    const int variant = i.variantnummer % 1000;
    if (variant < 1 || variant > 6) {
        *fout =
            tweetalig(i, QStringLiteral("een bord uit een eigen bestand kan niet op het netwerk."),
                      QStringLiteral("a board from a file of your own cannot go on the network."));
        return {};
    }
    // A table already open is closed before the new one is made.
    sluiten();
    Tafelopties o;
    o.spelers = g.spel.aantal();
    o.variant = variant;
    o.taal = tweetaligNederlands(i) ? 1 : 2;
    o.grenzen.antwoordMs = antwoordMs_;
    tafel_ = std::make_unique<Tafel>(o);
    QString reden;
    // The configured port is tried first, then port 0, on which the system picks a free port;
    // reden keeps the last failure.
    if (!tafel_->luister(luisterAdres_, luisterPoort_, &reden) &&
        !tafel_->luister(luisterAdres_, 0, &reden)) {
        tafel_.reset();
        *fout = reden;
        return {};
    }
    // Indexed by seat number, with entry 0 unused; seats not in stoelen, or out of range, keep an
    // empty name.
    QStringList namen(o.spelers + 1);
    QStringList wie;
    for (int p : stoelen)
        if (p >= 1 && p <= o.spelers) {
            namen[p] = g.spel.spelernaam[size_t(p)];
            wie << namen[p];
        }
    hostnaam_ = QStringLiteral("Host");
    // Walking down makes the lowest-numbered human seat win: with humans at seats 2 and 3 the name
    // is seat 2's. With no human seat it stays "Host".
    for (int p = o.spelers; p >= 1; --p)
        if (g.spel.computerspeler[size_t(p)] == 0) hostnaam_ = g.spel.spelernaam[size_t(p)];
    tafel_->bedienVenster(engine_, namen);
    // The address friends reach: this machine's first address outside itself, unless the table
    // listens on one address only.
    QString adres = luisterAdres_.toString();
    if (luisterAdres_ == QHostAddress::Any || luisterAdres_ == QHostAddress::AnyIPv4) {
        adres = QStringLiteral("127.0.0.1");
        for (const QHostAddress& a : QNetworkInterface::allAddresses())
            if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol) {
                adres = a.toString();
                break;
            }
    }
    return tweetalig(i,
                     QStringLiteral("Je tafel staat open op %1, poort %2.\nGeef je vrienden dit "
                                    "adres en deze poort: met Spel > Netwerkspel meedoen... doen "
                                    "ze mee onder de naam van hun stoel (%3)."),
                     QStringLiteral("Your table is open at %1, port %2.\nGive your friends this "
                                    "address and port: with Game > Join a network game... they "
                                    "join under the name of their seat (%3)."))
        .arg(adres)
        .arg(tafel_->poort())
        .arg(wie.join(QStringLiteral(", ")));
}

void Netwerkvenster::sluiten() {
    // Nothing to do when this window is not hosting.
    if (!tafel_) return;
    tafel_->verlaatVenster();
    tafel_.reset();
}

bool Netwerkvenster::verbonden() const {
    return sok_ && sok_->state() == QAbstractSocket::ConnectedState;
}

// Each round resets both flags so the previous round's answer cannot carry over. verbind returns
// empty only when seated; a failure has already been shown, so the dialog opens again.
void Netwerkvenster::meedoen() {
    Netmeedoen m(engine_.game());
    // Each round is the person's: the join window comes back after a refusal, and the loop ends
    // when they cancel it or sit down. The connection's own wait is bounded in verbind.
    for (;;) {
        m.gesloten = false;
        m.meedoen = false;
        engine_.scherm().toon(m);
        if (!m.meedoen) return;
        QUrl url;
        // This dialog always joins over plain ws.
        url.setScheme(QStringLiteral("ws"));
        url.setHost(m.host);
        url.setPort(m.poortnummer());
        if (verbind(url, m.naam, m.wachtwoord).isEmpty()) return;
    }
}

QString Netwerkvenster::verbind(const QUrl& adres, const QString& naam, const QString& wachtwoord,
                                int wachtMs) {
    const Instellingen& i = engine_.game().inst;
    // A hosted table is closed first. The old socket is detached and aborted, then deleted later,
    // since this may run from one of its own signals.
    sluiten();
    if (sok_) {
        sok_->disconnect(this);
        sok_->abort();
        sok_->deleteLater();
    }
    // State of the previous seat is cleared, so speler_ == 0 again means "not yet seated".
    speler_ = 0;
    ontvangen_ = 0;
    klaar_ = false;
    beurtvraag_.reset();
    auto* sok = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    sok_ = sok;
    // Incoming messages and frames are limited to kMaxNaarKlant bytes.
    sok->setMaxAllowedIncomingMessageSize(quint64(kMaxNaarKlant));
    sok->setMaxAllowedIncomingFrameSize(quint64(kMaxNaarKlant));
    QString reden;
    QEventLoop lus;
    QTimer klok;
    klok.setSingleShot(true);
    connect(&klok, &QTimer::timeout, &lus, &QEventLoop::quit);
    // Coming back to the seat this window had at that table takes the token it was given.
    const QString voor = adres.toString() + u'|' + naam;
    const QString sleutel = voor == sleutelVoor_ ? sleutel_ : QString();
    connect(sok, &QWebSocket::connected, &lus, [sok, naam, wachtwoord, sleutel] {
        Hallo h;
        h.naam = naam;
        h.wachtwoord = wachtwoord;
        h.sleutel = sleutel;
        h.speelwijze = Speelwijze::knoppen;
        sok->sendTextMessage(QString::fromUtf8(codeer(NaarHost{h})));
    });
    // Captures locals by reference; that holds because lus.exec keeps this frame alive and the
    // connection belongs to lus, which is destroyed on return.
    connect(sok, &QWebSocket::textMessageReceived, &lus, [&](const QString& tekst) {
        if (speler_ > 0) return;  // seated: ontvang() has it
        const Lezing<NaarKlant> l = leesNaarKlant(tekst.toUtf8());
        if (!l.bericht) return;
        if (const auto* nee = std::get_if<Geweigerd>(&*l.bericht)) {
            reden = nee->reden;
            lus.quit();
        } else if (const auto* w = std::get_if<Welkom>(&*l.bericht)) {
            // A version mismatch leaves speler_ at 0, so the join fails with this reason.
            if (w->protocol != kProtocolversie) {
                reden = QStringLiteral("the host speaks protocol version %1, this program %2")
                            .arg(w->protocol)
                            .arg(kProtocolversie);
            } else {
                speler_ = w->speler;
                sleutel_ = w->sleutel;
                terugkeertijd_ = w->terugkeertijd;
                sleutelVoor_ = voor;
                Game& g = engine_.game();
                // The host's board, in this window's language.
                if (w->variant != g.inst.variantnummer % 1000)
                    g.bord = basisSpel(w->variant, tweetaligNederlands(g.inst) ? 1 : 2)->bord;
                koptekst_ = tweetalig(g.inst, QStringLiteral("Aan tafel bij %1 als %2"),
                                      QStringLiteral("At the table of %1 as %2"))
                                .arg(adres.host(), naam);
                engine_.beginMeekijken(koptekst_);
            }
            lus.quit();
        }
    });
    connect(sok, &QWebSocket::disconnected, &lus, &QEventLoop::quit);
    // This connection outlives the wait and feeds ontvang once seated. It runs after the one
    // above, so the welcome itself also reaches ontvang, which has no branch for it.
    connect(sok, &QWebSocket::textMessageReceived, this, [this](const QString& t) {
        if (speler_ > 0) ontvang(t);
    });
    klok.start(wachtMs);
    sok->open(adres);
    lus.exec();  // ends at the latest when `klok` runs out
    // No reason from the host: connected means the timer ran out (10000 ms shows "10 s");
    // otherwise the socket's own error is used.
    if (speler_ == 0) {
        if (reden.isEmpty())
            reden = sok->state() == QAbstractSocket::ConnectedState
                        ? QStringLiteral("no welcome from the host within %1 s").arg(wachtMs / 1000)
                        : sok->errorString();
        sok->disconnect(this);
        sok->abort();
        sok->deleteLater();
        const QString tekst = tweetalig(i, QStringLiteral("Meedoen lukte niet: %1"),
                                        QStringLiteral("Joining did not work: %1"))
                                  .arg(reden);
        engine_.scherm().bericht(tekst, engine_.titel(), Knoppen::Ok, Icoon::Waarschuwing);
        // Never empty on failure, so meedoen shows the dialog again.
        return reden.isEmpty() ? QStringLiteral("?") : reden;
    }
    // Only a seated connection reports a drop through weg().
    connect(sok, &QWebSocket::disconnected, this, [this] { weg(); });
    return {};
}

void Netwerkvenster::ontvang(const QString& tekst) {
    // After the game ended or the seat was left, messages are dropped.
    if (klaar_) return;
    const Lezing<NaarKlant> l = leesNaarKlant(tekst.toUtf8());
    const Instellingen& i = engine_.game().inst;
    if (!l.bericht) {
        engine_.tafelmelding(
            {}, tweetalig(i, QStringLiteral("Een bericht van de host was onleesbaar: %1"),
                          QStringLiteral("A message of the host could not be read: %1"))
                    .arg(l.fout));
        return;
    }
    const NaarKlant& b = *l.bericht;
    if (const auto* st = std::get_if<Standbericht>(&b)) {
        // vanaf is the history index of the message's first line; ontvangen_ counts the lines
        // already added. vanaf 0 with lines already added means a new game.
        if (st->vanaf == 0 && ontvangen_ > 0) {
            // The host started another game: its history starts again.
            engine_.beginMeekijken(koptekst_);
            ontvangen_ = 0;
        }
        // Lines are added only when they continue the history: with 12 received, a message from 12
        // with 3 lines adds them and makes 15, while one from 10 adds none but still shows the
        // state.
        if (st->vanaf == ontvangen_) {
            for (size_t r = 0; r < st->regels.size(); ++r) {
                Geschiedenis::Melding m = st->regels[r];
                // bronnen may be shorter than regels; lines without a source keep the host's text.
                if (r < st->bronnen.size())
                    m.tekst = inEigenTaal(engine_.game(), m.tekst, st->bronnen[r]);
                engine_.voegVerslagToe(m);
            }
            ontvangen_ += int(st->regels.size());
        }
        engine_.toonStand(st->stand.spel, st->stand.frm);
        engine_.toonDobbels(st->dobbel[0], st->dobbel[1]);
        if (beurtvraag_ && st->stand.spel.beurt != beurtvraag_->speler) {
            // The host stopped waiting and played the turn on: the buttons go off.
            beurtvraag_.reset();
            engine_.vraagBeurt(speler_, std::nullopt);
        }
    } else if (const auto* v = std::get_if<Vraag>(&b)) {
        engine_.toonStand(v->stand.spel, v->stand.frm);
        // Not answered here: stored, so that stuurActie can answer it with its id.
        if (v->soort == Vraagsoort::beurtkeuze) {
            // Answered by a click on this window's buttons, when the person makes it.
            beurtvraag_ = *v;
            engine_.vraagBeurt(speler_, Beurtmoment(v->a));
            return;
        }
        Vraag vraag = *v;
        vraag.tekst = inEigenTaal(engine_.game(), v->tekst, v->tekstbron);
        const Beslissing a = persoonsantwoord(vraag, engine_.game(), engine_.scherm());
        // When the connection is gone the answer is dropped.
        if (verbonden()) sok_->sendTextMessage(QString::fromUtf8(codeer(NaarHost{a})));
    } else if (const auto* f = std::get_if<Fout>(&b)) {
        engine_.tafelmelding({}, tweetalig(i, QStringLiteral("De host weigerde: %1"),
                                           QStringLiteral("The host refused: %1"))
                                     .arg(inEigenTaal(engine_.game(), f->reden, f->bron)));
    } else if (const auto* md = std::get_if<Mededeling>(&b)) {
        // How this player's trade or sale came out: in the history, as the host's lines are.
        engine_.tafelmelding({}, inEigenTaal(engine_.game(), md->tekst, md->bron));
    } else if (std::holds_alternative<Melding>(b)) {
        // Joins, leaves and chat are in the host's history, which comes with the state.
    } else if (const auto* u = std::get_if<Uitslag>(&b)) {
        // The result's contents are not used; the game simply ends here.
        klaar_ = true;
        engine_.stopMeekijken(tweetalig(i, QStringLiteral("Het spel aan tafel is uit."),
                                        QStringLiteral("The game at the table is over.")));
        (void)u;
    } else if (const auto* g = std::get_if<Geweigerd>(&b)) {
        // A refusal after sitting down ends the seat as well.
        klaar_ = true;
        engine_.stopMeekijken(g->reden);
    }
}

void Netwerkvenster::verlaten() {
    if (!sok_) return;
    // klaar_ is set and signals are cut before closing, so the lost-connection message of weg()
    // does not appear.
    klaar_ = true;
    sok_->disconnect(this);
    sok_->close();
    sok_->deleteLater();
    engine_.stopMeekijken({});
}

void Netwerkvenster::weg() {
    // Runs at most once per seat.
    if (klaar_) return;
    klaar_ = true;
    const Instellingen& i = engine_.game().inst;
    // A non-empty close reason means the host closed the connection itself.
    if (sok_ && !sok_->closeReason().isEmpty()) {
        // Closed on purpose (the host began another game, or quit): there is no seat to go back
        // to.
        engine_.stopMeekijken(tweetalig(i, QStringLiteral("De host heeft de tafel gesloten."),
                                        QStringLiteral("The host closed the table.")));
        return;
    }
    // Dropped: the seat is still this player's. The host said at sitting down how long it waits
    // before its computer plays the seat; the player can come back after that as well.
    const int s = (terugkeertijd_ + 999) / 1000;
    const QString wacht =
        s > 0 ? tweetalig(i,
                          QStringLiteral("De tafel wacht %1 seconden op je; daarna speelt de "
                                         "computer van de host voor je tot je terug bent."),
                          QStringLiteral("The table waits %1 seconds for you; after that the "
                                         "host's computer plays for you until you are back."))
                    .arg(s)
              : tweetalig(i,
                          QStringLiteral("De computer van de host speelt voor je tot je terug "
                                         "bent."),
                          QStringLiteral("The host's computer plays for you until you are "
                                         "back."));
    engine_.stopMeekijken(
        tweetalig(i, QStringLiteral("De verbinding met de tafel is verbroken."),
                  QStringLiteral("The connection to the table was lost.")) +
        u'\n' + wacht + u'\n' +
        tweetalig(i,
                  QStringLiteral("Terugkomen: Spel > Netwerkspel meedoen..., onder dezelfde naam."),
                  QStringLiteral("To come back: Game > Join a network game..., under the same "
                                 "name.")));
}

bool Netwerkvenster::stuurActie(const Beurtactie& actie) {
    // Sends only while a turn question waits on a live, unfinished seat. The question is cleared
    // before sending, so a second click returns false.
    if (!beurtvraag_ || !verbonden() || klaar_) return false;
    Beslissing a;
    a.id = beurtvraag_->id;
    a.speler = beurtvraag_->speler;
    a.soort = Vraagsoort::beurtkeuze;
    a.actie = actie;
    beurtvraag_.reset();
    sok_->sendTextMessage(QString::fromUtf8(codeer(NaarHost{a})));
    return true;
}

bool Netwerkvenster::chat(const QString& tekst) {
    // Hosting comes first: the text goes into this window's own table under the host's name;
    // otherwise it goes to the host the window is seated with.
    if (tafel_) {
        tafel_->chatVanHost(hostnaam_, tekst);
        return true;
    }
    if (!verbonden() || klaar_) return false;
    sok_->sendTextMessage(QString::fromUtf8(codeer(NaarHost{Chat{tekst}})));
    return true;
}
