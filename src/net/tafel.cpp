#include "net/tafel.h"

#include "engine/engine.h"
#include "property/bouwregels.h"
#include "seats/maakstoel.h"
#include "sim/simprogramma.h"
#include "state/bordregels.h"
#include "storage/instellingen.h"

#include <QEventLoop>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <array>
#include <tuple>

// --- The rules a client's end of turn is held to ------------------------------------------------

namespace {

bool magAflossen(const Bord& b, const Spel& sp, int p, int s) {
    return sp.eigenaar[size_t(s)] == p && sp.hypotheek[size_t(s)] != 0 &&
           sp.spelergeld[size_t(p)] >= aflosprijs(b, sp, s);
}

// Carries out the steps in an order the rules allow: each round the first step of the list that
// is allowed now (even building needs the lower street first). What is never allowed is left.
int voerUit(std::vector<int> rest, int* geweigerd, const std::function<bool(int)>& mag,
            const std::function<void(int)>& doe) {
    int n = 0;
    for (bool verder = true; verder && !rest.empty();) {
        verder = false;
        for (size_t i = 0; i < rest.size(); ++i) {
            const int s = rest[i];
            if (s < 1 || s > kVelden || !mag(s)) continue;
            doe(s);
            rest.erase(rest.begin() + std::ptrdiff_t(i));
            ++n;
            verder = true;
            break;
        }
    }
    if (geweigerd) *geweigerd = int(rest.size());
    return n;
}

}  // namespace

int voerAflossingenUit(const Bord& b, Spel& sp, int p, const std::vector<int>& velden,
                       int* geweigerd) {
    return voerUit(
        velden, geweigerd, [&](int s) { return magAflossen(b, sp, p, s); },
        [&](int s) {
            const double kosten = aflosprijs(b, sp, s);
            sp.hypotheek[size_t(s)] = 0;
            sp.spelergeld[size_t(p)] -= float(kosten);
        });
}

// The client sends what it built, not in which order; with the bank's supply of houses the order
// matters (a hotel gives four houses back). Each step is the allowed one that keeps the supply
// freest: a hotel first, then a house towards a hotel, on the group furthest on, then the lowest
// street (even building); the rest by square.
int voerBouwenUit(const Bord& b, Spel& sp, int p, const std::vector<int>& velden, int* geweigerd) {
    std::array<int, kVelden + 1> doel{};
    for (int s = 1; s <= kVelden; ++s)
        doel[size_t(s)] = sp.huizen[size_t(s)];
    std::vector<int> rest;
    for (int s : velden)
        if (s >= 1 && s <= kVelden) {
            ++doel[size_t(s)];
            rest.push_back(s);
        }
    const int buiten = int(velden.size() - rest.size());
    const auto groepstand = [&](int s) {
        int n = 0;
        for (int t = 1; t <= kVelden; ++t)
            if (isStraat(b, t) && groepnummer(b, t) == groepnummer(b, s)) n += sp.huizen[size_t(t)];
        return n;
    };
    const auto sleutel = [&](int s) {
        const int niveau = sp.huizen[size_t(s)];
        return std::make_tuple(niveau == 4 ? 0 : 1, doel[size_t(s)] >= 5 ? 0 : 1, -groepstand(s),
                               niveau, s);
    };
    int n = 0;
    // Each step puts up one of the buildings asked for and takes it off the list.
    for (const size_t gevraagd = rest.size(); size_t(n) < gevraagd;) {
        std::optional<size_t> beste;
        for (size_t i = 0; i < rest.size(); ++i)
            if (kanBouwen(b, sp, p, rest[i]) &&
                (!beste || sleutel(rest[i]) < sleutel(rest[*beste])))
                beste = i;
        if (!beste) break;
        const int s = rest[*beste];
        sp.spelergeld[size_t(p)] -= float(huisprijs(groepnummer(b, s)));
        ++sp.huizen[size_t(s)];
        rest.erase(rest.begin() + std::ptrdiff_t(*beste));
        ++n;
    }
    if (geweigerd) *geweigerd = int(rest.size()) + buiten;
    return n;
}

// --- The table ----------------------------------------------------------------------------------

namespace {

// Compares every character whatever the first difference, so the time taken tells nothing of
// where a guess went wrong (a password, a reconnect token).
bool zelfdeGeheim(const QString& gegeven, const QString& juist) {
    const QByteArray a = gegeven.toUtf8();
    const QByteArray b = juist.toUtf8();
    unsigned verschil = unsigned(a.size() ^ b.size());
    for (qsizetype i = 0; i < b.size(); ++i)
        verschil |= unsigned(uchar(b[i]) ^ uchar(i < a.size() ? a[i] : 0));
    return verschil == 0;
}

// A seat's reconnect token: 128 bits from the system's source of randomness (never the game's
// generator, whose seed the players know), as hexadecimal digits.
QString nieuweSleutel() {
    std::array<quint32, kSleutellengte / 8> w{};
    QRandomGenerator::system()->fillRange(w.data(), qsizetype(w.size()));
    QString t;
    for (quint32 x : w)
        t += QStringLiteral("%1").arg(x, 8, 16, QLatin1Char('0'));
    return t;
}

}  // namespace

struct Tafel::Verbinding {
    QPointer<QWebSocket> sok;
    QString adres;
    QString naam;   // after the greeting
    int stoel = 0;  // the player number it sits at (at the start of the game); 0: not seated
    bool weg = false;
    // The message budget: refilled at berichtenPerSeconde, at most that many in hand.
    double tegoed = 0;
    QElapsedTimer klok;
    int gelogd = 0;  // refusals written to the log (the rest are only counted)
    int teveel = 0;  // messages over the budget
    // What a window's client has had: the history entries looked at (those meant for the host
    // alone are skipped), how many of them it was sent, and the state last sent.
    int regels = 0;
    int gezonden = 0;
    QByteArray stand;
    int protocol = kProtocolversie;  // as its greeting said
};

Tafel::Tafel(Tafelopties opties, Log log)
    : o_(std::move(opties)),
      log_(std::move(log)),
      namen_(o_.spelers + 1),
      sleutels_(o_.spelers + 1),
      speelwijzen_(size_t(o_.spelers + 1)) {}

Tafel::~Tafel() {
    if (venster_ && venster_->game().prog.geheugen == &geheugen_)
        venster_->game().prog.geheugen = nullptr;
    for (auto& v : verbindingen_)
        if (v->sok) {
            v->sok->disconnect(this);
            v->sok->abort();
            delete v->sok;
        }
}

void Tafel::log(const QString& regel) const {
    if (log_) log_(regel);
}

bool Tafel::luister(const QHostAddress& adres, quint16 poort, QString* fout) {
    server_ = std::make_unique<QWebSocketServer>(
        QStringLiteral("kavelrij"),
        o_.tls ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode);
    if (o_.tls) {
        server_->setSslConfiguration(*o_.tls);
        // A connection that does not finish its TLS handshake (plain ws:// to this host, a
        // client that does not trust the certificate, one that says nothing) is closed by the
        // server within the handshake time like any other.
    }
    server_->setHandshakeTimeout(o_.grenzen.handdrukMs);
    server_->setMaxPendingConnections(o_.grenzen.maxVerbindingen);
    if (!server_->listen(adres, poort)) {
        if (fout) *fout = server_->errorString();
        return false;
    }
    connect(server_.get(), &QWebSocketServer::newConnection, this, &Tafel::nieuweVerbinding);
    return true;
}

quint16 Tafel::poort() const {
    return server_ ? server_->serverPort() : 0;
}

int Tafel::zittend() const {
    int n = 0;
    for (const auto& v : verbindingen_)
        if (!v->weg && v->stoel > 0) ++n;
    return n;
}

Tafel::Verbinding* Tafel::zoek(const QString& naam) const {
    for (const auto& v : verbindingen_)
        if (!v->weg && v->stoel > 0 && v->naam == naam) return v.get();
    return nullptr;
}

bool Tafel::isNetwerkspeler(const QString& naam) const {
    return !naam.isEmpty() && namen_.contains(naam);
}

bool Tafel::speeltMetKnoppen(const QString& naam) const {
    const qsizetype p = naam.isEmpty() ? -1 : namen_.indexOf(naam);
    return venster_ && p >= 1 && size_t(p) < speelwijzen_.size() &&
           speelwijzen_[size_t(p)] == Speelwijze::knoppen;
}

void Tafel::nieuweVerbinding() {
    // Connections that are gone are forgotten here, never while a handler still holds one.
    verbindingen_.erase(std::remove_if(verbindingen_.begin(), verbindingen_.end(),
                                       [](const auto& v) { return v->weg; }),
                        verbindingen_.end());
    while (server_->hasPendingConnections()) {
        QWebSocket* sok = server_->nextPendingConnection();
        const QString adres =
            sok->peerAddress().toString() + u':' + QString::number(sok->peerPort());
        if (int(verbindingen_.size()) >= o_.grenzen.maxVerbindingen) {
            log(QStringLiteral("refused a connection from %1: too many connections").arg(adres));
            ++weigeringen_;
            sok->abort();
            sok->deleteLater();
            continue;
        }
        // A message somewhat over the limit is read and refused with a reason; a much larger one
        // closes the connection before it is even held in memory.
        sok->setMaxAllowedIncomingMessageSize(quint64(4 * kMaxNaarHost));
        sok->setMaxAllowedIncomingFrameSize(quint64(4 * kMaxNaarHost));
        auto v = std::make_unique<Verbinding>();
        v->sok = sok;
        v->adres = adres;
        v->tegoed = o_.grenzen.berichtenPerSeconde;
        v->klok.start();
        Verbinding* p = v.get();
        verbindingen_.push_back(std::move(v));
        connect(sok, &QWebSocket::textMessageReceived, this,
                [this, p](const QString& tekst) { ontvang(p, tekst); });
        connect(sok, &QWebSocket::binaryMessageReceived, this, [this, p](const QByteArray&) {
            weiger(p, QStringLiteral("binary messages are not part of the protocol"));
        });
        connect(sok, &QWebSocket::disconnected, this, [this, p] { weg(p); });
        log(QStringLiteral("connection from %1").arg(adres));
        // A client that connects and says nothing is let go.
        QTimer::singleShot(o_.grenzen.halloMs, this, [this, sok = QPointer<QWebSocket>(sok)] {
            for (const auto& w : verbindingen_)
                if (w->sok == sok && !w->weg && w->naam.isEmpty())
                    verbreek(w.get(),
                             QStringLiteral("no greeting within %1 ms").arg(o_.grenzen.halloMs));
        });
    }
}

void Tafel::stuur(Verbinding* v, const NaarKlant& b) {
    if (v->weg || !v->sok) return;
    v->sok->sendTextMessage(QString::fromUtf8(codeer(voorVersie(b, v->protocol))));
}

void Tafel::stuurAllen(const NaarKlant& b) {
    for (const auto& v : verbindingen_)
        if (!v->weg && v->stoel > 0) stuur(v.get(), b);
    // The window's own player reads the table's news in its history.
    if (const auto* m = std::get_if<Melding>(&b); m && venster_)
        venster_->tafelmelding(m->van, m->tekst);
}

void Tafel::weiger(Verbinding* v, const QString& reden) {
    ++weigeringen_;
    const QString wie = v->naam.isEmpty() ? v->adres : v->naam;
    constexpr int kMaxGelogd = 20;
    if (v->gelogd < kMaxGelogd)
        log(QStringLiteral("refused a message of %1: %2").arg(wie, reden));
    else if (v->gelogd == kMaxGelogd)
        log(QStringLiteral("refused more messages of %1 (no longer logged)").arg(wie));
    ++v->gelogd;
    stuur(v, Fout{reden, {}});
}

void Tafel::verbreek(Verbinding* v, const QString& reden) {
    if (v->weg) return;
    log(QStringLiteral("closed the connection of %1: %2")
            .arg(v->naam.isEmpty() ? v->adres : v->naam, reden));
    v->weg = true;
    if (v->sok) {
        v->sok->disconnect(this);
        v->sok->abort();
        v->sok->deleteLater();
    }
    if (lus_) lus_->quit();
}

void Tafel::weg(Verbinding* v) {
    if (v->weg) return;
    v->weg = true;
    if (v->stoel > 0) {
        log(QStringLiteral("%1 left (seat %2)").arg(v->naam).arg(v->stoel));
        stuurAllen(Melding{{},
                           zeg(QStringLiteral("%1 left the table"),
                               QStringLiteral("%1 verliet de tafel"), {v->naam})});
    } else {
        log(QStringLiteral("connection from %1 closed").arg(v->adres));
    }
    if (v->sok) v->sok->deleteLater();
    if (lus_) lus_->quit();
}

void Tafel::ontvang(Verbinding* v, const QString& tekst) {
    if (v->weg) return;
    // The budget: one message for every question asked of the client, and besides those (chat,
    // a greeting) the rate; what is not used does not pile up beyond one second's worth.
    const double rate = o_.grenzen.berichtenPerSeconde;
    v->tegoed =
        std::max(v->tegoed, std::min(rate, v->tegoed + rate * double(v->klok.restart()) / 1000.0));
    if (v->tegoed < 1) {
        weiger(v, QStringLiteral("too many messages"));
        if (++v->teveel > 4 * o_.grenzen.berichtenPerSeconde)
            verbreek(v, QStringLiteral("kept sending too many messages"));
        return;
    }
    v->tegoed -= 1;
    const Lezing<NaarHost> l = leesNaarHost(tekst.toUtf8());
    if (!l.bericht) {
        weiger(v, l.fout);
        return;
    }
    if (const auto* h = std::get_if<Hallo>(&*l.bericht)) {
        if (!v->naam.isEmpty())
            weiger(v, QStringLiteral("the greeting was already given"));
        else
            hallo(v, *h);
        return;
    }
    if (v->stoel == 0) {
        weiger(v, QStringLiteral("the first message must be the greeting"));
        return;
    }
    if (const auto* c = std::get_if<Chat>(&*l.bericht)) {
        log(QStringLiteral("chat %1: %2").arg(v->naam, c->tekst));
        stuurAllen(Melding{v->naam, c->tekst});
        return;
    }
    const Beslissing& a = std::get<Beslissing>(*l.bericht);
    if (wachtId_ == 0 || wachtNaam_ != v->naam) {
        weiger(v, QStringLiteral("no question is open for your seat"));
        return;
    }
    if (a.speler != wachtSpeler_) {
        weiger(v, QStringLiteral("an answer for player %1, but your seat is player %2")
                      .arg(a.speler)
                      .arg(wachtSpeler_));
        return;
    }
    if (a.id != wachtId_ || a.soort != wachtSoort_) {
        weiger(v, QStringLiteral("the answer is not to the open question %1 (%2)")
                      .arg(wachtId_)
                      .arg(vraagsoortNaam(wachtSoort_)));
        return;
    }
    antwoord_ = a;
    wachtId_ = 0;
    if (lus_) lus_->quit();
}

void Tafel::hallo(Verbinding* v, const Hallo& h) {
    const auto weigerHallo = [&](const QString& reden) {
        ++weigeringen_;
        log(QStringLiteral("refused %1 from %2: %3").arg(h.naam, v->adres, reden));
        stuur(v, Geweigerd{reden});
        if (v->sok) v->sok->close();
        v->naam = QStringLiteral("?");  // no second greeting
    };
    if (h.protocol < kOudsteProtocol || h.protocol > kProtocolversie) {
        weigerHallo(QStringLiteral("this table speaks protocol version %1, your program version %2")
                        .arg(kProtocolversie)
                        .arg(h.protocol));
        return;
    }
    v->protocol = h.protocol;
    if (!zelfdeGeheim(h.wachtwoord, o_.wachtwoord)) {
        weigerHallo(h.wachtwoord.isEmpty() ? QStringLiteral("the table has a password")
                                           : QStringLiteral("the password is wrong"));
        return;
    }
    int stoel = 0;
    const int eerder = int(namen_.indexOf(h.naam));
    if (venster_ && h.sleutel.isEmpty() &&
        (eerder < 1 || zoek(h.naam) || sleutels_[eerder].isEmpty())) {
        // A window's table keeps a seat for each player elsewhere under the name the host gave
        // it: the first to come with that name sits there; coming back takes the token.
        if (eerder < 1 || zoek(h.naam)) {
            QStringList vrij;
            for (int q = 1; q < namen_.size(); ++q)
                if (!namen_[q].isEmpty() && !zoek(namen_[q])) vrij << namen_[q];
            weigerHallo(vrij.isEmpty()
                            ? QStringLiteral("the table is full")
                            : QStringLiteral("this table has no free seat of that name (free: %1)")
                                  .arg(vrij.join(QStringLiteral(", "))));
            return;
        }
        stoel = eerder;
        opgegeven_.removeAll(h.naam);
        log(QStringLiteral("%1 joined from %2 (seat %3)").arg(h.naam, v->adres).arg(stoel));
    } else if (eerder >= 1 && !zoek(h.naam)) {
        // A player who dropped out takes the seat back, but only with the token the seat's last
        // welcome gave: a name is no secret. A wrong one leaves the seat waiting for its player.
        if (h.sleutel.isEmpty()) {
            weigerHallo(bezig_ ? QStringLiteral("the game has started; coming back to a seat takes "
                                                "the reconnect token it was given")
                               : QStringLiteral("the name is taken"));
            return;
        }
        if (!zelfdeGeheim(h.sleutel, sleutels_[eerder])) {
            weigerHallo(QStringLiteral("the reconnect token is wrong"));
            return;
        }
        stoel = eerder;
        opgegeven_.removeAll(h.naam);
        log(QStringLiteral("%1 came back (seat %2)").arg(h.naam).arg(stoel));
    } else if (!h.sleutel.isEmpty()) {
        weigerHallo(QStringLiteral("there is no seat of that name to come back to"));
        return;
    } else if (bezig_) {
        weigerHallo(QStringLiteral("the game has started"));
        return;
    } else {
        bool bezet = namen_.contains(h.naam);
        for (int p = 1; p <= o_.spelers; ++p)
            bezet = bezet || (isComputerstoel(p) && computernaam(p) == h.naam);
        if (bezet) {
            weigerHallo(QStringLiteral("the name is taken"));
            return;
        }
        if (o_.stand) {
            // A saved game: a player takes the seat that has the player's name.
            QStringList vrij;
            for (int p = 1; p <= o_.spelers; ++p)
                if (!isComputerstoel(p) && namen_[p].isEmpty()) {
                    vrij << o_.stand->spelernaam[size_t(p)];
                    if (o_.stand->spelernaam[size_t(p)] == h.naam) stoel = p;
                }
            if (stoel == 0) {
                weigerHallo(vrij.isEmpty()
                                ? QStringLiteral("the table is full")
                                : QStringLiteral("this saved game has no free seat of that name "
                                                 "(free: %1)")
                                      .arg(vrij.join(QStringLiteral(", "))));
                return;
            }
        } else {
            for (int p = 1; p <= o_.spelers && stoel == 0; ++p)
                if (!isComputerstoel(p) && namen_[p].isEmpty()) stoel = p;
        }
        if (stoel == 0) {
            weigerHallo(QStringLiteral("the table is full"));
            return;
        }
        namen_[stoel] = h.naam;
        log(QStringLiteral("%1 joined from %2 (seat %3)").arg(h.naam, v->adres).arg(stoel));
    }
    v->naam = h.naam;
    v->stoel = stoel;
    sleutels_[stoel] = nieuweSleutel();
    if (size_t(stoel) >= speelwijzen_.size()) speelwijzen_.resize(size_t(stoel) + 1);
    speelwijzen_[size_t(stoel)] = h.speelwijze;
    Welkom w;
    w.speler = stoel;
    w.spelers = o_.spelers;
    // No seed: with it a player would know every throw and card to come. The result line tells
    // it when the game is over.
    w.seed = 0;
    w.variant = o_.variant;
    w.taal = o_.taal;
    w.sleutel = sleutels_[stoel];
    // What the client's own waits go by: it keeps trying to come back as long as the table waits.
    w.antwoordtijd = std::clamp(o_.grenzen.antwoordMs, 0, kMaxWachttijd);
    w.terugkeertijd = std::clamp(o_.grenzen.terugkeerMs, 0, kMaxWachttijd);
    stuur(v, w);
    stuurAllen(
        Melding{{},
                zeg(QStringLiteral("%1 sits at seat %2"), QStringLiteral("%1 zit op stoel %2"),
                    {h.naam, QString::number(stoel)})});
    if (lus_) lus_->quit();
}

QString Tafel::zeg(const QString& engels, const QString& nederlands,
                   const QStringList& argumenten) {
    // A window's table writes its news into the host's history, in the host's language, and
    // remembers both, so a window in the other language reads it in its own; a headless host
    // speaks English to its log and its clients.
    const QString t = vulIn(venster_ && o_.taal == 1 ? nederlands : engels, argumenten);
    if (venster_) geheugen_.tweetalig(t, nederlands, engels, argumenten);
    return t;
}

QString Tafel::computernaam(int p) const {
    return o_.stand ? o_.stand->spelernaam[size_t(p)] : standaardSpelernaam(p, o_.taal);
}

bool Tafel::isComputerstoel(int p) const {
    return std::any_of(o_.computers.begin(), o_.computers.end(),
                       [p](const auto& c) { return c.first == p; });
}

bool Tafel::wacht(int ms, const std::function<bool()>& klaar) {
    QElapsedTimer t;
    t.start();
    while (!klaar()) {
        const qint64 over = ms - t.elapsed();
        if (over <= 0) return false;
        QEventLoop lus;
        QTimer klok;
        klok.setSingleShot(true);
        connect(&klok, &QTimer::timeout, &lus, &QEventLoop::quit);
        klok.start(int(over));
        QEventLoop* vorige = lus_;
        lus_ = &lus;
        lus.exec();  // ends at the latest when `klok` runs out
        lus_ = vorige;
    }
    return true;
}

std::optional<Beslissing> Tafel::vraag(const QString& naam, Vraag v) {
    if (!zoek(naam)) {
        // Gone: the table waits for the player to come back, once; after that it plays on for
        // the player without waiting until the player is back.
        if (opgegeven_.contains(naam)) return std::nullopt;
        log(QStringLiteral("waiting up to %1 s for %2 to come back")
                .arg(o_.grenzen.terugkeerMs / 1000.0)
                .arg(naam));
        stuurAllen(Melding{{},
                           zeg(QStringLiteral("The table waits for %1"),
                               QStringLiteral("De tafel wacht op %1"), {naam})});
        if (!wacht(o_.grenzen.terugkeerMs, [&] { return zoek(naam) != nullptr; })) {
            log(QStringLiteral("%1 did not come back; the host's computer plays the seat")
                    .arg(naam));
            opgegeven_ << naam;
            return std::nullopt;
        }
    }
    // The decks' order stays at the host at every table: no player may know the next card.
    for (auto& rij : v.stand.spel.kaartvolgorde)
        rij.fill(0);
    v.id = volgendeId_++;
    wachtId_ = v.id;
    wachtNaam_ = naam;
    wachtSoort_ = v.soort;
    wachtSpeler_ = v.speler;
    antwoord_.reset();
    if (venster_) v.tekstbron = bron(v.tekst);
    // A window's client sees the table as it stands (the dice, the history) before it is asked.
    if (venster_) stuurStanden();
    Verbinding* c = zoek(naam);
    // The answer owed is never over the budget.
    c->tegoed += 1;
    stuur(c, v);
    wacht(o_.grenzen.antwoordMs, [&] { return antwoord_.has_value() || !zoek(naam); });
    wachtId_ = 0;
    if (!antwoord_)
        log(QStringLiteral("no answer from %1 to %2; the host's computer answers")
                .arg(naam, vraagsoortNaam(v.soort)));
    return std::exchange(antwoord_, std::nullopt);
}

std::optional<Beurtactie::Soort> Tafel::beurtkeuzes(const QString& naam, int p, Beurtmoment m) {
    if (!speeltMetKnoppen(naam)) return std::nullopt;
    // However a client answers, a moment ends: after this many actions, or this many refused
    // in a row, the turn goes on as the host's computer would play it.
    constexpr int kMaxActies = 200;
    constexpr int kMaxGeweigerd = 10;
    int geweigerd = 0;
    for (int i = 0; i < kMaxActies && geweigerd < kMaxGeweigerd; ++i) {
        Vraag v;
        v.soort = Vraagsoort::beurtkeuze;
        v.speler = p;
        v.a = int(m);
        v.stand = {venster_->game().spel, venster_->game().frm};
        const std::optional<Beslissing> a = vraag(naam, std::move(v));
        if (!a) return std::nullopt;
        QString reden;
        switch (venster_->beurtactie(p, m, a->actie, &reden)) {
            case Engine::Actiegevolg::klaar:
                return a->actie.soort;
            case Engine::Actiegevolg::verder:
                geweigerd = 0;
                break;
            case Engine::Actiegevolg::geweigerd:
                ++geweigerd;
                weigerAntwoord(naam, reden);
                break;
        }
        if (!venster_) return std::nullopt;
    }
    log(QStringLiteral("%1 did not end the moment of the turn; the host's computer plays on")
            .arg(naam));
    return std::nullopt;
}

void Tafel::weigerAntwoord(const QString& naam, const QString& reden) {
    ++weigeringen_;
    log(QStringLiteral("refused an answer of %1: %2").arg(naam, reden));
    if (Verbinding* v = zoek(naam)) stuur(v, Fout{reden, bron(reden)});
}

void Tafel::meldAan(const QString& naam, const QString& tekst) {
    if (!venster_ || tekst.isEmpty()) return;
    // Into the game's history, as a proposer's box here is: every player reads how it came out,
    // and the player it is for gets it once, in its place among the rest.
    log(QStringLiteral("told %1: %2").arg(naam, tekst.section(u'\n', 0, 0)));
    venster_->meldVoorIedereen(tekst.left(kMaxVerslagtekst));
    stuurStanden();
}

Tekstbron Tafel::bron(const QString& tekst) const {
    if (!venster_ || tekst.isEmpty()) return {};
    Tekstbron b = ontleed(venster_->game(), geheugen_, tekst);
    // Only the text itself, or more parts than a message may carry: the text alone goes.
    if (alleenLetterlijk(b)) return {};
    int delen = 0;
    const std::function<void(const Tekstbron&, int)> tel = [&](const Tekstbron& x, int diepte) {
        for (const Tekstdeel& d : x) {
            ++delen;
            if (diepte >= kMaxBrondiepte) delen = kMaxBrondelen + 1;
            for (const Tekstbron& a : d.argumenten)
                tel(a, diepte + 1);
        }
    };
    tel(b, 1);
    return delen <= kMaxBrondelen ? b : Tekstbron{};
}

std::optional<Spelverslag> Tafel::speelSpel(int nummer) {
    // A host told no seed draws a new one for every table, so the seed the last result told does
    // not give the next game.
    const uint64_t seed = o_.nieuwSeed ? o_.nieuwSeed() : o_.seed + uint64_t(nummer - 1);
    bezig_ = false;
    opgegeven_.clear();
    int netwerkstoelen = 0;
    for (int p = 1; p <= o_.spelers; ++p)
        if (!isComputerstoel(p)) ++netwerkstoelen;
    log(QStringLiteral("game %1 seed %2: waiting for %3 player(s) on port %4")
            .arg(nummer)
            .arg(seed)
            .arg(netwerkstoelen)
            .arg(poort()));
    if (!wacht(o_.grenzen.aanschuifMs, [&] { return zittend() == netwerkstoelen; })) {
        log(QStringLiteral("game %1: not every seat was taken within %2 s; no game")
                .arg(nummer)
                .arg(o_.grenzen.aanschuifMs / 1000.0));
        stuurAllen(Melding{{}, QStringLiteral("Not every seat was taken in time; no game")});
        sluitAlles();
        namen_ = QStringList(o_.spelers + 1);
        sleutels_ = QStringList(o_.spelers + 1);
        speelwijzen_.assign(size_t(o_.spelers + 1), Speelwijze::strategie);
        return std::nullopt;
    }
    bezig_ = true;
    const auto basis = basisSpel(o_.variant, o_.taal);
    Simspel spel(*basis, seed, {});
    // Its players read the words of their questions, though the host logs none of its messages.
    spel.game().prog.ongezien = false;
    spel.engine().stoelen().zetMaker([this, &spel](Strategie s, uint64_t zaad) {
        return std::make_unique<Netwerkstoel>(*this, spel.game(), maakComputerstoel(s, zaad), zaad);
    });
    std::vector<Strategie> strategieen(size_t(o_.spelers), Strategie::standaard);
    for (const auto& [p, s] : o_.computers)
        if (p >= 1 && p <= o_.spelers) strategieen[size_t(p - 1)] = s;
    if (o_.stand) {
        spel.laad(*o_.stand, strategieen);
    } else {
        spel.nieuw(o_.spelers, o_.regels, strategieen);
        for (int p = 1; p <= o_.spelers; ++p)
            if (!namen_[p].isEmpty()) spel.game().spel.spelernaam[size_t(p)] = namen_[p];
    }
    log(QStringLiteral("game %1 seed %2: started").arg(nummer).arg(seed));
    Spelverslag v;
    if (o_.bewaar.isEmpty()) {
        v = spel.speel(o_.maxRondes);
    } else {
        // One turn at a time, the reserve written at the start of each.
        for (int64_t beurt = 1;; ++beurt) {
            v = spel.speel(o_.maxRondes, beurt);
            if (v.afloop != Afloop::Beurtgrens) break;
            QString reden;
            if (!schrijfSpel(spel.game(), o_.bewaar, &reden) && !reserveFout_) {
                reserveFout_ = true;
                log(QStringLiteral("the reserve %1 could not be written (%2)")
                        .arg(o_.bewaar, reden));
            }
        }
    }
    const QString regel = uitslagregel(nummer, seed, v);
    log(regel);
    stuurAllen(Uitslag{regel});
    sluitAlles();
    bezig_ = false;
    // The next table starts empty.
    namen_ = QStringList(o_.spelers + 1);
    sleutels_ = QStringList(o_.spelers + 1);
    speelwijzen_.assign(size_t(o_.spelers + 1), Speelwijze::strategie);
    return v;
}

namespace {

// The state as a client in a window sees it: the decks' order stays at the host, so that no
// client can tell the next card.
Stand openbareStand(const Game& g) {
    Stand st{g.spel, g.frm};
    for (auto& rij : st.spel.kaartvolgorde)
        rij.fill(0);
    return st;
}

}  // namespace

void Tafel::bedienVenster(Engine& engine, const QStringList& namen) {
    venster_ = &engine;
    o_.spelers = int(namen.size()) - 1;
    namen_ = namen;
    speelwijzen_.assign(size_t(o_.spelers + 1), Speelwijze::strategie);
    bezig_ = true;
    generatie_ = -1;
    Game& g = engine.game();
    g.prog.geheugen = &geheugen_;
    engine.stoelen().zetMaker([this, &g](Strategie s, uint64_t zaad) {
        // The seat's seed stays here: a client is asked, it never plays the computer itself.
        return std::make_unique<Netwerkstoel>(*this, g, maakComputerstoel(s, zaad), 0);
    });
    if (!standklok_) {
        standklok_ = new QTimer(this);
        connect(standklok_, &QTimer::timeout, this, &Tafel::stuurStanden);
    }
    standklok_->start(150);
}

void Tafel::verlaatVenster() {
    if (standklok_) standklok_->stop();
    if (venster_) {
        venster_->stoelen().zetMaker(maakComputerstoel);
        if (venster_->game().prog.geheugen == &geheugen_) venster_->game().prog.geheugen = nullptr;
    }
    venster_ = nullptr;
    sluitAlles();
}

QStringList Tafel::aanwezig() const {
    QStringList uit;
    for (const auto& v : verbindingen_)
        if (!v->weg && v->stoel > 0) uit << v->naam;
    return uit;
}

void Tafel::chatVanHost(const QString& naam, const QString& tekst) {
    log(QStringLiteral("chat %1: %2").arg(naam, tekst));
    stuurAllen(Melding{naam, tekst.left(kMaxChat)});
}

void Tafel::stuurStanden() {
    if (!venster_) return;
    const Geschiedenis& h = venster_->geschiedenis();
    if (h.generatie() != generatie_) {
        // A new game: its history starts again for everyone.
        generatie_ = h.generatie();
        bronnen_.clear();
        for (auto& v : verbindingen_)
            v->regels = v->gezonden = 0;
    }
    const Stand st = openbareStand(venster_->game());
    const Bediening& bed = venster_->bediening();
    const auto steen = [](int x) { return x >= 1 && x <= 6; };
    const std::array<int, 2> dobbel =
        bed.dobbelZichtbaar && steen(bed.dobbel[1]) && steen(bed.dobbel[2])
            ? std::array<int, 2>{bed.dobbel[1], bed.dobbel[2]}
            : std::array<int, 2>{};
    // The dice are part of what a client sees: a change of them alone is sent as well.
    const QByteArray bytes =
        codeerStand(st) + QByteArray::number(dobbel[0]) + ',' + QByteArray::number(dobbel[1]);
    for (const auto& v : verbindingen_) {
        if (v->weg || v->stoel == 0 || !v->sok) continue;
        // A client that does not keep up gets nothing more until it has read what it was sent.
        if (v->sok->bytesToWrite() > 4 * kMaxNaarKlant) continue;
        if (v->stand == bytes && v->regels >= h.aantal()) continue;
        Standbericht b;
        b.stand = st;
        b.dobbel = dobbel;
        // The client counts only what it was sent: the host's own lines are not among them.
        b.vanaf = v->gezonden;
        int i = std::min(v->regels, h.aantal());
        for (; i < h.aantal() && int(b.regels.size()) < kMaxStandregels; ++i) {
            if (h.alleenHier(i)) continue;
            Geschiedenis::Melding m = h.melding(i);
            m.tekst = m.tekst.left(kMaxVerslagtekst);
            m.naam = m.naam.left(kMaxNaam);
            for (QChar& c : m.naam)
                if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = u' ';
            b.regels.push_back(m);
            b.bronnen.push_back(bronVanRegel(i));
        }
        if (std::all_of(b.bronnen.begin(), b.bronnen.end(),
                        [](const Tekstbron& x) { return x.empty(); }))
            b.bronnen.clear();
        stuur(v.get(), b);
        v->regels = i;
        v->gezonden += int(b.regels.size());
        v->stand = bytes;
    }
}

const Tekstbron& Tafel::bronVanRegel(int i) {
    // Taken apart once, when the first client is sent it, soon after it was written.
    if (bronnen_.size() <= size_t(i)) bronnen_.resize(size_t(i) + 1);
    std::optional<Tekstbron>& b = bronnen_[size_t(i)];
    if (!b) {
        const Geschiedenis::Melding& m = venster_->geschiedenis().melding(i);
        // A chat line is a player's own words.
        b = m.soort == Geschiedenis::Soort::chat ? Tekstbron{}
                                                 : bron(m.tekst.left(kMaxVerslagtekst));
    }
    return *b;
}

void Tafel::sluitAlles() {
    // What was sent goes out first; the wait for that is bounded like any other.
    wacht(2000, [&] {
        for (const auto& v : verbindingen_)
            if (!v->weg && v->sok && v->sok->bytesToWrite() > 0) return false;
        return true;
    });
    // Closed with a reason, so a client tells the table's end from a dropped connection.
    for (const auto& v : verbindingen_)
        if (!v->weg && v->sok) {
            v->weg = true;
            v->sok->disconnect(this);
            v->sok->close(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("the table closes"));
            v->sok->deleteLater();
        }
}

// --- The seat -----------------------------------------------------------------------------------

std::optional<Beslissing> Netwerkstoel::vraag(Vraagsoort s, int p, const Spel& sp,
                                              const std::function<void(Vraag&)>& vul) {
    if (p < 1 || p > kMaxSpelers) return std::nullopt;
    const QString naam = sp.spelernaam[size_t(p)];
    if (!tafel_.isNetwerkspeler(naam)) return std::nullopt;
    Vraag v;
    v.soort = s;
    v.speler = p;
    v.zaad = zaad_;
    v.stand.spel = sp;
    v.stand.frm = g_.frm;
    if (vul) vul(v);
    return tafel_.vraag(naam, std::move(v));
}

Aankoop Netwerkstoel::koopt(const Game& g, int p, int s) {
    if (auto a = vraag(Vraagsoort::koopt, p, g.spel, [&](Vraag& v) { v.a = s; })) return a->aankoop;
    return eigen_->koopt(g, p, s);
}

Celkeuze Netwerkstoel::celkeuze(const Game& g, int p) {
    if (auto a = vraag(Vraagsoort::celkeuze, p, g.spel)) return a->cel;
    return eigen_->celkeuze(g, p);
}

bool Netwerkstoel::geeftOp(const Game& g, int p) {
    if (auto a = vraag(Vraagsoort::geeftOp, p, g.spel)) return a->ja;
    return eigen_->geeftOp(g, p);
}

int Netwerkstoel::lostAf(const Bord& b, Spel& sp, int p) {
    if (auto a = vraag(Vraagsoort::lostAf, p, sp)) {
        int geweigerd = 0;
        const int n = voerAflossingenUit(b, sp, p, a->velden, &geweigerd);
        if (geweigerd > 0)
            tafel_.weigerAntwoord(
                sp.spelernaam[size_t(p)],
                QStringLiteral("%1 redemption(s) the rules do not allow").arg(geweigerd));
        return n;
    }
    return eigen_->lostAf(b, sp, p);
}

int Netwerkstoel::bouwt(const Bord& b, Spel& sp, int p) {
    if (auto a = vraag(Vraagsoort::bouwt, p, sp)) {
        int geweigerd = 0;
        const int n = voerBouwenUit(b, sp, p, a->velden, &geweigerd);
        if (geweigerd > 0)
            tafel_.weigerAntwoord(
                sp.spelernaam[size_t(p)],
                QStringLiteral("%1 building(s) the rules do not allow").arg(geweigerd));
        return n;
    }
    return eigen_->bouwt(b, sp, p);
}

Schuldplan Netwerkstoel::inSchuld(const Game& g, int d) {
    const QString naam = d >= 1 && d <= kMaxSpelers ? g.spel.spelernaam[size_t(d)] : QString();
    if (tafel_.speeltMetKnoppen(naam)) {
        // A person in a window raises the money on their own buttons, then pays or goes
        // bankrupt; the cash is checked again by the flow.
        const std::optional<Beurtactie::Soort> einde =
            tafel_.beurtkeuzes(naam, d, Beurtmoment::inSchuld);
        if (einde == Beurtactie::Soort::failliet) return {Schuldplan::Soort::failliet, {}};
        if (einde == Beurtactie::Soort::klaar) return {Schuldplan::Soort::stappen, {}};
        return eigen_->inSchuld(g, d);
    }
    if (auto a = vraag(Vraagsoort::inSchuld, d, g.spel)) return a->plan;
    return eigen_->inSchuld(g, d);
}

namespace {
void zetZoek(Spel& sp, const std::optional<Zoekstand>& z) {
    if (!z) return;
    sp.ruilwinst = z->winst;
    sp.ruilvolgorde = z->volgorde;
    sp.ruilpoging = z->poging;
}
}  // namespace

bool Netwerkstoel::begintRuilzoek(Game& g, int c) {
    if (auto a = vraag(Vraagsoort::begintRuilzoek, c, g.spel)) {
        zetZoek(g.spel, a->zoek);
        return a->ja;
    }
    return eigen_->begintRuilzoek(g, c);
}

Ruilkeuze Netwerkstoel::volgendeRuil(Game& g, int c, bool geenVerzoeken) {
    if (auto a =
            vraag(Vraagsoort::volgendeRuil, c, g.spel, [&](Vraag& v) { v.vlag = geenVerzoeken; })) {
        zetZoek(g.spel, a->zoek);
        Ruilkeuze k = a->ruil;
        if (k.soort == Ruilkeuze::Soort::niets) return k;
        const Spel& sp = g.spel;
        // A swap or a request names a square of another player still in the game; a swap gives
        // one of c's own for it (or money only), and a deal's second squares are the two
        // players' own as well. A request goes to a person only, and every seat of this table is
        // played as a computer.
        const auto van = [&](int s, int p) {
            return s >= 1 && s <= kVelden && sp.eigenaar[size_t(s)] == p;
        };
        const bool klopt = k.o >= 1 && k.o <= sp.aantal() && k.o != c && van(k.w, k.o) &&
                           (k.soort == Ruilkeuze::Soort::swap
                                ? (van(k.f, c) || (k.f == 0 && k.geld != 0)) &&
                                      (k.w2 == 0 || (van(k.w2, k.o) && k.w2 != k.w)) &&
                                      (k.f2 == 0 || (van(k.f2, c) && k.f2 != k.f))
                                : sp.computerspeler[size_t(k.o)] == 0);
        if (!klopt) {
            tafel_.weigerAntwoord(sp.spelernaam[size_t(c)],
                                  QStringLiteral("a trade the rules do not allow"));
            return {};
        }
        return k;
    }
    return eigen_->volgendeRuil(g, c, geenVerzoeken);
}

Verzoekoordeel Netwerkstoel::beoordeelAntwoord(const Game& g, int c, int o, int w,
                                               const std::vector<int>& gegeven, int bedrag) {
    if (auto a = vraag(Vraagsoort::beoordeelAntwoord, c, g.spel, [&](Vraag& v) {
            v.a = o;
            v.b = w;
            v.c = bedrag;
            v.lijst = gegeven;
        }))
        return a->verzoek;
    return eigen_->beoordeelAntwoord(g, c, o, w, gegeven, bedrag);
}

bool Netwerkstoel::neemtSwapAan(const Game& g, int o, int c, int w, int f) {
    if (auto a = vraag(Vraagsoort::neemtSwapAan, o, g.spel, [&](Vraag& v) {
            v.a = c;
            v.b = w;
            v.c = f;
        }))
        return a->ja;
    return eigen_->neemtSwapAan(g, o, c, w, f);
}

Oordeel Netwerkstoel::beoordeelVoorstel(const Game& g, int p, const Oordeelgegevens& o) {
    if (auto a = vraag(Vraagsoort::beoordeelVoorstel, p, g.spel, [&](Vraag& v) { v.gegevens = o; }))
        return a->oordeel;
    return eigen_->beoordeelVoorstel(g, p, o);
}

int Netwerkstoel::suggereert(const Game& g, int p, int voorsteller,
                             const std::array<int16_t, kVelden + 1>& merk) {
    if (auto a = vraag(Vraagsoort::suggereert, p, g.spel, [&](Vraag& v) {
            v.a = voorsteller;
            v.merk = merk;
        })) {
        const int s = a->veld;
        if (s != 0 && (g.spel.eigenaar[size_t(s)] != voorsteller || merk[size_t(s)] != 0)) {
            tafel_.weigerAntwoord(
                g.spel.spelernaam[size_t(p)],
                QStringLiteral("square %1 is not the proposer's to suggest").arg(s));
            return 0;
        }
        return s;
    }
    return eigen_->suggereert(g, p, voorsteller, merk);
}

bool Netwerkstoel::kiestKans(const Game& g, int p, const QString& tekst) {
    if (auto a = vraag(Vraagsoort::kiestKans, p, g.spel,
                       [&](Vraag& v) { v.tekst = tekst.left(kMaxTekst); }))
        return a->ja;
    return eigen_->kiestKans(g, p, tekst);
}

bool Netwerkstoel::neemtBezitAan(const Game& g, int c, int d, double winst, const QString& tekst) {
    if (auto a = vraag(Vraagsoort::neemtBezitAan, c, g.spel, [&](Vraag& v) {
            v.a = d;
            v.winst = winst;
            v.tekst = tekst.left(kMaxTekst);
        }))
        return a->ja;
    return eigen_->neemtBezitAan(g, c, d, winst, tekst);
}

bool Netwerkstoel::kooptStraat(const Game& g, int b, int s, int prijs, const QString& tekst) {
    if (auto a = vraag(Vraagsoort::kooptStraat, b, g.spel, [&](Vraag& v) {
            v.a = s;
            v.b = prijs;
            v.tekst = tekst.left(kMaxTekst);
        }))
        return a->ja;
    return eigen_->kooptStraat(g, b, s, prijs, tekst);
}

void Netwerkstoel::kiestInBeurt(Game& g, int p, Beurtmoment m) {
    if (p < 1 || p > kMaxSpelers) return;
    tafel_.beurtkeuzes(g.spel.spelernaam[size_t(p)], p, m);
}

void Netwerkstoel::meld(int p, const QString& tekst, const QString& titel, Icoon icoon) {
    (void)titel;
    (void)icoon;
    if (p >= 1 && p <= kMaxSpelers) tafel_.meldAan(g_.spel.spelernaam[size_t(p)], tekst);
}
