/*
 * Exercises StilScherm, the screen the simulation runner plays on without a user. Message boxes
 * are answered with Ok or Ja. Changed status lines, sounds, boxes and cards each go to a log
 * callback as one line. Timers wait in a queue until the loop takes them, and the new-game and
 * card windows finish as soon as they are shown. The fixture sets language and board 1, gives the
 * screen a log that collects lines, and hands it a Bediening whose tekstveld1 it reads as the
 * status line.
 */
#include "sim/stilscherm.h"
#include "engine/kansfonds.h"
#include "engine/nieuwspel.h"
#include "port/bediening.h"
#include "state/game.h"
#include "storage/instellingen.h"
#include "support/bordspel.h"

#include <gtest/gtest.h>

namespace {

struct StilFixture : ::testing::Test {
    StilFixture() {
        zetTaal(g, 1);
        zetBord(g, 1);
        scherm.zetLogboek([this](const QString& r) { log << r; });
        scherm.volg(&bed);
    }
    Game g;
    Bediening bed;
    // Declared after g, so g is already constructed when scherm takes it, because members are
    // initialised in declaration order.
    StilScherm scherm{g};
    QStringList log;
};

TEST_F(StilFixture, BoxesAreAnsweredAsAComputersTurnLeavesThem) {
    EXPECT_EQ(scherm.bericht(QStringLiteral("Oef!"), {}, Knoppen::Ok, Icoon::Waarschuwing),
              Antwoord::Ok);
    // Only boxes that offer a choice count as questions: the Ok box leaves vragen at 0, and the
    // two that follow bring it to 2.
    EXPECT_EQ(scherm.vragen, 0);
    EXPECT_EQ(scherm.bericht(QStringLiteral("Kies je voor de Kans-kaart?"), {}, Knoppen::JaNee,
                             Icoon::Vraag),
              Antwoord::Ja);
    EXPECT_EQ(
        scherm.bericht(QStringLiteral("Overschrijven?"), {}, Knoppen::JaNeeAnnuleer, Icoon::Vraag),
        Antwoord::Ja);
    EXPECT_EQ(scherm.vragen, 2);
    EXPECT_EQ(log, QStringList({QStringLiteral("box: Oef!"),
                                QStringLiteral("box: Kies je voor de Kans-kaart?"),
                                QStringLiteral("box: Overschrijven?")}));
}

TEST_F(StilFixture, TheLogKeepsTheOrderShownAndOneLinePerMessage) {
    bed.tekstveld1 = QStringLiteral("Anna is aan de beurt.");
    // The expected log shows speelaf writing the changed status line before its own sound line,
    // and bericht doing the same before the box.
    scherm.speelaf(QStringLiteral("Dobbelsteen.wav"), 10);
    scherm.vernieuw();  // the same line again: nothing new to log
    // Both the CR LF pair here and the plain newline in the box text turn into " / ", so each
    // message stays on one log line.
    bed.tekstveld1 = QStringLiteral("Twee\r\nregels");
    scherm.bericht(QStringLiteral("een\nbox"), {}, Knoppen::Ok, Icoon::Geen);
    scherm.kijkNaarRegel();
    EXPECT_EQ(log, QStringList({QStringLiteral("line: Anna is aan de beurt."),
                                QStringLiteral("sound: Dobbelsteen.wav"),
                                QStringLiteral("line: Twee / regels"),
                                QStringLiteral("box: een / box")}));
}

TEST_F(StilFixture, WithoutALogNothingIsWrittenAndAnswersStayTheSame) {
    // Built without zetLogboek, so nothing is collected; the file dialogs still return an empty
    // path and the colour dialog reports no choice.
    StilScherm stil(g);
    stil.volg(&bed);
    bed.tekstveld1 = QStringLiteral("x");
    stil.kijkNaarRegel();
    EXPECT_EQ(stil.bericht(QStringLiteral("?"), {}, Knoppen::JaNee, Icoon::Vraag), Antwoord::Ja);
    EXPECT_TRUE(stil.openBestand({}, {}).isEmpty());
    EXPECT_TRUE(stil.bewaarBestand({}, {}).isEmpty());
    EXPECT_FALSE(stil.kiesKleur(255));
}

TEST_F(StilFixture, TimersWaitForTheLoopOldestFirstAndOnce) {
    // neemTimer yields nothing while no timer is pending; a started timer is queued once until it
    // is taken, and stopTimer drops it from the queue.
    EXPECT_FALSE(scherm.neemTimer());
    scherm.startTimer(Timer::Computimer, 500);
    scherm.startTimer(Timer::Timer1, 200);
    scherm.startTimer(Timer::Computimer, 500);  // already running: still one tick
    EXPECT_TRUE(scherm.timerLoopt());
    EXPECT_EQ(scherm.neemTimer(), Timer::Computimer);
    EXPECT_EQ(scherm.neemTimer(), Timer::Timer1);
    EXPECT_FALSE(scherm.neemTimer());

    scherm.startTimer(Timer::Timer1, 200);
    scherm.stopTimer(Timer::Timer1);
    EXPECT_FALSE(scherm.timerLoopt());
}

TEST_F(StilFixture, TheNewGameWindowSeatsComputersWithDefaultNamesAndChosenRules) {
    const QString inst = g.inst.nieuwspelnaam[1];
    Huisregels regels{false, false};
    regels.stratenverdelen = true;
    regels.faillietbank = true;
    // Three seats, all expected to become computer players with default names and colours; only
    // the two rules set above end up as 1 in the game.
    scherm.zetTafel(3, regels, 1);
    Nieuwspel venster(g, scherm, [] {
        ADD_FAILURE() << "the runner must not write the settings file";
        return false;
    });
    scherm.toon(venster);
    EXPECT_TRUE(venster.gesloten);
    const Spel& s = g.spel;
    EXPECT_EQ(s.aantal(), 3);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(s.spelernaam[size_t(p)], standaardSpelernaam(p, 1));
        EXPECT_EQ(s.spelerkleur[size_t(p)], standaardKleur(p));
        EXPECT_EQ(s.computerspeler[size_t(p)], 1);
    }
    EXPECT_EQ(s.metpot, 0);
    EXPECT_EQ(s.hypotheekrente, 0);
    EXPECT_EQ(s.dubbelsalaris, 0);
    EXPECT_EQ(s.stratenverdelen, 1);
    EXPECT_EQ(s.onbeperktbouwen, 0);
    EXPECT_EQ(s.faillietbank, 1);
    EXPECT_EQ(s.wachtenmetbouwen, 0);
    // The remembered choices of the player are left as they were.
    EXPECT_EQ(g.inst.nieuwspelnaam[1], inst);
}

TEST_F(StilFixture, ACardIsLoggedAndClosedAtOnce) {
    g.spel.aantalspelers = QStringLiteral("2");
    g.spel.beurt = 1;
    g.spel.spelernaam[1] = QStringLiteral("Anna");
    g.spel.computerspeler[1] = 1;
    // Player 1 on square 8 draws from deck 1, whose order is 1..kKaarten with the pointer at 1, so
    // the first card is the one shown.
    g.spel.spelerplek[1] = 8;
    g.spel.kaartstapel = 1;
    for (int k = 1; k <= kKaarten; ++k)
        g.spel.kaartvolgorde[size_t(k)][1] = int16_t(k);
    g.spel.kaartwijzer[1] = 1;
    Kansfonds kaart(g, scherm);
    ASSERT_FALSE(kaart.label2.isEmpty());
    scherm.toon(kaart);
    EXPECT_TRUE(kaart.gesloten);
    // Showing the card closes it and resets kaartstapel to 0; its text is logged once through
    // alsLogregel, which leaves no newline in it.
    EXPECT_EQ(g.spel.kaartstapel, 0);
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0], QStringLiteral("card: ") + alsLogregel(kaart.label2));
    EXPECT_FALSE(log[0].contains(u'\n'));
}

}  // namespace
