// A hosted table on loopback with clients in the same process: honest clients play the very game
// a local run plays, and hostile ones (answers for another seat, out of turn, out of range, too
// large, not JSON, a connection that never finishes its handshake) are refused while the game
// goes on unharmed. Every wait is bounded by the table's own limits, kept short here.

#include "net/tafel.h"
#include "net/klant.h"
#include "net/testklant.h"
#include "property/bouwregels.h"
#include "state/bordregels.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

// Short limits, so a test that goes wrong ends within seconds.
Tafelopties snelleTafel(int spelers, std::vector<std::pair<int, Strategie>> computers,
                        uint64_t seed = 6) {
    Tafelopties o;
    o.seed = seed;
    o.spelers = spelers;
    o.computers = std::move(computers);
    o.maxRondes = 80;
    o.grenzen.handdrukMs = 500;
    o.grenzen.halloMs = 500;
    o.grenzen.antwoordMs = 3000;
    o.grenzen.terugkeerMs = 1500;
    o.grenzen.aanschuifMs = 5000;
    return o;
}

// The same game played locally by computers only.
Spelverslag lokaal(int spelers, uint64_t seed, int maxRondes) {
    const auto basis = basisSpel(1, 1);
    Simspel spel(*basis, seed, {});
    spel.nieuw(spelers, Huisregels{});
    return spel.speel(maxRondes);
}

class TafelTest : public ::testing::Test {
  protected:
    void open(Tafelopties o) {
        tafel = std::make_unique<Tafel>(std::move(o), [this](const QString& r) {
            log << r;
            if (qEnvironmentVariableIsSet("KAVELRIJ_NETLOG"))
                fprintf(stderr, "%s\n", qPrintable(r));
        });
        ASSERT_TRUE(tafel->luister(QHostAddress::LocalHost, 0));
    }
    std::unique_ptr<Tafel> tafel;
    QStringList log;
};

}  // namespace

TEST_F(TafelTest, EerlijkeKlantenSpelenHetSpelDatLokaalGespeeldWordt) {
    for (uint64_t seed : {6u, 21u}) {
        SCOPED_TRACE(seed);
        open(snelleTafel(3, {{1, Strategie::standaard}}, seed));
        Testklant max(QStringLiteral("Max"), tafel->poort());
        Testklant sofie(QStringLiteral("Sofie"), tafel->poort());
        // The questions put in words (a card's choice, an offer) come with their words.
        QStringList woorden;
        const auto noteer = [&](Testklant&, const Vraag& vr) {
            if (vr.soort == Vraagsoort::kiestKans || vr.soort == Vraagsoort::kooptStraat ||
                vr.soort == Vraagsoort::neemtBezitAan)
                woorden << vr.tekst;
        };
        max.bijVraag = noteer;
        sofie.bijVraag = noteer;
        const auto v = tafel->speelSpel(1);
        ASSERT_TRUE(v);
        ASSERT_FALSE(woorden.isEmpty());
        for (const QString& w : woorden)
            EXPECT_FALSE(w.trimmed().isEmpty());
        const Spelverslag l = lokaal(3, seed, 80);
        EXPECT_EQ(v->afloop, l.afloop);
        EXPECT_EQ(v->winnaar, l.winnaar);
        EXPECT_EQ(v->ronde, l.ronde);
        EXPECT_GT(max.vragen, 0);
        EXPECT_GT(sofie.vragen, 0);
        EXPECT_EQ(tafel->weigeringen(), 0) << log.join(u'\n').toStdString();
        ASSERT_TRUE(wachtOp(2000, [&] { return !max.uitslag.isEmpty(); }));
        EXPECT_TRUE(max.uitslag.startsWith(QStringLiteral("game 1 seed %1: ").arg(seed)));
    }
}

namespace {

// The mix a seat's seed was once made with: splitmix64 of the seed plus a step per player number.
uint64_t splitmix(uint64_t zaad, int p) {
    uint64_t z = zaad + 0x9e3779b97f4a7c15ULL * uint64_t(p + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// That mix undone, step by step: the seed a seat's seed would come from, were it made so. Every
// step can be undone, which is why a seat's seed made that way gives the game's seed away.
uint64_t ontmix(uint64_t z, int p) {
    const auto terugschuif = [](uint64_t x, int s) {
        uint64_t y = x;
        for (int i = 0; i <= 64 / s; ++i)
            y = x ^ (y >> s);
        return y;
    };
    const auto omgekeerd = [](uint64_t m) {  // m * omgekeerd(m) == 1, for odd m (Newton)
        uint64_t y = m;
        for (int i = 0; i < 6; ++i)
            y *= 2 - m * y;
        return y;
    };
    z = terugschuif(z, 31) * omgekeerd(0x94d049bb133111ebULL);
    z = terugschuif(z, 27) * omgekeerd(0xbf58476d1ce4e5b9ULL);
    z = terugschuif(z, 30);
    return z - 0x9e3779b97f4a7c15ULL * uint64_t(p + 1);
}

}  // namespace

// Everything a client is sent until the result (the welcome, every question with its state and
// seat seed, the news) is searched for the game's seed: not in the welcome, not in the text of any
// message, not behind a seat's seed by undoing the mix it was once made with, and the decks come
// as zeros. The games are still the ones played locally, and the result line names the seed when
// the game is over. A host told no seed draws one for every table, so the seed the first result
// names does not give the second game.
TEST_F(TafelTest, EenKlantKrijgtNietsWaaruitHetZaadVanHetSpelVolgt) {
    for (int p = 0; p <= kMaxSpelers; ++p)  // the check below can find a seed when it is there
        ASSERT_EQ(ontmix(splitmix(0x5eed'0123'4567'89abULL, p), p), 0x5eed'0123'4567'89abULL);
    const std::vector<uint64_t> zaden = {0x5eed'0123'4567'89abULL, 0x0c0f'fee0'dead'beefULL};
    size_t getrokken = 0;
    Tafelopties o = snelleTafel(3, {{1, Strategie::standaard}});
    o.nieuwSeed = [&] { return zaden[std::min(getrokken++, zaden.size() - 1)]; };
    open(o);
    for (int tafelnr = 1; tafelnr <= 2; ++tafelnr) {
        SCOPED_TRACE(tafelnr);
        Testklant max(QStringLiteral("Max"), tafel->poort());
        Testklant sofie(QStringLiteral("Sofie"), tafel->poort());
        QStringList ontvangen;  // the raw messages before the result
        std::set<uint64_t> stoelzaden;
        int vragen = 0, openStapels = 0;
        for (Testklant* k : {&max, &sofie}) {
            QObject::connect(&k->sok, &QWebSocket::textMessageReceived, k,
                             [&ontvangen, k](const QString& t) {
                                 if (k->uitslag.isEmpty()) ontvangen << t;
                             });
            k->bijVraag = [&](Testklant&, const Vraag& v) {
                ++vragen;
                stoelzaden.insert(v.zaad);
                for (const auto& rij : v.stand.spel.kaartvolgorde)
                    if (std::any_of(rij.begin(), rij.end(),
                                    [](int16_t kaart) { return kaart != 0; }))
                        ++openStapels;
            };
        }
        const auto v = tafel->speelSpel(tafelnr);
        ASSERT_TRUE(v);
        ASSERT_TRUE(
            wachtOp(2000, [&] { return !max.uitslag.isEmpty() && !sofie.uitslag.isEmpty(); }));
        // The seed the host played with, from its own log.
        const QStringList start = log.filter(QStringLiteral("game %1 seed ").arg(tafelnr))
                                      .filter(QStringLiteral(": started"));
        ASSERT_EQ(start.size(), 1);
        const uint64_t seed = start[0].section(u' ', 3, 3).chopped(1).toULongLong();
        EXPECT_EQ(seed, zaden[size_t(tafelnr - 1)]);

        ASSERT_TRUE(max.welkom && sofie.welkom);
        EXPECT_NE(max.welkom->seed, seed);
        EXPECT_NE(sofie.welkom->seed, seed);
        EXPECT_GT(vragen, 10);
        EXPECT_EQ(openStapels, 0) << "questions with the decks' order";
        // One seed per seat, none of them the game's or leading back to it.
        EXPECT_EQ(stoelzaden.size(), 2u);
        for (uint64_t z : stoelzaden) {
            EXPECT_NE(z, 0u);
            EXPECT_NE(z, seed);
            for (int p = 0; p <= kMaxSpelers + 1; ++p) {
                const uint64_t terug = ontmix(z, p);
                EXPECT_GT(terug - seed + 8, 16u)  // not within 8 of the seed
                    << "seat seed " << z << " undone as player " << p << " gives " << terug;
            }
        }
        const QString alles = ontvangen.join(u'\n');
        for (const QString& vorm :
             {QString::number(seed), QString::number(seed, 16), QString::number(qint64(seed))})
            EXPECT_FALSE(alles.contains(vorm)) << vorm.toStdString();

        const Spelverslag l = lokaal(3, seed, 80);
        EXPECT_EQ(v->winnaar, l.winnaar);
        EXPECT_EQ(v->ronde, l.ronde);
        EXPECT_TRUE(
            max.uitslag.startsWith(QStringLiteral("game %1 seed %2: ").arg(tafelnr).arg(seed)))
            << max.uitslag.toStdString();
    }
    EXPECT_EQ(getrokken, 2u);
}

// The hostile client sends every kind of wrong message around its questions and then answers
// properly: everything wrong is refused, and the game is the very game played locally.
TEST_F(TafelTest, VijandigeBerichtenWordenGeweigerdEnHetSpelGaatDoor) {
    const uint64_t seed = 6;
    open(snelleTafel(3, {{1, Strategie::standaard}}));
    Testklant vijand(QStringLiteral("Max"), tafel->poort());
    Testklant sofie(QStringLiteral("Sofie"), tafel->poort());
    int gestuurd = 0;
    vijand.bijVraag = [&](Testklant& k, const Vraag& v) {
        if (k.vragen > 3) return;  // a few rounds of it are enough
        Beslissing a;
        a.id = v.id;
        a.speler = v.speler;
        a.soort = v.soort;
        const auto stuur = [&](const QByteArray& b) {
            k.stuur(b);
            ++gestuurd;
        };
        Beslissing ander = a;  // for the other player's seat
        ander.speler = v.speler == 3 ? 2 : 3;
        stuur(codeer(NaarHost{ander}));
        Beslissing oud = a;  // to a question that is not open
        oud.id = v.id + 1000;
        stuur(codeer(NaarHost{oud}));
        Beslissing anders = a;  // of another kind than asked
        anders.soort = v.soort == Vraagsoort::koopt ? Vraagsoort::geeftOp : Vraagsoort::koopt;
        stuur(codeer(NaarHost{anders}));
        QByteArray buiten = codeer(NaarHost{a});  // a square off the board
        buiten.replace("\"speler\":", "\"veld\":99,\"speler\":");
        stuur(buiten);
        stuur("{\"type\":\"antwoord\",\"id\":");    // not JSON
        stuur(QByteArray(kMaxNaarHost + 10, 'x'));  // too large, still read and refused
        stuur(
            codeer(NaarHost{Hallo{1, QStringLiteral("Willem"), {}, {}, {}}}));  // a second greeting
        k.sok.sendBinaryMessage("\x01\x02");
        ++gestuurd;
    };
    // Out of turn: an answer before any question.
    ASSERT_TRUE(wachtOp(2000, [&] { return vijand.welkom.has_value(); }));
    Beslissing vooraf;
    vooraf.id = 1;
    vooraf.speler = 2;
    vijand.stuur(codeer(NaarHost{vooraf}));
    ++gestuurd;
    ASSERT_TRUE(wachtOp(2000, [&] { return !vijand.fouten.isEmpty(); }));

    const auto v = tafel->speelSpel(1);
    ASSERT_TRUE(v);
    const Spelverslag l = lokaal(3, seed, 80);
    EXPECT_EQ(v->afloop, l.afloop);
    EXPECT_EQ(v->winnaar, l.winnaar);
    EXPECT_EQ(v->ronde, l.ronde);
    EXPECT_EQ(tafel->weigeringen(), gestuurd) << log.join(u'\n').toStdString();
    EXPECT_EQ(vijand.fouten.size(), gestuurd);
    const QString alles = vijand.fouten.join(u'\n');
    for (const char* reden :
         {"your seat is player", "not to the open question", "unknown field", "not JSON",
          "larger than", "already given", "binary", "no question is open"})
        EXPECT_TRUE(alles.contains(QLatin1String(reden))) << reden << "\n" << alles.toStdString();
    EXPECT_TRUE(sofie.fouten.isEmpty());
}

TEST_F(TafelTest, TrageEnZwijgendeVerbindingenWordenGesloten) {
    open(snelleTafel(2, {{1, Strategie::standaard}}));
    // Half a handshake and then nothing.
    QTcpSocket traag;
    traag.connectToHost(QHostAddress::LocalHost, tafel->poort());
    ASSERT_TRUE(traag.waitForConnected(2000));
    traag.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    bool traagDicht = false;
    QObject::connect(&traag, &QTcpSocket::disconnected, [&] { traagDicht = true; });
    // A WebSocket that never greets.
    QWebSocket stil;
    stil.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(tafel->poort())));
    bool stilDicht = false;
    QObject::connect(&stil, &QWebSocket::disconnected, [&] { stilDicht = true; });
    EXPECT_TRUE(wachtOp(4000, [&] { return traagDicht && stilDicht; }));
    // The table is unharmed: a player joins and the game is played.
    Testklant max(QStringLiteral("Max"), tafel->poort());
    const auto v = tafel->speelSpel(1);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->ronde, lokaal(2, 6, 80).ronde);
}

TEST_F(TafelTest, EenAndereVersieEenBezetteNaamEnEenVolleTafelWordenGeweigerd) {
    open(snelleTafel(2, {{1, Strategie::standaard}}));
    Testklant oud(QStringLiteral("Max"), tafel->poort(), 99);
    Testklant computernaam(QStringLiteral("Anna"), tafel->poort());
    ASSERT_TRUE(wachtOp(
        3000, [&] { return !oud.geweigerd.isEmpty() && !computernaam.geweigerd.isEmpty(); }));
    EXPECT_TRUE(oud.geweigerd.contains(
        QStringLiteral("protocol version %1, your program version 99").arg(kProtocolversie)))
        << oud.geweigerd.toStdString();
    EXPECT_EQ(computernaam.geweigerd, QStringLiteral("the name is taken"));
    Testklant max(QStringLiteral("Max"), tafel->poort());
    ASSERT_TRUE(wachtOp(3000, [&] { return max.welkom.has_value(); }));
    Testklant teveel(QStringLiteral("Sofie"), tafel->poort());
    ASSERT_TRUE(wachtOp(3000, [&] { return !teveel.geweigerd.isEmpty(); }));
    EXPECT_EQ(teveel.geweigerd, QStringLiteral("the table is full"));
    EXPECT_TRUE(oud.gesloten || wachtOp(2000, [&] { return oud.gesloten; }));
}

// A client that stops answering and leaves: the table waits for it as long as it was told, then
// plays the seat with its own computer to the end.
TEST_F(TafelTest, EenVertrokkenSpelerWordtDoorDeHostGespeeld) {
    open(snelleTafel(3, {{1, Strategie::standaard}}));
    Testklant max(QStringLiteral("Max"), tafel->poort());
    Testklant sofie(QStringLiteral("Sofie"), tafel->poort());
    sofie.bijVraag = [](Testklant& k, const Vraag&) {
        if (k.vragen == 3) {
            k.antwoordt = false;
            k.sok.close();
        }
    };
    const auto v = tafel->speelSpel(1);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->afloop == Afloop::Winnaar || v->afloop == Afloop::Rondegrens);
    EXPECT_TRUE(log.join(u'\n').contains(QStringLiteral("Sofie left")));
    EXPECT_TRUE(log.join(u'\n').contains(QStringLiteral("Sofie did not come back")));
    EXPECT_FALSE(max.uitslag.isEmpty() && !wachtOp(2000, [&] { return !max.uitslag.isEmpty(); }));
}

// A client that drops out and comes back with the same name and its reconnect token within the
// wait takes its seat back and plays on.
TEST_F(TafelTest, EenTeruggekeerdeSpelerKrijgtZijnStoelTerug) {
    open(snelleTafel(3, {{1, Strategie::standaard}}));
    Testklant max(QStringLiteral("Max"), tafel->poort());
    auto sofie = std::make_unique<Testklant>(QStringLiteral("Sofie"), tafel->poort());
    std::unique_ptr<Testklant> terug;
    sofie->bijVraag = [&](Testklant& k, const Vraag&) {
        if (k.vragen != 3) return;
        k.antwoordt = false;
        k.sok.close();
        terug = std::make_unique<Testklant>(QStringLiteral("Sofie"), tafel->poort());
        terug->sleutel = k.welkom->sleutel;
    };
    const auto v = tafel->speelSpel(1);
    ASSERT_TRUE(v);
    ASSERT_TRUE(terug);
    ASSERT_TRUE(terug->welkom);
    EXPECT_EQ(terug->welkom->speler, 3);
    EXPECT_GT(terug->vragen, 0);
    EXPECT_TRUE(log.join(u'\n').contains(QStringLiteral("Sofie came back (seat 3)")));
}

// The name alone does not give a dropped player's seat to whoever comes with it: without the
// reconnect token, or with a wrong or a stale one, the newcomer is refused and logged while the
// seat goes on waiting for its player, who comes back with the token of the last welcome. No
// token is ever written to the host's log.
TEST_F(TafelTest, EenStoelTerugNemenVraagtDeSleutelVanHetWelkom) {
    Tafelopties o = snelleTafel(3, {{1, Strategie::standaard}});
    o.grenzen.terugkeerMs = 2500;
    open(o);
    Testklant max(QStringLiteral("Max"), tafel->poort());
    Testklant sofie(QStringLiteral("Sofie"), tafel->poort());
    struct Poging {
        const char* naam;
        std::function<QString(const QString& juist)> sleutel;
        const char* reden;
    };
    const Poging pogingen[] = {
        {"zonder sleutel", [](const QString&) { return QString(); },
         "coming back to a seat takes the reconnect token"},
        {"verkeerde sleutel", [](const QString&) { return QString(kSleutellengte, u'0'); },
         "the reconnect token is wrong"},
        {"sleutel met een ander laatste cijfer",
         [](const QString& juist) {
             QString s = juist;
             s.back() = s.back() == u'a' ? u'b' : u'a';
             return s;
         },
         "the reconnect token is wrong"},
    };
    std::vector<std::unique_ptr<Testklant>> vreemden;
    std::unique_ptr<Testklant> terug, tweedeKeer;
    QTimer volgende;  // the next try once the one before was refused
    sofie.bijVraag = [&](Testklant& k, const Vraag&) {
        if (k.vragen != 3) return;
        k.antwoordt = false;
        k.sok.close();
        QObject::connect(&volgende, &QTimer::timeout, &k, [&] {
            if (!vreemden.empty() && vreemden.back()->geweigerd.isEmpty()) return;
            if (vreemden.size() < std::size(pogingen)) {
                const Poging& p = pogingen[vreemden.size()];
                vreemden.push_back(
                    std::make_unique<Testklant>(QStringLiteral("Sofie"), tafel->poort()));
                vreemden.back()->sleutel = p.sleutel(sofie.welkom->sleutel);
            } else if (!terug) {
                terug = std::make_unique<Testklant>(QStringLiteral("Sofie"), tafel->poort());
                terug->sleutel = sofie.welkom->sleutel;
                // Once back, Sofie drops again: the first token no longer opens the seat.
                terug->bijVraag = [&](Testklant& t, const Vraag&) {
                    if (t.vragen != 2) return;
                    t.antwoordt = false;
                    t.sok.close();
                    tweedeKeer =
                        std::make_unique<Testklant>(QStringLiteral("Sofie"), tafel->poort());
                    tweedeKeer->sleutel = sofie.welkom->sleutel;
                };
                volgende.stop();
            }
        });
        volgende.start(20);
    };
    const auto v = tafel->speelSpel(1);
    ASSERT_TRUE(v);
    const QString alles = log.join(u'\n');
    ASSERT_EQ(vreemden.size(), std::size(pogingen)) << alles.toStdString();
    for (size_t i = 0; i < std::size(pogingen); ++i) {
        SCOPED_TRACE(pogingen[i].naam);
        EXPECT_FALSE(vreemden[i]->welkom);
        EXPECT_TRUE(vreemden[i]->geweigerd.contains(QLatin1String(pogingen[i].reden)))
            << vreemden[i]->geweigerd.toStdString();
        const QRegularExpression regel(
            QStringLiteral("^refused Sofie from 127\\.0\\.0\\.1:\\d+: .*%1")
                .arg(QRegularExpression::escape(QLatin1String(pogingen[i].reden))));
        EXPECT_FALSE(log.filter(regel).isEmpty()) << alles.toStdString();
    }
    // The seat waited through the refusals for its player.
    ASSERT_TRUE(terug && terug->welkom) << alles.toStdString();
    EXPECT_EQ(terug->welkom->speler, 3);
    EXPECT_GT(terug->vragen, 0);
    EXPECT_TRUE(alles.contains(QStringLiteral("Sofie came back (seat 3)")));
    // Each welcome brings a new token, and only the last one counts.
    ASSERT_TRUE(tweedeKeer) << alles.toStdString();
    EXPECT_NE(terug->welkom->sleutel, sofie.welkom->sleutel);
    EXPECT_FALSE(tweedeKeer->welkom);
    EXPECT_EQ(tweedeKeer->geweigerd, QStringLiteral("the reconnect token is wrong"));
    for (const Testklant* k : {&max, &sofie, terug.get()}) {
        ASSERT_TRUE(k->welkom);
        EXPECT_EQ(k->welkom->sleutel.size(), kSleutellengte);
        EXPECT_FALSE(alles.contains(k->welkom->sleutel));
    }
}

TEST(Netvoering, VerdeAflossingenEnGebouwenWordenGeweigerd) {
    const auto g = basisSpel(1, 1);
    const Bord& bord = g->bord;
    Spel sp = g->spel;
    sp.aantalspelers = QStringLiteral("2");
    // Player 1 owns the last group of streets whole and a mortgaged square elsewhere; player 2
    // owns a mortgaged square.
    int laatste = kVelden;
    while (!isStraat(bord, laatste))
        --laatste;
    std::vector<int> groep;
    for (int s = 1; s <= kVelden; ++s)
        if (isStraat(bord, s) && groepnummer(bord, s) == groepnummer(bord, laatste)) {
            groep.push_back(s);
            sp.eigenaar[size_t(s)] = 1;
        }
    ASSERT_GE(groep.size(), 2u);
    const int a = groep[0], b = groep[1];
    const int eigenHypotheek = 1 + (groep[0] == 2 ? 1 : 0);  // a square outside the group
    int andersHypotheek = eigenHypotheek + 1;
    while (std::find(groep.begin(), groep.end(), andersHypotheek) != groep.end())
        ++andersHypotheek;
    sp.eigenaar[size_t(eigenHypotheek)] = 1;
    sp.hypotheek[size_t(eigenHypotheek)] = 1;
    sp.eigenaar[size_t(andersHypotheek)] = 2;
    sp.hypotheek[size_t(andersHypotheek)] = 1;
    sp.spelergeld[1] = 5000;
    int geweigerd = 0;
    Spel af = sp;
    // Someone else's mortgage, a square without one, one off the board: refused.
    EXPECT_EQ(voerAflossingenUit(bord, af, 1, {andersHypotheek, a, 99, eigenHypotheek}, &geweigerd),
              1);
    EXPECT_EQ(geweigerd, 3);
    EXPECT_EQ(af.hypotheek[size_t(eigenHypotheek)], 0);
    EXPECT_EQ(af.hypotheek[size_t(andersHypotheek)], 1);
    EXPECT_EQ(af.spelergeld[1], 5000 - float(aflosprijs(bord, sp, eigenHypotheek)));
    // Two on a before any on b is not even building in that order, but is once b goes between;
    // a building on a street of player 2's square is refused.
    Spel bouw = sp;
    EXPECT_EQ(voerBouwenUit(bord, bouw, 1, {a, a, b, andersHypotheek}, &geweigerd), 3);
    EXPECT_EQ(geweigerd, 1);
    EXPECT_EQ(bouw.huizen[size_t(a)], 2);
    EXPECT_EQ(bouw.huizen[size_t(b)], 1);
    Spel arm = sp;
    arm.spelergeld[1] = 10;  // no money for a house
    EXPECT_EQ(voerBouwenUit(bord, arm, 1, {a}, &geweigerd), 0);
    EXPECT_EQ(geweigerd, 1);
    EXPECT_EQ(arm.huizen[size_t(a)], 0);
}

// A chat line goes to everyone at the table with the sender's name; one too long, one with a line
// break and one from a connection that has not greeted are refused.
TEST_F(TafelTest, EenChatregelGaatNaarIedereenAanTafel) {
    open(snelleTafel(3, {{1, Strategie::standaard}}));
    Testklant max(QStringLiteral("Max"), tafel->poort());
    Testklant sofie(QStringLiteral("Sofie"), tafel->poort());
    ASSERT_TRUE(wachtOp(3000, [&] { return max.welkom && sofie.welkom; }));
    max.stuur(codeer(NaarHost{Chat{QStringLiteral("<b>goed gespeeld</b> & zo")}}));
    ASSERT_TRUE(wachtOp(3000, [&] {
        return sofie.meldingen.contains(QStringLiteral("Max: <b>goed gespeeld</b> & zo")) &&
               max.meldingen.contains(QStringLiteral("Max: <b>goed gespeeld</b> & zo"));
    }));
    max.stuur(codeer(NaarHost{Chat{QString(kMaxChat + 1, u'a')}}));
    max.stuur(codeer(NaarHost{Chat{QStringLiteral("twee\nregels")}}));
    QWebSocket vreemde;
    vreemde.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(tafel->poort())));
    ASSERT_TRUE(wachtOp(3000, [&] { return vreemde.state() == QAbstractSocket::ConnectedState; }));
    vreemde.sendTextMessage(QString::fromUtf8(codeer(NaarHost{Chat{QStringLiteral("spam")}})));
    ASSERT_TRUE(wachtOp(3000, [&] { return max.fouten.size() == 2 && tafel->weigeringen() == 3; }));
    EXPECT_TRUE(max.fouten[0].contains(QStringLiteral("longer than")));
    EXPECT_TRUE(max.fouten[1].contains(QStringLiteral("control character")));
    EXPECT_FALSE(sofie.meldingen.join(u'\n').contains(QStringLiteral("spam")));
    EXPECT_EQ(sofie.meldingen.filter(QStringLiteral("Max: ")).size(), 1);
}

// A name is news as it was typed, also when it holds what looks like a place for an argument.
TEST_F(TafelTest, EenNaamMetEenProcentteken) {
    open(snelleTafel(3, {{1, Strategie::standaard}}));
    Testklant max(QStringLiteral("Max%2"), tafel->poort());
    ASSERT_TRUE(wachtOp(3000, [&] { return max.welkom.has_value(); }));
    const int stoel = max.welkom->speler;
    Testklant sofie(QStringLiteral("Sofie"), tafel->poort());
    ASSERT_TRUE(wachtOp(3000, [&] { return sofie.welkom.has_value(); }));
    const QString zit = QStringLiteral("Max%2 sits at seat %1").arg(stoel);
    ASSERT_TRUE(wachtOp(3000, [&] { return max.meldingen.contains(zit); }))
        << max.meldingen.join(u'\n').toStdString();
}

TEST_F(TafelTest, EenTafelMetWachtwoordLaatAlleenWieHetKentAanschuiven) {
    Tafelopties o = snelleTafel(2, {{1, Strategie::standaard}});
    o.wachtwoord = QStringLiteral("geheim");
    open(o);
    Testklant zonder(QStringLiteral("Max"), tafel->poort());
    Testklant fout(QStringLiteral("Max"), tafel->poort());
    fout.wachtwoord = QStringLiteral("geheimx");
    ASSERT_TRUE(
        wachtOp(3000, [&] { return !zonder.geweigerd.isEmpty() && !fout.geweigerd.isEmpty(); }));
    EXPECT_EQ(zonder.geweigerd, QStringLiteral("the table has a password"));
    EXPECT_EQ(fout.geweigerd, QStringLiteral("the password is wrong"));
    Testklant goed(QStringLiteral("Max"), tafel->poort());
    goed.wachtwoord = QStringLiteral("geheim");
    const auto v = tafel->speelSpel(1);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->ronde, lokaal(2, 6, 80).ronde);
    EXPECT_TRUE(goed.welkom.has_value());
}

// The client says what it built, not in which order. With two houses left in the bank, its
// hotels on one group (which give four houses each back) must go up before the houses of
// another group, or the houses run out: the host finds that order.
TEST(Netvoering, GebouwenGaanInEenVolgordeDieDeVoorraadToelaat) {
    const auto g = basisSpel(1, 1);
    const Bord& bord = g->bord;
    Spel sp = g->spel;
    sp.aantalspelers = QStringLiteral("2");
    std::map<int, std::vector<int>> groepen;
    for (int s = 1; s <= kVelden; ++s)
        if (isStraat(bord, s)) groepen[groepnummer(bord, s)].push_back(s);
    const std::vector<int> hotels = groepen.rbegin()->second;  // player 1 builds hotels here
    std::vector<int> huizen;                                   // ... and a house on each of these
    for (const auto& [nr, straten] : groepen)
        if (straten.size() == 3) {
            huizen = straten;
            break;
        }
    ASSERT_EQ(huizen.size(), 3u);
    for (int s : hotels) {
        sp.eigenaar[size_t(s)] = 1;
        sp.huizen[size_t(s)] = 3;
    }
    for (int s : huizen)
        sp.eigenaar[size_t(s)] = 1;
    // Player 2's buildings leave two houses in the bank.
    int vrij = kHuizenVoorraad - 3 * int(hotels.size());
    for (int s = 1; s <= kVelden && vrij > 2; ++s)
        if (isStraat(bord, s) && sp.eigenaar[size_t(s)] == 0) {
            sp.eigenaar[size_t(s)] = 2;
            sp.huizen[size_t(s)] = int16_t(std::min(4, vrij - 2));
            vrij -= sp.huizen[size_t(s)];
        }
    ASSERT_EQ(kHuizenVoorraad - opHetBord(sp).huizen, 2);
    sp.spelergeld[1] = 10000;
    std::vector<int> gebouwd = huizen;  // in square order, as the client sends it
    for (int s : hotels)
        gebouwd.insert(gebouwd.end(), {s, s});
    std::sort(gebouwd.begin(), gebouwd.end());
    int geweigerd = -1;
    EXPECT_EQ(voerBouwenUit(bord, sp, 1, gebouwd, &geweigerd), int(gebouwd.size()));
    EXPECT_EQ(geweigerd, 0);
    for (int s : hotels)
        EXPECT_EQ(sp.huizen[size_t(s)], 5);
    for (int s : huizen)
        EXPECT_EQ(sp.huizen[size_t(s)], 1);
}

// The reserve keeps the game at the start of every turn; a host that died is started again on it,
// and each player takes back the seat of the player's name.
TEST_F(TafelTest, DeReserveLaatEenSpelOpnieuwHosten) {
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString reserve = map.filePath(QStringLiteral("reserve.mp"));
    Tafelopties o = snelleTafel(3, {{1, Strategie::standaard}});
    o.maxRondes = 12;  // the host "dies" after round 12; the reserve holds its last turn
    o.bewaar = reserve;
    open(o);
    {
        Testklant max(QStringLiteral("Max"), tafel->poort());
        Testklant sofie(QStringLiteral("Sofie"), tafel->poort());
        const auto v = tafel->speelSpel(1);
        ASSERT_TRUE(v);
        ASSERT_EQ(v->afloop, Afloop::Rondegrens);
    }
    const auto basis = basisSpel(1, 1);
    const SpelLezing lezing = leesSpel(reserve, *basis);
    ASSERT_TRUE(lezing.gelukt());
    EXPECT_EQ(lezing.stand->ronde, 12);
    EXPECT_EQ(lezing.stand->spelernaam[2], QStringLiteral("Max"));

    Tafelopties weer = snelleTafel(3, {{1, Strategie::standaard}});
    weer.stand = lezing.stand;
    weer.maxRondes = 400;
    open(weer);
    Testklant vreemd(QStringLiteral("Willem"), tafel->poort());
    ASSERT_TRUE(wachtOp(3000, [&] { return !vreemd.geweigerd.isEmpty(); }));
    EXPECT_EQ(vreemd.geweigerd,
              QStringLiteral("this saved game has no free seat of that name (free: Max, Sofie)"));
    // Sofie comes first and still gets her own seat.
    Testklant sofie(QStringLiteral("Sofie"), tafel->poort());
    ASSERT_TRUE(wachtOp(3000, [&] { return sofie.welkom.has_value(); }));
    EXPECT_EQ(sofie.welkom->speler, 3);
    Testklant max(QStringLiteral("Max"), tafel->poort());
    const auto v = tafel->speelSpel(1);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->afloop == Afloop::Winnaar || v->afloop == Afloop::Rondegrens);
    EXPECT_GE(v->ronde, 12);
    EXPECT_GT(max.vragen + sofie.vragen, 0);
}
