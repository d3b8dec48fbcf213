/*
 * Builds the texts a screen reader speaks: names for the wordless controls, the dice, a title
 * deed, the statistics and each board square. Every two-language text goes through tw, which picks
 * by g.inst. veldnaam and veldbeschrijving read the live game state in g, and veldbeschrijving
 * also reads the trade selection in an optional Bediening. The deed and statistics texts use only
 * the words already on the card or window, so they need no language choice of their own.
 */
#include "engine/toegankelijkheid.h"

#include "port/bediening.h"
#include "property/kaartjes.h"
#include "property/statistiek.h"
#include "state/bordregels.h"
#include "state/game.h"
#include "text/tweetalig.h"

#include <QStringList>

namespace {

// The literals are UTF-8 source text; tweetalig then picks one of the pair by the setting in
// g.inst.
QString tw(const Game& g, const char* nl, const char* en) {
    return tweetalig(g.inst, QString::fromUtf8(nl), QString::fromUtf8(en));
}

}  // namespace

// Braced initialisation fills the struct's members in declaration order, so each pair here must
// stay at the same position as its member. The "%1" in the colour and money texts is left for the
// caller to fill with a player's name.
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
    // Any pip outside 1..6, such as 0 for dice not yet thrown, gives the bare name instead of two
    // numbers.
    if (a < 1 || a > 6 || b < 1 || b > 6) return tw(g, "Dobbelstenen", "Dice");
    return tw(g, "Dobbelstenen: %1 en %2", "Dice: %1 and %2").arg(a).arg(b);
}

QString bewijsbeschrijving(const Eigendomsbewijs& k) {
    QStringList zinnen;
    // Each piece has its whitespace collapsed, is dropped if that leaves it empty, and ends with a
    // full stop unless it already ends in '.' or ':'. For example, "  Huur  zonder huizen" becomes
    // "Huur zonder huizen.".
    const auto zin = [&zinnen](QString tekst) {
        tekst = tekst.simplified();
        if (tekst.isEmpty()) return;
        if (!tekst.endsWith(u'.') && !tekst.endsWith(u':')) tekst += u'.';
        zinnen << tekst;
    };
    // Joins a label and its amount as "label: amount", with the whitespace of both collapsed.
    const auto paar = [](const QString& wat, const QString& bedrag) {
        return wat.simplified() + QStringLiteral(": ") + bedrag.simplified();
    };
    switch (k.soort) {
        case Eigendomsbewijs::Soort::straat:
            zin(k.kop);
            zin(k.stad.isEmpty() ? k.naam : k.naam + QStringLiteral(", ") + k.stad);
            zin(k.prijsregel);
            // niveau[i] pairs with huur[i], so huur needs at least as many entries as niveau.
            for (size_t i = 0; i < k.niveau.size(); ++i)
                zin(paar(k.niveau[i], k.valuta + k.huur[i]));
            zin(paar(k.huisprijsTekst, k.huisprijs));
            zin(paar(k.hotelprijsTekst, k.hotelprijs) + u' ' + k.plusVier);
            zin(k.verdubbeling);
            zin(k.hypotheekTekst + u' ' + k.hypotheekwaarde);
            break;
        case Eigendomsbewijs::Soort::station:
            zin(k.naam);
            zin(k.prijsregel);
            // stationHuur[0] belongs to the heading line, and stationHuur[i + 1] belongs to
            // stationAantal[i]; stationHuur needs one entry more than stationAantal.
            zin(paar(k.stationHuurkop, k.valuta + k.stationHuur[0]));
            for (size_t i = 0; i < k.stationAantal.size(); ++i)
                zin(paar(k.stationAantal[i], k.valuta + k.stationHuur[i + 1]));
            zin(k.hypotheekregel);
            break;
        case Eigendomsbewijs::Soort::bedrijf:
            zin(k.naam);
            zin(k.prijsregel);
            zin(k.bedrijfEen);
            zin(k.bedrijfTwee);
            zin(k.hypotheekregel);
            break;
    }
    // The mortgage stamp is read last, and only while the deed is mortgaged.
    if (k.hypotheek) zin(k.stempel);
    return zinnen.join(u' ');
}

// Each row reads "name: label2 earnings, label3 visits", and rows are joined with "; ".
QString statistiekbeschrijving(const Statistiek& s) {
    QStringList regels;
    for (const Statistiek::Rij& r : s.rijen)
        regels << QStringLiteral("%1: %2 %3, %4 %5")
                      .arg(r.naam.simplified(), s.label2.simplified(),
                           r.opbrengstTekst.simplified(), s.label3.simplified())
                      .arg(r.bezoeken);
    return regels.join(QStringLiteral("; "));
}

QString veldnaam(const Game& g, int s) {
    // A square outside 1..kVelden has no name. A blank street name falls back to "Vak 7" / "Square
    // 7" for s = 7.
    if (s < 1 || s > kVelden) return {};
    QString naam = g.bord.straatnaam[size_t(s)].simplified();
    if (naam.isEmpty()) naam = tw(g, "Vak %1", "Square %1").arg(s);
    return naam;
}

QString veldbeschrijving(const Game& g, const Bediening* bed, int s) {
    if (s < 1 || s > kVelden) return {};
    const Spel& sp = g.spel;
    // The player count is clamped to 0..kMaxSpelers, so a stray count cannot drive the pawn loop
    // past the last seat.
    const int n = std::clamp(sp.aantal(), 0, kMaxSpelers);
    const auto naam = [&](int p) { return sp.spelernaam[size_t(p)]; };
    QStringList delen;
    const int e = sp.eigenaar[size_t(s)];
    // An owner is told only while a game runs and only when the owner is a seated player. huizen 5
    // reads as a hotel, 1..4 as houses, and 0 adds nothing.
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
    // The trade mark is told only when a Bediening is given and its mark for this square is a seat
    // number 1..kMaxSpelers.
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
            // A place of 0 is reported as being in jail, and that part is added only to the
            // description of square 11.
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
