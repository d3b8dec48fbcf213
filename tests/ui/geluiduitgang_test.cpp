// The player on the machine's real audio output, as the game uses it: thousands of sounds in
// bursts from the game's thread, with no sound server and with one (a PulseAudio server of the
// test's own with a null sink on a local socket, when the machine has pulseaudio). Nothing may
// make the game's thread wait, and every test ends in bounded time.
//
// Qt's sound server client is set up once per process, so each of these needs a process of its
// own, as ctest runs them; run in one process with other tests of the output, it skips.

#include "ui/geluid/geluidspeler.h"
#include "uisupport/geluidsserver.h"
#include "uisupport/venstertafel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

bool eersteUitgangVanHetProces() {
    static bool gebruikt = false;
    return !std::exchange(gebruikt, true);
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

// Sounds as a game asks for them: a burst of a few within one step of the game (dice, Start,
// the square, rent, buying), then the game's thread goes on with its events for a moment, as a
// computer player's turns at full speed do. Returns the longest single call in microseconds.
qint64 speelInStoten(Geluidspeler& speler, int aantal) {
    const QStringList namen = QDir(":/geluiden").entryList(QDir::Files);
    QElapsedTimer klok;
    qint64 langste = 0;
    for (int i = 0; i < aantal; ++i) {
        klok.start();
        speler.speel(":/geluiden/" + namen[(i * 7) % namen.size()], i % 11);
        langste = std::max(langste, klok.nsecsElapsed() / 1000);
        if (i % 5 == 4) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            QThread::msleep(1);
        }
    }
    return langste;
}

}  // namespace

TEST(GeluidUitgang, WithoutASoundServerThousandsOfSoundsEndInSilenceNamedOnce) {
    if (!eersteUitgangVanHetProces()) GTEST_SKIP() << "needs a process of its own";
    QTemporaryDir map;
    qputenv("PULSE_SERVER", ("unix:" + map.filePath("geen-server")).toLocal8Bit());
    {
        Geluidspeler speler;
        Meldingen m(speler);
        speelInStoten(speler, 3000);
        ASSERT_TRUE(wachtTot([&] { return !m.stil.isEmpty(); }, 20000));
        // Another try, a few seconds later, meets the same: still named only once.
        wachtTot([] { return false; }, Geluiduitgang::kWachtNaFoutMs + 200);
        speelInStoten(speler, 1000);
        wachtTot([] { return false; }, 500);
        EXPECT_EQ(m.stil.size(), 1) << m.stil.join(", ").toStdString();
        EXPECT_TRUE(m.mislukt.isEmpty());
        EXPECT_TRUE(m.klaar.isEmpty());
    }
    qunsetenv("PULSE_SERVER");
}

TEST(GeluidUitgang, WithASoundServerSoundsPlayAndBurstsEndInBoundedTime) {
    if (!eersteUitgangVanHetProces()) GTEST_SKIP() << "needs a process of its own";
    Geluidsserver server;
    if (!server.draait())
        GTEST_SKIP() << "no pulseaudio server could be started here: "
                     << server.uitvoer().toStdString();
    qputenv("PULSE_SERVER", server.adres().toLocal8Bit());
    {
        Geluidspeler speler;
        Meldingen m(speler);
        // Every shipped sound plays to its end, a few at a time.
        const QStringList namen = QDir(":/geluiden").entryList(QDir::Files);
        for (int i = 0; i < namen.size(); i += Geluidspeler::kMaxSpelers) {
            const int tot = std::min<int>(i + Geluidspeler::kMaxSpelers, namen.size());
            for (int j = i; j < tot; ++j)
                speler.speel(":/geluiden/" + namen[j], 10);
            ASSERT_TRUE(wachtTot([&] { return m.klaar.size() == tot || !m.stil.isEmpty(); }, 15000))
                << "sounds " << i << ".." << tot - 1 << " did not finish";
            ASSERT_TRUE(m.stil.isEmpty()) << m.stil.join(", ").toStdString();
        }
        EXPECT_EQ(m.klaar.size(), namen.size());

        // Thousands in bursts: the ones that found a place play, the rest are left out.
        const qsizetype voor = m.klaar.size();
        const qint64 langste = speelInStoten(speler, 3000);
        RecordProperty("longest_speel_us", int(langste));
        ASSERT_TRUE(wachtTot([&] { return m.klaar.size() > voor; }, 15000));
        // Afterwards the output still takes a new sound as soon as a place is free.
        ASSERT_TRUE(wachtTot(
            [&] {
                speler.speel(":/geluiden/Kopen.wav", 10);
                return m.klaar.contains(":/geluiden/Kopen.wav") &&
                       m.klaar.lastIndexOf(":/geluiden/Kopen.wav") >= voor;
            },
            15000));
        EXPECT_TRUE(m.stil.isEmpty()) << m.stil.join(", ").toStdString();
        EXPECT_TRUE(m.mislukt.isEmpty());

        // The server goes away in the middle: the game's thread goes on, and it ends.
        server.stop();
        speelInStoten(speler, 1000);
        EXPECT_TRUE(wachtTot([&] { return !m.stil.isEmpty(); }, 10000));
        speelInStoten(speler, 100);
        EXPECT_LE(m.stil.size(), 1);
    }
    qunsetenv("PULSE_SERVER");
}
