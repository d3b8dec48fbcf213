#pragma once

#include "net/bericht.h"
#include "net/tafel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

class Engine;
class QWebSocket;

// The answer of a person in a window to a question put to the person's seat at a table
// elsewhere, asked in message boxes through `scherm` in the window's own language. The person's
// own turn (the roll, houses, mortgages, its end, a debt) is played on the window's buttons
// instead (`beurtkeuze`, answered by Netwerkvenster); what the host asks of a computer's end of
// turn (redeeming, building, the trade search) is answered as doing nothing.
Beslissing persoonsantwoord(const Vraag& v, const Game& g, Scherm& scherm);

// A text from the host as this window's game writes it, made again from `bron` (how the host
// made it) in this window's language and currency; the host's `tekst` when there is no `bron`
// or a part of it cannot be made here.
QString inEigenTaal(const Game& g, const QString& tekst, const Tekstbron& bron);

// The window's side of play over the network: it hosts the window's game for players elsewhere
// ("Netwerkspel hosten...") or joins a table elsewhere and shows it in the window ("Netwerkspel
// meedoen..."). It sets the engine's network handlers; the engine knows nothing of connections.
class Netwerkvenster : public QObject {
    Q_OBJECT
  public:
    explicit Netwerkvenster(Engine& engine);
    ~Netwerkvenster() override;

    // Hosting: the address shown to the host is the first of this machine's outside addresses.
    // `luisterAdres` and `luisterPoort` say where the table listens (tests: 127.0.0.1, port 0).
    void zetLuisteren(const QHostAddress& adres, quint16 poort) {
        luisterAdres_ = adres;
        luisterPoort_ = poort;
    }
    // How long a table of this window waits for a person's answer before its computer answers
    // (tests: short, so a missing click fails soon).
    void zetAntwoordtijd(int ms) { antwoordMs_ = ms; }
    Tafel* tafel() const { return tafel_.get(); }
    quint16 poort() const { return tafel_ ? tafel_->poort() : 0; }

    // Joining: connects, waits at most `wachtMs` for the host's welcome, and shows the table.
    // The reason when it could not (shown to the player as well).
    QString verbind(const QUrl& adres, const QString& naam, const QString& wachtwoord,
                    int wachtMs = 10000);
    bool verbonden() const;
    int speler() const { return speler_; }

  private:
    QString hosten(const std::vector<int>& stoelen, QString* fout);
    void sluiten();
    void meedoen();
    void verlaten();
    bool chat(const QString& tekst);
    bool stuurActie(const Beurtactie& actie);
    void ontvang(const QString& tekst);
    void weg();

    Engine& engine_;
    QHostAddress luisterAdres_ = QHostAddress::Any;
    quint16 luisterPoort_ = 4000;
    // A person thinks longer than a computer; past this the host's computer answers.
    int antwoordMs_ = 300000;
    std::unique_ptr<Tafel> tafel_;
    QString hostnaam_;
    // Joined: the connection and what the host has told so far.
    QPointer<QWebSocket> sok_;
    int speler_ = 0;
    int ontvangen_ = 0;  // history entries of the host's game received
    QString koptekst_;
    // The token that takes this window's seat back, for the table and name it was given at.
    QString sleutel_, sleutelVoor_;
    // How long the host waits for this player after a drop (its welcome said), in ms.
    int terugkeertijd_ = 0;
    bool klaar_ = false;  // the game ended or the table went: what comes after is not shown
    // The host's question about this player's turn, answered by a click on the window's buttons.
    std::optional<Vraag> beurtvraag_;
};
