#pragma once

#include "port/scherm.h"

#include <QString>

#include <array>
#include <functional>

struct Game;

// The variant choice window: one option per board, or the player's own variant file. OK stores
// the choice in the settings file and asks the main window (through a request on
// `variantnummer`) to load it when it becomes active again.
class Spelvariantkies : public VensterModel {
  public:
    static constexpr int kOpties = 7;

    Spelvariantkies(Game& g, Scherm& s, std::function<bool()> writeSettings);

    Venster soort() const override { return Venster::Spelvariantkies; }
    void sluitOnbekeken() override { command3Click(); }

    // Captions.
    QString venstertitel;
    QString label1;
    std::array<QString, kOpties> option1;
    QString command1;
    QString command2;
    QString command3;

    // Options 3 and 5 have no board and are never shown.
    static bool optieZichtbaar(int index) {
        return index >= 0 && index < kOpties && index != 3 && index != 5;
    }

    // The selected option; -1 when none is, and OK then waits for a choice.
    int gekozenOptie() const { return gekozenOptie_; }
    QString text1;       // the path shown beside "Zoek bestand..."
    QString gekozenpad;  // the own variant file that OK takes
    bool gesloten = false;

    void option1Click(int index);
    void command1Click();  // look for a variant file
    void command2Click();  // OK
    void command3Click();  // Cancel

  private:
    Game& g_;
    Scherm& s_;
    std::function<bool()> writeSettings_;
    int gekozenOptie_ = -1;
};
