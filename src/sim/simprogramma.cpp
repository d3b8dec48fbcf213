#include "sim/simprogramma.h"

#include "sim/simtelling.h"
#include "storage/linefile.h"
#include "storage/spelbestand.h"
#include "storage/spelfout.h"
#include "variant/variantcontrole.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr char kProgramma[] = "kavelrij-sim: ";

void snelheid(QTextStream& fout, const Telling& t, qint64 nanoseconden) {
    const double seconden = double(nanoseconden) / 1e9;
    const double per = seconden > 0 ? 1.0 / seconden : 0.0;
    fout << "speed: " << QString::number(double(t.spellen) * per, 'f', 1) << " games per second, "
         << QString::number(double(t.beurten) * per, 'f', 0) << " turns per second ("
         << QString::number(seconden, 'f', 2) << " s)\n";
}

// One game of the run and all it printed, so games can be played on several threads and printed
// in their order afterwards.
struct Spelafloop {
    Spelverslag verslag;
    QString log;  // its --log lines
    QStringList stoelen;
    int64_t vragen = 0;
    int64_t swaps = 0;
    std::optional<QString> bewaarfout;  // --save went wrong: why
};

Spelafloop speelSpel(const Simopties& o, const Game& basis, const std::optional<Spelstand>& stand,
                     uint64_t zaad, int64_t i) {
    Spelafloop a;
    const uint64_t seed = zaad + uint64_t(i - 1);
    StilScherm::Logboek logboek;
    if (o.log) logboek = [&a](const QString& regel) { a.log += regel + u'\n'; };
    Simspel spel(basis, seed, o.dobbels, logboek);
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
    a.stoelen = spel.stoelen();
    a.verslag = spel.speel(o.maxRondes, o.beurten);
    a.vragen = spel.scherm().vragen;
    a.swaps = spel.engine().ruilen().swaps;
    if (!o.bewaar.isEmpty() && a.verslag.afloop != Afloop::Schending &&
        a.verslag.afloop != Afloop::Vastgelopen) {
        if (a.verslag.afloop != Afloop::Beurtgrens) {
            a.bewaarfout = QStringLiteral("the game ended before turn %1 began; nothing was saved")
                               .arg(*o.beurten + 1);
        } else {
            const QString pad = metSpelExtensie(o.bewaar);
            QString reden;
            if (!schrijfSpel(spel.game(), pad, &reden))
                a.bewaarfout = QStringLiteral("%1: could not be written (%2)").arg(pad, reden);
        }
    }
    return a;
}

// Threads that play the games of a run, each taking the next game when it has finished one, no
// more than a window of games ahead of the one printed last, so the finished games waiting to
// be printed stay few however long one game takes. The destructor stops and joins them.
class Spelbanen {
  public:
    Spelbanen(int banen, Spelreeks reeks, std::function<Spelafloop(int64_t)> speel)
        : speel_(std::move(speel)),
          volgende_(reeks.eerste),
          laatste_(reeks.laatste),
          venster_(int64_t(banen) * 16),
          gedrukt_(reeks.eerste) {
        for (int d = 0; d < banen; ++d)
            draden_.emplace_back([this] { werk(); });
    }
    Spelbanen(const Spelbanen&) = delete;
    Spelbanen& operator=(const Spelbanen&) = delete;
    ~Spelbanen() {
        {
            const std::lock_guard slot(m_);
            stop_ = true;
        }
        cv_.notify_all();
        for (std::thread& d : draden_)
            d.join();
    }

    // Game i once it is played; games are taken in their order. Every game ends (the round
    // limit and the runner's step limit see to that), so the wait does too.
    Spelafloop neem(int64_t i) {
        std::unique_lock slot(m_);
        cv_.wait(slot, [&] { return klaar_.count(i) > 0; });
        Spelafloop a = std::move(klaar_[i]);
        klaar_.erase(i);
        gedrukt_ = i + 1;
        slot.unlock();
        cv_.notify_all();
        return a;
    }

  private:
    // The next game for a thread to play, once it is no more than `venster_` games ahead of the
    // one printed; none when every game is taken or the run stops.
    std::optional<int64_t> volgendeSpel() {
        std::unique_lock slot(m_);
        cv_.wait(slot,
                 [&] { return stop_ || volgende_ > laatste_ || volgende_ < gedrukt_ + venster_; });
        if (stop_ || volgende_ > laatste_) return std::nullopt;
        return volgende_++;
    }

    // Game numbers only go up to laatste_, so each thread ends after at most that many games.
    void werk() {
        while (const std::optional<int64_t> volgende = volgendeSpel()) {
            const int64_t i = *volgende;
            Spelafloop a = speel_(i);
            {
                const std::lock_guard slot(m_);
                klaar_[i] = std::move(a);
            }
            cv_.notify_all();
        }
    }

    std::function<Spelafloop(int64_t)> speel_;
    std::mutex m_;
    std::condition_variable cv_;
    std::map<int64_t, Spelafloop> klaar_;
    int64_t volgende_, laatste_, venster_, gedrukt_;
    bool stop_ = false;
    std::vector<std::thread> draden_;
};

// --merge: the outputs of the shards of one run, in any order, become the output of that run.
int voegDelenSamen(const Simopties& o, QTextStream& uit, QTextStream& fout) {
    std::map<int64_t, std::pair<QString, Deeluitvoer>> delen;  // by shard number
    for (const QString& pad : o.samenvoegen) {
        QFile bestand(pad);
        if (!QFileInfo(pad).isFile() || !bestand.open(QIODevice::ReadOnly)) {
            fout << kProgramma << pad << ": cannot be read\n";
            return 2;
        }
        QString reden;
        auto deel = leesDeeluitvoer(QString::fromUtf8(bestand.readAll()), &reden);
        if (!deel) {
            fout << kProgramma << pad << ": " << reden << '\n';
            return 2;
        }
        Simopties reeks;
        reeks.spellen = deel->kop.spellen;
        reeks.deel = deel->kop.deel;
        reeks.delen = deel->kop.delen;
        if (const Spelreeks r = spelreeks(reeks);
            r.eerste != deel->kop.eerste || r.laatste != deel->kop.laatste) {
            fout << kProgramma << pad << ": shard " << deel->kop.deel << '/' << deel->kop.delen
                 << " holds games " << deel->kop.eerste << " to " << deel->kop.laatste
                 << " instead of " << r.eerste << " to " << r.laatste << '\n';
            return 2;
        }
        if (!delen.empty()) {
            const auto& [eerstePad, eerste] = delen.begin()->second;
            const Deelkop& k = deel->kop;
            if (k.delen != eerste.kop.delen || k.opties != eerste.kop.opties ||
                deel->telling.stoelen != eerste.telling.stoelen) {
                fout << kProgramma << pad << ": is a shard of another run than " << eerstePad
                     << " (shard " << k.deel << '/' << k.delen << " of \"" << k.opties
                     << "\", against " << eerste.kop.deel << '/' << eerste.kop.delen << " of \""
                     << eerste.kop.opties << "\")\n";
                return 2;
            }
        }
        if (const auto al = delen.find(deel->kop.deel); al != delen.end()) {
            fout << kProgramma << pad << ": shard " << deel->kop.deel << '/' << deel->kop.delen
                 << " is given twice (also " << al->second.first << ")\n";
            return 2;
        }
        const int64_t k = deel->kop.deel;
        delen.emplace(k, std::pair{pad, std::move(*deel)});
    }
    const Deelkop& kop = delen.begin()->second.second.kop;
    QStringList ontbreekt;
    for (int64_t k = 1; k <= kop.delen && ontbreekt.size() < 20; ++k)
        if (!delen.count(k)) ontbreekt << QString::number(k);
    if (!ontbreekt.isEmpty()) {
        fout << kProgramma << "shard(s) " << ontbreekt.join(QStringLiteral(", "))
             << (int64_t(delen.size()) + ontbreekt.size() < kop.delen ? QStringLiteral(", ...")
                                                                      : QString())
             << " of " << kop.delen << " missing: the summary would not be that of the run\n";
        return 2;
    }
    Telling som;
    som.zetTafel(kop.tafel);
    for (const auto& [k, deel] : delen) {
        if (!o.stil) uit << deel.second.romp;
        som.voegToe(deel.second.telling);
    }
    schrijfSamenvatting(uit, som);
    uit.flush();
    return 0;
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
    if (!o.samenvoegen.isEmpty()) return voegDelenSamen(o, uit, fout);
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

    Telling telling;
    telling.zetTafel(o.stoelen);
    if (stand && !o.stoelen.empty() &&
        o.stoelen.size() != size_t(stand->aantalspelers.trimmed().toInt())) {
        fout << kProgramma << "--seats names " << o.stoelen.size() << " seats but " << o.laad
             << " holds " << stand->aantalspelers.trimmed() << " players\n";
        return 2;
    }
    const Spelreeks reeks = spelreeks(o);
    int64_t vragen = 0;
    QElapsedTimer stopwatch;
    stopwatch.start();
    // With --jobs the games are played side by side on threads, each taking the next game as
    // it finishes one, and printed here in their order as soon as each is done: the output does
    // not depend on which thread finished first.
    std::unique_ptr<Spelbanen> banen;
    if (o.banen > 1 && reeks.laatste > reeks.eerste)
        banen = std::make_unique<Spelbanen>(
            o.banen, reeks, [&](int64_t i) { return speelSpel(o, *basis, stand, zaad, i); });
    for (int64_t i = reeks.eerste; i <= reeks.laatste; ++i) {
        const uint64_t seed = zaad + uint64_t(i - 1);
        const Spelafloop a = banen ? banen->neem(i) : speelSpel(o, *basis, stand, zaad, i);
        const Spelverslag& v = a.verslag;
        uit << a.log;
        if (telling.stoelen.isEmpty()) telling.stoelen = a.stoelen;
        vragen += a.vragen;
        telling.swaps += a.swaps;
        if (v.afloop == Afloop::Schending || v.afloop == Afloop::Vastgelopen) {
            uit.flush();
            fout << kProgramma << uitslagregel(i, seed, v) << '\n';
            return 1;
        }
        if (!o.stil) uit << uitslagregel(i, seed, v) << '\n';
        telling.tel(v);
        if (a.bewaarfout) {
            uit.flush();
            fout << kProgramma << *a.bewaarfout << '\n';
            return 2;
        }
    }
    const qint64 duur = stopwatch.nsecsElapsed();
    schrijfSamenvatting(uit, telling);
    if (o.delen > 0) {
        Deelkop kop;
        kop.deel = o.deel;
        kop.delen = o.delen;
        kop.eerste = reeks.eerste;
        kop.laatste = reeks.laatste;
        kop.spellen = o.spellen;
        kop.opties = optieregel(o);
        kop.tafel = o.stoelen;
        schrijfDeelstaart(uit, kop, telling);
    }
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
