/*
 * Turns the difference between a saved state and the current game into report lines for player p.
 * Redeemed mortgages come first, then buildings, each in square order. term fetches the board's
 * word for a house or a hotel, and bouwregel picks one of three sentences from the building counts
 * before and after.
 */
#include "property/eindeverslag.h"

#include "state/game.h"
#include "text/boodschap.h"
#include "text/herkomst.h"
#include "text/tweetalig.h"

#include <algorithm>

namespace {

// The word of language line n as messages show it: the board's own word when it has one.
QString term(const Game& g, int n) {
    const QString woord = g.taal.regel(n);
    // An empty language line gives an empty word instead of a bare "<>" passed to vervangTermen.
    return woord.isEmpty() ? QString() : vervangTermen(g, u'<' + woord + u'>');
}

// What went up on square s, from `voor` to `na` buildings (5 is the hotel).
QString bouwregel(const Game& g, const QString& naam, int s, int voor, int na) {
    const QString straat = g.bord.straatnaam[size_t(s)];
    // Houses count only up to four, so a hotel build still counts the houses added before it. From
    // 2 to 5 gives 4 - 2 = 2 houses and a hotel; from 4 to 5 gives 0 houses and the hotel-only
    // sentence.
    const int huizen = std::min(na, 4) - std::min(voor, 4);
    const bool hotel = na == 5 && voor < 5;
    const QString huisTerm = term(g, huizen == 1 ? 79 : 80);
    if (!hotel)
        return tweetaligGemaakt(g, QStringLiteral("%1 bouwt %2 %3 op %4."),
                                QStringLiteral("%1 builds %2 %3 on %4."),
                                {naam, QString::number(huizen), huisTerm, straat});
    if (huizen == 0)
        return tweetaligGemaakt(g, QStringLiteral("%1 bouwt een %2 op %3."),
                                QStringLiteral("%1 builds a %2 on %3."),
                                {naam, term(g, 83), straat});
    return tweetaligGemaakt(g, QStringLiteral("%1 bouwt %2 %3 en een %4 op %5."),
                            QStringLiteral("%1 builds %2 %3 and a %4 on %5."),
                            {naam, QString::number(huizen), huisTerm, term(g, 83), straat});
}

}  // namespace

QStringList eindeverslag(const Game& g, int p, const Spel& voor) {
    QStringList regels;
    if (p < 1 || p > kMaxSpelers) return regels;
    const Spel& na = g.spel;
    const QString naam = na.spelernaam[size_t(p)];
    for (int s = 1; s <= kVelden; ++s)
        if (na.eigenaar[size_t(s)] == p && voor.hypotheek[size_t(s)] != 0 &&
            na.hypotheek[size_t(s)] == 0)
            regels << tweetaligGemaakt(g, QStringLiteral("%1 lost de hypotheek op %2 af."),
                                       QStringLiteral("%1 pays off the mortgage on %2."),
                                       {naam, g.bord.straatnaam[size_t(s)]});
    for (int s = 1; s <= kVelden; ++s)
        if (na.eigenaar[size_t(s)] == p && na.huizen[size_t(s)] > voor.huizen[size_t(s)])
            regels << bouwregel(g, naam, s, voor.huizen[size_t(s)], na.huizen[size_t(s)]);
    return regels;
}
