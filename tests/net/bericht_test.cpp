// The messages of network play: what one side writes the other reads back unchanged, and a
// message with anything wrong in it is refused whole, with a reason.

#include "net/bericht.h"
#include "sim/simulatie.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A game some turns in, with property, money and a turn of its own.
Stand lopendeStand() {
    // A state taken from a simulated four-player game on a fixed seed, so it carries owned
    // squares, money and a round count past the start rather than the default state.
    const auto basis = basisSpel(1, 1);
    Simspel spel(*basis, 11, {});
    spel.nieuw(4, Huisregels{});
    spel.speel(1000, 40);
    // Only the spel and frm parts go into the Stand; the round-trip test compares exactly these
    // two with ==.
    return {spel.game().spel, spel.game().frm};
}

// Every field gets a value other than its default, so a field that codeer drops or leesNaarKlant
// misreads shows up as a mismatch in the first test. The values also probe edges: a negative c, a
// fractional winst and the largest 64-bit seed.
Vraag voorbeeldvraag() {
    Vraag v;
    v.id = 42;
    v.soort = Vraagsoort::beoordeelVoorstel;
    v.speler = 3;
    // EXPECT_EQ on the full value catches a seed that went through a double, since 2^64-1 has no
    // exact double and would come back as 2^64. The refusal test further down expects "number in
    // digits", so the seed travels as text.
    v.zaad = 18446744073709551615ULL;  // the largest seed: more than a JSON number holds exactly
    v.a = 2;
    v.b = 17;
    v.c = -250;
    v.winst = 12.5;
    // The test reads naP back as 2.25, m as -70 and krijgtBezit as true: the second, fifth and
    // sixth of these values.
    v.gegevens = {1.5, 2.25, 3, 4, -70, true, 1500.5, 20};
    v.lijst = {1, 40};
    v.merk[5] = 1;
    // Double quotes and a slash in the text check that JSON escaping on write and unescaping on
    // read give back the same characters.
    v.tekst = QStringLiteral("Wil je de kaart? \"ja\" / nee");
    // The round-trip test asserts that this state is past round 1 before comparing it.
    v.stand = lopendeStand();
    return v;
}

// Builds one faulty variant of a good message: it parses the bytes as a JSON object, then replaces
// or adds one top-level field, or removes it when waarde is undefined. Calls can be nested to
// change several fields, as the cases below do.
QByteArray metVeld(const QByteArray& json, const QString& veld, const QJsonValue& waarde) {
    QJsonObject o = QJsonDocument::fromJson(json).object();
    // QJsonValue::Undefined serves as the signal for "drop the field", since a JSON document can
    // never hold undefined.
    if (waarde.isUndefined())
        o.remove(veld);
    else
        o.insert(veld, waarde);
    // Written back in compact form, so the reader sees the edited object and nothing else changed.
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

}  // namespace

// A question carrying a full game state goes through codeer and leesNaarKlant, and every field
// must come back equal.
TEST(Bericht, EenVraagMetDeStandKomtOngeschondenAan) {
    const Vraag v = voorbeeldvraag();
    // Ensures the state compared below has moved on from a fresh game, so equality is not just two
    // defaults matching.
    ASSERT_GT(v.stand.spel.ronde, 1);
    const Lezing<NaarKlant> l = leesNaarKlant(codeer(NaarKlant{v}));
    // On a refusal, the reader's reason is printed, so the failing field is named in the test log.
    ASSERT_TRUE(l.bericht) << l.fout.toStdString();
    const Vraag& w = std::get<Vraag>(*l.bericht);
    EXPECT_EQ(w.id, v.id);
    EXPECT_EQ(w.soort, v.soort);
    EXPECT_EQ(w.speler, v.speler);
    EXPECT_EQ(w.zaad, v.zaad);
    EXPECT_EQ(w.c, v.c);
    EXPECT_EQ(w.winst, v.winst);
    // Only three entries of gegevens are checked, one fractional, one negative and one boolean,
    // covering each kind of value it holds.
    EXPECT_EQ(w.gegevens.naP, 2.25);
    EXPECT_EQ(w.gegevens.m, -70);
    EXPECT_TRUE(w.gegevens.krijgtBezit);
    EXPECT_EQ(w.lijst, v.lijst);
    EXPECT_EQ(w.merk, v.merk);
    EXPECT_EQ(w.tekst, v.tekst);
    // The state is compared whole with ==, which covers everything the simulated game filled in.
    EXPECT_TRUE(w.stand.spel == v.stand.spel);
    EXPECT_TRUE(w.stand.frm == v.stand.frm);
}

// Builds one decision per kind of answer, each setting only the fields that kind uses, and checks
// that all of them come back equal.
TEST(Bericht, ElkAntwoordKomtOngeschondenAan) {
    std::vector<Beslissing> antwoorden;
    // Fills the shared id, player and kind, lets vul set the fields of that kind, and stores a
    // copy; each entry starts from a default Beslissing.
    const auto met = [&](Vraagsoort s, const std::function<void(Beslissing&)>& vul) {
        Beslissing b;
        b.id = 7;
        b.speler = 2;
        b.soort = s;
        vul(b);
        antwoorden.push_back(b);
    };
    // The mortgage list 40, 12, 1 is not sorted; the EXPECT_EQ on the vector checks that order is
    // kept as written.
    met(Vraagsoort::koopt, [](Beslissing& b) { b.aankoop = {true, {40, 12, 1}}; });
    met(Vraagsoort::celkeuze, [](Beslissing& b) { b.cel = Celkeuze::betalen; });
    met(Vraagsoort::lostAf, [](Beslissing& b) { b.velden = {3, 5}; });
    // Square 37 appears twice; the reader accepts repeats in velden and keeps them in order.
    met(Vraagsoort::bouwt, [](Beslissing& b) { b.velden = {37, 39, 37}; });
    met(Vraagsoort::inSchuld, [](Beslissing& b) {
        b.plan.soort = Schuldplan::Soort::stappen;
        // Two steps of different kinds, compared one by one below after a size check.
        b.plan.stappen = {{Geldstap::Soort::gebouw, 39}, {Geldstap::Soort::hypotheek, 6}};
    });
    met(Vraagsoort::volgendeRuil, [](Beslissing& b) {
        // The money is negative so its sign must survive. This is the only answer that sets zoek,
        // so the has_value check covers both a present and an absent search state.
        b.ruil = {Ruilkeuze::Soort::swap, 12, 3, 28};
        b.ruil.geld = -150;
        b.ruil.w2 = 14;
        b.ruil.f2 = 29;
        Zoekstand z;
        z.winst[4] = -3;
        z.volgorde[1] = 40;
        z.poging = 2;
        b.zoek = z;
    });
    met(Vraagsoort::beoordeelAntwoord, [](Beslissing& b) { b.verzoek = Verzoekoordeel::teveel; });
    met(Vraagsoort::beoordeelVoorstel, [](Beslissing& b) { b.oordeel = {false, 6}; });
    met(Vraagsoort::suggereert, [](Beslissing& b) { b.veld = 21; });
    met(Vraagsoort::kooptStraat, [](Beslissing& b) { b.ja = true; });
    met(Vraagsoort::beurtkeuze, [](Beslissing& b) { b.actie.soort = Beurtactie::Soort::klaar; });
    met(Vraagsoort::beurtkeuze, [](Beslissing& b) {
        b.actie.soort = Beurtactie::Soort::gebouwen;
        // The build list repeats 39 and keeps its order; afbraak holds one entry.
        b.actie.bouw = {39, 37, 39};
        b.actie.afbraak = {2};
    });
    met(Vraagsoort::beurtkeuze, [](Beslissing& b) { b.actie.soort = Beurtactie::Soort::failliet; });
    met(Vraagsoort::beurtkeuze, [](Beslissing& b) {
        b.actie.soort = Beurtactie::Soort::aflossen;
        b.actie.veld = 6;
    });
    // A proposal: two streets asked of two players, one given, money both ways.
    met(Vraagsoort::beurtkeuze, [](Beslissing& b) {
        // merk is indexed by square and holds a player number. The money entries sit at edges:
        // -32768 is accepted here, while the refusal test below rejects 32768.
        b.actie.soort = Beurtactie::Soort::voorstel;
        b.actie.merk[1] = 2;
        b.actie.merk[37] = 2;
        b.actie.merk[39] = 2;
        b.actie.merk[12] = 5;
        b.actie.geld[3] = -32768;
        b.actie.geld[5] = 10000;
    });
    met(Vraagsoort::beurtkeuze, [](Beslissing& b) {
        b.actie.soort = Beurtactie::Soort::verkoop;
        b.actie.veld = 40;
        b.actie.koper = 6;
        // 32767 is the highest price accepted; the refusal test rejects 0 and 32768.
        b.actie.prijs = 32767;
    });
    // Several answers share the kind beurtkeuze, so the trace names the kind, but it does not tell
    // those entries apart.
    for (const Beslissing& b : antwoorden) {
        SCOPED_TRACE(vraagsoortNaam(b.soort).toStdString());
        const Lezing<NaarHost> l = leesNaarHost(codeer(NaarHost{b}));
        ASSERT_TRUE(l.bericht) << l.fout.toStdString();
        const Beslissing& c = std::get<Beslissing>(*l.bericht);
        EXPECT_EQ(c.id, b.id);
        EXPECT_EQ(c.soort, b.soort);
        // Fields a kind does not set are compared too, so a reader that fills in values the writer
        // never sent is caught as surely as one that loses them.
        EXPECT_EQ(c.ja, b.ja);
        EXPECT_EQ(c.aankoop.kopen, b.aankoop.kopen);
        EXPECT_EQ(c.aankoop.hypotheken, b.aankoop.hypotheken);
        EXPECT_EQ(c.cel, b.cel);
        EXPECT_EQ(c.velden, b.velden);
        EXPECT_EQ(c.plan.soort, b.plan.soort);
        // ASSERT rather than EXPECT, so the loop below never indexes past the shorter list.
        ASSERT_EQ(c.plan.stappen.size(), b.plan.stappen.size());
        for (size_t i = 0; i < c.plan.stappen.size(); ++i) {
            EXPECT_EQ(c.plan.stappen[i].soort, b.plan.stappen[i].soort);
            EXPECT_EQ(c.plan.stappen[i].veld, b.plan.stappen[i].veld);
        }
        EXPECT_EQ(c.ruil.soort, b.ruil.soort);
        EXPECT_EQ(c.ruil.w, b.ruil.w);
        EXPECT_EQ(c.ruil.f, b.ruil.f);
        EXPECT_EQ(c.ruil.geld, b.ruil.geld);
        EXPECT_EQ(c.ruil.w2, b.ruil.w2);
        EXPECT_EQ(c.ruil.f2, b.ruil.f2);
        // Whether the optional is present must match before the values are compared.
        EXPECT_EQ(c.zoek.has_value(), b.zoek.has_value());
        if (c.zoek && b.zoek) {
            EXPECT_TRUE(*c.zoek == *b.zoek);
        }
        EXPECT_EQ(c.verzoek, b.verzoek);
        EXPECT_EQ(c.oordeel.akkoord, b.oordeel.akkoord);
        EXPECT_EQ(c.oordeel.regel, b.oordeel.regel);
        EXPECT_EQ(c.veld, b.veld);
        // Beurtactie is compared with == as a whole, covering bouw, afbraak, merk, geld, veld,
        // koper and prijs in one check.
        EXPECT_TRUE(c.actie == b.actie);
    }
}

// Each greeting is written and read back, and the name is compared after the reader trims the
// spaces around it.
TEST(Bericht, DeGroetNoemtDeVersieDeNaamHetWachtwoordEnDeSleutel) {
    const QString sleutel = QStringLiteral("0123456789abcdef0123456789abcdef");
    const struct {
        const char* wat;
        Hallo hallo;
        QString naam;  // as read: without the spaces around it
    } gevallen[] = {
        {"a strategy, another version",
         {3, QStringLiteral(" Anna "), {}, {}, Speelwijze::strategie},
         QStringLiteral("Anna")},
        {"a window with a password",
         {kProtocolversie, QStringLiteral("Max"), QStringLiteral("p w"), {}, Speelwijze::knoppen},
         QStringLiteral("Max")},
        {"a strategy coming back",
         {kProtocolversie, QStringLiteral("Max"), {}, sleutel, Speelwijze::strategie},
         QStringLiteral("Max")},
        {"a window coming back",
         {kProtocolversie, QStringLiteral("Bob"), {}, sleutel, Speelwijze::knoppen},
         QStringLiteral("Bob")},
    };
    // Cover an older protocol number, a password, a returning key, and both ways of playing.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const Lezing<NaarHost> l = leesNaarHost(codeer(NaarHost{g.hallo}));
        ASSERT_TRUE(l.bericht) << l.fout.toStdString();
        const Hallo& h = std::get<Hallo>(*l.bericht);
        EXPECT_EQ(h.protocol, g.hallo.protocol);
        // " Anna " comes back as "Anna": the reader trims the spaces around a name, which is why
        // each case states the name it expects.
        EXPECT_EQ(h.naam, g.naam);
        // "p w" comes back with its inner space; passwords are not trimmed.
        EXPECT_EQ(h.wachtwoord, g.hallo.wachtwoord);
        EXPECT_EQ(h.sleutel, g.hallo.sleutel);
        EXPECT_EQ(h.speelwijze, g.hallo.speelwijze);
    }
    // An older program does not say how it plays; its greeting is read, so that it can be told
    // which version the table speaks.
    const Lezing<NaarHost> oud = leesNaarHost(
        R"({"type":"hallo","protocol":3,"naam":"Anna","sleutel":"0123456789abcdef0123456789abcdef"})");
    // This greeting lacks "speelt" and is still read. The refusal test below rejects a greeting
    // without "speelt" that is built with kProtocolversie and no key, so a missing field alone
    // does not decide refusal.
    ASSERT_TRUE(oud.bericht) << oud.fout.toStdString();
    EXPECT_EQ(std::get<Hallo>(*oud.bericht).protocol, 3);

    // The welcome: the seat, its token and how long the host waits.
    Welkom w;
    // The welcome carries the seat, the number of players, the key and two waiting times in
    // milliseconds or similar units, all of which must survive.
    w.speler = 2;
    w.spelers = 3;
    w.sleutel = sleutel;
    w.antwoordtijd = 300000;
    // kMaxWachttijd is accepted. The welcome refusal cases reject antwoordtijd at kMaxWachttijd +
    // 1 and terugkeertijd at -1.
    w.terugkeertijd = kMaxWachttijd;
    const Lezing<NaarKlant> k = leesNaarKlant(codeer(NaarKlant{w}));
    ASSERT_TRUE(k.bericht) << k.fout.toStdString();
    const Welkom& gelezen = std::get<Welkom>(*k.bericht);
    EXPECT_EQ(gelezen.sleutel, sleutel);
    EXPECT_EQ(gelezen.antwoordtijd, 300000);
    EXPECT_EQ(gelezen.terugkeertijd, kMaxWachttijd);
}

// Every fault of a message to the host: the message is refused with a reason naming it.
TEST(Bericht, EenFoutBerichtAanDeHostWordtGeweigerd) {
    // The good base messages are built first, and the ASSERTs check that each is accepted
    // unchanged. That way each refusal below comes from the one change metVeld makes.
    Beslissing koop;
    koop.id = 5;
    koop.speler = 2;
    koop.soort = Vraagsoort::koopt;
    koop.aankoop = {true, {12}};
    const QByteArray goed = codeer(NaarHost{koop});
    ASSERT_TRUE(leesNaarHost(goed).bericht);
    const QByteArray hallo =
        codeer(NaarHost{Hallo{kProtocolversie, QStringLiteral("Anna"), {}, {}, {}}});
    Beslissing bouw;
    bouw.id = 6;
    bouw.speler = 2;
    bouw.soort = Vraagsoort::beurtkeuze;
    bouw.actie.soort = Beurtactie::Soort::gebouwen;
    // afbraak is left empty. Removing it still yields "afbraak is missing", so the writer always
    // puts the field in, even when the list is empty.
    bouw.actie.bouw = {37, 39};
    const QByteArray gebouwen = codeer(NaarHost{bouw});
    ASSERT_TRUE(leesNaarHost(gebouwen).bericht);
    Beslissing voorstel = bouw;
    // Beurtactie::van gives a fresh action of the kind named, while id, player and question kind
    // are kept from the build answer.
    voorstel.actie = Beurtactie::van(Beurtactie::Soort::voorstel);
    voorstel.actie.merk[37] = 2;
    voorstel.actie.merk[12] = 1;
    voorstel.actie.geld[1] = 50;
    const QByteArray ruil = codeer(NaarHost{voorstel});
    ASSERT_TRUE(leesNaarHost(ruil).bericht);
    Beslissing verkoop = bouw;
    verkoop.actie = Beurtactie::van(Beurtactie::Soort::verkoop);
    verkoop.actie.veld = 37;
    verkoop.actie.koper = 3;
    verkoop.actie.prijs = 200;
    const QByteArray straat = codeer(NaarHost{verkoop});
    ASSERT_TRUE(leesNaarHost(straat).bericht);
    struct Geval {
        const char* naam;
        QByteArray data;
        const char* reden;  // a piece of the reason
    };
    // Each reason is matched as a substring of the reader's message, so a case fixes only the part
    // that names its fault. Limits follow from the counts: 41 mortgages exceed 0..40, and 5 *
    // kVelden + 1 buildings give the 201 entries beyond "0..200". The last case is a message one
    // byte over kMaxNaarHost, refused before any JSON is read.
    const Geval gevallen[] = {
        {"geen JSON", "{\"type\": \"antwoord\", ", "not JSON"},
        {"geen object", "[1, 2, 3]", "not a JSON object"},
        {"leeg", "", "not JSON"},
        {"onbekend type", "{\"type\":\"schiet\"}", "unknown message type"},
        {"type geen tekst", "{\"type\":4}", "must be a text"},
        {"ontbrekend veld", metVeld(goed, "id", QJsonValue::Undefined), "\"id\" is missing"},
        {"onbekend veld", metVeld(goed, "extra", 1), "unknown field"},
        {"speler te groot", metVeld(goed, "speler", 7), "\"speler\" must lie in 1..6"},
        {"speler geen getal", metVeld(goed, "speler", "2"), "must be a whole number"},
        {"speler gebroken", metVeld(goed, "speler", 1.5), "must be a whole number"},
        {"id nul", metVeld(goed, "id", 0), "\"id\" must lie in"},
        {"veld buiten het bord", metVeld(goed, "hypotheken", QJsonArray{12, 41}), "1..40"},
        {"veld nul", metVeld(goed, "hypotheken", QJsonArray{0}), "1..40"},
        {"lijst te lang",
         metVeld(goed, "hypotheken", QJsonArray::fromVariantList(QVariantList(41, 3))),
         "0..40 entries"},
        {"ja geen waarheid", metVeld(goed, "ja", 1), "true or false"},
        {"onbekende vraag", metVeld(goed, "soort", "wint"), "names no question"},
        {"onbekende beurtactie", metVeld(metVeld(goed, "soort", "beurtkeuze"), "actie", "winnen"),
         "not one of the choices"},
        {"gebouw buiten het bord", metVeld(gebouwen, "bouw", QJsonArray{37, 41}), "1..40"},
        {"gebouwen zonder afbraak", metVeld(gebouwen, "afbraak", QJsonValue::Undefined),
         "\"afbraak\" is missing"},
        {"meer gebouwen dan er passen",
         metVeld(gebouwen, "bouw", QJsonArray::fromVariantList(QVariantList(5 * kVelden + 1, 3))),
         "0..200 entries"},
        {"hypotheek op veld 0",
         metVeld(metVeld(metVeld(metVeld(gebouwen, "actie", "hypotheek"), "bouw",
                                 QJsonValue::Undefined),
                         "afbraak", QJsonValue::Undefined),
                 "veld", 0),
         "\"veld\" must lie in 1..40"},
        {"beurtactie zonder actie", metVeld(goed, "soort", "beurtkeuze"), "\"actie\" is missing"},
        {"voorstel met een veld buiten het bord",
         metVeld(ruil, "merk", QJsonArray{QJsonArray{41, 2}}), "\"merk\" must lie in 1..40"},
        {"voorstel aan speler 7", metVeld(ruil, "merk", QJsonArray{QJsonArray{37, 7}}),
         "\"merk\" must lie in 1..6"},
        {"voorstel met een veld twee keer",
         metVeld(ruil, "merk", QJsonArray{QJsonArray{37, 2}, QJsonArray{37, 1}}),
         "names square 37 twice"},
        {"voorstel met een los getal als merk", metVeld(ruil, "merk", QJsonArray{37}),
         "[square, player] pairs"},
        {"voorstel met een merk van drie", metVeld(ruil, "merk", QJsonArray{QJsonArray{37, 2, 1}}),
         "[square, player] pairs"},
        {"voorstel met meer merken dan velden",
         metVeld(ruil, "merk",
                 QJsonArray::fromVariantList(QVariantList(kVelden + 1, QVariantList{1, 2}))),
         "0..40 entries"},
        {"voorstel zonder geld", metVeld(ruil, "geld", QJsonValue::Undefined),
         "\"geld\" is missing"},
        {"voorstel met geld voor vijf spelers", metVeld(ruil, "geld", QJsonArray{0, 0, 0, 0, 0}),
         "6..6 entries"},
        {"voorstel met te veel geld", metVeld(ruil, "geld", QJsonArray{0, 32768, 0, 0, 0, 0}),
         "\"geld\" must lie in"},
        {"voorstel met gebroken geld", metVeld(ruil, "geld", QJsonArray{0, 1.5, 0, 0, 0, 0}),
         "must be a whole number"},
        {"voorstel met een veld erbij", metVeld(ruil, "veld", 3), "unknown field"},
        {"verkoop voor niets", metVeld(straat, "prijs", 0), "\"prijs\" must lie in 1..32767"},
        {"verkoop boven wat een prijs kan zijn", metVeld(straat, "prijs", 32768),
         "\"prijs\" must lie in 1..32767"},
        {"verkoop aan speler 0", metVeld(straat, "koper", 0), "\"koper\" must lie in 1..6"},
        {"verkoop zonder veld", metVeld(straat, "veld", QJsonValue::Undefined),
         "\"veld\" is missing"},
        {"verkoop met merken erbij", metVeld(straat, "merk", QJsonArray{}), "unknown field"},
        {"naam te lang", metVeld(hallo, "naam", QString(kMaxNaam + 1, u'x')), "longer than"},
        {"naam met regelovergang", metVeld(hallo, "naam", "An\nna"), "control character"},
        {"lege naam", metVeld(hallo, "naam", "  "), "name is empty"},
        {"leeg wachtwoord", metVeld(hallo, "wachtwoord", ""), "password is empty"},
        {"wachtwoord te lang", metVeld(hallo, "wachtwoord", QString(kMaxWachtwoord + 1, u'w')),
         "longer than"},
        {"sleutel te kort", metVeld(hallo, "sleutel", "0123abcd"), "32 hexadecimal digits"},
        {"sleutel met hoofdletters", metVeld(hallo, "sleutel", QString(kSleutellengte, u'A')),
         "32 hexadecimal digits"},
        {"sleutel met een spatie",
         metVeld(hallo, "sleutel", QString(kSleutellengte - 1, u'a') + u' '),
         "32 hexadecimal digits"},
        {"sleutel te lang", metVeld(hallo, "sleutel", QString(kSleutellengte + 1, u'a')),
         "longer than"},
        {"sleutel geen tekst", metVeld(hallo, "sleutel", 5), "must be a text"},
        {"groet zonder speelwijze", metVeld(hallo, "speelt", QJsonValue::Undefined),
         "\"speelt\" is missing"},
        {"onbekende speelwijze", metVeld(hallo, "speelt", "muis"), "not one of the choices"},
        {"speelwijze geen tekst", metVeld(hallo, "speelt", true), "must be a text"},
        {"te groot", QByteArray(kMaxNaarHost + 1, ' '), "larger than"},
    };
    // One check per faulty message; SCOPED_TRACE names the case that failed.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Lezing<NaarHost> l = leesNaarHost(g.data);
        // A refused message yields no bericht at all, never part of one.
        EXPECT_FALSE(l.bericht);
        // The reasons are ASCII char strings, so QLatin1String compares them without conversion.
        EXPECT_TRUE(l.fout.contains(QLatin1String(g.reden))) << l.fout.toStdString();
    }
}

// Faults inside the nested state and in other messages to the player are each refused with a
// reason.
TEST(Bericht, EenFouteStandWordtGeweigerd) {
    const QByteArray goed = codeer(NaarKlant{voorbeeldvraag()});
    ASSERT_TRUE(leesNaarKlant(goed).bericht);
    // The good question is reopened as JSON so single fields of its nested "stand" object can be
    // altered.
    const QJsonObject o = QJsonDocument::fromJson(goed).object();
    const QJsonObject stand = o.value(QStringLiteral("stand")).toObject();
    // Replaces one field of the nested state and puts it back into a copy of the message; metVeld
    // alone reaches only top-level fields.
    const auto metStandveld = [&](const QString& veld, const QJsonValue& w) {
        QJsonObject s = stand;
        s.insert(veld, w);
        QJsonObject b = o;
        b.insert(QStringLiteral("stand"), s);
        return QJsonDocument(b).toJson(QJsonDocument::Compact);
    };
    QJsonArray huizen = stand.value(QStringLiteral("huizen")).toArray();
    // 6 is one above the allowed range of 0..5 houses on a square.
    huizen[3] = 6;
    QJsonArray kort = huizen;
    // One entry short: 40 where 41 are required.
    kort.removeLast();
    QJsonArray geld = stand.value(QStringLiteral("spelergeld")).toArray();
    // A text where the reader wants a finite number.
    geld[1] = QStringLiteral("veel");
    Welkom w;
    w.speler = 1;
    w.spelers = 2;
    // kSleutellengte lowercase hex digits, which the ASSERT below confirms is a valid key.
    w.sleutel = QString(kSleutellengte, u'f');
    const QByteArray welkom = codeer(NaarKlant{w});
    ASSERT_TRUE(leesNaarKlant(welkom).bericht);
    // A message for one player alone comes through as it was written.
    const QString woorden = QStringLiteral("Bob gaat akkoord, de ruil is een feit!\n<b>&</b>");
    const QByteArray mededeling = codeer(NaarKlant{Mededeling{woorden, {}}});
    const Lezing<NaarKlant> md = leesNaarKlant(mededeling);
    ASSERT_TRUE(md.bericht) << md.fout.toStdString();
    ASSERT_TRUE(std::holds_alternative<Mededeling>(*md.bericht));
    EXPECT_EQ(std::get<Mededeling>(*md.bericht).tekst, woorden);
    struct Geval {
        const char* naam;
        QByteArray data;
        const char* reden;
    };
    // aantalspelers is held as text ("2" is set later), so the "zeven spelers" case sets "7" as
    // text and the reason names only the field. The question cases set a to 0 or 3 to reach the
    // "no such player or square" check.
    const Geval gevallen[] = {
        {"zes gebouwen", metStandveld(QStringLiteral("huizen"), huizen),
         "\"huizen\" must lie in 0..5"},
        {"een veld te weinig", metStandveld(QStringLiteral("huizen"), kort), "41..41 entries"},
        {"geld als tekst", metStandveld(QStringLiteral("spelergeld"), geld), "finite number"},
        {"zeven spelers", metStandveld(QStringLiteral("aantalspelers"), "7"), "aantalspelers"},
        {"eigenaar 9",
         metStandveld(QStringLiteral("eigenaar"),
                      QJsonArray::fromVariantList(QVariantList(kVelden + 1, 9))),
         "\"eigenaar\" must lie in 0..6"},
        {"zaad geen getal", metVeld(goed, "zaad", "12a"), "number in digits"},
        {"vraag naar veld 0", metVeld(metVeld(goed, "soort", "koopt"), "a", 0),
         "no such player or square"},
        {"beurtkeuze op een onbekend moment", metVeld(metVeld(goed, "soort", "beurtkeuze"), "a", 3),
         "no such player or square"},
        {"welkom zonder sleutel", metVeld(welkom, "sleutel", QJsonValue::Undefined),
         "\"sleutel\" is missing"},
        {"welkom met een kapotte sleutel", metVeld(welkom, "sleutel", "xyz"),
         "32 hexadecimal digits"},
        {"welkom zonder antwoordtijd", metVeld(welkom, "antwoordtijd", QJsonValue::Undefined),
         "\"antwoordtijd\" is missing"},
        {"welkom zonder terugkeertijd", metVeld(welkom, "terugkeertijd", QJsonValue::Undefined),
         "\"terugkeertijd\" is missing"},
        {"terugkeertijd negatief", metVeld(welkom, "terugkeertijd", -1),
         "\"terugkeertijd\" must lie in"},
        {"antwoordtijd langer dan een dag", metVeld(welkom, "antwoordtijd", kMaxWachttijd + 1),
         "\"antwoordtijd\" must lie in"},
        {"terugkeertijd gebroken", metVeld(welkom, "terugkeertijd", 1.5), "must be a whole number"},
        {"mededeling te lang", metVeld(mededeling, "tekst", QString(kMaxTekst + 1, u'x')),
         "longer than"},
        {"mededeling zonder tekst", metVeld(mededeling, "tekst", QJsonValue::Undefined),
         "\"tekst\" is missing"},
        {"mededeling met een afzender", metVeld(mededeling, "van", "Anna"), "unknown field"},
    };
    // The same check as for messages to the host: no message, and a reason containing the expected
    // piece.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Lezing<NaarKlant> l = leesNaarKlant(g.data);
        EXPECT_FALSE(l.bericht);
        EXPECT_TRUE(l.fout.contains(QLatin1String(g.reden))) << l.fout.toStdString();
    }
}

namespace {

// Builds a text part of the given kind with a number and argument sources, which are moved in.
Tekstdeel deel(Tekstdeel::Soort s, int nummer = 0, std::vector<Tekstbron> argumenten = {}) {
    Tekstdeel d;
    d.soort = s;
    d.nummer = nummer;
    d.argumenten = std::move(argumenten);
    return d;
}

// A literal part has only its text set and keeps the default kind, wrapped as a one-part source.
Tekstbron letterlijk(const QString& t) {
    Tekstdeel d;
    d.tekst = t;
    return {d};
}

// "Bob koopt Kalverstraat voor f 400!" as it was made: a line whose arguments are a name, a
// card's text, an amount and a two-language text with its own argument.
Tekstbron voorbeeldbron() {
    using S = Tekstdeel::Soort;
    // A negative, fractional amount, so sign and fraction both have to survive.
    Tekstdeel bedrag = deel(S::bedrag);
    bedrag.bedrag = -1234.5;
    // The highest card of the highest deck. The broken-source test rejects kKaarten + 1 and
    // kStapels + 1.
    Tekstdeel kaart = deel(S::kaart, kKaarten);
    kaart.stapel = kStapels;
    // A two-language part with a Dutch and an English form, each with a %1 slot, and one literal
    // argument of its own.
    Tekstdeel twee = deel(S::tweetalig, 0, {letterlijk(QStringLiteral("Bob"))});
    twee.tekst = QStringLiteral("%1 zit op stoel 2");
    twee.engels = QStringLiteral("%1 sits at seat 2");
    // Five arguments is the most a line may carry, since six are refused. The last argument names
    // line kTaalRegels, the top of the table, as kTaalRegels + 1 is refused.
    return {deel(S::regel, 144,
                 {letterlijk(QStringLiteral("Bob")),
                  {kaart},
                  {bedrag},
                  {twee},
                  {deel(S::taalregel, kTaalRegels)}}),
            letterlijk(QStringLiteral(" & <b>"))[0]};
}

}  // namespace

// Every message to the player that can carry a source is checked: the source comes back equal, and
// a version-4 peer gets the message without it.
TEST(Bericht, HoeEenTekstGemaaktIsGaatMetDeTekstMee) {
    const Tekstbron bron = voorbeeldbron();
    // On a history entry, the words of a question, a refusal and a message for one player.
    Standbericht st;
    // Two history lines, of which only the second has a source; bronnen runs parallel to regels.
    st.regels = {{1, 1, QStringLiteral("Anna"), Geschiedenis::Soort::regel, QStringLiteral("a")},
                 {1, 2, QStringLiteral("Bob"), Geschiedenis::Soort::bericht, QStringLiteral("b")}};
    st.bronnen = {{}, bron};
    // Just enough state for the message to be accepted; aantalspelers is held as text.
    st.stand.spel.aantalspelers = QStringLiteral("2");
    Vraag v;
    v.id = 4;
    v.speler = 2;
    v.soort = Vraagsoort::kiestKans;
    v.tekst = QStringLiteral("Kans?");
    v.tekstbron = bron;
    v.stand = st.stand;
    // A state message, a question, a refusal and a note for one player, all carrying the same
    // source.
    const NaarKlant berichten[] = {st, v, Fout{QStringLiteral("nee"), bron},
                                   Mededeling{QStringLiteral("ja"), bron}};
    for (const NaarKlant& b : berichten) {
        // The variant index tells which of the four messages failed.
        SCOPED_TRACE(b.index());
        const Lezing<NaarKlant> l = leesNaarKlant(codeer(b));
        ASSERT_TRUE(l.bericht) << l.fout.toStdString();
        if (const auto* s = std::get_if<Standbericht>(&*l.bericht)) {
            ASSERT_EQ(s->bronnen.size(), 2u);
            // The empty first source stays in place rather than being dropped, so bronnen[i] still
            // belongs to regels[i].
            EXPECT_TRUE(s->bronnen[0].empty());
            EXPECT_EQ(s->bronnen[1], bron);
        } else if (const auto* x = std::get_if<Vraag>(&*l.bericht)) {
            EXPECT_EQ(x->tekstbron, bron);
        } else if (const auto* f = std::get_if<Fout>(&*l.bericht)) {
            EXPECT_EQ(f->bron, bron);
        } else {
            EXPECT_EQ(std::get<Mededeling>(*l.bericht).bron, bron);
        }
        // A program of version 4 gets the same message without them, and reads it.
        const QByteArray oud = codeer(voorVersie(b, 4));
        EXPECT_FALSE(oud.contains("bron")) << oud.toStdString();
        EXPECT_TRUE(leesNaarKlant(oud).bericht);
    }
    // Without any: nothing is said of them.
    EXPECT_FALSE(codeer(NaarKlant{Fout{QStringLiteral("nee"), {}}}).contains("bron"));
    Welkom w;
    w.sleutel = QString(kSleutellengte, u'a');
    w.speler = 1;
    w.spelers = 2;
    // The welcome prepared for version 4 announces protocol 4.
    EXPECT_EQ(std::get<Welkom>(voorVersie(w, 4)).protocol, 4);
}

// Any fault inside a source refuses the whole message, with the reason naming the key at fault.
TEST(Bericht, EenKapotteBronWeigertHetHeleBericht) {
    const QByteArray goed = codeer(NaarKlant{Fout{QStringLiteral("nee"), voorbeeldbron()}});
    ASSERT_TRUE(leesNaarKlant(goed).bericht);
    // met replaces the source of a refusal message. een makes a source of one object holding a
    // single key, so one part key can be tested at a time.
    const auto met = [&](const QJsonValue& bron) { return metVeld(goed, "bron", bron); };
    const auto een = [&](const char* sleutel, const QJsonValue& w) {
        return met(QJsonArray{QJsonObject{{QLatin1String(sleutel), w}}});
    };
    // Each pass wraps the previous value as the one argument of a line part with r = 1. Starting
    // from ["x"], this gives kMaxBrondiepte + 1 levels, one past the limit.
    QJsonValue diep = QJsonArray{QStringLiteral("x")};
    for (int i = 0; i < kMaxBrondiepte + 1; ++i)
        diep = QJsonArray{
            QJsonObject{{QStringLiteral("r"), 1}, {QStringLiteral("a"), QJsonArray{diep}}}};
    // The inclusive loop appends kMaxBrondelen + 1 literal parts, one more than allowed.
    QJsonArray veel;
    for (int i = 0; i <= kMaxBrondelen; ++i)
        veel.append(QStringLiteral("x"));
    // Keys as tested: r is a line number, a holds 1..5 arguments, g an amount, k a pair of deck
    // then card, and w two texts. The 1e13 case shows that even a finite amount is refused with
    // "finite number" past the reader's bound.
    const struct {
        const char* wat;
        QByteArray data;
        const char* reden;
    } gevallen[] = {
        {"not a list", met(QStringLiteral("x")), "must be a list"},
        {"empty", met(QJsonArray{}), "is empty"},
        {"a number as a part", met(QJsonArray{3}), "texts and objects only"},
        {"line 0", een("r", 0), "\"r\" must lie in"},
        {"a line past the table", een("r", kTaalRegels + 1), "\"r\" must lie in"},
        {"a line as a text", een("r", QStringLiteral("5")), "whole number"},
        {"six arguments",
         met(QJsonArray{QJsonObject{
             {QStringLiteral("r"), 5},
             {QStringLiteral("a"), QJsonArray{QJsonArray{}, QJsonArray{}, QJsonArray{},
                                              QJsonArray{}, QJsonArray{}, QJsonArray{}}}}}),
         "\"a\" must have 1..5"},
        {"an amount past any game", een("g", 1e13), "finite number"},
        {"an amount as a text", een("g", QStringLiteral("NaN")), "finite number"},
        {"card 17", een("k", QJsonArray{1, kKaarten + 1}), "\"k\" must lie in"},
        {"deck 3", een("k", QJsonArray{kStapels + 1, 1}), "\"k\" must lie in"},
        {"a card without its deck", een("k", QJsonArray{1}), "\"k\" must have 2..2"},
        {"three languages",
         een("w", QJsonArray{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
         "\"w\" must have 2..2"},
        {"two languages, one a number", een("w", QJsonArray{QStringLiteral("a"), 2}), "two texts"},
        {"an unknown part", een("z", 1), "names nothing known"},
        {"an extra field",
         met(QJsonArray{QJsonObject{{QStringLiteral("g"), 1}, {QStringLiteral("kleur"), 2}}}),
         "unknown field"},
        {"a literal too long", met(QJsonArray{QString(kMaxVerslagtekst + 1, u'x')}), "longer than"},
        {"too deep", met(diep), "nested too deep"},
        {"too many parts", met(veel), "more than"},
    };
    // Each broken source must leave no message at all.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const Lezing<NaarKlant> l = leesNaarKlant(g.data);
        EXPECT_FALSE(l.bericht);
        EXPECT_TRUE(l.fout.contains(QLatin1String(g.reden))) << l.fout.toStdString();
    }
    // The same on a history entry: the whole state message is refused.
    Standbericht st;
    st.regels = {{1, 1, QStringLiteral("Anna"), Geschiedenis::Soort::regel, QStringLiteral("a")}};
    st.bronnen = {voorbeeldbron()};
    st.stand.spel.aantalspelers = QStringLiteral("2");
    QJsonObject o = QJsonDocument::fromJson(codeer(NaarKlant{st})).object();
    QJsonArray regels = o.value(QStringLiteral("regels")).toArray();
    QJsonObject r = regels.at(0).toObject();
    // The first line's source is replaced by a part with t set to 0, which the reader places
    // outside t's range.
    r.insert(QStringLiteral("bron"), QJsonArray{QJsonObject{{QStringLiteral("t"), 0}}});
    regels.replace(0, r);
    o.insert(QStringLiteral("regels"), regels);
    const Lezing<NaarKlant> l = leesNaarKlant(QJsonDocument(o).toJson(QJsonDocument::Compact));
    EXPECT_FALSE(l.bericht);
    // Only the reason's start is fixed; the range itself is left to the reader.
    EXPECT_TRUE(l.fout.contains(QStringLiteral("\"t\" must lie in"))) << l.fout.toStdString();
}
