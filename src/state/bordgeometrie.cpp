#include "state/bordgeometrie.h"

#include <cmath>

namespace {

constexpr int kBinnen = kBordMaat - kHoekMaat;  // 455: where the far row of squares begins

// Pawn offsets by player 1..6, so up to six pawns on one square stay apart. They depend on the
// player's number only, never on how many pawns share the square.
constexpr QPoint kInCel[7] = {{}, {0, 0}, {16, 0}, {32, 0}, {0, 16}, {16, 16}, {32, 16}};
constexpr QPoint kOpBezoek[7] = {{}, {0, 0}, {0, 16}, {0, 32}, {16, 32}, {32, 32}, {48, 32}};
constexpr QPoint kTweeKolommen[7] = {{}, {0, 0}, {16, 0}, {0, 16}, {16, 16}, {0, 32}, {16, 32}};
constexpr QPoint kDrieKolommen[7] = {{}, {0, 0}, {16, 0}, {32, 0}, {0, 16}, {16, 16}, {32, 16}};

// Position along a side, 1 = the first square after the corner, whose centre is at 87 px.
double langs(double v) {
    return (v - 87) / 43 + 1;
}

}  // namespace

Zijde zijdeVan(int s) {
    if (s >= 2 && s <= 10) return Zijde::onder;
    if (s >= 12 && s <= 20) return Zijde::links;
    if (s >= 22 && s <= 30) return Zijde::boven;
    if (s >= 32 && s <= 40) return Zijde::rechts;
    return Zijde::hoek;
}

QRect veldRect(int s) {
    switch (zijdeVan(s)) {
        case Zijde::onder:
            return {kBinnen - kVeldBreedte * (s - 1), kBinnen, kVeldBreedte, kHoekMaat};
        case Zijde::links:
            return {0, kBinnen - kVeldBreedte * (s - 11), kHoekMaat, kVeldBreedte};
        case Zijde::boven:
            return {kHoekMaat + kVeldBreedte * (s - 22), 0, kVeldBreedte, kHoekMaat};
        case Zijde::rechts:
            return {kBinnen, kHoekMaat + kVeldBreedte * (s - 32), kHoekMaat, kVeldBreedte};
        case Zijde::hoek:
            break;
    }
    switch (s) {
        case 1:
            return {kBinnen, kBinnen, kHoekMaat, kHoekMaat};
        case 11:
            return {0, kBinnen, kHoekMaat, kHoekMaat};
        case 21:
            return {0, 0, kHoekMaat, kHoekMaat};
        case 31:
            return {kBinnen, 0, kHoekMaat, kHoekMaat};
        default:
            return {};
    }
}

QRect kleurband(int s) {
    const QRect t = veldRect(s);
    switch (zijdeVan(s)) {
        case Zijde::onder:
            return {t.left(), t.top(), t.width(), kBandDiepte};
        case Zijde::links:
            return {t.right() + 1 - kBandDiepte, t.top(), kBandDiepte, t.height()};
        case Zijde::boven:
            return {t.left(), t.bottom() + 1 - kBandDiepte, t.width(), kBandDiepte};
        case Zijde::rechts:
            return {t.left(), t.top(), kBandDiepte, t.height()};
        case Zijde::hoek:
            break;
    }
    return {};
}

QRect huisRect(int s, int k) {
    const QRect b = kleurband(s);
    if (b.isEmpty() || k < 1 || k > 4) return {};
    const int rand = (kBandDiepte - kHuisMaat) / 2;  // 2 px from the band's edges
    const int stap = 10 * (k - 1);
    const int ver = kVeldBreedte - rand - kHuisMaat;  // the far end of the row of four
    switch (zijdeVan(s)) {
        case Zijde::onder:  // numbers run right to left: house 1 at the right end
            return {b.left() + ver - stap, b.top() + rand, kHuisMaat, kHuisMaat};
        case Zijde::links:  // bottom to top: house 1 at the bottom
            return {b.left() + rand, b.top() + ver - stap, kHuisMaat, kHuisMaat};
        case Zijde::boven:
            return {b.left() + rand + stap, b.top() + rand, kHuisMaat, kHuisMaat};
        case Zijde::rechts:
            return {b.left() + rand, b.top() + rand + stap, kHuisMaat, kHuisMaat};
        case Zijde::hoek:
            break;
    }
    return {};
}

QRect hotelRect(int s) {
    const QRect b = kleurband(s);
    if (b.isEmpty()) return {};
    constexpr int lang = 33;
    const int rand = (kBandDiepte - kHuisMaat) / 2;
    const int midden = (kVeldBreedte - lang) / 2;
    if (zijdeVan(s) == Zijde::links || zijdeVan(s) == Zijde::rechts)
        return {b.left() + rand, b.top() + midden, kHuisMaat, lang};
    return {b.left() + midden, b.top() + rand, lang, kHuisMaat};
}

QRect eigenaarRect(int s, bool straat) {
    const QRect t = veldRect(s);
    if (!straat || zijdeVan(s) == Zijde::hoek) return t;
    switch (zijdeVan(s)) {
        case Zijde::onder:
            return t.adjusted(0, kBandDiepte, 0, 0);
        case Zijde::links:
            return t.adjusted(0, 0, -kBandDiepte, 0);
        case Zijde::boven:
            return t.adjusted(0, 0, 0, -kBandDiepte);
        case Zijde::rechts:
            return t.adjusted(kBandDiepte, 0, 0, 0);
        case Zijde::hoek:
            break;
    }
    return t;
}

QRect ruilRect(int s) {
    const QRect deel = eigenaarRect(s, true);
    if (deel.isEmpty()) return {};
    constexpr int breed = 39, hoog = 13;
    const QPoint c = deel.center();
    return {c.x() - breed / 2, c.y() - hoog / 2, breed, hoog};
}

QRect middenRect() {
    return {kHoekMaat, kHoekMaat, kBinnen - kHoekMaat, kBinnen - kHoekMaat};
}

QRect celRect() {
    // Visitors stand in an L along the left and bottom edges of the corner (x 4..15 and
    // y 508..519); the cell takes the rest, round the jailed pawns at x 20..63, y 472..499.
    return {17, kBinnen, kHoekMaat - 17, 51};
}

QPoint pionPlek(int p, int s) {
    if (p < 1 || p > 6) return {};
    QPoint basis;
    const QPoint* afstand = kDrieKolommen;
    if (s == 0) {
        basis = {20, 472};
        afstand = kInCel;
    } else if (s == 1) {
        basis = {472, 472};
    } else if (s >= 2 && s <= 10) {
        basis = {512 - 44 * s, 472};
        afstand = kTweeKolommen;
    } else if (s == 11) {
        basis = {4, 476};
        afstand = kOpBezoek;
    } else if (s >= 12 && s <= 21) {
        basis = {4, 952 - 44 * s};
    } else if (s >= 22 && s <= 30) {
        basis = {44 * s - 896, 3};
        afstand = kTweeKolommen;
    } else if (s >= 31 && s <= 40) {
        basis = {472, 44 * s - 1336};
    } else {
        return {};
    }
    return basis + afstand[p];
}

namespace {

int veldOnder(double x, double y, bool klik) {
    if (x < 0 || y < 0) return 0;
    // Each rule that holds overrides the ones before it, so where two rows meet the later rule
    // decides.
    double s = 0;
    if (x < 68) {
        s = 21 - langs(y);
        if (s < 11) s = 0;
    }
    if (y < 68) {
        s = 21 + langs(x);
        // Naming the square under the mouse is forgiving past the corner; choosing one is not.
        if (s > 30) s = klik ? 0 : 30;
    }
    if (x > 460 && x < 520) {
        s = 31 + langs(y);
        if (s > 41) s = 0;
        if (s > 40) s = 1;
    }
    if (y > 460 && y < 520) s = 11 - langs(x);
    if (s > 40 || s < 1) return 0;
    return int(std::floor(s + 0.5));
}

}  // namespace

int muisveld(double x, double y) {
    return veldOnder(x, y, false);
}

int klikveld(double x, double y) {
    return veldOnder(x, y, true);
}
