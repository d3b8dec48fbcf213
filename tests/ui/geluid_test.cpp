// The game's own sounds, where a sound is looked up, and the player on an output the test
// drives itself: a sound plays to its end, a broken, empty or missing one is reported once and
// skipped, a few play at once, and nothing that failed holds a place or spoils a later play.

#include "ui/geluid/geluidbron.h"
#include "ui/geluid/geluidspeler.h"
#include "ui/geluid/menger.h"
#include "uisupport/venstertafel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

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
    QStringList stil;
    explicit Meldingen(Geluidspeler& s) {
        QObject::connect(&s, &Geluidspeler::mislukt,
                         [this](const QString& bron, const QString&) { mislukt << bron; });
        QObject::connect(&s, &Geluidspeler::klaar, [this](const QString& bron) { klaar << bron; });
        QObject::connect(&s, &Geluidspeler::stil, [this](const QString& reden) { stil << reden; });
    }
};

// An output that plays when the test asks: `pomp` pulls samples as the audio stream would.
// While `werkt` is false it behaves as a machine without sound: every wake-up drops what waits
// and says so.
class ProefUitgang : public Uitgang {
  public:
    ProefUitgang(std::shared_ptr<Menger> menger, QObject* parent)
        : Uitgang(parent), menger_(std::move(menger)) {}

    void wek() override {
        ++gewekt;
        if (!werkt) valWeg();
    }
    // What the real output does when its stream breaks off.
    void valWeg() {
        menger_->leeg();
        emit stil(QStringLiteral("the test's output is off"));
    }

    // The next `frames` frames of the stream.
    std::vector<int16_t> pomp(int64_t frames) {
        std::vector<int16_t> uit(size_t(frames) * kMengkanalen);
        std::vector<QString> af;
        menger_->meng(uit.data(), frames, &af);
        for (const QString& naam : af)
            emit klaar(naam);
        return uit;
    }
    // Pulls until nothing plays.
    void speelUit() {
        for (int i = 0; i < 1000 && menger_->bezig() > 0; ++i)
            pomp(kMengfrequentie / 10);
    }
    int bezig() const { return menger_->bezig(); }

    bool werkt = true;
    int gewekt = 0;

  private:
    std::shared_ptr<Menger> menger_;
};

// A player on a ProefUitgang.
struct Proef {
    ProefUitgang* uitgang = nullptr;
    Geluidspeler speler{nullptr, [this](std::shared_ptr<Menger> menger, QObject* ouder) {
                            uitgang = new ProefUitgang(std::move(menger), ouder);
                            return uitgang;
                        }};
    Meldingen m{speler};
};

int hoogste(const std::vector<int16_t>& monsters) {
    int h = 0;
    for (int16_t v : monsters)
        h = std::max(h, std::abs(int(v)));
    return h;
}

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

TEST(Geluidspeler, EveryShippedSoundPlaysToItsEndWithoutAnError) {
    const QStringList bronnen = QDir(":/geluiden").entryList(QDir::Files);
    ASSERT_EQ(bronnen.size(), 23);
    Proef p;
    for (const QString& naam : bronnen) {
        p.speler.speel(":/geluiden/" + naam, 10);
        p.uitgang->speelUit();
    }
    EXPECT_EQ(p.m.klaar.size(), 23);
    EXPECT_TRUE(p.m.mislukt.isEmpty()) << p.m.mislukt.join(", ").toStdString();
    EXPECT_TRUE(p.m.stil.isEmpty());
}

TEST(Geluidspeler, ABrokenFileIsReportedOnceAndTheNextSoundStillPlays) {
    QTemporaryDir map;
    const QString kapot = map.path() + "/Kans.wav";
    schrijf(kapot, "this is not a sound, only some text in a file with a sound's name");
    const QString leeg = map.path() + "/Pot.wav";
    schrijf(leeg, "");

    Proef p;
    // The game looks the broken file up before its own sound: the player's file comes first.
    ASSERT_EQ(geluidBron(map.path() + "/", "kans.wav"), kapot);
    for (int i = 0; i < 3; ++i) {
        p.speler.speel(kapot, 10);
        p.speler.speel(leeg, 10);
        p.speler.speel({}, 10, "Bestaat niet.wav");
        p.speler.speel(map.path() + "/Weg.wav", 10);
    }
    p.speler.speel(":/geluiden/Kopen.wav", 10);
    p.uitgang->speelUit();
    EXPECT_EQ(p.m.klaar, QStringList{":/geluiden/Kopen.wav"});
    EXPECT_EQ(p.m.mislukt, (QStringList{kapot, leeg, "Bestaat niet.wav", map.path() + "/Weg.wav"}));
}

TEST(Geluidspeler, MoreSoundsAtOnceThanPlayersLeavesTheRestOut) {
    Proef p;
    for (int i = 0; i < Geluidspeler::kMaxSpelers + 3; ++i)
        p.speler.speel(":/geluiden/Ga naar.wav", 10);
    p.uitgang->speelUit();
    EXPECT_EQ(p.m.klaar.size(), Geluidspeler::kMaxSpelers);
    // Nothing more arrives: the extra requests were left out, not queued.
    p.uitgang->pomp(kMengfrequentie);
    EXPECT_EQ(p.m.klaar.size(), Geluidspeler::kMaxSpelers);
    // Once they are done, new sounds take their places again.
    p.speler.speel(":/geluiden/Kans.wav", 10);
    p.uitgang->speelUit();
    EXPECT_EQ(p.m.klaar.size(), Geluidspeler::kMaxSpelers + 1);
    EXPECT_TRUE(p.m.mislukt.isEmpty());
}

// A sound that fails, in any way, must not keep a place among the few that play at once:
// neither a file that cannot be read nor sounds that were waiting or playing when the output
// went away.
TEST(Geluidspeler, ASoundThatFailedNeverHoldsAPlace) {
    QTemporaryDir map;
    schrijf(map.path() + "/kapot.wav", "RIFF, but nothing after it");
    schrijf(map.path() + "/leeg.wav", "");
    Proef p;
    for (int i = 0; i < 2 * Geluidspeler::kMaxSpelers; ++i) {
        p.speler.speel(map.path() + "/kapot.wav", 10);
        p.speler.speel(map.path() + "/leeg.wav", 10);
        p.speler.speel(map.path() + "/weg.wav", 10);
        p.speler.speel({}, 10, "Bestaat niet.wav");
    }
    EXPECT_EQ(p.uitgang->bezig(), 0);

    // Every place taken, half played, and then the output is lost.
    for (int i = 0; i < Geluidspeler::kMaxSpelers; ++i)
        p.speler.speel(":/geluiden/failliet.wav", 10);
    p.uitgang->pomp(1000);
    ASSERT_EQ(p.uitgang->bezig(), Geluidspeler::kMaxSpelers);
    p.uitgang->valWeg();
    EXPECT_EQ(p.uitgang->bezig(), 0);

    // Back again: as many sounds as ever play at once.
    for (int i = 0; i < Geluidspeler::kMaxSpelers + 1; ++i)
        p.speler.speel(":/geluiden/Kopen.wav", 10);
    p.uitgang->speelUit();
    EXPECT_EQ(p.m.klaar.count(":/geluiden/Kopen.wav"), Geluidspeler::kMaxSpelers);
}

// A busy or missing sound server at the first play says nothing about the sound: once the
// output works, the same sound plays.
TEST(Geluidspeler, ASoundWhoseFirstPlayMetNoOutputPlaysWhenTheOutputIsBack) {
    Proef p;
    p.uitgang->werkt = false;
    for (int i = 0; i < 50; ++i)
        p.speler.speel(":/geluiden/Dobbelsteen.wav", 10);
    p.uitgang->speelUit();
    EXPECT_TRUE(p.m.klaar.isEmpty());
    EXPECT_TRUE(p.m.mislukt.isEmpty());
    EXPECT_EQ(p.m.stil.size(), 1);  // named once, however often it happens

    p.uitgang->werkt = true;
    p.speler.speel(":/geluiden/Dobbelsteen.wav", 10);
    p.uitgang->speelUit();
    EXPECT_EQ(p.m.klaar, QStringList{":/geluiden/Dobbelsteen.wav"});
    EXPECT_EQ(p.m.stil.size(), 1);
}

TEST(Geluidspeler, TheVolumeIsAGainOnTheSoundAndFullLoudnessWithoutOne) {
    const auto gelezen = leesGeluidbestand(":/geluiden/Pot.wav");
    ASSERT_TRUE(gelezen.klank);
    const int vol = hoogste(gelezen.klank->monsters);
    struct Geval {
        int volume;
        double decibel;
    };
    for (const Geval g : {Geval{10, -0.4}, Geval{5, -5.4}, Geval{0, -10.4}, Geval{-1, 0.0}}) {
        Proef p;
        p.speler.speel(":/geluiden/Pot.wav", g.volume);
        const int h = hoogste(p.uitgang->pomp(gelezen.klank->frames()));
        EXPECT_NEAR(h, vol * std::pow(10.0, g.decibel / 20), 2) << "volume " << g.volume;
    }
}

TEST(Geluidspeler, EachFileIsReadOnceAndWakesTheOutputForEveryPlay) {
    QTemporaryDir map;
    const QString pad = map.path() + "/Kans.wav";
    QFile::copy(":/geluiden/Kans.wav", pad);
    Proef p;
    p.speler.speel(pad, 10);
    p.uitgang->speelUit();
    // The file changes on disk: the sound read at its first play stays.
    schrijf(pad, "no longer a sound");
    p.speler.speel(pad, 10);
    p.uitgang->speelUit();
    EXPECT_EQ(p.m.klaar, (QStringList{pad, pad}));
    EXPECT_TRUE(p.m.mislukt.isEmpty());
    EXPECT_EQ(p.uitgang->gewekt, 2);
}
