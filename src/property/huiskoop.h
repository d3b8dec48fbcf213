#pragma once

#include "port/scherm.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

struct Game;

// The house dialog: one colour group at a time, one building added (buy mode) or taken off
// (sell mode) per click on a street's row. Every purchase or sale takes effect in the game at
// once; the dialog keeps building and selling even within the group, and buying within the
// bank's supply, the player's cash and the group's mortgages. The mode is read from
// venstermodus when the dialog opens: 0 buys, 1 sells.
class Huiskoop : public VensterModel {
  public:
    enum class Modus { kopen, verkopen };

    // What the dialog shows for one of its three rows.
    struct Rij {
        bool zichtbaar = false;
        int straat = 0;           // the square in this row; 0 = no street
        QString straatje;         // the street's name
        int straatjePunt = 10;    // font size of the name: 10, or 8 for a long name
        QString huisje;           // its building level, "2 huizen", "Hotel", ...
        int32_t huisjeKleur = 0;  // 0x00BBGGRR: green, grey without buildings, red for a hotel
        QString koop;             // the row's button
        bool koopEnabled = true;
    };

    enum class Focus { combo1, command1 };

    Huiskoop(Game& g, Scherm& scherm);
    Venster soort() const override { return Venster::Huiskoop; }
    // Unwatched, nothing is bought or sold: the window closes as OK closes it.
    void sluitOnbekeken() override { command1Click(); }

    Modus modus() const { return modus_; }

    QString venstertitel;
    QString label1;            // the player's cash
    QString prijs;             // price (buy) or revenue (sell) of one building in the group shown
    QString command1;          // "OK"
    QStringList combo1;        // the groups offered, by name
    std::vector<int> groepen;  // their group numbers, in the same order
    int combo1Index = -1;      // the group shown; -1 when none is offered
    int32_t shape2 = 0;        // the group's colour for the frame
    std::array<Rij, 3> rijen;
    Focus focus = Focus::combo1;
    // The dialog had nothing to offer and closed as it opened, or OK was pressed.
    bool gesloten = false;

    // A choice in Combo1: show the group at that list position (0-based).
    void combo1Click(int index);
    // A click on row i's button (0..2): one building more or less on that row's street.
    void koopClick(int rij);
    // OK (and the window's close box).
    void command1Click();

    int groep() const;  // the group shown, 0 when none

  private:
    void dingdong(int index);
    void zetLabel1();

    Game& g_;
    Scherm& scherm_;
    Modus modus_ = Modus::kopen;
};

// The squares of group g that are streets, in square order (two for group 1 and 8, else three).
std::vector<int> groepstraten(const Game& g, int groep);
