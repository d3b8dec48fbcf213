#include "variant/kaarttekst.h"

#include "state/game.h"
#include "storage/linefile.h"
#include "text/boodschap.h"
#include "text/herkomst.h"

namespace {

bool bestaandeKaart(int stapel, int kaart) {
    return stapel >= 1 && stapel <= kStapels && kaart >= 1 && kaart <= kKaarten;
}

// Puts `waarde` in the first "*" at or after `vanaf` and returns the position after it, so the
// next slot is looked for behind what was filled in (a square name may hold a "*" itself).
qsizetype vulIn(QString& tekst, qsizetype vanaf, const QString& waarde) {
    const qsizetype ster = tekst.indexOf(u'*', vanaf);
    if (ster < 0) return tekst.size();
    tekst.replace(ster, 1, waarde);
    return ster + waarde.size();
}

QString straatnaamVan(const Game& g, int veld) {
    return veld >= 1 && veld <= kVelden ? g.bord.straatnaam[size_t(veld)] : QString();
}

}  // namespace

QString kaartTekst(const Game& g, int stapel, int kaart) {
    if (!bestaandeKaart(stapel, kaart)) return {};
    const auto k = size_t(kaart);
    const auto d = size_t(stapel);
    QString tekst = g.bord.kaarttekst[k][d];
    const int code = g.bord.kaartwerking[1][k][d];
    const int argument = g.bord.kaartwerking[2][k][d];

    qsizetype p = 0;
    switch (code) {
        case 5:
            p = vulIn(tekst, p, geldtekst(g, argument));
            vulIn(tekst, p, geldtekst(g, kaartHotelprijs(argument)));
            break;
        case 6:
        case 7:
            p = vulIn(tekst, p, straatnaamVan(g, argument));
            vulIn(tekst, p, geldtekst(g, 200));
            break;
        case 9:
            vulIn(tekst, p, geldtekst(g, 200));
            break;
        case 8:
        case 11:
        case 12:
        case 13:
        case 14:
            break;
        default:  // 1 to 4, 10 and any code the game does not know
            vulIn(tekst, p, geldtekst(g, argument));
            break;
    }

    tekst = vervangTermen(g, tekst);
    tekst.replace(u'/', u'\n');
    if (g.prog.geheugen) g.prog.geheugen->kaart(tekst, stapel, kaart);
    return tekst;
}
