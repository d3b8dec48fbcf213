#include "engine/toegankelijkheid.h"

#include "port/bediening.h"
#include "state/bordregels.h"
#include "state/game.h"
#include "text/tweetalig.h"

#include <QStringList>

namespace {

QString tw(const Game& g, const char* nl, const char* en) {
    return tweetalig(g.inst, QString::fromUtf8(nl), QString::fromUtf8(en));
}

}  // namespace

Toegankelijkheidsteksten toegankelijkheidsteksten(const Game& g) {
    return {tw(g, "Speelbord", "Game board"),
            tw(g, "Dobbelstenen", "Dice"),
            tw(g, "Salaris bij Start", "Salary at Start"),
            tw(g, "Spelers en hun geld", "Players and their money"),
            tw(g, "Statusbalk", "Status bar"),
            tw(g, "Melding", "Message"),
            tw(g, "Geld dat je geeft", "Money you give"),
            tw(g, "Geld dat je krijgt", "Money you get"),
            tw(g, "Kleur van %1", "Colour of %1"),
            tw(g, "Geld van %1", "Money of %1"),
            tw(g, "Lege plaats", "Empty seat"),
            tw(g, "Venstergrootte", "Window size")};
}

QString dobbeltekst(const Game& g, int a, int b) {
    if (a < 1 || a > 6 || b < 1 || b > 6) return tw(g, "Dobbelstenen", "Dice");
    return tw(g, "Dobbelstenen: %1 en %2", "Dice: %1 and %2").arg(a).arg(b);
}

QString veldnaam(const Game& g, int s) {
    if (s < 1 || s > kVelden) return {};
    QString naam = g.bord.straatnaam[size_t(s)].simplified();
    if (naam.isEmpty()) naam = tw(g, "Vak %1", "Square %1").arg(s);
    return naam;
}

QString veldbeschrijving(const Game& g, const Bediening* bed, int s) {
    if (s < 1 || s > kVelden) return {};
    const Spel& sp = g.spel;
    const int n = std::clamp(sp.aantal(), 0, kMaxSpelers);
    const auto naam = [&](int p) { return sp.spelernaam[size_t(p)]; };
    QStringList delen;
    const int e = sp.eigenaar[size_t(s)];
    if (sp.spelbezig == 1 && e >= 1 && e <= n) {
        delen << tw(g, "van %1", "owned by %1").arg(naam(e));
        const int huizen = sp.huizen[size_t(s)];
        if (huizen == 5)
            delen << tw(g, "hotel", "hotel");
        else if (huizen == 1)
            delen << tw(g, "1 huis", "1 house");
        else if (huizen >= 2 && huizen <= 4)
            delen << tw(g, "%1 huizen", "%1 houses").arg(huizen);
        if (sp.hypotheek[size_t(s)] != 0) delen << tw(g, "met hypotheek", "mortgaged");
    } else if (sp.spelbezig == 1 && g.bord.huur[size_t(s)][0] != 0) {
        delen << tw(g, "te koop", "for sale");
    }
    if (bed) {
        const int m = bed->ruilblok[size_t(s)];
        if (m >= 1 && m <= kMaxSpelers)
            delen << tw(g, "gekozen voor %1", "chosen for %1").arg(naam(m));
    }
    if (sp.spelbezig == 1) {
        QStringList hier, cel;
        for (int p = 1; p <= n; ++p) {
            const int plek = sp.spelerplek[size_t(p)];
            if (plek == s) hier << naam(p);
            if (plek == 0 && s == 11) cel << naam(p);
        }
        if (!hier.isEmpty())
            delen
                << tw(g, "pionnen hier: %1", "pawns here: %1").arg(hier.join(QStringLiteral(", ")));
        if (!cel.isEmpty())
            delen
                << tw(g, "in de gevangenis: %1", "in jail: %1").arg(cel.join(QStringLiteral(", ")));
    }
    return delen.join(QStringLiteral("; "));
}
