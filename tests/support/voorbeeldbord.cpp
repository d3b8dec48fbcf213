/*
 * Fills a test Game with a sample board and with a language file from the program's resources.
 * vulVoorbeeldbord reads the price table first, then overwrites the square names, clears every
 * city field, names the groups and sets the title and board flags. vulTaal copies language lines
 * into the text table.
 */
#include "support/voorbeeldbord.h"

#include "state/game.h"
#include "storage/linefile.h"
#include "variant/prijstabel.h"

void vulVoorbeeldbord(Game& g) {
    Bord& b = g.bord;
    leesPrijstabel(b);
    // Entry 0 is an unused blank, so squares 1 to kVelden index the table directly. The table must
    // hold at least kVelden + 1 entries.
    static const char* const namen[41] = {"",
                                          "Start",
                                          "Lange Delft",
                                          "Algemeen Fonds",
                                          "Markt",
                                          "Inkomstenbelasting",
                                          "Station Noord",
                                          "Nieuwestad",
                                          "Kans",
                                          "Voorstreek",
                                          "Oldehoofsterkerkhof",
                                          "Slechts op bezoek",
                                          "Barteljorisstraat",
                                          "Electriciteitsbedrijf",
                                          "Zijlweg",
                                          "Grote Houtstraat",
                                          "Station West",
                                          "Jansbinnensingel",
                                          "Algemeen Fonds",
                                          "Ketelstraat",
                                          "Rijnkade",
                                          "Vrij parkeren",
                                          "Herestraat",
                                          "Kans",
                                          "Vismarkt",
                                          "Oude Ebbingestraat",
                                          "Station Zuid",
                                          "Oudegracht",
                                          "Lucasbolwerk",
                                          "Waterleiding",
                                          "Biltstraat",
                                          "Naar de gevangenis",
                                          "Lange Voorhout",
                                          "Plein",
                                          "Algemeen Fonds",
                                          "Denneweg",
                                          "Station Oost",
                                          "Kans",
                                          "Leidsestraat",
                                          "Extra belasting",
                                          "Kalverstraat"};
    for (int s = 1; s <= kVelden; ++s) {
        b.straatnaam[size_t(s)] = QString::fromUtf8(namen[s]);
        // Every square's city is cleared, so no earlier value stays.
        b.straatstad[size_t(s)].clear();
    }
    // Groups 1 to 8 are named; entry 0 is again unused.
    static const char* const steden[9] = {"",        "Middelburg", "Leeuwarden",
                                          "Haarlem", "Arnhem",     "Groningen",
                                          "Utrecht", "Den Haag",   "Amsterdam"};
    for (int gr = 1; gr <= 8; ++gr)
        b.groepnaam[size_t(gr)] = QString::fromUtf8(steden[gr]);
    b.titel = QStringLiteral("Kavelrij (Nederlands)");
    b.naamvorm = 2;
    b.standaardbord = 1;
    g.inst.valuta = QStringLiteral("f");
}

void vulTaal(Game& g, int taal) {
    // Language 2 reads the English file; any other value, 1 included, reads the Dutch one.
    const auto regels = readLineFile(taal == 2 ? QStringLiteral(":/data/english.mpt")
                                               : QStringLiteral(":/data/nederlands.mpt"));
    // If the resource can't be read nothing changes, inst.taal included.
    if (!regels) return;
    // Copies at most kTaalRegels lines, stopping early at a short file and leaving later entries
    // as they were. Line n goes to entry n.
    for (int n = 1; n <= kTaalRegels && n <= regels->size(); ++n)
        g.taal.taaltekst[size_t(n)] = regels->at(n - 1);
    // The language number is set only after a successful read.
    g.inst.taal = int16_t(taal);
}
