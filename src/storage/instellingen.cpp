#include "storage/instellingen.h"

#include "state/verzoeken.h"
#include "storage/linefile.h"

#include <QFile>

#include <cmath>
#include <limits>

namespace {

constexpr int32_t kKleuren[7] = {0, 16744576, 8421631, 8454143, 8454016, 16744703, 8438015};

// The first two names suit both languages; the other four have a Dutch and an English form.
constexpr const char* kNamenNl[7] = {"", "Anna", "Max", "Sofie", "Willem", "Lotte", "Pieter"};
constexpr const char* kNamenEn[7] = {"", "Anna", "Max", "Sophie", "William", "Charlotte", "Peter"};

// Line of the first value of new-game row r (1..9): four choices, the name, the colour.
int rijRegel(int r) {
    return 17 + 6 * (r - 1);
}

// A request to the main window (+1000 on `taal` or `variantnummer`) only lives until the next
// activation. It never belongs in the file: a start that read one would take the variant for a
// fresh choice and skip applying the language.
int alsKeuze(int v) {
    return v < 2 * kVerzoek ? zonderVerzoek(v) : v;
}

// A number line holds a whole number, blanks around it allowed, as the game writes it.
std::optional<int> heelGetal(const QString& regel) {
    const std::optional<double> v = strictNumber(regel);
    if (!v || *v != std::trunc(*v) || std::fabs(*v) > 2147483647.0) return std::nullopt;
    return int(*v);
}

bool geldigeTaal(int t) {
    return t >= 0 && t <= 2;
}
// Any whole number that cannot be a request is taken as the variant asked for; applying it
// tells the player when no board has that number.
bool leesbareVariant(int v) {
    const int nummer = alsKeuze(v);
    return nummer >= std::numeric_limits<int16_t>::min() && nummer < kVerzoek;
}

}  // namespace

QString taalBevestiging(int taal) {
    return QString::fromLatin1(taal == 1 ? kTaalIngesteldNederlands : kTaalIngesteldEngels);
}

QString instellingenPad(const Game& g) {
    return g.prog.programmapad + QStringLiteral("kavelrij.ini");
}

std::optional<int> telInstellingen(const Game& g) {
    const std::optional<QStringList> regels = readLineFile(instellingenPad(g));
    if (!regels) return std::nullopt;
    return int(regels->size());
}

bool leesTaalBijStart(Game& g) {
    const QString pad = instellingenPad(g);
    const std::optional<QStringList> regels = readLineFile(pad);
    if (!regels) return false;
    if (regels->size() < 2) {
        QFile::remove(pad);
        return false;
    }
    // The same rules as the full read, so both see the same language in a damaged file.
    g.inst.taal = instellingenUitRegels(*regels).taal;
    return true;
}

InstellingenLezing leesInstellingen(Game& g) {
    InstellingenLezing lezing;
    const QString pad = instellingenPad(g);
    const std::optional<QStringList> regels = readLineFile(pad);
    // An unreadable file is left where it is: the next write replaces it anyway.
    if (!regels) return lezing;
    if (regels->size() < kInstellingRegels) {
        QFile::remove(pad);
        return lezing;
    }
    g.inst = instellingenUitRegels(*regels, &lezing.hersteld);
    lezing.bruikbaar = true;
    return lezing;
}

// A damaged value must not cost the player the rest of the file (seat names, colours, options),
// so each bad value on its own falls back to what a first start would have set for the language
// the file holds; the next write, right after the language is applied, repairs the file. Rules:
// - a number line must hold a whole number; text, an empty line or a fraction is bad;
// - `taal` 0..2: a pending +1000 is dropped and the choice kept; any other number is bad (the
//   language then becomes Dutch);
// - `variantnummer`: a pending +1000 is dropped; any other whole number below 1000 is kept,
//   also one no board has (3, 5, -1): applying it shows that the board was not found, takes
//   the Dutch board and the next write stores its number, so the player hears of it once;
// - on/off options and the new-game choices are 0 or 1 (the dialogs show nothing else);
// - the intervals lie within what the speed sliders produce (1..1001 and 1..3001 ms): a zero or
//   negative interval would stall the timers;
// - `geldfactor` 1 or 100, `volume` 0..10, seat colours 0..0xFFFFFF (a plain RGB value);
// - text lines are taken exactly as they are.
Instellingen instellingenUitRegels(const QStringList& regels, QList<int>* hersteld) {
    auto regel = [&](int n) { return n <= regels.size() ? regels.at(n - 1) : QString(); };
    auto getal = [&](int n, auto geldig, int standaard) -> int {
        const std::optional<int> v = heelGetal(regel(n));
        if (v && geldig(*v)) return *v;
        if (hersteld) hersteld->append(n);
        return standaard;
    };
    auto aanUit = [](int v) { return v == 0 || v == 1; };
    auto tussen = [](int laag, int hoog) { return [=](int v) { return v >= laag && v <= hoog; }; };

    Instellingen inst;
    // The language first: the defaults of the other values depend on it.
    const int16_t taal = int16_t(alsKeuze(getal(
        2, [&](int v) { return geldigeTaal(alsKeuze(v)); }, 1)));
    Instellingen basis;
    zetStandaardInstellingen(basis, taal);

    inst.taal = taal;
    inst.taalpad = regel(3);
    inst.variantnummer = int16_t(alsKeuze(getal(4, leesbareVariant, basis.variantnummer)));
    inst.variantpad = regel(5);
    inst.pionlopen = int16_t(getal(6, aanUit, basis.pionlopen));
    inst.computersnel = int16_t(getal(7, aanUit, basis.computersnel));
    inst.computerpionlopen = int16_t(getal(8, aanUit, basis.computerpionlopen));
    inst.eigenaartonen = int16_t(getal(9, aanUit, basis.eigenaartonen));
    inst.loopinterval = int16_t(getal(10, tussen(1, 1001), basis.loopinterval));
    inst.computerinterval = int16_t(getal(11, tussen(1, 3001), basis.computerinterval));
    inst.geluid = int16_t(getal(12, aanUit, basis.geluid));
    inst.straatnaamtonen = int16_t(getal(13, aanUit, basis.straatnaamtonen));
    inst.valuta = regel(14);
    inst.geldfactor = int16_t(getal(
        15, [](int v) { return v == 1 || v == 100; }, basis.geldfactor));
    inst.volume = getal(16, tussen(0, 10), basis.volume);
    for (int r = 1; r <= 9; ++r) {
        const int eerste = rijRegel(r);
        for (int k = 1; k <= 4; ++k)
            inst.nieuwspelkeuze[r][k] =
                int16_t(getal(eerste + k - 1, aanUit, basis.nieuwspelkeuze[r][k]));
        inst.nieuwspelnaam[r] = regel(eerste + 4);
        inst.nieuwspelkleur[r] = getal(eerste + 5, tussen(0, 0xFFFFFF), basis.nieuwspelkleur[r]);
    }
    return inst;
}

QStringList instellingenRegels(const Instellingen& inst, const QString& versie) {
    QStringList regels;
    regels.reserve(kInstellingRegels);
    regels << textLine(versie) << numberLine(alsKeuze(inst.taal)) << textLine(inst.taalpad)
           << numberLine(alsKeuze(inst.variantnummer)) << textLine(inst.variantpad)
           << numberLine(inst.pionlopen) << numberLine(inst.computersnel)
           << numberLine(inst.computerpionlopen) << numberLine(inst.eigenaartonen)
           << numberLine(inst.loopinterval) << numberLine(inst.computerinterval)
           << numberLine(inst.geluid) << numberLine(inst.straatnaamtonen) << textLine(inst.valuta)
           << numberLine(inst.geldfactor) << numberLine(inst.volume);
    for (int r = 1; r <= 9; ++r) {
        for (int k = 1; k <= 4; ++k)
            regels << numberLine(inst.nieuwspelkeuze[r][k]);
        regels << textLine(inst.nieuwspelnaam[r]) << numberLine(inst.nieuwspelkleur[r]);
    }
    return regels;
}

bool schrijfInstellingen(const Game& g, QString* fout) {
    const QString pad = instellingenPad(g);
    const QStringList regels = instellingenRegels(g.inst, g.prog.versie);
    // Every start applies the language, which writes the settings; a file that already holds
    // them is left as it is, so the window does not wait for the disk before it shows.
    if (lineFileHolds(pad, regels)) return true;
    return writeLineFile(pad, regels, fout);
}

void zetStandaardInstellingen(Instellingen& inst, int taal) {
    const bool nederlands = taal == 1;
    inst.taal = int16_t(taal);
    inst.taalpad.clear();
    inst.variantnummer = nederlands ? 1 : 4;
    inst.variantpad.clear();
    inst.pionlopen = 1;
    inst.computersnel = 1;
    inst.computerpionlopen = 1;
    inst.eigenaartonen = 1;
    inst.loopinterval = 200;
    inst.computerinterval = 500;
    inst.geluid = 1;
    inst.straatnaamtonen = 1;
    inst.valuta = nederlands ? QStringLiteral("f") : QStringLiteral("$");
    inst.geldfactor = 100;
    inst.volume = 10;
    for (int r = 1; r <= 9; ++r) {
        // Seat 1 is a person; seats 2..6 have both boxes ticked, which makes them computers.
        for (int k = 1; k <= 3; ++k)
            inst.nieuwspelkeuze[r][k] = r <= 6 ? 1 : 0;
        inst.nieuwspelkeuze[r][4] = 0;
        inst.nieuwspelnaam[r] = standaardSpelernaam(r, taal);
        inst.nieuwspelkleur[r] = standaardKleur(r);
    }
    inst.nieuwspelkeuze[1][3] = 0;
}

QString standaardSpelernaam(int rij, int taal) {
    if (rij < 1 || rij > 6) return QString();
    return QString::fromLatin1(taal == 1 ? kNamenNl[rij] : kNamenEn[rij]);
}

int32_t standaardKleur(int rij) {
    return rij >= 1 && rij <= 6 ? kKleuren[rij] : 0;
}
