// Reading sounds into memory (the RIFF reader, MP3 through libmpg123) and mixing them, without
// any audio device.

#include "ui/geluid/klank.h"
#include "ui/geluid/menger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Writes the low byte first. For example, 0x1234 gives 0x34 then 0x12, and -1 gives 0xFF 0xFF
// because of the masks.
void zet16(QByteArray& b, int v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
// Writes four bytes, low byte first, in the same order as zet16.
void zet32(QByteArray& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// The defaults describe a mono, 16-bit, 44100 Hz file with format code 1. subformaat is written
// only when formaat is 0xFFFE.
struct Fmt {
    int formaat = 1;
    int kanalen = 1;
    uint32_t frequentie = 44100;
    int bits = 16;
    int blok = -1;  // -1: kanalen * bits / 8
    int subformaat = 1;
};

// Builds the format block. Its length is 40 for format 0xFFFE and 16 otherwise. The block align is
// kanalen·bits/8 unless set, so 2 channels of 16 bits give 4, and the byte rate is then 44100·4 =
// 176400. The extended form adds the extra size 22, the valid bits, a channel mask of 3 and the
// subformat code, then 14 fixed bytes.
QByteArray fmtBlok(const Fmt& f) {
    QByteArray b("fmt ");
    const bool ext = f.formaat == 0xFFFE;
    zet32(b, ext ? 40 : 16);
    const int blok = f.blok >= 0 ? f.blok : f.kanalen * f.bits / 8;
    zet16(b, f.formaat);
    zet16(b, f.kanalen);
    zet32(b, f.frequentie);
    zet32(b, f.frequentie * uint32_t(blok));
    zet16(b, blok);
    zet16(b, f.bits);
    if (ext) {
        zet16(b, 22);
        zet16(b, f.bits);
        zet32(b, 3);
        zet16(b, f.subformaat);
        b.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    return b;
}

// Writes a 4-byte id, a length, the contents and one pad byte when the contents are odd, as RIFF
// requires. The pad byte is not counted in the length. A given lengte replaces the real size, so
// tests can claim more bytes than follow.
QByteArray blok(const char* id, const QByteArray& inhoud, int64_t lengte = -1) {
    QByteArray b(id, 4);
    zet32(b, uint32_t(lengte >= 0 ? lengte : inhoud.size()));
    b.append(inhoud);
    if (inhoud.size() % 2) b.append('\0');
    return b;
}

QByteArray riff(const QByteArray& blokken) {
    QByteArray b("RIFF");
    // The RIFF size counts the 4 bytes of "WAVE" plus every block, with padding included.
    zet32(b, uint32_t(4 + blokken.size()));
    return b + "WAVE" + blokken;
}

QByteArray wav(const Fmt& f, const QByteArray& data) {
    return riff(fmtBlok(f) + blok("data", data));
}

QByteArray monsters16(std::initializer_list<int> v) {
    QByteArray b;
    for (int x : v)
        zet16(b, x);
    return b;
}

// The left and right sample of each frame.
std::vector<std::pair<int, int>> frames(const Klank& k) {
    std::vector<std::pair<int, int>> uit;
    for (size_t i = 0; i + 1 < k.monsters.size(); i += 2)
        uit.emplace_back(k.monsters[i], k.monsters[i + 1]);
    return uit;
}

// Builds a Klank straight from samples, so the mixer tests need no file.
std::shared_ptr<const Klank> klankVan(std::vector<int16_t> monsters) {
    auto k = std::make_shared<Klank>();
    k->monsters = std::move(monsters);
    return k;
}

// Gives an empty array when the file cannot be opened; the callers assert on that.
QByteArray bestand(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(GeluidKlank, EveryShippedSoundIsReadAtTheMixersRateOnBothSides) {
    const QStringList namen = QDir(":/geluiden").entryList(QDir::Files);
    // Exactly 23 shipped sounds are expected, so adding or removing one shows up here first.
    ASSERT_EQ(namen.size(), 23);
    for (const QString& naam : namen) {
        const QString pad = ":/geluiden/" + naam;
        const Gelezen g = leesGeluidbestand(pad);
        ASSERT_TRUE(g.klank) << naam.toStdString() << ": " << g.fout.toStdString();
        // The shipped sounds are 16-bit mono at 22050 Hz after a 44-byte header.
        const int64_t bronFrames = (QFileInfo(pad).size() - 44) / 2;
        // Every source frame becomes two frames at the mixer's rate, so a file of N samples must
        // give 2N frames.
        EXPECT_EQ(g.klank->frames(), bronFrames * 2) << naam.toStdString();
        int stilste = 0;
        for (const auto& [l, r] : frames(*g.klank)) {
            // Mono must be copied to both sides, so left equals right in every frame. stilste
            // holds the largest absolute sample.
            ASSERT_EQ(l, r) << naam.toStdString();
            stilste = std::max(stilste, std::abs(l));
        }
        EXPECT_GT(stilste, 1000) << naam.toStdString() << " is silent";
    }
}

TEST(GeluidKlank, EachPcmAndFloatLayoutGivesTheSameSamples) {
    // Three expected frames, near silence, half scale and full scale. The 260 tolerance below
    // absorbs the coarser steps of the narrower layouts and the asymmetry of full scale.
    const std::vector<std::pair<int, int>> verwacht = {{0, 0}, {16384, -16384}, {-32767, 32767}};
    // Floats and doubles are written in the machine's own byte order via reinterpret_cast.
    auto f32 = [](std::initializer_list<float> v) {
        QByteArray b;
        for (float x : v)
            b.append(reinterpret_cast<const char*>(&x), 4);
        return b;
    };
    auto f64 = [](std::initializer_list<double> v) {
        QByteArray b;
        for (double x : v)
            b.append(reinterpret_cast<const char*>(&x), 8);
        return b;
    };
    struct Geval {
        const char* naam;
        QByteArray bestand;
    };
    const Geval gevallen[] = {
        {"16-bit stereo", wav({.kanalen = 2}, monsters16({0, 0, 16384, -16384, -32768, 32767}))},
        {"8-bit stereo", wav({.kanalen = 2, .bits = 8}, QByteArray("\x80\x80\xC0\x40\x00\xFF", 6))},
        {"24-bit stereo", wav({.kanalen = 2, .bits = 24}, QByteArray("\0\0\0\0\0\0"
                                                                     "\0\0\x40\0\0\xC0"
                                                                     "\0\0\x80\xFF\xFF\x7F",
                                                                     18))},
        {"32-bit stereo", wav({.kanalen = 2, .bits = 32}, QByteArray("\0\0\0\0\0\0\0\0"
                                                                     "\0\0\0\x40\0\0\0\xC0"
                                                                     "\0\0\0\x80\xFF\xFF\xFF\x7F",
                                                                     24))},
        {"float stereo",
         wav({.formaat = 3, .kanalen = 2, .bits = 32}, f32({0, 0, 0.5f, -0.5f, -1.0f, 1.0f}))},
        {"double stereo",
         wav({.formaat = 3, .kanalen = 2, .bits = 64}, f64({0, 0, 0.5, -0.5, -1.0, 1.0}))},
        {"extensible 16-bit stereo",
         wav({.formaat = 0xFFFE, .kanalen = 2}, monsters16({0, 0, 16384, -16384, -32768, 32767}))},
        {"three channels: the first two",
         wav({.kanalen = 3}, monsters16({0, 0, 999, 16384, -16384, 999, -32768, 32767, 999}))},
        // A list block of odd length before the format, padded as RIFF asks.
        {"odd block first", riff(blok("LIST", "abc") + fmtBlok({.kanalen = 2}) +
                                 blok("data", monsters16({0, 0, 16384, -16384, -32768, 32767})))},
    };
    // Each layout goes through leesWav and must give exactly three frames close to the expected
    // ones.
    for (const Geval& g : gevallen) {
        const Gelezen r = leesWav(g.bestand);
        ASSERT_TRUE(r.klank) << g.naam << ": " << r.fout.toStdString();
        const auto uit = frames(*r.klank);
        ASSERT_EQ(uit.size(), verwacht.size()) << g.naam;
        for (size_t i = 0; i < uit.size(); ++i) {
            EXPECT_NEAR(uit[i].first, verwacht[i].first, 260) << g.naam << " frame " << i;
            EXPECT_NEAR(uit[i].second, verwacht[i].second, 260) << g.naam << " frame " << i;
        }
    }
}

TEST(GeluidKlank, MonoPlaysOnBothSidesAndOtherRatesAreConverted) {
    // A mono frame plays on both sides unchanged.
    const Gelezen mono = leesWav(wav({}, monsters16({1000, -2000})));
    ASSERT_TRUE(mono.klank);
    EXPECT_EQ(frames(*mono.klank),
              (std::vector<std::pair<int, int>>{{1000, 1000}, {-2000, -2000}}));

    // 22050 Hz: every frame twice as many times, the new ones between the old.
    const Gelezen half = leesWav(wav({.frequentie = 22050}, monsters16({0, 2000, 4000})));
    ASSERT_TRUE(half.klank);
    std::vector<int> links;
    for (const auto& [l, r] : frames(*half.klank))
        links.push_back(l);
    EXPECT_EQ(links, (std::vector<int>{0, 1000, 2000, 3000, 4000, 4000}));

    // 48000 Hz: a second of it is a second at the mixer's rate.
    QByteArray seconde;
    for (int i = 0; i < 48000; ++i)
        zet16(seconde, int(10000 * std::sin(i * 0.05)));
    const Gelezen hoog = leesWav(wav({.frequentie = 48000}, seconde));
    ASSERT_TRUE(hoog.klank);
    // 48000 frames at 48000 Hz must come out as exactly kMengfrequentie frames.
    EXPECT_EQ(hoog.klank->frames(), kMengfrequentie);
}

TEST(GeluidKlank, ALengthLongerThanTheFilePlaysWhatIsThere) {
    // The data block claims 1000000 bytes but holds 6, and the reader keeps the 3 frames that are
    // there.
    QByteArray b = riff(fmtBlok({}) + blok("data", monsters16({100, 200, 300}), 1000000));
    const Gelezen g = leesWav(b);
    ASSERT_TRUE(g.klank) << g.fout.toStdString();
    EXPECT_EQ(g.klank->frames(), 3);
    // A sample cut in half at the end is left out.
    b.chop(1);
    ASSERT_TRUE(leesWav(b).klank);
    EXPECT_EQ(leesWav(b).klank->frames(), 2);
}

TEST(GeluidKlank, ABrokenWaveFileSaysWhyAndGivesNoSound) {
    const QByteArray goed = monsters16({100, 200});
    struct Geval {
        const char* naam;
        QByteArray bestand;
    };
    const Geval gevallen[] = {
        {"empty", {}},
        {"text", "this is not a sound, only some text in a file with a sound's name"},
        {"riff header only", QByteArray("RIFF\x04\0\0\0WAVE", 12)},
        {"no format block", riff(blok("data", goed))},
        {"no data block", riff(fmtBlok({}))},
        {"format block cut short", riff(blok("fmt ", QByteArray(10, '\1')))},
        {"format block longer than the file", riff(blok("fmt ", QByteArray(16, '\1'), 0xFFFFFFF0))},
        {"ADPCM", wav({.formaat = 2}, goed)},
        {"extensible ADPCM", wav({.formaat = 0xFFFE, .subformaat = 2}, goed)},
        {"no channels", wav({.kanalen = 0, .blok = 2}, goed)},
        {"rate 0", wav({.frequentie = 0}, goed)},
        {"rate far too high", wav({.frequentie = 4000000000u}, goed)},
        {"12-bit", wav({.bits = 12, .blok = 2}, goed)},
        {"0-bit", wav({.bits = 0, .blok = 2}, goed)},
        {"40-bit", wav({.bits = 40}, QByteArray(10, '\1'))},
        {"block size off", wav({.blok = 3}, goed)},
        {"16-bit float", wav({.formaat = 3, .bits = 16}, goed)},
        {"no samples", wav({}, {})},
        {"half a sample", wav({}, QByteArray(1, '\1'))},
    };
    for (const Geval& g : gevallen) {
        // leesGeluid chooses the kind by content, and every broken case must give no sound and a
        // non-empty reason.
        const Gelezen r = leesGeluid(g.bestand);
        EXPECT_FALSE(r.klank) << g.naam;
        EXPECT_FALSE(r.fout.isEmpty()) << g.naam;
    }
}

TEST(GeluidKlank, AnMp3IsDecodedAndTheContentsDecideTheKind) {
    // The MP3 comes from the test resources. An empty result means the resource is missing, which
    // stops the test before decoding.
    const QByteArray mp3 = bestand(":/testgeluid/kort.mp3");
    ASSERT_FALSE(mp3.isEmpty());
    const Gelezen g = leesGeluid(mp3);
    ASSERT_TRUE(g.klank) << g.fout.toStdString();
    // Made from the shipped "Kans.wav", 0.54 s at 22050 Hz; the encoder adds a little padding.
    EXPECT_NEAR(double(g.klank->frames()) / kMengfrequentie, 0.54, 0.1);
    int stilste = 0;
    for (const auto& [l, r] : frames(*g.klank)) {
        ASSERT_EQ(l, r);
        stilste = std::max(stilste, std::abs(l));
    }
    EXPECT_GT(stilste, 1000);

    // Half of the file still plays its first half.
    const Gelezen half = leesGeluid(mp3.left(mp3.size() / 2));
    ASSERT_TRUE(half.klank);
    EXPECT_LT(half.klank->frames(), g.klank->frames());

    // A wave file under an MP3's name is read as a wave file, and an MP3 under a wave file's.
    const QByteArray golf = bestand(":/geluiden/Kans.wav");
    // For the same bytes, leesGeluid gives the same samples as the reader that matches the
    // contents.
    EXPECT_EQ(leesGeluid(golf).klank->monsters, leesWav(golf).klank->monsters);
    EXPECT_EQ(leesGeluid(mp3).klank->monsters, leesMp3(mp3).klank->monsters);

    // Text and noise are no MP3; the decoder says so without a crash.
    EXPECT_FALSE(
        leesMp3("this is not a sound, only some text in a file with a sound's name").klank);
    // The noise comes from a linear congruential step with a fixed seed of 12345, taking the top
    // byte of each state, so every run feeds the decoder the same bytes. It may yield a sound or a
    // reason, and the test only asks that it does not crash.
    QByteArray ruis(20000, '\0');
    uint32_t x = 12345;
    for (char& c : ruis) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    const Gelezen r = leesMp3(ruis);
    EXPECT_TRUE(r.klank || !r.fout.isEmpty());
}

TEST(GeluidKlank, AFileIsReadFromDiskOrSaysWhyNot) {
    // A missing path gives exactly this message.
    EXPECT_EQ(leesGeluidbestand("/bestaat/niet.wav").fout, "the file does not exist");
    EXPECT_TRUE(leesGeluidbestand(":/testgeluid/kort.mp3").klank);
}

// Samples are added with their gain: 1000 + 0.5·100 = 1050. The sum 30000 + 15000 clips to 32767,
// and −45000 clips to −32768. The fourth frame is past both sounds and is written as 0 over the
// 7s, and both names are reported in the order added.
TEST(GeluidMenger, SoundsAreAddedWithTheirGainAndClippedAtFullScale) {
    Menger m;
    ASSERT_TRUE(m.voegToe(klankVan({1000, -1000, 2000, -2000, 30000, -30000}), 1.0f, "a"));
    ASSERT_TRUE(m.voegToe(klankVan({100, 100, 100, 100, 30000, -30000}), 0.5f, "b"));
    std::vector<int16_t> uit(8, 7);
    std::vector<QString> af;
    m.meng(uit.data(), 4, &af);
    EXPECT_EQ(uit, (std::vector<int16_t>{1050, -950, 2050, -1950, 32767, -32768, 0, 0}));
    EXPECT_EQ(af, (std::vector<QString>{"a", "b"}));
    EXPECT_EQ(m.bezig(), 0);
}

// A 5-frame sound mixed 2 frames at a time plays frames 1–2, then 3–4, then 5 with silence after
// it. It is reported once, in the third stretch, and the fourth stretch is silence with no second
// report.
TEST(GeluidMenger, ASoundLongerThanOneStretchGoesOnInTheNextAndEndsOnce) {
    Menger m;
    ASSERT_TRUE(m.voegToe(klankVan({1, 1, 2, 2, 3, 3, 4, 4, 5, 5}), 1.0f, "lang"));
    std::vector<int16_t> uit(4);
    std::vector<QString> af;
    m.meng(uit.data(), 2, &af);
    EXPECT_EQ(uit, (std::vector<int16_t>{1, 1, 2, 2}));
    EXPECT_TRUE(af.empty());
    EXPECT_EQ(m.bezig(), 1);
    m.meng(uit.data(), 2, &af);
    EXPECT_EQ(uit, (std::vector<int16_t>{3, 3, 4, 4}));
    m.meng(uit.data(), 2, &af);
    EXPECT_EQ(uit, (std::vector<int16_t>{5, 5, 0, 0}));
    EXPECT_EQ(af, std::vector<QString>{"lang"});
    m.meng(uit.data(), 2, &af);
    EXPECT_EQ(uit, (std::vector<int16_t>{0, 0, 0, 0}));
    EXPECT_EQ(af.size(), 1u);
}

// Once all kMaxStemmen places are taken, a further sound is refused rather than queued. A null or
// empty sound is refused too.
TEST(GeluidMenger, AFewSoundsAtOnceAndTheRestLeftOutNotQueued) {
    Menger m;
    const auto k = klankVan({10, 10, 10, 10});
    for (int i = 0; i < Menger::kMaxStemmen; ++i)
        EXPECT_TRUE(m.voegToe(k, 1.0f, "k")) << i;
    EXPECT_FALSE(m.voegToe(k, 1.0f, "k"));
    EXPECT_FALSE(m.voegToe(nullptr, 1.0f, "leeg"));
    EXPECT_FALSE(m.voegToe(klankVan({}), 1.0f, "leeg"));
    std::vector<int16_t> uit(2);
    m.meng(uit.data(), 1);
    // After one frame each sound is still playing its second frame, so the place stays taken.
    // After the second frame every place is free again.
    EXPECT_EQ(uit[0], 10 * Menger::kMaxStemmen);  // only the ones that got a place
    EXPECT_FALSE(m.voegToe(k, 1.0f, "k"));        // still playing
    m.meng(uit.data(), 1);
    EXPECT_EQ(m.bezig(), 0);
    EXPECT_TRUE(m.voegToe(k, 1.0f, "k"));
}

// leeg() frees every place at once, so a new sound is taken before the next mix. The mix after
// that plays only the new sound, and only its name is reported as ended.
TEST(GeluidMenger, EmptyingFreesEveryPlaceAtOnce) {
    Menger m;
    const auto k = klankVan(std::vector<int16_t>(200, 5));
    for (int i = 0; i < Menger::kMaxStemmen; ++i)
        ASSERT_TRUE(m.voegToe(k, 1.0f, "k"));
    std::vector<int16_t> uit(4);
    m.meng(uit.data(), 2);  // playing now
    m.leeg();
    EXPECT_EQ(m.bezig(), 0);
    // The places are free before the audio side mixes again, and what played is gone.
    ASSERT_TRUE(m.voegToe(klankVan({1, 1}), 1.0f, "nieuw"));
    std::vector<QString> af;
    m.meng(uit.data(), 2, &af);
    EXPECT_EQ(uit, (std::vector<int16_t>{1, 1, 0, 0}));
    EXPECT_EQ(af, std::vector<QString>{"nieuw"});
}
