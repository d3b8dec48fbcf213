/*
 * Parses a typed money amount into a Geldinvoer and words the messages for input a box cannot
 * take. leesBedrag removes every whitespace character, then takes off the sign and the currency
 * symbol. getal splits what is left into a whole part and a fraction by the chosen language's
 * separators, with geheelDeel checking the thousands grouping. The typed value is then divided by
 * the money factor to get board units. geldinvoerMelding and teGrootBedragMelding give the
 * bilingual texts and show their amounts through geldtekst, so the player sees money written as
 * the game writes it.
 */
#include "text/geldlezen.h"

#include "state/game.h"
#include "state/verzoeken.h"
#include "text/boodschap.h"
#include "text/tweetalig.h"

#include <QList>

#include <optional>

namespace {

bool isCijfer(QChar c) {
    return c >= u'0' && c <= u'9';
}

// An empty view counts as no digits, so an empty group or an empty fraction ("1,") is refused.
bool alleenCijfers(QStringView s) {
    if (s.isEmpty()) return false;
    for (const QChar c : s)
        if (!isCijfer(c)) return false;
    return true;
}

// Removes blanks inside the text as well as at its ends: "20 000" becomes "20000".
QString zonderBlanco(const QString& s) {
    QString r;
    r.reserve(s.size());
    for (const QChar c : s)
        if (!c.isSpace()) r.append(c);
    return r;
}

// Takes `valuta` off the front of `s` (any letter case); true when it was there.
bool neemVooraf(QStringView& s, const QString& valuta) {
    // An empty symbol never matches, so a board without one takes bare numbers only.
    if (valuta.isEmpty() || !s.startsWith(valuta, Qt::CaseInsensitive)) return false;
    s = s.mid(valuta.size());
    return true;
}

// The whole part: plain digits, or digits grouped by threes with `scheiding` ("20.000").
std::optional<QString> geheelDeel(QStringView s, QChar scheiding) {
    if (!s.contains(scheiding)) {
        if (!alleenCijfers(s)) return std::nullopt;
        return s.toString();
    }
    const auto groepen = s.split(scheiding);
    // The first group needs one to three digits and every later group exactly three. "20.000"
    // gives "20000", while "2.00" and "1234.567" are refused.
    if (groepen.front().size() > 3 || !alleenCijfers(groepen.front())) return std::nullopt;
    QString cijfers = groepen.front().toString();
    for (qsizetype i = 1; i < groepen.size(); ++i) {
        if (groepen[i].size() != 3 || !alleenCijfers(groepen[i])) return std::nullopt;
        cijfers += groepen[i];
    }
    return cijfers;
}

// The unsigned number in `s`, with the language's thousands separator `scheiding`.
std::optional<double> getal(QStringView s, QChar scheiding) {
    // A fraction follows the separator that does not group: the point in English, the comma in
    // Dutch.
    const QChar komma = scheiding == u',' ? u'.' : u',';
    QStringView geheel = s;
    QStringView breuk;
    // Dutch example: "1,5" splits into "1" and "5", giving 1.5; ",5" gets a whole part of "0".
    const qsizetype k = s.indexOf(komma);
    if (k >= 0) {
        geheel = s.left(k);
        breuk = s.mid(k + 1);
        if (!alleenCijfers(breuk)) return std::nullopt;
        if (geheel.isEmpty()) geheel = u"0";
    }
    std::optional<QString> cijfers = geheelDeel(geheel, scheiding);
    // Tried only when grouping failed, there is no other fraction separator, the thousands
    // separator is the point, and exactly one point is present. Example: "192.5" fails as grouping
    // because "5" is not three digits, and is then read as 192 and 5.
    if (!cijfers && k < 0 && scheiding == u'.' && geheel.count(u'.') == 1) {
        // The game writes an amount with a fraction after a point and ungrouped ("f 192.5"), in
        // Dutch too: a single point that groups nothing is that point.
        const qsizetype p = geheel.indexOf(u'.');
        breuk = geheel.mid(p + 1);
        geheel = geheel.left(p);
        if (geheel.isEmpty()) geheel = u"0";
        if (alleenCijfers(breuk)) cijfers = geheelDeel(geheel, scheiding);
    }
    if (!cijfers) return std::nullopt;
    QString tekst = *cijfers;
    if (!breuk.isEmpty()) tekst += u'.' + breuk.toString();
    bool ok = false;
    const double v = tekst.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace

Geldinvoer leesBedrag(const Game& g, const QString& tekst) {
    Geldinvoer uit;
    const QString valuta = zonderBlanco(g.inst.valuta);
    const QString alles = zonderBlanco(tekst);
    QStringView rest(alles);

    // The symbol may stand before the sign as well as after it: "f-5" and "-f5" both read as -5.
    bool metValuta = neemVooraf(rest, valuta);
    bool negatief = false;
    if (rest.startsWith(u'-') || rest.startsWith(u'+')) {
        negatief = rest.front() == u'-';
        rest = rest.mid(1);
        if (!metValuta) metValuta = neemVooraf(rest, valuta);
        // A lone sign is unreadable, unlike an empty box, which asks for 0.
        if (rest.isEmpty()) {
            uit.soort = Geldinvoer::Soort::onleesbaar;
            return uit;
        }
    }
    if (!metValuta && !valuta.isEmpty() && rest.endsWith(valuta, Qt::CaseInsensitive))
        rest.chop(valuta.size());
    // An empty box (or one with only the currency in it) asks for nothing.
    if (rest.isEmpty()) return uit;

    // Language 2 groups thousands with a comma; every other language groups with a point.
    const QChar scheiding = gekozenTaal(g.inst) == 2 ? u',' : u'.';
    const std::optional<double> v = getal(rest, scheiding);
    if (!v) {
        uit.soort = Geldinvoer::Soort::onleesbaar;
        return uit;
    }
    // A factor of 0 counts as 1, so the division cannot blow up.
    const double factor = g.inst.geldfactor == 0 ? 1 : g.inst.geldfactor;
    uit.getypt = negatief ? -*v : *v;
    uit.bedrag = uit.getypt / factor;
    // "-0" gives a getypt of -0, which is not below zero, so it stays a good amount.
    if (uit.getypt < 0) uit.soort = Geldinvoer::Soort::negatief;
    return uit;
}

QString geldinvoerMelding(const Game& g, const Geldinvoer& invoer, const QString& tekst) {
    switch (invoer.soort) {
        case Geldinvoer::Soort::bedrag:
            return {};
        case Geldinvoer::Soort::negatief:
            return tweetalig(g.inst,
                             QStringLiteral("Een bedrag kan niet negatief zijn. Vul een bedrag "
                                            "van nul of meer in; er is nog niets veranderd."),
                             QStringLiteral("An amount cannot be negative. Enter an amount of "
                                            "zero or more; nothing has changed yet."));
        case Geldinvoer::Soort::onleesbaar:
            break;
    }
    // The example is 1500 board units made into shown money, so the currency and grouping match
    // the screen.
    const QString voorbeeld = geldtekst(g, 1500);
    return tweetalig(g.inst,
                     QStringLiteral("\"%1\" is geen bedrag. Typ het bedrag zoals het spel het "
                                    "toont, bijvoorbeeld %2; er is nog niets veranderd."),
                     QStringLiteral("\"%1\" is not an amount. Type the amount the way the game "
                                    "shows it, for example %2; nothing has changed yet."))
        .arg(tekst.trimmed(), voorbeeld);
}

// The limit arrives in board units and is shown through geldtekst, so the money factor is applied.
QString teGrootBedragMelding(const Game& g, double grens) {
    return tweetalig(g.inst,
                     QStringLiteral("Een bedrag kan hoogstens %1 zijn; er is nog niets "
                                    "veranderd."),
                     QStringLiteral("An amount can be at most %1; nothing has changed yet."))
        .arg(geldtekst(g, grens));
}
