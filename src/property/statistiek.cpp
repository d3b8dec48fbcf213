/*
 * Builds the statistics window model. Only squares whose first rent is positive get a row. The
 * largest yield and the largest visit count among them choose each chart's scale. From that scale
 * follow every bar width and the four scale-line labels.
 */
#include "property/statistiek.h"

#include "state/game.h"
#include "text/boodschap.h"

#include <algorithm>
#include <cmath>

int32_t statistiekKleur(int veld) {
    static constexpr int32_t kleuren[9] = {0,   12583104, 16776960, 16711935, 33023,
                                           255, 65535,    49152,    16711680};
    // Squares 2..6 map to slot 1, 7..11 to slot 2, and so on up to 37..40 in slot 8. Square 1 is
    // clamped to 1, so slot 0 is never read.
    return kleuren[std::clamp((veld + 3) / 5, 1, 8)];
}

namespace {

// 1, a half or a quarter as the game has always scaled; a value the quarter scale cannot hold
// halves it further, so the longest bar still fits in its chart.
double schaal(int32_t grootste, int32_t kwart, int32_t half, double perEenheid, int ruimte) {
    // Example: a largest yield of 5000 is over 4000, giving 0.25, and 1.2 * 0.25 * 5000 = 1500
    // fits. A largest yield of 12000 gives 3600, which does not fit, so the scale halves to 0.125.
    double s = grootste > kwart ? 0.25 : grootste > half ? 0.5 : 1.0;
    while (perEenheid * s * grootste > ruimte)
        s /= 2;
    return s;
}

QString metTeken(double n) {
    // The value is rounded to the nearest whole number before printing.
    const qint64 v = qint64(std::llround(n));
    return v < 0 ? QString::number(v) : QStringLiteral(" ") + QString::number(v);
}

}  // namespace

Statistiek::Statistiek(const Game& g) {
    const Spel& sp = g.spel;
    const Bord& b = g.bord;
    venstertitel = boodschap(g, 347);
    label1 = boodschap(g, 348);
    label2 = boodschap(g, 349);
    label3 = boodschap(g, 350);
    command1 = boodschap(g, 128);
    valuta = g.inst.valuta.trimmed();

    int32_t meesteOpbrengst = 0, meesteBezoeken = 0;
    for (int s = 1; s <= kVelden; ++s) {
        // Squares without a positive first rent are left out of both the scale and the rows.
        if (b.huur[s][1] <= 0) continue;
        meesteOpbrengst = std::max(meesteOpbrengst, sp.opbrengst[s]);
        meesteBezoeken = std::max(meesteBezoeken, sp.bezoeken[s]);
    }
    // The yield chart's room excludes kSliver, because every yield bar is kSliver wider than its
    // scaled value.
    opbrengstSchaal = schaal(meesteOpbrengst, 4000, 2000, 1.2, kBreedte - kSliver);
    bezoekSchaal = schaal(meesteBezoeken, 40, 20, 120, kBreedte);

    for (int s = 1; s <= kVelden; ++s) {
        if (b.huur[s][1] <= 0) continue;
        Rij r;
        r.veld = s;
        r.naam = b.straatnaam[size_t(s)];
        // A name longer than 20 characters is set in the small type.
        r.klein = r.naam.size() > 20;
        r.kleur = statistiekKleur(s);
        r.opbrengst = sp.opbrengst[s];
        r.bezoeken = sp.bezoeken[s];
        r.opbrengstTekst = geldtekst(g, r.opbrengst);
        // Example: a yield of 0 still gives a bar kSliver wide.
        r.opbrengstBreedte = int(std::floor(1.2 * opbrengstSchaal * r.opbrengst)) + kSliver;
        // At scale 1, 10 visits give a bar 1200 wide.
        r.bezoekBreedte = int(std::lround(120 * r.bezoeken * bezoekSchaal));
        rijen.push_back(r);
    }

    for (int i = 1; i <= 4; ++i) {
        // Line i stands 600 * i from the edge. At 120 per visit that is 5 * i / scale visits, and
        // at 1.2 per unit it is 500 * i / scale of yield. The yield label is multiplied by
        // geldfactor for display.
        bezoekStrepen[size_t(i - 1)] = {kLijnafstand * i, metTeken(5.0 * i / bezoekSchaal)};
        opbrengstStrepen[size_t(i - 1)] = {
            kLijnafstand * i, metTeken(500.0 * i / opbrengstSchaal * g.inst.geldfactor)};
    }
}
