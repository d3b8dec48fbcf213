// A window at a table on the network: the state messages a window reads, the questions a person
// answers in message boxes, and a window that joins a table hosted by another window's game and
// sees its players, history and chat. Loopback only; every wait is bounded.

#include "net/netwerkvenster.h"
#include "engine/engine.h"
#include "engine/netmeedoen.h"
#include "engine/nieuwspel.h"
#include "net/testklant.h"
#include "property/huiskoop.h"
#include "property/kaartjes.h"
#include "sim/simulatie.h"
#include "state/bordregels.h"
#include "support/bordspel.h"
#include "support/fake_scherm.h"
#include "text/boodschap.h"
#include "trade/verkoop.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

Stand beginstand() {
    const auto basis = basisSpel(1, 1);
    Simspel spel(*basis, 5, {});
    spel.nieuw(3, Huisregels{});
    return {spel.game().spel, spel.game().frm};
}

Standbericht voorbeeldstand() {
    Standbericht st;
    st.stand = beginstand();
    st.vanaf = 7;
    st.dobbel = {6, 2};
    st.regels.push_back({3, 1, QStringLiteral("Anna"), Geschiedenis::Soort::regel,
                         QStringLiteral("Anna gooit 7.")});
    st.regels.push_back({3, 2, QStringLiteral("Bob"), Geschiedenis::Soort::chat,
                         QStringLiteral("<b>hoi</b> & \"tot zo\"")});
    return st;
}

// Runs the event loop until `klaar` holds or `ms` pass; whether it holds.
bool wacht(int ms, const std::function<bool()>& klaar) {
    QElapsedTimer t;
    t.start();
    while (!klaar()) {
        if (t.elapsed() > ms) return false;
        QEventLoop lus;
        QTimer::singleShot(10, &lus, &QEventLoop::quit);
        lus.exec();
    }
    return true;
}

}  // namespace

TEST(Standbericht, KomtOngeschondenAanMetDeGeschiedenis) {
    const Standbericht st = voorbeeldstand();
    const Lezing<NaarKlant> l = leesNaarKlant(codeer(NaarKlant{st}));
    ASSERT_TRUE(l.bericht) << l.fout.toStdString();
    const Standbericht& w = std::get<Standbericht>(*l.bericht);
    EXPECT_EQ(w.vanaf, 7);
    EXPECT_EQ(w.dobbel, (std::array<int, 2>{6, 2}));
    ASSERT_EQ(w.regels.size(), 2u);
    EXPECT_EQ(w.regels[1].soort, Geschiedenis::Soort::chat);
    EXPECT_EQ(w.regels[1].tekst, st.regels[1].tekst);
    EXPECT_EQ(w.regels[0].naam, QStringLiteral("Anna"));
    EXPECT_EQ(codeerStand(w.stand), codeerStand(st.stand));
}

TEST(Standbericht, FoutenWordenGeweigerd) {
    const QJsonObject goed = QJsonDocument::fromJson(codeer(NaarKlant{voorbeeldstand()})).object();
    const auto regelMet = [&](const QString& veld, const QJsonValue& waarde) {
        QJsonObject o = goed;
        QJsonArray regels = o.value(QStringLiteral("regels")).toArray();
        QJsonObject r = regels.at(0).toObject();
        r.insert(veld, waarde);
        regels.replace(0, r);
        o.insert(QStringLiteral("regels"), regels);
        return o;
    };
    QJsonObject teveel = goed;
    QJsonArray veel;
    for (int i = 0; i <= kMaxStandregels; ++i)
        veel.append(goed.value(QStringLiteral("regels")).toArray().at(0));
    teveel.insert(QStringLiteral("regels"), veel);
    QJsonObject negatief = goed;
    negatief.insert(QStringLiteral("vanaf"), -1);
    const auto dobbelMet = [&](const QJsonValue& waarde) {
        QJsonObject o = goed;
        o.insert(QStringLiteral("dobbel"), waarde);
        return o;
    };
    const struct {
        const char* wat;
        QJsonObject o;
    } gevallen[] = {
        {"unknown kind", regelMet(QStringLiteral("soort"), QStringLiteral("toespraak"))},
        {"control character in a name", regelMet(QStringLiteral("naam"), QStringLiteral("A\nB"))},
        {"text too long", regelMet(QStringLiteral("tekst"), QString(kMaxVerslagtekst + 1, u'x'))},
        {"unknown field", regelMet(QStringLiteral("kleur"), 3)},
        {"player out of range", regelMet(QStringLiteral("speler"), 7)},
        {"too many entries", teveel},
        {"negative start", negatief},
        {"a die of 7", dobbelMet(QJsonArray{7, 1})},
        {"one die shown", dobbelMet(QJsonArray{0, 4})},
        {"three dice", dobbelMet(QJsonArray{1, 2, 3})},
        {"dice as a text", dobbelMet(QStringLiteral("6,2"))},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const Lezing<NaarKlant> l =
            leesNaarKlant(QJsonDocument(g.o).toJson(QJsonDocument::Compact));
        EXPECT_FALSE(l.bericht);
        EXPECT_FALSE(l.fout.isEmpty());
    }
}

TEST(Persoonsantwoord, DeVragenVanDeStoelGaanAanDePersoonInDeEigenTaal) {
    for (int taal : {1, 2}) {
        SCOPED_TRACE(taal);
        Game g;
        zetTaal(g, taal);
        zetBord(g, 1);
        g.inst.taal = int16_t(taal);
        Stand st = beginstand();
        g.spel = st.spel;
        g.spel.spelergeld[2] = 1500;
        FakeScherm s;
        Vraag v;
        v.id = 9;
        v.speler = 2;

        // Buying: asked with the street and its price; Yes buys.
        v.soort = Vraagsoort::koopt;
        v.a = 40;
        s.antwoorden = {Antwoord::Ja};
        Beslissing a = persoonsantwoord(v, g, s);
        EXPECT_EQ(a.id, 9);
        EXPECT_EQ(a.speler, 2);
        EXPECT_TRUE(a.aankoop.kopen);
        ASSERT_NE(s.laatste(), nullptr);
        EXPECT_TRUE(s.laatste()->tekst.contains(g.bord.straatnaam[40]));
        EXPECT_TRUE(s.laatste()->tekst.startsWith(taal == 1 ? QStringLiteral("Wil je")
                                                            : QStringLiteral("Do you")));
        // What the cash cannot pay is not asked, and not bought.
        g.spel.spelergeld[2] = 10;
        s.wis();
        a = persoonsantwoord(v, g, s);
        EXPECT_FALSE(a.aankoop.kopen);
        EXPECT_TRUE(s.berichten.empty());

        // Jail: with a card the card is offered first; No to both throws.
        v.soort = Vraagsoort::celkeuze;
        g.spel.vrijkaarten[2] = 1;
        s.antwoorden = {Antwoord::Ja};
        EXPECT_EQ(persoonsantwoord(v, g, s).cel, Celkeuze::kaart);
        s.antwoorden = {Antwoord::Nee, Antwoord::Nee};
        EXPECT_EQ(persoonsantwoord(v, g, s).cel, Celkeuze::gooien);
        g.spel.vrijkaarten[2] = 0;
        s.antwoorden = {Antwoord::Ja};
        EXPECT_EQ(persoonsantwoord(v, g, s).cel, Celkeuze::betalen);

        // A proposal of the player on turn: what the person gives and gets, and the money.
        v.soort = Vraagsoort::beoordeelVoorstel;
        g.spel.beurt = 1;
        g.spel.eigenaar.fill(0);
        g.spel.eigenaar[39] = 2;
        g.spel.eigenaar[37] = 1;
        g.spel.ruilmerk.fill(0);
        g.spel.ruilmerk[39] = 1;
        g.spel.ruilmerk[37] = 2;
        v.gegevens.m = -100;
        s.wis();
        s.antwoorden = {Antwoord::Nee};
        EXPECT_FALSE(persoonsantwoord(v, g, s).oordeel.akkoord);
        const QString tekst = s.laatste()->tekst;
        EXPECT_TRUE(tekst.contains(g.spel.spelernaam[1]));
        const qsizetype geeft = tekst.indexOf(g.bord.straatnaam[39]);
        const qsizetype krijgt = tekst.indexOf(g.bord.straatnaam[37]);
        EXPECT_GE(geeft, 0);
        EXPECT_GT(krijgt, geeft);  // "you give" comes before "you get"
        EXPECT_TRUE(tekst.contains(geldtekst(g, 100)));
        s.antwoorden = {Antwoord::Ja};
        EXPECT_TRUE(persoonsantwoord(v, g, s).oordeel.akkoord);

        // The decisions a person makes on the buttons are not asked: nothing is done.
        s.wis();
        for (Vraagsoort soort : {Vraagsoort::lostAf, Vraagsoort::bouwt, Vraagsoort::volgendeRuil,
                                 Vraagsoort::begintRuilzoek, Vraagsoort::geeftOp}) {
            v.soort = soort;
            a = persoonsantwoord(v, g, s);
            EXPECT_TRUE(a.velden.empty());
            EXPECT_FALSE(a.ja);
            EXPECT_EQ(a.ruil.soort, Ruilkeuze::Soort::niets);
        }
        EXPECT_TRUE(s.berichten.empty());
    }
}

TEST(Netmeedoen, AlleenBruikbareVeldenSluitenHetVenster) {
    Game g;
    zetTaal(g, 1);
    const struct {
        const char *host, *poort, *naam, *wachtwoord;
        bool meedoen;
    } gevallen[] = {
        {"192.168.1.20", "4000", "Bob", "", true},
        {" 127.0.0.1 ", "1", " Bob ", "geheim", true},
        {"", "4000", "Bob", "", false},
        {"host met spatie", "4000", "Bob", "", false},
        {"127.0.0.1", "0", "Bob", "", false},
        {"127.0.0.1", "65536", "Bob", "", false},
        {"127.0.0.1", "vier", "Bob", "", false},
        {"127.0.0.1", "4000", "", "", false},
        {"127.0.0.1", "4000", "EenNaamVanMeerDanVierentwintig", "", false},
        {"127.0.0.1", "4000", "Bob\tBob", "", false},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.host + std::string("|") + c.poort + "|" + c.naam);
        Netmeedoen m(g);
        m.host = QString::fromUtf8(c.host);
        m.poort = QString::fromUtf8(c.poort);
        m.naam = QString::fromUtf8(c.naam);
        m.wachtwoord = QString::fromUtf8(c.wachtwoord);
        m.meedoenClick();
        EXPECT_EQ(m.meedoen, c.meedoen);
        EXPECT_EQ(m.gesloten, c.meedoen);
        EXPECT_EQ(m.fout.isEmpty(), c.meedoen) << m.fout.toStdString();
        if (c.meedoen) {
            EXPECT_EQ(m.host, m.host.trimmed());
            EXPECT_EQ(m.naam, m.naam.trimmed());
        }
    }
}

namespace {

// A window's engine with the standard board, Dutch or English.
struct Raam {
    explicit Raam(int taal = 1) : engine(g, scherm, random) {
        zetTaal(g, taal);
        zetBord(g, 1);
        g.inst.taal = int16_t(taal);
    }
    Game g;
    FakeScherm scherm;
    Random random{3};
    Engine engine;
};

// Who sits at seat 3 of a hosted game: nobody, a computer here, or Carla elsewhere.
enum class Derde { geen, computer, elders };

// The host's new game from the new-game window: seat 1 a person here, seat 2 Bob elsewhere,
// seat 3 as `derde` says.
void hostSpel(Raam& host, Derde derde = Derde::geen) {
    host.scherm.vensterActies[Venster::Nieuwspel] = [derde](VensterModel& m) {
        auto& n = dynamic_cast<Nieuwspel&>(m);
        EXPECT_TRUE(n.hosten);
        const int spelers = derde == Derde::geen ? 2 : 3;
        for (int i = 1; i <= Nieuwspel::kStoelen; ++i)
            n.check1Click(i, i <= spelers);
        n.naampjeChange(1, QStringLiteral("Anna"));
        n.mensClick(1);
        n.naampjeChange(2, QStringLiteral("Bob"));
        n.afstandClick(2);
        if (derde != Derde::geen) {
            n.naampjeChange(3, QStringLiteral("Carla"));
            if (derde == Derde::computer)
                n.compuClick(3);
            else
                n.afstandClick(3);
        }
        n.command1Click();
    };
    host.engine.menunethostenClick();
}

// A host window that opened a table on loopback for its new game (see hostSpel). With
// `springen`, pawns jump so that a throw is a move at once; `antwoordMs` bounds the wait for an
// answer from elsewhere (0: the table's own).
struct Hosttafel {
    explicit Hosttafel(bool springen = false, int antwoordMs = 0, Derde derde = Derde::geen,
                       int taal = 1, const QString& valuta = {})
        : raam(taal) {
        if (!valuta.isEmpty()) raam.g.inst.valuta = valuta;
        if (springen) {
            raam.g.inst.pionlopen = 0;
            raam.g.inst.computerpionlopen = 0;
        }
        net.zetLuisteren(QHostAddress::LocalHost, 0);
        if (antwoordMs > 0) net.zetAntwoordtijd(antwoordMs);
        hostSpel(raam, derde);
    }
    // Where a window elsewhere joins the table.
    QUrl adres() const {
        QUrl url;
        url.setScheme(QStringLiteral("ws"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(net.poort());
        return url;
    }
    Raam raam;
    Netwerkvenster net{raam.engine};
};

}  // namespace

TEST(Netwerkvenster, EenVensterDoetMeeAanDeTafelVanEenAnderVenster) {
    Hosttafel tafel;
    Raam& host = tafel.raam;
    Netwerkvenster& hostnet = tafel.net;
    ASSERT_NE(hostnet.tafel(), nullptr);
    // The host is told where the table listens and under which name the friend joins.
    const QString open = host.scherm.teksten().join(u'|');
    EXPECT_TRUE(open.contains(QStringLiteral("127.0.0.1"))) << open.toStdString();
    EXPECT_TRUE(open.contains(QString::number(hostnet.poort())));
    EXPECT_TRUE(open.contains(QStringLiteral("Bob")));
    EXPECT_EQ(host.g.spel.computerspeler[2], 1);  // played here by questions to Bob's window
    EXPECT_TRUE(host.engine.bediening().chatZichtbaar);

    const QUrl url = tafel.adres();

    // A name the table has no seat for is refused with the free names; nothing is shown.
    Raam vreemd;
    Netwerkvenster vreemdnet(vreemd.engine);
    const QString reden = vreemdnet.verbind(url, QStringLiteral("Carla"), {}, 5000);
    EXPECT_TRUE(reden.contains(QStringLiteral("free: Bob"))) << reden.toStdString();
    EXPECT_FALSE(vreemd.engine.kijktMee());

    // Bob joins in English: his window shows the host's players and history, and its own
    // game's controls are off.
    Raam bob(2);
    Netwerkvenster bobnet(bob.engine);
    ASSERT_TRUE(bobnet.verbind(url, QStringLiteral("Bob"), {}, 5000).isEmpty());
    EXPECT_EQ(bobnet.speler(), 2);
    EXPECT_TRUE(bob.engine.kijktMee());
    // The history is the host's, entry for entry (round, player, kind; a chat line word for
    // word), the game's own words in Bob's language; nothing of Bob's own window is written in
    // between. What the host alone was told (where its table is open) stays at the host.
    const auto vorm = [](const Geschiedenis& h) {
        QString t;
        for (int i = 0; i < h.aantal(); ++i) {
            if (h.alleenHier(i)) continue;
            const Geschiedenis::Melding& m = h.melding(i);
            t += QStringLiteral("%1|%2|%3|%4|%5\n")
                     .arg(m.ronde)
                     .arg(m.speler)
                     .arg(m.naam)
                     .arg(int(m.soort))
                     .arg(m.soort == Geschiedenis::Soort::chat ? m.tekst : QString());
        }
        return t;
    };
    const auto voorIedereen = [&](const Geschiedenis& h) { return vorm(h); };
    ASSERT_TRUE(wacht(5000,
                      [&] {
                          return bob.g.spel.spelernaam[1] == QStringLiteral("Anna") &&
                                 vorm(bob.engine.geschiedenis()) ==
                                     voorIedereen(host.engine.geschiedenis()) &&
                                 bob.engine.geschiedenis().alsTekst(true).contains(
                                     QStringLiteral("Bob sits at seat 2"));
                      }))
        << bob.engine.geschiedenis().alsTekst(true).toStdString() << "\n---\n"
        << host.engine.geschiedenis().alsTekst(true).toStdString();
    const QString tafelOpen =
        QStringLiteral("Je tafel staat open op 127.0.0.1, poort %1.").arg(hostnet.poort());
    EXPECT_TRUE(host.engine.geschiedenis().alsTekst(true).contains(tafelOpen))
        << host.engine.geschiedenis().alsTekst(true).toStdString();
    EXPECT_FALSE(bob.engine.geschiedenis().alsTekst(true).contains(tafelOpen))
        << bob.engine.geschiedenis().alsTekst(true).toStdString();
    EXPECT_FALSE(
        bob.engine.geschiedenis().alsTekst(true).contains(QStringLiteral("Je tafel staat open")));
    EXPECT_GT(bob.engine.geschiedenis().aantal(), 0);
    EXPECT_TRUE(
        host.engine.geschiedenis().alsTekst(true).contains(QStringLiteral("Bob zit op stoel 2")));
    EXPECT_TRUE(
        bob.engine.geschiedenis().alsTekst(true).contains(QStringLiteral("It is Anna's turn.")));
    EXPECT_FALSE(
        bob.engine.geschiedenis().alsTekst(true).contains(QStringLiteral("Bob zit op stoel 2")));
    EXPECT_EQ(bob.g.spel.spelbezig, 1);
    EXPECT_EQ(bob.g.spel.spelergeld, host.g.spel.spelergeld);
    // The decks' order stays at the host.
    for (const auto& rij : bob.g.spel.kaartvolgorde)
        for (int16_t kaart : rij)
            EXPECT_EQ(kaart, 0);
    const Bediening& bb = bob.engine.bediening();
    for (Menu m : {Menu::menuNieuw, Menu::menuLaden, Menu::menuopslaan, Menu::menunethosten})
        EXPECT_FALSE(bb.menu(m).enabled);
    for (Menu m : {Menu::menutaaltje1, Menu::menuEinde, Menu::menuhellep})
        EXPECT_TRUE(bb.menu(m).enabled);
    for (const KnopStand& k : bb.knoppen)
        EXPECT_FALSE(k.zichtbaar);
    EXPECT_TRUE(bb.chatZichtbaar);
    // The join entry is the way to leave, in the window's own language.
    EXPECT_TRUE(bb.menu(Menu::menunetmeedoen).enabled);
    EXPECT_EQ(bb.menu(Menu::menunetmeedoen).caption, QStringLiteral("&Leave the table"));

    // Chat both ways, kept as typed (plain text, never read as markup).
    const QString regel = QStringLiteral("<b>hallo</b> & tot zo");
    EXPECT_TRUE(bob.engine.chatregel(regel));
    EXPECT_TRUE(host.engine.chatregel(QStringLiteral("welkom Bob")));
    const auto heeftChat = [](Engine& e, const QString& van, const QString& tekst) {
        Geschiedenis& h = e.geschiedenis();
        for (int i = 0; i < h.aantal(); ++i)
            if (h.melding(i).soort == Geschiedenis::Soort::chat && h.melding(i).naam == van &&
                h.melding(i).tekst == tekst)
                return true;
        return false;
    };
    ASSERT_TRUE(wacht(5000, [&] {
        return heeftChat(host.engine, QStringLiteral("Bob"), regel) &&
               heeftChat(bob.engine, QStringLiteral("Anna"), QStringLiteral("welkom Bob")) &&
               heeftChat(bob.engine, QStringLiteral("Bob"), regel);
    }));
    // A line too long, or of more than one line, does not go and says why.
    bob.scherm.wis();
    EXPECT_FALSE(bob.engine.chatregel(QString(Engine::kMaxChatregel + 1, u'x')));
    EXPECT_FALSE(bob.engine.chatregel(QStringLiteral("een\ntwee")));
    EXPECT_EQ(bob.scherm.berichten.size(), 2u);

    // What the host alone is told stays at the host: why its chat line did not go, what came of
    // saving to a folder of its own. The rest of its history still reaches Bob.
    host.scherm.wis();
    EXPECT_FALSE(host.engine.chatregel(QString(Engine::kMaxChatregel + 1, u'x')));
    host.scherm.bestanden = {QStringLiteral("/geen-map-hier/kavelrij/spel")};
    host.engine.menuopslaanClick();
    ASSERT_EQ(host.scherm.berichten.size(), 2u);
    EXPECT_TRUE(host.engine.chatregel(QStringLiteral("nog iets")));
    ASSERT_TRUE(wacht(5000, [&] {
        return heeftChat(bob.engine, QStringLiteral("Anna"), QStringLiteral("nog iets")) &&
               vorm(bob.engine.geschiedenis()) == voorIedereen(host.engine.geschiedenis());
    })) << bob.engine.geschiedenis().alsTekst(true).toStdString();
    for (const auto& b : host.scherm.berichten) {
        SCOPED_TRACE(b.tekst.toStdString());
        const auto staatIn = [&](const Geschiedenis& h) {
            for (int i = 0; i < h.aantal(); ++i)
                if (h.melding(i).tekst == b.tekst) return true;
            return false;
        };
        EXPECT_TRUE(staatIn(host.engine.geschiedenis()));
        EXPECT_FALSE(staatIn(bob.engine.geschiedenis()));
    }

    // The host's window starts a game of its own: the table closes and Bob's window is told.
    bob.scherm.wis();
    hostnet.tafel()->verlaatVenster();
    ASSERT_TRUE(wacht(5000, [&] { return !bob.engine.kijktMee(); }));
    EXPECT_EQ(bob.scherm.teksten(), QStringList{QStringLiteral("The host closed the table.")});
    for (Menu m : {Menu::menuNieuw, Menu::menuLaden, Menu::menunetmeedoen})
        EXPECT_TRUE(bob.engine.bediening().menu(m).enabled);
    EXPECT_EQ(bob.engine.bediening().menu(Menu::menunetmeedoen).caption,
              QStringLiteral("&Join a network game..."));
}

TEST(Netwerkvenster, WieDeTafelVerlaatKanTerugOpZijnStoel) {
    Hosttafel tafel;
    Raam& host = tafel.raam;
    Netwerkvenster& hostnet = tafel.net;
    ASSERT_NE(hostnet.tafel(), nullptr);
    const QUrl url = tafel.adres();

    Raam bob;
    Netwerkvenster bobnet(bob.engine);
    ASSERT_TRUE(bobnet.verbind(url, QStringLiteral("Bob"), {}, 5000).isEmpty());
    ASSERT_TRUE(bob.engine.kijktMee());
    // "No" keeps him at the table; "Yes" leaves it, and the host reads that he went.
    bob.scherm.antwoorden = {Antwoord::Nee};
    bob.engine.menunetmeedoenClick();
    EXPECT_TRUE(bob.engine.kijktMee());
    bob.scherm.antwoorden = {Antwoord::Ja};
    bob.engine.menunetmeedoenClick();
    EXPECT_FALSE(bob.engine.kijktMee());
    EXPECT_FALSE(bob.engine.bediening().chatZichtbaar);
    ASSERT_TRUE(wacht(5000, [&] {
        return host.engine.geschiedenis().alsTekst(true).contains(
            QStringLiteral("Bob verliet de tafel"));
    }));
    EXPECT_TRUE(hostnet.tafel()->aanwezig().isEmpty());

    // Someone else under Bob's name does not get the seat: coming back takes Bob's token.
    Raam ander;
    Netwerkvenster andernet(ander.engine);
    EXPECT_TRUE(
        andernet.verbind(url, QStringLiteral("Bob"), {}, 5000).contains(QStringLiteral("token")));
    EXPECT_FALSE(ander.engine.kijktMee());

    // The seat is still his: his window comes back to it.
    ASSERT_TRUE(bobnet.verbind(url, QStringLiteral("Bob"), {}, 5000).isEmpty());
    EXPECT_EQ(bobnet.speler(), 2);
    EXPECT_TRUE(bob.engine.kijktMee());
    EXPECT_EQ(hostnet.tafel()->aanwezig(), QStringList{QStringLiteral("Bob")});

    // His connection drops: the window tells him how long the table waits for him (as the
    // host's welcome said) and how to come back, and he does.
    QWebSocket* lijn = nullptr;
    for (QWebSocket* w : bobnet.findChildren<QWebSocket*>())
        if (w->state() == QAbstractSocket::ConnectedState) lijn = w;
    ASSERT_NE(lijn, nullptr);
    bob.scherm.wis();
    lijn->abort();
    ASSERT_TRUE(wacht(5000, [&] { return !bob.engine.kijktMee(); }));
    ASSERT_EQ(bob.scherm.berichten.size(), 1u);
    const QString melding = bob.scherm.berichten[0].tekst;
    EXPECT_TRUE(melding.contains(QStringLiteral("De verbinding met de tafel is verbroken.")))
        << melding.toStdString();
    EXPECT_TRUE(melding.contains(QStringLiteral("De tafel wacht 60 seconden op je")))
        << melding.toStdString();
    EXPECT_TRUE(melding.contains(QStringLiteral("Spel > Netwerkspel meedoen...")))
        << melding.toStdString();
    ASSERT_TRUE(bobnet.verbind(url, QStringLiteral("Bob"), {}, 5000).isEmpty());
    EXPECT_EQ(bobnet.speler(), 2);
}

namespace {

// Bob's seat at the host: its questions about his turn, the moment each asked about.
struct Beurtvragen {
    std::vector<int> momenten;
    std::vector<int> plekBijVraag;  // Bob's square when asked
};

// A window watching a table: what it sends to the host is kept in `gestuurd`, and goes.
void houdGestuurdBij(Engine& e, std::vector<Beurtactie>& gestuurd) {
    Engine::Netwerk n;
    n.actie = [&gestuurd](const Beurtactie& a) {
        gestuurd.push_back(a);
        return true;
    };
    e.zetNetwerk(n);
}

Beslissing beurtantwoord(const Vraag& v, Beurtactie::Soort soort) {
    Beslissing a;
    a.id = v.id;
    a.speler = v.speler;
    a.soort = Vraagsoort::beurtkeuze;
    a.actie.soort = soort;
    return a;
}

}  // namespace

TEST(Netbeurt, DeHostVoertAlleenUitWatBijDeBeurtVanDeSpelerPast) {
    Hosttafel tafel(true);
    Raam& host = tafel.raam;
    Netwerkvenster& hostnet = tafel.net;
    ASSERT_NE(hostnet.tafel(), nullptr);
    const Game& g = host.g;
    ASSERT_EQ(g.spel.computerspeler[2], 1);

    // At the host, the rules of the turn decide: only the player on turn, only what fits the
    // moment.
    const struct {
        const char* wat;
        int speler;
        Beurtmoment m;
        Beurtactie::Soort soort;
        Engine::Actiegevolg gevolg;
    } gevallen[] = {
        {"Anna rolls before her throw", 1, Beurtmoment::voorDeWorp, Beurtactie::Soort::gooien,
         Engine::Actiegevolg::klaar},
        {"Bob is not on turn", 2, Beurtmoment::voorDeWorp, Beurtactie::Soort::gooien,
         Engine::Actiegevolg::geweigerd},
        {"the end of the turn before the throw", 1, Beurtmoment::voorDeWorp,
         Beurtactie::Soort::klaar, Engine::Actiegevolg::geweigerd},
        {"a throw after the throw", 1, Beurtmoment::naDeWorp, Beurtactie::Soort::gooien,
         Engine::Actiegevolg::geweigerd},
        {"the end of the turn after the throw", 1, Beurtmoment::naDeWorp, Beurtactie::Soort::klaar,
         Engine::Actiegevolg::klaar},
    };
    ASSERT_EQ(g.spel.beurt, 1);
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.wat);
        const Spel voor = g.spel;
        QString reden;
        EXPECT_EQ(host.engine.beurtactie(c.speler, c.m, Beurtactie::van(c.soort), &reden),
                  c.gevolg);
        EXPECT_EQ(reden.isEmpty(), c.gevolg != Engine::Actiegevolg::geweigerd);
        EXPECT_EQ(codeerStand({g.spel, g.frm}), codeerStand({voor, g.frm}));
    }

    // Bob joins and plays his turn from elsewhere, trying what does not fit first.
    Testklant bob(QStringLiteral("Bob"), hostnet.poort());
    bob.speelwijze = Speelwijze::knoppen;  // answers about his turn as his window would
    ASSERT_TRUE(wacht(5000, [&] { return bob.welkom.has_value(); }));
    // An action nobody asked for.
    Vraag geen;
    geen.id = 1;
    geen.speler = 2;
    bob.stuur(codeer(NaarHost{beurtantwoord(geen, Beurtactie::Soort::gooien)}));
    ASSERT_TRUE(wacht(5000, [&] { return bob.fouten.size() == 1; }));

    Beurtvragen vragen;
    bob.bijVraag = [&](Testklant& k, const Vraag& v) {
        // Bob's strategy answers the other questions; his turn's are answered here.
        k.antwoordt = v.soort != Vraagsoort::beurtkeuze;
        if (v.soort != Vraagsoort::beurtkeuze) return;
        vragen.momenten.push_back(v.a);
        vragen.plekBijVraag.push_back(host.g.spel.spelerplek[2]);
        const size_t n = vragen.momenten.size();
        if (n == 1) {
            // For Anna's seat, then the end of the turn before the throw.
            Beslissing voorAnna = beurtantwoord(v, Beurtactie::Soort::gooien);
            voorAnna.speler = 1;
            k.stuur(codeer(NaarHost{voorAnna}));
            k.stuur(codeer(NaarHost{beurtantwoord(v, Beurtactie::Soort::klaar)}));
        } else if (n == 2) {
            k.stuur(codeer(NaarHost{beurtantwoord(v, Beurtactie::Soort::gooien)}));
        } else if (n == 3) {
            // A second throw.
            k.stuur(codeer(NaarHost{beurtantwoord(v, Beurtactie::Soort::gooien)}));
        } else {
            k.stuur(codeer(NaarHost{beurtantwoord(v, Beurtactie::Soort::klaar)}));
        }
    };
    // Anna 1 + 2 to square 4, Bob 2 + 3 to square 6.
    host.random.queueDice({1, 2, 2, 3});
    host.engine.gooiknopClick();
    ASSERT_EQ(host.g.spel.spelerplek[1], 4);
    host.engine.volgendeknopClick();
    // His throw waited for his answer: he moved after the second question, not before.
    ASSERT_EQ(vragen.momenten.size(), 2u);
    EXPECT_EQ(vragen.momenten[0], int(Beurtmoment::voorDeWorp));
    EXPECT_EQ(vragen.momenten[1], int(Beurtmoment::voorDeWorp));
    EXPECT_EQ(vragen.plekBijVraag[1], 1);
    EXPECT_EQ(host.g.spel.spelerplek[2], 6);
    EXPECT_EQ(host.g.spel.beurt, 2);
    // After his landing the host's pause, then the end of his turn is his.
    ASSERT_TRUE(host.scherm.vuur(Timer::Computimer));
    host.engine.computimerTimer();
    ASSERT_EQ(vragen.momenten.size(), 4u);
    EXPECT_EQ(vragen.momenten[2], int(Beurtmoment::naDeWorp));
    EXPECT_EQ(vragen.momenten[3], int(Beurtmoment::naDeWorp));
    EXPECT_EQ(host.g.spel.beurt, 1);
    EXPECT_EQ(host.g.spel.spelerplek[2], 6);
    // Every wrong one refused with its reason, and the game went on.
    ASSERT_TRUE(wacht(5000, [&] { return bob.fouten.size() == 4; }));
    const QString fouten = bob.fouten.join(u'|');
    EXPECT_TRUE(fouten.contains(QStringLiteral("the turn ends after the roll")))
        << fouten.toStdString();
    EXPECT_TRUE(fouten.contains(QStringLiteral("the dice were thrown already")));
    EXPECT_TRUE(fouten.contains(QStringLiteral("player 1")));
    EXPECT_TRUE(fouten.contains(QStringLiteral("no question is open")));
    EXPECT_EQ(hostnet.tafel()->weigeringen(), 4);
}

TEST(Netbeurt, GebouwenEnHypothekenVanEldersGaanLangsDeRegelsVanDeVensters) {
    Hosttafel tafel;
    Raam& host = tafel.raam;
    Netwerkvenster& hostnet = tafel.net;
    ASSERT_NE(hostnet.tafel(), nullptr);
    Spel& sp = host.g.spel;
    // Anna (on turn) holds the first group and the station on 6; Bob holds square 7.
    sp.eigenaar[2] = sp.eigenaar[4] = sp.eigenaar[6] = 1;
    sp.eigenaar[7] = 2;
    sp.spelergeld[1] = 1500;
    ASSERT_EQ(sp.beurt, 1);
    const Spel basis = sp;
    const int huis = huisprijs(1);
    const size_t berichten = host.scherm.berichten.size();

    const auto bouw = [](std::vector<int> op, std::vector<int> af = {}) {
        Beurtactie a = Beurtactie::van(Beurtactie::Soort::gebouwen);
        a.bouw = std::move(op);
        a.afbraak = std::move(af);
        return a;
    };
    const auto op = [](Beurtactie::Soort soort, int veld) {
        Beurtactie a = Beurtactie::van(soort);
        a.veld = veld;
        return a;
    };
    const auto metHuizen = [](Spel& s) { s.huizen[2] = s.huizen[4] = 1; };
    const struct {
        const char* wat;
        std::function<void(Spel&)> vooraf;
        int speler;
        Beurtactie actie;
        bool mag;
        std::function<bool(const Spel&)> daarna;  // what the allowed action left
    } gevallen[] = {
        {"a house on each street of the group",
         {},
         1,
         bouw({4, 2}),
         true,
         [&](const Spel& s) {
             return s.huizen[2] == 1 && s.huizen[4] == 1 && s.spelergeld[1] == 1500 - 2 * huis;
         }},
        {"up to two on each, in any order",
         {},
         1,
         bouw({2, 2, 4, 4}),
         true,
         [](const Spel& s) { return s.huizen[2] == 2 && s.huizen[4] == 2; }},
        {"two on one street, none on the other", {}, 1, bouw({2, 2}), false, {}},
        {"a house on someone else's street", {}, 1, bouw({7}), false, {}},
        {"a house on a group not whole", {}, 1, bouw({6}), false, {}},
        {"Bob is not on turn", {}, 2, bouw({2, 4}), false, {}},
        {"more than the cash pays",
         [](Spel& s) { s.spelergeld[1] = float(40); },
         1,
         bouw({2, 4}),
         false,
         {}},
        {"a building sold where none stands", {}, 1, bouw({}, {2}), false, {}},
        {"both sold again", metHuizen, 1, bouw({}, {2, 4}), true,
         [](const Spel& s) { return s.huizen[2] == 0 && s.huizen[4] == 0; }},
        {"one sold, one put up elsewhere in the group", metHuizen, 1, bouw({4}, {2}), false, {}},
        {"the station mortgaged",
         {},
         1,
         op(Beurtactie::Soort::hypotheek, 6),
         true,
         [](const Spel& s) { return s.hypotheek[6] == 1 && s.spelergeld[1] > 1500; }},
        {"a street with a house mortgaged",
         metHuizen,
         1,
         op(Beurtactie::Soort::hypotheek, 2),
         false,
         {}},
        {"someone else's square mortgaged", {}, 1, op(Beurtactie::Soort::hypotheek, 7), false, {}},
        {"the station redeemed", [](Spel& s) { s.hypotheek[6] = 1; }, 1,
         op(Beurtactie::Soort::aflossen, 6), true,
         [](const Spel& s) { return s.hypotheek[6] == 0 && s.spelergeld[1] < 1500; }},
        {"a square without a mortgage redeemed",
         {},
         1,
         op(Beurtactie::Soort::aflossen, 4),
         false,
         {}},
        {"a selection on the board",
         [](Spel& s) { s.ruilstand[4] = 1; },
         1,
         bouw({2, 4}),
         false,
         {}},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.wat);
        sp = basis;
        if (c.vooraf) c.vooraf(sp);
        const Spel voor = sp;
        QString reden;
        const Engine::Actiegevolg gevolg =
            host.engine.beurtactie(c.speler, Beurtmoment::naDeWorp, c.actie, &reden);
        if (c.mag) {
            EXPECT_EQ(gevolg, Engine::Actiegevolg::verder) << reden.toStdString();
            EXPECT_TRUE(c.daarna(sp));
        } else {
            // Refused whole, with a reason: nothing of it stays done.
            EXPECT_EQ(gevolg, Engine::Actiegevolg::geweigerd);
            EXPECT_FALSE(reden.isEmpty());
            EXPECT_EQ(sp.huizen, voor.huizen);
            EXPECT_EQ(sp.hypotheek, voor.hypotheek);
            EXPECT_EQ(sp.spelergeld, voor.spelergeld);
        }
        EXPECT_EQ(sp.venstermodus, venstermodus::tonen);
    }
    // The host's own screen showed none of it: the reasons went to the player.
    EXPECT_EQ(host.scherm.berichten.size(), berichten);
}

TEST(Netbeurt, InSchuldBrengtDeSpelerZelfHetGeldOpOfGaatFailliet) {
    Hosttafel tafel(true);
    Raam& host = tafel.raam;
    Netwerkvenster& hostnet = tafel.net;
    ASSERT_NE(hostnet.tafel(), nullptr);
    Spel& sp = host.g.spel;

    // The rules of the moment, at the host: Bob (on turn) owes 25 and has 10.
    {
        const Spel basis = sp;
        sp.beurt = 2;
        sp.eigenaar[7] = 2;
        sp.spelergeld[2] = 10;
        sp.schuld = 25;
        sp.schuldeiser = 1;
        const Spel schuld = sp;
        const struct {
            const char* wat;
            float kas;
            Beurtactie::Soort soort;
            Engine::Actiegevolg gevolg;
        } gevallen[] = {
            {"paying what the cash does not cover", 10, Beurtactie::Soort::klaar,
             Engine::Actiegevolg::geweigerd},
            {"paying exactly the debt", 25, Beurtactie::Soort::klaar,
             Engine::Actiegevolg::geweigerd},
            {"paying with more than the debt", 26, Beurtactie::Soort::klaar,
             Engine::Actiegevolg::klaar},
            {"going bankrupt", 10, Beurtactie::Soort::failliet, Engine::Actiegevolg::klaar},
            {"a throw in debt", 10, Beurtactie::Soort::gooien, Engine::Actiegevolg::geweigerd},
        };
        for (const auto& c : gevallen) {
            SCOPED_TRACE(c.wat);
            sp = schuld;
            sp.spelergeld[2] = c.kas;
            QString reden;
            EXPECT_EQ(
                host.engine.beurtactie(2, Beurtmoment::inSchuld, Beurtactie::van(c.soort), &reden),
                c.gevolg);
        }
        // Bankruptcy belongs to a debt only.
        sp = schuld;
        QString reden;
        EXPECT_EQ(host.engine.beurtactie(2, Beurtmoment::naDeWorp,
                                         Beurtactie::van(Beurtactie::Soort::failliet), &reden),
                  Engine::Actiegevolg::geweigerd);
        sp = basis;
    }

    // Bob lands on Anna's station with 10 in cash: he mortgages his own square from elsewhere
    // and pays; paying before that is refused.
    sp.eigenaar[6] = 1;
    sp.eigenaar[7] = 2;
    sp.spelergeld[2] = 10;
    const float anna = sp.spelergeld[1];
    Testklant bob(QStringLiteral("Bob"), hostnet.poort());
    bob.speelwijze = Speelwijze::knoppen;  // answers about his turn as his window would
    ASSERT_TRUE(wacht(5000, [&] { return bob.welkom.has_value(); }));
    std::vector<int> momenten;
    bob.bijVraag = [&](Testklant& k, const Vraag& v) {
        k.antwoordt = v.soort != Vraagsoort::beurtkeuze;
        if (v.soort != Vraagsoort::beurtkeuze) return;
        momenten.push_back(v.a);
        Beslissing a;
        a.id = v.id;
        a.speler = v.speler;
        a.soort = Vraagsoort::beurtkeuze;
        const auto keer = std::count(momenten.begin(), momenten.end(), v.a);
        if (v.a == int(Beurtmoment::voorDeWorp)) {
            a.actie.soort = Beurtactie::Soort::gooien;
        } else if (v.a == int(Beurtmoment::inSchuld) && keer == 2) {
            a.actie.soort = Beurtactie::Soort::hypotheek;
            a.actie.veld = 7;
        } else {
            a.actie.soort = Beurtactie::Soort::klaar;
        }
        k.stuur(codeer(NaarHost{a}));
    };
    host.random.queueDice({1, 2, 2, 3});
    host.engine.gooiknopClick();
    // The paid debt hands the turn on at once: no pause of the host's computer after it.
    host.engine.volgendeknopClick();
    EXPECT_FALSE(host.scherm.loopt(Timer::Computimer));
    const std::vector<int> verwacht = {int(Beurtmoment::voorDeWorp), int(Beurtmoment::inSchuld),
                                       int(Beurtmoment::inSchuld), int(Beurtmoment::inSchuld),
                                       int(Beurtmoment::naDeWorp)};
    EXPECT_EQ(momenten, verwacht);
    EXPECT_EQ(sp.hypotheek[7], 1);
    EXPECT_EQ(sp.aantal(), 2);
    EXPECT_FLOAT_EQ(sp.spelergeld[2], 10 + 50 - 25);
    EXPECT_FLOAT_EQ(sp.spelergeld[1], anna + 25);
    EXPECT_EQ(sp.schuld, 0);
    EXPECT_EQ(sp.beurt, 1);
    ASSERT_TRUE(wacht(5000, [&] { return bob.fouten.size() == 1; }));
    EXPECT_TRUE(bob.fouten[0].contains(QStringLiteral("does not cover the debt")));
}

// A client that plays by a strategy (kavelrij-sim --join) at a window's table is asked what a
// computer's turn asks, as at a table without a window: in debt, its plan. A window's client is
// asked about its turn on its buttons.
TEST(Netbeurt, EenStrategieAanDeTafelVanEenVensterLostZijnSchuldOpZijnManierAf) {
    const struct {
        const char* wat;
        Speelwijze speelwijze;
        bool plan;        // asked for a plan of the debt (not about its buttons)
        bool beurtkeuze;  // asked about its turn on its buttons
    } gevallen[] = {
        {"a strategy", Speelwijze::strategie, true, false},
        {"a window", Speelwijze::knoppen, false, true},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.wat);
        Hosttafel tafel(true);
        Raam& host = tafel.raam;
        Netwerkvenster& hostnet = tafel.net;
        ASSERT_NE(hostnet.tafel(), nullptr);
        Spel& sp = host.g.spel;
        // Bob lands on Anna's station (rent 25) with 10 in cash; he has two squares to mortgage.
        sp.eigenaar[6] = 1;
        sp.eigenaar[7] = 2;
        sp.eigenaar[12] = 2;
        sp.spelergeld[2] = 10;
        const float anna = sp.spelergeld[1];
        Testklant bob(QStringLiteral("Bob"), hostnet.poort(), kProtocolversie,
                      Strategie::willekeurig);
        bob.speelwijze = c.speelwijze;
        ASSERT_TRUE(wacht(5000, [&] { return bob.welkom.has_value(); }));
        std::vector<Vraagsoort> soorten;
        bob.bijVraag = [&](Testklant& k, const Vraag& v) {
            soorten.push_back(v.soort);
            // A strategy answers everything itself, as kavelrij-sim --join does.
            k.antwoordt = v.soort != Vraagsoort::beurtkeuze || c.speelwijze != Speelwijze::knoppen;
            if (k.antwoordt) return;
            // A window's person: throw, pay once a mortgage brought the money, end the turn.
            Beurtactie a = Beurtactie::van(Beurtactie::Soort::klaar);
            if (v.a == int(Beurtmoment::voorDeWorp)) a.soort = Beurtactie::Soort::gooien;
            if (v.a == int(Beurtmoment::inSchuld) && v.stand.spel.hypotheek[7] == 0) {
                a.soort = Beurtactie::Soort::hypotheek;
                a.veld = 7;
            }
            Beslissing b = beurtantwoord(v, a.soort);
            b.actie = a;
            k.stuur(codeer(NaarHost{b}));
        };
        host.random.queueDice({1, 2, 2, 3});
        host.engine.gooiknopClick();
        host.engine.volgendeknopClick();
        for (int i = 0; i < 20 && sp.beurt == 2 && host.scherm.vuur(Timer::Computimer); ++i)
            host.engine.computimerTimer();
        ASSERT_EQ(sp.beurt, 1);
        const auto gevraagd = [&](Vraagsoort s) {
            return std::count(soorten.begin(), soorten.end(), s);
        };
        EXPECT_EQ(gevraagd(Vraagsoort::inSchuld), c.plan ? 1 : 0);
        EXPECT_EQ(gevraagd(Vraagsoort::beurtkeuze) > 0, c.beurtkeuze);
        // Settled without a refusal: Anna has her rent and Bob plays on.
        EXPECT_EQ(sp.aantal(), 2);
        EXPECT_EQ(sp.schuld, 0);
        EXPECT_FLOAT_EQ(sp.spelergeld[1], anna + 25);
        // A chat line arrives after every refusal sent before it.
        hostnet.tafel()->chatVanHost(QStringLiteral("Anna"), QStringLiteral("klaar"));
        ASSERT_TRUE(
            wacht(5000, [&] { return bob.meldingen.contains(QStringLiteral("Anna: klaar")); }));
        EXPECT_TRUE(bob.fouten.isEmpty()) << bob.fouten.join(u'|').toStdString();
        if (c.plan) {
            // The host carried out the strategy's own plan: exactly its mortgages.
            const auto plan =
                std::find_if(bob.antwoorden.begin(), bob.antwoorden.end(),
                             [](const Beslissing& b) { return b.soort == Vraagsoort::inSchuld; });
            ASSERT_NE(plan, bob.antwoorden.end());
            ASSERT_EQ(plan->plan.soort, Schuldplan::Soort::stappen);
            ASSERT_FALSE(plan->plan.stappen.empty());
            std::vector<int> gepland;
            for (const Geldstap& s : plan->plan.stappen) {
                EXPECT_EQ(s.soort, Geldstap::Soort::hypotheek);
                gepland.push_back(s.veld);
            }
            for (int s : {7, 12})
                EXPECT_EQ(sp.hypotheek[size_t(s)] != 0,
                          std::find(gepland.begin(), gepland.end(), s) != gepland.end())
                    << "square " << s;
        } else {
            EXPECT_NE(sp.hypotheek[7], 0);
            EXPECT_EQ(sp.hypotheek[12], 0);
        }
    }
}

TEST(Netbeurt, EenVensterInSchuldHeeftDeSchuldknoppenEnKanFaillietGaan) {
    Hosttafel tafel(true);
    Raam& host = tafel.raam;
    Netwerkvenster& hostnet = tafel.net;
    ASSERT_NE(hostnet.tafel(), nullptr);
    Spel& sp = host.g.spel;
    sp.eigenaar[6] = 1;
    sp.spelergeld[2] = 10;

    Raam bob(2);
    Netwerkvenster bobnet(bob.engine);
    const QUrl url = tafel.adres();
    ASSERT_TRUE(bobnet.verbind(url, QStringLiteral("Bob"), {}, 5000).isEmpty());
    const Bediening& bb = bob.engine.bediening();
    // Not asked: every button of the turn is off, and a bankruptcy nobody asked for is not even
    // put to him: the click says why.
    EXPECT_FALSE(bb.knop(Knop::gooiknop).zichtbaar);
    bob.scherm.wis();
    bob.engine.koopjaClick();
    ASSERT_EQ(bob.scherm.berichten.size(), 1u);
    EXPECT_EQ(bob.scherm.berichten[0].tekst,
              QStringLiteral("The host is not asking you for that now."));

    // Bob's person: throws when asked, then in debt first tries to go on (refused: 10 does not
    // pay 25), then declares bankruptcy and confirms it.
    int betalen = 0, failliet = 0;
    bool schuldknoppen = true;
    QTimer persoon;
    persoon.setInterval(10);
    QObject::connect(&persoon, &QTimer::timeout, [&] {
        const std::optional<Beurtmoment> m = bob.engine.beurtGevraagd();
        if (m == Beurtmoment::voorDeWorp) {
            bob.engine.gooiknopClick();
        } else if (m == Beurtmoment::inSchuld) {
            schuldknoppen = schuldknoppen && bb.knop(Knop::koopja).zichtbaar &&
                            bb.knop(Knop::koopja).caption == bob.g.taal.regel(126) &&
                            bb.knop(Knop::volgendeknop).zichtbaar &&
                            !bb.knop(Knop::gooiknop).zichtbaar;
            if (betalen++ == 0) {
                bob.engine.volgendeknopClick();
            } else {
                ++failliet;
                bob.scherm.antwoorden = {Antwoord::Ja};
                bob.engine.koopjaClick();
            }
        }
    });
    persoon.start();
    host.random.queueDice({1, 2, 2, 3});
    host.engine.gooiknopClick();
    host.engine.volgendeknopClick();
    persoon.stop();
    EXPECT_EQ(betalen, 2);
    EXPECT_EQ(failliet, 1);
    EXPECT_TRUE(schuldknoppen);
    // Bankrupt to Anna: she alone is left.
    EXPECT_EQ(sp.aantal(), 1);
    EXPECT_EQ(sp.spelernaam[1], QStringLiteral("Anna"));
    // The refusal reached Bob's window, in his history.
    ASSERT_TRUE(wacht(5000, [&] {
        return bob.engine.geschiedenis().alsTekst(true).contains(
            QStringLiteral("does not cover the debt"));
    }));
}

TEST(Netbeurt, WatHetHuizenvensterDoetGaatAlsEenActieNaarDeHost) {
    // A window watching a table, Bob's turn after his throw; he holds the first group.
    Raam bob(2);
    bob.engine.beginMeekijken(QStringLiteral("Aan tafel"));
    Stand st = beginstand();
    st.spel.beurt = 2;
    st.spel.computerspeler[2] = 1;  // as the host plays him
    st.spel.eigenaar[2] = st.spel.eigenaar[4] = 2;
    st.spel.spelergeld[2] = 1000;
    bob.engine.toonStand(st.spel, st.frm);
    std::vector<Beurtactie> gestuurd;
    houdGestuurdBij(bob.engine, gestuurd);
    bob.engine.vraagBeurt(2, Beurtmoment::naDeWorp);
    EXPECT_TRUE(bob.engine.bediening().knop(Knop::huiskoopknop).zichtbaar);

    // In the house window he puts a house on each street; meanwhile the host's state arrives
    // again (a chat line came with it), the same as before.
    bob.scherm.vensterActies[Venster::Huiskoop] = [&](VensterModel& m) {
        auto& h = dynamic_cast<Huiskoop&>(m);
        h.koopClick(0);
        bob.engine.toonStand(st.spel, st.frm);
        h.koopClick(1);
        h.command1Click();
    };
    bob.engine.huiskoopknopClick();
    ASSERT_EQ(gestuurd.size(), 1u);
    EXPECT_EQ(gestuurd[0].soort, Beurtactie::Soort::gebouwen);
    EXPECT_EQ(gestuurd[0].bouw, (std::vector<int>{2, 4}));
    EXPECT_TRUE(gestuurd[0].afbraak.empty());
    // The window shows the host's game until the host says what came of it, and waits for it.
    EXPECT_EQ(bob.g.spel.huizen[2], 0);
    EXPECT_EQ(bob.g.spel.spelergeld[2], 1000);
    EXPECT_FALSE(bob.engine.beurtGevraagd().has_value());
    EXPECT_FALSE(bob.engine.bediening().knop(Knop::huiskoopknop).zichtbaar);

    // Asked nothing, a click says why and sends nothing.
    bob.scherm.wis();
    bob.engine.volgendeknopClick();
    EXPECT_EQ(gestuurd.size(), 1u);
    EXPECT_EQ(bob.scherm.berichten.size(), 1u);
}

TEST(Netbeurt, WieNietOpTijdKliktZietDeKnoppenWeerUitgaan) {
    Hosttafel tafel(true, 300);
    Raam& host = tafel.raam;
    Netwerkvenster& hostnet = tafel.net;
    ASSERT_NE(hostnet.tafel(), nullptr);
    Raam bob(2);
    Netwerkvenster bobnet(bob.engine);
    const QUrl url = tafel.adres();
    ASSERT_TRUE(bobnet.verbind(url, QStringLiteral("Bob"), {}, 5000).isEmpty());
    bob.scherm.antwoorden = {Antwoord::Nee};  // the station is not bought

    // Bob is asked for his throw but does not click: after the table's answer time the host's
    // computer plays his turn, and his window's buttons go off again once the turn has passed.
    bool gevraagd = false;
    QTimer kijk;
    kijk.setInterval(10);
    QObject::connect(&kijk, &QTimer::timeout, [&] {
        gevraagd = gevraagd || bob.engine.beurtGevraagd() == Beurtmoment::voorDeWorp;
    });
    kijk.start();
    host.random.queueDice({1, 2, 2, 3});
    host.engine.gooiknopClick();
    host.engine.volgendeknopClick();
    if (host.scherm.vuur(Timer::Computimer)) host.engine.computimerTimer();
    kijk.stop();
    EXPECT_TRUE(gevraagd);
    ASSERT_EQ(host.g.spel.beurt, 1);
    EXPECT_EQ(host.g.spel.spelerplek[2], 6);
    ASSERT_TRUE(wacht(5000, [&] { return bob.g.spel.beurt == 1; }));
    EXPECT_FALSE(bob.engine.beurtGevraagd().has_value());
    EXPECT_FALSE(bob.engine.bediening().knop(Knop::gooiknop).zichtbaar);
    EXPECT_FALSE(bob.engine.bediening().knop(Knop::volgendeknop).zichtbaar);
}

namespace {

// A proposal as a window sends it: square -> the player it passes to, and the money the
// proposer pays each player (negative: the player pays).
Beurtactie ruilvoorstel(std::initializer_list<std::pair<int, int>> merk,
                        std::initializer_list<std::pair<int, int>> geld = {}) {
    Beurtactie a = Beurtactie::van(Beurtactie::Soort::voorstel);
    for (const auto& [s, p] : merk)
        a.merk[size_t(s)] = int16_t(p);
    for (const auto& [p, m] : geld)
        a.geld[size_t(p)] = int16_t(m);
    return a;
}

// The history's entries that go to every player.
std::vector<Geschiedenis::Melding> voorIedereen(const Geschiedenis& h) {
    std::vector<Geschiedenis::Melding> uit;
    for (int i = 0; i < h.aantal(); ++i)
        if (!h.alleenHier(i)) uit.push_back(h.melding(i));
    return uit;
}

// Of the entries, in order, those that read as one of `teksten`.
QStringList uitkomsten(const std::vector<Geschiedenis::Melding>& h, const QStringList& teksten) {
    QStringList uit;
    for (const Geschiedenis::Melding& m : h)
        if (teksten.contains(m.tekst)) uit << m.tekst;
    return uit;
}

Beurtactie straatverkoop(int veld, int koper, int prijs) {
    Beurtactie a = Beurtactie::van(Beurtactie::Soort::verkoop);
    a.veld = veld;
    a.koper = koper;
    a.prijs = prijs;
    return a;
}

// A window's person who answers each question about the turn with the next of `acties`, and
// ends the turn once all are sent. `eerst` may send something of its own before each answer.
void speelAf(Testklant& klant, std::deque<Beurtactie>& acties,
             std::function<void(Testklant&, const Beslissing&)> eerst = {}) {
    klant.bijVraag = [&acties, eerst](Testklant& k, const Vraag& v) {
        k.antwoordt = v.soort != Vraagsoort::beurtkeuze;
        if (k.antwoordt) return;
        Beslissing a = beurtantwoord(v, Beurtactie::Soort::klaar);
        if (eerst) eerst(k, a);
        if (!acties.empty()) {
            a.actie = acties.front();
            acties.pop_front();
        }
        k.stuur(codeer(NaarHost{a}));
    };
}

// Anna (1, here) holds the first group (2, 4) and 12; Bob (2, elsewhere, on turn) the station
// on 6 and 7; Carla (3) holds 9 and 15.
void verdeel(Spel& sp) {
    sp.eigenaar[2] = sp.eigenaar[4] = sp.eigenaar[12] = 1;
    sp.eigenaar[6] = sp.eigenaar[7] = 2;
    sp.eigenaar[9] = sp.eigenaar[15] = 3;
    sp.spelergeld[1] = 1500;
    sp.spelergeld[2] = 500;
    sp.spelergeld[3] = 1500;
    sp.beurt = 2;
}

}  // namespace

TEST(Netruil, DeHostNeemtAlleenAanWatHetBordEenSpelerHierLiet) {
    Hosttafel tafel(false, 0, Derde::computer);
    Raam& host = tafel.raam;
    ASSERT_NE(tafel.net.tafel(), nullptr);
    Spel& sp = host.g.spel;
    ASSERT_EQ(sp.aantal(), 3);
    ASSERT_EQ(sp.computerspeler[3], 1);
    verdeel(sp);
    const Spel basis = sp;
    const size_t berichten = host.scherm.berichten.size();

    const struct {
        const char* wat;
        std::function<void(Spel&)> vooraf;
        int speler;
        Beurtmoment m;
        Beurtactie actie;
        QString reden;  // a piece of the reason
    } gevallen[] = {
        {"Anna's street given away by Bob",
         {},
         2,
         Beurtmoment::naDeWorp,
         ruilvoorstel({{12, 2}, {4, 1}}),
         QStringLiteral("square 4 cannot pass to player 1")},
        {"a square nobody owns asked for",
         {},
         2,
         Beurtmoment::naDeWorp,
         ruilvoorstel({{14, 2}, {6, 1}}),
         QStringLiteral("square 14 cannot pass")},
        {"his own square offered to Carla, who is asked for nothing",
         {},
         2,
         Beurtmoment::naDeWorp,
         ruilvoorstel({{12, 2}, {6, 3}}),
         QStringLiteral("offered to Carla, who is asked for nothing")},
        {"money for Carla, who is asked for nothing",
         {},
         2,
         Beurtmoment::naDeWorp,
         ruilvoorstel({{12, 2}, {6, 1}}, {{3, 50}}),
         QStringLiteral("money goes only")},
        {"his own square marked for himself",
         {},
         2,
         Beurtmoment::naDeWorp,
         ruilvoorstel({{12, 2}, {6, 2}}),
         QStringLiteral("marked for no partner")},
        {"Anna offered nothing for her street",
         {},
         2,
         Beurtmoment::naDeWorp,
         ruilvoorstel({{12, 2}}),
         QStringLiteral("Anna is offered nothing")},
        {"nothing asked for",
         {},
         2,
         Beurtmoment::naDeWorp,
         ruilvoorstel({}),
         QStringLiteral("asks for no street")},
        {"Anna asked for more than she has",
         {},
         2,
         Beurtmoment::naDeWorp,
         ruilvoorstel({{12, 2}}, {{1, -1501}}),
         boodschap(host.g, 242, QStringLiteral("Anna"))},
        {"more offered than his cash",
         {},
         2,
         Beurtmoment::naDeWorp,
         ruilvoorstel({{12, 2}}, {{1, 501}}),
         boodschap(host.g, 243)},
        {"a street of a group with a house", [](Spel& s) { s.huizen[2] = 1; }, 2,
         Beurtmoment::naDeWorp, ruilvoorstel({{4, 2}, {6, 1}}),
         QStringLiteral("group with buildings")},
        {"a street with a house", [](Spel& s) { s.huizen[4] = 1; }, 2, Beurtmoment::naDeWorp,
         ruilvoorstel({{4, 2}, {6, 1}}), QStringLiteral("square 4 cannot pass")},
        {"Carla is not on turn",
         {},
         3,
         Beurtmoment::naDeWorp,
         ruilvoorstel({{12, 3}, {9, 1}}),
         QStringLiteral("not your turn")},
        {"a proposal in debt",
         {},
         2,
         Beurtmoment::inSchuld,
         ruilvoorstel({{12, 2}, {6, 1}}),
         QStringLiteral("in debt")},
        {"a selection open at the host", [](Spel& s) { s.ruilstand[4] = 1; }, 2,
         Beurtmoment::naDeWorp, ruilvoorstel({{12, 2}, {6, 1}}), QStringLiteral("do nothing now")},
        {"a street not his sold",
         {},
         2,
         Beurtmoment::naDeWorp,
         straatverkoop(2, 3, 100),
         QStringLiteral("square 2 is not one you can sell")},
        {"a street sold to himself",
         {},
         2,
         Beurtmoment::naDeWorp,
         straatverkoop(7, 2, 100),
         QStringLiteral("player 2 cannot buy it")},
        {"a street sold to a seat nobody has",
         {},
         2,
         Beurtmoment::naDeWorp,
         straatverkoop(7, 4, 100),
         QStringLiteral("player 4 cannot buy it")},
        {"a street sold to a buyer short of cash", [](Spel& s) { s.spelergeld[3] = 99; }, 2,
         Beurtmoment::naDeWorp, straatverkoop(7, 3, 100),
         boodschap(host.g, 327, QStringLiteral("Carla"))},
        {"a sale by Carla, not on turn",
         {},
         3,
         Beurtmoment::naDeWorp,
         straatverkoop(9, 1, 100),
         QStringLiteral("not your turn")},
        {"a sale in debt",
         {},
         2,
         Beurtmoment::inSchuld,
         straatverkoop(7, 3, 100),
         QStringLiteral("in debt")},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.wat);
        sp = basis;
        if (c.vooraf) c.vooraf(sp);
        const Spel voor = sp;
        QString reden;
        EXPECT_EQ(host.engine.beurtactie(c.speler, c.m, c.actie, &reden),
                  Engine::Actiegevolg::geweigerd);
        EXPECT_TRUE(reden.contains(c.reden)) << reden.toStdString();
        // Nothing changed hands, and the board shows no marks.
        EXPECT_EQ(sp.eigenaar, voor.eigenaar);
        EXPECT_EQ(sp.spelergeld, voor.spelergeld);
        EXPECT_EQ(sp.ruilmerk, voor.ruilmerk);
        EXPECT_EQ(sp.ruilgeld, voor.ruilgeld);
        for (int16_t b : host.engine.bediening().ruilblok)
            EXPECT_EQ(b, 0);
    }
    // None of it was put to anyone at the host.
    EXPECT_EQ(host.scherm.berichten.size(), berichten);

    // A proposal the board allows is judged: Carla, a computer, takes the station and 1500 for
    // her street 9.
    sp = basis;
    sp.spelergeld[2] = 2000;
    QString reden;
    EXPECT_EQ(host.engine.beurtactie(2, Beurtmoment::naDeWorp,
                                     ruilvoorstel({{9, 2}, {6, 3}}, {{3, 1500}}), &reden),
              Engine::Actiegevolg::verder)
        << reden.toStdString();
    EXPECT_EQ(sp.eigenaar[9], 2);
    EXPECT_EQ(sp.eigenaar[6], 3);
    EXPECT_FLOAT_EQ(sp.spelergeld[2], 500);
    EXPECT_FLOAT_EQ(sp.spelergeld[3], 3000);
    EXPECT_EQ(sp.ruilmerk, basis.ruilmerk);
    for (int16_t b : host.engine.bediening().ruilblok)
        EXPECT_EQ(b, 0);
}

TEST(Netruil, EenVoorstelVanEldersGaatNaarDeStoelenVanDePartners) {
    Hosttafel tafel(false, 0, Derde::computer);
    Raam& host = tafel.raam;
    Netwerkvenster& hostnet = tafel.net;
    ASSERT_NE(hostnet.tafel(), nullptr);
    Spel& sp = host.g.spel;
    verdeel(sp);
    sp.spelergeld[2] = 2000;
    const Bord& bord = host.g.bord;

    Testklant bob(QStringLiteral("Bob"), hostnet.poort());
    bob.speelwijze = Speelwijze::knoppen;  // answers about his turn as his window would
    ASSERT_TRUE(wacht(5000, [&] { return bob.welkom.has_value(); }));
    // What Bob does on his buttons, one action per question, then the end of his turn.
    std::deque<Beurtactie> acties = {
        // For Carla's street 9 ten in cash: no square for her, so she says no.
        ruilvoorstel({{9, 2}}, {{3, 10}}),
        // The station and 1500: she says yes.
        ruilvoorstel({{9, 2}, {6, 3}}, {{3, 1500}}),
        // Anna's 12 for his 7: Anna, the person at the host, agrees.
        ruilvoorstel({{12, 2}, {7, 1}}),
        // Her 2 for 100: she does not.
        ruilvoorstel({{2, 2}}, {{1, 100}}),
        // A street of Anna's given away: refused before anyone is asked.
        ruilvoorstel({{4, 1}, {2, 2}}),
    };
    bool voorAnna = false;
    speelAf(bob, acties, [&](Testklant& k, const Beslissing& a) {
        if (voorAnna) return;
        // First, a proposal for Anna's seat: the table refuses it, whoever sends it.
        voorAnna = true;
        Beslissing ander = a;
        ander.speler = 1;
        ander.actie = acties.front();
        k.stuur(codeer(NaarHost{ander}));
    });
    host.scherm.antwoorden = {Antwoord::Ja, Antwoord::Nee};
    const size_t berichten = host.scherm.berichten.size();
    EXPECT_EQ(hostnet.tafel()->beurtkeuzes(QStringLiteral("Bob"), 2, Beurtmoment::naDeWorp),
              Beurtactie::Soort::klaar);
    EXPECT_TRUE(acties.empty());

    // Carla's trade was made, then Anna's first one; her second was not.
    EXPECT_EQ(sp.eigenaar[9], 2);
    EXPECT_EQ(sp.eigenaar[6], 3);
    EXPECT_EQ(sp.eigenaar[12], 2);
    EXPECT_EQ(sp.eigenaar[7], 1);
    EXPECT_EQ(sp.eigenaar[2], 1);
    EXPECT_EQ(sp.eigenaar[4], 1);
    EXPECT_FLOAT_EQ(sp.spelergeld[2], 500);
    EXPECT_FLOAT_EQ(sp.spelergeld[3], 3000);
    EXPECT_FLOAT_EQ(sp.spelergeld[1], 1500);
    // Anna, here, was asked twice, each time with what Bob proposes; the outcomes were not shown
    // here.
    ASSERT_EQ(host.scherm.berichten.size(), berichten + 2);
    const QString vraag = host.scherm.berichten[berichten].tekst;
    EXPECT_TRUE(vraag.contains(QStringLiteral("Bob stelt een ruil voor."))) << vraag.toStdString();
    EXPECT_TRUE(vraag.contains(
        QStringLiteral("Anna geeft: %1; krijgt: %2").arg(bord.straatnaam[12], bord.straatnaam[7])))
        << vraag.toStdString();
    EXPECT_TRUE(vraag.endsWith(boodschap(host.g, 245)));
    EXPECT_EQ(host.scherm.berichten[berichten].knoppen, Knoppen::JaNee);
    EXPECT_TRUE(host.scherm.berichten[berichten + 1].tekst.contains(
        QStringLiteral("krijgt: %1").arg(geldtekst(host.g, 100))));

    // Bob heard how each came out, in order, and why the two were refused.
    const QStringList verwacht = {
        boodschap(host.g, 246, QStringLiteral("Carla")),
        boodschap(host.g, 249, QStringLiteral("Carla")),
        boodschap(host.g, 251),
        boodschap(host.g, 248),
    };
    // Written in the host's history as a box here would be, so every player reads it, and Bob
    // once, in its place.
    ASSERT_TRUE(wacht(
        5000,
        [&] { return uitkomsten(bob.verslag, verwacht).size() == 4 && bob.fouten.size() == 2; }))
        << uitkomsten(bob.verslag, verwacht).join(u'|').toStdString() << " / "
        << bob.fouten.join(u'|').toStdString();
    EXPECT_EQ(uitkomsten(bob.verslag, verwacht), verwacht);
    EXPECT_EQ(uitkomsten(voorIedereen(host.engine.geschiedenis()), verwacht), verwacht);
    EXPECT_TRUE(bob.mededelingen.isEmpty()) << bob.mededelingen.join(u'|').toStdString();
    EXPECT_TRUE(bob.fouten[0].contains(QStringLiteral("player 1"))) << bob.fouten[0].toStdString();
    EXPECT_TRUE(bob.fouten[1].contains(QStringLiteral("square 4 cannot pass")))
        << bob.fouten[1].toStdString();
}

TEST(Netruil, EenAnderePersoonEldersBeslistOverVoorstelEnVerkoop) {
    Hosttafel tafel(false, 0, Derde::elders);
    Raam& host = tafel.raam;
    Netwerkvenster& hostnet = tafel.net;
    ASSERT_NE(hostnet.tafel(), nullptr);
    Spel& sp = host.g.spel;
    verdeel(sp);
    const Bord& bord = host.g.bord;

    // Both play from windows: they answer about their turns on their buttons.
    Testklant bob(QStringLiteral("Bob"), hostnet.poort());
    bob.speelwijze = Speelwijze::knoppen;
    Testklant carla(QStringLiteral("Carla"), hostnet.poort());
    carla.speelwijze = Speelwijze::knoppen;
    ASSERT_TRUE(wacht(5000, [&] { return bob.welkom.has_value() && carla.welkom.has_value(); }));
    // Carla's person says yes to what Bob puts to her, and keeps what she was asked.
    std::vector<Vraag> carlaGevraagd;
    carla.bijVraag = [&](Testklant& k, const Vraag& v) {
        const bool haar =
            v.soort == Vraagsoort::beoordeelVoorstel || v.soort == Vraagsoort::kooptStraat;
        k.antwoordt = !haar;
        if (!haar) return;
        carlaGevraagd.push_back(v);
        Beslissing a;
        a.id = v.id;
        a.speler = v.speler;
        a.soort = v.soort;
        a.ja = true;
        a.oordeel = {true, 0};
        k.stuur(codeer(NaarHost{a}));
    };
    std::deque<Beurtactie> acties = {
        // His station for her street 9, nothing more: her person agrees.
        ruilvoorstel({{9, 2}, {6, 3}}),
        // Square 7 to Carla for 120: she buys.
        straatverkoop(7, 3, 120),
        // Square 9 to Anna for 200: Anna, here, does not buy; then does.
        straatverkoop(9, 1, 200),
        straatverkoop(9, 1, 200),
    };
    speelAf(bob, acties);
    host.scherm.antwoorden = {Antwoord::Nee, Antwoord::Ja};
    const size_t berichten = host.scherm.berichten.size();
    EXPECT_EQ(hostnet.tafel()->beurtkeuzes(QStringLiteral("Bob"), 2, Beurtmoment::naDeWorp),
              Beurtactie::Soort::klaar);
    EXPECT_TRUE(acties.empty());

    // Carla was asked for her judgement of the trade, then whether she buys 7 for 120.
    ASSERT_EQ(carlaGevraagd.size(), 2u);
    EXPECT_EQ(carlaGevraagd[0].soort, Vraagsoort::beoordeelVoorstel);
    EXPECT_TRUE(carlaGevraagd[0].gegevens.krijgtBezit);
    EXPECT_EQ(carlaGevraagd[1].soort, Vraagsoort::kooptStraat);
    EXPECT_EQ(carlaGevraagd[1].a, 7);
    EXPECT_EQ(carlaGevraagd[1].b, 120);
    EXPECT_EQ(sp.eigenaar[6], 3);
    EXPECT_EQ(sp.eigenaar[7], 3);
    EXPECT_EQ(sp.eigenaar[9], 1);
    EXPECT_FLOAT_EQ(sp.spelergeld[2], 500 + 120 + 200);
    EXPECT_FLOAT_EQ(sp.spelergeld[3], 1500 - 120);
    EXPECT_FLOAT_EQ(sp.spelergeld[1], 1500 - 200);
    // Anna was asked at the host both times, in the buyer's words.
    ASSERT_EQ(host.scherm.berichten.size(), berichten + 2);
    EXPECT_EQ(host.scherm.berichten[berichten].tekst,
              boodschap(host.g, 355, QStringLiteral("Anna"), bord.straatnaam[9],
                        geldtekst(host.g, 200), QStringLiteral("Bob")));
    // Bob read what came of each.
    const QStringList verwacht = {
        boodschap(host.g, 249, QStringLiteral("Carla")),
        boodschap(host.g, 354, QStringLiteral("Carla")),
        QStringLiteral("Anna koopt %1 niet.").arg(bord.straatnaam[9]),
        boodschap(host.g, 356),
    };
    ASSERT_TRUE(wacht(5000, [&] { return uitkomsten(bob.verslag, verwacht).size() == 4; }))
        << uitkomsten(bob.verslag, verwacht).join(u'|').toStdString();
    EXPECT_EQ(uitkomsten(bob.verslag, verwacht), verwacht);
    EXPECT_EQ(uitkomsten(voorIedereen(host.engine.geschiedenis()), verwacht), verwacht);
    EXPECT_TRUE(bob.mededelingen.isEmpty()) << bob.mededelingen.join(u'|').toStdString();
    EXPECT_TRUE(bob.fouten.isEmpty()) << bob.fouten.join(u'|').toStdString();
}

TEST(Netruil, WatHetVensterVoorsteltOfVerkooptGaatAlsEenActieNaarDeHost) {
    // A window watching a table, Bob's turn after his throw: he holds the station on 6, Anna
    // street 12.
    Raam bob(2);
    bob.engine.beginMeekijken(QStringLiteral("Aan tafel"));
    Stand st = beginstand();
    st.spel.beurt = 2;
    st.spel.computerspeler[2] = 1;  // as the host plays him
    st.spel.eigenaar[6] = 2;
    st.spel.eigenaar[12] = 1;
    bob.engine.toonStand(st.spel, st.frm);
    std::vector<Beurtactie> gestuurd;
    houdGestuurdBij(bob.engine, gestuurd);
    bob.engine.vraagBeurt(2, std::nullopt);
    const Bediening& bb = bob.engine.bediening();
    // Not asked, the trade buttons are not there, and a click says why.
    EXPECT_FALSE(bb.knop(Knop::koopknop).zichtbaar);
    bob.scherm.wis();
    bob.engine.verkoopknopClick();
    bob.engine.koopknopClick();
    EXPECT_EQ(bob.scherm.berichten.size(), 2u);
    EXPECT_TRUE(gestuurd.empty());
    for (Beurtmoment m : {Beurtmoment::voorDeWorp, Beurtmoment::naDeWorp}) {
        bob.engine.vraagBeurt(2, m);
        EXPECT_TRUE(bb.knop(Knop::koopknop).zichtbaar);
        EXPECT_TRUE(bb.knop(Knop::verkoopknop).zichtbaar);
    }
    bob.engine.vraagBeurt(2, Beurtmoment::inSchuld);
    EXPECT_FALSE(bb.knop(Knop::koopknop).zichtbaar);
    bob.engine.vraagBeurt(2, Beurtmoment::naDeWorp);

    // He asks for Anna's 12; the host's state arrives meanwhile (a chat line came with it) and
    // the selection stays. He offers his station and 50 to Anna.
    bob.engine.koopknopClick();
    ASSERT_EQ(bob.g.spel.ruilstand[4], 1);
    bob.engine.veldKlik(12);
    bob.engine.toonStand(st.spel, st.frm);
    EXPECT_EQ(bob.g.spel.ruilstand[4], 1);
    EXPECT_EQ(bob.g.spel.ruilmerk[12], 2);
    EXPECT_TRUE(bb.knop(Knop::volgenderuilknop).zichtbaar);
    bob.engine.volgenderuilknopClick();
    ASSERT_EQ(bob.g.spel.ruilstand[4], 2);
    EXPECT_TRUE(bb.ruiltekstZichtbaar);
    bob.engine.veldKlik(6);
    // Amounts are typed as the window shows them.
    const double factor = bob.g.inst.geldfactor == 0 ? 1 : bob.g.inst.geldfactor;
    bob.engine.bediening().ruiltekst = QString::number(50 * factor);
    bob.engine.volgenderuilknopClick();
    ASSERT_EQ(gestuurd.size(), 1u);
    Beurtactie verwacht = Beurtactie::van(Beurtactie::Soort::voorstel);
    verwacht.merk[12] = 2;
    verwacht.merk[6] = 1;
    verwacht.geld[1] = 50;
    EXPECT_TRUE(gestuurd[0] == verwacht) << gestuurd[0].geld[1];
    // Judging it is the host's: here nothing changed hands, the selection is gone, and the
    // buttons rest until the host asks again.
    EXPECT_EQ(bob.g.spel.ruilstand[4], 0);
    EXPECT_EQ(bob.g.spel.eigenaar[12], 1);
    EXPECT_EQ(bob.g.spel.ruilmerk, st.spel.ruilmerk);
    for (int16_t b : bb.ruilblok)
        EXPECT_EQ(b, 0);
    EXPECT_FALSE(bob.engine.beurtGevraagd().has_value());
    EXPECT_FALSE(bb.knop(Knop::volgenderuilknop).zichtbaar);
    EXPECT_FALSE(bb.knop(Knop::koopknop).zichtbaar);

    // A proposal given up sends nothing, and the buttons are back.
    bob.engine.vraagBeurt(2, Beurtmoment::naDeWorp);
    bob.engine.koopknopClick();
    bob.engine.veldKlik(12);
    bob.engine.annuleerruilknopClick();
    EXPECT_EQ(gestuurd.size(), 1u);
    EXPECT_EQ(bob.g.spel.ruilstand[4], 0);
    EXPECT_TRUE(bb.knop(Knop::koopknop).zichtbaar);
    EXPECT_TRUE(bb.knop(Knop::volgendeknop).zichtbaar);
    EXPECT_FALSE(bb.knop(Knop::annuleerruilknop).zichtbaar);

    // He sells the station to Anna for 120 through the title-deed, price and buyer windows.
    bob.scherm.vensterActies[Venster::Kaartjes] = [](VensterModel& m) {
        auto& k = dynamic_cast<Kaartjes&>(m);
        const auto i = std::find(k.velden.begin(), k.velden.end(), 6);
        ASSERT_NE(i, k.velden.end());
        k.list1Click(int(i - k.velden.begin()));
        k.command1Click();
    };
    bob.scherm.vensterActies[Venster::Straatkoopgeld] = [&](VensterModel& m) {
        auto& p = dynamic_cast<Straatkoopgeld&>(m);
        p.text1 = QString::number(120 * factor);
        p.command1Click();
    };
    bob.scherm.vensterActies[Venster::Verkoop] = [&](VensterModel& m) {
        bob.engine.toonStand(st.spel, st.frm);
        dynamic_cast<Verkoop&>(m).knopClick(1);
    };
    bob.engine.verkoopknopClick();
    ASSERT_EQ(gestuurd.size(), 2u);
    Beurtactie verkoop = Beurtactie::van(Beurtactie::Soort::verkoop);
    verkoop.veld = 6;
    verkoop.koper = 1;
    verkoop.prijs = 120;
    EXPECT_TRUE(gestuurd[1] == verkoop) << gestuurd[1].veld << ' ' << gestuurd[1].prijs;
    EXPECT_EQ(bob.g.spel.eigenaar[6], 2);
    EXPECT_EQ(bob.g.spel.spelergeld, st.spel.spelergeld);
    EXPECT_EQ(bob.g.spel.venstermodus, st.spel.venstermodus);
    EXPECT_FALSE(bob.engine.beurtGevraagd().has_value());

    // The table ends while he picks squares: the selection goes with it, and at the next table
    // the window shows the host's state again.
    bob.engine.vraagBeurt(2, Beurtmoment::naDeWorp);
    bob.engine.koopknopClick();
    bob.engine.veldKlik(12);
    ASSERT_EQ(bob.g.spel.ruilstand[4], 1);
    bob.engine.stopMeekijken(QStringLiteral("De tafel is dicht."));
    EXPECT_EQ(bob.g.spel.ruilstand[4], 0);
    EXPECT_FALSE(bb.knop(Knop::annuleerruilknop).zichtbaar);
    for (int16_t b : bb.ruilblok)
        EXPECT_EQ(b, 0);
    bob.engine.beginMeekijken(QStringLiteral("Aan tafel"));
    st.spel.ronde = 7;
    bob.engine.toonStand(st.spel, st.frm);
    EXPECT_EQ(bob.g.spel.ronde, 7);
    EXPECT_EQ(gestuurd.size(), 2u);
}

namespace {

// A hosted game of a few turns: Anna plays at the host in `hosttaal`, Bob joins elsewhere and
// plays by the standard strategy; the host counts in `hostvaluta`. What the host's history holds
// for everyone, and what Bob received, each text made again by a game of `klanttaal` counting
// in pounds (the host's text where Bob's game could not make it).
struct Gespeeld {
    std::vector<Geschiedenis::Melding> host, bijBob;
};
Gespeeld speelMetTaal(int hosttaal, int klanttaal, const QString& hostvaluta) {
    Gespeeld uit;
    Hosttafel tafel(true, 0, Derde::geen, hosttaal, hostvaluta);
    Raam& host = tafel.raam;
    EXPECT_NE(tafel.net.tafel(), nullptr);
    if (!tafel.net.tafel()) return uit;
    Testklant bob(QStringLiteral("Bob"), tafel.net.poort());
    EXPECT_TRUE(wacht(5000, [&] { return bob.welkom.has_value(); }));
    Spel& sp = host.g.spel;
    for (int beurt = 0; beurt < 12 && sp.spelbezig == 1; ++beurt) {
        if (sp.beurt == 1) {
            host.engine.gooiknopClick();
            host.engine.volgendeknopClick();
        } else {
            for (int i = 0; i < 50 && sp.beurt == 2 && host.scherm.vuur(Timer::Computimer); ++i)
                host.engine.computimerTimer();
        }
    }
    const Geschiedenis& h = host.engine.geschiedenis();
    for (int i = 0; i < h.aantal(); ++i)
        if (!h.alleenHier(i)) uit.host.push_back(h.melding(i));
    EXPECT_TRUE(wacht(5000, [&] { return bob.verslag.size() >= uit.host.size(); }));
    Game venster;
    zetTaal(venster, klanttaal);
    zetBord(venster, 1);
    venster.inst.valuta = QStringLiteral("£");
    for (size_t i = 0; i < bob.verslag.size(); ++i) {
        Geschiedenis::Melding m = bob.verslag[i];
        m.tekst = inEigenTaal(venster, m.tekst, bob.verslagbronnen[i]);
        uit.bijBob.push_back(m);
    }
    return uit;
}

QStringList alsRegels(const std::vector<Geschiedenis::Melding>& v) {
    QStringList r;
    for (const Geschiedenis::Melding& m : v)
        r << QStringLiteral("%1|%2|%3|%4").arg(m.ronde).arg(m.naam).arg(int(m.soort)).arg(m.tekst);
    return r;
}

}  // namespace

TEST(Netwerktaal, EenVensterInEenAndereTaalLeestWatEenSpelInZijnTaalSchrijft) {
    for (auto [hosttaal, klanttaal] : {std::pair{1, 2}, std::pair{2, 1}}) {
        SCOPED_TRACE(hosttaal);
        // The game as a host in Bob's language, counting in his pounds, writes it...
        const Gespeeld eigen = speelMetTaal(klanttaal, klanttaal, QStringLiteral("£"));
        // ...and the same game at a host in the other language, counting in guilders.
        const Gespeeld ander = speelMetTaal(hosttaal, klanttaal, QStringLiteral("f"));
        ASSERT_GT(eigen.host.size(), 10u);
        ASSERT_EQ(ander.host.size(), eigen.host.size());
        EXPECT_EQ(alsRegels(ander.bijBob), alsRegels(eigen.host));
        // The host's own history stays in its language and currency; Bob's has his.
        const QString hostTekst = alsRegels(ander.host).join(u'\n');
        const QString bobTekst = alsRegels(ander.bijBob).join(u'\n');
        EXPECT_TRUE(hostTekst.contains(QStringLiteral("f ")));
        EXPECT_FALSE(hostTekst.contains(QStringLiteral("£")));
        EXPECT_TRUE(bobTekst.contains(QStringLiteral("£ ")));
        EXPECT_NE(hostTekst, bobTekst);
        EXPECT_TRUE(bobTekst.contains(klanttaal == 2 ? QStringLiteral("Bob sits at seat 2")
                                                     : QStringLiteral("Bob zit op stoel 2")));
    }
}

TEST(Netwerktaal, EenProgrammaVanVersie4DoetMeeEnKrijgtDeTekstenZoalsZeZijn) {
    Hosttafel tafel(true, 0, Derde::geen, 1);
    Raam& host = tafel.raam;
    ASSERT_NE(tafel.net.tafel(), nullptr);
    Testklant bob(QStringLiteral("Bob"), tafel.net.poort(), 4);
    ASSERT_TRUE(wacht(5000, [&] { return bob.welkom.has_value(); }));
    EXPECT_EQ(bob.welkom->protocol, 4);
    EXPECT_TRUE(bob.geweigerd.isEmpty());
    Spel& sp = host.g.spel;
    host.engine.gooiknopClick();
    host.engine.volgendeknopClick();
    for (int i = 0; i < 50 && sp.beurt == 2 && host.scherm.vuur(Timer::Computimer); ++i)
        host.engine.computimerTimer();
    int voorIedereen = 0;
    for (int i = 0; i < host.engine.geschiedenis().aantal(); ++i)
        if (!host.engine.geschiedenis().alleenHier(i)) ++voorIedereen;
    ASSERT_TRUE(wacht(5000, [&] { return int(bob.verslag.size()) >= voorIedereen; }));
    EXPECT_GT(bob.vragen, 0);
    // The host's words as they are, and nothing a version 4 program would refuse.
    for (const QString& r : bob.ruw)
        EXPECT_FALSE(r.contains(QStringLiteral("\"bron\"")) ||
                     r.contains(QStringLiteral("\"tekstbron\"")))
            << r.left(200).toStdString();
    const Geschiedenis& h = host.engine.geschiedenis();
    size_t j = 0;
    for (int i = 0; i < h.aantal(); ++i)
        if (!h.alleenHier(i)) {
            EXPECT_EQ(bob.verslag[j++].tekst, h.melding(i).tekst);
        }
    EXPECT_TRUE(bob.fouten.isEmpty()) << bob.fouten.join(u'|').toStdString();
}

TEST(Netwerktaal, WatHetVensterNietKanNamakenToontHetAlsDeHostHetSchreef) {
    Raam bob(2);
    Tekstdeel d;
    d.soort = Tekstdeel::Soort::regel;
    d.nummer = 200;
    Tekstdeel naam;
    naam.tekst = QStringLiteral("Anna");
    d.argumenten = {{naam}};
    const QString host = QStringLiteral("Anna is aan de beurt.");
    EXPECT_EQ(inEigenTaal(bob.g, host, {d}), QStringLiteral("It is Anna's turn."));
    EXPECT_EQ(inEigenTaal(bob.g, host, {}), host);
    // A line Bob's language file leaves blank: the host's words.
    bob.g.taal.taaltekst[200].clear();
    EXPECT_EQ(inEigenTaal(bob.g, host, {d}), host);
    d.nummer = 0;
    EXPECT_EQ(inEigenTaal(bob.g, host, {d}), host);
}

TEST(Netwerktaal, DeVraagAanDeSpelerEldersKomtInZijnTaal) {
    // The host asks Bob's seat what a person is asked in words (a card's choice, taking over a
    // debtor's property): the words come with how they were made.
    Hosttafel tafel(true, 0, Derde::geen, 1);
    Raam& host = tafel.raam;
    ASSERT_NE(tafel.net.tafel(), nullptr);
    Testklant bob(QStringLiteral("Bob"), tafel.net.poort());
    std::vector<Vraag> gevraagd;
    bob.bijVraag = [&](Testklant&, const Vraag& v) { gevraagd.push_back(v); };
    ASSERT_TRUE(wacht(5000, [&] { return bob.welkom.has_value(); }));
    host.engine.stoelen()(2).kiestKans(host.g, 2, boodschap(host.g, 168));
    host.engine.stoelen()(2).neemtBezitAan(
        host.g, 2, 1, 10, boodschap(host.g, 238, QStringLiteral("Bob"), QStringLiteral("Anna")));
    ASSERT_EQ(gevraagd.size(), 2u);
    Raam engels(2);
    EXPECT_EQ(gevraagd[0].tekst, boodschap(host.g, 168));
    EXPECT_EQ(inEigenTaal(engels.g, gevraagd[0].tekst, gevraagd[0].tekstbron),
              boodschap(engels.g, 168));
    EXPECT_EQ(inEigenTaal(engels.g, gevraagd[1].tekst, gevraagd[1].tekstbron),
              boodschap(engels.g, 238, QStringLiteral("Bob"), QStringLiteral("Anna")));
    EXPECT_NE(boodschap(engels.g, 168), boodschap(host.g, 168));
}
