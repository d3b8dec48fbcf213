#pragma once

#include <QSslConfiguration>
#include <QString>

#include <optional>

// TLS for network play: the host's certificate and key, and what a client trusts. Everything is
// read and tried before anything is served or sent, so a fault is told at the start, in one line,
// and never shows up as connections that fail one by one.

struct Tlslezing {
    std::optional<QSslConfiguration> configuratie;
    QString fout;  // one line, in English, naming the file
};

// The host's side: the certificate file (PEM; a chain, the host's own certificate first) and its
// private key (PEM, RSA or EC, not protected by a passphrase). Refused: a file that cannot be
// read, holds no certificate or key, a certificate out of its validity, a key that does not
// belong to the certificate, and a Qt without TLS support.
Tlslezing leesServerTls(const QString& certificaat, const QString& sleutel);

// The client's side: the system's trusted authorities, and besides those the certificates in
// `vertrouwd` (PEM) when it is given, such as a home server's self-signed certificate. The host's
// certificate is always verified, name included.
Tlslezing leesKlantTls(const QString& vertrouwd);
