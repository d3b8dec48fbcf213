#include "text/boodschap.h"

#include "taalspel.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

// A reserved, empty line of both built-in tables, free to hold a template of a test.
constexpr int kEigenSjabloon = 9;

// Defaults let a case name only what it changes. A template-only case keeps n at kEigenSjabloon,
// so its own template is what gets formatted.
struct Geval {
    const char* naam;
    int taal = 1;                    // built-in table (taal % 1000, 0 = Dutch) and inst.taal
    int n = kEigenSjabloon;          // message number
    const char* sjabloon = nullptr;  // template put into line kEigenSjabloon
    // Null entries become empty strings. The cases pass "geenhoofd" as the fifth argument where
    // the expected text keeps its first letter lower-case.
    std::array<const char*, 5> args{};
    // Runs after the table is set and changes one term on the board before formatting.
    void (*variant)(Bord&) = nullptr;
    std::optional<double> bedrag{};  // set: format this amount with geldtekst instead
    const char* valuta = "f";
    // Multiplies the amount before it is shown: 1500 with factor 100 and "$" gives "$ 150,000".
    int geldfactor = 1;
    const char* verwacht = "";
};

// Index 1 is the singular and index 2 the plural. Message 119 then starts "Lanen" instead of
// "Straten".
void lanen(Bord& b) {
    b.straatterm[1] = QStringLiteral("laan");
    b.straatterm[2] = QStringLiteral("lanen");
}
// Only the plural is set. Message 50 shows "hutten", while "hotels" is unchanged.
void hutten(Bord& b) {
    b.huisterm[2] = QStringLiteral("hutten");
}
void spaarbank(Bord& b) {
    b.bankterm = QStringLiteral("de Spaarbank");
}
// Only the unimproved term has a variant. "<onbebouwd>" turns into "Kaal", while "<bebouwd>" still
// gives "Bebouwd".
void kaal(Bord& b) {
    b.onbebouwdterm = QStringLiteral("kaal");
}
void beginvak(Bord& b) {
    b.startterm = QStringLiteral("Start");
}
// The English jail term. Message 172 becomes "Go to the Slammer!".
void nor(Bord& b) {
    b.gevangenisterm = QStringLiteral("the Slammer");
}

// Expected results pin down the formatter's rules. Only digits 1 to 5 make a placeholder; with 0,
// 6, 9 or a letter, just the "<" is dropped. A placeholder with too little room left yields
// "FOUT". An argument ending in a dot absorbs one dot of the template. Arguments are not scanned
// again. A result of one character is not capitalised.
const Geval kGevallen[] = {
    // Worked examples.
    {.naam = "argument filled in",
     .n = 131,
     .args = {"Kavelrij (Nederlands)"},
     .verwacht = "Kavelrij (Nederlands) is geladen."},
    {.naam = "term token, capital", .n = 119, .verwacht = "Straten kopen of ruilen"},
    {.naam = "term token, geenhoofd",
     .n = 119,
     .args = {"", "", "", "", "geenhoofd"},
     .verwacht = "straten kopen of ruilen"},
    {.naam = "variant term", .n = 119, .variant = lanen, .verwacht = "Lanen kopen of ruilen"},
    {.naam = "argument dot replaces own dot",
     .n = 141,
     .args = {"Piet", "Just visiting..."},
     .verwacht = "Piet is geland op Just visiting..."},
    {.naam = "ellipsis after argument dot kept",
     .n = 170,
     .args = {"f 60."},
     .verwacht = "Het is niet veel, maar de pot is nog altijd f 60...."},
    {.naam = "building level, geenhoofd",
     .n = 70,
     .args = {"", "", "", "", "geenhoofd"},
     .verwacht = "onbebouwd"},
    {.naam = "building level, capital", .n = 70, .verwacht = "Onbebouwd"},
    {.naam = "no room for placeholder", .sjabloon = "Te kort <ARG1", .verwacht = "FOUT"},

    // Placeholders.
    {.naam = "placeholder ends the line exactly",
     .sjabloon = "voor <arg1>",
     .args = {"jou"},
     .verwacht = "Voor jou"},
    {.naam = "bare <ARG at the end", .sjabloon = "a <ARGx", .verwacht = "FOUT"},
    {.naam = "mixed-case placeholder",
     .n = 138,
     .args = {"Jan", "Kalverstraat"},
     .verwacht = "Jan, je bent geland op Kalverstraat."},
    {.naam = "closing character not checked",
     .sjabloon = "1 <arg1) 2",
     .args = {"x"},
     .verwacht = "1 x 2"},
    {.naam = "digit 0 loses <", .sjabloon = "1 <arg0> 2", .verwacht = "1 arg0> 2"},
    {.naam = "digit 6 loses <", .sjabloon = "1 <ARG6> 2", .verwacht = "1 ARG6> 2"},
    {.naam = "digit 9 loses <", .sjabloon = "1 <Arg9>", .verwacht = "1 Arg9>"},
    {.naam = "no digit loses <", .sjabloon = "1 <argx> 2", .verwacht = "1 argx> 2"},
    {.naam = "argument dot, then '. '",
     .sjabloon = "<arg1>. Verder",
     .args = {"Jan."},
     .verwacht = "Jan. Verder"},
    {.naam = "argument dot, then '..'",
     .sjabloon = "<arg1>.. verder",
     .args = {"Jan."},
     .verwacht = "Jan... verder"},
    {.naam = "argument without dot keeps own dot",
     .sjabloon = "<arg1>. Verder",
     .args = {"Jan"},
     .verwacht = "Jan. Verder"},
    {.naam = "argument dot, own dot ends the line",
     .sjabloon = "naar <arg1>.",
     .args = {"St."},
     .verwacht = "Naar St."},
    {.naam = "arguments are not scanned",
     .sjabloon = "<arg1>",
     .args = {"<straat> en <arg2>", "nee"},
     .verwacht = "<straat> en <arg2>"},
    {.naam = "fifth argument",
     .n = 295,
     .args = {"Jan", "Piet", "Kalverstraat", "f 400", "Dam"},
     .verwacht = "Jan, Piet wil graag jouw Kalverstraat (f 400) en Dam"},

    // Term tokens.
    {.naam = "line 96 is no term",
     .sjabloon = "aan <alle spelers>",
     .verwacht = "Aan <alle spelers>"},
    {.naam = "token must be the whole term line", .n = 98, .verwacht = "Naar de <gevangenis>"},
    {.naam = "token in capitals takes the table's case",
     .sjabloon = "2 <HUIZEN>",
     .verwacht = "2 huizen"},
    {.naam = "two tokens in capitals", .n = 50, .verwacht = "Onbeperkt aantal huizen en hotels"},
    {.naam = "variant term as written",
     .n = 50,
     .variant = hutten,
     .verwacht = "Onbeperkt aantal hutten en hotels"},
    {.naam = "singular and plural",
     .n = 191,
     .verwacht = "Kies de straat/straten die je wilt hebben."},
    {.naam = "token with a blank",
     .n = 54,
     .variant = spaarbank,
     .verwacht = "Bij faillissement gaan bezittingen altijd naar de Spaarbank"},
    {.naam = "unimproved takes the variant term",
     .sjabloon = "<onbebouwd>",
     .variant = kaal,
     .verwacht = "Kaal"},
    {.naam = "improved has no variant term",
     .sjabloon = "<bebouwd>",
     .variant = kaal,
     .verwacht = "Bebouwd"},
    {.naam = "unclosed token stays", .sjabloon = "x <straat", .verwacht = "X <straat"},

    // First letter.
    {.naam = "one character not capitalised", .sjabloon = "<arg1>", .args = {"x"}, .verwacht = "x"},
    {.naam = "one character template", .sjabloon = "a", .verwacht = "a"},
    {.naam = "two characters capitalised", .sjabloon = "ab", .verwacht = "Ab"},
    {.naam = "accented first letter",
     .sjabloon = "<arg1> wint",
     .args = {"\xC3\xABlla"},
     .verwacht = "\xC3\x8Blla wint"},
    {.naam = "only the first letter changes",
     .n = 186,
     .args = {"jan"},
     .verwacht = "Jan heeft GEWONNEN!!!"},
    {.naam = "empty line", .n = 5, .verwacht = ""},
    {.naam = "number past the table", .n = 461, .verwacht = ""},
    {.naam = "number before the table", .n = 0, .verwacht = ""},

    // English table.
    {.naam = "English bare token", .taal = 2, .n = 19, .verwacht = "Properties"},
    {.naam = "English term and argument",
     .taal = 2,
     .n = 177,
     .args = {"$ 200"},
     .verwacht = "You have landed on Go, collect $ 200."},
    {.naam = "English with variant Start",
     .taal = 2,
     .n = 177,
     .args = {"$ 200"},
     .variant = beginvak,
     .verwacht = "You have landed on Start, collect $ 200."},
    {.naam = "English variant jail",
     .taal = 2,
     .n = 172,
     .variant = nor,
     .verwacht = "Go to the Slammer!"},

    // Money.
    {.naam = "thousands", .bedrag = 1500, .verwacht = "f 1.500"},
    {.naam = "below a thousand", .bedrag = 60, .verwacht = "f 60"},
    {.naam = "millions", .bedrag = 1000000, .verwacht = "f 1.000.000"},
    {.naam = "six digits", .bedrag = 100000, .verwacht = "f 100.000"},
    {.naam = "zero", .bedrag = 0, .verwacht = "f 0"},
    {.naam = "negative zero", .bedrag = -0.0, .verwacht = "f 0"},
    {.naam = "two decimals round to whole", .bedrag = 59.999, .verwacht = "f 60"},
    {.naam = "whole beyond 10^15", .bedrag = 1e16, .verwacht = "f 10.000.000.000.000.000"},
    {.naam = "negative", .bedrag = -200, .verwacht = "f -200"},
    {.naam = "negative thousands", .bedrag = -1500, .verwacht = "f -1.500"},
    {.naam = "English, factor 100",
     .taal = 2,
     .bedrag = 1500,
     .valuta = "$",
     .geldfactor = 100,
     .verwacht = "$ 150,000"},
    {.naam = "fraction not grouped", .bedrag = 192.5, .verwacht = "f 192.5"},
    {.naam = "fraction made whole", .bedrag = 192.5, .geldfactor = 100, .verwacht = "f 19.250"},
    {.naam = "fraction of a large amount", .bedrag = 1234.5, .verwacht = "f 1234.5"},
    {.naam = "single-precision amount", .bedrag = double(192.3f), .verwacht = "f 192.3"},
    {.naam = "empty currency", .bedrag = 1500, .valuta = "", .verwacht = " 1.500"},
    {.naam = "currency trimmed", .bedrag = 1500, .valuta = " f ", .verwacht = "f 1.500"},
    {.naam = "Dutch board, English table", .taal = 2, .bedrag = 1500, .verwacht = "f 1,500"},
    {.naam = "language file", .taal = 0, .bedrag = 1500, .verwacht = "f 1.500"},
    {.naam = "English pending", .taal = 1002, .bedrag = 1500, .verwacht = "f 1,500"},
    {.naam = "Dutch pending", .taal = 1001, .bedrag = 1500, .verwacht = "f 1.500"},
};

// One test walks every case. SCOPED_TRACE names the failing case in the output.
TEST(Boodschap, FormatsMessagesAndMoney) {
    for (const Geval& c : kGevallen) {
        SCOPED_TRACE(c.naam);
        // Only the last three digits choose the table. 2 and 1002 load English; 0, 1 and 1001 load
        // Dutch. The full value still goes into inst.taal, and the money cases show its effect on
        // grouping: 1002 gives "f 1,500", and 1001 and 0 give "f 1.500".
        const int tabel = c.taal % 1000 == 2 ? 2 : 1;
        auto g = spelMetTaal(tabel);
        g->inst.taal = int16_t(c.taal);
        g->inst.valuta = QString::fromUtf8(c.valuta);
        g->inst.geldfactor = int16_t(c.geldfactor);
        if (c.sjabloon) g->taal.taaltekst[kEigenSjabloon] = QString::fromUtf8(c.sjabloon);
        if (c.variant) c.variant(g->bord);

        QString uit;
        // Grouping follows the language, not the currency: taal 2 with "f" gives "f 1,500". Whole
        // amounts are grouped in threes, but 192.5 stays "f 192.5" and 1234.5 stays "f 1234.5".
        // With factor 100, 192.5 becomes 19250 and so "f 19.250". 59.999 rounds to "f 60", and
        // -0.0 shows "f 0".
        if (c.bedrag) {
            uit = geldtekst(*g, *c.bedrag);
        } else {
            // Unset arguments stay empty QStrings, so boodschap always receives five.
            std::array<QString, 5> a;
            for (size_t i = 0; i < a.size(); ++i)
                if (c.args[i]) a[i] = QString::fromUtf8(c.args[i]);
            uit = boodschap(*g, c.n, a[0], a[1], a[2], a[3], a[4]);
        }
        // Compared as UTF-8 bytes, so the accented-capital case is checked byte for byte.
        EXPECT_EQ(uit.toStdString(), c.verwacht);
    }
}

}  // namespace
