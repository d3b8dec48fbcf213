#pragma once

#include "port/scherm.h"

#include <QString>

#include <functional>

struct Game;

// The options window: walking pawns and their speed, the computer players' pace, owner marks,
// square names under the mouse, sound and volume, the currency and the money factor. The window
// works on copies of the options; OK checks the own currency symbol, stores every option and
// writes the settings file; Cancel changes nothing.
class Opties : public VensterModel {
  public:
    enum class Valuta { Gulden, Euro, Eigen };

    // `schrijfInstellingen` writes the settings file in full and tells the player when that
    // fails; the options still hold for this session either way.
    Opties(Game& g, Scherm& s, std::function<bool()> schrijfInstellingen);

    Venster soort() const override { return Venster::Opties; }
    void sluitOnbekeken() override { command2Click(); }

    // Captions.
    QString venstertitel;
    QString check1, check2, check3, check4, check5, check6, check7;
    QString label1, label2, label3;
    QString option1, option2;
    QString command1, command2;

    // The controls, as the window shows them.
    bool pionlopen = false;          // Check1
    bool computerpionlopen = false;  // Check2
    bool eigenaartonen = false;      // Check3
    bool computersnel = false;       // Check4
    bool geluid = false;             // Check5
    bool straatnaamtonen = false;    // Check6
    bool maalHonderd = false;        // Check7
    int slider1 = 0;                 // walking speed, 0..10
    int slider2 = 0;                 // computer speed, 0..10
    int slider3 = 0;                 // volume, 0..10
    Valuta valuta = Valuta::Gulden;  // Option1..3
    QString text1;                   // the own currency symbol
    bool gesloten = false;

    // Typing in the box picks the own symbol.
    void text1Change(const QString& tekst);
    void command1Click();  // OK
    void command2Click();  // Cancel

    // Slider positions, 0..10, and the options they stand for.
    static constexpr int kSliderMax = 10;
    static int slider1Van(int loopinterval);
    static int slider2Van(int computerinterval);
    static int loopintervalVan(int positie);
    static int computerintervalVan(int positie);

    // Why `symbool` (already trimmed) cannot be the currency, or empty when it can.
    QString valutaFout(const QString& symbool) const;

  private:
    Game& g_;
    Scherm& s_;
    std::function<bool()> schrijfInstellingen_;
};
