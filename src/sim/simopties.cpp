/*
 * Turns the simulator's command line into a Simopties, checking each option's form and range and
 * then how the options combine, and returns the first problem as an error text instead of options.
 * leesSimopties walks the arguments once: it takes "--name value" or "--name=value", refuses
 * unknown and repeated names, and parses each value with the digit-only readers below. Only after
 * the loop, once every option is known, does it check the rules that tie options together.
 * spelreeks turns a shard choice into the numbers of the games this run plays, optieregel writes
 * the options back as one command line, and simGebruik is the usage text.
 */
#include "sim/simopties.h"

#include <QSet>

#include <limits>
#include <utility>

namespace {

// A whole number written in plain digits (no sign, no blanks, no "0x"), within min..max.
std::optional<int64_t> geheel(const QString& tekst, int64_t min, int64_t max) {
    // At most 18 digits keeps the number below 10^18, under the int64 maximum, so toLongLong
    // cannot overflow and needs no ok flag. Leading zeros pass: "007" reads as 7. An empty text is
    // refused here, so every caller's "needs a value" case ends in an error.
    if (tekst.isEmpty() || tekst.size() > 18) return std::nullopt;
    for (QChar c : tekst)
        if (c < u'0' || c > u'9') return std::nullopt;
    const int64_t v = tekst.toLongLong();
    if (v < min || v > max) return std::nullopt;
    return v;
}

// A seed may use the whole uint64 range, so 20 digits are let through. A 20-digit text above the
// uint64 maximum still passes the digit test, and it is the ok flag of toULongLong that refuses
// it.
std::optional<uint64_t> zaad(const QString& tekst) {
    if (tekst.isEmpty() || tekst.size() > 20) return std::nullopt;
    for (QChar c : tekst)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const qulonglong v = tekst.toULongLong(&ok);
    if (!ok) return std::nullopt;
    return uint64_t(v);
}

// Looks the name up in a table of rule names and pointers to Huisregels members and sets that
// flag; it only ever switches a rule on. The comparison is exact, so " metpot" with a blank or an
// empty name from "a,,b" is unknown and returns false for the caller to report.
bool zetRegel(Huisregels& r, const QString& naam) {
    struct {
        const char* naam;
        bool Huisregels::*veld;
    } const regels[] = {
        {"metpot", &Huisregels::metpot},
        {"hypotheekrente", &Huisregels::hypotheekrente},
        {"dubbelsalaris", &Huisregels::dubbelsalaris},
        {"stratenverdelen", &Huisregels::stratenverdelen},
        {"onbeperktbouwen", &Huisregels::onbeperktbouwen},
        {"faillietbank", &Huisregels::faillietbank},
        {"wachtenmetbouwen", &Huisregels::wachtenmetbouwen},
    };
    for (const auto& regel : regels) {
        if (naam == QLatin1String(regel.naam)) {
            r.*regel.veld = true;
            return true;
        }
    }
    return false;
}

// A failed reading: no options, only the message.
SimoptiesLezing fout(const QString& tekst) {
    return {std::nullopt, tekst};
}

}  // namespace

// Returns options or an error, never both. Values are checked as they are read, so the first bad
// option ends the reading; the checks that need several options wait until after the loop, when
// gezien tells which options were actually given rather than left at their defaults.
SimoptiesLezing leesSimopties(const QStringList& argumenten) {
    Simopties o;
    // Asking for help gets help, whatever else the line holds.
    if (argumenten.contains(QStringLiteral("--help")) ||
        argumenten.contains(QStringLiteral("-h"))) {
        o.hulp = true;
        return {o, {}};
    }
    QSet<QString> gezien;
    // Upper bound for --games, --turns and the shard count N.
    constexpr int64_t kGroot = std::numeric_limits<int64_t>::max() / 4;

    for (qsizetype i = 0; i < argumenten.size(); ++i) {
        QString naam = argumenten[i];
        std::optional<QString> waarde;
        // Only an argument starting with "--" and having '=' after its first character is split,
        // so "--seed=5" becomes name "--seed" and value "5". A value given this way may be empty:
        // "--rules=" switches every house rule off.
        if (const qsizetype is = naam.indexOf(u'='); naam.startsWith(u"--") && is > 0) {
            waarde = naam.mid(is + 1);
            naam = naam.left(is);
        }
        static const QStringList bekend = {
            QStringLiteral("--games"),   QStringLiteral("--players"),    QStringLiteral("--seed"),
            QStringLiteral("--variant"), QStringLiteral("--language"),   QStringLiteral("--rules"),
            QStringLiteral("--load"),    QStringLiteral("--max-rounds"), QStringLiteral("--dice"),
            QStringLiteral("--turns"),   QStringLiteral("--save"),       QStringLiteral("--log"),
            QStringLiteral("--quiet"),   QStringLiteral("--seats"),      QStringLiteral("--rotate"),
            QStringLiteral("--jobs"),    QStringLiteral("--shard"),      QStringLiteral("--merge")};
        // The name is checked after the split, so "--foo=1" is refused as unknown, and the message
        // quotes the whole argument.
        if (!bekend.contains(naam))
            return fout(QStringLiteral("unknown option %1").arg(argumenten[i]));
        // Each name may appear once, whether written with '=' or not: "--seed 1 --seed=2" is
        // refused here.
        if (gezien.contains(naam)) return fout(QStringLiteral("%1 is given twice").arg(naam));
        gezien.insert(naam);

        // These three are switches; a value, even an empty "--log=", is an error rather than
        // ignored.
        if (naam == u"--log" || naam == u"--quiet" || naam == u"--rotate") {
            if (waarde) return fout(QStringLiteral("%1 takes no value").arg(naam));
            (naam == u"--log" ? o.log : naam == u"--quiet" ? o.stil : o.draai) = true;
            continue;
        }
        if (naam == u"--merge") {
            // The files follow up to the next option, so a shell pattern such as
            // "shard-*.txt" can name them all; "--merge=FILE" names one.
            if (waarde) {
                o.samenvoegen << *waarde;
            } else {
                // Every following argument that does not start with "--" is taken as a file, so a
                // file whose name starts with "--" can only be named with "--merge=FILE".
                while (i + 1 < argumenten.size() && !argumenten[i + 1].startsWith(u"--"))
                    o.samenvoegen << argumenten[++i];
            }
            for (const QString& f : std::as_const(o.samenvoegen))
                if (f.trimmed().isEmpty())
                    return fout(QStringLiteral("--merge: an empty file name"));
            if (o.samenvoegen.isEmpty())
                return fout(QStringLiteral("--merge needs the output files of the shards"));
            continue;
        }
        // A separate value is simply the next argument, whatever it is: in "--seed --log" the text
        // "--log" becomes the seed and zaad refuses it.
        if (!waarde) {
            if (i + 1 >= argumenten.size())
                return fout(QStringLiteral("%1 needs a value").arg(naam));
            waarde = argumenten[++i];
        }
        const QString& w = *waarde;

        if (naam == u"--games") {
            const auto v = geheel(w, 1, kGroot);
            if (!v) return fout(QStringLiteral("--games must be a whole number of 1 or more"));
            o.spellen = *v;
        } else if (naam == u"--players") {
            const auto v = geheel(w, 2, 6);
            if (!v) return fout(QStringLiteral("--players must be 2, 3, 4, 5 or 6"));
            o.spelers = int(*v);
        } else if (naam == u"--seed") {
            const auto v = zaad(w);
            if (!v)
                return fout(QStringLiteral("--seed must be a whole number from 0 to %1")
                                .arg(std::numeric_limits<uint64_t>::max()));
            o.seed = *v;
        } else if (naam == u"--variant") {
            const auto v = geheel(w, 1, 6);
            // The file test comes before the number test, so any name longer than ".mpv" that ends
            // in it is a file, in any case ("x.MPV" too). Only 1, 2, 4 and 6 are accepted as
            // numbers; 3 and 5 are refused although they lie within 1..6.
            if (w.size() > 4 && w.right(4).toLower() == u".mpv") {
                o.variantbestand = w;
            } else {
                if (!v || *v == 3 || *v == 5)
                    return fout(QStringLiteral(
                        "--variant must be 1, 2, 4, 6 or a variant file whose name ends in .mpv"));
                o.variant = int(*v);
            }
        } else if (naam == u"--language") {
            const auto v = geheel(w, 1, 2);
            if (!v) return fout(QStringLiteral("--language must be 1 (Dutch) or 2 (English)"));
            o.taal = int(*v);
        } else if (naam == u"--rules") {
            // An empty list plays without any house rule.
            o.regels = Huisregels::geen();
            if (!w.isEmpty()) {
                // The names are not trimmed, so "metpot, hypotheekrente" with a blank after the
                // comma is refused.
                for (const QString& r : w.split(u',')) {
                    if (!zetRegel(o.regels, r))
                        return fout(QStringLiteral("--rules: unknown house rule \"%1\" (known: "
                                                   "metpot, hypotheekrente, dubbelsalaris, "
                                                   "stratenverdelen, onbeperktbouwen, "
                                                   "faillietbank, wachtenmetbouwen)")
                                        .arg(r));
                }
            }
        } else if (naam == u"--max-rounds") {
            const auto v = geheel(w, 1, kMaxRondegrens);
            if (!v)
                return fout(QStringLiteral("--max-rounds must be a whole number from 1 to %1")
                                .arg(kMaxRondegrens));
            o.maxRondes = int(*v);
        } else if (naam == u"--load" || naam == u"--save") {
            if (w.trimmed().isEmpty())
                return fout(QStringLiteral("%1 needs a file name").arg(naam));
            (naam == u"--load" ? o.laad : o.bewaar) = w;
        } else if (naam == u"--dice") {
            if (w.isEmpty()) return fout(QStringLiteral("--dice needs a list such as 3,4,6,6"));
            // Each piece must be one die from 1 to 6; "3,,4" fails on its empty piece.
            for (const QString& d : w.split(u',')) {
                const auto v = geheel(d, 1, 6);
                if (!v)
                    return fout(
                        QStringLiteral("--dice: \"%1\" is not a die throw from 1 to 6").arg(d));
                o.dobbels.push_back(int(*v));
            }
        } else if (naam == u"--seats") {
            // Unlike house rules, strategy names are trimmed before the lookup. On an unknown name
            // the message lists every strategy by walking the enum from 0 to kStrategieen - 1.
            for (const QString& n : w.split(u',')) {
                const auto s = strategieVanNaam(n.trimmed());
                if (!s) {
                    QStringList namen;
                    for (int k = 0; k < kStrategieen; ++k)
                        namen << strategienaam(Strategie(k));
                    return fout(QStringLiteral("--seats: unknown strategy \"%1\" (known: %2)")
                                    .arg(n, namen.join(QStringLiteral(", "))));
                }
                o.stoelen.push_back(*s);
            }
            // The count is checked only after every name has been read, so "--seats standard"
            // fails here and not on the name.
            if (o.stoelen.size() < 2 || o.stoelen.size() > size_t(kMaxSpelers))
                return fout(QStringLiteral("--seats needs a strategy for each of 2 to 6 seats"));
        } else if (naam == u"--jobs") {
            const auto v = geheel(w, 1, kMaxBanen);
            if (!v)
                return fout(
                    QStringLiteral("--jobs must be a whole number from 1 to %1").arg(kMaxBanen));
            o.banen = int(*v);
        } else if (naam == u"--shard") {
            // For "2/8": the slash is at 1, N is 8, and K must lie in 1..8, so K is 2. "/8" has
            // the slash at 0 and is refused; in "9/8" K is out of range; "2/8/1" fails because
            // "8/1" holds a non-digit.
            const qsizetype streep = w.indexOf(u'/');
            const auto n = streep > 0 ? geheel(w.mid(streep + 1), 1, kGroot) : std::nullopt;
            const auto k = streep > 0 && n ? geheel(w.left(streep), 1, *n) : std::nullopt;
            if (!k) return fout(QStringLiteral("--shard must be K/N with 1 <= K <= N, e.g. 2/8"));
            o.deel = *k;
            o.delen = *n;
        } else if (naam == u"--turns") {
            const auto v = geheel(w, 0, kGroot);
            if (!v) return fout(QStringLiteral("--turns must be a whole number of 0 or more"));
            o.beurten = *v;
        }
    }

    // gezien holds every option given, so any option besides --merge and --quiet, even one left at
    // its default value, makes a merge an error.
    if (!o.samenvoegen.isEmpty()) {
        // Merging plays no game: everything but the choice of a quiet output is in the files.
        for (const QString& g : std::as_const(gezien))
            if (g != u"--merge" && g != u"--quiet")
                return fout(QStringLiteral("--merge goes with --quiet only, not with %1").arg(g));
        return {o, {}};
    }
    // delen above zero means --shard was given. Requiring at least N games keeps every shard's
    // range non-empty: with 3 games and N = 8, shard 1 would get the range 1..0.
    if (o.delen > 0) {
        if (!o.seed)
            return fout(QStringLiteral(
                "--shard needs --seed: every shard must play the seeds of the same run"));
        if (o.delen > o.spellen)
            return fout(
                QStringLiteral("--shard %1/%2 needs --games %2 or more").arg(o.deel).arg(o.delen));
    }
    if (o.log && o.stil) return fout(QStringLiteral("--log and --quiet cannot go together"));
    if (o.draai && o.stoelen.empty())
        return fout(QStringLiteral("--rotate needs --seats: it turns the list of strategies"));
    // The list of strategies sets the player count, but only for a new game; with --load the seats
    // come from the file.
    if (!o.stoelen.empty() && o.laad.isEmpty()) {
        // The list names the seats; --players, when given too, must agree with it.
        if (gezien.contains(QStringLiteral("--players")) && size_t(o.spelers) != o.stoelen.size())
            return fout(QStringLiteral("--seats names %1 seats but --players asks for %2")
                            .arg(o.stoelen.size())
                            .arg(o.spelers));
        o.spelers = int(o.stoelen.size());
    }
    if (!o.laad.isEmpty()) {
        // A saved game brings its own players and house rules.
        if (gezien.contains(QStringLiteral("--players")))
            return fout(
                QStringLiteral("--players cannot go with --load: the file holds the "
                               "players"));
        if (gezien.contains(QStringLiteral("--rules")))
            return fout(
                QStringLiteral("--rules cannot go with --load: the file holds the "
                               "house rules"));
    }
    if (!o.bewaar.isEmpty()) {
        // beurten is optional, so "--turns 0" counts as given and satisfies this check.
        if (!o.beurten)
            return fout(
                QStringLiteral("--save needs --turns: a game is saved at the start of "
                               "a turn"));
        // Any --games other than 1 is refused, including a default.
        if (o.spellen != 1) return fout(QStringLiteral("--save goes with one game only"));
        if (o.delen > 0) return fout(QStringLiteral("--save cannot go with --shard"));
    }
    return {o, {}};
}

// Without shards it returns games 1..spellen. With shards, shard k gets grens(k - 1) + 1 ..
// grens(k), so neighbouring shards meet exactly and together cover every game once. For 10 games
// and N = 4, grens gives 0, 2, 5, 7, 10, so the shards play 1..2, 3..5, 6..7 and 8..10.
Spelreeks spelreeks(const Simopties& o) {
    if (o.delen <= 0) return {1, o.spellen};
    // Shard k ends at game k * games / N, rounded down (in 128 bits: the product may not fit).
    const auto grens = [&](int64_t k) {
        return int64_t(static_cast<__int128>(k) * o.spellen / o.delen);
    };
    return {grens(o.deel - 1) + 1, grens(o.deel)};
}

// Writes one option per setting in a form leesSimopties reads back. --jobs, --shard, --save and
// --merge are never written, and --seed, --load, --dice, --turns and --seats only when they are
// set.
QString optieregel(const Simopties& o) {
    QStringList r;
    r << QStringLiteral("--games") << QString::number(o.spellen);
    r << QStringLiteral("--players") << QString::number(o.spelers);
    if (o.seed) r << QStringLiteral("--seed") << QString::number(*o.seed);
    r << QStringLiteral("--variant")
      << (o.variantbestand.isEmpty() ? QString::number(o.variant) : o.variantbestand);
    r << QStringLiteral("--language") << QString::number(o.taal);
    QStringList regels;
    const Huisregels& h = o.regels;
    const std::pair<bool, const char*> alle[] = {
        {h.metpot, "metpot"},
        {h.hypotheekrente, "hypotheekrente"},
        {h.dubbelsalaris, "dubbelsalaris"},
        {h.stratenverdelen, "stratenverdelen"},
        {h.onbeperktbouwen, "onbeperktbouwen"},
        {h.faillietbank, "faillietbank"},
        {h.wachtenmetbouwen, "wachtenmetbouwen"},
    };
    for (const auto& [aan, naam] : alle)
        if (aan) regels << QLatin1String(naam);
    // Written with '=' so that an empty list stays one argument meaning "no house rules". As a
    // separate empty value it would be lost when the line is split on blanks.
    r << QStringLiteral("--rules=") + regels.join(u',');
    r << QStringLiteral("--max-rounds") << QString::number(o.maxRondes);
    if (!o.laad.isEmpty()) r << QStringLiteral("--load") << o.laad;
    if (!o.dobbels.empty()) {
        QStringList d;
        for (int w : o.dobbels)
            d << QString::number(w);
        r << QStringLiteral("--dice") << d.join(u',');
    }
    if (o.beurten) r << QStringLiteral("--turns") << QString::number(*o.beurten);
    if (!o.stoelen.empty()) {
        QStringList s;
        for (Strategie st : o.stoelen)
            s << strategienaam(st);
        r << QStringLiteral("--seats") << s.join(u',');
    }
    if (o.draai) r << QStringLiteral("--rotate");
    if (o.log) r << QStringLiteral("--log");
    if (o.stil) r << QStringLiteral("--quiet");
    return r.join(u' ');
}

// The option list here names the same eighteen options as the table of known names in
// leesSimopties. -h and --help are accepted but not listed.
QString simGebruik() {
    return QStringLiteral(
        "usage: kavelrij-sim [--games N] [--players K] [--seed S] [--variant 1|2|4|6|FILE.mpv]\n"
        "                    [--language 1|2] [--rules LIST] [--max-rounds R] [--load FILE.mp]\n"
        "                    [--dice LIST] [--turns T] [--save FILE.mp] [--seats LIST] [--log]\n"
        "                    [--rotate] [--quiet] [--jobs N] [--shard K/N]\n"
        "       kavelrij-sim --merge FILE... [--quiet]\n"
        "\n"
        "Computer players play whole games with the real game engine and nothing on screen.\n"
        "  --games N       games one after the other (default 1)\n"
        "  --players K     computer seats, 2 to 6 (default 4)\n"
        "  --seed S        seed of game 1; game i uses S + i - 1 (default: from the clock)\n"
        "  --variant V     board: 1 Dutch, 2 Belgian, 4 British, 6 American (default 1),\n"
        "                  or a variant file made with the variant editor\n"
        "  --language L    1 Dutch, 2 English (default 1)\n"
        "  --rules LIST    house rules to switch on, comma separated: metpot, hypotheekrente,\n"
        "                  dubbelsalaris, stratenverdelen, onbeperktbouwen, faillietbank,\n"
        "                  wachtenmetbouwen (default metpot,hypotheekrente; empty for none)\n"
        "  --max-rounds R  a game ends without a winner after round R (default 1000)\n"
        "  --load FILE.mp  start from a saved game; the computer plays every seat\n"
        "  --dice LIST     the first die throws of every game, e.g. 3,4,6,6\n"
        "  --turns T       play T turns and stop at the start of the next one\n"
        "  --save FILE.mp  with --turns: save the game at the turn where it stopped\n"
        "  --seats LIST    the strategy of each seat, comma separated: standard (the computer\n"
        "                  of the rules), strong (a computer that plays to win) or random\n"
        "                  (a random legal choice at every decision);\n"
        "                  sets the number of seats (default: --players seats, all standard)\n"
        "  --rotate        with --seats: game i turns the list by i - 1 places, so every\n"
        "                  strategy sits in every seat equally often\n"
        "  --log           print every message box, message line, card and sound\n"
        "  --quiet         print only the summary\n"
        "  --jobs N        play N games at a time on N threads; the output is the same\n"
        "  --shard K/N     with --seed: play only the K-th of N equal ranges of the games and\n"
        "                  end with the totals --merge needs (one shard per machine or job)\n"
        "  --merge FILE... combine the outputs of all N shards into the output of one run\n"
        "Exit codes: 0 done, 1 a game broke a rule of the game state, 2 bad options or file.\n");
}
