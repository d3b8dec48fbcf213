#pragma once

#include "net/bericht.h"
#include "port/stoel.h"
#include "state/game.h"

#include <QString>
#include <QTextStream>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <optional>

// A client that plays one seat of a hosted game by a strategy, with nothing on screen: it mirrors
// the state every question carries and answers as a computer seat of that strategy would, with a
// generator seeded as the host's seat is (from the game's seed and the player number), so a table
// of such clients plays the very game a local run of computers plays.

// Answers questions for one seat. `spiegel` holds the board of the game (the host's variant and
// language); each question brings the state.
class Strategiespeler {
  public:
    Strategiespeler(std::unique_ptr<Game> spiegel, Strategie strategie)
        : g_(std::move(spiegel)), strategie_(strategie) {}
    Beslissing beantwoord(const Vraag& v);

  private:
    std::unique_ptr<Game> g_;
    Strategie strategie_;
    std::unique_ptr<Stoel> stoel_;
    uint64_t zaad_ = 0;
};

struct Klantopties {
    QUrl adres;  // ws://HOST:PORT, or wss://... (a host with TLS, or a proxy that ends it)
    QString naam;
    QString wachtwoord;
    // wss://: a certificate file trusted besides the system's authorities (a self-signed one).
    QString tlsVertrouwd;
    Strategie strategie = Strategie::standaard;
    int verbindMs = 10000;  // the connection and the host's welcome
    // The longest the host may say nothing while the game runs, besides its own longest wait
    // (for an answer, or for a dropped player), which its welcome names.
    int stilteMs = 600000;
    // After a drop in the game, how long the client tries to come back to its seat (0: it does
    // not try; nothing: as long as the host waits for it, which its welcome says), and the pause
    // between tries.
    std::optional<int> terugMs;
    int terugPauzeMs = 500;
};

// Joins, plays until the host sends the result, and prints the result line on `uit`; what goes
// wrong, and what the host tells, on `fout`. A connection that drops during the game is made
// again, and the client takes its seat back with the seat's reconnect token. Returns 0 after the
// result, 1 when the host refused, went away or fell silent, 2 when it could not be reached.
int speelMee(const Klantopties& o, QTextStream& uit, QTextStream& fout);

// "HOST:PORT" (an IPv6 address in brackets: "[::1]:4000"): the host and the port, or nothing.
bool leesAdres(const QString& tekst, QString* host, quint16* poort);
