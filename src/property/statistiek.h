#pragma once

#include "port/scherm.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct Game;

// The statistics window `Statistiek`: for every street the rent it earned (a bar growing left)
// and how often a pawn ended its move there (a bar growing right), with the names between them.
// Widths are in the window's own units (twips); each chart is kBreedte wide and has four scale
// lines kLijnafstand apart. It only reads the game.
class Statistiek : public VensterModel {
  public:
    static constexpr int kBreedte = 2880;     // width of each chart
    static constexpr int kLijnafstand = 600;  // between scale lines
    static constexpr int kSliver = 15;        // a yield bar is never thinner than this

    struct Rij {
        int veld = 0;
        QString naam;
        bool klein = false;  // a long name is set in 8-point type
        int32_t kleur = 0;   // 0x00BBGGRR, the colour of the street's group
        int32_t opbrengst = 0;
        int32_t bezoeken = 0;
        QString opbrengstTekst;    // the yield as money
        int opbrengstBreedte = 0;  // width of the yield bar, kSliver at least
        int bezoekBreedte = 0;     // width of the visits bar
    };

    struct Schaalstreep {
        int afstand = 0;  // from the chart's fixed edge
        QString tekst;    // " 500", " 5": no currency symbol
    };

    explicit Statistiek(const Game& g);
    Venster soort() const override { return Venster::Statistiek; }
    void sluitOnbekeken() override { command1Click(); }

    QString venstertitel;
    QString label1;  // heading of the names
    QString label2;  // heading of the yield chart
    QString label3;  // heading of the visits chart
    QString valuta;  // the board's currency symbol, beside the yield scale
    QString command1;
    std::vector<Rij> rijen;
    double opbrengstSchaal = 1;
    double bezoekSchaal = 1;
    std::array<Schaalstreep, 4> opbrengstStrepen;
    std::array<Schaalstreep, 4> bezoekStrepen;

    void command1Click() { gesloten = true; }
    bool gesloten = false;
};

// The colour of the bars of street s (0x00BBGGRR), by the group its square lies in.
int32_t statistiekKleur(int veld);
