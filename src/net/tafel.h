#pragma once

#include "net/bericht.h"
#include "port/stoel.h"
#include "sim/simopties.h"
#include "sim/simulatie.h"
#include "storage/spelbestand.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Engine;
class QEventLoop;
class QTimer;
class QWebSocket;
class QWebSocketServer;

// The host of one table at a time: it runs the one real game and seats players who join over the
// network. A joined player's seat (`Netwerkstoel`) puts every decision of that player to the
// client as a question with the state, and carries out the answer only as far as the rules allow.
// The host decides alone: a client answers only the question put to its own seat, once, with a
// legal answer; anything else is refused and logged and the game goes on. Every wait is bounded:
// a client that does not answer in time, or has gone, is answered for by the standard computer.

// How long things may take, and how much a client may send.
struct Tafelgrenzen {
    int handdrukMs = 5000;         // the WebSocket handshake
    int halloMs = 5000;            // from the connection to the first message
    int antwoordMs = 30000;        // one answer
    int terugkeerMs = 60000;       // a dropped player may come back within this; the table waits
    int aanschuifMs = 600000;      // every seat taken, from the start of listening
    int berichtenPerSeconde = 50;  // a client's messages, averaged; bursts up to this many
    int maxVerbindingen = 32;      // connections at once, seated or not
};

struct Tafelopties {
    int spelers = 4;
    uint64_t seed = 1;  // of game 1; game i plays with seed + i - 1
    // When set, every game draws its seed from this instead (a host told no seed).
    std::function<uint64_t()> nieuwSeed;
    int variant = 1;
    int taal = 1;
    Huisregels regels;
    // The seats the host's own computers play, by player number, and by which strategy.
    std::vector<std::pair<int, Strategie>> computers;
    int maxRondes = 1000;
    QString wachtwoord;  // empty: anyone may join
    // The reserve: the game is written to this file at the start of every turn, so a host that
    // dies leaves the game to be hosted again.
    QString bewaar;
    // A saved game to host again: its players sit where they sat, each joining under its name.
    std::optional<Spelstand> stand;
    Tafelgrenzen grenzen;
    // TLS on the host itself (wss://): the certificate and key, read and tried beforehand
    // (net/tls.h). Nothing: plain WebSocket, for a home network or behind a proxy that ends TLS.
    std::optional<QSslConfiguration> tls;
};

class Tafel : public QObject {
    Q_OBJECT
  public:
    using Log = std::function<void(const QString&)>;
    explicit Tafel(Tafelopties opties, Log log = {});
    ~Tafel() override;

    // Listens on `adres`:`poort` (0: any free port). False, with the reason in `fout`, when it
    // cannot.
    bool luister(const QHostAddress& adres, quint16 poort, QString* fout = nullptr);
    quint16 poort() const;

    // Game `nummer` (1, 2, ...): waits for the joined seats (players may join from the moment
    // the table listens), plays, and sends the result line to every client. The report of the
    // game, or nothing when the seats were not taken in time.
    std::optional<Spelverslag> speelSpel(int nummer);

    // What the host refused, for tests and the log's summary.
    int weigeringen() const { return weigeringen_; }

    // The table of a game this program's window runs (after luister): `namen` holds the names
    // of the players elsewhere by player number 1..n (empty: a seat of the window's own). Each
    // joins under that name; every client is sent the table's state and history as the game
    // goes, and never the seed or the order of the decks. The engine's computer seats become
    // this table's until `verlaatVenster`.
    void bedienVenster(Engine& engine, const QStringList& namen);
    void verlaatVenster();
    // A chat line of the window's own player.
    void chatVanHost(const QString& naam, const QString& tekst);
    // The players elsewhere who are seated now.
    QStringList aanwezig() const;

    // The seat's question to its client and the wait for the answer (Netwerkstoel calls this).
    // Nothing when the client is gone or did not answer in time, or answered wrongly throughout.
    std::optional<Beslissing> vraag(const QString& naam, Vraag v);
    bool isNetwerkspeler(const QString& naam) const;
    // The player elsewhere plays the seat by a person's buttons in a window at this window's
    // table (as the greeting said): only then is the turn asked as `beurtkeuzes`. A strategy
    // client gets the questions of a computer's turn, as at a table without a window.
    bool speeltMetKnoppen(const QString& naam) const;
    // At a window's table: the turn of `naam` (player p) at moment m, played on that player's
    // own buttons. Asks what they do, carries each action out as the host's click would be, and
    // asks again until the moment is over (the roll, the end of the turn); a refused action is
    // told and logged. The action that ended the moment (gooien, klaar, failliet), or nothing
    // when the player did not end it (gone, silent, only refused actions); at once at a
    // headless table, whose strategies play as computers.
    std::optional<Beurtactie::Soort> beurtkeuzes(const QString& naam, int p, Beurtmoment m);
    // This table serves a window's game (bedienVenster).
    bool bedientVenster() const { return venster_ != nullptr; }
    // An answer the seat could not carry out: logged, counted and told to the client.
    void weigerAntwoord(const QString& naam, const QString& reden);
    // What the player `naam` would read in a box here (how their trade or sale came out),
    // written in the window's history for every player; a headless table's clients play by
    // strategy and are told nothing.
    void meldAan(const QString& naam, const QString& tekst);

  private:
    struct Verbinding;
    void nieuweVerbinding();
    void ontvang(Verbinding* v, const QString& tekst);
    void weiger(Verbinding* v, const QString& reden);
    void verbreek(Verbinding* v, const QString& reden);
    void weg(Verbinding* v);
    void hallo(Verbinding* v, const Hallo& h);
    void stuur(Verbinding* v, const NaarKlant& b);
    void stuurAllen(const NaarKlant& b);
    Verbinding* zoek(const QString& naam) const;
    bool isComputerstoel(int p) const;
    QString computernaam(int p) const;
    // The table's own news in the host's language (English at a headless table), %1.. filled
    // with `argumenten`; remembered in both languages at a window's table.
    QString zeg(const QString& engels, const QString& nederlands,
                const QStringList& argumenten = {});
    // How a text of the window's game was made, as far as the table's memory knows it; empty
    // when there is nothing to make again.
    Tekstbron bron(const QString& tekst) const;
    const Tekstbron& bronVanRegel(int i);
    void sluitAlles();
    int zittend() const;
    // Runs the event loop until `klaar` holds or `ms` pass; whether it holds.
    bool wacht(int ms, const std::function<bool()>& klaar);
    void log(const QString& regel) const;
    void stuurStanden();

    Tafelopties o_;
    Log log_;
    std::unique_ptr<QWebSocketServer> server_;
    std::vector<std::unique_ptr<Verbinding>> verbindingen_;
    // The names of the joined seats by player number at the start (empty: the host's computer).
    QStringList namen_;
    // The reconnect token of each joined seat, by player number; never written to the log.
    QStringList sleutels_;
    // How each joined seat is played, by player number, as its last greeting said.
    std::vector<Speelwijze> speelwijzen_;
    bool bezig_ = false;
    int weigeringen_ = 0;
    int64_t volgendeId_ = 1;
    // The answer awaited: to question `wachtId_` from `wachtNaam_`.
    int64_t wachtId_ = 0;
    QString wachtNaam_;
    Vraagsoort wachtSoort_ = Vraagsoort::koopt;
    int wachtSpeler_ = 0;
    std::optional<Beslissing> antwoord_;
    bool reserveFout_ = false;   // told once
    QStringList opgegeven_;      // gone for longer than the table waits: played by the host
    QEventLoop* lus_ = nullptr;  // the wait under way, ended early by what it waits for
    Engine* venster_ = nullptr;  // the window's game this table serves, when it does
    QTimer* standklok_ = nullptr;
    int generatie_ = -1;
    // How the window's game made its texts, while this table serves it, and the history
    // entries taken apart by that, by entry.
    Tekstgeheugen geheugen_;
    std::vector<std::optional<Tekstbron>> bronnen_;
};

// The seat of a player at the table: a joined player's decisions go to the client; the host's
// own computers, and a joined player who is gone or silent, are played by `eigen`.
class Netwerkstoel : public Stoel {
  public:
    Netwerkstoel(Tafel& tafel, const Game& g, std::unique_ptr<Stoel> eigen, uint64_t zaad)
        : tafel_(tafel), g_(g), eigen_(std::move(eigen)), zaad_(zaad) {}

    bool isComputer() const override { return true; }
    Strategie strategie() const override { return eigen_->strategie(); }

    Aankoop koopt(const Game& g, int p, int s) override;
    Celkeuze celkeuze(const Game& g, int p) override;
    bool geeftOp(const Game& g, int p) override;
    int lostAf(const Bord& b, Spel& sp, int p) override;
    int bouwt(const Bord& b, Spel& sp, int p) override;
    Schuldplan inSchuld(const Game& g, int d) override;
    bool begintRuilzoek(Game& g, int c) override;
    Ruilkeuze volgendeRuil(Game& g, int c, bool geenVerzoeken) override;
    Verzoekoordeel beoordeelAntwoord(const Game& g, int c, int o, int w,
                                     const std::vector<int>& gegeven, int bedrag) override;
    bool neemtSwapAan(const Game& g, int o, int c, int w, int f) override;
    Oordeel beoordeelVoorstel(const Game& g, int p, const Oordeelgegevens& o) override;
    int suggereert(const Game& g, int p, int voorsteller,
                   const std::array<int16_t, kVelden + 1>& merk) override;
    bool kiestKans(const Game& g, int p, const QString& vraag) override;
    bool neemtBezitAan(const Game& g, int c, int d, double winst, const QString& vraag) override;
    bool kooptStraat(const Game& g, int b, int s, int prijs, const QString& vraag) override;
    void kiestInBeurt(Game& g, int p, Beurtmoment m) override;
    void meld(int p, const QString& tekst, const QString& titel, Icoon icoon) override;

  private:
    // The question of soort `s` for player p, with the state; the answer when the client gave one.
    std::optional<Beslissing> vraag(Vraagsoort s, int p, const Spel& sp,
                                    const std::function<void(Vraag&)>& vul = {});

    Tafel& tafel_;
    const Game& g_;
    std::unique_ptr<Stoel> eigen_;
    uint64_t zaad_;
};

// A client's redemptions and buildings at the end of its turn, carried out one at a time and
// each only when the rules allow it then. Returns how many were carried out; `geweigerd` counts
// the rest.
int voerAflossingenUit(const Bord& b, Spel& sp, int p, const std::vector<int>& velden,
                       int* geweigerd = nullptr);
int voerBouwenUit(const Bord& b, Spel& sp, int p, const std::vector<int>& velden,
                  int* geweigerd = nullptr);
