/*
 * Checks three helpers that keep text and windows on the screen. geldOngebroken puts a
 * non-breaking blank between a currency symbol and the number after it, passendeGeometrie places a
 * dialog of a wanted and a minimum size inside the available area, and MainWindow::beginGeometrie
 * chooses the main window's first rectangle. Each case table pairs the input with the exact
 * result, so a change in rounding or clamping shows as a single failing row.
 */
#include "ui/schermpassing.h"
#include "ui/geldweergave.h"
#include "ui/mainwindow.h"

#include <gtest/gtest.h>

namespace {

// U+00A0, the non-breaking blank that replaces the '~' in each expected text.
const QChar kVast(0x00A0);

TEST(GeldOngebroken, TheBlankAfterTheCurrencyNeverBreaks) {
    struct {
        const char* tekst;
        const char* valuta;
        const char* verwacht;  // '~' for the non-breaking blank
    } const gevallen[] = {
        {"Diezerstraat is te koop voor f 6.000!", "f", "Diezerstraat is te koop voor f~6.000!"},
        {"f 10 of f 20", "f", "f~10 of f~20"},
        {"Je bent f -500 kwijt", "f", "Je bent f~-500 kwijt"},
        {"Leaves $ 1,500 behind", "$", "Leaves $~1,500 behind"},
        {"of 5 straten", "f", "of 5 straten"},  // "f" inside a word is no currency
        {"f straten", "f", "f straten"},        // no number follows
        {"EUR 200", "EUR", "EUR~200"},
        {"f 200", "", "f 200"},
    };
    for (const auto& c : gevallen) {
        QString verwacht = QString::fromUtf8(c.verwacht);
        // Swapped in here so the table can stay readable ASCII.
        verwacht.replace(u'~', kVast);
        EXPECT_EQ(geldOngebroken(QString::fromUtf8(c.tekst), QString::fromUtf8(c.valuta)), verwacht)
            << c.tekst;
    }
}

// Frame margins are 4 at the sides, 30 on top and 4 below. Centring 400x300 gives x
// (1024-400)/2=312 and y (576-300)/2=138. A centre of (100,100) is pushed to 4,30, and one of
// (1000,560) is pushed to 1024-4-400=620 and 576-4-300=272. Shrinking leaves 1024-8=1016 by
// 576-34=542.
TEST(PassendeGeometrie, KeepsTheSizeThatFitsAndShrinksTheRest) {
    const QRect vlak(0, 0, 1024, 576);
    const QMargins rand(4, 30, 4, 4);
    struct {
        QSize gewenst, minimum;
        QPoint midden;
        QRect verwacht;
    } const gevallen[] = {
        {{400, 300}, {100, 100}, {-1, -1}, {312, 138, 400, 300}},   // centred on the screen
        {{400, 300}, {100, 100}, {100, 100}, {4, 30, 400, 300}},    // kept inside
        {{2000, 1000}, {100, 100}, {-1, -1}, {4, 30, 1016, 542}},   // shrunk to the room
        {{2000, 1000}, {1100, 600}, {-1, -1}, {4, 30, 1100, 600}},  // never below the minimum
        {{400, 300}, {100, 100}, {1000, 560}, {620, 272, 400, 300}},
    };
    for (const auto& c : gevallen)
        EXPECT_EQ(passendeGeometrie(c.gewenst, c.minimum, rand, vlak, c.midden), c.verwacht);
}

TEST(BeginGeometrie, NearlyFillsTheHeightAndStaysOnTheScreen) {
    for (QRect vlak : {QRect(0, 0, 1024, 576), QRect(0, 0, 640, 360), QRect(0, 0, 1920, 1040),
                       QRect(1920, 0, 1366, 728)}) {
        const QMargins rand(4, 30, 4, 4);
        const QRect r = MainWindow::beginGeometrie(vlak, rand, 45);
        // 34 is the top and bottom margin together; a window taller than the area is allowed to
        // overhang.
        EXPECT_TRUE(vlak.contains(r.marginsAdded(rand)) || r.height() + 34 > vlak.height());
        EXPECT_GE(r.height() + 34, vlak.height() * 9 / 10);
        EXPECT_GT(r.width(), r.height());
    }
}

}  // namespace
