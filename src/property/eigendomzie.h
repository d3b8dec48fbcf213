#pragma once

#include "port/scherm.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

struct Game;

// The property overview `eigendomzie`: every ownable square, grouped by colour, with the ones
// of the chosen owner (a player, or the bank for the unsold ones) standing out, mortgaged ones
// in red and their buildings beside them. It only reads the game.
class Eigendomzie : public VensterModel {
  public:
    enum class Stijl { normaal, hypotheek, ander };  // normal text, red, light grey
    enum class Soort { straat, station, bedrijf };

    struct Veld {
        int veld = 0;  // square 1..40
        Soort soort = Soort::straat;
        int groep = 0;  // 1..8 for a street
        QString naam;
        bool klein = false;  // a long name is set in smaller type
        Stijl stijl = Stijl::ander;
        QString gebouwen;  // "2 huizen", "Hotel"; empty when none are shown
    };

    struct Kop {
        QString tekst;
        int32_t kleur = 0;  // 0x00BBGGRR background
    };

    explicit Eigendomzie(const Game& g);
    Venster soort() const override { return Venster::Eigendomzie; }
    void sluitOnbekeken() override { command1Click(); }

    QString venstertitel;
    QString label1;
    QString command1;
    QStringList combo1;         // 0 = the bank (unsold squares), 1.. the players
    std::array<Kop, 9> koppen;  // group headings 1..8
    std::vector<Veld> velden;   // streets in square order, then stations, then utilities

    int keuze() const { return keuze_; }
    // A new owner in the list: the overview is drawn for it at once.
    void combo1Click(int index);
    void command1Click() { gesloten = true; }
    bool gesloten = false;

    // The streets of group g in square order, and the stations and utilities.
    std::vector<const Veld*> groep(int g) const;
    std::vector<const Veld*> vanSoort(Soort s) const;

  private:
    void teken();
    const Game& g_;
    int keuze_ = 0;
};

// Opens the overview from anywhere in the game (the view menu, the title-deed window).
void openEigendomzie(const Game& g, Scherm& scherm);
