/*
 * Counts what the games of a run came to, prints the summary, and writes and reads back the lines
 * a shard ends with. A Telling is prepared with zetTafel, fed one game at a time by tel, or gets
 * whole shards added by voegToe. schrijfSamenvatting prints it, and schrijfDeelstaart then appends
 * the "shard " lines holding the raw counts. leesDeeluitvoer parses those lines into a fresh
 * Telling and reprints the summary from it. It accepts the file only if the reprint matches the
 * summary lines just above, and keeps everything before them as the body.
 */
#include "sim/simtelling.h"

#include "sim/simprogramma.h"

#include <QRegularExpression>

namespace {

// A share of 0..1 as a percentage with one decimal: 0.125 gives "12.5".
QString procent(double aandeel) {
    return QString::number(100 * aandeel, 'f', 1);
}

// A zero count gives "0.00" instead of dividing by zero: 171 rounds over 3 games gives "57.00".
QString gemiddelde(int64_t som, int64_t aantal) {
    return QString::number(aantal > 0 ? double(som) / double(aantal) : 0.0, 'f', 2);
}

// Space-separated, exactly the form leesGetallen reads back.
template <size_t N>
QString getallen(const std::array<int64_t, N>& a) {
    QStringList r;
    for (int64_t v : a)
        r << QString::number(v);
    return r.join(u' ');
}

// Needs exactly N fields split on single spaces; a double space makes an empty field, which fails
// like a negative or non-numeric one. On failure `a` may already be partly overwritten.
template <size_t N>
bool leesGetallen(const QString& tekst, std::array<int64_t, N>& a) {
    const QStringList delen = tekst.split(u' ');
    if (size_t(delen.size()) != N) return false;
    for (size_t i = 0; i < N; ++i) {
        bool ok = false;
        a[i] = delen[qsizetype(i)].toLongLong(&ok);
        if (!ok || a[i] < 0) return false;
    }
    return true;
}

// Every trailer line starts with this; the reader finds the trailer by scanning back from the end
// over lines that have it.
const QLatin1String kStaart("shard ");

}  // namespace

// Keeps each strategy once, in order of first appearance, and counts its seats: {A, B, A, C} gives
// strategieen {A, B, C} and plaatsen A=2, B=1, C=1, so A's fair share is 50 %.
void Telling::zetTafel(const std::vector<Strategie>& tafel) {
    strategieenTonen = !tafel.empty();
    strategieen.clear();
    plaatsen = {};
    for (Strategie s : tafel)
        if (plaatsen[size_t(s)]++ == 0) strategieen.push_back(s);
}

// Only tel's winner branch raises these counts, so the sum is the number of games with a winner.
int64_t Telling::beslist() const {
    int64_t n = 0;
    for (int64_t w : winstenPerStrategie)
        n += w;
    return n;
}

void Telling::tel(const Spelverslag& v) {
    ++spellen;
    rondes += v.ronde;
    beurten += v.beurten;
    if (v.afloop == Afloop::Winnaar) {
        // A winning seat outside 1..kMaxSpelers lands in slot 0, which the summary never prints
        // but the trailer carries.
        ++winsten[size_t(v.winnaarStoel >= 1 && v.winnaarStoel <= kMaxSpelers ? v.winnaarStoel
                                                                              : 0)];
        ++winstenPerStrategie[size_t(v.winnaarStrategie)];
    } else if (v.afloop == Afloop::Rondegrens)
        ++zonderWinnaar;
    else
        ++gestopt;
}

// Only the counts are added; strategieen, plaatsen and strategieenTonen stay as zetTafel set them,
// so the caller must call zetTafel first. The names come from the first part that has any.
void Telling::voegToe(const Telling& t) {
    spellen += t.spellen;
    for (size_t i = 0; i < winsten.size(); ++i)
        winsten[i] += t.winsten[i];
    zonderWinnaar += t.zonderWinnaar;
    gestopt += t.gestopt;
    rondes += t.rondes;
    beurten += t.beurten;
    swaps += t.swaps;
    for (size_t i = 0; i < winstenPerStrategie.size(); ++i)
        winstenPerStrategie[i] += t.winstenPerStrategie[i];
    if (stoelen.isEmpty()) stoelen = t.stoelen;
}

// leesDeeluitvoer rebuilds this text and compares it line for line, so any change here changes
// what a shard file must contain.
void schrijfSamenvatting(QTextStream& uit, const Telling& t) {
    uit << "games: " << t.spellen << '\n';
    QStringList winsten;
    for (qsizetype i = 0; i < t.stoelen.size(); ++i)
        winsten << QStringLiteral("%1 %2 %3")
                       .arg(i + 1)
                       .arg(t.stoelen[i])
                       .arg(t.winsten[size_t(i) + 1]);
    uit << "wins by seat: " << winsten.join(QStringLiteral(", ")) << '\n';
    if (t.strategieenTonen) {
        QStringList perStrategie;
        QStringList aandelen;
        const int64_t n = t.beslist();
        int zetels = 0;
        // The fair share of a strategy is its seats over all seats at the table.
        for (int z : t.plaatsen)
            zetels += z;
        for (Strategie s : t.strategieen) {
            const int64_t w = t.winstenPerStrategie[size_t(s)];
            perStrategie << strategienaam(s) + u' ' + QString::number(w);
            // The interval is taken over the decided games only, not over all games.
            const Aandeelinterval i = wilsonInterval(w, n);
            aandelen << QStringLiteral("%1 %2 % (%3-%4 %, fair %5 %)")
                            .arg(strategienaam(s), procent(i.aandeel), procent(i.laag),
                                 procent(i.hoog),
                                 procent(zetels > 0 ? double(t.plaatsen[size_t(s)]) / zetels : 0));
        }
        uit << "wins by strategy: " << perStrategie.join(QStringLiteral(", ")) << '\n';
        uit << "decided games: " << n << '\n';
        // With no decided game every interval would be zero, so the line is left out.
        if (n > 0)
            uit << "share of decided games (95 % Wilson interval): "
                << aandelen.join(QStringLiteral(", ")) << '\n';
    }
    uit << "no winner: " << t.zonderWinnaar << '\n';
    if (t.gestopt > 0) uit << "stopped at the turn limit: " << t.gestopt << '\n';
    uit << "mean rounds: " << gemiddelde(t.rondes, t.spellen) << '\n';
    uit << "mean turns: " << gemiddelde(t.beurten, t.spellen) << '\n';
    uit << "swaps: " << t.swaps << '\n';
}

// The line order here is the order leesDeeluitvoer expects, player lines numbered from 1.
void schrijfDeelstaart(QTextStream& uit, const Deelkop& kop, const Telling& t) {
    uit << kStaart << kop.deel << '/' << kop.delen << ": games " << kop.eerste << " to "
        << kop.laatste << " of " << kop.spellen << '\n';
    uit << kStaart << "options: " << kop.opties << '\n';
    QStringList tafel;
    for (Strategie s : kop.tafel)
        tafel << strategienaam(s);
    uit << kStaart << "table: " << (tafel.isEmpty() ? QStringLiteral("-") : tafel.join(u','))
        << '\n';
    for (qsizetype i = 0; i < t.stoelen.size(); ++i)
        uit << kStaart << "player " << i + 1 << ": " << t.stoelen[i] << '\n';
    uit << kStaart << "counts: " << t.spellen << ' ' << t.zonderWinnaar << ' ' << t.gestopt << ' '
        << t.rondes << ' ' << t.beurten << ' ' << t.swaps << '\n';
    uit << kStaart << "wins by seat: " << getallen(t.winsten) << '\n';
    uit << kStaart << "wins by strategy: " << getallen(t.winstenPerStrategie) << '\n';
}

std::optional<Deeluitvoer> leesDeeluitvoer(const QString& tekst, QString* fout) {
    const auto mis = [fout](const QString& reden) {
        if (fout) *fout = reden;
        return std::nullopt;
    };
    QStringList regels = tekst.split(u'\n');
    // Text ending in '\n' splits into a last empty string; without one the file was cut off. Empty
    // text passes here but then has no shard lines.
    if (regels.isEmpty() || !regels.last().isEmpty())
        return mis(QStringLiteral("does not end in a line break: cut off?"));
    regels.removeLast();
    // The shard's own lines close the output; the summary stands just before them.
    qsizetype staart = regels.size();
    // The summary ends in "swaps: ", which does not start with the prefix, so the scan stops at
    // the summary.
    while (staart > 0 && regels[staart - 1].startsWith(kStaart))
        --staart;
    if (staart == regels.size())
        return mis(
            QStringLiteral("is not the output of kavelrij-sim --shard (it has no shard "
                           "lines at its end)"));

    Deeluitvoer d;
    Deelkop& k = d.kop;
    Telling& t = d.telling;
    qsizetype r = staart;
    // Advances r only on a match. After a successful read, r is the 1-based number of the line
    // just read; after a failed one, the failing line is r + 1.
    const auto volgende = [&](const QString& kop) -> std::optional<QString> {
        if (r >= regels.size() || !regels[r].startsWith(kStaart + kop)) return std::nullopt;
        return regels[r++].mid(kStaart.size() + kop.size());
    };
    static const QRegularExpression kopregel(
        QStringLiteral("^(\\d+)/(\\d+): games (\\d+) to (\\d+) of (\\d+)$"));
    const auto eerste = volgende({});
    const auto m = kopregel.match(eerste.value_or(QString()));
    if (!m.hasMatch()) return mis(QStringLiteral("has a damaged shard line %1").arg(r));
    k.deel = m.captured(1).toLongLong();
    k.delen = m.captured(2).toLongLong();
    k.eerste = m.captured(3).toLongLong();
    k.laatste = m.captured(4).toLongLong();
    k.spellen = m.captured(5).toLongLong();
    // The later count check ties eerste and laatste to the number of games, so only bounds are
    // checked here.
    if (k.deel < 1 || k.deel > k.delen || k.eerste < 1 || k.laatste > k.spellen)
        return mis(QStringLiteral("has a damaged shard line %1").arg(r));
    const auto opties = volgende(QStringLiteral("options: "));
    if (!opties) return mis(QStringLiteral("has a damaged shard line %1").arg(r + 1));
    k.opties = *opties;
    const auto tafel = volgende(QStringLiteral("table: "));
    if (!tafel) return mis(QStringLiteral("has a damaged shard line %1").arg(r + 1));
    if (*tafel != u"-") {
        for (const QString& n : tafel->split(u',')) {
            const auto s = strategieVanNaam(n);
            if (!s)
                return mis(
                    QStringLiteral("names a strategy this program does not know: \"%1\"").arg(n));
            k.tafel.push_back(*s);
        }
    }
    // Sets the same strategy table as the shard had, so the reprinted summary has the same
    // strategy lines.
    t.zetTafel(k.tafel);
    while (r < regels.size()) {
        // Player lines must run 1, 2, 3… in order; the first line that does not match ends the
        // list.
        const QString kop = QStringLiteral("player %1: ").arg(t.stoelen.size() + 1);
        const auto naam = volgende(kop);
        if (!naam) break;
        t.stoelen << *naam;
    }
    const auto tellingen = volgende(QStringLiteral("counts: "));
    std::array<int64_t, 6> getal{};
    if (!tellingen || !leesGetallen(*tellingen, getal))
        return mis(QStringLiteral("has a damaged shard line %1").arg(r + 1));
    t.spellen = getal[0];
    t.zonderWinnaar = getal[1];
    t.gestopt = getal[2];
    t.rondes = getal[3];
    t.beurten = getal[4];
    t.swaps = getal[5];
    const auto perStoel = volgende(QStringLiteral("wins by seat: "));
    if (!perStoel || !leesGetallen(*perStoel, t.winsten))
        return mis(QStringLiteral("has a damaged shard line %1").arg(r + 1));
    const auto perStrategie = volgende(QStringLiteral("wins by strategy: "));
    if (!perStrategie || !leesGetallen(*perStrategie, t.winstenPerStrategie))
        return mis(QStringLiteral("has a damaged shard line %1").arg(r + 1));
    // Nothing may follow the "wins by strategy" line.
    if (r != regels.size()) return mis(QStringLiteral("has a damaged shard line %1").arg(r + 1));
    // The count must equal the range: games 26 to 50 must count 25.
    if (t.spellen != k.laatste - k.eerste + 1)
        return mis(QStringLiteral("counts %1 games for games %2 to %3")
                       .arg(t.spellen)
                       .arg(k.eerste)
                       .arg(k.laatste));

    // The summary printed from these counts must be the one the shard printed: that keeps a
    // file cut short or edited by hand from adding up to a summary no run gave.
    QString samenvatting;
    {
        QTextStream s(&samenvatting);
        schrijfSamenvatting(s, t);
    }
    // The n lines just before the trailer must be exactly the rebuilt summary.
    const qsizetype n = samenvatting.count(u'\n');
    if (staart < n || regels.mid(staart - n, n).join(u'\n') + u'\n' != samenvatting)
        return mis(QStringLiteral("has a summary that does not agree with its shard lines"));
    // The body is every line above the summary, each with its line break restored.
    for (qsizetype i = 0; i < staart - n; ++i)
        d.romp += regels[i] + u'\n';
    return d;
}
