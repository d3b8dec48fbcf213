/*
 * Checks how a split command line becomes a Simopties or a refusal, and that the usage text names
 * each option. Each good case starts from a default-constructed Simopties, applies its own edits,
 * and compares the whole struct with ==, so a field that is set but not expected also fails the
 * case. Each bad case expects no options and a message containing a given piece, usually the
 * option's name. The defaults test pins the starting point that every good case builds on.
 */
#include "sim/simopties.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Splits at single spaces and drops empty pieces, so "--rules=" stays one argument whose value is
// empty, and "--dice=" is refused as one argument too.
QStringList args(const char* regel) {
    return QString::fromUtf8(regel).split(u' ', Qt::SkipEmptyParts);
}

struct Goed {
    const char* naam;
    const char* regel;
    // Edits a default-constructed Simopties into the expected result, so the lambda names only the
    // fields the line changes.
    std::function<void(Simopties&)> verwacht;  // applied to the defaults
};

// An empty argument list must succeed and give the values that every Goed case below is measured
// against.
TEST(Simopties, DefaultsAreOneNewGameOfFourComputersWithPotAndInterest) {
    const SimoptiesLezing l = leesSimopties({});
    ASSERT_TRUE(l.opties) << l.fout.toStdString();
    const Simopties& o = *l.opties;
    EXPECT_EQ(o.spellen, 1);
    EXPECT_EQ(o.spelers, 4);
    // The seed is left unset here, which is a different state from the explicit "--seed 0" case
    // below.
    EXPECT_FALSE(o.seed);
    EXPECT_EQ(o.variant, 1);
    EXPECT_EQ(o.taal, 1);
    EXPECT_TRUE(o.regels.metpot);
    EXPECT_TRUE(o.regels.hypotheekrente);
    EXPECT_FALSE(o.regels.dubbelsalaris || o.regels.stratenverdelen || o.regels.onbeperktbouwen ||
                 o.regels.faillietbank || o.regels.wachtenmetbouwen);
    EXPECT_EQ(o.maxRondes, 1000);
    EXPECT_TRUE(o.laad.isEmpty());
    EXPECT_TRUE(o.dobbels.empty());
    EXPECT_FALSE(o.beurten);
    EXPECT_TRUE(o.bewaar.isEmpty());
    EXPECT_FALSE(o.log || o.stil || o.hulp);
}

// Each case is parsed on its own, and the result must equal the defaults with the case's edits
// applied.
TEST(Simopties, GoodCommandLines) {
    const Goed gevallen[] = {
        {"games", "--games 1000", [](Simopties& o) { o.spellen = 1000; }},
        {"games with =", "--games=7", [](Simopties& o) { o.spellen = 7; }},
        {"two players", "--players 2", [](Simopties& o) { o.spelers = 2; }},
        {"six players", "--players 6", [](Simopties& o) { o.spelers = 6; }},
        {"seed 0", "--seed 0", [](Simopties& o) { o.seed = 0; }},
        {"largest seed", "--seed 18446744073709551615",
         [](Simopties& o) { o.seed = 18446744073709551615ull; }},
        {"british board in english", "--variant 4 --language 2",
         [](Simopties& o) {
             o.variant = 4;
             o.taal = 2;
         }},
        {"american board", "--variant=6", [](Simopties& o) { o.variant = 6; }},
        {"seats set the number of players", "--seats standard,random,random",
         [](Simopties& o) {
             o.spelers = 3;
             o.stoelen = {Strategie::standaard, Strategie::willekeurig, Strategie::willekeurig};
         }},
        {"seats that agree with --players", "--players 2 --seats=random,standard",
         [](Simopties& o) {
             o.spelers = 2;
             o.stoelen = {Strategie::willekeurig, Strategie::standaard};
         }},
        {"seats with a saved game", "--load a.mp --seats random,random",
         [](Simopties& o) {
             o.laad = "a.mp";
             o.stoelen = {Strategie::willekeurig, Strategie::willekeurig};
         }},
        {"rotated seats", "--seats standard,random,random --rotate",
         [](Simopties& o) {
             o.spelers = 3;
             o.stoelen = {Strategie::standaard, Strategie::willekeurig, Strategie::willekeurig};
             o.draai = true;
         }},
        {"jobs", "--jobs 4", [](Simopties& o) { o.banen = 4; }},
        {"most jobs", "--jobs=256", [](Simopties& o) { o.banen = 256; }},
        {"a shard", "--games 8 --seed 1 --shard 2/8 --jobs 2",
         [](Simopties& o) {
             o.spellen = 8;
             o.seed = 1;
             o.deel = 2;
             o.delen = 8;
             o.banen = 2;
         }},
        {"the only shard", "--seed 0 --shard=1/1",
         [](Simopties& o) {
             // 1/1 is a shard that covers the whole run and still needs --seed.
             o.seed = 0;
             o.deel = o.delen = 1;
         }},
        {"merge of the files up to the next option", "--merge a.txt b.txt c --quiet",
         [](Simopties& o) {
             o.samenvoegen = {"a.txt", "b.txt", "c"};
             o.stil = true;
         }},
        {"merge of one file", "--quiet --merge=deel-1.txt",
         [](Simopties& o) {
             o.samenvoegen = {"deel-1.txt"};
             o.stil = true;
         }},
        {"belgian board", "--variant 2", [](Simopties& o) { o.variant = 2; }},
        {"own board", "--variant borden/dorp.mpv",
         [](Simopties& o) { o.variantbestand = "borden/dorp.mpv"; }},
        {"own board, capital extension", "--variant=DORP.MPV",
         [](Simopties& o) { o.variantbestand = "DORP.MPV"; }},
        {"rules replace the defaults", "--rules dubbelsalaris,faillietbank",
         [](Simopties& o) {
             o.regels = Huisregels::geen();
             o.regels.dubbelsalaris = true;
             o.regels.faillietbank = true;
         }},
        {"every rule",
         "--rules=metpot,hypotheekrente,dubbelsalaris,stratenverdelen,"
         "onbeperktbouwen,faillietbank,wachtenmetbouwen",
         [](Simopties& o) { o.regels = Huisregels{true, true, true, true, true, true, true}; }},
        {"no rules at all", "--rules=", [](Simopties& o) { o.regels = Huisregels::geen(); }},
        {"round limit", "--max-rounds 30", [](Simopties& o) { o.maxRondes = 30; }},
        {"dice", "--dice 3,4,6,6",
         [](Simopties& o) {
             o.dobbels = {3, 4, 6, 6};
         }},
        {"load", "--load stand.MP", [](Simopties& o) { o.laad = QStringLiteral("stand.MP"); }},
        {"turns and save", "--turns 12 --save uit",
         [](Simopties& o) {
             o.beurten = 12;
             o.bewaar = QStringLiteral("uit");
         }},
        {"no turns at all", "--turns 0", [](Simopties& o) { o.beurten = 0; }},
        {"load with board and language", "--load a.mp --variant 4 --language 2 --seed 3",
         [](Simopties& o) {
             o.laad = QStringLiteral("a.mp");
             o.variant = 4;
             o.taal = 2;
             o.seed = 3;
         }},
        {"log", "--log", [](Simopties& o) { o.log = true; }},
        {"quiet", "--quiet --games 5",
         [](Simopties& o) {
             o.stil = true;
             o.spellen = 5;
         }},
        {"help wins over the rest", "--players 9 --help", [](Simopties& o) { o.hulp = true; }},
    };
    for (const Goed& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const SimoptiesLezing l = leesSimopties(args(g.regel));
        ASSERT_TRUE(l.opties) << l.fout.toStdString();
        Simopties verwacht;
        g.verwacht(verwacht);
        // Compares the whole struct, so this relies on Simopties having operator==.
        EXPECT_EQ(*l.opties, verwacht);
        EXPECT_TRUE(l.fout.isEmpty());
    }
}

// One refused line and a piece that its message must contain.
struct Fout {
    const char* regel;
    const char* melding;  // a piece of the message that names what is wrong
};

TEST(Simopties, BadCommandLinesAreRefusedWithAMessageNamingTheOption) {
    // Limits shown by these cases: --seed accepts up to 2^64-1, so 18446744073709551616 and 0x10
    // are refused; variants 0, 3 and 5 are refused while 1, 2, 4 and 6 are accepted; rule names
    // are case-sensitive; --max-rounds 40000 is too high; dice faces 0 and 7 are refused; --shard
    // K/N needs --seed and at least N games; a repeated unknown option is reported as unknown, not
    // as given twice.
    const Fout gevallen[] = {
        {"--games 0", "--games"},
        {"--games -3", "--games"},
        {"--games x", "--games"},
        {"--games 1.5", "--games"},
        {"--games", "--games needs a value"},
        {"--players 1", "--players"},
        {"--players 7", "--players"},
        {"--players +4", "--players"},
        {"--seed -1", "--seed"},
        {"--seed 18446744073709551616", "--seed"},
        {"--seed 0x10", "--seed"},
        {"--variant 3", "--variant"},
        {"--variant 5", "--variant"},
        {"--variant 0", "--variant"},
        {"--variant dorp.txt", "--variant"},
        {"--variant .mpv", "--variant"},
        {"--language 0", "--language"},
        {"--language 3", "--language"},
        {"--rules metpot,bouwen", "bouwen"},
        {"--rules metpot,,faillietbank", "--rules"},
        {"--rules METPOT", "METPOT"},
        {"--max-rounds 0", "--max-rounds"},
        {"--max-rounds 40000", "--max-rounds"},
        {"--dice 3,7", "7"},
        {"--dice 3,,4", "--dice"},
        {"--dice 0", "0"},
        {"--dice=", "--dice"},
        {"--turns -1", "--turns"},
        {"--save out.mp", "--save needs --turns"},
        {"--save out.mp --turns 3 --games 2", "one game"},
        {"--load a.mp --players 3", "--players cannot go with --load"},
        {"--load a.mp --rules metpot", "--rules cannot go with --load"},
        {"--load=", "--load needs a file name"},
        {"--log --quiet", "--log and --quiet"},
        {"--seats standard,clever", "unknown strategy \"clever\" (known: standard, random"},
        {"--rotate", "--rotate needs --seats"},
        {"--games 4 --rotate --players 3", "--rotate needs --seats"},
        {"--seats random,standard --rotate=1", "--rotate takes no value"},
        {"--seats random,standard --rotate --rotate", "--rotate is given twice"},
        {"--seats random", "2 to 6 seats"},
        {"--seats random,random,random,random,random,random,random", "2 to 6 seats"},
        {"--seats random,,random", "unknown strategy \"\""},
        {"--seats=", "unknown strategy"},
        {"--players 4 --seats random,random", "--seats names 2 seats but --players asks for 4"},
        {"--jobs 0", "--jobs must be a whole number from 1 to 256"},
        {"--jobs 257", "--jobs must"},
        {"--jobs two", "--jobs must"},
        {"--jobs", "--jobs needs a value"},
        {"--seed 1 --shard 0/4 --games 4", "--shard must be K/N"},
        {"--seed 1 --shard 5/4 --games 8", "--shard must be K/N"},
        {"--seed 1 --shard 2", "--shard must be K/N"},
        {"--seed 1 --shard 1/0", "--shard must be K/N"},
        {"--seed 1 --shard /4", "--shard must be K/N"},
        {"--seed 1 --shard 1/-4", "--shard must be K/N"},
        {"--games 8 --shard 1/4", "--shard needs --seed"},
        {"--games 4 --seed 1 --shard 2/8", "--shard 2/8 needs --games 8 or more"},
        {"--seed 1 --turns 3 --save a.mp --shard 1/1", "--save cannot go with --shard"},
        {"--merge", "--merge needs the output files"},
        {"--merge --quiet", "--merge needs the output files"},
        {"--merge a.txt --games 3", "--merge goes with --quiet only, not with --games"},
        {"--jobs 2 --merge a.txt", "not with --jobs"},
        {"--log=1", "--log takes no value"},
        {"--games 2 --games 3", "--games is given twice"},
        {"--seed=1 --seed 2", "--seed is given twice"},
        {"--speed 3", "unknown option --speed"},
        {"games 3", "unknown option games"},
        {"--quit", "unknown option --quit"},
        {"--speed 1 --speed 1", "unknown option --speed"},
    };
    for (const Fout& f : gevallen) {
        SCOPED_TRACE(f.regel);
        const SimoptiesLezing l = leesSimopties(args(f.regel));
        // On refusal no options are returned, so a caller cannot go on with a half-read line.
        EXPECT_FALSE(l.opties);
        EXPECT_TRUE(l.fout.contains(QString::fromUtf8(f.melding))) << l.fout.toStdString();
    }
}

// Each of the 18 options that the tests above accept must appear in the usage text.
TEST(Simopties, UsageNamesEveryOption) {
    const QString gebruik = simGebruik();
    for (const char* optie :
         {"--games", "--players", "--seed", "--variant", "--language", "--rules", "--max-rounds",
          "--load", "--dice", "--turns", "--save", "--seats", "--rotate", "--log", "--quiet",
          "--jobs", "--shard", "--merge"})
        EXPECT_TRUE(gebruik.contains(QLatin1String(optie))) << optie;
}

}  // namespace
