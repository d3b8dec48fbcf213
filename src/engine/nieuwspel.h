#pragma once

#include "port/scherm.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct Game;

// The new-game dialog. When it closes by its start button, aantalspelers is 2..6 and players
// 1..aantalspelers have their name, colour and computer flag, and the seven house rules are set;
// the remembered choices have been written to the settings file. Escape and the close box
// cancel it: nothing is taken or written, and `geannuleerd` tells the caller to put the game
// back as it was.
class Nieuwspel : public VensterModel {
  public:
    static constexpr int kStoelen = 6;
    // The longest name a player elsewhere can join under.
    static constexpr int kMaxAfstandsnaam = 24;

    // The house-rule boxes, each by the row of column 4 of nieuwspelkeuze that remembers it.
    enum Regel : int {
        Check2 = 1,  // no mortgage interest
        Check3 = 2,  // the pot
        Check4 = 3,  // double salary on Start
        Check6 = 5,  // deal the streets at the start
        Check8 = 7,  // unlimited houses and hotels
        Check9 = 8,  // bankruptcy always to the bank
        Check10 = 9  // no building until every street is sold
    };
    // The boxes from top to bottom, and the message that captions each.
    static constexpr std::array<Regel, 7> kRegels = {Check3,  Check2, Check8, Check6,
                                                     Check10, Check4, Check9};
    static constexpr std::array<int, 7> kRegelBoodschap = {48, 49, 50, 51, 52, 53, 54};

    struct Stoel {
        bool check1 = false;  // takes part
        QString naampje;
        bool mens = false;
        bool compu = false;
        bool sterk = false;    // the strong computer: a computer player of the strong strategy
        bool afstand = false;  // a person at another computer, who joins under this name
        int32_t kleurtje = 0;  // 0x00BBGGRR
    };

    // Load: the seats, boxes and captions as the remembered choices left them.
    Nieuwspel(Game& g, Scherm& scherm, std::function<bool()> schrijfInstellingen);
    Venster soort() const override { return Venster::Nieuwspel; }
    // Unwatched, the window closes as its close box closes it: no game is started.
    void sluitOnbekeken() override { closeRequest(); }

    // Captions.
    QString venstertitel;
    QString label1, label2, label3, label4;  // Naam, Mens, Computer, Kleur
    QString labelSterk;                      // Computer (sterk)
    // Hosting a table: each seat may be a person elsewhere (a fifth column, "Op afstand").
    bool hosten = false;
    QString labelAfstand;
    QString label5;                      // Huisregels:
    QString command1;                    // start
    QString command2;                    // choose a colour (every seat)
    QString command3;                    // default colours
    std::array<QString, 10> regeltekst;  // by Regel
    // What screen readers call the controls of seat i, which show no words of their own:
    // "Doet mee, stoel 2", "Naam, stoel 2", "Mens, stoel 2" ...
    QString toegang(const QString& kolom, int i) const;
    QString doetMee;  // the column of the seat's first box, which has no heading

    std::array<Stoel, kStoelen + 1> stoel;  // seats 1..6
    std::array<bool, 10> regel{};           // box values by Regel
    bool check10Enabled = true;

    // The seat's person, computer and strong-computer boxes act as a group: the one clicked ends
    // up ticked, the others unticked, whatever they showed before.
    void mensClick(int i);
    void compuClick(int i);
    void sterkClick(int i);
    void afstandClick(int i);
    void check1Click(int i, bool aan);
    void naampjeChange(int i, const QString& tekst);
    void command2Click(int i);  // choose seat i's colour
    void command3Click();       // default colours
    void regelClick(Regel r, bool aan);

    // Two seats or more: start the game with the shown choices and close. With fewer nothing
    // happens and the window stays.
    void command1Click();
    bool kanBeginnen() const { return deelnemers() >= 2; }

    // Escape or the close box: the window closes without starting a game. A close is never a
    // start, so nothing is taken from the boxes. Always true: the window may go.
    bool closeRequest();

    bool gesloten = false;
    bool geannuleerd = false;  // closed without starting a game
    // After a start while hosting: the player numbers of the persons elsewhere. They are played
    // as computers here, whose every decision goes to the player's own window.
    std::vector<int> afstandsspelers;

  private:
    int deelnemers() const;
    static bool geldigeStoel(int i) { return i >= 1 && i <= kStoelen; }

    Game& g_;
    Scherm& scherm_;
    std::function<bool()> schrijfInstellingen_;
};
