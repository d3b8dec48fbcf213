#pragma once

#include "port/scherm.h"

#include <QString>

struct Game;

// The pages of the help window, as the caller puts them in `helppagina`. The cheat sheet is a
// page of its own beside the four long texts.
namespace Helppagina {
inline constexpr int algemeen = 0;
inline constexpr int spelregels = 4;
inline constexpr int nieuw = 5;
inline constexpr int editor = 6;
inline constexpr int spiekbriefje = 7;
}  // namespace Helppagina

// A help page as HTML, in Dutch (taal 1) or English (any other): the board's words put in for
// the term tokens ("<straten>", "<Start>"; a capital in the token gives a capital in the text)
// and every amount "{geld:N}" written as the board's money.
QString helptekst(const Game& g, int pagina);

// The one-page summary of the rules with the prices, rents and building prices of the board
// in play.
QString spiekbriefje(const Game& g);

// The maker's web address that the help window shows and opens.
QString webadres(int taal);

// The help window: one page of text chosen by `helppagina`, which it resets to 0, with a link to
// the web site. Shift with kVerborgenToets in the text, before any game, reveals the menu entry
// for language files from the next time the main window becomes active.
class Help : public VensterModel {
  public:
    static constexpr int kVerborgenToets = 12;  // F12

    Help(Game& g, Scherm& scherm);
    Venster soort() const override { return Venster::Help; }
    void sluitOnbekeken() override { command1Click(); }

    int pagina = 0;
    QString venstertitel;
    QString text1;      // HTML
    QString label2;     // "Kijk ook op internet:"
    QString label1;     // the web address as shown
    QString zoektekst;  // the hint in the empty find box
    QString command1;

    void label1Click() const;
    // A function key 1..12 pressed in the text.
    void text1Toets(int functietoets, bool shift);
    void command1Click() { gesloten = true; }
    bool gesloten = false;

  private:
    Game& g_;
    Scherm& scherm_;
};

// Opens the help window on `pagina` (the help menu, the variant editor's Help button). While a
// language file is in force a notice in both languages is shown instead and false returned.
bool toonHelp(Game& g, Scherm& scherm, int pagina);

// The framed line of the start-up and about pictures that says what the game is made for.
QString platformregel(bool engels);

// The about window: the start-up picture with the version, a word to the player and where the
// game keeps its files.
class Over : public VensterModel {
  public:
    explicit Over(const Game& g);
    Venster soort() const override { return Venster::About; }
    void sluitOnbekeken() override { cmdOKClick(); }

    bool engels = false;
    QString venstertitel;  // "Over dit spel"
    QString label3;        // "voor Linux", framed
    QString label4;        // "Versie 4.2"
    QString label6;        // the note to the player
    QString bestanden;     // where the game keeps its files, in the game's two languages
    QString cmdOK;

    void cmdOKClick() { gesloten = true; }
    bool gesloten = false;
};

// The notice shown instead of help while a language file is in force: one text in both languages.
inline constexpr const char* kHelpNietBeschikbaar =
    "Deze functie is niet beschikbaar voor deze taal. This function is not available for this "
    "language.";
