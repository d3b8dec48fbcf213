/*
 * A scripted Scherm for tests. Each call records what the game asked for and takes its answer from
 * the front of a queue, so tests queue answers in the order the dialogs come.
 */
#include "support/fake_scherm.h"

#include <gtest/gtest.h>

Antwoord FakeScherm::bericht(const QString& tekst, const QString& titel, Knoppen knoppen,
                             Icoon icoon) {
    berichten.push_back({tekst, titel, knoppen, icoon});
    if (knoppen == Knoppen::Ok) return Antwoord::Ok;
    if (antwoorden.empty()) {
        ADD_FAILURE() << "unscripted question: " << tekst.toStdString();
        return Antwoord::Nee;
    }
    const Antwoord a = antwoorden.front();
    antwoorden.pop_front();
    return a;
}

void FakeScherm::toon(VensterModel& model) {
    vensters.push_back(model.soort());
    auto it = vensterActies.find(model.soort());
    if (it != vensterActies.end())
        it->second(model);
    else
        model.sluitOnbekeken();
}

void FakeScherm::speelaf(const QString& bestand, int) {
    geluiden.append(bestand);
}

void FakeScherm::startTimer(Timer timer, int milliseconden) {
    timers[timer] = milliseconden;
}

void FakeScherm::stopTimer(Timer timer) {
    timers.erase(timer);
}

QString FakeScherm::openBestand(const QString&, const QString&) {
    // An empty queue gives an empty path.
    if (bestanden.empty()) return {};
    QString b = bestanden.front();
    bestanden.pop_front();
    return b;
}

// Shares the bestanden queue with openBestand, so answers for open and save dialogs are queued
// together in call order.
QString FakeScherm::bewaarBestand(const QString& titel, const QString& filter) {
    return openBestand(titel, filter);
}

std::optional<int32_t> FakeScherm::kiesKleur(int32_t) {
    // An empty queue and a queued nullopt both give nullopt.
    if (kleuren.empty()) return std::nullopt;
    auto k = kleuren.front();
    kleuren.pop_front();
    return k;
}

void FakeScherm::openAdres(const QString& adres) {
    adressen.append(adres);
}

void FakeScherm::vernieuw() {
    ++vernieuwd;
}

bool FakeScherm::vuur(Timer timer) {
    auto it = timers.find(timer);
    // A timer that is not running gives false. Firing removes the timer, so it must be started
    // again before it can fire again.
    if (it == timers.end()) return false;
    timers.erase(it);
    return true;
}

QStringList FakeScherm::teksten() const {
    QStringList out;
    for (const auto& b : berichten)
        out.append(b.tekst);
    return out;
}

// Clears the records only: queued answers, running timers and vernieuwd are kept.
void FakeScherm::wis() {
    berichten.clear();
    vensters.clear();
    geluiden.clear();
    adressen.clear();
}
