/*
 * Builds the help window's texts and the About box. helptekst reads a bundled HTML page for the
 * requested page and language. It then swaps term tokens for the board's words (metTermen) and
 * {geld:n} markers for shown amounts (metGeld). The cheat sheet also appends two tables built from
 * the current board. Help's constructor reads the requested page from g.prog.helppagina and clears
 * it, so toonHelp stores the page before it builds the window.
 */
#include "text/help.h"

#include "state/bordregels.h"
#include "state/game.h"
#include "state/verzoeken.h"
#include "text/boodschap.h"
#include "text/tweetalig.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// Every language other than 1 reads the English pages.
bool engels(const Game& g) {
    return gekozenTaal(g.inst) != 1;
}

// Any page number not listed falls back to the general page's base name.
QString bestand(int pagina) {
    switch (pagina) {
        case Helppagina::spelregels:
            return QStringLiteral("spelregels");
        case Helppagina::nieuw:
            return QStringLiteral("nieuw");
        case Helppagina::editor:
            return QStringLiteral("editor");
        case Helppagina::spiekbriefje:
            return QStringLiteral("spiekbriefje");
        default:
            return QStringLiteral("algemeen");
    }
}

// "<straten>" becomes the board's word; "<Straten>" the same word with a capital. Anything else
// between angle brackets (the HTML itself) is left alone.
QString metTermen(const Game& g, const QString& tekst) {
    // Plain tags such as "<p>" match as well. vervangTermen then leaves them unchanged, and the
    // unchanged match is appended as it was.
    static const QRegularExpression token(QStringLiteral("<([A-Za-z][A-Za-z ]*)>"));
    QString r;
    r.reserve(tekst.size() + tekst.size() / 8);
    qsizetype vanaf = 0;
    auto it = token.globalMatch(tekst);
    while (it.hasNext()) {
        const auto m = it.next();
        r.append(QStringView(tekst).mid(vanaf, m.capturedStart() - vanaf));
        vanaf = m.capturedEnd();
        const QString origineel = m.captured(0);
        QString woord = vervangTermen(g, origineel);
        // A capital is made only for an actual replacement whose token starts with a capital:
        // "<Straten>" gives the board's word with an upper-case first letter.
        if (woord != origineel && !woord.isEmpty() && m.captured(1)[0].isUpper())
            woord[0] = woord[0].toUpper();
        r.append(woord);
    }
    r.append(QStringView(tekst).mid(vanaf));
    return r;
}

QString metGeld(const Game& g, const QString& tekst) {
    // Only whole numbers match. They are amounts in board units, made into shown money and
    // HTML-escaped because the currency symbol could hold characters that HTML reads as markup.
    static const QRegularExpression geld(QStringLiteral("\\{geld:(\\d+)\\}"));
    QString r;
    qsizetype vanaf = 0;
    auto it = geld.globalMatch(tekst);
    while (it.hasNext()) {
        const auto m = it.next();
        r.append(QStringView(tekst).mid(vanaf, m.capturedStart() - vanaf));
        vanaf = m.capturedEnd();
        r.append(geldtekst(g, m.captured(1).toDouble()).toHtmlEscaped());
    }
    r.append(QStringView(tekst).mid(vanaf));
    return r;
}

// Read from the Qt resource folder ":/help/" as the base name plus ".en.html" or ".nl.html". A
// page that cannot be opened gives empty text.
QString ruweTekst(int pagina, bool en) {
    QFile f(QStringLiteral(":/help/") + bestand(pagina) +
            (en ? QStringLiteral(".en.html") : QStringLiteral(".nl.html")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The value keeps red in its lowest byte, so the bytes are written in reverse order: 0x0000ff
// becomes "#ff0000".
QString htmlKleur(int32_t bgr) {
    return QStringLiteral("#%1%2%3")
        .arg(bgr & 0xff, 2, 16, QLatin1Char('0'))
        .arg((bgr >> 8) & 0xff, 2, 16, QLatin1Char('0'))
        .arg((bgr >> 16) & 0xff, 2, 16, QLatin1Char('0'));
}

// Escapes the text. Cells are right-aligned, for amounts, unless a name column asks otherwise.
QString cel(const QString& t, bool rechts = true) {
    return (rechts ? QStringLiteral("<td align=\"right\" style=\"white-space: nowrap\">")
                   : QStringLiteral("<td style=\"white-space: nowrap\">")) +
           t.toHtmlEscaped() + QStringLiteral("</td>");
}

// The board's word for term line n, with a capital.
QString term(const Game& g, int n) {
    // Wraps the language's term in angle brackets so vervangTermen puts in the variant's word when
    // the board has one.
    QString t = vervangTermen(g, QStringLiteral("<") + g.taal.regel(n) + QStringLiteral(">"));
    if (!t.isEmpty()) t[0] = t[0].toUpper();
    return t;
}

}  // namespace

QString helptekst(const Game& g, int pagina) {
    // The cheat sheet is more than a page file: its tables are built from the board.
    if (pagina == Helppagina::spiekbriefje) return spiekbriefje(g);
    return metGeld(g, metTermen(g, ruweTekst(pagina, engels(g))));
}

QString spiekbriefje(const Game& g) {
    const bool en = engels(g);
    const Bord& b = g.bord;
    QString html = metGeld(g, metTermen(g, ruweTekst(Helppagina::spiekbriefje, en)));

    auto kop = [](const QString& t) {
        return QStringLiteral("<th align=\"right\" style=\"white-space: nowrap\">") +
               t.toHtmlEscaped() + QStringLiteral("</th>");
    };
    const QString prijs = en ? QStringLiteral("Price") : QStringLiteral("Prijs");
    const QString bouwen = boodschap(g, 318);
    const QString hypotheek = en ? QStringLiteral("Mortgage") : QStringLiteral("Hypotheek");

    html += QStringLiteral(
                "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\" "
                "style=\"border-collapse: collapse; border-color: #b0b0b0\"><tr><th></th>"
                "<th align=\"left\">") +
            term(g, 77).toHtmlEscaped() + QStringLiteral("</th>") + kop(prijs);
    // One column header for each building level 0..5, from the board's own text, with a capital.
    for (int niveau = 0; niveau <= 5; ++niveau) {
        QString t = b.bouwtekst[size_t(niveau)];
        if (!t.isEmpty()) t[0] = t[0].toUpper();
        html += kop(t);
    }
    html += kop(bouwen) + kop(hypotheek) + QStringLiteral("</tr>");
    // One row for each street: group colour swatch, name, price, six rents, the group's house
    // price and the mortgage.
    for (int s = 1; s <= kVelden; ++s) {
        if (!isStraat(b, s)) continue;
        const int groep = groepnummer(b, s);
        html += QStringLiteral("<tr><td bgcolor=\"") + htmlKleur(groepkleur(groep)) +
                QStringLiteral("\">&nbsp;&nbsp;</td>") + cel(b.straatnaam[size_t(s)], false) +
                cel(geldtekst(g, b.prijs[s]));
        for (int niveau = 0; niveau <= 5; ++niveau)
            html += cel(geldtekst(g, b.huur[s][niveau]));
        // The mortgage column is shown as half the price, as in the station and utility table.
        html += cel(geldtekst(g, huisprijs(groep))) + cel(geldtekst(g, b.prijs[s] / 2)) +
                QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p></p>");

    // Stations and utilities side by side.
    html += QStringLiteral(
                "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\" "
                "style=\"border-collapse: collapse; border-color: #b0b0b0\"><tr>") +
            QStringLiteral("<th align=\"left\">") + term(g, 86).toHtmlEscaped() +
            QStringLiteral("</th>") + kop(prijs) + kop(hypotheek) +
            QStringLiteral("<th align=\"left\">") + term(g, 88).toHtmlEscaped() +
            QStringLiteral("</th>") + kop(prijs) + kop(hypotheek) + QStringLiteral("</tr>");
    std::vector<int> stations, bedrijven;
    for (int s = 1; s <= kVelden; ++s) {
        // Streets and squares with no price are skipped. A level-0 rent of exactly 1 puts a square
        // in the utility column; any other value puts it under stations.
        if (isStraat(b, s) || b.prijs[s] == 0) continue;
        (b.huur[s][0] == 1 ? bedrijven : stations).push_back(s);
    }
    // The longer list sets the row count; the shorter side is padded with three empty cells.
    const size_t rijen = std::max(stations.size(), bedrijven.size());
    for (size_t i = 0; i < rijen; ++i) {
        html += QStringLiteral("<tr>");
        for (const auto* lijst : {&stations, &bedrijven}) {
            if (i < lijst->size()) {
                const int s = (*lijst)[i];
                html += cel(b.straatnaam[size_t(s)], false) + cel(geldtekst(g, b.prijs[s])) +
                        cel(geldtekst(g, b.prijs[s] / 2));
            } else {
                html += QStringLiteral("<td></td><td></td><td></td>");
            }
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

QString webadres(int taal) {
    return zonderVerzoek(taal) == 1 ? QStringLiteral("https://kavelrij.example.org/nl/")
                                    : QStringLiteral("https://kavelrij.example.org/en/");
}

Help::Help(Game& g, Scherm& scherm) : g_(g), scherm_(scherm) {
    pagina = g.prog.helppagina;
    g.prog.helppagina = 0;
    venstertitel = g.taal.regel(443);
    switch (pagina) {
        case Helppagina::spelregels:
            venstertitel = boodschap(g, 440);
            break;
        case Helppagina::nieuw:
            venstertitel = boodschap(g, 441, g.prog.versie);
            break;
        case Helppagina::editor:
            venstertitel = boodschap(g, 442);
            break;
        case Helppagina::spiekbriefje: {
            QString naam = g.taal.regel(31);
            // The '&' characters of that language line are removed before the text is used in the
            // title.
            naam.remove(u'&');
            venstertitel = naam + QStringLiteral(" - ") + g.bord.titel;
            break;
        }
        default:
            // Any other page number becomes the general page, and text1 below loads that page.
            pagina = Helppagina::algemeen;
    }
    text1 = helptekst(g, pagina);
    label2 = g.taal.regel(444).trimmed();
    label1 = webadres(g.inst.taal);
    zoektekst =
        engels(g) ? QStringLiteral("Find in the text") : QStringLiteral("Zoeken in de tekst");
    command1 = g.taal.regel(128);
}

void Help::label1Click() const {
    // Only the game's own fixed address is ever opened.
    scherm_.openAdres(webadres(g_.inst.taal));
}

// The hidden key with shift asks for the language menu only when no game is in progress (spelbezig
// 0).
void Help::text1Toets(int functietoets, bool shift) {
    if (functietoets == kVerborgenToets && shift && g_.spel.spelbezig == 0)
        vraagTaalmenu(g_.bord);  // read and cleared when the main window is active again
}

bool toonHelp(Game& g, Scherm& scherm, int pagina) {
    // The help texts exist in Dutch and English only.
    if (gekozenTaal(g.inst) == 0) {
        // Language 0 has no help page, so a fixed notice is shown and no window opens.
        scherm.bericht(QString::fromLatin1(kHelpNietBeschikbaar), {}, Knoppen::Ok, Icoon::Geen);
        return false;
    }
    // Must be set before the Help is constructed, because its constructor reads and clears it.
    g.prog.helppagina = int16_t(pagina);
    Help venster(g, scherm);
    scherm.toon(venster);
    return true;
}

Over::Over(const Game& g) {
    // Only language 2 gives English here, so every other language, 0 included, shows the Dutch
    // texts.
    engels = gekozenTaal(g.inst) == 2;
    venstertitel = engels ? QStringLiteral("About this game") : QStringLiteral("Over dit spel");
    label3 = platformregel(engels);
    label4 = engels ? QStringLiteral("version 4.2") : QStringLiteral("Versie 4.2");
    label6 = engels ? QStringLiteral(
                          "Kavelrij is a game for two to six players, people or "
                          "computer. Thank you for playing, share it with your "
                          "friends, and may the dice be kind to you!")
                    : QStringLiteral(
                          "Kavelrij is een spel voor twee tot zes spelers, mensen of "
                          "computer. Bedankt voor het spelen, geef het door aan je "
                          "vrienden, en veel geluk met de dobbelstenen!");
    cmdOK = QStringLiteral("OK");
    // The folder is shown with the platform's separators. The sentence around it depends on
    // whether the game runs installed or from where it started.
    const QString map = QDir::toNativeSeparators(g.prog.programmapad);
    bestanden =
        g.prog.geinstalleerd
            ? tweetalig(g.inst,
                        QStringLiteral("Je instellingen, eigen borden, taalbestanden en het "
                                       "reservespel staan in je eigen map:\n%1"),
                        QStringLiteral("Your settings, own boards, language files and the "
                                       "reserve game are kept in your own folder:\n%1"))
                  .arg(map)
            : tweetalig(g.inst,
                        QStringLiteral("Gestart vanuit de bouwmap: instellingen, eigen "
                                       "borden, taalbestanden en het reservespel staan in "
                                       "de map waarin het spel startte:\n%1"),
                        QStringLiteral("Started from the build: settings, own boards, "
                                       "language files and the reserve game are kept in "
                                       "the folder the game started in:\n%1"))
                  .arg(map);
}

// The platform line for the About box, chosen by the same English flag.
QString platformregel(bool engels) {
    return engels ? QStringLiteral("for Linux") : QStringLiteral("voor Linux");
}
