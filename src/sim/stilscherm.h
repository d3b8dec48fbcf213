#pragma once

#include "port/scherm.h"
#include "port/stoel.h"
#include "sim/simopties.h"

#include <QString>

#include <deque>
#include <functional>

struct Bediening;
struct Game;

// The port of headless play: nothing is shown, nobody is asked, nothing waits.
//
// - A message box is answered as a computer player's turn leaves it: OK. In a game of computer
//   players none of the game's Yes/No questions comes up: they are put to persons only (take a
//   Kans card instead of a fine, declare yourself bankrupt, start a new game over a running one,
//   overwrite or leave a game, quit). Should one come all the same, it gets the answer a computer
//   gives where it has one, Yes (a computer always takes the Kans card), and is counted in
//   `vragen` so the runner can tell.
// - The new-game window seats the chosen number of computer players with the default names and
//   colours and the chosen house rules, and closes without writing the settings file.
// - Every other window is logged with what it showed, if anything, and closes at once as it closes
//   unwatched (the card as its timer closes it for a computer); file and colour dialogs are
//   cancelled.
// - A timer request is kept until the runner's loop fires it (`neemTimer`): the tick runs from the
//   loop, never from inside the call that asked for it, so the stack does not grow per turn.
// - With a log, every message box, change of the message line, card and sound becomes one line.
class StilScherm : public Scherm {
  public:
    using Logboek = std::function<void(const QString&)>;

    explicit StilScherm(Game& g) : g_(g) {}

    void zetLogboek(Logboek logboek) { logboek_ = std::move(logboek); }
    // The controls whose message line `tekstveld1` is logged when it changes.
    void volg(const Bediening* bediening);
    // How the new-game window is answered; `strategieen` per seat (the standard computer where
    // it has none).
    void zetTafel(int spelers, const Huisregels& regels, int taal,
                  std::vector<Strategie> strategieen = {});

    Antwoord bericht(const QString& tekst, const QString& titel, Knoppen knoppen,
                     Icoon icoon) override;
    void toon(VensterModel& model) override;
    void speelaf(const QString& bestand, int volume) override;
    void startTimer(Timer timer, int milliseconden) override;
    void stopTimer(Timer timer) override;
    QString openBestand(const QString& titel, const QString& filter) override;
    QString bewaarBestand(const QString& titel, const QString& filter) override;
    std::optional<int32_t> kiesKleur(int32_t huidig) override;
    void openAdres(const QString& adres) override;
    void vernieuw() override;

    // The oldest running timer, taken off the list as its tick would; nullopt when none runs.
    std::optional<Timer> neemTimer();
    bool timerLoopt() const { return !timers_.empty(); }
    void stopAlleTimers() { timers_.clear(); }

    // Logs the message line when it differs from the last one logged.
    void kijkNaarRegel();

    int vragen = 0;  // Yes/No questions answered

  private:
    void log(const char* soort, const QString& tekst);
    void zetAan();

    Game& g_;
    Logboek logboek_;
    const Bediening* bediening_ = nullptr;
    QString laatsteRegel_;
    std::deque<Timer> timers_;
    int spelers_ = 4;
    Huisregels regels_;
    int taal_ = 1;
    std::vector<Strategie> strategieen_;
};

// A text as one line of the log: every line break becomes " / ".
QString alsLogregel(const QString& tekst);
