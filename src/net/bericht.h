#pragma once

#include "engine/geschiedenis.h"
#include "port/stoel.h"
#include "state/spel.h"
#include "text/herkomst.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// The messages of network play: one JSON object per WebSocket text message, each one action or
// one state update. The host runs the one real game; a client answers the questions put to its
// own seat. Every message a side receives goes through the decoder here, which checks every
// field (type, range, length) before anything of it is used: a message that fails is refused
// whole and changes nothing.

// The first message of a client names the protocol version; a host of another version refuses it
// with a message both sides show. Version 2: the welcome carries a reconnect token, and coming
// back to a seat takes it. Version 3: a person in a window plays the turn on its own buttons (the
// question "beurtkeuze"), and the state shows the dice. Version 4: the greeting says whether the
// seat is played by a person's buttons or by a strategy (only a person is asked "beurtkeuze"),
// and the welcome tells how long the host waits for an answer and for a dropped player; that
// person also proposes a trade and sells a street (the actions "voorstel" and "verkoop"), and
// hears how it went ("mededeling"). Version 5: the game's texts (history entries, the words of a
// question, a message for one player, a refusal) may come with how they were made ("bron"), so
// that a window in another language makes them again in its own; the text stays beside it for a
// window that cannot. A host of version 5 still seats a program of version 4, and sends it the
// messages of its version.
inline constexpr int kProtocolversie = 5;
inline constexpr int kOudsteProtocol = 4;

// The largest message each side accepts. A client's answers are small; the host's questions
// carry the whole game state.
inline constexpr qsizetype kMaxNaarHost = 16 * 1024;
inline constexpr qsizetype kMaxNaarKlant = 256 * 1024;
// Names, texts of questions and reasons, chat lines.
inline constexpr int kMaxNaam = 24;
inline constexpr int kMaxTekst = 1000;
inline constexpr int kMaxChat = 200;
inline constexpr int kMaxWachtwoord = 64;
// How a text was made: at most this many parts in all, nested at most this deep.
inline constexpr int kMaxBrondelen = 200;
inline constexpr int kMaxBrondiepte = 8;
// A reconnect token: 128 random bits, written as 32 lowercase hexadecimal digits.
inline constexpr int kSleutellengte = 32;

// The decisions of a seat (port/stoel.h), one per question.
enum class Vraagsoort : uint8_t {
    koopt,
    celkeuze,
    geeftOp,
    lostAf,
    bouwt,
    inSchuld,
    begintRuilzoek,
    volgendeRuil,
    beoordeelAntwoord,
    neemtSwapAan,
    beoordeelVoorstel,
    suggereert,
    kiestKans,
    neemtBezitAan,
    kooptStraat,
    beurtkeuze,  // a person's turn in a window: what to do on the buttons now (Beurtactie)
};
inline constexpr int kVraagsoorten = 16;
QString vraagsoortNaam(Vraagsoort s);

// What the game keeps of a turn under way and the state: what a client's strategy decides from.
struct Stand {
    Spel spel;
    FrmMain frm;
};

// Where a computer's trade search stands (kept in the state between its steps).
struct Zoekstand {
    std::array<int16_t, kVelden + 1> winst{};
    std::array<int16_t, kVelden + 1> volgorde{};
    int16_t poging = 0;
    bool operator==(const Zoekstand&) const = default;
};

// --- From a client to the host ------------------------------------------------------------------

// How a client plays its seat: by a person's clicks in a window, or by a strategy with nobody
// watching. A window is asked about its turn on its buttons (beurtkeuze); a strategy gets the
// questions of a computer's turn, as at a table without a window.
enum class Speelwijze : uint8_t { strategie, knoppen };

struct Hallo {
    int protocol = kProtocolversie;
    QString naam;
    QString wachtwoord;  // the table's password, when it has one (sent only then)
    // Coming back to a seat after a drop: the reconnect token of the seat's last welcome. A first
    // join sends none.
    QString sleutel;
    Speelwijze speelwijze = Speelwijze::strategie;
};

// The answer to question `id`, for the seat of player `speler` (as the question named it).
struct Beslissing {
    int64_t id = 0;
    int speler = 0;
    Vraagsoort soort = Vraagsoort::koopt;
    bool ja = false;                  // geeftOp, begintRuilzoek, neemtSwapAan, kiestKans, ...
    Aankoop aankoop;                  // koopt
    Celkeuze cel = Celkeuze::gooien;  // celkeuze
    std::vector<int> velden;          // lostAf: squares redeemed; bouwt: one per building
    Schuldplan plan;                  // inSchuld
    Ruilkeuze ruil;                   // volgendeRuil
    std::optional<Zoekstand> zoek;    // begintRuilzoek, volgendeRuil
    Verzoekoordeel verzoek = Verzoekoordeel::geweigerd;  // beoordeelAntwoord
    Oordeel oordeel;                                     // beoordeelVoorstel
    int veld = 0;                                        // suggereert
    Beurtactie actie;                                    // beurtkeuze
};

struct Chat {
    QString tekst;
};

using NaarHost = std::variant<Hallo, Beslissing, Chat>;

// --- From the host to a client ------------------------------------------------------------------

// The seat is taken: the game's board and language and the player number.
struct Welkom {
    int protocol = kProtocolversie;
    int speler = 0;
    int spelers = 0;
    // Always 0 from a host of this program: the game's seed would tell every throw and card to
    // come. The field stays, so the welcome keeps the form every version 2 client reads.
    uint64_t seed = 0;
    int variant = 1;
    int taal = 1;
    // The seat's reconnect token: with it, and only with it, the player takes the seat back after
    // a drop. Every welcome brings a new one.
    QString sleutel;
    // How long the host waits, in milliseconds: for one answer before its computer answers, and
    // for a player whose connection dropped before its computer plays the seat.
    int antwoordtijd = 0;
    int terugkeertijd = 0;
};
// The longest wait a welcome may name: a day, the most a host can be told to wait.
inline constexpr int kMaxWachttijd = 86400 * 1000;

// The host will not have this client (another version, the table is full, the name is taken).
struct Geweigerd {
    QString reden;
};

// A question to the client's seat: what to answer, with the state to decide from.
struct Vraag {
    int64_t id = 0;
    Vraagsoort soort = Vraagsoort::koopt;
    int speler = 0;     // the seat's player number now
    uint64_t zaad = 0;  // the seed of the seat's own generator (a computer seat's, see Stoelen)
    // The question's numbers, by soort (see bericht.cpp); beurtkeuze: a is the Beurtmoment.
    int a = 0, b = 0, c = 0, d = 0;
    bool vlag = false;                        // volgendeRuil: geenVerzoeken
    double winst = 0;                         // neemtBezitAan
    Oordeelgegevens gegevens;                 // beoordeelVoorstel
    std::vector<int> lijst;                   // beoordeelAntwoord: the squares given
    std::array<int16_t, kVelden + 1> merk{};  // suggereert
    QString tekst;                            // the words a person is asked
    Tekstbron tekstbron;                      // how they were made (empty: not known)
    Stand stand;
};

// A message of the client's was refused; the game goes on.
struct Fout {
    QString reden;
    Tekstbron bron;  // how the reason was made (empty: not known)
};

// The game is over: the result line as a local run prints it.
struct Uitslag {
    QString regel;
};

// Something every client is told: a join, a leave, a chat line (`van` the sender, or empty).
struct Melding {
    QString van;
    QString tekst;
};

// A message meant for this client's player alone, as a person here would see it in a box (how a
// trade or a sale the player made came out).
struct Mededeling {
    QString tekst;
    Tekstbron bron;
};

// The table as it stands, for a client that shows it in a window: the state, and the entries of
// the host's history from number `vanaf` on that the client has not had yet (at most
// kMaxStandregels in one message; the rest follow in the next).
struct Standbericht {
    Stand stand;
    // The dice as the host's window shows them; both 0 while none show.
    std::array<int, 2> dobbel{};
    int vanaf = 0;
    std::vector<Geschiedenis::Melding> regels;
    // How each entry's text was made, by entry (an empty one: not known). Empty: none known.
    std::vector<Tekstbron> bronnen;
};
inline constexpr int kMaxStandregels = 40;
inline constexpr int kMaxVerslagtekst = 4000;

using NaarKlant =
    std::variant<Welkom, Geweigerd, Vraag, Fout, Uitslag, Melding, Standbericht, Mededeling>;

// The message as a program of `protocol` reads it: one of version 4 gets no makings of texts.
NaarKlant voorVersie(NaarKlant b, int protocol);

// Encoding: a compact JSON object.
QByteArray codeer(const NaarHost& b);
QByteArray codeer(const NaarKlant& b);

// Decoding: the message, or what is wrong with it (one line, in English).
template <typename T>
struct Lezing {
    std::optional<T> bericht;
    QString fout;
};
Lezing<NaarHost> leesNaarHost(const QByteArray& data);
Lezing<NaarKlant> leesNaarKlant(const QByteArray& data);

// The state as a JSON object and back (checked like every other field).
QByteArray codeerStand(const Stand& s);
