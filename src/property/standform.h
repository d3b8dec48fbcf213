#pragma once

#include "port/scherm.h"
#include "state/spel.h"

#include <QString>

#include <array>
#include <cstdint>

struct Game;

// What one player is worth on the score window. A mortgaged square counts at its price less
// what redeeming it costs; a building counts at half what it cost to build.
struct Standwaarde {
    double geld = 0;      // cash
    double straten = 0;   // streets, stations and utilities
    double gebouwen = 0;  // houses and hotels (a hotel counts as five)
    double totaal() const { return geld + straten + gebouwen; }
};

Standwaarde standwaarde(const Game& g, int speler);

// Buildings the bank still has while building is limited (34 houses, 13 hotels).
int huizenBeschikbaar(const Spel& sp);
int hotelsBeschikbaar(const Spel& sp);

// The score window `standform`: every player's cash, streets, buildings and total with their
// place in the ranking, the variant, the house rules of the running game, the pot and the bank's
// buildings. It only reads the game.
class Standform : public VensterModel {
  public:
    // The house-rule rows of the window: 1..4 in the left column, 6, 7, 9 in the right one.
    static constexpr std::array<int, 7> kRegelRijen{1, 2, 3, 4, 6, 7, 9};

    struct Rij {
        bool zichtbaar = false;
        int32_t kleur = 0;   // kleurt, 0x00BBGGRR
        int plaats = 0;      // 1 = the highest total; equal totals share a place
        QString naam;        // Label1, with " (computer)" for a computer player
        QString geld;        // Label2
        QString straten;     // Label3
        QString gebouwen;    // Label4
        QString totaal;      // Label5
        Standwaarde waarde;  // the amounts behind the texts
    };

    struct Regel {
        int rij = 0;  // 1, 2, 3, 4, 6, 7 or 9
        QString caption;
        bool aangevinkt = false;
        bool ingeschakeld = true;  // "wait with building" is greyed out when streets are dealt
    };

    explicit Standform(const Game& g);
    Venster soort() const override { return Venster::Standform; }
    void sluitOnbekeken() override { command1Click(); }

    QString venstertitel;
    std::array<QString, 6> kop;  // column headings 1..5 (0 unused): name, cash, streets, ...
    std::array<Rij, kMaxSpelers + 1> rijen;  // 1..6
    int aantalRijen = 0;
    QString label10;              // the variant in play
    std::array<Regel, 7> regels;  // in the order of kRegelRijen
    bool potZichtbaar = false;    // Label7
    QString label7;
    bool voorraadZichtbaar = false;  // Label8, Label9
    QString label8, label9;
    QString command1;

    // A click on a rule box or its caption: the boxes show the running game's rules again, so
    // nothing can be changed here.
    void regelClick();
    void command1Click() { gesloten = true; }
    bool gesloten = false;

  private:
    void zetRegels();
    const Game& g_;
};
