// Whole games of computer players, from the first roll to the winner: the rules of the game
// state hold after every handover, and debt resolution never makes money out of nothing.

#include "engine/engine.h"
#include "engine/kansfonds.h"
#include "property/schuldregels.h"
#include "state/game.h"
#include "state/invarianten.h"
#include "state/random.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Totals of one game, read after `speel` returns.
struct Uitslag {
    bool winnaar = false;
    int ronden = 0;
    int faillissementen = 0;
    int geldnood = 0;
    int weggegeven = 0;  // debts settled with property
};

// One full game of computer players. `map_`, `g_`, `scherm_` and `random_` are declared before
// `e_`, so they exist when the engine is built from them.
class Partij {
  public:
    Partij(uint64_t zaad, int spelers) : random_(zaad) {
        zetTaal(g_, 1);
        zetBord(g_, 1);
        g_.inst.geldfactor = 1;
        g_.inst.pionlopen = 0;
        g_.inst.computerpionlopen = zaad % 3 == 0 ? 1 : 0;
        g_.inst.computersnel = 1;
        // Points the program path at the temporary directory, so whatever the game writes lands
        // there and is removed with `map_`.
        g_.prog.programmapad = map_.path() + u'/';
        e_.zetKnopCaptions();
        // When the new-game window opens, it fills in computer players and the house rules for
        // this seed. For example, seed 13 (binary 1101) has a pot, no interest, unlimited building
        // and waiting with building, without double salary.
        scherm_.vensterActies[Venster::Nieuwspel] = [this, zaad, spelers](VensterModel&) {
            Spel& sp = g_.spel;
            sp.aantalspelers = QString::number(spelers);
            for (int p = 1; p <= spelers; ++p) {
                sp.spelernaam[size_t(p)] = QStringLiteral("Computer %1").arg(p);
                // With at most six players, the colour goes up to 0xC0C0C0, and no channel
                // overflows into the next.
                sp.spelerkleur[size_t(p)] = 0x202020 * p;
                sp.computerspeler[size_t(p)] = 1;
            }
            // The house rules vary from game to game.
            sp.metpot = int16_t(zaad & 1);
            sp.hypotheekrente = int16_t((zaad >> 1) & 1);
            sp.onbeperktbouwen = int16_t((zaad >> 2) & 1);
            sp.faillietbank = int16_t(zaad % 7 == 0);
            sp.wachtenmetbouwen = int16_t((zaad >> 3) & 1);
            sp.stratenverdelen = int16_t(zaad % 5 == 0);
            sp.dubbelsalaris = int16_t((zaad >> 4) & 1);
        };
        // Each chance or community card window is confirmed at once, so no game waits for input.
        scherm_.vensterActies[Venster::Kansfonds] = [](VensterModel& m) {
            static_cast<Kansfonds&>(m).okClick();
        };
        // The engine reports the start and end of each debt resolution, so wealth can be compared
        // across it.
        e_.geldnood().waarnemer = [this](bool begin) { waarneem(begin); };
    }

    Uitslag speel(int maxRonden) {
        e_.nieuwpotje();
        Uitslag u;
        // Timer1 goes first whenever it fires. If neither timer fires, the game has stalled and is
        // reported. A test failure also ends the loop, so one broken game does not pile up errors.
        for (int tik = 0; tik < 2000000; ++tik) {
            if (g_.spel.spelbezig == 0 || g_.spel.ronde > maxRonden) break;
            if (scherm_.vuur(Timer::Timer1)) {
                e_.timer1Timer();
                continue;
            }
            if (!scherm_.vuur(Timer::Computimer)) {
                ADD_FAILURE() << "the game stopped in round " << g_.spel.ronde;
                break;
            }
            e_.computimerTimer();
            // Each settlement with property shows a text containing this phrase, and each one is
            // counted once before the screen is cleared.
            for (const QString& t : scherm_.teksten())
                if (t.contains(QStringLiteral("kan niet betalen. Daarom geeft"))) ++u.weggegeven;
            scherm_.wis();
            // The game state is checked only while a game is running, not after it has ended.
            if (g_.spel.spelbezig == 1) controleer();
            if (::testing::Test::HasFailure()) break;
        }
        // A winner means the game stopped with one player left; a game cut off at the round cap
        // has none.
        u.winnaar = g_.spel.spelbezig == 0 && g_.spel.aantal() == 1;
        u.ronden = g_.spel.ronde;
        u.faillissementen = faillissementen_;
        u.geldnood = geldnood_;
        return u;
    }

    const Game& game() const { return g_; }

  private:
    // Checked after every computer tick: no rule broken, no debt mode open, no negative cash, no
    // trade marks left, a debt only while the player's cash is short of it, exactly one of the two
    // timers running, and no debt resolution half done. Failing assertions return only from here;
    // `speel` stops on HasFailure.
    void controleer() {
        const Spel& sp = g_.spel;
        const auto schending = schendingVan(g_);
        // The message is evaluated only when the assertion fails, that is, when a violation is
        // present, so the dereference always has a value.
        ASSERT_FALSE(schending.has_value()) << schending->toStdString();
        ASSERT_EQ(sp.schuldmodus, 0);
        ASSERT_EQ(sp.ruilstand[4], 0);
        for (int p = 1; p <= sp.aantal(); ++p)
            ASSERT_GE(sp.spelergeld[size_t(p)], 0) << "player " << p;
        for (int s = 1; s <= kVelden; ++s)
            ASSERT_EQ(sp.ruilmerk[s], 0);
        if (sp.schuld != 0) {
            ASSERT_LT(sp.spelergeld[size_t(sp.beurt)], float(sp.schuld));
        }
        ASSERT_NE(scherm_.loopt(Timer::Timer1), scherm_.loopt(Timer::Computimer));
        ASSERT_FALSE(bezig_);
    }

    void waarneem(bool begin) {
        // `vermogen` is taken on both calls. A start records it with the player count; an end
        // compares the two.
        const double nu = vermogen(g_);
        if (begin) {
            ASSERT_FALSE(bezig_) << "debt resolution started twice";
            bezig_ = true;
            voor_ = nu;
            spelersVoor_ = g_.spel.aantal();
            ++geldnood_;
            return;
        }
        ASSERT_TRUE(bezig_);
        bezig_ = false;
        // Float cash picks up tiny errors; the pot rounds a bankrupt's money to whole units.
        if (g_.spel.aantal() == spelersVoor_) {
            EXPECT_NEAR(nu, voor_, 0.01) << "round " << g_.spel.ronde;
        } else {
            // A player fewer means a bankruptcy. Wealth may leave the game, but it may grow by at
            // most the half unit of rounding.
            ++faillissementen_;
            EXPECT_LE(nu, voor_ + 0.51) << "round " << g_.spel.ronde;
        }
    }

    QTemporaryDir map_;
    Game g_;
    FakeScherm scherm_;
    Random random_;
    Engine e_{g_, scherm_, random_};
    bool bezig_ = false;
    double voor_ = 0;
    int spelersVoor_ = 0;
    int faillissementen_ = 0;
    int geldnood_ = 0;
};

TEST(Partijen, ComputerGamesEndWithAWinnerOrReachTheRoundCap) {
    constexpr int kRondeMax = 400;
    int winnaars = 0, faillissementen = 0, geldnood = 0, weggegeven = 0;
    for (uint64_t zaad = 1; zaad <= 60; ++zaad) {
        // Seeds 1 to 60 give 2 to 6 players, in turn.
        const int spelers = 2 + int(zaad % 5);
        SCOPED_TRACE("seed " + std::to_string(zaad) + ", " + std::to_string(spelers) + " players");
        Partij partij(zaad, spelers);
        const Uitslag u = partij.speel(kRondeMax);
        // After the first failing game the test stops, so later seeds add no errors.
        if (::testing::Test::HasFailure()) return;
        EXPECT_TRUE(u.winnaar || u.ronden > kRondeMax);
        if (u.winnaar) {
            // A game with a winner has gone through one bankruptcy for every other player.
            EXPECT_EQ(u.faillissementen, spelers - 1);
            EXPECT_TRUE(partij.game().spel.spelernaam[1].startsWith("Computer"));
        }
        winnaars += u.winnaar;
        faillissementen += u.faillissementen;
        geldnood += u.geldnood;
        weggegeven += u.weggegeven;
    }
    // Without trades many games stall once every square is sold and no group is complete; the
    // rest run to a winner, through every way out of debt.
    EXPECT_GT(winnaars, 20);
    EXPECT_GT(faillissementen, 50);
    EXPECT_GT(weggegeven, 10);
    EXPECT_GT(geldnood, faillissementen + weggegeven);
    std::printf(
        "[   INFO   ] %d of 60 games won; %d bankruptcies, %d debts settled with property, "
        "%d debt resolutions in all\n",
        winnaars, faillissementen, weggegeven, geldnood);
}

}  // namespace
