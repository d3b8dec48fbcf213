#pragma once

#include "port/scherm.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct Game;

// Everything printed on the title deed of one square, as the deed window draws it.
struct Eigendomsbewijs {
    enum class Soort { straat, station, bedrijf };
    Soort soort = Soort::straat;
    int veld = 0;

    bool hypotheek = false;  // the MORTGAGED stamp is shown
    QString stempel;         // its text
    QString prijsregel;      // "Nieuwprijs: f 60" above the card

    // A street's deed.
    QString kop;              // "EIGENDOMSBEWIJS" in the coloured header
    QString naam;             // the name in capitals
    int naamPunt = 14;        // its font size: 14, 11 for a long name, 10 for a very long one
    bool naamOmlaag = false;  // a long name sits slightly lower in the header
    QString stad;             // city or group line in capitals; empty = not shown
    int32_t kleur = 0;        // header colour, 0x00BBGGRR
    QString valuta;
    std::array<QString, 6> niveau;        // "Onbebouwd", "1 huis", ..., "HOTEL"
    std::array<QString, 6> huur;          // plain numbers: " 2", " 10", ...
    QString huisprijsTekst, huisprijs;    // "Prijs van een huis", "f 50"
    QString hotelprijsTekst, hotelprijs;  // "Prijs van een hotel", "f 50"
    QString plusVier;                     // "plus 4 huizen"
    QString verdubbeling;                 // the rent is doubled on a complete group
    QString hypotheekTekst, hypotheekwaarde;

    // A station's or utility's deed.
    QString stationHuurkop;                // "Huur"
    std::array<QString, 3> stationAantal;  // "2 in bezit", "3 in bezit", "4 in bezit"
    std::array<QString, 4> stationHuur;    // 25, 50, 100, 200 times the money factor
    QString bedrijfEen, bedrijfTwee;       // the utility's two rent lines
    QString hypotheekregel;                // "Hypotheekwaarde f 100"
};

// The deed of square s (a square with a price).
Eigendomsbewijs eigendomsbewijs(const Game& g, int s);

// The title-deed window: shows the deed of any square that can be owned, and lets the current
// player choose a square to mortgage (mode 1), to redeem (mode 2) or to sell to another player
// (mode 5). The mode is read from venstermodus when the window opens; 0 only shows deeds.
class Kaartjes : public VensterModel {
  public:
    Kaartjes(Game& g, Scherm& scherm);
    Venster soort() const override { return Venster::Kaartjes; }
    void sluitOnbekeken() override { command2Click(); }

    int openmodus = 0;  // the mode the window opened in

    QString venstertitel;
    QString label14;  // the instruction above the list
    QString command1, command2, command3;
    bool command2Zichtbaar = false;  // Cancel, in the modes that choose

    std::vector<int> velden;  // the squares listed, in square order
    QStringList list1;        // their names
    int list1Index = -1;      // the entry selected; -1 = none
    Eigendomsbewijs kaart;    // the card shown

    bool lijstFocus = false;  // the list takes the keyboard
    bool gesloten = false;
    bool verborgen = false;  // hidden while the sale's price window is open
    // Set by the dialog while it shows this window: hides it for the sale's price window. Hiding
    // ends the dialog's modal loop, so a hidden window never comes back; it closes afterwards.
    std::function<void()> verberg;

    // The property overview, opened by Command3 (and F4 in the window) when the game has it.
    std::function<void()> eigendommenZien;
    bool command3Enabled() const { return bool(eigendommenZien); }
    // Mode 5: the chosen square is in verkoopdata(2); opens the sale's price window.
    std::function<void()> straatVerkopen;

    // The window has become active: in a choosing mode the list takes the focus with its first
    // entry selected.
    void activate();
    void list1Click(int index);
    void command1Click();  // OK: the mode's action
    void command2Click();  // Cancel
    void command3Click();  // see all properties

  private:
    void toonKaart(int s);
    bool vanSpeler(int s) const;

    Game& g_;
    Scherm& scherm_;
};

// What the main window's buttons need before they open the window for the current player p.
bool heeftHypotheekbaar(const Game& g, int p);  // a square neither mortgaged nor built on
bool heeftHypotheek(const Game& g, int p);      // a mortgaged square
