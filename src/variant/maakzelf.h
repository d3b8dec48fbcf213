#pragma once

#include "port/scherm.h"
#include "state/game.h"
#include "variant/maakzelfregels.h"
#include "variant/variantbestand.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

// The variant editor: the player designs a board of their own, starting from a copy of the
// variant in force. Everything is edited on working copies; the game, the variant file and the
// settings change only when Save succeeds, and then all at once. Cancel or closing the window
// leaves them exactly as they were.
//
// The boxes of the window are the public fields below: the window writes what the player types
// into them and draws what the model puts there after every call.
class Maakzelf : public VensterModel {
  public:
    // The working values: copies of the variant's names and cards.
    struct Klad {
        std::array<QString, kVelden + 1> kladnaam;
        std::array<QString, kVelden + 1> kladstad;
        std::array<QString, 9> kladgroep;
        std::array<std::array<QString, kStapels + 1>, kKaarten + 1> kladkaart;  // [card][deck]
        // [field][card][deck]: field 1 = action code, field 2 = argument.
        std::array<std::array<std::array<int16_t, kStapels + 1>, kKaarten + 1>, 3> kladwerking{};
        int kladvorm = 1;
    };

    // The three pages below the general section.
    enum class Pagina { Straten, Kaarten, Benamingen };
    // The box that should have the keyboard focus after a call.
    enum class Veld {
        Geen,
        Naam,
        Valuta,
        Plaatje,
        Straat,
        Stad,
        Kaarttekst,
        Werking,
        Argument,
        Term
    };

    // `writeSettings` writes the settings file in full (and reports its own failure).
    Maakzelf(Game& g, Scherm& s, std::function<bool()> writeSettings);

    Venster soort() const override { return Venster::Maakzelf; }
    void sluitOnbekeken() override { command7Click(); }

    // --- Captions --------------------------------------------------------------------------
    QString venstertitel, label1;
    std::array<QString, 3> label2;  // name, currency, matching language (never shown)
    QString check2Caption, command1;
    QString label8;
    std::array<QString, 3> option1;
    QString label3, label4;
    QString label9, label6, label7;
    std::array<QString, kKaartcodes> combo2Items;
    QString label10, label12, label13;
    std::array<QString, 12> label11;
    // The language's own words, which an empty replacement box leaves in place.
    std::array<QString, 12> text6Standaard;
    std::array<QString, 6> text7Standaard;
    QString command6, command7, command8;

    // --- Boxes: the window writes into these as the player types ----------------------------
    std::array<QString, 3> text1;  // 0 name, 1 currency, 2 board picture
    bool check2 = false;           // the variant has its own board picture
    QString text2;                 // name of the square shown
    QString text3;                 // its city (mode 3) or its group's name (mode 2)
    QString text4;                 // card text
    int combo2 = -1;               // action item 0..13 (code - 1); -1 none
    QString text5;                 // argument
    std::array<QString, 12> text6;
    std::array<QString, 6> text7;
    std::array<bool, 12> check1{};  // never shown; keep the flags of the variant in force

    // --- What the window shows --------------------------------------------------------------
    int kladvorm() const { return klad_.kladvorm; }
    int vaknummer() const { return vaknummer_; }
    int kaartnummer() const { return kaartnummer_; }
    int stapelnummer() const { return stapelnummer_; }
    bool text1PlaatjeAan() const { return check2; }
    bool text3Zichtbaar() const;
    int32_t shape1() const;  // colour of the square's group, light grey for other squares
    QString label5() const;  // "Kans-kaart nr. 1"
    QString vakAanduiding() const;
    QString argumentUitleg() const;
    // The game as it would look if the variant were saved now, for the live preview. Nothing
    // is checked; the game itself is not touched.
    Game voorbeeld() const;
    // The card being edited as the card window would show it.
    QString kaartVoorbeeld() const;

    Pagina pagina = Pagina::Straten;  // the page a check sent the player to
    Veld focus = Veld::Naam;
    bool gesloten = false;
    bool bewaard = false;

    // --- Events ------------------------------------------------------------------------------
    void option1Click(int index);
    void command2Click();  // previous square
    void command3Click();  // next square
    void command4Click();  // previous card
    void command5Click();  // next card
    void check2Click();
    void command1Click();  // look for a board picture
    void command6Click();  // save
    void command7Click();  // cancel
    void command8Click();  // help
    // Escape or the close box. With nothing changed the window closes; otherwise the player is
    // asked whether to save: Yes saves as Opslaan does (the window stays when that does not
    // succeed), No closes without saving, Cancel keeps the window open.
    void sluitVerzoek();
    // Saving now would change the variant in force.
    bool gewijzigd() const;

    const Klad& klad() const { return klad_; }

  private:
    bool meldFout(const QString& tekst, Pagina p, Veld v);
    bool controleerStraat();
    bool controleerKaart(bool tekstVerplicht);
    bool controleerAlgemeen();
    bool controleerBenamingen();
    bool controleerBestand(const QStringList& regels);
    bool controleerSteden();
    void bewaarStraat(Klad& k) const;
    void bewaarKaart(Klad& k) const;
    void toonStraat();
    void toonKaart();
    void laadText3();
    void bewaarText3(Klad& k) const;
    bool kiesBestand(QString& pad);
    void pasToe(Game& doel, const Klad& k) const;

    Game& g_;
    Scherm& s_;
    std::function<bool()> writeSettings_;
    Klad klad_;
    int vaknummer_ = 2;
    int kaartnummer_ = 1;
    int stapelnummer_ = 1;
    int bladerstap_ = 0;
    Variant begin_;  // what saving at once would have written
};
