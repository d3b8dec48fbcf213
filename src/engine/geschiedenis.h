#pragma once

#include "port/scherm.h"

#include <QString>

#include <cstdint>
#include <vector>

struct Bediening;
struct Game;

// The history of the game: every message the player was shown, in order, with the round and
// the player on turn when it was shown. It only grows during a game, so a view keeps up by
// reading the entries past the ones it already has; a new game (or a loaded one) starts it
// afresh and raises `generatie`, so a view knows to start over.
class Geschiedenis {
  public:
    enum class Soort : uint8_t {
        regel,    // the message line over the board
        bericht,  // a message box
        kaart,    // a card read out in the card window
        chat,     // a line a player typed at a table on the network (`naam` is who typed it)
    };
    struct Melding {
        int ronde = 0;   // 0: outside a game
        int speler = 0;  // the player on turn; 0: none
        QString naam;    // that player's name as it was then
        Soort soort = Soort::regel;
        QString tekst;
    };

    // `alleenHier`: meant for this window's player alone (where the table it hosts can be
    // reached); a table does not send it to the players elsewhere.
    void voegToe(Melding m, bool alleenHier = false);
    void wis();

    int aantal() const { return int(meldingen_.size()); }
    const Melding& melding(int i) const { return meldingen_[size_t(i)]; }
    bool alleenHier(int i) const { return alleenHier_[size_t(i)]; }
    int generatie() const { return generatie_; }

    // One entry as a line of text: "[Ronde 3] Anna: Anna gooit 7." (the labels in the game's
    // language); line breaks inside a message become " / ".
    static QString alsRegel(const Melding& m, bool nederlands);
    // Entries from..aantal() as lines, each ended with a line break.
    QString alsTekst(bool nederlands, int vanaf = 0) const;

  private:
    std::vector<Melding> meldingen_;
    std::vector<bool> alleenHier_;
    int generatie_ = 0;
};

// Writes the history as a text file (UTF-8). A failure returns the reason; the file that stood
// there before is left whole.
QString schrijfGeschiedenis(const QString& pad, const QString& tekst);

// The words of the history panel and its menu entry, in the game's language.
struct GeschiedenisTeksten {
    QString menu;     // the view menu's entry that shows or hides the panel
    QString titel;    // over the panel
    QString kopieer;  // the button that copies it
    QString bewaar;   // the button that saves it as text
    QString naam;     // the list's name for screen readers
};
GeschiedenisTeksten geschiedenisTeksten(const Game& g);

// "Save as text": asks for a file (".txt" is added to a bare name), asks before overwriting one,
// and writes the whole history. A failure is reported and changes nothing.
void bewaarGeschiedenis(const Game& g, Scherm& scherm, const Geschiedenis& h);

// Sits between the flow and the real port and writes the history as the player sees it: each
// message box and card as it opens, and the message line whenever it may have been drawn (at
// every port call that waits or draws, and when the window syncs after a call into the core).
// A message line is written once however often it is drawn, until other words replace it.
class Verslaggever : public Scherm {
  public:
    Verslaggever(const Game& g, Scherm& binnen, const Bediening& bed)
        : g_(g), binnen_(binnen), bed_(bed) {}

    Geschiedenis& geschiedenis() { return geschiedenis_; }
    const Geschiedenis& geschiedenis() const { return geschiedenis_; }
    Scherm& binnen() { return binnen_; }

    // Writes the message line when it changed since it was last written.
    void kijkNaarRegel();
    // A new or loaded game: the history starts empty and the line now standing is not its.
    void begin();

    Antwoord bericht(const QString& tekst, const QString& titel, Knoppen knoppen,
                     Icoon icoon) override;
    void toon(VensterModel& model) override;
    void speelaf(const QString& bestand, int volume) override { binnen_.speelaf(bestand, volume); }
    void startTimer(Timer timer, int milliseconden) override {
        binnen_.startTimer(timer, milliseconden);
    }
    void stopTimer(Timer timer) override { binnen_.stopTimer(timer); }
    QString openBestand(const QString& titel, const QString& filter) override;
    QString bewaarBestand(const QString& titel, const QString& filter) override;
    void bestandGelukt(const QString& filter, const QString& pad) override {
        binnen_.bestandGelukt(filter, pad);
    }
    std::optional<int32_t> kiesKleur(int32_t huidig) override {
        kijkNaarRegel();
        return binnen_.kiesKleur(huidig);
    }
    void openAdres(const QString& adres) override { binnen_.openAdres(adres); }
    void vernieuw() override;

    // Writes one entry with the round and the player on turn; a blank text writes nothing.
    void schrijf(Geschiedenis::Soort soort, const QString& tekst);
    // While a window watches a table elsewhere its history is the host's: nothing of its own
    // is written.
    void zetStil(bool stil) { stil_ = stil; }
    // What is written meanwhile is for this window's player alone (Geschiedenis::voegToe).
    void zetAlleenHier(bool alleenHier) { alleenHier_ = alleenHier; }
    bool alleenHier() const { return alleenHier_; }

  private:
    const Game& g_;
    Scherm& binnen_;
    const Bediening& bed_;
    Geschiedenis geschiedenis_;
    QString laatsteRegel_;
    bool stil_ = false;
    bool alleenHier_ = false;
};

// While it lives, what the reporter writes is for this window's player alone: the host's own
// files, its refused chat line, where its table is open. The line that stood before is written
// first, for everyone, and the line it leaves standing is written as its own.
class AlleenHier {
  public:
    explicit AlleenHier(Verslaggever& v) : v_(v), eerder_(v.alleenHier()) {
        v_.kijkNaarRegel();
        v_.zetAlleenHier(true);
    }
    ~AlleenHier() {
        v_.kijkNaarRegel();
        v_.zetAlleenHier(eerder_);
    }
    AlleenHier(const AlleenHier&) = delete;
    AlleenHier& operator=(const AlleenHier&) = delete;

  private:
    Verslaggever& v_;
    bool eerder_;
};
