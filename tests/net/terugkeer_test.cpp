// The headless client on a network that drops: between it and the host sits a relay on loopback
// that cuts the connection once the host has sent it some questions. The client makes the
// connection again and takes its seat back with the seat's reconnect token; when the host cannot
// be reached any more it gives up within its time, and a table the host closes on purpose is not
// mistaken for a drop. The client runs on a thread of its own, the host on the test's.

#include "net/klant.h"
#include "net/netprogramma.h"
#include "net/tafel.h"
#include "net/testklant.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Passes bytes both ways between a client and the host; the first connection is cut after the
// host has sent more than `knipNa` bytes on it. With `laatTerug` false nothing is let through
// after the cut, as when the host's machine is gone.
class Knipper : public QObject {
  public:
    Knipper(quint16 doel, qint64 knipNa, bool laatTerug)
        : doel_(doel), knipNa_(knipNa), laatTerug_(laatTerug) {
        connect(&server_, &QTcpServer::newConnection, this, &Knipper::nieuw);
        server_.listen(QHostAddress::LocalHost, 0);
    }
    quint16 poort() const { return server_.serverPort(); }
    bool geknipt = false;
    int verbindingen = 0;

  private:
    void nieuw() {
        while (server_.hasPendingConnections()) {
            QTcpSocket* klant = server_.nextPendingConnection();
            if (geknipt && !laatTerug_) {
                klant->abort();
                continue;
            }
            auto* host = new QTcpSocket(klant);
            const bool eerste = ++verbindingen == 1;
            auto wacht = std::make_shared<QByteArray>();
            connect(klant, &QTcpSocket::readyRead, this, [klant, host, wacht] {
                if (host->state() == QAbstractSocket::ConnectedState)
                    host->write(klant->readAll());
                else
                    *wacht += klant->readAll();
            });
            connect(host, &QTcpSocket::connected, this, [host, wacht] {
                host->write(*wacht);
                wacht->clear();
            });
            connect(host, &QTcpSocket::readyRead, this, [this, klant, host, eerste] {
                const QByteArray d = host->readAll();
                klant->write(d);
                doorgegeven_ += d.size();
                if (eerste && !geknipt && doorgegeven_ > knipNa_) {
                    geknipt = true;
                    klant->abort();
                    host->abort();
                    if (!laatTerug_) server_.close();
                }
            });
            connect(klant, &QTcpSocket::disconnected, host, &QTcpSocket::disconnectFromHost);
            connect(host, &QTcpSocket::disconnected, klant, &QTcpSocket::disconnectFromHost);
            host->connectToHost(QHostAddress::LocalHost, doel_);
        }
    }
    QTcpServer server_;
    quint16 doel_;
    qint64 knipNa_;
    bool laatTerug_;
    qint64 doorgegeven_ = 0;
};

Tafelopties tafel(int aanschuifMs) {
    Tafelopties o;
    o.seed = 21;
    o.spelers = 3;
    o.computers = {{1, Strategie::standaard}};
    o.maxRondes = 80;
    o.grenzen.handdrukMs = 1000;
    o.grenzen.halloMs = 1000;
    o.grenzen.antwoordMs = 3000;
    o.grenzen.terugkeerMs = 4000;
    o.grenzen.aanschuifMs = aanschuifMs;
    return o;
}

// speelMee on a thread of its own: its code, what it printed.
struct Klantdraad {
    explicit Klantdraad(Klantopties o) : opties(std::move(o)) {
        draad.reset(QThread::create([this] {
            QTextStream u(&uit), f(&fout);
            code = speelMee(opties, u, f);
        }));
        draad->start();
    }
    ~Klantdraad() { draad->wait(60000); }
    Klantopties opties;
    QString uit, fout;
    int code = -1;
    std::unique_ptr<QThread> draad;
};

Klantopties klant(const QString& naam, quint16 poort) {
    Klantopties k;
    k.adres = QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(poort));
    k.naam = naam;
    k.verbindMs = 3000;
    k.stilteMs = 20000;
    k.terugPauzeMs = 200;
    return k;
}

}  // namespace

TEST(Terugkeer, EenKlantDieDeVerbindingVerliestKomtTerugOfGeeftBinnenZijnTijdOp) {
    struct Geval {
        const char* naam;
        bool laatTerug;
        std::optional<int> terugMs;  // the client's time to come back (nothing: the host's)
        int code;                    // of the client that dropped
        const char* melding;         // in what it printed on its error output
        const char* log;             // in the host's log
    };
    const Geval gevallen[] = {
        {"de host blijft bereikbaar", true, 3000, 0, "back at seat 3", "Sofie came back (seat 3)"},
        {"de host is weg", false, 3000, 1, "could not come back to the seat",
         "Sofie did not come back"},
        {"de klant komt niet terug", true, 0, 1, "the host closed the connection before the end",
         "Sofie did not come back"},
        // Told nothing, the client tries for as long as the host said it waits (4 s here).
        {"de klant wacht zo lang als de host", false, std::nullopt, 1,
         "dropped; coming back to the seat (trying for up to 4 s)", "Sofie did not come back"},
        {"de host komt terug binnen zijn eigen tijd", true, std::nullopt, 0,
         "(trying for up to 4 s)", "Sofie came back (seat 3)"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QStringList log;
        Tafel t(tafel(10000), [&log](const QString& r) { log << r; });
        ASSERT_TRUE(t.luister(QHostAddress::LocalHost, 0));
        Knipper knipper(t.poort(), 40000, g.laatTerug);
        Testklant max(QStringLiteral("Max"), t.poort());
        ASSERT_TRUE(wachtOp(3000, [&] { return max.welkom.has_value(); }));
        Klantopties k = klant(QStringLiteral("Sofie"), knipper.poort());
        k.terugMs = g.terugMs;
        Klantdraad sofie(k);
        const auto v = t.speelSpel(1);
        ASSERT_TRUE(sofie.draad->wait(30000));
        ASSERT_TRUE(v);
        const QString alles = log.join(u'\n');
        EXPECT_TRUE(knipper.geknipt) << alles.toStdString();
        EXPECT_EQ(sofie.code, g.code) << sofie.fout.toStdString();
        EXPECT_EQ(sofie.fout.contains(QStringLiteral("dropped; coming back to the seat")),
                  g.terugMs != 0)
            << sofie.fout.toStdString();
        if (g.terugMs == 0) {
            EXPECT_EQ(knipper.verbindingen, 1);
        }
        EXPECT_TRUE(sofie.fout.contains(QLatin1String(g.melding))) << sofie.fout.toStdString();
        EXPECT_TRUE(alles.contains(QLatin1String(g.log))) << alles.toStdString();
        // Whoever played the seat, the game went to its end; a client that came back has its
        // result line.
        const QStringList regel = log.filter(QStringLiteral("game 1 seed 21: "));
        ASSERT_FALSE(regel.isEmpty());
        if (g.code == 0) {
            EXPECT_GE(knipper.verbindingen, 2);
            EXPECT_TRUE(regel.last().endsWith(sofie.uit.trimmed())) << sofie.uit.toStdString();
            EXPECT_EQ(max.uitslag, sofie.uit.trimmed());
        }
    }
}

// While the host waits for a player who dropped, it says nothing to the others; a client allows
// for that wait, which the host's welcome names, besides its own patience.
TEST(Terugkeer, EenKlantWachtMeeZolangDeHostOpEenAnderWacht) {
    QStringList log;
    Tafelopties o = tafel(10000);
    o.grenzen.terugkeerMs = 2500;
    Tafel t(o, [&log](const QString& r) { log << r; });
    ASSERT_TRUE(t.luister(QHostAddress::LocalHost, 0));
    // Max goes after a few questions and does not come back.
    Testklant max(QStringLiteral("Max"), t.poort());
    max.bijVraag = [](Testklant& k, const Vraag&) {
        if (k.vragen == 5) {
            k.antwoordt = false;
            k.sok.abort();
        }
    };
    ASSERT_TRUE(wachtOp(3000, [&] { return max.welkom.has_value(); }));
    // Sofie's own patience is shorter than the host's wait for Max.
    Klantopties k = klant(QStringLiteral("Sofie"), t.poort());
    k.stilteMs = 1000;
    Klantdraad sofie(k);
    const auto v = t.speelSpel(1);
    ASSERT_TRUE(sofie.draad->wait(30000));
    ASSERT_TRUE(v);
    const QString alles = log.join(u'\n');
    EXPECT_TRUE(alles.contains(QStringLiteral("waiting up to 2.5 s for Max to come back")))
        << alles.toStdString();
    EXPECT_EQ(sofie.code, 0) << sofie.fout.toStdString();
    EXPECT_FALSE(sofie.fout.contains(QStringLiteral("has said nothing")))
        << sofie.fout.toStdString();
    const QStringList regel = log.filter(QStringLiteral("game 1 seed 21: "));
    ASSERT_FALSE(regel.isEmpty());
    EXPECT_TRUE(regel.last().endsWith(sofie.uit.trimmed())) << sofie.uit.toStdString();
}

// A table the host closes on purpose (not every seat taken in time) ends the client at once,
// without trying to come back.
TEST(Terugkeer, EenTafelDieDeHostSluitEindigtDeKlantMeteen) {
    QStringList log;
    Tafel t(tafel(1500), [&log](const QString& r) { log << r; });
    ASSERT_TRUE(t.luister(QHostAddress::LocalHost, 0));
    Klantopties k = klant(QStringLiteral("Sofie"), t.poort());
    k.terugMs = 20000;
    QElapsedTimer klok;
    klok.start();
    Klantdraad sofie(k);
    EXPECT_FALSE(t.speelSpel(1));
    ASSERT_TRUE(sofie.draad->wait(10000));
    EXPECT_EQ(sofie.code, 1);
    EXPECT_TRUE(sofie.fout.contains(
        QStringLiteral("the host closed the connection before the end: the table closes")))
        << sofie.fout.toStdString();
    EXPECT_FALSE(sofie.fout.contains(QStringLiteral("coming back"))) << sofie.fout.toStdString();
    EXPECT_LT(klok.elapsed(), 10000);
}

// The time to come back is an option of the client (without it, as long as the host waits, which
// its welcome says); a time that is not a number of seconds is refused with the option's name.
TEST(Terugkeer, DeTijdOmTerugTeKomenIsEenOptie) {
    constexpr int kZolangDeHostWacht = -2;
    struct Geval {
        QStringList argumenten;  // after --join 127.0.0.1:4000 --name Sofie
        int terugMs;             // -1: refused
    };
    const Geval gevallen[] = {
        {{}, kZolangDeHostWacht},
        {{QStringLiteral("--return-time"), QStringLiteral("5")}, 5000},
        {{QStringLiteral("--return-time=300")}, 300000},
        {{QStringLiteral("--return-time"), QStringLiteral("0")}, 0},
        {{QStringLiteral("--return-time"), QStringLiteral("86400")}, 86400000},
        {{QStringLiteral("--return-time"), QStringLiteral("86401")}, -1},
        {{QStringLiteral("--return-time"), QStringLiteral("-1")}, -1},
        {{QStringLiteral("--return-time"), QStringLiteral("een minuut")}, -1},
        {{QStringLiteral("--return-time"), QStringLiteral("1.5")}, -1},
        {{QStringLiteral("--return-time")}, -1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.argumenten.join(u' ').toStdString());
        const QStringList argumenten =
            QStringList{QStringLiteral("--join"), QStringLiteral("127.0.0.1:4000"),
                        QStringLiteral("--name"), QStringLiteral("Sofie")} +
            g.argumenten;
        const MeedoenoptiesLezing l = leesMeedoenopties(argumenten);
        if (g.terugMs == -1) {
            EXPECT_FALSE(l.opties);
            EXPECT_TRUE(l.fout.contains(QStringLiteral("--return-time"))) << l.fout.toStdString();
        } else {
            ASSERT_TRUE(l.opties) << l.fout.toStdString();
            EXPECT_EQ(l.opties->terugMs, g.terugMs == kZolangDeHostWacht
                                             ? std::nullopt
                                             : std::optional<int>(g.terugMs));
        }
    }
}
