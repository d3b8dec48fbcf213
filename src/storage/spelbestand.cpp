/*
 * Reads and writes saved games line by line in a fixed layout. The layout helpers turn a 1-based
 * player, square or deck field into its line number. Lezer reads one line at a time with strict
 * number syntax and range checks, keeping only the last refusal. The section readers run in file
 * order, chained with &&, so reading stops at the first fault. kopieerStand copies between a
 * running game and a Spelstand in either direction. spelRegels writes the same layout back.
 */
#include "storage/spelbestand.h"

#include "port/stoel.h"
#include "state/bordregels.h"
#include "storage/linefile.h"

#include <bitset>
#include <cmath>
#include <limits>

namespace {

// Line numbers of the format, 1-based. Players, squares and decks are blocks of lines.
enum SpelerVeld { Kleur, Naam, Lening, Geld, Vrijkaart, Plek, Cel, Computer };
int spelerRegel(int speler, SpelerVeld veld) {
    return 3 + 8 * (speler - 1) + veld;
}

constexpr int kKopRegel = 1;
constexpr int kVersieRegel = 2;
constexpr int kAantalRegel = 51;
constexpr int kBeurtRegel = 52;
constexpr int kDubbelRegel = 53;
constexpr int kRondeRegel = 54;
constexpr int kPotRegel = 55;

enum VakVeld { Eigenaar, Huizen, Hypotheek, Opbrengst, Bezoeken };
int vakRegel(int vak, VakVeld veld) {
    return 56 + 5 * (vak - 1) + veld;
}

int wijzerRegel(int stapel) {
    return 256 + 17 * (stapel - 1);
}
int kaartRegel(int stapel, int positie) {
    return wijzerRegel(stapel) + positie;
}

constexpr int kHypotheekrenteRegel = 290;
constexpr int kDubbelsalarisRegel = 291;
constexpr int kMetpotRegel = 292;
constexpr int kVasteEenRegel = 293;
constexpr int kStratenverdelenRegel = 294;
constexpr int kLegeRegel = 295;
constexpr int kOnbeperktbouwenRegel = 296;
constexpr int kFaillietbankRegel = 297;
constexpr int kWachtenmetbouwenRegel = 298;

constexpr int64_t kMin16 = std::numeric_limits<int16_t>::min();
constexpr int64_t kMax16 = std::numeric_limits<int16_t>::max();
constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMaxKleur = 0xFFFFFF;

// Reads values line by line and remembers the first thing wrong.
class Lezer {
  public:
    explicit Lezer(const QStringList& regels) : regels_(regels) {}

    const Leesfout& fout() const { return fout_; }

    // Text values lose their surrounding blanks, as every reader of the format does.
    std::optional<QString> tekst(int regel) {
        // Lines are 1-based, so line n exists when n <= size; a short file gives Ontbreekt at the
        // first line past its end.
        if (regel > regels_.size()) {
            weiger(Leesreden::Ontbreekt, regel);
            return std::nullopt;
        }
        return regels_[regel - 1].trimmed();
    }

    template <typename T>
    bool geheel(int regel, int64_t minimum, int64_t maximum, T& doel) {
        const auto t = tekst(regel);
        if (!t) return false;
        const auto v = strictNumber(*t);
        if (!v) return weiger(Leesreden::GeenGetal, regel);
        // "3.0" is accepted as 3, while "3.5" is refused.
        if (*v != std::trunc(*v)) return weiger(Leesreden::GeenGeheelGetal, regel);
        // The range is checked in double before the cast, so T(*v) never receives a value outside
        // its type. With minimum 0 and maximum 5, "6" is refused with that range in the error.
        if (*v < double(minimum) || *v > double(maximum))
            return buitenBereik(regel, minimum, maximum);
        doel = T(*v);
        return true;
    }

    // weiger clears fout_, so the range is stored after it.
    bool buitenBereik(int regel, int64_t minimum, int64_t maximum) {
        weiger(Leesreden::BuitenBereik, regel);
        fout_.minimum = minimum;
        fout_.maximum = maximum;
        return false;
    }

    bool vlag(int regel, int16_t& doel) { return geheel(regel, 0, 1, doel); }

    bool geld(int regel, float& doel) {
        const auto t = tekst(regel);
        if (!t) return false;
        // strictFloat reads straight into float, so money written by floatLine returns bit for
        // bit. float(kMaxGeld) is 8388608 exactly, and negative cash is allowed down to minus
        // that.
        const auto v = strictFloat(*t);
        if (!v) return weiger(Leesreden::GeenGetal, regel);
        if (std::fabs(*v) > float(kMaxGeld)) return buitenBereik(regel, -kMaxGeld, kMaxGeld);
        doel = *v;
        return true;
    }

    bool weiger(Leesreden reden, int regel) {
        // Resetting drops the range or found text of any earlier refusal. `gevonden` stays empty
        // for a line past the end of the file.
        fout_ = Leesfout{};
        fout_.reden = reden;
        fout_.regel = regel;
        fout_.plek = regelplek(regel);
        if (regel >= 1 && regel <= regels_.size()) fout_.gevonden = regels_[regel - 1].trimmed();
        // Always false, so a check can end with `return lees.weiger(...)`.
        return false;
    }

  private:
    const QStringList& regels_;
    Leesfout fout_;
};

bool leesSpelers(Lezer& lees, Spelstand& s) {
    for (int p = 1; p <= kMaxSpelers; ++p) {
        if (!lees.geheel(spelerRegel(p, Kleur), 0, kMaxKleur, s.spelerkleur[p])) return false;
        const auto naam = lees.tekst(spelerRegel(p, Naam));
        if (!naam) return false;
        s.spelernaam[p] = *naam;
        if (!lees.geheel(spelerRegel(p, Lening), kMin16, kMax16, s.leenschuld[p])) return false;
        if (!lees.geld(spelerRegel(p, Geld), s.spelergeld[p])) return false;
        if (!lees.geheel(spelerRegel(p, Vrijkaart), 0, kMax16, s.vrijkaarten[p])) return false;
        // Position 0 is allowed; pasSpelToe treats a player on 0 as jailed.
        if (!lees.geheel(spelerRegel(p, Plek), 0, kVelden, s.spelerplek[p])) return false;
        if (!lees.geheel(spelerRegel(p, Cel), 0, kMax16, s.celbeurten[p])) return false;
        if (!lees.vlag(spelerRegel(p, Computer), s.computerspeler[p])) return false;
    }
    return true;
}

bool leesTellers(Lezer& lees, Spelstand& s) {
    int aantal = 0;
    // The count goes through an int and is stored as a string without blanks. The turn line is
    // read after it because the player on turn is bounded by that count.
    if (!lees.geheel(kAantalRegel, 2, kMaxSpelers, aantal)) return false;
    s.aantalspelers = QString::number(aantal);
    // Saving waits for the start of a turn, so a player is on turn and has thrown at most two
    // doubles (the third sends him to jail and clears the count).
    return lees.geheel(kBeurtRegel, 1, aantal, s.beurt) &&
           lees.geheel(kDubbelRegel, 0, 2, s.dubbelteller) &&
           lees.geheel(kRondeRegel, 1, kMax16, s.ronde) &&
           lees.geheel(kPotRegel, -kMaxGeld, kMaxGeld, s.potgeld);
}

bool leesVakken(Lezer& lees, const Bord& bord, Spelstand& s) {
    // Owners are bounded by the player count, so this must run after leesTellers.
    const int aantal = s.aantalspelers.toInt();
    for (int v = 1; v <= kVelden; ++v) {
        const int eigenaarRegel = vakRegel(v, Eigenaar);
        if (!lees.geheel(eigenaarRegel, 0, aantal, s.eigenaar[v])) return false;
        // Owners come first, so the house and mortgage checks below can test an owner that has
        // already been read. Example: houses 3 on an unowned street gives GeenEigenaar at the
        // house line.
        if (s.eigenaar[v] != 0 && !isKoopbaar(bord, v))
            return lees.weiger(Leesreden::NietTeKoop, eigenaarRegel);

        const int huizenRegel = vakRegel(v, Huizen);
        if (!lees.geheel(huizenRegel, 0, 5, s.huizen[v])) return false;
        if (s.huizen[v] != 0 && !isStraat(bord, v))
            return lees.weiger(Leesreden::GeenStraat, huizenRegel);
        if (s.huizen[v] != 0 && s.eigenaar[v] == 0)
            return lees.weiger(Leesreden::GeenEigenaar, huizenRegel);

        const int hypotheekRegel = vakRegel(v, Hypotheek);
        if (!lees.vlag(hypotheekRegel, s.hypotheek[v])) return false;
        if (s.hypotheek[v] != 0 && s.eigenaar[v] == 0)
            return lees.weiger(Leesreden::GeenEigenaar, hypotheekRegel);
        if (s.hypotheek[v] != 0 && s.huizen[v] != 0)
            return lees.weiger(Leesreden::Bebouwd, hypotheekRegel);

        if (!lees.geheel(vakRegel(v, Opbrengst), kMin32, kMax32, s.opbrengst[v])) return false;
        if (!lees.geheel(vakRegel(v, Bezoeken), 0, kMax32, s.bezoeken[v])) return false;
    }
    return true;
}

bool leesStapels(Lezer& lees, Spelstand& s) {
    for (int d = 1; d <= kStapels; ++d) {
        if (!lees.geheel(wijzerRegel(d), 1, kKaarten, s.kaartwijzer[d])) return false;
        // Sixteen cards from 1..16 without a repeat are a permutation.
        std::bitset<kKaarten + 1> gezien;
        for (int k = 1; k <= kKaarten; ++k) {
            const int regel = kaartRegel(d, k);
            if (!lees.geheel(regel, 1, kKaarten, s.kaartvolgorde[k][d])) return false;
            if (gezien.test(size_t(s.kaartvolgorde[k][d])))
                return lees.weiger(Leesreden::DubbeleKaart, regel);
            gezien.set(size_t(s.kaartvolgorde[k][d]));
        }
    }
    return true;
}

bool leesHuisregels(Lezer& lees, Spelstand& s) {
    // Line 293 always holds 1 and line 295 is always empty; neither means anything any more,
    // so only the kind of 293 is checked.
    double vast = 0;
    return lees.vlag(kHypotheekrenteRegel, s.hypotheekrente) &&
           lees.vlag(kDubbelsalarisRegel, s.dubbelsalaris) && lees.vlag(kMetpotRegel, s.metpot) &&
           lees.geheel(kVasteEenRegel, kMin32, kMax32, vast) &&
           lees.vlag(kStratenverdelenRegel, s.stratenverdelen) && lees.tekst(kLegeRegel) &&
           lees.vlag(kOnbeperktbouwenRegel, s.onbeperktbouwen) &&
           lees.vlag(kFaillietbankRegel, s.faillietbank) &&
           lees.vlag(kWachtenmetbouwenRegel, s.wachtenmetbouwen);
}

// The fields a saved game holds have the same names in the game and in a saved position, so
// one copy serves both directions.
template <class Van, class Naar>
void kopieerStand(const Van& van, Naar& naar) {
    for (int p = 1; p <= kMaxSpelers; ++p) {
        naar.spelerkleur[p] = van.spelerkleur[p];
        naar.spelernaam[p] = van.spelernaam[p];
        naar.leenschuld[p] = van.leenschuld[p];
        naar.spelergeld[p] = van.spelergeld[p];
        naar.vrijkaarten[p] = van.vrijkaarten[p];
        naar.spelerplek[p] = van.spelerplek[p];
        naar.celbeurten[p] = van.celbeurten[p];
        naar.computerspeler[p] = van.computerspeler[p];
    }
    // Normalises the count: " 3 " becomes "3", and text with no number becomes "0".
    naar.aantalspelers = QString::number(van.aantalspelers.trimmed().toInt());
    naar.beurt = van.beurt;
    naar.dubbelteller = van.dubbelteller;
    naar.ronde = van.ronde;
    naar.potgeld = van.potgeld;
    for (int v = 1; v <= kVelden; ++v) {
        naar.eigenaar[v] = van.eigenaar[v];
        naar.huizen[v] = van.huizen[v];
        naar.hypotheek[v] = van.hypotheek[v];
        naar.opbrengst[v] = van.opbrengst[v];
        naar.bezoeken[v] = van.bezoeken[v];
    }
    for (int d = 1; d <= kStapels; ++d) {
        naar.kaartwijzer[d] = van.kaartwijzer[d];
        for (int k = 1; k <= kKaarten; ++k)
            naar.kaartvolgorde[k][d] = van.kaartvolgorde[k][d];
    }
    naar.hypotheekrente = van.hypotheekrente;
    naar.dubbelsalaris = van.dubbelsalaris;
    naar.metpot = van.metpot;
    naar.stratenverdelen = van.stratenverdelen;
    naar.onbeperktbouwen = van.onbeperktbouwen;
    naar.faillietbank = van.faillietbank;
    naar.wachtenmetbouwen = van.wachtenmetbouwen;
    // A person plays by no strategy: whatever the other side holds, a person's is the standard.
    for (int p = 1; p <= kMaxSpelers; ++p)
        naar.strategie[p] = van.computerspeler[p] == 1 ? van.strategie[p] : 0;
}

// The strategies after the 298 lines, when line 299 is their heading; without it every computer
// plays the standard way, as in a file of a version that had no other.
bool leesStrategieen(Lezer& lees, const QStringList& regels, Spelstand& s) {
    // Without the heading, every strategy keeps its default 0. With the heading, each of the six
    // lines after it must exist.
    if (regels.size() < kStrategieKopRegel ||
        regels[kStrategieKopRegel - 1].trimmed() != kStrategieKop)
        return true;
    for (int p = 1; p <= kMaxSpelers; ++p) {
        const int regel = kStrategieKopRegel + p;
        const auto naam = lees.tekst(regel);
        if (!naam) return false;
        const auto strategie = strategieVanNaam(*naam);
        if (!strategie) return lees.weiger(Leesreden::OnbekendeStrategie, regel);
        // A person's strategy line must still name a known strategy, but it is stored as 0.
        s.strategie[p] = s.computerspeler[p] == 1 ? uint8_t(*strategie) : 0;
    }
    return true;
}

}  // namespace

Spelstand spelstandVan(const Spel& spel) {
    Spelstand s;
    kopieerStand(spel, s);
    return s;
}

SpelLezing leesSpelRegels(const QStringList& regels, const Game& g) {
    SpelLezing uit;
    Lezer lees(regels);
    // An empty list or a wrong first line is refused before anything else is read.
    if (regels.isEmpty() || regels[0].trimmed() != kSpelbestandKop) {
        lees.weiger(Leesreden::GeenKavelrijbestand, kKopRegel);
        uit.fout = lees.fout();
        return uit;
    }
    const auto versie = lees.tekst(kVersieRegel);
    if (!versie) {
        uit.fout = lees.fout();
        return uit;
    }
    uit.versie = *versie;
    // A version that differs only flags the result; reading continues.
    uit.andereVersie = *versie != g.prog.versie.trimmed();

    Spelstand s;
    // `stand` is set only when every section passes, so a caller never sees a partly filled state.
    if (leesSpelers(lees, s) && leesTellers(lees, s) && leesVakken(lees, g.bord, s) &&
        leesStapels(lees, s) && leesHuisregels(lees, s) && leesStrategieen(lees, regels, s))
        uit.stand = s;
    else
        uit.fout = lees.fout();
    return uit;
}

SpelLezing leesSpel(const QString& pad, const Game& g) {
    ReadFailure probleem;
    const auto regels = readLineFile(pad, &probleem);
    if (!regels) {
        SpelLezing uit;
        uit.fout.reden = Leesreden::Onleesbaar;
        // The ReadFailure is kept, so the reason and size of the failed read reach the player.
        uit.fout.lezen = probleem;
        return uit;
    }
    return leesSpelRegels(*regels, g);
}

void pasSpelToe(Game& g, const Spelstand& s) {
    Spel& spel = g.spel;
    kopieerStand(s, spel);

    // The handover has already counted this jail turn; counting it again at every load would
    // let saving and loading push a jailed player towards the forced fine.
    const int beurt = spel.beurt;
    // The range check on beurt guards the array index. Only a count below 1 is raised, so a saved
    // count of 3 stays 3.
    if (beurt >= 1 && beurt <= kMaxSpelers && spel.spelerplek[beurt] == 0 &&
        spel.celbeurten[beurt] < 1)
        spel.celbeurten[beurt] = 1;
}

SpelLezing laadSpel(Game& g, const QString& pad) {
    SpelLezing lezing = leesSpel(pad, g);
    if (lezing.stand) pasSpelToe(g, *lezing.stand);
    return lezing;
}

QStringList spelRegels(const Game& g) {
    const Spelstand s = spelstandVan(g.spel);
    QStringList regels(kSpelbestandRegels);
    const auto zet = [&regels](int regel, const QString& tekst) { regels[regel - 1] = tekst; };
    const auto getal = [&zet](int regel, double waarde) { zet(regel, numberLine(waarde)); };

    zet(kKopRegel, kSpelbestandKop);
    zet(kVersieRegel, textLine(g.prog.versie));
    for (int p = 1; p <= kMaxSpelers; ++p) {
        getal(spelerRegel(p, Kleur), s.spelerkleur[p]);
        zet(spelerRegel(p, Naam), textLine(s.spelernaam[p]));
        getal(spelerRegel(p, Lening), s.leenschuld[p]);
        zet(spelerRegel(p, Geld), floatLine(s.spelergeld[p]));
        getal(spelerRegel(p, Vrijkaart), s.vrijkaarten[p]);
        getal(spelerRegel(p, Plek), s.spelerplek[p]);
        getal(spelerRegel(p, Cel), s.celbeurten[p]);
        getal(spelerRegel(p, Computer), s.computerspeler[p]);
    }
    // Written as the stored string, without the blanks of a number line; the reader trims it
    // either way.
    zet(kAantalRegel, s.aantalspelers);
    getal(kBeurtRegel, s.beurt);
    getal(kDubbelRegel, s.dubbelteller);
    getal(kRondeRegel, s.ronde);
    getal(kPotRegel, s.potgeld);
    for (int v = 1; v <= kVelden; ++v) {
        getal(vakRegel(v, Eigenaar), s.eigenaar[v]);
        getal(vakRegel(v, Huizen), s.huizen[v]);
        getal(vakRegel(v, Hypotheek), s.hypotheek[v]);
        getal(vakRegel(v, Opbrengst), s.opbrengst[v]);
        getal(vakRegel(v, Bezoeken), s.bezoeken[v]);
    }
    for (int d = 1; d <= kStapels; ++d) {
        getal(wijzerRegel(d), s.kaartwijzer[d]);
        for (int k = 1; k <= kKaarten; ++k)
            getal(kaartRegel(d, k), s.kaartvolgorde[k][d]);
    }
    getal(kHypotheekrenteRegel, s.hypotheekrente);
    getal(kDubbelsalarisRegel, s.dubbelsalaris);
    getal(kMetpotRegel, s.metpot);
    // Always 1; the reader only checks that it is a whole number.
    getal(kVasteEenRegel, 1);
    getal(kStratenverdelenRegel, s.stratenverdelen);
    zet(kLegeRegel, QString());
    getal(kOnbeperktbouwenRegel, s.onbeperktbouwen);
    getal(kFaillietbankRegel, s.faillietbank);
    getal(kWachtenmetbouwenRegel, s.wachtenmetbouwen);
    bool anders = false;
    for (int p = 1; p <= kMaxSpelers; ++p)
        anders = anders || s.strategie[p] != 0;
    // A game with only standard strategies is saved in exactly 298 lines, which leesStrategieen
    // reads as all standard.
    if (anders) {
        regels << kStrategieKop;
        for (int p = 1; p <= kMaxSpelers; ++p)
            regels << strategienaam(Strategie(s.strategie[p]));
    }
    return regels;
}

bool schrijfSpel(const Game& g, const QString& pad, QString* fout) {
    return writeLineFile(pad, spelRegels(g), fout);
}

bool heeftSpelExtensie(const QString& naam) {
    // Compares the last three characters without case, so "spel.MP" matches while "mp" alone does
    // not.
    return naam.right(3).toLower() == u".mp";
}

QString metSpelExtensie(const QString& naam) {
    return heeftSpelExtensie(naam) ? naam : naam + QStringLiteral(".mp");
}

QString reservePad(const Game& g) {
    return g.prog.programmapad + QStringLiteral("reserve.mp");
}
