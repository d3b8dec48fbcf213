#pragma once

#include "port/scherm.h"

// The first-start language question. Its texts are fixed in both languages, since no language
// is known yet. A choice sets taal (1 = Dutch, 2 = English) and closes the window; it cannot be
// closed any other way.
class Taalkies : public VensterModel {
  public:
    Venster soort() const override { return Venster::Taalkies; }
    // Unwatched, nobody chooses: taal stays 0 and the caller takes its default.
    void sluitOnbekeken() override { gesloten = true; }

    static constexpr const char* kCaption = "Kavelrij";
    static constexpr const char* kLabelNl = "Kies uw taal";
    static constexpr const char* kLabelEn = "Choose your language";
    static constexpr const char* kKnopNl = "Nederlands";
    static constexpr const char* kKnopEn = "English";

    // Command1(index): 0 = Dutch, 1 = English.
    void command1Click(int index) {
        taal = index == 1 ? 2 : 1;
        gesloten = true;
    }

    int taal = 0;  // 0 until a button is pressed
    bool gesloten = false;
};
