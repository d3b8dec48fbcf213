// Many hosted games on loopback, of 3 to 6 joined clients playing random strategies, some of
// them dropping out mid-game and coming back under the same name with the seat's reconnect token:
// every game ends (a winner or the round limit), none stalls and none breaks a rule of the game
// state, which the runner checks at the start of every turn. Six games by default;
// KAVELRIJ_NETSOAK=200 plays 200.

#include "net/tafel.h"
#include "net/testklant.h"
#include "state/random.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

TEST(Netsoak, GespeeldeSpellenEindigenZonderVastlopenOfSchending) {
    const int spellen = qEnvironmentVariableIsSet("KAVELRIJ_NETSOAK")
                            ? std::clamp(qEnvironmentVariableIntValue("KAVELRIJ_NETSOAK"), 1, 1000)
                            : 6;
    static const char* const kNamen[] = {"Noor", "Daan", "Fenna", "Joris", "Lieke", "Bram"};
    Random keuze(2026);
    int weg = 0, terug = 0, winnaars = 0, rondegrens = 0;
    QElapsedTimer klok;
    klok.start();
    for (int i = 1; i <= spellen; ++i) {
        SCOPED_TRACE(i);
        Tafelopties o;
        o.spelers = 2 + keuze.draw(4);  // 3 to 6
        o.seed = uint64_t(1000 + i);
        o.maxRondes = 150;
        o.grenzen.handdrukMs = 1000;
        o.grenzen.halloMs = 1000;
        o.grenzen.antwoordMs = 3000;
        o.grenzen.terugkeerMs = 3000;
        o.grenzen.aanschuifMs = 10000;
        QStringList log;
        Tafel tafel(o, [&log](const QString& r) { log << r; });
        ASSERT_TRUE(tafel.luister(QHostAddress::LocalHost, 0));
        std::vector<std::unique_ptr<Testklant>> klanten;
        for (int p = 1; p <= o.spelers; ++p)
            klanten.push_back(std::make_unique<Testklant>(QLatin1String(kNamen[p - 1]),
                                                          tafel.poort(), kProtocolversie,
                                                          Strategie::willekeurig));
        // In every other game one client drops out at its 5th to 24th question and comes back.
        if (i % 2 == 0) {
            const size_t wie = size_t(keuze.draw(o.spelers) - 1);
            const int wanneer = 4 + keuze.draw(20);
            klanten[wie]->bijVraag = [&, wie, wanneer, poort = tafel.poort()](Testklant& k,
                                                                              const Vraag&) {
                if (k.vragen != wanneer) return;
                ++weg;
                k.antwoordt = false;
                k.sok.close();
                klanten.push_back(std::make_unique<Testklant>(
                    QLatin1String(kNamen[wie]), poort, kProtocolversie, Strategie::willekeurig));
                klanten.back()->sleutel = k.welkom->sleutel;
            };
        }
        const auto v = tafel.speelSpel(1);
        ASSERT_TRUE(v) << log.join(u'\n').toStdString();
        ASSERT_TRUE(v->afloop == Afloop::Winnaar || v->afloop == Afloop::Rondegrens)
            << "game " << i << ": " << v->schending.toStdString();
        EXPECT_EQ(tafel.weigeringen(), 0) << log.join(u'\n').toStdString();
        terug += int(log.filter(QStringLiteral("came back")).size());
        (v->afloop == Afloop::Winnaar ? winnaars : rondegrens) += 1;
    }
    // Every client that dropped out came back (one may have had too few questions to drop).
    EXPECT_EQ(terug, weg);
    EXPECT_GT(weg, 0);
    std::printf(
        "%d hosted games (%d won, %d at the round limit), %d of %d dropped clients back, %.1f s\n",
        spellen, winnaars, rondegrens, terug, weg, double(klok.elapsed()) / 1000.0);
}
