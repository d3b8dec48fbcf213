#pragma once

// What the network tests share: a client in the same process as the host, and a bounded wait.

#include "net/bericht.h"
#include "net/klant.h"
#include "sim/simulatie.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A client driven by the host's own waits: it answers each question by the standard strategy,
// after doing whatever `bijVraag` does first.
class Testklant : public QObject {
  public:
    Testklant(QString naam, quint16 poort, int protocol = kProtocolversie,
              Strategie strategie = Strategie::standaard)
        : naam_(std::move(naam)), protocol_(protocol), strategie_(strategie) {
        connect(&sok, &QWebSocket::connected, this, [this] {
            Hallo h;
            h.protocol = protocol_;
            h.naam = naam_;
            h.wachtwoord = wachtwoord;
            h.sleutel = sleutel;
            h.speelwijze = speelwijze;
            stuur(codeer(NaarHost{h}));
        });
        connect(&sok, &QWebSocket::textMessageReceived, this,
                [this](const QString& t) { ontvang(t); });
        connect(&sok, &QWebSocket::disconnected, this, [this] { gesloten = true; });
        sok.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(poort)));
    }
    void stuur(const QByteArray& b) { sok.sendTextMessage(QString::fromUtf8(b)); }

    std::function<void(Testklant&, const Vraag&)> bijVraag;
    bool antwoordt = true;
    QString wachtwoord;  // given in the greeting, set before the connection is made
    QString sleutel;     // the reconnect token to come back with, likewise
    // How it says it plays: a strategy, or a person's buttons as a window does (then a window's
    // table asks it about its turn), likewise.
    Speelwijze speelwijze = Speelwijze::strategie;
    QWebSocket sok;
    std::optional<Welkom> welkom;
    QStringList fouten;  // the reasons of refused messages
    QString geweigerd;
    QString uitslag;
    QStringList meldingen;     // "name: text" for a chat line
    QStringList mededelingen;  // messages for this player alone
    bool gesloten = false;
    int vragen = 0;
    std::vector<Beslissing> antwoorden;  // what its strategy answered, in order
    // The history a window's table sent, entry by entry, with how each text was made (empty:
    // not known), and every message as it came over the line.
    std::vector<Geschiedenis::Melding> verslag;
    std::vector<Tekstbron> verslagbronnen;
    QStringList ruw;

  private:
    void ontvang(const QString& tekst) {
        ruw << tekst;
        const Lezing<NaarKlant> l = leesNaarKlant(tekst.toUtf8());
        ASSERT_TRUE(l.bericht) << l.fout.toStdString();
        const NaarKlant& b = *l.bericht;
        if (const auto* w = std::get_if<Welkom>(&b)) {
            welkom = *w;
            speler_ = std::make_unique<Strategiespeler>(basisSpel(w->variant, w->taal), strategie_);
        } else if (const auto* v = std::get_if<Vraag>(&b)) {
            ++vragen;
            if (bijVraag) bijVraag(*this, *v);
            if (antwoordt && speler_) {
                antwoorden.push_back(speler_->beantwoord(*v));
                stuur(codeer(NaarHost{antwoorden.back()}));
            }
        } else if (const auto* st = std::get_if<Standbericht>(&b)) {
            if (st->vanaf == int(verslag.size()))
                for (size_t i = 0; i < st->regels.size(); ++i) {
                    verslag.push_back(st->regels[i]);
                    verslagbronnen.push_back(i < st->bronnen.size() ? st->bronnen[i] : Tekstbron{});
                }
        } else if (const auto* f = std::get_if<Fout>(&b)) {
            fouten << f->reden;
        } else if (const auto* g = std::get_if<Geweigerd>(&b)) {
            geweigerd = g->reden;
        } else if (const auto* u = std::get_if<Uitslag>(&b)) {
            uitslag = u->regel;
        } else if (const auto* md = std::get_if<Mededeling>(&b)) {
            mededelingen << md->tekst;
        } else if (const auto* m = std::get_if<Melding>(&b)) {
            meldingen << (m->van.isEmpty() ? m->tekst : m->van + QStringLiteral(": ") + m->tekst);
        }
    }
    QString naam_;
    int protocol_;
    Strategie strategie_;
    std::unique_ptr<Strategiespeler> speler_;
};

// Runs the event loop until `klaar` or `ms` pass.
inline bool wachtOp(int ms, const std::function<bool()>& klaar) {
    QElapsedTimer t;
    t.start();
    while (!klaar() && t.elapsed() < ms) {
        QEventLoop lus;
        QTimer::singleShot(10, &lus, &QEventLoop::quit);
        lus.exec();
    }
    return klaar();
}
