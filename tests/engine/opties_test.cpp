// The options window: its captions, the controls as it opens, the own currency symbol and its
// checks, OK and Cancel; and through the menu, the settings file and the options taking effect
// at once.

#include "engine/opties.h"

#include "engine/standrijen.h"
#include "storage/instellingen.h"
#include "storage/linefile.h"
#include "support/bordspel.h"
#include "support/qtprint.h"
#include "tafel.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// This fixture drives the options window on its own: Dutch texts and board 1, a FakeScherm for
// messages, and a counter of how often the window asked to save.
struct OptiesModel : ::testing::Test {
    Game g;
    FakeScherm s;
    int geschreven = 0;

    void SetUp() override {
        zetTaal(g, 1);
        zetBord(g, 1);
    }
    // Each call builds a fresh window from the current g.inst. The save callback counts its calls
    // and reports success, so tests can check that OK writes exactly once and that Cancel or a
    // refusal writes nothing.
    Opties open() {
        return Opties(g, s, [this] {
            ++geschreven;
            return true;
        });
    }
};

TEST_F(OptiesModel, CaptionsComeFromTheLanguageInForce) {
    struct Geval {
        int taal;
        QString titel, check1, check6, ok, annuleer;
    };
    const Geval gevallen[] = {
        {1, "Instellingen", "Pionnen lopen over het speelbord",
         "Straatnaam weergeven bij aanraken door muis", "OK", "Annuleren"},
        {2, "Preferences", "Players move step by step", "Show property names with mouse", "OK",
         "Cancel"},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.taal);
        zetTaal(g, geval.taal);
        // Dutch is paired with board 1 and English with board 4.
        zetBord(g, geval.taal == 1 ? 1 : 4);
        const Opties o = open();
        EXPECT_EQ(o.soort(), Venster::Opties);
        EXPECT_EQ(o.venstertitel, geval.titel);
        EXPECT_EQ(o.check1, geval.check1);
        EXPECT_EQ(o.check6, geval.check6);  // formatted: the board's word for its squares
        EXPECT_EQ(o.command1, geval.ok);
        EXPECT_EQ(o.command2, geval.annuleer);
        // Every other caption is its line of the table, unformatted.
        const std::pair<const QString*, int> regels[] = {
            {&o.check2, 364}, {&o.label1, 365}, {&o.check4, 366},  {&o.label2, 367},
            {&o.check5, 368}, {&o.label3, 369}, {&o.option1, 370}, {&o.option2, 371},
            {&o.check7, 372}, {&o.check3, 373}};
        // Each caption must match its line and must not be empty, so a line missing from both
        // sides cannot pass by comparing empty with empty.
        for (const auto& [caption, regel] : regels) {
            EXPECT_EQ(*caption, g.taal.regel(regel)) << regel;
            EXPECT_FALSE(caption->isEmpty()) << regel;
        }
    }
}

// Interval values become slider positions clamped to 0..10, with steps of 100 for walking and 300
// for the computer. For example, walking 200 and 201 both give 8, computer 500 gives 9, anything
// up to 1 gives 10, and anything from 1001 (3001) gives 0.
TEST_F(OptiesModel, SlidersStandForTheIntervalsAndTheVolume) {
    struct Geval {
        int loopinterval, slider1, computerinterval, slider2;
    };
    // Positions from the options as the window opens, clamped to the slider for values a
    // settings file may hold but the slider cannot show.
    const Geval gevallen[] = {
        {200, 8, 500, 9},   {1, 10, 1, 10},      {1001, 0, 3001, 0},
        {99, 10, 299, 10},  {100, 9, 300, 9},    {950, 1, 2999, 1},
        {5000, 0, 9000, 0}, {-50, 10, -300, 10}, {201, 8, 301, 9},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.loopinterval);
        g.inst.loopinterval = int16_t(geval.loopinterval);
        g.inst.computerinterval = int16_t(geval.computerinterval);
        const Opties o = open();
        EXPECT_EQ(o.slider1, geval.slider1);
        EXPECT_EQ(o.slider2, geval.slider2);
    }
    // And back on OK: the fastest steps every millisecond, the slowest every 1001 (3001).
    const std::array<std::array<int, 3>, 4> terug = {
        {{0, 1001, 3001}, {10, 1, 1}, {8, 201, 601}, {9, 101, 301}}};
    // Positions map back to one value each. Position 8 gives 201 and 601, so opening at 200 and
    // pressing OK does not return 200.
    for (const auto& [positie, loop, computer] : terug) {
        EXPECT_EQ(Opties::loopintervalVan(positie), loop) << positie;
        EXPECT_EQ(Opties::computerintervalVan(positie), computer) << positie;
    }
    for (int volume : {0, 4, 10}) {
        g.inst.volume = volume;
        EXPECT_EQ(open().slider3, volume);
    }
    // A volume outside the slider's range is clamped to 10.
    g.inst.volume = 37;  // a damaged file: the slider shows its end
    EXPECT_EQ(open().slider3, 10);
}

// The start-up values 200 and 500 open at positions 8 and 9. Those positions map back to 201 and
// 301, so pressing OK alone changes both values.
TEST_F(OptiesModel, TheStartUpDefaultsComeBackOneMillisecondSlowerAfterOk) {
    g.inst.loopinterval = 200;
    g.inst.computerinterval = 500;
    Opties o = open();
    o.command1Click();
    EXPECT_TRUE(o.gesloten);
    EXPECT_EQ(g.inst.loopinterval, 201);
    EXPECT_EQ(g.inst.computerinterval, 301);
}

// "f" selects Gulden and "€" selects Euro, both with an empty own-symbol box. Any other symbol
// selects Eigen and is shown in text1. A geldfactor of 100 ticks maalHonderd, and 1 leaves it
// clear.
TEST_F(OptiesModel, TheCurrencyButtonsFollowTheSymbolInForce) {
    struct Geval {
        QString valuta;
        Opties::Valuta knop;
        QString text1;
    };
    const Geval gevallen[] = {
        {"f", Opties::Valuta::Gulden, ""},   {"\u20ac", Opties::Valuta::Euro, ""},
        {"$", Opties::Valuta::Eigen, "$"},   {"\u00a3", Opties::Valuta::Eigen, "\u00a3"},
        {"Fr", Opties::Valuta::Eigen, "Fr"},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.valuta.toStdString());
        g.inst.valuta = geval.valuta;
        const Opties o = open();
        EXPECT_EQ(o.valuta, geval.knop);
        EXPECT_EQ(o.text1, geval.text1);
    }
    for (int factor : {1, 100}) {
        g.inst.geldfactor = int16_t(factor);
        EXPECT_EQ(open().maalHonderd, factor == 100);
    }
}

// OK copies every control into g.inst and saves once. Cleared boxes become 0, maalHonderd off
// gives geldfactor 1, slider1 3 gives 701, slider2 7 gives 901, slider3 is stored as the volume,
// and Euro stores "€".
TEST_F(OptiesModel, OkStoresEveryControl) {
    Opties o = open();
    o.pionlopen = false;
    o.computerpionlopen = false;
    o.eigenaartonen = false;
    o.computersnel = false;
    o.geluid = false;
    o.straatnaamtonen = false;
    o.maalHonderd = false;
    o.slider1 = 3;
    o.slider2 = 7;
    o.slider3 = 2;
    o.valuta = Opties::Valuta::Euro;
    o.command1Click();
    EXPECT_TRUE(o.gesloten);
    EXPECT_EQ(geschreven, 1);
    const Instellingen& in = g.inst;
    EXPECT_EQ(in.pionlopen, 0);
    EXPECT_EQ(in.computerpionlopen, 0);
    EXPECT_EQ(in.eigenaartonen, 0);
    EXPECT_EQ(in.computersnel, 0);
    EXPECT_EQ(in.geluid, 0);
    EXPECT_EQ(in.straatnaamtonen, 0);
    EXPECT_EQ(in.geldfactor, 1);
    EXPECT_EQ(in.loopinterval, 701);
    EXPECT_EQ(in.computerinterval, 901);
    EXPECT_EQ(in.volume, 2);
    EXPECT_EQ(in.valuta, "\u20ac");

    // And every box ticked again.
    Opties terug = open();
    EXPECT_FALSE(terug.pionlopen);
    terug.pionlopen = terug.computerpionlopen = terug.eigenaartonen = terug.computersnel = true;
    terug.geluid = terug.straatnaamtonen = terug.maalHonderd = true;
    terug.valuta = Opties::Valuta::Gulden;
    terug.command1Click();
    EXPECT_EQ(geschreven, 2);
    for (int16_t optie : {in.pionlopen, in.computerpionlopen, in.eigenaartonen, in.computersnel,
                          in.geluid, in.straatnaamtonen})
        EXPECT_EQ(optie, 1);
    EXPECT_EQ(in.geldfactor, 100);
    EXPECT_EQ(in.valuta, "f");
}

// Typing a symbol switches the buttons to Eigen at once, before OK.
TEST_F(OptiesModel, TypingASymbolPicksTheOwnCurrency) {
    g.inst.valuta = "f";
    Opties o = open();
    ASSERT_EQ(o.valuta, Opties::Valuta::Gulden);
    o.text1Change("  Fr ");
    EXPECT_EQ(o.valuta, Opties::Valuta::Eigen);
    o.command1Click();
    EXPECT_TRUE(o.gesloten);
    EXPECT_EQ(g.inst.valuta, "Fr");  // trimmed of its blanks
}

// A bad own symbol is refused on OK with one OK-button message titled with the board title. The
// window stays open, and nothing is stored or saved, not even the other changed controls.
// Correcting the symbol to "Fr" and pressing OK again stores both the symbol and the earlier sound
// change.
TEST_F(OptiesModel, AnOwnSymbolThatCannotBeTheCurrencyIsRefusedAndNothingChanges) {
    struct Geval {
        const char* naam;
        QString symbool;
        QString melding;  // empty: the words of the message do not matter, only that it came
    };
    const QString leeg = "Vul een valuta in.";
    const QString lang = "Een valuta mag niet langer zijn dan twee tekens.";
    // Length is counted after trimming: "    " counts as empty, and " a b " becomes "a b", which
    // has three characters.
    const Geval gevallen[] = {
        {"empty", "", leeg},
        {"blank", "    ", leeg},
        {"three letters", "EUR", lang},
        {"three with blanks inside", " a b ", lang},
        {"outside the file's characters", "\u20bd", {}},
        {"a character of two halves", QString::fromUcs4(U"\U0001F4B0"), {}},
        {"a control character", "a\x01", {}},
    };
    // Each case resets the symbol, the sound, the messages and the save counter, so no case leaks
    // into the next.
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        g.inst.valuta = "f";
        g.inst.geluid = 1;
        s.wis();
        geschreven = 0;
        Opties o = open();
        o.geluid = false;  // a change that must not be stored either
        o.text1Change(geval.symbool);
        o.command1Click();
        EXPECT_FALSE(o.gesloten);
        EXPECT_EQ(geschreven, 0);
        EXPECT_EQ(g.inst.valuta, "f");
        EXPECT_EQ(g.inst.geluid, 1);
        ASSERT_EQ(s.berichten.size(), 1u);
        if (!geval.melding.isEmpty()) {
            EXPECT_EQ(s.berichten[0].tekst, geval.melding);
        }
        EXPECT_EQ(s.berichten[0].knoppen, Knoppen::Ok);
        EXPECT_EQ(s.berichten[0].titel, g.bord.titel);
        // The window stays as the player left it, so a corrected symbol goes through.
        EXPECT_EQ(o.text1, geval.symbool);
        o.text1Change("Fr");
        o.command1Click();
        EXPECT_TRUE(o.gesloten);
        EXPECT_EQ(g.inst.valuta, "Fr");
        EXPECT_EQ(g.inst.geluid, 0);
    }
}

TEST_F(OptiesModel, TheRefusalNamesTheCharactersTheFileCannotHold) {
    Opties o = open();
    EXPECT_EQ(o.valutaFout("\u20bd"),
              "De valuta kan niet worden bewaard met \u201c\u20bd\u201d. Kies andere tekens.");
    EXPECT_EQ(o.valutaFout("a\t"),
              "De valuta kan niet worden bewaard met U+0009. Kies andere "
              "tekens.");
    // What the file can hold passes: Windows-1252's own signs, and a question mark.
    for (const char* goed : {"$", "\u20ac", "\u00a3", "\u00a5", "Fr", "?", "kr", "\u0192"})
        EXPECT_EQ(o.valutaFout(QString::fromUtf8(goed)), "") << goed;
    zetTaal(g, 2);
    EXPECT_EQ(open().valutaFout("\u20bd"),
              "The currency cannot be saved with \u201c\u20bd\u201d. Please choose other "
              "characters.");
}

// Cancel after changing every control stores and saves nothing. The settings are compared line by
// line through instellingenRegels, with the same "v" on both sides so the version plays no part.
// sluitOnbekeken behaves the same way.
TEST_F(OptiesModel, CancelAfterChangingEveryControlKeepsEveryOption) {
    const Instellingen voor = g.inst;
    Opties o = open();
    o.pionlopen = !o.pionlopen;
    o.computerpionlopen = !o.computerpionlopen;
    o.eigenaartonen = !o.eigenaartonen;
    o.computersnel = !o.computersnel;
    o.geluid = !o.geluid;
    o.straatnaamtonen = !o.straatnaamtonen;
    o.maalHonderd = !o.maalHonderd;
    o.slider1 = 0;
    o.slider2 = 0;
    o.slider3 = 0;
    o.text1Change("$");
    o.command2Click();
    EXPECT_TRUE(o.gesloten);
    EXPECT_EQ(geschreven, 0);
    EXPECT_EQ(instellingenRegels(g.inst, "v"), instellingenRegels(voor, "v"));
    EXPECT_TRUE(s.berichten.empty());

    // Closing it unwatched is a cancel too.
    Opties onbekeken = open();
    onbekeken.geluid = !onbekeken.geluid;
    onbekeken.sluitOnbekeken();
    EXPECT_TRUE(onbekeken.gesloten);
    EXPECT_EQ(geschreven, 0);
    EXPECT_EQ(instellingenRegels(g.inst, "v"), instellingenRegels(voor, "v"));
}

// --- Through the menu --------------------------------------------------------------------

struct OptiesMenu : ::testing::Test {
    Tafel t;
    // What the player does in the window while it is open.
    void bijOpenen(std::function<void(Opties&)> doe) {
        t.scherm.vensterActies[Venster::Opties] = [doe](VensterModel& m) {
            doe(static_cast<Opties&>(m));
        };
    }
    // The file name is appended directly, so programmapad must end with a separator.
    QString ini() const { return t.g.prog.programmapad + "kavelrij.ini"; }
};

TEST_F(OptiesMenu, OkWritesTheWholeSettingsFileAndCancelLeavesItAlone) {
    bijOpenen([](Opties& o) {
        o.slider1 = 5;
        o.text1Change(" $ ");
        o.command2Click();
    });
    t.engine.menuinstellingenClick();
    ASSERT_EQ(t.scherm.vensters.size(), 1u);
    EXPECT_EQ(t.scherm.vensters[0], Venster::Opties);
    EXPECT_FALSE(QFile::exists(ini()));
    EXPECT_EQ(t.g.inst.valuta, "f");

    bijOpenen([](Opties& o) {
        o.slider1 = 5;
        o.maalHonderd = true;
        o.text1Change(" $ ");
        o.command1Click();
    });
    t.engine.menuinstellingenClick();
    const auto regels = readLineFile(ini());
    ASSERT_TRUE(regels);
    EXPECT_EQ(*regels, instellingenRegels(t.g.inst, t.g.prog.versie));
    EXPECT_EQ(regels->size(), 70);
    EXPECT_EQ(regels->at(9), " 501 ");
    EXPECT_EQ(regels->at(13), "$");
    EXPECT_EQ(regels->at(14), " 100 ");
}

// The menu opens nothing while a pawn walks: pionlopen 1 makes the throw walk, and after five
// timer firings it is still walking. It still opens nothing with looppositie reset to 0 and the
// turn given to Robo.
TEST_F(OptiesMenu, TheMenuWaitsWhileAPawnWalksOrAComputerPlays) {
    t.zitplaatsen = {{"Anna"}, {"Robo", true}};
    t.g.inst.pionlopen = 1;
    t.start();
    t.gooi(2, 3);
    ASSERT_TRUE(t.engine.lopend());
    t.engine.menuinstellingenClick();
    EXPECT_TRUE(t.scherm.vensters.empty());
    t.vuurAlles(5);  // still walking: only the first steps
    t.g.frm.looppositie = 0;
    t.sp.beurt = 2;  // the computer's turn
    t.engine.menuinstellingenClick();
    EXPECT_TRUE(t.scherm.vensters.empty());
}

// Player 1 is set on square 0 with celbeurten 0, so koopja offers "F 50 betalen". Switching to
// Euro with maalHonderd rewrites that caption at once to "€ 5.000 betalen" (50 × 100), and the
// money in the standings changes with it, while paying still takes 50.
TEST_F(OptiesMenu, SumsFollowANewCurrencyAtOnceTheJailFineIncluded) {
    t.start();
    t.sp.spelerplek[1] = 0;
    t.sp.celbeurten[1] = 0;
    t.sp.beurt = 2;
    t.engine.volgendeknopClick();
    ASSERT_EQ(t.sp.beurt, 1);
    ASSERT_EQ(t.knop(Knop::koopja).caption, "F 50 betalen");  // a sentence starts capitalised
    const QString naam = t.bed().knop(Knop::gooiknop).caption;

    bijOpenen([](Opties& o) {
        o.valuta = Opties::Valuta::Euro;
        o.maalHonderd = true;
        o.command1Click();
    });
    t.engine.menuinstellingenClick();
    EXPECT_EQ(t.knop(Knop::koopja).caption, "\u20ac 5.000 betalen");
    EXPECT_EQ(t.bed().knop(Knop::gooiknop).caption, naam);  // captions without sums stay
    EXPECT_EQ(standrijen(t.g)[1].geld, t.geld(t.sp.spelergeld[1]));
    EXPECT_TRUE(standrijen(t.g)[1].geld.startsWith("\u20ac "));
    // The fine is still paid in the board's own money.
    const float voor = t.sp.spelergeld[1];
    t.engine.koopjaClick();
    EXPECT_EQ(t.sp.spelergeld[1], voor - 50);

    // A caption that holds no fine is left as it is.
    t.knop(Knop::koopja).caption = "iets anders";
    bijOpenen([](Opties& o) {
        o.valuta = Opties::Valuta::Gulden;
        o.command1Click();
    });
    t.engine.menuinstellingenClick();
    EXPECT_EQ(t.knop(Knop::koopja).caption, "iets anders");
}

// New speeds apply to the game already running. slider1 6 sets Timer1 to 401 for Anna's walk, and
// slider2 2 sets Computimer to 2401. Robo's pawn jumps without walking because computerpionlopen
// is off.
TEST_F(OptiesMenu, SpeedsTakeEffectAtOnce) {
    t.zitplaatsen = {{"Anna"}, {"Robo", true}};
    t.start();
    ASSERT_EQ(t.g.inst.computersnel, 1);
    bijOpenen([](Opties& o) {
        o.pionlopen = true;
        o.computerpionlopen = false;
        o.slider1 = 6;
        o.slider2 = 2;
        o.command1Click();
    });
    t.engine.menuinstellingenClick();
    t.gooi(1, 2);
    EXPECT_EQ(t.scherm.timers[Timer::Timer1], 401);  // Anna's pawn walks at the new pace
    t.vuurAlles();
    ASSERT_EQ(t.sp.spelerplek[1], 4);
    ASSERT_FALSE(t.engine.lopend());
    // Robo jumps, and waits the new interval before he hands the dice on.
    t.random.queueDice({1, 3});
    t.engine.volgendeknopClick();
    ASSERT_EQ(t.sp.beurt, 2);
    EXPECT_EQ(t.sp.spelerplek[2], 5);
    EXPECT_FALSE(t.scherm.loopt(Timer::Timer1));
    EXPECT_EQ(t.scherm.timers[Timer::Computimer], 2401);
}

// Switching sound off silences the dice and the tax square at once, and switching it on plays both
// again. Each round puts player 1 back on square 1 through geefBeurt, so the next round repeats
// the same throw from the same square.
TEST_F(OptiesMenu, SoundGoesOffAndOnAtOnce) {
    t.start();
    for (bool aan : {false, true}) {
        SCOPED_TRACE(aan);
        bijOpenen([aan](Opties& o) {
            o.geluid = aan;
            o.command1Click();
        });
        t.engine.menuinstellingenClick();
        t.scherm.geluiden.clear();
        t.gooi(1, 3);  // the dice, and the tax square
        t.vuurAlles();
        if (aan) {
            EXPECT_EQ(t.scherm.geluiden, QStringList({"Dobbelsteen.wav", "Belasting.wav"}));
        } else {
            EXPECT_TRUE(t.scherm.geluiden.isEmpty());
        }
        t.sp.spelerplek[1] = 1;
        t.geefBeurt(1, 1);
    }
}

}  // namespace
