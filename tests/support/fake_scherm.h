#pragma once

#include "port/scherm.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// A Scherm for tests: answers message boxes and file dialogs from a script, records every
// message, window and sound, and keeps requested timers until the test fires them.
class FakeScherm : public Scherm {
  public:
    struct Bericht {
        QString tekst;
        QString titel;
        Knoppen knoppen;
        Icoon icoon;
    };

    // Answers for questions (Yes/No boxes), taken in order. A plain OK box needs none. A question
    // with no scripted answer fails the test and is answered No.
    std::deque<Antwoord> antwoorden;
    std::deque<QString> bestanden;               // answers of the file dialogs, in order
    std::deque<std::optional<int32_t>> kleuren;  // answers of the colour dialog
    // Files read or written after a dialog, as (filter, path), in order.
    std::vector<std::pair<QString, QString>> gelukt;

    // What a modal window does while it is open (the player's clicks); by window kind. A window
    // with no script closes as it closes unwatched.
    std::map<Venster, std::function<void(VensterModel&)>> vensterActies;

    std::vector<Bericht> berichten;
    std::vector<Venster> vensters;
    QStringList geluiden;
    QStringList adressen;
    std::map<Timer, int> timers;  // running timers and their interval
    int vernieuwd = 0;

    Antwoord bericht(const QString& tekst, const QString& titel, Knoppen knoppen,
                     Icoon icoon) override;
    void toon(VensterModel& model) override;
    void speelaf(const QString& bestand, int volume) override;
    void startTimer(Timer timer, int milliseconden) override;
    void stopTimer(Timer timer) override;
    QString openBestand(const QString& titel, const QString& filter) override;
    QString bewaarBestand(const QString& titel, const QString& filter) override;
    void bestandGelukt(const QString& filter, const QString& pad) override {
        gelukt.emplace_back(filter, pad);
    }
    std::optional<int32_t> kiesKleur(int32_t huidig) override;
    void openAdres(const QString& adres) override;
    void vernieuw() override;

    bool loopt(Timer timer) const { return timers.count(timer) > 0; }
    // Takes a running timer off the list, as the tick would; false when it was not running.
    bool vuur(Timer timer);

    QStringList teksten() const;
    const Bericht* laatste() const { return berichten.empty() ? nullptr : &berichten.back(); }
    void wis();
};
