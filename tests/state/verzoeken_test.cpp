/*
 * Checks how pending requests are stored inside existing settings fields. Asking for a language or
 * variant adds 1000 to its number, and asking again does not add it twice. neemVariantVerzoek
 * removes a pending variant request and reports whether there was one. The hidden-menu flag and
 * the first-load mark live in cells of the board's rent table.
 */
#include "state/verzoeken.h"
#include "state/spel.h"

#include <gtest/gtest.h>

namespace {

// The requests ride on fields the files hold: the numbers stay exactly what they always were.
TEST(Verzoeken, LanguageAndVariantRequestsKeepTheirNumbers) {
    Instellingen inst;
    for (int taal : {0, 1, 2}) {
        inst.taal = int16_t(taal);
        EXPECT_FALSE(taalGevraagd(inst));
        // A request keeps the chosen number recoverable: gekozenTaal strips the 1000 again, so
        // 1002 gives language 2.
        vraagTaal(inst);
        EXPECT_EQ(inst.taal, taal + 1000);
        EXPECT_TRUE(taalGevraagd(inst));
        EXPECT_EQ(gekozenTaal(inst), taal);
        vraagTaal(inst);  // asking twice is still one request
        EXPECT_EQ(inst.taal, taal + 1000);
    }
    for (int variant : {0, 1, 2, 4, 6}) {
        inst.variantnummer = int16_t(variant);
        // Without a request, neemVariantVerzoek returns false and leaves the number unchanged.
        // With one, it returns true and restores the plain number.
        EXPECT_FALSE(neemVariantVerzoek(inst));
        vraagVariant(inst);
        EXPECT_EQ(inst.variantnummer, variant + 1000);
        EXPECT_TRUE(variantGevraagd(inst));
        EXPECT_TRUE(neemVariantVerzoek(inst));
        EXPECT_EQ(inst.variantnummer, variant);
        EXPECT_FALSE(variantGevraagd(inst));
    }
}

TEST(Verzoeken, TheHiddenMenuAndFirstLoadLiveInTheRentTable) {
    Bord b;
    // A default-constructed Bord counts as neither loaded nor asking for the language menu.
    EXPECT_FALSE(prijstabelGelezen(b));
    EXPECT_FALSE(taalmenuGevraagd(b));
    vraagTaalmenu(b);
    EXPECT_EQ(b.huur[5][5], 1);
    EXPECT_TRUE(taalmenuGevraagd(b));
    wisTaalmenuVraag(b);
    EXPECT_EQ(b.huur[5][5], 0);
    // Putting 2 into huur[2][1] is enough to make the price table count as read.
    b.huur[2][1] = 2;
    EXPECT_TRUE(prijstabelGelezen(b));
}

}  // namespace
