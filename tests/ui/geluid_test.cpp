// The game's own sounds, where a sound is looked up, and playing through Qt Multimedia: a sound
// the machine can play plays to its end without an error; a broken, empty or missing one is
// reported once and skipped.

#include "ui/geluid/geluidbron.h"
#include "ui/geluid/geluidspeler.h"
#include "uisupport/venstertafel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Every sound the game asks for, as it asks for it.
const QStringList kGeluiden = {
    "Dobbelsteen.wav",  "Langs start.wav",  "station.wav",        "Electriciteit.mp3",
    "Waterleiding.wav", "Huur betalen.wav", "Belasting.wav",      "Naar de gevangenis.wav",
    "Pot.wav",          "Kans.wav",         "Algemeen fonds.wav", "Ga naar.wav",
    "Kopen.wav",        "Hypotheek.wav",    "hypotheek.wav",      "Hypotheek weg.wav",
    "Huizenbouw.wav",   "Huizenweg.wav",    "ruilen.wav",         "weggeven.wav",
    "Geld tekort.mp3",  "failliet.mp3",     "winnen.wav",         "menswint.mp3",
};

void schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

struct Meldingen {
    QStringList mislukt;
    QStringList klaar;
    explicit Meldingen(Geluidspeler& s) {
        QObject::connect(&s, &Geluidspeler::mislukt,
                         [this](const QString& bron, const QString&) { mislukt << bron; });
        QObject::connect(&s, &Geluidspeler::klaar, [this](const QString& bron) { klaar << bron; });
    }
};

}  // namespace

TEST(GeluidBron, EveryNameTheGameAsksForHasAShippedSound) {
    QTemporaryDir leeg;
    for (const QString& naam : kGeluiden) {
        const QString bron = geluidBron(leeg.path() + "/", naam);
        EXPECT_TRUE(bron.startsWith(":/geluiden/"))
            << naam.toStdString() << " -> " << bron.toStdString();
        EXPECT_GT(QFileInfo(bron).size(), 1000) << naam.toStdString();
    }
}

TEST(GeluidBron, AFileInTheProgramFolderComesFirstWhateverItsLetterCase) {
    QTemporaryDir map;
    const QString pad = map.path() + "/";
    schrijf(pad + "KANS.WAV", "eigen");
    schrijf(pad + "Electriciteit.mp3", "eigen");
    schrijf(pad + "Pot.mp3", "eigen");  // another kind of file under the same base name

    struct Geval {
        const char* naam;
        QString verwacht;
    };
    const Geval gevallen[] = {
        {"Kans.wav", pad + "KANS.WAV"},
        {"kans.wav", pad + "KANS.WAV"},
        {"Electriciteit.mp3", pad + "Electriciteit.mp3"},
        // In the program folder the whole name counts: "Pot.mp3" does not stand in for "Pot.wav".
        {"Pot.wav", ":/geluiden/Pot.wav"},
        {"Electriciteit.MP3", pad + "Electriciteit.mp3"},
        {"Dobbelsteen.wav", ":/geluiden/Dobbelsteen.wav"},
        {"failliet.mp3", ":/geluiden/failliet.wav"},
        {"Bestaat niet.wav", ""},
        {"", ""},
        {"../Kans.wav", ""},
        {"sub/Kans.wav", ""},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(geluidBron(pad, g.naam), g.verwacht) << g.naam;
}

TEST(GeluidBron, AnInstalledDataFolderIsSearchedInItsTurn) {
    QTemporaryDir prog, data;
    schrijf(data.path() + "/Kans.wav", "data");
    const QStringList mappen = {data.path(), ":/geluiden"};
    EXPECT_EQ(geluidBron(prog.path() + "/", "kans.wav", mappen), data.path() + "/Kans.wav");
    EXPECT_EQ(geluidBron(prog.path() + "/", "Pot.wav", mappen), ":/geluiden/Pot.wav");
}

TEST(Geluidspeler, VolumeFollowsTheSliderInDecibels) {
    EXPECT_NEAR(Geluidspeler::versterking(10), std::pow(10.0, -0.4 / 20), 1e-6);
    EXPECT_NEAR(Geluidspeler::versterking(0), std::pow(10.0, -10.4 / 20), 1e-6);
    EXPECT_NEAR(Geluidspeler::versterking(5), std::pow(10.0, -5.4 / 20), 1e-6);
    EXPECT_EQ(Geluidspeler::versterking(-3), Geluidspeler::versterking(0));
    EXPECT_EQ(Geluidspeler::versterking(99), Geluidspeler::versterking(10));
}

// Plays every shipped sound to its end, a few at a time, on whatever audio output the machine
// has (GStreamer plays into a null sink where there is no device).
TEST(Geluidspeler, EveryShippedSoundPlaysToItsEndWithoutAnError) {
    const QStringList bronnen = QDir(":/geluiden").entryList(QDir::Files);
    ASSERT_EQ(bronnen.size(), 23);
    Geluidspeler speler;
    Meldingen m(speler);
    for (int i = 0; i < bronnen.size(); i += Geluidspeler::kMaxSpelers) {
        const int tot = std::min<int>(i + Geluidspeler::kMaxSpelers, bronnen.size());
        for (int j = i; j < tot; ++j)
            speler.speel(":/geluiden/" + bronnen[j], 10);
        ASSERT_TRUE(wachtTot([&] { return m.klaar.size() == tot || !m.mislukt.isEmpty(); }, 10000))
            << "sounds " << i << ".." << tot - 1 << " did not finish";
        ASSERT_TRUE(m.mislukt.isEmpty()) << m.mislukt.join(", ").toStdString();
    }
    EXPECT_EQ(m.klaar.size(), 23);
}

TEST(Geluidspeler, ABrokenFileIsReportedOnceAndTheNextSoundStillPlays) {
    QTemporaryDir map;
    const QString kapot = map.path() + "/Kans.wav";
    schrijf(kapot, "this is not a sound, only some text in a file with a sound's name");
    const QString leeg = map.path() + "/Pot.wav";
    schrijf(leeg, "");

    Geluidspeler speler;
    Meldingen m(speler);
    // The game looks the broken file up before its own sound: the player's file comes first.
    ASSERT_EQ(geluidBron(map.path() + "/", "kans.wav"), kapot);
    speler.speel(kapot, 10);
    ASSERT_TRUE(wachtTot([&] { return !m.mislukt.isEmpty(); }, 10000));
    speler.speel(kapot, 10);
    speler.speel(leeg, 10);
    speler.speel(leeg, 10);
    speler.speel({}, 10, "Bestaat niet.wav");
    speler.speel({}, 10, "Bestaat niet.wav");
    speler.speel(":/geluiden/Kopen.wav", 10);
    ASSERT_TRUE(wachtTot([&] { return m.klaar.size() == 1; }, 10000));
    EXPECT_EQ(m.klaar, QStringList{":/geluiden/Kopen.wav"});
    EXPECT_EQ(m.mislukt, (QStringList{kapot, leeg, "Bestaat niet.wav"}));
}

TEST(Geluidspeler, MoreSoundsAtOnceThanPlayersLeavesTheRestOut) {
    Geluidspeler speler;
    Meldingen m(speler);
    for (int i = 0; i < Geluidspeler::kMaxSpelers + 3; ++i)
        speler.speel(":/geluiden/Ga naar.wav", 10);
    ASSERT_TRUE(wachtTot([&] { return m.klaar.size() == Geluidspeler::kMaxSpelers; }, 10000));
    // Nothing more arrives: the extra requests were left out, not queued.
    wachtTot([] { return false; }, 700);
    EXPECT_EQ(m.klaar.size(), Geluidspeler::kMaxSpelers);
    EXPECT_TRUE(m.mislukt.isEmpty());
    // Once they are done, the players take new sounds again.
    speler.speel(":/geluiden/Kans.wav", 10);
    ASSERT_TRUE(wachtTot([&] { return m.klaar.size() == Geluidspeler::kMaxSpelers + 1; }, 10000));
}
