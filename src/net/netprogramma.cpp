/*
 * Reads the command lines of the headless host (kavelrij-server) and of a strategy client joining
 * a hosted game (kavelrij-sim --join), and runs each. Both readers go through `Optielezer`, which
 * takes each known option once, as "--name value" or "--name=value". The host passes the game's
 * own options on to the simulator's reader, so they mean there what they mean to kavelrij-sim.
 * `serverMain` then builds one `Tafel` and plays the tables one after another on a single
 * listening socket. `meedoenMain` checks the join options and hands over to `speelMee`.
 */
#include "net/netprogramma.h"

#include "net/tls.h"
#include "sim/simprogramma.h"
#include "storage/spelbestand.h"
#include "storage/spelfout.h"

#include <QDateTime>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QSet>
#include <QSslCertificate>

namespace {

// Prefixes for every line the host prints; the client's lines use the simulator's name, as
// `speelMee` does.
constexpr char kServer[] = "kavelrij-server: ";
constexpr char kSim[] = "kavelrij-sim: ";

// Splits "--name=value" and "--name value"; each option once. `zonderWaarde` take none.
struct Optielezer {
    // Holds a reference to the argument list, not a copy, so the list must outlive the reader.
    explicit Optielezer(const QStringList& a) : args(a) {}
    const QStringList& args;
    qsizetype i = 0;
    QSet<QString> gezien;
    QString fout;

    // The next option and its value; false at the end or at a fault (then `fout` says which).
    bool volgende(const QStringList& bekend, QString& naam, QString& waarde) {
        // At the end of the arguments this returns false with `fout` left empty; callers tell the
        // end from a fault by checking `fout` after the loop.
        if (i >= args.size()) return false;
        naam = args[i++];
        std::optional<QString> w;
        // Only an argument starting with "--" and holding '=' past its first character is split:
        // "--seed=7" gives "--seed" and "7", and "--name=" gives an empty value.
        if (const qsizetype is = naam.indexOf(u'='); naam.startsWith(u"--") && is > 0) {
            w = naam.mid(is + 1);
            naam = naam.left(is);
        }
        if (!bekend.contains(naam)) {
            fout = QStringLiteral("unknown option %1").arg(naam);
            return false;
        }
        // The name is split off first, so "--seed=1" followed by "--seed 2" counts as the same
        // option given twice.
        if (gezien.contains(naam)) {
            fout = QStringLiteral("%1 is given twice").arg(naam);
            return false;
        }
        gezien.insert(naam);
        // Without '=', the next argument is the value whatever it looks like: "--name --seed"
        // gives the name "--seed".
        if (!w) {
            if (i >= args.size()) {
                fout = QStringLiteral("%1 needs a value").arg(naam);
                return false;
            }
            w = args[i++];
        }
        waarde = *w;
        return true;
    }
};

// The length counts UTF-16 code units; only code points below 0x20 and 0x7f itself are refused, so
// non-ASCII letters pass.
bool geldigWachtwoord(const QString& w) {
    if (w.isEmpty() || w.size() > kMaxWachtwoord) return false;
    for (QChar c : w)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return true;
}

// From 0 to 86400 (one day); callers multiply by 1000, and the largest value, 86,400,000 ms, still
// fits an int.
std::optional<int> seconden(const QString& w) {
    bool ok = false;
    const int n = w.toInt(&ok);
    if (!ok || n < 0 || n > 86400) return std::nullopt;
    return n;
}

}  // namespace

// Asking for help wins over everything else: "-h" or "--help" anywhere returns a help-only result
// before any other argument is looked at, even a faulty one.
ServeroptiesLezing leesServeropties(const QStringList& argumenten) {
    Serveropties o;
    if (argumenten.contains(QStringLiteral("--help")) ||
        argumenten.contains(QStringLiteral("-h"))) {
        o.hulp = true;
        return {o, {}};
    }
    const auto fout = [](const QString& tekst) { return ServeroptiesLezing{std::nullopt, tekst}; };
    // The game's own options mean what they mean to kavelrij-sim: they are read by its reader.
    static const QStringList spel = {QStringLiteral("--players"),  QStringLiteral("--seed"),
                                     QStringLiteral("--variant"),  QStringLiteral("--rules"),
                                     QStringLiteral("--language"), QStringLiteral("--max-rounds")};
    static const QStringList eigen = {
        QStringLiteral("--listen"),         QStringLiteral("--computers"),
        QStringLiteral("--tables"),         QStringLiteral("--answer-timeout"),
        QStringLiteral("--reconnect-wait"), QStringLiteral("--join-timeout"),
        QStringLiteral("--password"),       QStringLiteral("--save"),
        QStringLiteral("--load"),           QStringLiteral("--tls-cert"),
        QStringLiteral("--tls-key")};
    QStringList doorgeven;
    QString computers;
    Optielezer lezer(argumenten);
    QString naam, w;
    while (lezer.volgende(spel + eigen, naam, w)) {
        if (spel.contains(naam)) {
            // Passed on as name and value, so the simulator's reader sees "--seed" then "7" even
            // when "--seed=7" was given.
            doorgeven << naam << w;
        } else if (naam == u"--listen") {
            // Port 0 is accepted here (any free port), unlike `--join`, which needs a real port.
            if (!leesAdres(w, &o.adres, &o.poort))
                return fout(QStringLiteral("--listen needs ADDRESS:PORT, such as 127.0.0.1:4000"));
        } else if (naam == u"--computers") {
            computers = w;
        } else if (naam == u"--tls-cert") {
            o.tlsCertificaat = w;
        } else if (naam == u"--tls-key") {
            o.tlsSleutel = w;
        } else if (naam == u"--save") {
            o.tafel.bewaar = metSpelExtensie(w);
        } else if (naam == u"--load") {
            if (!heeftSpelExtensie(w))
                return fout(QStringLiteral("--load: %1 is not a saved Kavelrij game (the name must "
                                           "end in .mp)")
                                .arg(w));
            o.laad = w;
        } else if (naam == u"--password") {
            // Stored before it is checked; on a bad password the whole result is discarded anyway.
            o.tafel.wachtwoord = w;
            if (!geldigWachtwoord(w))
                return fout(QStringLiteral("--password must have 1 to %1 characters and no control "
                                           "characters")
                                .arg(kMaxWachtwoord));
        } else if (naam == u"--tables") {
            bool ok = false;
            o.tafels = w.toInt(&ok);
            if (!ok || o.tafels < 1 || o.tafels > 1000000)
                return fout(QStringLiteral("--tables must be a whole number of 1 or more"));
        } else {
            // This branch takes the three timeout options; "--answer-timeout 30" sets `antwoordMs`
            // to 30000, and the ternary picks which field receives the value.
            const auto s = seconden(w);
            if (!s)
                return fout(
                    QStringLiteral("%1 must be a number of seconds from 0 to 86400").arg(naam));
            Tafelgrenzen& g = o.tafel.grenzen;
            (naam == u"--answer-timeout"   ? g.antwoordMs
             : naam == u"--reconnect-wait" ? g.terugkeerMs
                                           : g.aanschuifMs) = *s * 1000;
        }
    }
    // The loop also ends on a fault, so the fault is checked only once the loop is over.
    if (!lezer.fout.isEmpty()) return fout(lezer.fout);
    // `leesAdres` never stores an empty host, so an empty `adres` means `--listen` was not given.
    if (o.adres.isEmpty()) return fout(QStringLiteral("--listen ADDRESS:PORT is needed"));
    // A certificate needs its key and a key its certificate: both or neither.
    if (o.tlsCertificaat.isEmpty() != o.tlsSleutel.isEmpty())
        return fout(QStringLiteral("--tls-cert FILE and --tls-key FILE go together"));
    // Only a numeric IPv4 or IPv6 address or the literal "localhost" is taken; any other host name
    // is refused here.
    if (QHostAddress(o.adres).isNull() && o.adres != u"localhost")
        return fout(QStringLiteral("--listen: \"%1\" is not an address to listen on").arg(o.adres));
    // A saved game brings its players and rules, so giving them as well is refused rather than
    // overridden.
    if (!o.laad.isEmpty() && (doorgeven.contains(QStringLiteral("--players")) ||
                              doorgeven.contains(QStringLiteral("--rules"))))
        return fout(
            QStringLiteral("--players and --rules cannot go with --load: the file holds them"));
    // The simulator's reader checks the game's options and fills in their defaults; its fault text
    // is passed on unchanged.
    const SimoptiesLezing sim = leesSimopties(doorgeven);
    if (!sim.opties) return fout(sim.fout);
    const Simopties& s = *sim.opties;
    if (!s.variantbestand.isEmpty())
        return fout(
            QStringLiteral("--variant: a variant file cannot be hosted (the players lack "
                           "it); use 1, 2, 4 or 6"));
    o.tafel.spelers = s.spelers;
    o.tafel.variant = s.variant;
    o.tafel.taal = s.taal;
    o.tafel.regels = s.regels;
    o.tafel.maxRondes = s.maxRondes;
    o.seed = s.seed;
    // "2,3:strong" seats the host's computer at seat 2 with the standard strategy and at seat 3
    // with the strong one; "3:strong:x" is refused, since it has three parts.
    if (!computers.isEmpty()) {
        QSet<int> gehad;
        for (const QString& deel : computers.split(u',')) {
            const QStringList stuk = deel.trimmed().split(u':');
            bool ok = false;
            // `split` always gives at least one part, so `stuk[0]` exists even for an empty piece,
            // which then fails the number check.
            const int p = stuk[0].toInt(&ok);
            // A saved game brings its number of players, checked when it is read.
            const int stoelen = o.laad.isEmpty() ? o.tafel.spelers : kMaxSpelers;
            if (!ok || p < 1 || p > stoelen || gehad.contains(p) || stuk.size() > 2)
                return fout(QStringLiteral("--computers: \"%1\" is not a seat from 1 to %2, "
                                           "once each (SEAT or SEAT:STRATEGY)")
                                .arg(deel)
                                .arg(stoelen));
            Strategie strategie = Strategie::standaard;
            if (stuk.size() == 2) {
                const auto st = strategieVanNaam(stuk[1]);
                if (!st)
                    return fout(
                        QStringLiteral("--computers: unknown strategy \"%1\"").arg(stuk[1]));
                strategie = *st;
            }
            gehad.insert(p);
            o.tafel.computers.emplace_back(p, strategie);
        }
    }
    return {o, {}};
}

QString serverGebruik() {
    return QStringLiteral(
        "usage: kavelrij-server --listen ADDRESS:PORT [--players K] [--seed S] [--variant "
        "1|2|4|6]\n"
        "                       [--language 1|2] [--rules LIST] [--max-rounds R]\n"
        "                       [--computers LIST] [--tables N] [--answer-timeout SECONDS]\n"
        "                       [--reconnect-wait SECONDS] [--join-timeout SECONDS]\n"
        "                       [--password WORD] [--save FILE.mp] [--load FILE.mp]\n"
        "                       [--tls-cert FILE --tls-key FILE]\n"
        "\n"
        "Hosts a game without a window: players join with kavelrij-sim --join; the host runs the\n"
        "game and logs joins, leaves, refusals and results.\n"
        "  --listen A:P          address and port to listen on (port 0: any free port)\n"
        "  --players K           seats at the table, 2 to 6 (default 4)\n"
        "  --seed S              seed of table 1; table i uses S + i - 1 (default: a random seed\n"
        "                        for every table; players are not told it before the end)\n"
        "  --variant V           board: 1 Dutch, 2 Belgian, 4 British, 6 American (default 1)\n"
        "  --language L          1 Dutch, 2 English (default 1)\n"
        "  --rules LIST          house rules, as kavelrij-sim takes them\n"
        "  --max-rounds R        a game ends without a winner after round R (default 1000)\n"
        "  --computers LIST      seats the host's own computer plays, comma separated, each\n"
        "                        SEAT or SEAT:STRATEGY (standard, strong, random); the rest are\n"
        "                        joined\n"
        "  --tables N            play N games one after the other, each with new joins (default "
        "1)\n"
        "  --answer-timeout S    seconds a player has for an answer before the host's computer\n"
        "                        answers (default 30)\n"
        "  --reconnect-wait S    seconds the table waits for a player who dropped out to come\n"
        "                        back with the same name (default 60)\n"
        "  --join-timeout S      seconds to wait for every seat to be taken (default 600)\n"
        "  --password W          only players who give this password may join (without TLS it\n"
        "                        travels as plain text)\n"
        "  --save FILE.mp        the reserve: the game is written there at the start of every\n"
        "                        turn, so it can be hosted again should the host die\n"
        "  --load FILE.mp        host a saved game again (with --tables, every table): each\n"
        "                        player joins under the name the file gives the seat\n"
        "  --tls-cert FILE       serve wss:// (TLS) with this certificate (PEM; a chain, the\n"
        "                        host's own certificate first)\n"
        "  --tls-key FILE        the certificate's private key (PEM, RSA or EC, no passphrase)\n"
        "Exit codes: 0 every table played, 1 a table was not filled or a game broke a rule,\n"
        "2 bad options, an address that cannot be listened on, or a certificate and key that\n"
        "cannot serve TLS.\n");
}

// Returns 0 after help or when every table was played, 1 when some table did not end well, and 2
// when options, TLS, the saved game or the listening address fail. `toeval` can be given to fix
// the seeds.
int serverMain(const QStringList& argumenten, QTextStream& uit, QTextStream& fout,
               std::function<uint64_t()> toeval) {
    const ServeroptiesLezing lezing = leesServeropties(argumenten);
    if (!lezing.opties) {
        fout << kServer << lezing.fout << "\n(kavelrij-server --help lists the options)\n";
        return 2;
    }
    const Serveropties& o = *lezing.opties;
    if (o.hulp) {
        uit << serverGebruik();
        return 0;
    }
    // Not the clock: a player who knows about when a table started could try every seed of
    // those seconds against the throws and find the game's.
    if (!toeval) toeval = [] { return QRandomGenerator::system()->generate64(); };
    Tafelopties tafelopties = o.tafel;
    // A fixed `--seed` goes to table 1 and, by the usage text, S + i - 1 to table i; without one,
    // every table draws a new seed from `toeval`.
    if (o.seed)
        tafelopties.seed = *o.seed;
    else
        tafelopties.nieuwSeed = toeval;
    if (!o.tlsCertificaat.isEmpty()) {
        const Tlslezing tls = leesServerTls(o.tlsCertificaat, o.tlsSleutel);
        if (!tls.configuratie) {
            fout << kServer << tls.fout << '\n';
            return 2;
        }
        tafelopties.tls = tls.configuratie;
    }
    // The file is read against the base game of the chosen variant and language; the number of
    // players comes from the file's own player count.
    if (!o.laad.isEmpty()) {
        const auto basis = basisSpel(o.tafel.variant, o.tafel.taal);
        const SpelLezing bestand = leesSpel(o.laad, *basis);
        if (!bestand.gelukt()) {
            fout << kServer << o.laad << ": " << leesfoutTekst(bestand.fout, 2) << '\n';
            return 2;
        }
        tafelopties.stand = bestand.stand;
        tafelopties.spelers = bestand.stand->aantalspelers.trimmed().toInt();
        // The seat check left open in `leesServeropties` for saved games is made here, against the
        // file's number of players.
        for (const auto& [p, s] : tafelopties.computers)
            if (p > tafelopties.spelers) {
                fout << kServer << "--computers names seat " << p << " but " << o.laad << " holds "
                     << tafelopties.spelers << " players\n";
                return 2;
            }
    }
    // Each log line of the table is printed with the host's prefix and flushed at once, so a
    // watcher sees joins and results as they happen.
    Tafel tafel(tafelopties, [&uit](const QString& regel) {
        uit << kServer << regel << '\n';
        uit.flush();
    });
    QString reden;
    // "localhost" is mapped to the IPv4 loopback address by hand, since `QHostAddress` does not
    // parse host names.
    const QHostAddress adres =
        o.adres == u"localhost" ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(o.adres);
    if (!tafel.luister(adres, o.poort, &reden)) {
        fout << kServer << "cannot listen on " << o.adres << ':' << o.poort << ": " << reden
             << '\n';
        return 2;
    }
    // The certificate's subject and expiry are printed as ISO dates, so an expired or wrong
    // certificate shows at start-up.
    if (const auto& tls = tafelopties.tls) {
        const QSslCertificate eigen = tls->localCertificate();
        uit << kServer << "TLS: players join with wss://, certificate of "
            << eigen.subjectDisplayName() << " valid until "
            << eigen.expiryDate().toString(Qt::ISODate) << '\n';
    }
    // `tafel.poort()` is the port actually bound, which differs from the one asked for when that
    // was 0.
    uit << kServer << "listening on " << adres.toString() << ':' << tafel.poort() << '\n';
    uit.flush();
    int code = 0;
    // One table that goes wrong does not stop the later ones; an empty outcome, a rule breach or a
    // stuck game sets the exit code to 1.
    for (int i = 1; i <= o.tafels; ++i) {
        const auto v = tafel.speelSpel(i);
        if (!v || v->afloop == Afloop::Schending || v->afloop == Afloop::Vastgelopen) code = 1;
    }
    uit << kServer << "done; " << tafel.weigeringen() << " message(s) refused\n";
    uit.flush();
    return code;
}

// Tells the join mode apart from the plain simulator: "--join" as a separate argument or as
// "--join=..." both count.
bool vraagtMeedoen(const QStringList& argumenten) {
    for (const QString& a : argumenten)
        if (a == u"--join" || a.startsWith(u"--join=")) return true;
    return false;
}

MeedoenoptiesLezing leesMeedoenopties(const QStringList& argumenten) {
    Klantopties o;
    const auto fout = [](const QString& tekst) { return MeedoenoptiesLezing{std::nullopt, tekst}; };
    Optielezer lezer(argumenten);
    QString naam, w;
    static const QStringList bekend = {QStringLiteral("--join"),   QStringLiteral("--name"),
                                       QStringLiteral("--seats"),  QStringLiteral("--password"),
                                       QStringLiteral("--tls-ca"), QStringLiteral("--return-time")};
    while (lezer.volgende(bekend, naam, w)) {
        if (naam == u"--join") {
            QString host;
            quint16 poort = 0;
            if (w.startsWith(u"ws://") || w.startsWith(u"wss://")) {
                // A host behind a reverse proxy: its address as the proxy serves it.
                o.adres = QUrl(w, QUrl::StrictMode);
                if (!o.adres.isValid() || o.adres.host().isEmpty())
                    return fout(QStringLiteral("--join: \"%1\" is not a WebSocket address").arg(w));
            } else if (leesAdres(w, &host, &poort) && poort != 0) {
                o.adres.setScheme(QStringLiteral("ws"));
                o.adres.setHost(host);
                o.adres.setPort(poort);
            } else {
                return fout(
                    QStringLiteral("--join needs ADDRESS:PORT, such as 127.0.0.1:4000, or "
                                   "a ws:// or wss:// address"));
            }
        } else if (naam == u"--password") {
            o.wachtwoord = w;
            if (!geldigWachtwoord(w))
                return fout(QStringLiteral("--password must have 1 to %1 characters and no control "
                                           "characters")
                                .arg(kMaxWachtwoord));
        } else if (naam == u"--tls-ca") {
            o.tlsVertrouwd = w;
            // Only the "--tls-ca=" form can give an empty value; an empty file name is refused.
            if (w.isEmpty()) return fout(QStringLiteral("--tls-ca needs a certificate file"));
        } else if (naam == u"--return-time") {
            // Without it, as long as the host waits (its --reconnect-wait, told in the welcome).
            const auto s = seconden(w);
            if (!s)
                return fout(
                    QStringLiteral("--return-time must be a number of seconds from 0 to 86400"));
            // Zero switches coming back after a drop off; any value given replaces the wait the
            // host names in its welcome.
            o.terugMs = *s * 1000;
        } else if (naam == u"--name") {
            // The name is trimmed before it is measured, so surrounding spaces neither count nor
            // make a name.
            o.naam = w.trimmed();
            if (o.naam.isEmpty() || o.naam.size() > kMaxNaam)
                return fout(QStringLiteral("--name must have 1 to %1 characters").arg(kMaxNaam));
            for (QChar c : o.naam)
                if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                    return fout(QStringLiteral("--name may not hold control characters"));
        } else {
            const auto s = strategieVanNaam(w.trimmed());
            if (!s) return fout(QStringLiteral("--seats: with --join, one strategy for the seat"));
            o.strategie = *s;
        }
    }
    // The reader's own fault, such as an option of the host or of the simulator, gets the list of
    // what goes with `--join`.
    if (!lezer.fout.isEmpty())
        return fout(lezer.fout + QStringLiteral(" (with --join only --name, --seats, --password, "
                                                "--tls-ca and --return-time go)"));
    if (o.naam.isEmpty()) return fout(QStringLiteral("--join needs --name NAME"));
    if (!o.tlsVertrouwd.isEmpty() && o.adres.scheme() != u"wss")
        return fout(QStringLiteral("--tls-ca goes with a wss:// address; the connection to %1 "
                                   "would not be encrypted")
                        .arg(o.adres.toString()));
    return {o, {}};
}

// Begins with an empty line, so it can follow other usage text.
QString meedoenGebruik() {
    return QStringLiteral(
        "\n"
        "usage: kavelrij-sim --join ADDRESS:PORT|URL --name NAME [--seats STRATEGY]\n"
        "                    [--password WORD] [--tls-ca FILE] [--return-time SECONDS]\n"
        "Sits down at a game hosted by kavelrij-server and plays one seat by a strategy, then\n"
        "prints the game's result line.\n"
        "  --join A:P      the host's address and port (plain ws://), or a wss://HOST:PORT\n"
        "                  address of a host with TLS (its own or a reverse proxy's); its\n"
        "                  certificate is always verified\n"
        "  --name NAME     the player's name at the table (up to 24 characters)\n"
        "  --seats S       the strategy of the seat: standard, strong or random (default\n"
        "                  standard)\n"
        "  --password W    the table's password, when it has one\n"
        "  --tls-ca FILE   with wss://: trust the certificates in FILE (PEM) besides the\n"
        "                  system's authorities, such as a home server's self-signed one\n"
        "  --return-time S after a dropped connection, try S seconds to come back to the\n"
        "                  seat (default: as long as the host waits, which it tells; 0: never)\n"
        "Exit codes: 0 the game was played, 1 the host refused or went away, 2 bad options, no\n"
        "host there, or a host whose certificate is not trusted.\n");
}

// Returns 2 for bad options, and otherwise the exit code of `speelMee`.
int meedoenMain(const QStringList& argumenten, QTextStream& uit, QTextStream& fout) {
    const MeedoenoptiesLezing lezing = leesMeedoenopties(argumenten);
    if (!lezing.opties) {
        fout << kSim << lezing.fout << "\n(kavelrij-sim --help lists the options)\n";
        return 2;
    }
    return speelMee(*lezing.opties, uit, fout);
}
