/*
 * Turns a refused saved-game read, or a save that failed, into a sentence for the player in Dutch
 * or English. regelplek maps a 1-based file line to the value that line holds and the player,
 * square or deck it belongs to. veldnaam names that value the way a player would, and reden joins
 * that name with the cause recorded in a Leesfout. leesfoutTekst picks the language once through
 * Taal and words the whole-file refusals itself; it wraps every other cause in a sentence that
 * names the line. schrijffoutTekst builds the matching message for a save that could not be
 * written.
 */
#include "storage/spelfout.h"

#include "port/stoel.h"
#include "state/verzoeken.h"

#include <QStringList>

namespace {

// Lines 3..50 hold six blocks of eight player values, 56..255 forty blocks of five square
// values, 256..289 two decks of a pointer and sixteen cards.
constexpr SpelVeld kSpelerVelden[8] = {
    SpelVeld::Spelerkleur, SpelVeld::Spelernaam, SpelVeld::Leenschuld, SpelVeld::Spelergeld,
    SpelVeld::Vrijkaarten, SpelVeld::Spelerplek, SpelVeld::Celbeurten, SpelVeld::Computerspeler};
// Five values per square, in the order given by (regel - 56) % 5 in regelplek.
constexpr SpelVeld kVakVelden[5] = {SpelVeld::Eigenaar, SpelVeld::Huizen, SpelVeld::Hypotheek,
                                    SpelVeld::Opbrengst, SpelVeld::Bezoeken};
constexpr SpelVeld kSlotVelden[9] = {
    SpelVeld::Hypotheekrente,  SpelVeld::Dubbelsalaris,   SpelVeld::Metpot,
    SpelVeld::VasteEen,        SpelVeld::Stratenverdelen, SpelVeld::LegeRegel,
    SpelVeld::Onbeperktbouwen, SpelVeld::Faillietbank,    SpelVeld::Wachtenmetbouwen};
constexpr SpelVeld kTellers[5] = {SpelVeld::Aantalspelers, SpelVeld::Beurt, SpelVeld::Dubbelteller,
                                  SpelVeld::Ronde, SpelVeld::Potgeld};

// Chooses one of two literal texts. The flag is set once per message, so every fragment of one
// message comes out in the same language.
struct Taal {
    bool nl;
    QString operator()(const char* nederlands, const char* engels) const {
        // Both literals are read as UTF-8, so the typographic quote bytes in the callers' literals
        // come out as single characters.
        return QString::fromUtf8(nl ? nederlands : engels);
    }
};

// The rule's name is chosen in the same language as the lead-in and placed between typographic
// quotes.
QString huisregel(const Taal& t, const char* nl, const char* en) {
    return t("de huisregel \xe2\x80\x9c", "the house rule \xe2\x80\x9c") + t(nl, en) +
           QStringLiteral("\u201d");
}

// The value as a player would name it: "de eigenaar van veld 12" / "the owner of square 12".
QString veldnaam(const Taal& t, const Regelplek& p) {
    // Formatted once up front; the cases that name no player, square or deck simply leave it
    // unused.
    const QString i = QString::number(p.index);
    switch (p.veld) {
        case SpelVeld::Kop:
            return t("de kop van het bestand", "the file header");
        case SpelVeld::Versie:
            return t("de versie", "the version");
        case SpelVeld::Spelerkleur:
            return t("de kleur van speler ", "the colour of player ") + i;
        case SpelVeld::Spelernaam:
            return t("de naam van speler ", "the name of player ") + i;
        case SpelVeld::Leenschuld:
            return t("de lening van speler ", "the loan of player ") + i;
        case SpelVeld::Spelergeld:
            return t("het geld van speler ", "the cash of player ") + i;
        case SpelVeld::Vrijkaarten:
            return t("de verlaat-de-gevangeniskaarten van speler ",
                     "the get-out-of-jail cards of player ") +
                   i;
        case SpelVeld::Spelerplek:
            return t("de plaats van speler ", "the square of player ") + i;
        case SpelVeld::Celbeurten:
            return t("de gevangenisbeurten van speler ", "the jail turns of player ") + i;
        case SpelVeld::Computerspeler:
            return t("de keuze mens of computer van speler ",
                     "the person-or-computer choice of player ") +
                   i;
        case SpelVeld::Aantalspelers:
            return t("het aantal spelers", "the number of players");
        case SpelVeld::Beurt:
            return t("de speler aan de beurt", "the player whose turn it is");
        case SpelVeld::Dubbelteller:
            return t("het aantal keer dubbel gegooid", "the number of doubles thrown");
        case SpelVeld::Ronde:
            return t("de ronde", "the round");
        case SpelVeld::Potgeld:
            return t("de pot", "the pot");
        case SpelVeld::Eigenaar:
            return t("de eigenaar van veld ", "the owner of square ") + i;
        case SpelVeld::Huizen:
            return t("de bebouwing van veld ", "the buildings on square ") + i;
        case SpelVeld::Hypotheek:
            return t("de hypotheek op veld ", "the mortgage on square ") + i;
        case SpelVeld::Opbrengst:
            return t("de opbrengst van veld ", "the rent earned on square ") + i;
        case SpelVeld::Bezoeken:
            return t("het aantal bezoeken aan veld ", "the visits to square ") + i;
        case SpelVeld::Kaartwijzer:
            return t("de volgende kaart van stapel ", "the next card of deck ") + i;
        case SpelVeld::Kaartvolgorde:
            // The card order is the only value that needs two numbers: positie (1..16 from
            // regelplek) and the deck in index.
            return t("plaats ", "place ") + QString::number(p.positie) +
                   t(" van stapel ", " of deck ") + i;
        case SpelVeld::Hypotheekrente:
            return huisregel(t, "hypotheekrente", "mortgage interest");
        case SpelVeld::Dubbelsalaris:
            return huisregel(t, "dubbel salaris", "double salary");
        case SpelVeld::Metpot:
            return huisregel(t, "met pot", "jackpot");
        case SpelVeld::VasteEen:
            // The fixed value and the empty line are not house rules, so they are named plainly,
            // without the quoted rule wrapper.
            return t("een vaste waarde", "a fixed value");
        case SpelVeld::Stratenverdelen:
            return huisregel(t, "straten verdelen", "deal streets");
        case SpelVeld::LegeRegel:
            return t("een lege regel", "an empty line");
        case SpelVeld::Onbeperktbouwen:
            return huisregel(t, "onbeperkt bouwen", "unlimited building");
        case SpelVeld::Faillietbank:
            return huisregel(t, "failliet naar de bank", "bankruptcy to the bank");
        case SpelVeld::Wachtenmetbouwen:
            return huisregel(t, "wachten met bouwen", "wait before building");
        case SpelVeld::Strategie:
            return t("de computerstrategie van speler ", "the computer strategy of player ") + i;
    }
    // Reached only for a value outside the listed enumerators, and gives an empty name.
    return {};
}

// Builds the cause part of the damaged-file sentence. The two whole-file causes give an empty
// result because leesfoutTekst words them before it would ever call this.
QString reden(const Taal& t, const Leesfout& f) {
    const QString veld = veldnaam(t, f.plek);
    // The quoted form is used for the non-number causes. BuitenBereik and DubbeleKaart append
    // f.gevonden bare instead.
    const QString gevonden = QStringLiteral("\u201c") + f.gevonden + QStringLiteral("\u201d");
    switch (f.reden) {
        case Leesreden::Onleesbaar:
        case Leesreden::GeenKavelrijbestand:
            return {};
        case Leesreden::Ontbreekt:
            return t("het bestand houdt op waar ", "the file ends where ") + veld +
                   t(" hoort te staan", " should be");
        case Leesreden::GeenGetal:
            return veld +
                   t(" moet een getal zijn, maar er staat ",
                     " should be a number, but the line reads ") +
                   gevonden;
        case Leesreden::GeenGeheelGetal:
            return veld +
                   t(" moet een geheel getal zijn, maar er staat ",
                     " should be a whole number, but the line reads ") +
                   gevonden;
        case Leesreden::BuitenBereik:
            // Example: minimum 0, maximum 40 and a found "45" give "... should be from 0 to 40,
            // but the line reads 45".
            return veld + t(" moet van ", " should be from ") + QString::number(f.minimum) +
                   t(" tot en met ", " to ") + QString::number(f.maximum) +
                   t(" zijn, maar er staat ", ", but the line reads ") + f.gevonden;
        case Leesreden::NietTeKoop:
            return veld + t(" moet 0 zijn, want dit veld is niet te koop",
                            " should be 0, because this square cannot be bought");
        case Leesreden::GeenStraat:
            return veld + t(" moet 0 zijn, want op dit veld kan niet gebouwd worden",
                            " should be 0, because nothing can be built on this square");
        case Leesreden::GeenEigenaar:
            return veld + t(" moet 0 zijn, want dit veld heeft geen eigenaar",
                            " should be 0, because nobody owns this square");
        case Leesreden::Bebouwd:
            return veld + t(" moet 0 zijn, want er staan gebouwen op dit veld",
                            " should be 0, because there are buildings on this square");
        case Leesreden::DubbeleKaart:
            return veld + t(" noemt kaart ", " names card ") + f.gevonden +
                   t(", maar die zit al eerder in deze stapel",
                     ", but that card lies earlier in this deck already");
        case Leesreden::OnbekendeStrategie: {
            QStringList namen;
            // Lists every known strategy, 0 to kStrategieen - 1, by its strategienaam, joined with
            // commas.
            for (int k = 0; k < kStrategieen; ++k)
                namen << strategienaam(Strategie(k));
            return veld + t(" moet een van deze zijn: ", " should be one of ") +
                   namen.join(QStringLiteral(", ")) +
                   t(", maar er staat ", ", but the line reads ") + gevonden;
        }
    }
    return {};
}

}  // namespace

Regelplek regelplek(int regel) {
    if (regel >= 300 && regel < 300 + kMaxSpelers) return {SpelVeld::Strategie, regel - 299, 0};
    if (regel < 1 || regel > 298) return {};
    if (regel == 1) return {SpelVeld::Kop, 0, 0};
    if (regel == 2) return {SpelVeld::Versie, 0, 0};
    if (regel <= 50) return {kSpelerVelden[(regel - 3) % 8], (regel - 3) / 8 + 1, 0};
    if (regel <= 55) return {kTellers[regel - 51], 0, 0};
    if (regel <= 255) return {kVakVelden[(regel - 56) % 5], (regel - 56) / 5 + 1, 0};
    if (regel <= 289) {
        const int stapel = (regel - 256) / 17 + 1;
        const int positie = (regel - 256) % 17;
        if (positie == 0) return {SpelVeld::Kaartwijzer, stapel, 0};
        return {SpelVeld::Kaartvolgorde, stapel, positie};
    }
    return {kSlotVelden[regel - 290], 0, 0};
}

QString leesfoutTekst(const Leesfout& fout, int taal) {
    // Dutch with Dutch; English with English and with a language file, as every text the game
    // holds in these two languages only (text/tweetalig.h).
    const Taal t{zonderVerzoek(taal) == 1};
    switch (fout.reden) {
        case Leesreden::Onleesbaar:
            // Without a recorded read problem there is nothing more specific to say. Otherwise
            // readFailureText explains the problem and the no-game sentence is appended.
            if (fout.lezen.problem == ReadProblem::None)
                return t("Dit bestand kan niet gelezen worden; er is geen spel geladen.",
                         "This file cannot be read; no game has been loaded.");
            return readFailureText(fout.lezen, t.nl) +
                   t(" Er is geen spel geladen.", " No game has been loaded.");
        case Leesreden::GeenKavelrijbestand:
            return t("Dit is geen opgeslagen Kavelrij-spel; er is geen spel geladen.",
                     "This is not a saved Kavelrij game; no game has been loaded.");
        default:
            break;
    }
    return t("Dit opgeslagen spel is beschadigd (regel ", "This saved game is damaged (line ") +
           QString::number(fout.regel) + QStringLiteral(": ") + reden(t, fout) +
           t(") en is niet geladen.", ") and has not been loaded.");
}

// Uses the same language choice as leesfoutTekst. The file name is put into the sentence as given.
QString schrijffoutTekst(const QString& bestand, const QString& reden, int taal) {
    const Taal t{zonderVerzoek(taal) == 1};
    QString tekst = t("Het spel is niet opgeslagen: ", "The game has not been saved: ") + bestand +
                    t(" kon niet geschreven worden.", " could not be written.");
    // A non-empty reason from the file system follows after a blank line; an empty one leaves the
    // single sentence.
    if (!reden.isEmpty()) tekst += QStringLiteral("\n\n") + reden;
    return tekst;
}
