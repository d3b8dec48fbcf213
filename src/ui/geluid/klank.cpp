/*
 * Decodes sound files into the mixer's fixed form. leesGeluidbestand checks the file and reads its
 * bytes, and leesGeluid sends them to leesWav when they start with RIFF and to leesMp3 otherwise.
 * Both decoders produce interleaved floats in -1..1 at the file's own rate and channel count,
 * capped at kLangsteSeconden, and pass them to naarMengvorm, which resamples them by linear
 * interpolation to 16-bit stereo at kMengfrequentie. A failure comes back as a Gelezen with no
 * sound and an English reason.
 */
#include "ui/geluid/klank.h"

#include <QFile>

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

namespace {

// Reads four bytes as a little-endian value whatever the host's byte order; going through unsigned
// char keeps bytes above 0x7F from sign-extending.
uint32_t le32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

uint16_t le16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return uint16_t(b[0] | b[1] << 8);
}

Gelezen fout(const char* reden) {
    return {nullptr, QString::fromLatin1(reden)};
}

// One sample of `breedte` bytes at `p`, as -1..1.
float monster(const char* p, int breedte, bool drijvend) {
    // Float samples are taken as they are, with NaN or infinity turned into silence; a width other
    // than 4 is read as an 8-byte double.
    if (drijvend) {
        if (breedte == 4) {
            float f;
            std::memcpy(&f, p, 4);
            return std::isfinite(f) ? f : 0.0f;
        }
        double d;
        std::memcpy(&d, p, 8);
        return std::isfinite(d) ? float(d) : 0.0f;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    switch (breedte) {
        case 1:
            // 8-bit WAVE samples are unsigned with 128 as silence: 0 gives -1.0 and 255 about
            // 0.992.
            return (int(b[0]) - 128) / 128.0f;
        case 2:
            return int16_t(le16(p)) / 32768.0f;
        case 3: {
            // The three bytes go into the top of a 32-bit word, and the right shift by 8 carries
            // the sign down: bytes 00 00 80 give -8388608, so -1.0.
            const int32_t v =
                int32_t(uint32_t(b[0]) << 8 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 24) >> 8;
            return float(v) / 8388608.0f;
        }
        default:
            return float(int32_t(le32(p))) / 2147483648.0f;
    }
}

}  // namespace

std::shared_ptr<const Klank> naarMengvorm(const std::vector<float>& monsters, int kanalen,
                                          int frequentie) {
    if (kanalen < 1 || frequentie < 1) return nullptr;
    const int64_t inFrames = int64_t(monsters.size()) / kanalen;
    if (inFrames == 0) return nullptr;
    // The length scales by the rate ratio, at least 1 frame and at most kLangsteSeconden seconds:
    // 480 frames at 48000 Hz give 441 frames.
    const int64_t uitFrames =
        std::min<int64_t>(std::max<int64_t>(1, inFrames * kMengfrequentie / frequentie),
                          int64_t(kLangsteSeconden) * kMengfrequentie);
    auto klank = std::make_shared<Klank>();
    klank->monsters.resize(size_t(uitFrames) * kMengkanalen);
    // stap is how far the source position moves per output frame; at 22050 Hz it is 0.5, so output
    // frame 3 sits at 1.5, halfway between source frames 1 and 2.
    const double stap = double(frequentie) / kMengfrequentie;
    auto kanaal = [&](int64_t frame, int k) {
        // A channel past the source's last is taken from its last channel, so mono fills both left
        // and right.
        return monsters[size_t(frame * kanalen + std::min(k, kanalen - 1))];
    };
    for (int64_t i = 0; i < uitFrames; ++i) {
        const double plek = double(i) * stap;
        // a and b are clamped to the last source frame, so the final output frames repeat it
        // rather than reading past the end.
        const int64_t a = std::min<int64_t>(int64_t(plek), inFrames - 1);
        const int64_t b = std::min<int64_t>(a + 1, inFrames - 1);
        const float t = float(plek - double(a));
        for (int k = 0; k < kMengkanalen; ++k) {
            const float v = kanaal(a, k) + (kanaal(b, k) - kanaal(a, k)) * t;
            klank->monsters[size_t(i) * kMengkanalen + size_t(k)] =
                int16_t(std::lrintf(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        }
    }
    return klank;
}

Gelezen leesWav(const QByteArray& bytes) {
    const char* d = bytes.constData();
    const int64_t n = bytes.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return fout("not a RIFF WAVE file");
    int formaat = 0, kanalen = 0, breedte = 0, blok = 0;
    int64_t frequentie = 0;
    bool fmtGezien = false;
    const char* data = nullptr;
    int64_t dataLengte = 0;
    int64_t plek = 12;
    while (plek + 8 <= n) {
        const char* id = d + plek;
        const int64_t lengte = le32(d + plek + 4);
        const int64_t begin = plek + 8;
        const int64_t beschikbaar = n - begin;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (lengte < 16 || beschikbaar < 16) return fout("the format block is cut short");
            const char* f = d + begin;
            formaat = le16(f);
            kanalen = le16(f + 2);
            frequentie = le32(f + 4);
            blok = le16(f + 12);
            const int bits = le16(f + 14);
            if (formaat == 0xFFFE) {  // extensible: the real format is in its sub-format
                if (lengte < 40 || beschikbaar < 40)
                    return fout("the extended format block is cut short");
                // In an extensible format block the sub-format GUID starts 24 bytes in, and its
                // first two bytes are the plain format code.
                formaat = le16(f + 24);
            }
            if (bits % 8 != 0 || bits == 0) return fout("a sample size this game cannot play");
            breedte = bits / 8;
            fmtGezien = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            data = d + begin;
            // A file written by a program that stopped early has a length longer than the
            // file: the samples that are there are played.
            dataLengte = std::min(lengte, beschikbaar);
            // The walk stops at data only once the format is known; a data chunk that comes before
            // fmt is kept and the walk goes on to find fmt.
            if (fmtGezien) break;
        }
        if (lengte > beschikbaar) break;
        // A body of odd length carries one pad byte: a 3-byte chunk at 12 puts the next chunk at
        // 12 + 8 + 3 + 1 = 24.
        plek = begin + lengte + (lengte & 1);
    }
    if (!fmtGezien) return fout("the file has no format block");
    const bool pcm = formaat == 1 && breedte >= 1 && breedte <= 4;
    const bool drijvend = formaat == 3 && (breedte == 4 || breedte == 8);
    if (!pcm && !drijvend) return fout("an encoding this game cannot play (only PCM and float)");
    if (kanalen < 1 || kanalen > 32) return fout("an impossible number of channels");
    if (frequentie < 1000 || frequentie > 384000) return fout("an impossible sample rate");
    // Frames are stepped by blok, so it must equal channels times sample width: 2 channels of 16
    // bits need 4.
    if (blok != kanalen * breedte) return fout("the block size does not fit the format");
    if (!data) return fout("the file has no sound data");
    const int64_t frames =
        std::min<int64_t>(dataLengte / blok, int64_t(kLangsteSeconden) * frequentie);
    if (frames == 0) return fout("the file holds no sound");
    const int gebruikt = std::min(kanalen, kMengkanalen);
    std::vector<float> monsters(size_t(frames) * size_t(gebruikt));
    for (int64_t i = 0; i < frames; ++i)
        for (int k = 0; k < gebruikt; ++k)
            monsters[size_t(i * gebruikt + k)] =
                monster(data + i * blok + k * breedte, breedte, drijvend);
    return {naarMengvorm(monsters, gebruikt, int(frequentie)), {}};
}

Gelezen leesMp3(const QByteArray& bytes) {
    // Older versions of the library want this once per process; newer ones ignore it.
    static std::once_flag begonnen;
    std::call_once(begonnen, [] { mpg123_init(); });
    int fout123 = MPG123_OK;
    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> mh(mpg123_new(nullptr, &fout123),
                                                                &mpg123_delete);
    if (!mh) return fout("the MP3 decoder could not start");
    mpg123_param2(mh.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Whatever the file's rate and channels, 16-bit samples come out.
    mpg123_format_none(mh.get());
    const long* frequenties = nullptr;
    size_t aantal = 0;
    // Each rate the library lists is allowed in mono or stereo, so no rate is refused and
    // conversion is left to naarMengvorm.
    mpg123_rates(&frequenties, &aantal);
    for (size_t i = 0; i < aantal; ++i)
        mpg123_format2(mh.get(), frequenties[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(mh.get()) != MPG123_OK ||
        mpg123_feed(mh.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                    size_t(bytes.size())) != MPG123_OK)
        return fout("the MP3 decoder could not take the file");

    std::vector<float> monsters;
    long frequentie = 0;
    int kanalen = 0;
    std::vector<unsigned char> buffer(32768);
    // The whole file is fed at once, so each read either gives samples or uses up input. A
    // damaged file that makes the decoder go round without either must not hold the game: a
    // few reads in a row that give nothing end the sound.
    constexpr int kLegeLeesbeurten = 64;
    for (int leeg = 0; leeg < kLegeLeesbeurten;) {
        size_t klaar = 0;
        const int r = mpg123_read(mh.get(), buffer.data(), buffer.size(), &klaar);
        // The counter resets whenever a read yields bytes, so only 64 empty reads in a row end the
        // loop.
        leeg = klaar == 0 ? leeg + 1 : 0;
        if (r == MPG123_NEW_FORMAT) {
            int codering = 0;
            long nieuw = 0;
            int nieuwKanalen = 0;
            mpg123_getformat(mh.get(), &nieuw, &nieuwKanalen, &codering);
            // A change of format in the middle of a file ends the sound there.
            if (frequentie != 0 && (nieuw != frequentie || nieuwKanalen != kanalen)) break;
            frequentie = nieuw;
            kanalen = nieuwKanalen;
        }
        if (kanalen > 0) {
            // klaar counts bytes and each 16-bit sample takes two; memcpy reads them without
            // relying on the buffer's alignment.
            const size_t n = klaar / 2;
            for (size_t i = 0; i < n; ++i) {
                int16_t v;
                std::memcpy(&v, buffer.data() + 2 * i, 2);
                monsters.push_back(v / 32768.0f);
            }
        }
        // Stops once kLangsteSeconden seconds at the file's rate are decoded: 60 s at 44100 Hz is
        // 2646000 frames.
        if (frequentie > 0 &&
            int64_t(monsters.size()) / kanalen >= int64_t(kLangsteSeconden) * frequentie)
            break;
        if (r == MPG123_OK || r == MPG123_NEW_FORMAT) continue;
        // With no more input to come, NEED_MORE means the file is used up; DONE ends the stream as
        // well.
        if (r == MPG123_NEED_MORE || r == MPG123_DONE) break;
        if (monsters.empty()) return {nullptr, QString::fromUtf8(mpg123_plain_strerror(r))};
        break;  // a damaged end: what was decoded plays
    }
    if (monsters.empty() || kanalen < 1) return fout("not a sound file this game can play");
    return {naarMengvorm(monsters, kanalen, int(frequentie)), {}};
}

Gelezen leesGeluid(const QByteArray& bytes) {
    if (bytes.isEmpty()) return fout("the file is empty");
    if (bytes.startsWith("RIFF")) return leesWav(bytes);
    return leesMp3(bytes);
}

Gelezen leesGeluidbestand(const QString& pad) {
    QFile f(pad);
    if (!f.exists()) return fout("the file does not exist");
    // The size is checked before opening, and the read is capped at the same size.
    if (f.size() > kGrootsteBestand) return fout("the file is too large for a sound effect");
    if (!f.open(QIODevice::ReadOnly)) return {nullptr, f.errorString()};
    return leesGeluid(f.read(kGrootsteBestand));
}
