#include "variant/prijstabel.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr const char* kPrijslijst =
    "0, 60, 0, 60, 0, 200, 100, 0, 100, 120,\n"
    "0, 140, 150, 140, 160, 200, 180, 0, 180, 200,\n"
    "0, 220, 0, 220, 240, 200, 260, 260, 150, 280,\n"
    "0, 300, 300, 0, 320, 200, 0, 350, 0, 400,\n";

constexpr const char* kHuurlijst0 =
    "0, 2, 0, 4, 0, 25, 6, 0, 6, 8,\n"
    "0, 10, 1, 10, 12, 25, 14, 0, 14, 16,\n"
    "0, 18, 0, 18, 20, 25, 22, 22, 1, 24,\n"
    "0, 26, 26, 0, 28, 25, 0, 35, 0, 50,\n";

constexpr const char* kHuurlijst1 =
    "0, 10, 0, 20, 0, 0, 30, 0, 30, 40,\n"
    "0, 50, 0, 50, 60, 0, 70, 0, 70, 80,\n"
    "0, 90, 0, 90, 100, 0, 110, 110, 0, 120,\n"
    "0, 130, 130, 0, 140, 0, 0, 175, 0, 200,\n";

constexpr const char* kHuurlijst2 =
    "0, 30, 0, 60, 0, 0, 90, 0, 90, 100,\n"
    "0, 150, 0, 150, 180, 0, 200, 0, 200, 220,\n"
    "0, 250, 0, 250, 300, 0, 330, 330, 0, 360,\n"
    "0, 390, 390, 0, 450, 0, 0, 500, 0, 600,\n";

constexpr const char* kHuurlijst3 =
    "0, 90, 0, 180, 0, 0, 270, 0, 270, 300,\n"
    "0, 450, 0, 450, 500, 0, 550, 0, 550, 600,\n"
    "0, 700, 0, 700, 750, 0, 800, 800, 0, 850,\n"
    "0, 900, 900, 0, 1000, 0, 0, 1100, 0, 1400,\n";

constexpr const char* kHuurlijst4 =
    "0, 160, 0, 320, 0, 0, 400, 0, 400, 450,\n"
    "0, 625, 0, 625, 700, 0, 750, 0, 750, 800,\n"
    "0, 875, 0, 875, 925, 0, 975, 975, 0, 1025,\n"
    "0, 1100, 1100, 0, 1200, 0, 0, 1300, 0, 1700,\n";

constexpr const char* kHuurlijst5 =
    "0, 250, 0, 450, 0, 0, 550, 0, 550, 600,\n"
    "0, 750, 0, 750, 900, 0, 950, 0, 950, 1000,\n"
    "0, 1050, 0, 1050, 1100, 0, 1150, 1150, 0, 1200,\n"
    "0, 1275, 1275, 0, 1400, 0, 0, 1500, 0, 2000,\n";

}  // namespace

namespace {

// The blanks a value may have around it: those QString::trimmed takes off a Latin-1 text.
bool isWit(unsigned char c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0;
}

// One value of a list, from `begin` up to its comma. The lists hold whole numbers, read here
// digit by digit; anything else is read as a float by Qt, as every value once was. Up to seven
// digits a whole number is a float exactly, so both ways give the same value.
float waarde(const char* begin, const char* end) {
    const char* b = begin;
    const char* e = end;
    while (b < e && isWit(static_cast<unsigned char>(*b)))
        ++b;
    while (e > b && isWit(static_cast<unsigned char>(e[-1])))
        --e;
    if (e > b && e - b <= 7 && std::all_of(b, e, [](char c) { return c >= '0' && c <= '9'; })) {
        int32_t getal = 0;
        for (const char* c = b; c < e; ++c)
            getal = getal * 10 + (*c - '0');
        return float(getal);
    }
    return QString::fromLatin1(begin, end - begin).trimmed().toFloat();
}

}  // namespace

std::array<float, kVelden + 1> datahaal(const char* lijst) {
    std::array<float, kVelden + 1> waarden{};
    // Value s stands before comma s; after the last comma there is one more (usually a line
    // break alone, which reads as 0).
    const char* begin = lijst;
    for (int s = 1; s <= kVelden && begin; ++s) {
        const char* komma = std::strchr(begin, ',');
        waarden[size_t(s)] = waarde(begin, komma ? komma : begin + std::strlen(begin));
        begin = komma ? komma + 1 : nullptr;
    }
    return waarden;
}

const char* prijslijst(int lijst) {
    static constexpr const char* kLijsten[7] = {kPrijslijst, kHuurlijst0, kHuurlijst1, kHuurlijst2,
                                                kHuurlijst3, kHuurlijst4, kHuurlijst5};
    return lijst >= 0 && lijst <= 6 ? kLijsten[lijst] : "";
}

void leesPrijstabel(Bord& bord) {
    bord.prijs = datahaal(prijslijst(0));
    for (int niveau = 0; niveau <= 5; ++niveau) {
        const auto waarden = datahaal(prijslijst(1 + niveau));
        for (int s = 1; s <= kVelden; ++s)
            bord.huur[s][niveau] = waarden[s];
    }
}
