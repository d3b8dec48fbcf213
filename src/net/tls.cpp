/*
 * Reads and checks the TLS material of the table's host and clients. leesServerTls makes sure the
 * Qt TLS backend loads, then reads a PEM certificate chain whose first certificate must be valid
 * now, and a private key. It builds a server configuration that asks players for no certificate,
 * and tries it on a loopback connection before handing it out. leesKlantTls builds a client
 * configuration that verifies the peer, adding trusted certificates from a file when one is named.
 * Each failure leaves its reason in `fout`; `configuratie` is set only after every step has
 * passed.
 */
#include "net/tls.h"

#include <QDateTime>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <initializer_list>

namespace {

// `fout` is written only on failure, and every caller passes a valid pointer.
bool tlsMogelijk(QString* fout) {
    if (QSslSocket::supportsSsl()) return true;
    *fout = QStringLiteral(
        "this Qt has no TLS support (no TLS backend could be loaded; on Debian it comes with "
        "libqt6network6 and OpenSSL)");
    return false;
}

// An empty file passes here and is refused later, when no certificate or key can be read from it.
std::optional<QByteArray> leesBestand(const QString& pad, const char* wat, QString* fout) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) {
        *fout = QStringLiteral("cannot read the %1 %2: %3")
                    .arg(QLatin1String(wat), pad, f.errorString());
        return std::nullopt;
    }
    // A certificate chain or a key is a few KiB; anything far larger is not one.
    const QByteArray data = f.read(1024 * 1024);
    // A 2 MiB file is read only up to its first MiB; bytes remain, so `atEnd` is false and the
    // file is refused.
    if (!f.atEnd()) {
        *fout = QStringLiteral("the %1 %2 is larger than 1 MiB").arg(QLatin1String(wat), pad);
        return std::nullopt;
    }
    return data;
}

std::optional<QList<QSslCertificate>> leesCertificaten(const QString& pad, QString* fout) {
    const auto data = leesBestand(pad, "certificate file", fout);
    if (!data) return std::nullopt;
    QList<QSslCertificate> certificaten = QSslCertificate::fromData(*data, QSsl::Pem);
    // A single null entry empties the whole list, so a partly broken file is refused as a whole
    // and never used in part.
    for (const QSslCertificate& c : certificaten)
        if (c.isNull()) certificaten.clear();
    if (certificaten.isEmpty()) {
        *fout = QStringLiteral("%1 holds no PEM certificate (\"-----BEGIN CERTIFICATE-----\")")
                    .arg(pad);
        return std::nullopt;
    }
    return certificaten;
}

// A server socket of the backend set up with the certificate and key, on a loopback connection
// to itself: the backend checks there that the key belongs to the certificate (and that it can
// use both), at once and before any byte is exchanged. Nothing is sent; every wait is bounded.
QString probeerServer(const QSslConfiguration& c) {
    // Keeps the raw descriptor of the accepted connection without wrapping it in a socket, so that
    // the QSslSocket below can take it over.
    class Proef : public QTcpServer {
      public:
        qintptr verbinding = -1;

      protected:
        void incomingConnection(qintptr h) override { verbinding = h; }
    };
    Proef server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return QStringLiteral("cannot try them on a loopback connection: %1")
            .arg(server.errorString());
    QTcpSocket klant;
    klant.connectToHost(QHostAddress::LocalHost, server.serverPort());
    // `verbinding` stays -1 when no connection was accepted within the wait.
    if (!server.waitForNewConnection(5000) || server.verbinding < 0)
        return QStringLiteral("cannot try them: no loopback connection within 5 s");
    QSslSocket proef;
    if (!proef.setSocketDescriptor(server.verbinding))
        return QStringLiteral("cannot try them: %1").arg(proef.errorString());
    QString fout;
    // Only the first error is kept, because it names the real cause.
    QObject::connect(&proef, &QSslSocket::errorOccurred, &proef, [&](QAbstractSocket::SocketError) {
        if (fout.isEmpty()) fout = proef.errorString();
    });
    proef.setSslConfiguration(c);
    proef.startServerEncryption();
    // Both ends close without any handshake; an empty `fout` means the backend took the
    // certificate and key.
    proef.abort();
    klant.abort();
    return fout;
}

}  // namespace

Tlslezing leesServerTls(const QString& certificaat, const QString& sleutel) {
    Tlslezing uit;
    if (!tlsMogelijk(&uit.fout)) return uit;
    const auto keten = leesCertificaten(certificaat, &uit.fout);
    if (!keten) return uit;
    const QDateTime nu = QDateTime::currentDateTimeUtc();
    // Only the first certificate, the host's own, has its dates checked; the rest of the chain is
    // passed on as read.
    const QSslCertificate& eigen = keten->first();
    if (eigen.expiryDate() < nu) {
        uit.fout = QStringLiteral("the certificate in %1 expired on %2")
                       .arg(certificaat, eigen.expiryDate().toString(Qt::ISODate));
        return uit;
    }
    if (eigen.effectiveDate() > nu) {
        uit.fout = QStringLiteral("the certificate in %1 is not valid before %2")
                       .arg(certificaat, eigen.effectiveDate().toString(Qt::ISODate));
        return uit;
    }
    const auto data = leesBestand(sleutel, "key file", &uit.fout);
    if (!data) return uit;
    QSslKey key;
    // The first algorithm that parses the key wins. A key protected by a passphrase stays null
    // under all three and is refused below.
    for (QSsl::KeyAlgorithm soort : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
        key = QSslKey(*data, soort, QSsl::Pem, QSsl::PrivateKey);
        if (!key.isNull()) break;
    }
    if (key.isNull()) {
        uit.fout = QStringLiteral(
                       "%1 holds no private key that can be read (PEM, RSA or EC, without a "
                       "passphrase)")
                       .arg(sleutel);
        return uit;
    }
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setLocalCertificateChain(*keten);
    c.setPrivateKey(key);
    // The host asks no certificate of its players: they prove who they are by name, password
    // and reconnect token.
    c.setPeerVerifyMode(QSslSocket::VerifyNone);
    if (const QString fout = probeerServer(c); !fout.isEmpty()) {
        uit.fout = QStringLiteral(
                       "the key in %1 and the certificate in %2 cannot serve TLS together "
                       "(does the key belong to the certificate?): %3")
                       .arg(sleutel, certificaat, fout);
        return uit;
    }
    uit.configuratie = c;
    return uit;
}

Tlslezing leesKlantTls(const QString& vertrouwd) {
    Tlslezing uit;
    if (!tlsMogelijk(&uit.fout)) return uit;
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // With no file named, only the default configuration's CA certificates are trusted.
    if (!vertrouwd.isEmpty()) {
        const auto certificaten = leesCertificaten(vertrouwd, &uit.fout);
        if (!certificaten) return uit;
        c.addCaCertificates(*certificaten);
    }
    uit.configuratie = c;
    return uit;
}
