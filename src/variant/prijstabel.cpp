#include "variant/prijstabel.h"

#include <QStringList>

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

std::array<float, kVelden + 1> datahaal(const char* lijst) {
    std::array<float, kVelden + 1> waarden{};
    const QString tekst = QString::fromLatin1(lijst);
    const QStringList delen = tekst.split(u',');
    for (int s = 1; s <= kVelden && s - 1 < delen.size(); ++s)
        waarden[s] = delen[s - 1].trimmed().toFloat();
    return waarden;
}

void leesPrijstabel(Bord& bord) {
    const char* huurlijsten[6] = {kHuurlijst0, kHuurlijst1, kHuurlijst2,
                                  kHuurlijst3, kHuurlijst4, kHuurlijst5};
    bord.prijs = datahaal(kPrijslijst);
    for (int niveau = 0; niveau <= 5; ++niveau) {
        const auto waarden = datahaal(huurlijsten[niveau]);
        for (int s = 1; s <= kVelden; ++s)
            bord.huur[s][niveau] = waarden[s];
    }
}
