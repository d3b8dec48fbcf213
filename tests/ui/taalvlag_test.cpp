// The flags of the first-start language question: the Dutch tricolour and the Union flag, whose
// diagonals set it apart from a plain Nordic cross.

#include "ui/taalkiesdialog.h"
#include "uisupport/venstertafel.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

bool blauw(QColor c) {
    return c.blue() > 80 && c.red() < 60 && c.green() < 80;
}

TEST(Taalvlag, TheEnglishFlagIsTheUnionFlag) {
    const QImage vlag = taalvlag(false).toImage();
    ASSERT_EQ(vlag.size(), QSize(36, 24));
    // The red cross in the middle and at the middle of each edge.
    for (QPoint p : {QPoint(18, 12), QPoint(18, 2), QPoint(2, 12), QPoint(33, 12), QPoint(18, 21)})
        EXPECT_GT(vlag.pixelColor(p).red(), 150) << p.x() << ',' << p.y();
    // The saltire runs from each corner to the middle: no blue on it, near the corners and half
    // way.
    for (QPoint p :
         {QPoint(3, 2), QPoint(33, 2), QPoint(3, 21), QPoint(32, 21), QPoint(8, 5), QPoint(28, 18)})
        EXPECT_FALSE(blauw(vlag.pixelColor(p))) << p.x() << ',' << p.y();
    // Blue between the arms.
    for (QPoint p : {QPoint(9, 2), QPoint(27, 2), QPoint(9, 21), QPoint(27, 21), QPoint(2, 5)})
        EXPECT_TRUE(blauw(vlag.pixelColor(p))) << p.x() << ',' << p.y();
    // Counterchanged: the red of the saltire lies off its centre line, turning round the middle,
    // so the flag turned half round is itself again, but not the flag seen in a mirror.
    const auto soort = [&](int x, int y) {
        const QColor c = vlag.pixelColor(x, y);
        if (blauw(c)) return 'b';
        if (c.red() > 150 && c.green() < 100) return 'r';
        if (c.red() > 200 && c.green() > 200 && c.blue() > 200) return 'w';
        return '.';
    };
    int gedraaid = 0, gespiegeld = 0;
    for (int y = 1; y < 23; ++y)
        for (int x = 1; x < 35; ++x) {
            gedraaid += soort(x, y) != soort(35 - x, 23 - y) ? 1 : 0;
            gespiegeld += soort(x, y) != soort(35 - x, y) ? 1 : 0;
        }
    EXPECT_LE(gedraaid, 10);
    EXPECT_GE(gespiegeld, 40);
}

TEST(Taalvlag, TheDutchFlagHasThreeBands) {
    const QImage vlag = taalvlag(true).toImage();
    EXPECT_GT(vlag.pixelColor(18, 4).red(), 150);
    EXPECT_EQ(vlag.pixelColor(18, 12), QColor(Qt::white));
    EXPECT_TRUE(blauw(vlag.pixelColor(18, 20)));
}

}  // namespace
