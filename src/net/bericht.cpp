/*
 * Turns the messages between host and clients into compact JSON and reads them back with strict
 * checks. Hallo, Beslissing and Chat go to the host; Welkom, Geweigerd, Vraag, Fout, Uitslag,
 * Melding, Mededeling and Standbericht go to a client. Writing builds a QJsonObject from small
 * helpers. Reading first parses one top-level object under a size limit, then a Lezer checks each
 * field's type, range and length, keeps only the first fault in one shared string and refuses any
 * field left unread. The game state passes through bezoekStand in both directions, and a message
 * is returned only when reading found no fault.
 */
#include "net/bericht.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace {

// The 16-bit and 32-bit limits are widened to int64_t, so every range check compares within one
// type.
constexpr int64_t kI16Min = std::numeric_limits<int16_t>::min();
constexpr int64_t kI16Max = std::numeric_limits<int16_t>::max();
constexpr int64_t kI32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kI32Max = std::numeric_limits<int32_t>::max();
// The largest whole number a JSON number carries exactly.
constexpr int64_t kMaxId = (int64_t(1) << 53) - 1;
// Money and the figures of a judgement: finite, and far beyond any a game reaches.
constexpr double kMaxBedrag = 1e12;
// A player's name in the state (the game's own names may be longer than a joining name).
constexpr int kMaxSpelernaam = 64;

// --- Writing ------------------------------------------------------------------------------------

QString getalTekst(uint64_t n) {
    // 64-bit seeds go as decimal text, because a double holds only 53 bits exactly. Lezer::groot
    // reads them back.
    return QString::number(n);
}

template <typename T, size_t N>
QJsonArray alsRij(const std::array<T, N>& a) {
    // Each element is widened to double; integers up to 32 bits and floats convert to it exactly.
    QJsonArray r;
    for (const T& x : a)
        r.append(double(x));
    return r;
}

QJsonArray alsLijst(const std::vector<int>& v) {
    QJsonArray r;
    for (int x : v)
        r.append(x);
    return r;
}

QJsonArray bronRij(const Tekstbron& b);

QJsonArray argumentRij(const std::vector<Tekstbron>& a) {
    QJsonArray r;
    // Each argument is itself a text's making, written by the same recursion as its parent.
    for (const Tekstbron& x : a)
        r.append(bronRij(x));
    return r;
}

// A part of a text's making: a literal as a plain text, anything made as an object with one key
// naming what it is ("r" a language line with arguments "a", "g" an amount, "k" a card, "t" a
// language line as it stands, "w" a Dutch and English text with arguments "a").
QJsonValue deelWaarde(const Tekstdeel& d) {
    QJsonObject o;
    switch (d.soort) {
        case Tekstdeel::Soort::letterlijk:
            // A literal goes out as a bare JSON string; leesBron tells it from the one-key objects
            // by its being a string.
            return d.tekst;
        case Tekstdeel::Soort::regel:
            o.insert(QStringLiteral("r"), d.nummer);
            // "a" is left out when there are no arguments. The reader accepts a missing "a" but
            // refuses an empty list.
            if (!d.argumenten.empty()) o.insert(QStringLiteral("a"), argumentRij(d.argumenten));
            break;
        case Tekstdeel::Soort::bedrag:
            o.insert(QStringLiteral("g"), d.bedrag);
            break;
        case Tekstdeel::Soort::kaart:
            // A card goes as [stapel, nummer]; the reader wants stapel in 1..kStapels and nummer
            // in 1..kKaarten.
            o.insert(QStringLiteral("k"), QJsonArray{d.stapel, d.nummer});
            break;
        case Tekstdeel::Soort::taalregel:
            o.insert(QStringLiteral("t"), d.nummer);
            break;
        case Tekstdeel::Soort::tweetalig:
            o.insert(QStringLiteral("w"), QJsonArray{d.tekst, d.engels});
            if (!d.argumenten.empty()) o.insert(QStringLiteral("a"), argumentRij(d.argumenten));
            break;
    }
    return o;
}

QJsonArray bronRij(const Tekstbron& b) {
    QJsonArray r;
    for (const Tekstdeel& d : b)
        r.append(deelWaarde(d));
    return r;
}

// The fields of the state, visited in one order for writing and for reading, so the two cannot
// drift apart. `V` has the methods rij, tekstrij, geldrij, getal, tekst, vlag, kaarten.
template <typename V>
void bezoekStand(V& v, Stand& st) {
    // The numbers passed here are inclusive ranges. Schrijver ignores them and Lezer enforces
    // them, so a range tightened here is a range only for reading.
    Spel& s = st.spel;
    v.tekstrij("spelernaam", s.spelernaam, kMaxSpelernaam);
    v.rij("spelerkleur", s.spelerkleur, kI32Min, kI32Max);
    v.geldrij("spelergeld", s.spelergeld);
    // A place of 0 is accepted here alongside squares 1..kVelden.
    v.rij("spelerplek", s.spelerplek, 0, kVelden);
    v.rij("celbeurten", s.celbeurten, kI16Min, kI16Max);
    v.rij("vrijkaarten", s.vrijkaarten, 0, 2 * kKaarten);
    v.rij("computerspeler", s.computerspeler, 0, 1);
    v.rij("strategie", s.strategie, 0, kStrategieen - 1);
    v.rij("leenschuld", s.leenschuld, kI16Min, kI16Max);
    v.rij("eigenaar", s.eigenaar, 0, kMaxSpelers);
    v.rij("huizen", s.huizen, 0, 5);
    v.rij("hypotheek", s.hypotheek, kI16Min, kI16Max);
    v.rij("opbrengst", s.opbrengst, kI32Min, kI32Max);
    v.rij("bezoeken", s.bezoeken, kI32Min, kI32Max);
    v.kaarten("kaartvolgorde", s.kaartvolgorde);
    v.rij("kaartwijzer", s.kaartwijzer, 0, kKaarten + 1);
    v.getal("spelbezig", s.spelbezig, kI16Min, kI16Max);
    // The player count travels as a text of at most two characters; leesStand checks it as a
    // number afterwards.
    v.tekst("aantalspelers", s.aantalspelers, 2);
    v.getal("beurt", s.beurt, 0, kMaxSpelers);
    v.getal("ronde", s.ronde, kI16Min, kI16Max);
    v.getal("dubbelteller", s.dubbelteller, kI16Min, kI16Max);
    v.getal("potgeld", s.potgeld, kI32Min, kI32Max);
    v.getal("schuld", s.schuld, kI32Min, kI32Max);
    v.getal("schuldeiser", s.schuldeiser, 0, kAlleSpelers);
    v.getal("schuldstraat", s.schuldstraat, kI16Min, kI16Max);
    v.getal("schuldmodus", s.schuldmodus, kI16Min, kI16Max);
    v.getal("kaartstapel", s.kaartstapel, kI16Min, kI16Max);
    v.rij("ruilstand", s.ruilstand, kI16Min, kI16Max);
    v.getal("ruilverzoek", s.ruilverzoek, kI16Min, kI16Max);
    v.rij("verkoopdata", s.verkoopdata, kI16Min, kI16Max);
    v.getal("venstermodus", s.venstermodus, kI16Min, kI16Max);
    v.rij("ruilmerk", s.ruilmerk, kI16Min, kI16Max);
    v.rij("ruilgeld", s.ruilgeld, kI16Min, kI16Max);
    v.getal("ruilpartner", s.ruilpartner, kI16Min, kI16Max);
    v.rij("ruilwinst", s.ruilwinst, kI16Min, kI16Max);
    v.rij("ruilvolgorde", s.ruilvolgorde, 0, kVelden);
    v.getal("ruilpoging", s.ruilpoging, kI16Min, kI16Max);
    v.tekst("bewaardetekst", s.bewaardetekst, kMaxTekst);
    v.getal("metpot", s.metpot, 0, 1);
    v.getal("hypotheekrente", s.hypotheekrente, 0, 1);
    v.getal("dubbelsalaris", s.dubbelsalaris, 0, 1);
    v.getal("stratenverdelen", s.stratenverdelen, 0, 1);
    v.getal("onbeperktbouwen", s.onbeperktbouwen, 0, 1);
    v.getal("faillietbank", s.faillietbank, 0, 1);
    v.getal("wachtenmetbouwen", s.wachtenmetbouwen, 0, 1);
    // The visiting order decides which fault is reported first when several fields are bad. A
    // QJsonObject keeps its keys sorted, so the written text does not follow this order.
    FrmMain& f = st.frm;
    v.getal("beurtbegin", f.beurtbegin, kI16Min, kI16Max);
    v.getal("looppositie", f.looppositie, kI16Min, kI16Max);
    v.getal("beginplek", f.beginplek, kI16Min, kI16Max);
    v.getal("stappen", f.stappen, kI16Min, kI16Max);
    v.getal("achteruit", f.achteruit, kI16Min, kI16Max);
    v.getal("zetbezig", f.zetbezig, kI16Min, kI16Max);
    v.getal("kaartfactor", f.kaartfactor, kI16Min, kI16Max);
    v.getal("geendubbel", f.geendubbel, kI16Min, kI16Max);
    v.getal("celboete", f.celboete, kI16Min, kI16Max);
    v.getal("opgeven", f.opgeven, kI16Min, kI16Max);
    v.getal("reservebewaren", f.reservebewaren, kI16Min, kI16Max);
    v.getal("spelstoppen", f.spelstoppen, kI16Min, kI16Max);
    // A throw is held to 0..12.
    v.getal("worp", f.worp, 0, 12);
    v.vlag("zelfdeWorp", f.zelfdeWorp);
    v.getal("loopdoel", f.loopdoel, kI16Min, kI16Max);
    v.vlag("leningIsSchuld", f.leningIsSchuld);
}

// The writing side of bezoekStand: every field goes into o under its key, and the bounds arguments
// are accepted and ignored.
struct Schrijver {
    QJsonObject o;
    template <typename T, size_t N>
    void rij(const char* k, const std::array<T, N>& a, int64_t, int64_t) {
        o.insert(QLatin1String(k), alsRij(a));
    }
    template <size_t N>
    void tekstrij(const char* k, const std::array<QString, N>& a, int) {
        QJsonArray r;
        for (const QString& t : a)
            r.append(t);
        o.insert(QLatin1String(k), r);
    }
    template <size_t N>
    void geldrij(const char* k, const std::array<float, N>& a) {
        o.insert(QLatin1String(k), alsRij(a));
    }
    template <typename T>
    void getal(const char* k, const T& x, int64_t, int64_t) {
        // Every whole number is written as a JSON double, which is exact for the 16- and 32-bit
        // fields visited here.
        o.insert(QLatin1String(k), double(x));
    }
    void tekst(const char* k, const QString& t, int) { o.insert(QLatin1String(k), t); }
    void vlag(const char* k, bool b) { o.insert(QLatin1String(k), b); }
    void kaarten(const char* k,
                 const std::array<std::array<int16_t, kStapels + 1>, kKaarten + 1>& a) {
        QJsonArray r;
        for (const auto& rij : a)
            r.append(alsRij(rij));
        o.insert(QLatin1String(k), r);
    }
};

// --- Reading ------------------------------------------------------------------------------------

// Reads the fields of one object; the first fault found is kept, and a field the message does not
// know is a fault too.
class Lezer {
  public:
    // o_ and fout_ are references, so the object and the fault string must outlive the reader.
    // Nested readers given the same fout share one first fault, and waar_, such as "stand: ", is
    // put before the reason.
    Lezer(const QJsonObject& o, QString& fout, QString waar = {})
        : o_(o), fout_(fout), waar_(std::move(waar)) {}

    bool goed() const { return fout_.isEmpty(); }
    void fout(const QString& tekst) {
        // Only the first fault is kept; any later one is dropped, so the reported reason is the
        // earliest that was found.
        if (fout_.isEmpty()) fout_ = waar_ + tekst;
    }

    // A missing field is a fault. A field that is found counts towards gelezen_, which klaar
    // compares with the object's size.
    QJsonValue neem(const char* k) {
        const QJsonValue v = o_.value(QLatin1String(k));
        if (v.isUndefined())
            fout(QStringLiteral("the field \"%1\" is missing").arg(QLatin1String(k)));
        else
            ++gelezen_;
        return v;
    }
    // heeft only looks: an optional field that is present must still be taken with neem, or klaar
    // refuses it as unknown.
    bool heeft(const char* k) const { return o_.contains(QLatin1String(k)); }

    int64_t geheel(const QJsonValue& v, const char* k, int64_t min, int64_t max) {
        // Gives 0 after an earlier fault, or for a field neem already reported missing, so a run
        // of reads needs no check between them.
        if (!goed() || v.isUndefined()) return 0;
        const double d = v.isDouble() ? v.toDouble() : std::nan("");
        // 3 and 3.0 pass. 3.5, the text "3", true, infinity and NaN all fail as not whole.
        if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d)) {
            fout(QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(k)));
            return 0;
        }
        // Both ends are inclusive: with 0..6, a 6 passes and a 7 faults with "must lie in 0..6".
        if (d < double(min) || d > double(max)) {
            fout(QStringLiteral("\"%1\" must lie in %2..%3")
                     .arg(QLatin1String(k))
                     .arg(min)
                     .arg(max));
            return 0;
        }
        // The value is whole and within range, so the conversion to int64_t is exact.
        return int64_t(d);
    }
    int64_t geheel(const char* k, int64_t min, int64_t max) { return geheel(neem(k), k, min, max); }

    double reeel(const QJsonValue& v, const char* k) {
        if (!goed() || v.isUndefined()) return 0;
        // Amounts must be finite and at most 1e12 either way, so -5e12 faults just as NaN does.
        if (!v.isDouble() || !std::isfinite(v.toDouble()) || std::abs(v.toDouble()) > kMaxBedrag) {
            fout(QStringLiteral("\"%1\" must be a finite number").arg(QLatin1String(k)));
            return 0;
        }
        return v.toDouble();
    }
    double reeel(const char* k) { return reeel(neem(k), k); }

    bool waarheid(const char* k) {
        const QJsonValue v = neem(k);
        // A missing field has already faulted, so the result is false. A non-boolean faults too
        // and also gives false through toBool.
        if (!goed()) return false;
        if (!v.isBool()) fout(QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(k)));
        return v.toBool();
    }

    // A text of at most `max` characters; names and chat lines take no control characters.
    QString tekst(const char* k, int max, bool regel = false) {
        const QJsonValue v = neem(k);
        if (!goed()) return {};
        if (!v.isString()) {
            fout(QStringLiteral("\"%1\" must be a text").arg(QLatin1String(k)));
            return {};
        }
        const QString t = v.toString();
        // The length is counted in QString units (UTF-16), not bytes.
        if (t.size() > max) {
            fout(QStringLiteral("\"%1\" is longer than %2 characters")
                     .arg(QLatin1String(k))
                     .arg(max));
            return {};
        }
        // With regel set, any code below 0x20 (tabs and newlines included) or 0x7f refuses the
        // whole text.
        if (regel)
            for (QChar c : t)
                if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
                    fout(QStringLiteral("\"%1\" holds a control character").arg(QLatin1String(k)));
                    return {};
                }
        return t;
    }

    QJsonArray rij(const char* k, qsizetype min, qsizetype max) {
        const QJsonValue v = neem(k);
        if (!goed()) return {};
        if (!v.isArray()) {
            fout(QStringLiteral("\"%1\" must be a list").arg(QLatin1String(k)));
            return {};
        }
        const QJsonArray a = v.toArray();
        // The entry count must lie in min..max inclusive; outside that, an empty list is returned
        // with the fault.
        if (a.size() < min || a.size() > max) {
            fout(QStringLiteral("\"%1\" must have %2..%3 entries")
                     .arg(QLatin1String(k))
                     .arg(min)
                     .arg(max));
            return {};
        }
        return a;
    }

    std::vector<int> lijst(const char* k, qsizetype max, int min, int hoogst) {
        std::vector<int> uit;
        // Every entry must be whole and within min..hoogst, and any fault is reported under the
        // list's key k.
        for (const QJsonValue& x : rij(k, 0, max))
            uit.push_back(int(geheel(x, k, min, hoogst)));
        // A fault in any entry returns an empty vector, so a half-read list never reaches the
        // caller.
        return goed() ? uit : std::vector<int>{};
    }

    uint64_t groot(const char* k) {
        // Twenty characters are enough for the largest 64-bit number, 18446744073709551615.
        const QString t = tekst(k, 20);
        if (!goed()) return 0;
        bool ok = false;
        const uint64_t n = t.toULongLong(&ok);
        bool cijfers = !t.isEmpty();
        for (QChar c : t)
            cijfers = cijfers && c >= u'0' && c <= u'9';
        // Only ASCII digits are allowed, and the value must fit: "18446744073709551616" has twenty
        // digits but overflows, so ok is false.
        if (!ok || !cijfers)
            fout(QStringLiteral("\"%1\" must be a number in digits").arg(QLatin1String(k)));
        return n;
    }

    // Every field of the object was read: a field nobody knows is refused.
    void klaar() {
        // Must run after every read of this object. For example, three keys with two taken by neem
        // leaves one unread and gives "unknown field".
        if (goed() && gelezen_ != o_.size())
            fout(QStringLiteral("the message has an unknown field"));
    }

    // The reading side of bezoekStand.
    template <typename T, size_t N>
    void rij(const char* k, std::array<T, N>& a, int64_t min, int64_t max) {
        // A fixed array needs exactly N entries, and reading stops at the first bad one.
        const QJsonArray r = rij(k, qsizetype(N), qsizetype(N));
        for (size_t i = 0; goed() && i < N; ++i)
            a[i] = T(geheel(r.at(qsizetype(i)), k, min, max));
    }
    template <size_t N>
    void tekstrij(const char* k, std::array<QString, N>& a, int max) {
        const QJsonArray r = rij(k, qsizetype(N), qsizetype(N));
        for (size_t i = 0; goed() && i < N; ++i) {
            const QJsonValue v = r.at(qsizetype(i));
            // Each entry must be a string within max characters; unlike tekst with regel, control
            // characters pass here.
            if (!v.isString() || v.toString().size() > max)
                fout(QStringLiteral("\"%1\" must hold texts of at most %2 characters")
                         .arg(QLatin1String(k))
                         .arg(max));
            else
                a[i] = v.toString();
        }
    }
    template <size_t N>
    void geldrij(const char* k, std::array<float, N>& a) {
        const QJsonArray r = rij(k, qsizetype(N), qsizetype(N));
        for (size_t i = 0; goed() && i < N; ++i)
            a[i] = float(reeel(r.at(qsizetype(i)), k));
    }
    template <typename T>
    void getal(const char* k, T& x, int64_t min, int64_t max) {
        x = T(geheel(k, min, max));
    }
    void tekst(const char* k, QString& t, int max) { t = tekst(k, max); }
    void vlag(const char* k, bool& b) { b = waarheid(k); }
    void kaarten(const char* k, std::array<std::array<int16_t, kStapels + 1>, kKaarten + 1>& a) {
        // The table must have exactly kKaarten + 1 rows of kStapels + 1 cells, and each cell must
        // be 0..kKaarten.
        const QJsonArray r = rij(k, kKaarten + 1, kKaarten + 1);
        for (size_t i = 0; goed() && i <= size_t(kKaarten); ++i) {
            const QJsonValue v = r.at(qsizetype(i));
            if (!v.isArray() || v.toArray().size() != kStapels + 1) {
                fout(QStringLiteral("\"%1\" must be a table of %2 by %3")
                         .arg(QLatin1String(k))
                         .arg(kKaarten + 1)
                         .arg(kStapels + 1));
                // A row of the wrong shape ends the whole table at once, so no later row is
                // indexed.
                return;
            }
            const QJsonArray rijtje = v.toArray();
            for (size_t j = 0; goed() && j <= size_t(kStapels); ++j)
                a[i][j] = int16_t(geheel(rijtje.at(qsizetype(j)), k, 0, kKaarten));
        }
    }

  private:
    const QJsonObject& o_;
    QString& fout_;
    QString waar_;
    // Counts only the fields taken through neem; values reached inside arrays are not counted.
    qsizetype gelezen_ = 0;
};

// The object at the top of a message, or a fault.
std::optional<QJsonObject> object(const QByteArray& data, qsizetype max, QString& fout) {
    // Size is checked before parsing, so oversized data never reaches the JSON parser.
    if (data.size() > max) {
        fout = QStringLiteral("the message is larger than %1 bytes").arg(max);
        return std::nullopt;
    }
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &e);
    if (e.error != QJsonParseError::NoError) {
        // The parser's offset is reported as the byte where the text stopped being JSON.
        fout = QStringLiteral("not JSON: %1 at byte %2").arg(e.errorString()).arg(e.offset);
        return std::nullopt;
    }
    if (!doc.isObject()) {
        fout = QStringLiteral("the message is not a JSON object");
        return std::nullopt;
    }
    return doc.object();
}

QByteArray alsJson(const QJsonObject& o) {
    // Compact form: no whitespace between tokens.
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// How a text was made, checked like every other field: the parts and their nesting bounded,
// line numbers, cards and amounts in range, nothing unknown. `delen` counts the parts so far.
Tekstbron leesBron(const QJsonValue& v, QString& fout, int diepte, int& delen) {
    Tekstbron uit;
    // After any earlier fault nothing more is read, which also stops the recursion.
    if (!fout.isEmpty()) return uit;
    // The top level starts at depth 1, and each argument list goes one level deeper; past
    // kMaxBrondiepte the whole source is refused.
    if (diepte > kMaxBrondiepte) {
        fout = QStringLiteral("\"bron\" is nested too deep");
        return {};
    }
    if (!v.isArray()) {
        fout = QStringLiteral("\"bron\" must be a list");
        return {};
    }
    for (const QJsonValue& x : v.toArray()) {
        // delen is shared by reference through every level, so the bound covers the whole tree.
        // Three parts, each with two one-part arguments, count 3 + 6 = 9.
        if (++delen > kMaxBrondelen) {
            fout = QStringLiteral("\"bron\" has more than %1 parts").arg(kMaxBrondelen);
            return {};
        }
        Tekstdeel d;
        if (x.isString()) {
            d.tekst = x.toString();
            if (d.tekst.size() > kMaxVerslagtekst) {
                fout = QStringLiteral("\"bron\" holds a text longer than %1 characters")
                           .arg(kMaxVerslagtekst);
                return {};
            }
            uit.push_back(std::move(d));
            continue;
        }
        if (!x.isObject()) {
            fout = QStringLiteral("\"bron\" holds texts and objects only");
            return {};
        }
        const QJsonObject o = x.toObject();
        // The part's reader shares fout, so a fault inside an argument stops this level too, and
        // its reason starts with "bron: ".
        Lezer r(o, fout, QStringLiteral("bron: "));
        // "a" is optional. When present it must hold 1..max entries, each a nested source, and the
        // loop ends at the first fault.
        const auto argumenten = [&](qsizetype max) {
            if (!r.heeft("a")) return;
            for (const QJsonValue& a : r.rij("a", 1, max)) {
                d.argumenten.push_back(leesBron(a, fout, diepte + 1, delen));
                if (!r.goed()) return;
            }
        };
        // The keys are tried in the order r, g, k, t, w. In an object holding both "r" and "g",
        // the "g" stays unread, and klaar refuses it.
        if (r.heeft("r")) {
            d.soort = Tekstdeel::Soort::regel;
            d.nummer = int(r.geheel("r", 1, kTaalRegels));
            argumenten(kMaxBoodschapArgumenten);
        } else if (r.heeft("g")) {
            d.soort = Tekstdeel::Soort::bedrag;
            d.bedrag = r.reeel("g");
        } else if (r.heeft("k")) {
            d.soort = Tekstdeel::Soort::kaart;
            const QJsonArray k = r.rij("k", 2, 2);
            if (r.goed()) {
                d.stapel = int(r.geheel(k.at(0), "k", 1, kStapels));
                d.nummer = int(r.geheel(k.at(1), "k", 1, kKaarten));
            }
        } else if (r.heeft("t")) {
            d.soort = Tekstdeel::Soort::taalregel;
            d.nummer = int(r.geheel("t", 1, kTaalRegels));
        } else if (r.heeft("w")) {
            d.soort = Tekstdeel::Soort::tweetalig;
            const QJsonArray w = r.rij("w", 2, 2);
            if (r.goed()) {
                if (!w.at(0).isString() || !w.at(1).isString() ||
                    w.at(0).toString().size() > kMaxTekst || w.at(1).toString().size() > kMaxTekst)
                    r.fout(QStringLiteral("\"w\" must hold two texts of at most %1 characters")
                               .arg(kMaxTekst));
                d.tekst = w.at(0).toString();
                d.engels = w.at(1).toString();
            }
            argumenten(kMaxTweetaligArgumenten);
        } else {
            r.fout(QStringLiteral("a part names nothing known"));
        }
        // Refuses a leftover key, such as an "a" on an amount part or a second kind key.
        r.klaar();
        if (!r.goed()) return {};
        uit.push_back(std::move(d));
    }
    return uit;
}

// The optional field `k` of `l` as a text's making; empty when it is not there.
Tekstbron leesBron(Lezer& l, const char* k, QString& fout) {
    // An absent source is an empty one. A present but empty list faults, since the writers leave
    // empty sources out.
    if (!l.heeft(k)) return {};
    const QJsonValue v = l.neem(k);
    int delen = 0;
    Tekstbron b = leesBron(v, fout, 1, delen);
    if (l.goed() && b.empty()) l.fout(QStringLiteral("\"%1\" is empty").arg(QLatin1String(k)));
    return b;
}

// The position of each name is the value of its Vraagsoort, and both leesSoort and vraagsoortNaam
// rely on that order.
constexpr const char* kSoortNamen[kVraagsoorten] = {"koopt",
                                                    "celkeuze",
                                                    "geeftOp",
                                                    "lostAf",
                                                    "bouwt",
                                                    "inSchuld",
                                                    "begintRuilzoek",
                                                    "volgendeRuil",
                                                    "beoordeelAntwoord",
                                                    "neemtSwapAan",
                                                    "beoordeelVoorstel",
                                                    "suggereert",
                                                    "kiestKans",
                                                    "neemtBezitAan",
                                                    "kooptStraat",
                                                    "beurtkeuze"};

Vraagsoort leesSoort(Lezer& l) {
    const QString naam = l.tekst("soort", 40);
    for (int i = 0; i < kVraagsoorten; ++i)
        if (naam == QLatin1String(kSoortNamen[i])) return Vraagsoort(i);
    l.fout(QStringLiteral("\"soort\" names no question"));
    // The fallback is returned with a fault already set, so callers must check goed before
    // trusting it.
    return Vraagsoort::koopt;
}

template <typename E, size_t N>
E leesKeuze(Lezer& l, const char* k, const std::array<const char*, N>& namen) {
    const QString naam = l.tekst(k, 20);
    for (size_t i = 0; i < N; ++i)
        if (naam == QLatin1String(namen[i])) return E(i);
    l.fout(QStringLiteral("\"%1\" is not one of the choices").arg(QLatin1String(k)));
    return E(0);
}

constexpr std::array<const char*, 3> kCelNamen{"gooien", "kaart", "betalen"};
constexpr std::array<const char*, 3> kPlanNamen{"volgensRegels", "stappen", "failliet"};
constexpr std::array<const char*, 2> kStapNamen{"gebouw", "hypotheek"};
constexpr std::array<const char*, 3> kRuilNamen{"niets", "swap", "verzoek"};
constexpr std::array<const char*, 4> kVerzoekNamen{"leeg", "teveel", "akkoord", "geweigerd"};
constexpr std::array<const char*, 2> kSpeelwijzen{"strategie", "knoppen"};
constexpr std::array<const char*, 8> kActieNamen{"gooien",   "klaar",    "gebouwen", "hypotheek",
                                                 "aflossen", "failliet", "voorstel", "verkoop"};

// A reconnect token, exactly as the host makes them. The reason never repeats the text given.
QString leesSleutel(Lezer& l) {
    const QString t = l.tekst("sleutel", kSleutellengte);
    if (!l.goed()) return {};
    // The token must be exactly kSleutellengte lowercase hexadecimal digits; uppercase letters are
    // refused.
    bool vorm = t.size() == kSleutellengte;
    for (QChar c : t)
        vorm = vorm && ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'));
    if (!vorm)
        l.fout(QStringLiteral("\"sleutel\" must be %1 hexadecimal digits").arg(kSleutellengte));
    return vorm ? t : QString();
}

QJsonObject zoekObject(const Zoekstand& z) {
    QJsonObject o;
    // Written with the same keys and ranges that leesZoek checks.
    o.insert(QStringLiteral("winst"), alsRij(z.winst));
    o.insert(QStringLiteral("volgorde"), alsRij(z.volgorde));
    o.insert(QStringLiteral("poging"), z.poging);
    return o;
}

Zoekstand leesZoek(const QJsonValue& v, QString& fout) {
    Zoekstand z;
    if (!v.isObject()) {
        // The fault is set only when none was found yet, so an earlier reason is not overwritten.
        if (fout.isEmpty()) fout = QStringLiteral("\"zoek\" must be an object");
        return z;
    }
    const QJsonObject o = v.toObject();
    Lezer l(o, fout, QStringLiteral("zoek: "));
    l.rij("winst", z.winst, kI16Min, kI16Max);
    l.rij("volgorde", z.volgorde, 0, kVelden);
    // poging may be one past the last square, 0..kVelden + 1.
    l.getal("poging", z.poging, 0, kVelden + 1);
    l.klaar();
    return z;
}

Stand leesStand(const QJsonValue& v, QString& fout) {
    Stand st;
    if (!v.isObject()) {
        if (fout.isEmpty()) fout = QStringLiteral("\"stand\" must be an object");
        return st;
    }
    const QJsonObject o = v.toObject();
    Lezer l(o, fout, QStringLiteral("stand: "));
    // Reading goes through the same visit as writing, so every state field is required and
    // range-checked.
    bezoekStand(l, st);
    l.klaar();
    // The number of players is a digit the game itself writes.
    if (l.goed()) {
        bool ok = false;
        const int n = st.spel.aantalspelers.toInt(&ok);
        if (!ok || n < 0 || n > kMaxSpelers)
            l.fout(QStringLiteral("\"aantalspelers\" must be 0..6"));
    }
    return st;
}

QJsonObject standObject(const Stand& st) {
    // bezoekStand takes a non-const Stand, so writing works on a copy.
    Stand kopie = st;
    Schrijver s;
    bezoekStand(s, kopie);
    return s.o;
}

// --- The messages to the host -------------------------------------------------------------------

// A proposal's marks ([square, player] pairs, each square once) and the money per player.
void leesVoorstel(Lezer& l, Beurtactie& a) {
    // Up to kVelden pairs, which is one for each square at most.
    const QJsonArray merk = l.rij("merk", 0, kVelden);
    for (const QJsonValue& v : merk) {
        const QJsonArray paar = v.toArray();
        // A non-array value gives an empty array here, so the size check also catches it.
        if (!v.isArray() || paar.size() != 2) {
            l.fout(QStringLiteral("\"merk\" must hold [square, player] pairs"));
            return;
        }
        const int s = int(l.geheel(paar.at(0), "merk", 1, kVelden));
        const int p = int(l.geheel(paar.at(1), "merk", 1, kMaxSpelers));
        if (!l.goed()) return;
        // The duplicate test relies on unmarked squares being 0; players start at 1, so any stored
        // mark is non-zero. [[5,1],[5,2]] faults with "names square 5 twice".
        if (a.merk[size_t(s)] != 0) {
            l.fout(QStringLiteral("\"merk\" names square %1 twice").arg(s));
            return;
        }
        a.merk[size_t(s)] = int16_t(p);
    }
    // Exactly kMaxSpelers amounts: entry p - 1 belongs to seat p.
    const QJsonArray geld = l.rij("geld", kMaxSpelers, kMaxSpelers);
    for (int p = 1; l.goed() && p <= kMaxSpelers; ++p)
        a.geld[size_t(p)] = int16_t(l.geheel(geld.at(p - 1), "geld", kI16Min, kI16Max));
}

// The keys written for each kind must match what leesAntwoord reads for that kind, or klaar on the
// host refuses the extra ones.
QJsonObject antwoordObject(const Beslissing& a) {
    QJsonObject o;
    o.insert(QStringLiteral("type"), QStringLiteral("antwoord"));
    o.insert(QStringLiteral("id"), double(a.id));
    o.insert(QStringLiteral("speler"), a.speler);
    o.insert(QStringLiteral("soort"), vraagsoortNaam(a.soort));
    switch (a.soort) {
        case Vraagsoort::koopt:
            o.insert(QStringLiteral("ja"), a.aankoop.kopen);
            o.insert(QStringLiteral("hypotheken"), alsLijst(a.aankoop.hypotheken));
            break;
        case Vraagsoort::celkeuze:
            o.insert(QStringLiteral("keuze"), QLatin1String(kCelNamen[size_t(a.cel)]));
            break;
        case Vraagsoort::lostAf:
        case Vraagsoort::bouwt:
            o.insert(QStringLiteral("velden"), alsLijst(a.velden));
            break;
        case Vraagsoort::inSchuld: {
            o.insert(QStringLiteral("plan"), QLatin1String(kPlanNamen[size_t(a.plan.soort)]));
            QJsonArray stappen;
            for (const Geldstap& g : a.plan.stappen) {
                QJsonObject s;
                s.insert(QStringLiteral("soort"), QLatin1String(kStapNamen[size_t(g.soort)]));
                s.insert(QStringLiteral("veld"), g.veld);
                stappen.append(s);
            }
            o.insert(QStringLiteral("stappen"), stappen);
            break;
        }
        case Vraagsoort::begintRuilzoek:
            o.insert(QStringLiteral("ja"), a.ja);
            if (a.zoek) o.insert(QStringLiteral("zoek"), zoekObject(*a.zoek));
            break;
        case Vraagsoort::volgendeRuil:
            o.insert(QStringLiteral("keuze"), QLatin1String(kRuilNamen[size_t(a.ruil.soort)]));
            o.insert(QStringLiteral("w"), a.ruil.w);
            o.insert(QStringLiteral("o"), a.ruil.o);
            o.insert(QStringLiteral("f"), a.ruil.f);
            o.insert(QStringLiteral("geld"), a.ruil.geld);
            o.insert(QStringLiteral("w2"), a.ruil.w2);
            o.insert(QStringLiteral("f2"), a.ruil.f2);
            if (a.zoek) o.insert(QStringLiteral("zoek"), zoekObject(*a.zoek));
            break;
        case Vraagsoort::beoordeelAntwoord:
            o.insert(QStringLiteral("oordeel"), QLatin1String(kVerzoekNamen[size_t(a.verzoek)]));
            break;
        case Vraagsoort::beoordeelVoorstel:
            o.insert(QStringLiteral("ja"), a.oordeel.akkoord);
            o.insert(QStringLiteral("regel"), a.oordeel.regel);
            break;
        case Vraagsoort::suggereert:
            o.insert(QStringLiteral("veld"), a.veld);
            break;
        case Vraagsoort::beurtkeuze:
            o.insert(QStringLiteral("actie"), QLatin1String(kActieNamen[size_t(a.actie.soort)]));
            switch (a.actie.soort) {
                case Beurtactie::Soort::gebouwen:
                    o.insert(QStringLiteral("bouw"), alsLijst(a.actie.bouw));
                    o.insert(QStringLiteral("afbraak"), alsLijst(a.actie.afbraak));
                    break;
                case Beurtactie::Soort::hypotheek:
                case Beurtactie::Soort::aflossen:
                    o.insert(QStringLiteral("veld"), a.actie.veld);
                    break;
                case Beurtactie::Soort::voorstel: {
                    // The marked squares only, as [square, player] pairs.
                    QJsonArray merk;
                    // Only marked squares are written, as [square, player]; leesVoorstel rebuilds
                    // the rest as 0.
                    for (int s = 1; s <= kVelden; ++s)
                        if (a.actie.merk[size_t(s)] != 0)
                            merk.append(QJsonArray{s, a.actie.merk[size_t(s)]});
                    o.insert(QStringLiteral("merk"), merk);
                    QJsonArray geld;
                    for (int p = 1; p <= kMaxSpelers; ++p)
                        geld.append(a.actie.geld[size_t(p)]);
                    o.insert(QStringLiteral("geld"), geld);
                    break;
                }
                case Beurtactie::Soort::verkoop:
                    o.insert(QStringLiteral("veld"), a.actie.veld);
                    o.insert(QStringLiteral("koper"), a.actie.koper);
                    o.insert(QStringLiteral("prijs"), a.actie.prijs);
                    break;
                case Beurtactie::Soort::gooien:
                case Beurtactie::Soort::klaar:
                case Beurtactie::Soort::failliet:
                    break;
            }
            break;
        case Vraagsoort::geeftOp:
        case Vraagsoort::neemtSwapAan:
        case Vraagsoort::kiestKans:
        case Vraagsoort::neemtBezitAan:
        case Vraagsoort::kooptStraat:
            o.insert(QStringLiteral("ja"), a.ja);
            break;
    }
    return o;
}

Beslissing leesAntwoord(Lezer& l, const QJsonObject& o, QString& fout) {
    Beslissing a;
    // id, speler and soort come first, and the branch below runs only when all three read cleanly.
    a.id = l.geheel("id", 1, kMaxId);
    a.speler = int(l.geheel("speler", 1, kMaxSpelers));
    a.soort = leesSoort(l);
    if (!l.goed()) return a;
    switch (a.soort) {
        case Vraagsoort::koopt:
            a.aankoop.kopen = l.waarheid("ja");
            // At most one entry per square; each entry names a square 1..kVelden.
            a.aankoop.hypotheken = l.lijst("hypotheken", kVelden, 1, kVelden);
            break;
        case Vraagsoort::celkeuze:
            a.cel = leesKeuze<Celkeuze>(l, "keuze", kCelNamen);
            break;
        case Vraagsoort::lostAf:
            a.velden = l.lijst("velden", kVelden, 1, kVelden);
            break;
        case Vraagsoort::bouwt:
            // Up to five entries per square here, one for each building step.
            a.velden = l.lijst("velden", 5 * kVelden, 1, kVelden);
            break;
        case Vraagsoort::inSchuld: {
            a.plan.soort = leesKeuze<Schuldplan::Soort>(l, "plan", kPlanNamen);
            // A building comes off one at a time, five per street, and each square is mortgaged
            // once: no plan needs more steps.
            for (const QJsonValue& v : l.rij("stappen", 0, 6 * kVelden)) {
                if (!v.isObject()) {
                    l.fout(QStringLiteral("a step must be an object"));
                    break;
                }
                const QJsonObject so = v.toObject();
                // Each step gets its own reader that shares fout, so its faults read "stappen:
                // ..." and end the loop.
                Lezer sl(so, fout, QStringLiteral("stappen: "));
                Geldstap g;
                g.soort = leesKeuze<Geldstap::Soort>(sl, "soort", kStapNamen);
                g.veld = int(sl.geheel("veld", 1, kVelden));
                sl.klaar();
                // The loop stops at the first bad step, leaving the steps read before it in the
                // plan, and the shared fault refuses the message.
                if (!sl.goed()) break;
                a.plan.stappen.push_back(g);
            }
            break;
        }
        case Vraagsoort::begintRuilzoek:
            a.ja = l.waarheid("ja");
            // The search state is optional here and is read through neem, so klaar counts it.
            if (l.heeft("zoek")) a.zoek = leesZoek(l.neem("zoek"), fout);
            break;
        case Vraagsoort::volgendeRuil:
            a.ruil.soort = leesKeuze<Ruilkeuze::Soort>(l, "keuze", kRuilNamen);
            // w, f, w2 and f2 accept 0 besides a square, and o accepts 0 besides a seat.
            a.ruil.w = int(l.geheel("w", 0, kVelden));
            a.ruil.o = int(l.geheel("o", 0, kMaxSpelers));
            a.ruil.f = int(l.geheel("f", 0, kVelden));
            a.ruil.geld = int(l.geheel("geld", kI32Min, kI32Max));
            a.ruil.w2 = int(l.geheel("w2", 0, kVelden));
            a.ruil.f2 = int(l.geheel("f2", 0, kVelden));
            if (l.heeft("zoek")) a.zoek = leesZoek(l.neem("zoek"), fout);
            break;
        case Vraagsoort::beoordeelAntwoord:
            a.verzoek = leesKeuze<Verzoekoordeel>(l, "oordeel", kVerzoekNamen);
            break;
        case Vraagsoort::beoordeelVoorstel:
            a.oordeel.akkoord = l.waarheid("ja");
            // The judgement's rule number is held to 0..7.
            a.oordeel.regel = int(l.geheel("regel", 0, 7));
            break;
        case Vraagsoort::suggereert:
            a.veld = int(l.geheel("veld", 0, kVelden));
            break;
        case Vraagsoort::beurtkeuze:
            a.actie.soort = leesKeuze<Beurtactie::Soort>(l, "actie", kActieNamen);
            if (!l.goed()) break;
            switch (a.actie.soort) {
                case Beurtactie::Soort::gebouwen:
                    // Five buildings a street at most, each put up or taken off once.
                    a.actie.bouw = l.lijst("bouw", 5 * kVelden, 1, kVelden);
                    a.actie.afbraak = l.lijst("afbraak", 5 * kVelden, 1, kVelden);
                    break;
                case Beurtactie::Soort::hypotheek:
                case Beurtactie::Soort::aflossen:
                    a.actie.veld = int(l.geheel("veld", 1, kVelden));
                    break;
                case Beurtactie::Soort::voorstel:
                    leesVoorstel(l, a.actie);
                    break;
                case Beurtactie::Soort::verkoop:
                    a.actie.veld = int(l.geheel("veld", 1, kVelden));
                    a.actie.koper = int(l.geheel("koper", 1, kMaxSpelers));
                    // A price is kept in 16 bits and is at least one unit.
                    a.actie.prijs = int(l.geheel("prijs", 1, kI16Max));
                    break;
                case Beurtactie::Soort::gooien:
                case Beurtactie::Soort::klaar:
                case Beurtactie::Soort::failliet:
                    break;
            }
            break;
        case Vraagsoort::geeftOp:
        case Vraagsoort::neemtSwapAan:
        case Vraagsoort::kiestKans:
        case Vraagsoort::neemtBezitAan:
        case Vraagsoort::kooptStraat:
            a.ja = l.waarheid("ja");
            break;
    }
    (void)o;
    return a;
}

// --- The messages to a client -------------------------------------------------------------------

QJsonObject vraagObject(const Vraag& v) {
    QJsonObject o;
    o.insert(QStringLiteral("type"), QStringLiteral("vraag"));
    o.insert(QStringLiteral("id"), double(v.id));
    o.insert(QStringLiteral("soort"), vraagsoortNaam(v.soort));
    o.insert(QStringLiteral("speler"), v.speler);
    o.insert(QStringLiteral("zaad"), getalTekst(v.zaad));
    o.insert(QStringLiteral("a"), v.a);
    o.insert(QStringLiteral("b"), v.b);
    o.insert(QStringLiteral("c"), v.c);
    o.insert(QStringLiteral("d"), v.d);
    o.insert(QStringLiteral("vlag"), v.vlag);
    o.insert(QStringLiteral("winst"), v.winst);
    const Oordeelgegevens& g = v.gegevens;
    QJsonArray cijfers{g.voorP, g.naP,  g.voorV, g.naV, g.m, g.krijgtBezit ? 1 : 0,
                       g.geldP, g.geldV};
    o.insert(QStringLiteral("gegevens"), cijfers);
    o.insert(QStringLiteral("lijst"), alsLijst(v.lijst));
    o.insert(QStringLiteral("merk"), alsRij(v.merk));
    o.insert(QStringLiteral("tekst"), v.tekst);
    if (!v.tekstbron.empty()) o.insert(QStringLiteral("tekstbron"), bronRij(v.tekstbron));
    o.insert(QStringLiteral("stand"), standObject(v.stand));
    return o;
}

Vraag leesVraag(Lezer& l, QString& fout) {
    Vraag v;
    v.id = l.geheel("id", 1, kMaxId);
    v.soort = leesSoort(l);
    v.speler = int(l.geheel("speler", 1, kMaxSpelers));
    // The seed is read from decimal text, mirroring getalTekst on the writing side.
    v.zaad = l.groot("zaad");
    // Players, squares, amounts: each within what its question can carry.
    v.a = int(l.geheel("a", kI32Min, kI32Max));
    v.b = int(l.geheel("b", kI32Min, kI32Max));
    v.c = int(l.geheel("c", kI32Min, kI32Max));
    v.d = int(l.geheel("d", kI32Min, kI32Max));
    v.vlag = l.waarheid("vlag");
    v.winst = l.reeel("winst");
    // Exactly eight numbers, in the order vraagObject writes them; position 5 carries krijgtBezit
    // as 0 or 1.
    const QJsonArray cijfers = l.rij("gegevens", 8, 8);
    if (l.goed()) {
        Oordeelgegevens& g = v.gegevens;
        g.voorP = l.reeel(cijfers.at(0), "gegevens");
        g.naP = l.reeel(cijfers.at(1), "gegevens");
        g.voorV = l.reeel(cijfers.at(2), "gegevens");
        g.naV = l.reeel(cijfers.at(3), "gegevens");
        g.m = int(l.geheel(cijfers.at(4), "gegevens", kI32Min, kI32Max));
        g.krijgtBezit = l.geheel(cijfers.at(5), "gegevens", 0, 1) == 1;
        g.geldP = l.reeel(cijfers.at(6), "gegevens");
        g.geldV = l.reeel(cijfers.at(7), "gegevens");
    }
    v.lijst = l.lijst("lijst", kVelden, 1, kVelden);
    l.rij("merk", v.merk, kI16Min, kI16Max);
    v.tekst = l.tekst("tekst", kMaxTekst);
    v.tekstbron = leesBron(l, "tekstbron", fout);
    // The state is read only when everything before it was clean, and through neem, so klaar
    // counts it.
    if (l.goed()) v.stand = leesStand(l.neem("stand"), fout);
    // The numbers that name a player or a square, by question.
    if (l.goed()) {
        const auto speler = [&](int x) { return x >= 1 && x <= kMaxSpelers; };
        const auto veld = [&](int x) { return x >= 1 && x <= kVelden; };
        bool klopt = true;
        switch (v.soort) {
            case Vraagsoort::koopt:
                klopt = veld(v.a);
                break;
            case Vraagsoort::beoordeelAntwoord:
                klopt = speler(v.a) && veld(v.b);
                break;
            case Vraagsoort::neemtSwapAan:
                klopt = speler(v.a) && veld(v.b) && veld(v.c);
                break;
            case Vraagsoort::suggereert:
            case Vraagsoort::neemtBezitAan:
                klopt = speler(v.a);
                break;
            case Vraagsoort::kooptStraat:
                klopt = veld(v.a);
                break;
            case Vraagsoort::beurtkeuze:
                // For a turn choice, a must be a Beurtmoment value from voorDeWorp through
                // inSchuld.
                klopt = v.a >= int(Beurtmoment::voorDeWorp) && v.a <= int(Beurtmoment::inSchuld);
                break;
            default:
                break;
        }
        if (!klopt) l.fout(QStringLiteral("the question names no such player or square"));
    }
    return v;
}

constexpr std::array<const char*, 4> kVerslagsoorten{"regel", "bericht", "kaart", "chat"};

Standbericht leesStandbericht(Lezer& l, QString& fout) {
    Standbericht st;
    st.vanaf = int(l.geheel("vanaf", 0, kI32Max));
    const QJsonArray dobbel = l.rij("dobbel", 2, 2);
    for (qsizetype i = 0; l.goed() && i < 2; ++i)
        st.dobbel[size_t(i)] = int(l.geheel(dobbel.at(i), "dobbel", 0, 6));
    // Both dice read 0 or both show pips: [0, 4] faults, and [0, 0] means no dice are shown.
    if (l.goed() && (st.dobbel[0] == 0) != (st.dobbel[1] == 0))
        l.fout(QStringLiteral("\"dobbel\" shows both dice or neither"));
    const QJsonArray regels = l.rij("regels", 0, kMaxStandregels);
    for (qsizetype i = 0; l.goed() && i < regels.size(); ++i) {
        if (!regels.at(i).isObject()) {
            l.fout(QStringLiteral("\"regels\" must hold objects"));
            break;
        }
        const QJsonObject o = regels.at(i).toObject();
        // Each line has its own reader sharing fout, so a fault there ends the loop through
        // l.goed().
        Lezer r(o, fout, QStringLiteral("regels: "));
        Geschiedenis::Melding m;
        m.ronde = int(r.geheel("ronde", 0, kI32Max));
        m.speler = int(r.geheel("speler", 0, kMaxSpelers));
        // Names take no control characters, and the line text may be up to kMaxVerslagtekst
        // characters.
        m.naam = r.tekst("naam", kMaxSpelernaam, true);
        m.soort = leesKeuze<Geschiedenis::Soort>(r, "soort", kVerslagsoorten);
        m.tekst = r.tekst("tekst", kMaxVerslagtekst);
        Tekstbron bron = leesBron(r, "bron", fout);
        r.klaar();
        st.regels.push_back(m);
        // bronnen stays empty until a line has a source and then grows to keep index i with line
        // i. With three lines and a source only on the second, bronnen has size 2 after that line.
        if (!bron.empty()) {
            st.bronnen.resize(st.regels.size());
            st.bronnen.back() = std::move(bron);
        }
    }
    // Pads bronnen to the line count, so in the example above it ends with three entries and an
    // empty first and third.
    if (!st.bronnen.empty()) st.bronnen.resize(st.regels.size());
    if (l.goed()) st.stand = leesStand(l.neem("stand"), fout);
    return st;
}

}  // namespace

QString vraagsoortNaam(Vraagsoort s) {
    const int i = int(s);
    // A value outside the name table gives an empty text.
    return i >= 0 && i < kVraagsoorten ? QLatin1String(kSoortNamen[i]) : QString();
}

NaarKlant voorVersie(NaarKlant b, int protocol) {
    // Protocol 5 and later get the message unchanged. Below that, every text-making field is
    // emptied, so the writers leave it out, and a Welkom carries the client's own protocol number.
    if (protocol >= 5) return b;
    if (auto* v = std::get_if<Vraag>(&b)) v->tekstbron.clear();
    if (auto* f = std::get_if<Fout>(&b)) f->bron.clear();
    if (auto* md = std::get_if<Mededeling>(&b)) md->bron.clear();
    if (auto* st = std::get_if<Standbericht>(&b)) st->bronnen.clear();
    if (auto* w = std::get_if<Welkom>(&b)) w->protocol = protocol;
    return b;
}

QByteArray codeerStand(const Stand& s) {
    return alsJson(standObject(s));
}

QByteArray codeer(const NaarHost& b) {
    QJsonObject o;
    if (const auto* h = std::get_if<Hallo>(&b)) {
        o.insert(QStringLiteral("type"), QStringLiteral("hallo"));
        o.insert(QStringLiteral("protocol"), h->protocol);
        o.insert(QStringLiteral("naam"), h->naam);
        o.insert(QStringLiteral("speelt"), QLatin1String(kSpeelwijzen[size_t(h->speelwijze)]));
        // An empty password or key is left out: leesNaarHost refuses an empty password and holds a
        // key to its exact length.
        if (!h->wachtwoord.isEmpty()) o.insert(QStringLiteral("wachtwoord"), h->wachtwoord);
        if (!h->sleutel.isEmpty()) o.insert(QStringLiteral("sleutel"), h->sleutel);
    } else if (const auto* a = std::get_if<Beslissing>(&b)) {
        o = antwoordObject(*a);
    } else if (const auto* c = std::get_if<Chat>(&b)) {
        o.insert(QStringLiteral("type"), QStringLiteral("chat"));
        o.insert(QStringLiteral("tekst"), c->tekst);
    }
    return alsJson(o);
}

QByteArray codeer(const NaarKlant& b) {
    QJsonObject o;
    if (const auto* w = std::get_if<Welkom>(&b)) {
        o.insert(QStringLiteral("type"), QStringLiteral("welkom"));
        o.insert(QStringLiteral("protocol"), w->protocol);
        o.insert(QStringLiteral("speler"), w->speler);
        o.insert(QStringLiteral("spelers"), w->spelers);
        // The seed goes as decimal text, which leesNaarKlant reads back with groot.
        o.insert(QStringLiteral("seed"), getalTekst(w->seed));
        o.insert(QStringLiteral("variant"), w->variant);
        o.insert(QStringLiteral("taal"), w->taal);
        o.insert(QStringLiteral("sleutel"), w->sleutel);
        o.insert(QStringLiteral("antwoordtijd"), w->antwoordtijd);
        o.insert(QStringLiteral("terugkeertijd"), w->terugkeertijd);
    } else if (const auto* g = std::get_if<Geweigerd>(&b)) {
        o.insert(QStringLiteral("type"), QStringLiteral("geweigerd"));
        o.insert(QStringLiteral("reden"), g->reden);
    } else if (const auto* v = std::get_if<Vraag>(&b)) {
        o = vraagObject(*v);
    } else if (const auto* f = std::get_if<Fout>(&b)) {
        o.insert(QStringLiteral("type"), QStringLiteral("fout"));
        o.insert(QStringLiteral("reden"), f->reden);
        if (!f->bron.empty()) o.insert(QStringLiteral("bron"), bronRij(f->bron));
    } else if (const auto* u = std::get_if<Uitslag>(&b)) {
        o.insert(QStringLiteral("type"), QStringLiteral("uitslag"));
        o.insert(QStringLiteral("regel"), u->regel);
    } else if (const auto* m = std::get_if<Melding>(&b)) {
        o.insert(QStringLiteral("type"), QStringLiteral("melding"));
        o.insert(QStringLiteral("van"), m->van);
        o.insert(QStringLiteral("tekst"), m->tekst);
    } else if (const auto* md = std::get_if<Mededeling>(&b)) {
        o.insert(QStringLiteral("type"), QStringLiteral("mededeling"));
        o.insert(QStringLiteral("tekst"), md->tekst);
        if (!md->bron.empty()) o.insert(QStringLiteral("bron"), bronRij(md->bron));
    } else if (const auto* st = std::get_if<Standbericht>(&b)) {
        o.insert(QStringLiteral("type"), QStringLiteral("stand"));
        o.insert(QStringLiteral("stand"), standObject(st->stand));
        o.insert(QStringLiteral("vanaf"), st->vanaf);
        o.insert(QStringLiteral("dobbel"), QJsonArray{st->dobbel[0], st->dobbel[1]});
        QJsonArray regels;
        for (size_t i = 0; i < st->regels.size(); ++i) {
            const Geschiedenis::Melding& e = st->regels[i];
            QJsonObject r;
            // A line's source is written only where bronnen has a non-empty entry at that index,
            // matching the sparse list that leesStandbericht builds.
            if (i < st->bronnen.size() && !st->bronnen[i].empty())
                r.insert(QStringLiteral("bron"), bronRij(st->bronnen[i]));
            r.insert(QStringLiteral("ronde"), e.ronde);
            r.insert(QStringLiteral("speler"), e.speler);
            r.insert(QStringLiteral("naam"), e.naam);
            r.insert(QStringLiteral("soort"), QLatin1String(kVerslagsoorten[size_t(e.soort)]));
            r.insert(QStringLiteral("tekst"), e.tekst);
            regels.append(r);
        }
        o.insert(QStringLiteral("regels"), regels);
    }
    return alsJson(o);
}

Lezing<NaarHost> leesNaarHost(const QByteArray& data) {
    Lezing<NaarHost> uit;
    const auto o = object(data, kMaxNaarHost, uit.fout);
    if (!o) return uit;
    Lezer l(*o, uit.fout);
    // The type is read first; without a clean one, nothing else is tried and no message is
    // returned.
    const QString type = l.tekst("type", 20);
    NaarHost b;
    if (!l.goed()) return uit;
    if (type == u"hallo") {
        Hallo h;
        // Any version is read, so that another one can be told why it is refused.
        h.protocol = int(l.geheel("protocol", 0, kI32Max));
        // The length limit is applied before trimming, and an all-space name is refused as empty.
        h.naam = l.tekst("naam", kMaxNaam, true).trimmed();
        if (l.goed() && h.naam.isEmpty()) l.fout(QStringLiteral("the name is empty"));
        // Needed from a program of this version; another one is refused for its version.
        if (l.goed() && (h.protocol >= kOudsteProtocol || l.heeft("speelt")))
            h.speelwijze = leesKeuze<Speelwijze>(l, "speelt", kSpeelwijzen);
        // The password is optional, but when present it must be non-empty and free of control
        // characters.
        if (l.heeft("wachtwoord")) {
            h.wachtwoord = l.tekst("wachtwoord", kMaxWachtwoord, true);
            if (l.goed() && h.wachtwoord.isEmpty()) l.fout(QStringLiteral("the password is empty"));
        }
        if (l.heeft("sleutel")) h.sleutel = leesSleutel(l);
        b = h;
    } else if (type == u"antwoord") {
        b = leesAntwoord(l, *o, uit.fout);
    } else if (type == u"chat") {
        Chat c;
        c.tekst = l.tekst("tekst", kMaxChat, true);
        b = c;
    } else {
        l.fout(QStringLiteral("unknown message type \"%1\"").arg(type));
    }
    // klaar runs after every branch, so a field the chosen type does not read refuses the message.
    l.klaar();
    // bericht stays unset on any fault, leaving uit.fout as the only result.
    if (l.goed()) uit.bericht = b;
    return uit;
}

Lezing<NaarKlant> leesNaarKlant(const QByteArray& data) {
    Lezing<NaarKlant> uit;
    const auto o = object(data, kMaxNaarKlant, uit.fout);
    if (!o) return uit;
    Lezer l(*o, uit.fout);
    const QString type = l.tekst("type", 20);
    NaarKlant b;
    if (!l.goed()) return uit;
    if (type == u"welkom") {
        Welkom w;
        w.protocol = int(l.geheel("protocol", 0, kI32Max));
        w.speler = int(l.geheel("speler", 1, kMaxSpelers));
        w.spelers = int(l.geheel("spelers", 2, kMaxSpelers));
        w.seed = l.groot("seed");
        w.variant = int(l.geheel("variant", 1, 6));
        // The language is 1 or 2, and the variant is 1..6.
        w.taal = int(l.geheel("taal", 1, 2));
        w.sleutel = leesSleutel(l);
        // Both waiting times are required from kOudsteProtocol on; below that, each is read only
        // when present.
        for (auto [veld, tijd] : {std::pair{"antwoordtijd", &w.antwoordtijd},
                                  std::pair{"terugkeertijd", &w.terugkeertijd}})
            if (l.goed() && (w.protocol >= kOudsteProtocol || l.heeft(veld)))
                *tijd = int(l.geheel(veld, 0, kMaxWachttijd));
        // The seat must be at the table: speler 4 with spelers 3 faults.
        if (l.goed() && w.speler > w.spelers)
            l.fout(QStringLiteral("the seat is not at the table"));
        b = w;
    } else if (type == u"geweigerd") {
        b = Geweigerd{l.tekst("reden", kMaxTekst)};
    } else if (type == u"vraag") {
        b = leesVraag(l, uit.fout);
    } else if (type == u"fout") {
        Fout f;
        f.reden = l.tekst("reden", kMaxTekst);
        f.bron = leesBron(l, "bron", uit.fout);
        b = f;
    } else if (type == u"uitslag") {
        // The result line takes no control characters, unlike the reasons and message texts.
        b = Uitslag{l.tekst("regel", kMaxTekst, true)};
    } else if (type == u"melding") {
        Melding m;
        m.van = l.tekst("van", kMaxNaam, true);
        m.tekst = l.tekst("tekst", kMaxTekst);
        b = m;
    } else if (type == u"stand") {
        b = leesStandbericht(l, uit.fout);
    } else if (type == u"mededeling") {
        Mededeling md;
        md.tekst = l.tekst("tekst", kMaxTekst);
        md.bron = leesBron(l, "bron", uit.fout);
        b = md;
    } else {
        l.fout(QStringLiteral("unknown message type \"%1\"").arg(type));
    }
    l.klaar();
    if (l.goed()) uit.bericht = b;
    return uit;
}
