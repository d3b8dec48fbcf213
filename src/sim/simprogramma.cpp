#include "sim/simprogramma.h"

#include "storage/linefile.h"
#include "storage/spelbestand.h"
#include "storage/spelfout.h"
#include "variant/variantcontrole.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr char kProgramma[] = "kavelrij-sim: ";

// What the games came to, for the summary.
struct Telling {
    int64_t spellen = 0;
    std::array<int64_t, kMaxSpelers + 1> winsten{};  // by seat; 0 = a winner we could not place
    int64_t zonderWinnaar = 0;
    int64_t gestopt = 0;
    int64_t rondes = 0;
    int64_t beurten = 0;
    int64_t swaps = 0;
    QStringList stoelen;
    std::array<int64_t, kStrategieen> winstenPerStrategie{};
    bool strategieenTonen = false;
    // The strategies at the table, in the order --seats first names them, and how many seats
    // each takes (its fair share of the wins).
    std::vector<Strategie> strategieen;
    std::array<int, kStrategieen> plaatsen{};

    int64_t beslist() const {
        int64_t n = 0;
        for (int64_t w : winstenPerStrategie)
            n += w;
        return n;
    }

    void tel(const Spelverslag& v) {
        ++spellen;
        rondes += v.ronde;
        beurten += v.beurten;
        if (v.afloop == Afloop::Winnaar) {
            ++winsten[size_t(v.winnaarStoel >= 1 && v.winnaarStoel <= kMaxSpelers ? v.winnaarStoel
                                                                                  : 0)];
            ++winstenPerStrategie[size_t(v.winnaarStrategie)];
        } else if (v.afloop == Afloop::Rondegrens)
            ++zonderWinnaar;
        else
            ++gestopt;
    }
};

QString procent(double aandeel) {
    return QString::number(100 * aandeel, 'f', 1);
}

QString gemiddelde(int64_t som, int64_t aantal) {
    return QString::number(aantal > 0 ? double(som) / double(aantal) : 0.0, 'f', 2);
}

void samenvatting(QTextStream& uit, const Telling& t) {
    uit << "games: " << t.spellen << '\n';
    QStringList winsten;
    for (qsizetype i = 0; i < t.stoelen.size(); ++i)
        winsten << QStringLiteral("%1 %2 %3").arg(i + 1).arg(t.stoelen[i]).arg(t.winsten[i + 1]);
    uit << "wins by seat: " << winsten.join(QStringLiteral(", ")) << '\n';
    if (t.strategieenTonen) {
        QStringList perStrategie;
        QStringList aandelen;
        const int64_t n = t.beslist();
        int zetels = 0;
        for (int z : t.plaatsen)
            zetels += z;
        for (Strategie s : t.strategieen) {
            const int64_t w = t.winstenPerStrategie[size_t(s)];
            perStrategie << strategienaam(s) + u' ' + QString::number(w);
            const Aandeelinterval i = wilsonInterval(w, n);
            aandelen << QStringLiteral("%1 %2 % (%3-%4 %, fair %5 %)")
                            .arg(strategienaam(s), procent(i.aandeel), procent(i.laag),
                                 procent(i.hoog),
                                 procent(zetels > 0 ? double(t.plaatsen[size_t(s)]) / zetels : 0));
        }
        uit << "wins by strategy: " << perStrategie.join(QStringLiteral(", ")) << '\n';
        uit << "decided games: " << n << '\n';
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

void snelheid(QTextStream& fout, const Telling& t, qint64 nanoseconden) {
    const double seconden = double(nanoseconden) / 1e9;
    const double per = seconden > 0 ? 1.0 / seconden : 0.0;
    fout << "speed: " << QString::number(double(t.spellen) * per, 'f', 1) << " games per second, "
         << QString::number(double(t.beurten) * per, 'f', 0) << " turns per second ("
         << QString::number(seconden, 'f', 2) << " s)\n";
}

}  // namespace

Aandeelinterval wilsonInterval(int64_t w, int64_t n) {
    if (n <= 0) return {};
    constexpr double z = 1.959963984540054;  // the 97.5th percentile of the normal distribution
    const double nn = double(n);
    const double p = double(w) / nn;
    const double noemer = 1 + z * z / nn;
    const double midden = (p + z * z / (2 * nn)) / noemer;
    const double half = z / noemer * std::sqrt(p * (1 - p) / nn + z * z / (4 * nn * nn));
    return {p, std::max(0.0, midden - half), std::min(1.0, midden + half)};
}

QString uitslagregel(int64_t i, uint64_t seed, const Spelverslag& v) {
    const QString kop = QStringLiteral("game %1 seed %2: ").arg(i).arg(seed);
    switch (v.afloop) {
        case Afloop::Winnaar:
            return kop + QStringLiteral("%1 wins in round %2").arg(v.winnaar).arg(v.ronde);
        case Afloop::Rondegrens:
            return kop + QStringLiteral("no winner after round %1").arg(v.ronde);
        case Afloop::Beurtgrens:
            return kop +
                   QStringLiteral("stopped after %1 turns in round %2").arg(v.beurten).arg(v.ronde);
        case Afloop::Schending:
            return kop + QStringLiteral("round %1: the game state broke a rule: %2")
                             .arg(v.ronde)
                             .arg(v.schending);
        case Afloop::Vastgelopen:
            break;
    }
    return kop + QStringLiteral("round %1: the game got stuck: %2").arg(v.ronde).arg(v.schending);
}

int draaiSimulatie(const Simopties& o, QTextStream& uit, QTextStream& fout,
                   const std::function<uint64_t()>& klok) {
    if (o.hulp) {
        uit << simGebruik();
        return 0;
    }
    if (!o.variantbestand.isEmpty()) {
        const auto regels = readLineFile(o.variantbestand);
        if (!regels) {
            fout << kProgramma << o.variantbestand << ": cannot be read\n";
            return 2;
        }
        const VariantControle controle = controleerVariant(*regels);
        if (controle.fout) {
            fout << kProgramma << o.variantbestand << ": damaged variant file: " << *controle.fout
                 << '\n';
            return 2;
        }
        if (controle.versie != Programma().versie)
            fout << kProgramma << o.variantbestand << ": made by \"" << controle.versie
                 << "\", a different version; trying it all the same\n";
    }
    const auto basis = basisSpel(o.variant, o.taal, o.variantbestand);

    std::optional<Spelstand> stand;
    if (!o.laad.isEmpty()) {
        if (!heeftSpelExtensie(o.laad)) {
            fout << kProgramma << o.laad
                 << ": not a saved Kavelrij game (the name must end in .mp)\n";
            return 2;
        }
        const SpelLezing lezing = leesSpel(o.laad, *basis);
        if (!lezing.gelukt()) {
            fout << kProgramma << o.laad << ": " << leesfoutTekst(lezing.fout, 2) << '\n';
            return 2;
        }
        if (lezing.andereVersie)
            fout << kProgramma << o.laad << ": saved by \"" << lezing.versie
                 << "\", a different version; trying it all the same\n";
        stand = lezing.stand;
    }

    const uint64_t zaad = o.seed ? *o.seed : klok();
    // Without a seed the games can only be played again if the seed is known.
    if (!o.seed) uit << "seed " << zaad << '\n';

    StilScherm::Logboek logboek;
    if (o.log) logboek = [&uit](const QString& regel) { uit << regel << '\n'; };

    Telling telling;
    // Only a run that chose the seats' strategies reports by strategy, so the summary of a run
    // without --seats reads as it always has.
    telling.strategieenTonen = !o.stoelen.empty();
    for (Strategie s : o.stoelen) {
        if (telling.plaatsen[size_t(s)]++ == 0) telling.strategieen.push_back(s);
    }
    if (stand && !o.stoelen.empty() &&
        o.stoelen.size() != size_t(stand->aantalspelers.trimmed().toInt())) {
        fout << kProgramma << "--seats names " << o.stoelen.size() << " seats but " << o.laad
             << " holds " << stand->aantalspelers.trimmed() << " players\n";
        return 2;
    }
    int64_t vragen = 0;
    QElapsedTimer stopwatch;
    stopwatch.start();
    for (int64_t i = 1; i <= o.spellen; ++i) {
        const uint64_t seed = zaad + uint64_t(i - 1);
        Simspel spel(*basis, seed, o.dobbels, logboek);
        // With --rotate seat p of game i plays the strategy i - 1 places further down the list,
        // so over a multiple of the seats every strategy has sat in every seat equally often.
        std::vector<Strategie> stoelen = o.stoelen;
        if (o.draai && !stoelen.empty())
            std::rotate(stoelen.begin(),
                        stoelen.begin() + std::ptrdiff_t(uint64_t(i - 1) % stoelen.size()),
                        stoelen.end());
        if (stand)
            spel.laad(*stand, stoelen);
        else
            spel.nieuw(o.spelers, o.regels, stoelen);
        if (telling.stoelen.isEmpty()) telling.stoelen = spel.stoelen();

        const Spelverslag v = spel.speel(o.maxRondes, o.beurten);
        vragen += spel.scherm().vragen;
        telling.swaps += spel.engine().ruilen().swaps;
        if (v.afloop == Afloop::Schending || v.afloop == Afloop::Vastgelopen) {
            uit.flush();
            fout << kProgramma << uitslagregel(i, seed, v) << '\n';
            return 1;
        }
        if (!o.stil) uit << uitslagregel(i, seed, v) << '\n';
        telling.tel(v);

        if (!o.bewaar.isEmpty()) {
            if (v.afloop != Afloop::Beurtgrens) {
                uit.flush();
                fout << kProgramma << "the game ended before turn " << *o.beurten + 1
                     << " began; nothing was saved\n";
                return 2;
            }
            const QString pad = metSpelExtensie(o.bewaar);
            QString reden;
            if (!schrijfSpel(spel.game(), pad, &reden)) {
                uit.flush();
                fout << kProgramma << pad << ": could not be written (" << reden << ")\n";
                return 2;
            }
        }
    }
    const qint64 duur = stopwatch.nsecsElapsed();
    samenvatting(uit, telling);
    uit.flush();
    snelheid(fout, telling, duur);
    // Computer players are never asked anything; if the game asked all the same, say so.
    if (vragen > 0)
        fout << kProgramma << "note: " << vragen
             << " yes/no question(s) came up and were answered Yes\n";
    return 0;
}

int simMain(const QStringList& argumenten, QTextStream& uit, QTextStream& fout,
            std::function<uint64_t()> klok) {
    const SimoptiesLezing lezing = leesSimopties(argumenten);
    if (!lezing.opties) {
        fout << kProgramma << lezing.fout << "\n(kavelrij-sim --help lists the options)\n";
        return 2;
    }
    if (!klok) klok = [] { return uint64_t(QDateTime::currentMSecsSinceEpoch()); };
    return draaiSimulatie(*lezing.opties, uit, fout, klok);
}
