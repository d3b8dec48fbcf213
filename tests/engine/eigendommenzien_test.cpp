// "Alle eigendommen zien..." in the title-deed window: it opens the property overview in every
// mode the window opens in, the street sale included.

#include "property/geldnoodspel.h"
#include "property/kaartjes.h"

namespace {

// Player 1 owns squares 2, 4 and 6, with 6 mortgaged, so every mode of the deed window opens with
// cards to show.
struct EigendommenZien : GeldnoodSpel {
    bool knopAan = false;
    void SetUp() override {
        GeldnoodSpel::SetUp();
        geef(1, {2, 4, 6});
        sp.hypotheek[6] = 1;
        // When the deed window opens, the action records whether the overview button is enabled
        // and clicks it if so. It then closes the window with command2 when shown, else command1.
        scherm.vensterActies[Venster::Kaartjes] = [this](VensterModel& m) {
            auto& k = static_cast<Kaartjes&>(m);
            k.activate();
            knopAan = k.command3Enabled();
            if (knopAan) k.command3Click();
            k.command2Zichtbaar ? k.command2Click() : k.command1Click();
        };
    }
};

TEST_F(EigendommenZien, EveryModeOfTheDeedWindowOffersTheOverview) {
    struct Geval {
        const char* naam;
        void (Engine::*knop)();
    };
    const Geval gevallen[] = {{"deeds", &Engine::menubewijzenClick},
                              {"mortgage", &Engine::hypoknopClick},
                              {"redeem", &Engine::aflosknopClick},
                              {"sell a street", &Engine::verkoopknopClick}};
    for (const Geval& c : gevallen) {
        scherm.wis();
        scherm.vensters.clear();
        knopAan = false;
        (e.*c.knop)();
        EXPECT_TRUE(knopAan) << c.naam;
        // The overview opens from inside the deed window, so it comes right after that window in
        // the list.
        EXPECT_EQ(scherm.vensters, (std::vector<Venster>{Venster::Kaartjes, Venster::Eigendomzie}))
            << c.naam;
        // Looking changes nothing.
        EXPECT_EQ(sp.eigenaar[2], 1) << c.naam;
        EXPECT_FLOAT_EQ(geld(1), 1500) << c.naam;
        EXPECT_EQ(sp.verkoopdata[2], 0) << c.naam;
    }
}

}  // namespace
