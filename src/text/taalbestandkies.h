#pragma once

#include "port/scherm.h"

#include <QString>

#include <array>
#include <functional>

struct Game;

// The language choice window: built-in Dutch or English, or a language file of the player's
// own. OK does not apply the language itself; it leaves a request in `taal` for the main
// window to apply when it becomes active again.
class Taalbestandkies : public VensterModel {
  public:
    static constexpr int kOpties = 7;
    // Options 0..2 (own file, Dutch, English) are offered; 3..6 name languages that have no
    // built-in text and are never shown.
    static constexpr int kZichtbareOpties = 3;

    struct Optie {
        QString tekst;
        bool zichtbaar = false;
    };

    // `schrijfInstellingen` writes the settings file in full and tells the player when that
    // fails (as every window that saves settings needs it to); the window carries on either way,
    // because the choice still holds for this session.
    Taalbestandkies(Game& g, Scherm& scherm, std::function<bool()> schrijfInstellingen);

    Venster soort() const override { return Venster::Taalbestandkies; }
    void sluitOnbekeken() override { command3Click(); }

    // Captions, read from the language table when the window opens.
    QString caption;  // the window's title
    QString label1;   // the instruction
    std::array<Optie, kOpties> option1;
    QString command1;  // "Zoek bestand..."
    QString command2;  // "OK"
    QString command3;  // "Annuleren"

    int gekozenOptie = 1;  // the selected option1 index
    QString text1;         // the path shown
    // The language file OK will use: the active one when the window opens on it, then the
    // file picked and accepted in this opening; empty when there is neither.
    QString gekozenpad;
    bool gesloten = false;

    // A click on one of the option buttons; hidden options cannot be chosen.
    void option1Click(int index);
    // Pick a language file.
    void command1Click();
    // Accept the selected language.
    void command2Click();
    // Close without a change (also the window's close box and Esc).
    void command3Click();

  private:
    Game& g_;
    Scherm& scherm_;
    std::function<bool()> schrijfInstellingen_;
};
