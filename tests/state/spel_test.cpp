#include "state/spel.h"

#include <gtest/gtest.h>

namespace {

// The number of players is kept as text, as saved games and old files hold it; it is read as a
// number whatever blanks or signs the text carries, and the game's own one digit is read alike.
TEST(Spelersaantal, ReadAsANumber) {
    const struct {
        const char16_t* tekst;
        int aantal;
    } gevallen[] = {
        {u"0", 0},   {u"4", 4},  {u"6", 6},   {u"9", 9}, {u" 4", 4}, {u"4 ", 4}, {u" 3 ", 3},
        {u"12", 12}, {u"+5", 5}, {u"-1", -1}, {u"", 0},  {u"x", 0},  {u"4x", 0}, {u"\t2", 2},
    };
    for (const auto& g : gevallen) {
        Spel sp;
        sp.aantalspelers = QString::fromUtf16(g.tekst);
        EXPECT_EQ(sp.aantal(), g.aantal) << sp.aantalspelers.toStdString();
        EXPECT_EQ(sp.aantal(), sp.aantalspelers.trimmed().toInt());
    }
}

}  // namespace
