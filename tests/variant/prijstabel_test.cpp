#include "variant/prijstabel.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// How the lists were always read: cut at every comma, each piece trimmed and read by Qt.
std::array<float, kVelden + 1> zoalsQt(const char* lijst) {
    std::array<float, kVelden + 1> waarden{};
    const QStringList delen = QString::fromLatin1(lijst).split(u',');
    for (int s = 1; s <= kVelden && s - 1 < delen.size(); ++s)
        waarden[size_t(s)] = delen[s - 1].trimmed().toFloat();
    return waarden;
}

// Bit for bit, so that 0 and -0 or two nearby floats are told apart.
void verwachtGelijk(const std::array<float, kVelden + 1>& a,
                    const std::array<float, kVelden + 1>& b, const char* lijst) {
    for (size_t s = 0; s < a.size(); ++s)
        EXPECT_EQ(std::bit_cast<uint32_t>(a[s]), std::bit_cast<uint32_t>(b[s]))
            << "value " << s << " (" << a[s] << " against " << b[s] << ") of \"" << lijst << '"';
}

TEST(Datahaal, ReadsEveryValueAsQtReadsIt) {
    QByteArray lang;
    for (int i = 0; i < 50; ++i)
        lang += QByteArray::number(i * 37) + ", ";
    const char* const lijsten[] = {
        "1, 2,3",
        " 12 ,\t7\n,\r\n8 \n",
        "",
        "5",
        ",,,",
        "1.5, -3, +4, 1e3, abc, 12345678, 1234567, 16777217, 0x10, -0, 0, 007, 9999999,",
        "99999999999999999999999, 3.4e39, -,  , .5, 5., 1 2, 60x,",
        lang.constData(),
        // Blanks Qt trims that are not spaces.
        "\xA0 9\x85,\x0B"
        "12\x0C,",
    };
    for (const char* lijst : lijsten)
        verwachtGelijk(datahaal(lijst), zoalsQt(lijst), lijst);
    for (int n = 0; n <= 6; ++n)
        verwachtGelijk(datahaal(prijslijst(n)), zoalsQt(prijslijst(n)), prijslijst(n));
}

TEST(Prijstabel, HoldsEachListInItsPlace) {
    for (int n = 0; n <= 6; ++n) {
        // Forty values, each ended by a comma.
        const char* lijst = prijslijst(n);
        EXPECT_EQ(std::count(lijst, lijst + std::strlen(lijst), ','), kVelden) << n;
    }
    EXPECT_STREQ(prijslijst(7), "");
    EXPECT_STREQ(prijslijst(-1), "");

    Bord bord;
    leesPrijstabel(bord);
    EXPECT_EQ(bord.prijs, datahaal(prijslijst(0)));
    for (int niveau = 0; niveau <= 5; ++niveau) {
        const auto huur = datahaal(prijslijst(1 + niveau));
        for (int s = 1; s <= kVelden; ++s)
            EXPECT_EQ(bord.huur[s][niveau], huur[size_t(s)]) << s << ' ' << niveau;
    }
    // The first street, a station, the last street.
    EXPECT_EQ(bord.prijs[2], 60.0f);
    EXPECT_EQ(bord.prijs[6], 200.0f);
    EXPECT_EQ(bord.prijs[40], 400.0f);
    const float laatste[6] = {50, 200, 600, 1400, 1700, 2000};
    for (int niveau = 0; niveau <= 5; ++niveau)
        EXPECT_EQ(bord.huur[40][niveau], laatste[niveau]) << niveau;
    EXPECT_EQ(bord.huur[2][1], 10.0f);
}

}  // namespace
