// The history of the game: what the player was shown, in order, with round and player; started
// afresh by a new or loaded game; written out as text.

#include "engine/geschiedenis.h"
#include "tafel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Soort = Geschiedenis::Soort;

struct Verwacht {
    int ronde;
    int speler;
    Soort soort;
    QString tekst;
};

// Notes what a player watching the window sees: the message line after each click, the line
// behind a card and the card itself, and the message boxes.
struct Toeschouwer {
    explicit Toeschouwer(Tafel& tafel) : t(tafel) {}
    Tafel& t;
    std::vector<Verwacht> gezien;
    QString regel;
    size_t berichten = 0;

    // After every click the window redraws, and so looks at the history.
    void kijk() {
        t.engine.geschiedenis();
        for (; berichten < t.scherm.berichten.size(); ++berichten)
            gezien.push_back(
                {t.sp.ronde, t.sp.beurt, Soort::bericht, t.scherm.berichten[berichten].tekst});
        if (t.bed().tekstveld1 != regel && !t.bed().tekstveld1.isEmpty())
            gezien.push_back({t.sp.ronde, t.sp.beurt, Soort::regel, t.bed().tekstveld1});
        regel = t.bed().tekstveld1;
    }
};

void vergelijk(const Geschiedenis& h, const std::vector<Verwacht>& verwacht, const Tafel& t) {
    ASSERT_EQ(h.aantal(), int(verwacht.size())) << h.alsTekst(true).toStdString();
    for (int i = 0; i < h.aantal(); ++i) {
        const auto& m = h.melding(i);
        const auto& v = verwacht[size_t(i)];
        EXPECT_EQ(m.tekst, v.tekst) << i;
        EXPECT_EQ(m.soort, v.soort) << i;
        EXPECT_EQ(m.ronde, v.ronde) << i << " " << m.tekst.toStdString();
        EXPECT_EQ(m.speler, v.speler) << i << " " << m.tekst.toStdString();
        EXPECT_EQ(m.naam, t.sp.spelernaam[size_t(v.speler)]) << i;
    }
}

TEST(Geschiedenis, HoldsTheMessagesOfAScriptedGameInOrder) {
    Tafel t;
    Toeschouwer kijker(t);
    t.start();
    kijker.kijk();
    t.gooi(1, 2);  // Anna lands on the first street and buys it
    kijker.kijk();
    t.engine.koopjaClick();
    kijker.kijk();
    t.engine.volgendeknopClick();  // Bert
    kijker.kijk();
    t.gooi(1, 2);  // and pays Anna rent
    kijker.kijk();
    t.engine.volgendeknopClick();  // round 2: Anna draws a card
    kijker.kijk();
    t.legKaart(1, 2, 0);
    t.scherm.vensterActies[Venster::Kansfonds] = [&](VensterModel& m) {
        kijker.kijk();  // the line behind the card
        auto& kaart = static_cast<Kansfonds&>(m);
        kijker.gezien.push_back({t.sp.ronde, t.sp.beurt, Soort::kaart,
                                 kaart.label1 + QStringLiteral(": ") + kaart.label2});
        kaart.okClick();
    };
    t.gooi(1, 3);
    kijker.kijk();
    // Asked whether to leave the game for a new one, Anna stays.
    t.scherm.antwoorden = {Antwoord::Nee};
    t.engine.nieuwpotje();
    kijker.kijk();

    ASSERT_EQ(t.sp.ronde, 2);
    ASSERT_GE(kijker.gezien.size(), 8u);
    // Every message is there once, in the order shown, whoever's turn it was.
    vergelijk(t.engine.geschiedenis(), kijker.gezien, t);
    EXPECT_EQ(t.engine.geschiedenis().melding(0).tekst, t.tekst(200, "Anna"));
    EXPECT_EQ(t.engine.geschiedenis().melding(0).ronde, 1);
    EXPECT_EQ(t.engine.geschiedenis().melding(0).speler, 1);
    // Looking again adds nothing: the line still standing is written once.
    const int aantal = t.engine.geschiedenis().aantal();
    t.engine.geschiedenis();
    t.engine.bediening();
    EXPECT_EQ(t.engine.geschiedenis().aantal(), aantal);
}

TEST(Geschiedenis, ANewGameStartsItAfresh) {
    Tafel t;
    t.start();
    t.gooi(1, 2);
    t.engine.koopjaClick();
    const int generatie = t.engine.geschiedenis().generatie();
    ASSERT_GT(t.engine.geschiedenis().aantal(), 1);

    // The same player is on turn in the new game with the same words as before: the new game's
    // first message is its own all the same.
    t.engine.volgendeknopClick();
    t.engine.volgendeknopClick();
    t.gooi(2, 3);
    t.engine.volgendeknopClick();
    t.engine.volgendeknopClick();
    ASSERT_EQ(t.bed().tekstveld1, t.tekst(200, "Anna"));
    t.scherm.antwoorden = {Antwoord::Ja};
    t.engine.nieuwpotje();
    const Geschiedenis& h = t.engine.geschiedenis();
    EXPECT_GT(h.generatie(), generatie);
    ASSERT_EQ(h.aantal(), 1) << h.alsTekst(true).toStdString();
    EXPECT_EQ(h.melding(0).tekst, t.tekst(200, "Anna"));
    EXPECT_EQ(h.melding(0).ronde, 1);
}

TEST(Geschiedenis, ALoadedGameStartsItAfresh) {
    Tafel t;
    t.start();
    t.gooi(1, 2);
    t.engine.koopjaClick();
    t.engine.volgendeknopClick();
    ASSERT_GT(t.engine.geschiedenis().aantal(), 2);
    t.engine.spelGeladen();
    const Geschiedenis& h = t.engine.geschiedenis();
    ASSERT_EQ(h.aantal(), 1) << h.alsTekst(true).toStdString();
    EXPECT_EQ(h.melding(0).tekst, t.tekst(200, "Bert"));
    EXPECT_EQ(h.melding(0).speler, 2);
}

TEST(Geschiedenis, EntriesReadAsLinesInTheGamesLanguage) {
    struct Geval {
        Geschiedenis::Melding m;
        bool nederlands;
        const char* regel;
    } const gevallen[] = {
        {{3, 1, "Anna", Soort::regel, "Anna gooit 7."}, true, "[Ronde 3] Anna: Anna gooit 7."},
        {{3, 1, "Anna", Soort::regel, "Anna throws 7."}, false, "[Round 3] Anna: Anna throws 7."},
        // Outside a game: no round, no player.
        {{0, 0, {}, Soort::bericht, "Geen spel."}, true, "Geen spel."},
        // A box of several lines stays one line of the history.
        {{12, 2, "Bert", Soort::bericht, "Eerst dit.\r\nDan dat.\nKlaar."},
         true,
         "[Ronde 12] Bert: Eerst dit. / Dan dat. / Klaar."},
    };
    Geschiedenis h;
    QString alles;
    for (const Geval& c : gevallen) {
        EXPECT_EQ(Geschiedenis::alsRegel(c.m, c.nederlands), QString::fromUtf8(c.regel));
        h.voegToe(c.m);
        alles += Geschiedenis::alsRegel(c.m, true) + u'\n';
    }
    EXPECT_EQ(h.alsTekst(true), alles);
    // From an entry on, for a view that has the first ones already.
    EXPECT_EQ(h.alsTekst(true, 3), Geschiedenis::alsRegel(gevallen[3].m, true) + u'\n');
    h.wis();
    EXPECT_EQ(h.aantal(), 0);
    EXPECT_TRUE(h.alsTekst(true).isEmpty());
}

TEST(Geschiedenis, IsWrittenAsATextFileOrSaysWhyNot) {
    QTemporaryDir map;
    const QString pad = map.filePath("verloop.txt");
    const QString tekst = QStringLiteral("[Ronde 1] Anna: Anna betaalt € 20.\n");
    EXPECT_TRUE(schrijfGeschiedenis(pad, tekst).isEmpty());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), tekst);
    f.close();
    // A folder that is not there: a reason, and nothing made.
    const QString nergens = map.filePath("nergens/verloop.txt");
    EXPECT_FALSE(schrijfGeschiedenis(nergens, tekst).isEmpty());
    EXPECT_FALSE(QFile::exists(nergens));
}

}  // namespace

namespace {

TEST(Geschiedenis, SaveAsTextAsksForAFileAndBeforeOverwritingOne) {
    Tafel t;
    t.start();
    t.gooi(1, 2);
    const Geschiedenis& h = t.engine.geschiedenis();
    const QString tekst = h.alsTekst(true);
    QTemporaryDir map;
    const auto inhoud = [](const QString& pad) {
        QFile f(pad);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };

    // Cancelled: nothing asked, nothing written.
    t.scherm.bestanden = {QString()};
    bewaarGeschiedenis(t.g, t.scherm, h);
    EXPECT_TRUE(t.scherm.berichten.empty());
    EXPECT_TRUE(QDir(map.path()).isEmpty());

    // A bare name becomes a text file.
    t.scherm.bestanden = {map.filePath("verloop")};
    bewaarGeschiedenis(t.g, t.scherm, h);
    EXPECT_EQ(inhoud(map.filePath("verloop.txt")), tekst);
    EXPECT_TRUE(t.scherm.berichten.empty());

    // An existing file: No asks for another name, Cancel stops, Yes overwrites.
    QFile oud(map.filePath("oud.txt"));
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    oud.write("oud");
    oud.close();
    t.scherm.bestanden = {map.filePath("oud.txt"), map.filePath("oud.txt")};
    t.scherm.antwoorden = {Antwoord::Nee, Antwoord::Annuleer};
    bewaarGeschiedenis(t.g, t.scherm, h);
    EXPECT_EQ(t.scherm.berichten.size(), 2u);
    EXPECT_EQ(t.scherm.berichten[0].tekst, "oud.txt bestaat al. Overschrijven?");
    EXPECT_EQ(inhoud(map.filePath("oud.txt")), "oud");
    t.scherm.bestanden = {map.filePath("oud.txt")};
    t.scherm.antwoorden = {Antwoord::Ja};
    bewaarGeschiedenis(t.g, t.scherm, h);
    EXPECT_EQ(inhoud(map.filePath("oud.txt")), tekst);

    // A file that cannot be written is reported.
    t.scherm.wis();
    t.scherm.bestanden = {map.filePath("nergens/verloop.txt")};
    bewaarGeschiedenis(t.g, t.scherm, h);
    ASSERT_EQ(t.scherm.berichten.size(), 1u);
    EXPECT_TRUE(t.scherm.berichten[0].tekst.startsWith("Het spelverloop is niet opgeslagen"));
    EXPECT_EQ(t.scherm.berichten[0].icoon, Icoon::Fout);
}

}  // namespace
