#pragma once

#include "net/klant.h"
#include "net/tafel.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>

// The two programs of network play: kavelrij-server, the host without a window, and
// kavelrij-sim --join, a client that plays one seat by a strategy.

struct Serveropties {
    QString adres;  // --listen ADDRESS:PORT
    quint16 poort = 0;
    Tafelopties tafel;
    std::optional<uint64_t> seed;  // --seed; table i plays with seed + i - 1
    int tafels = 1;                // --tables
    QString laad;                  // --load FILE.mp, read when the server starts
    QString tlsCertificaat;        // --tls-cert FILE: serve wss://, with --tls-key FILE
    QString tlsSleutel;
    bool hulp = false;
};

struct ServeroptiesLezing {
    std::optional<Serveropties> opties;
    QString fout;  // one line, in English, naming the option
};
ServeroptiesLezing leesServeropties(const QStringList& argumenten);
QString serverGebruik();

// Hosts the tables one after the other. Every log line goes to `uit` as it happens. Without
// --seed every table draws its seed from `toeval` (by default the system's source of randomness).
// Returns 0 when every table played, 1 when a table was not filled in time or a game broke a rule,
// 2 for bad options or an address it cannot listen on.
int serverMain(const QStringList& argumenten, QTextStream& uit, QTextStream& fout,
               std::function<uint64_t()> toeval = {});

struct MeedoenoptiesLezing {
    std::optional<Klantopties> opties;
    QString fout;
};
// kavelrij-sim's options for joining a hosted game: --join ADDRESS:PORT|URL --name NAME
// [--seats STRATEGY] [--password WORD] [--tls-ca FILE].
MeedoenoptiesLezing leesMeedoenopties(const QStringList& argumenten);
QString meedoenGebruik();
// Whether the command line asks kavelrij-sim to join a hosted game.
bool vraagtMeedoen(const QStringList& argumenten);
int meedoenMain(const QStringList& argumenten, QTextStream& uit, QTextStream& fout);
