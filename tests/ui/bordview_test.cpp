#include "ui/bordview.h"

#include "port/bediening.h"
#include "state/bordgeometrie.h"
#include "state/game.h"
#include "support/bordspel.h"
#include "ui/bordschrift.h"
#include "ui/bordtekening.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Colours as the game keeps them, 0x00BBGGRR.
constexpr int32_t kRood = 0x0000FF, kBlauw = 0xFF0000, kGeel = 0x00FFFF, kPaars = 0x800080;

void zetTestpositie(Game& g) {
    zetTaal(g, 1);
    zetBord(g, 1);
    Spel& sp = g.spel;
    sp.aantalspelers = QStringLiteral("4");
    sp.ronde = 3;
    sp.beurt = 2;
    const char* namen[] = {"", "Anna", "Bert", "Carla", "Dirk"};
    const int32_t kleuren[] = {0, kRood, kBlauw, kGeel, kPaars};
    const int16_t plekken[] = {0, 7, 7, 0, 11};
    for (int p = 1; p <= 4; ++p) {
        sp.spelernaam[size_t(p)] = QString::fromUtf8(namen[p]);
        sp.spelerkleur[size_t(p)] = kleuren[p];
        sp.spelerplek[size_t(p)] = plekken[p];
        sp.spelergeld[size_t(p)] = 1500;
    }
    for (int s : {7, 9, 10})
        sp.eigenaar[size_t(s)] = 1;  // a complete group with houses
    sp.huizen[7] = 3;
    sp.huizen[9] = 4;
    sp.huizen[10] = 2;
    for (int s : {38, 40})
        sp.eigenaar[size_t(s)] = 2;  // a hotel on the right column
    sp.huizen[40] = 5;
    sp.huizen[38] = 1;
    sp.eigenaar[16] = 3;  // a mortgaged station
    sp.hypotheek[16] = 1;
    sp.eigenaar[24] = 4;  // a mortgaged street on the top row
    sp.hypotheek[24] = 1;
    sp.eigenaar[32] = 1;
    sp.ruilmerk[32] = 2;  // marked to pass to Bert in a trade
}

QImage teken(BordView& view, QSize maat) {
    view.resize(maat);
    QImage beeld(maat, QImage::Format_ARGB32);
    beeld.fill(Qt::black);
    view.render(&beeld);
    return beeld;
}

QColor pixelOp(const BordView& view, const QImage& beeld, QPointF bord) {
    const QPointF m = view.naarWidget(bord);
    const QPoint w(int(std::floor(m.x())), int(std::floor(m.y())));
    return beeld.pixelColor(w);
}

bool ongeveer(const QColor& a, const QColor& b, int marge = 12) {
    return std::abs(a.red() - b.red()) <= marge && std::abs(a.green() - b.green()) <= marge &&
           std::abs(a.blue() - b.blue()) <= marge;
}

::testing::AssertionResult kleurIs(const QColor& gezien, const QColor& verwacht) {
    if (ongeveer(gezien, verwacht)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "saw " << gezien.name().toStdString() << ", expected "
                                         << verwacht.name().toStdString();
}

QPointF midden(const QRect& r) {
    return QRectF(r).center();
}

struct BoardView : ::testing::Test {
    Game g;
    Bediening bed;
    void SetUp() override {
        zetTestpositie(g);
        bed.ruilblok[32] = 2;  // its trade label shows Bert
    }
};

TEST_F(BoardView, MarksAtTwoSizes) {
    BordView view(&g, &bed);
    for (QSize maat : {QSize(400, 300), QSize(1100, 1000)}) {
        const QImage beeld = teken(view, maat);
        ASSERT_FALSE(beeld.isNull());
        SCOPED_TRACE(maat.width());
        // House marks: green in the band; a fourth on square 9 but none on square 10.
        EXPECT_TRUE(kleurIs(pixelOp(view, beeld, midden(huisRect(7, 1))), QColor(0, 192, 0)));
        EXPECT_TRUE(kleurIs(pixelOp(view, beeld, midden(huisRect(9, 4))), QColor(0, 192, 0)));
        EXPECT_FALSE(kleurIs(pixelOp(view, beeld, midden(huisRect(10, 3))), QColor(0, 192, 0)));
        // The hotel bar is red and replaces the house marks.
        EXPECT_TRUE(kleurIs(pixelOp(view, beeld, midden(hotelRect(40))), QColor(255, 0, 0)));
        // Mortgage marks are grey, on a station and on a street.
        EXPECT_TRUE(kleurIs(pixelOp(view, beeld, midden(hotelRect(16))), QColor(128, 128, 128)));
        EXPECT_TRUE(kleurIs(pixelOp(view, beeld, midden(hotelRect(24))), QColor(128, 128, 128)));
        // Owner frames in the owner's colour, halfway along the frame's left side.
        const QRect kader = eigenaarRect(9, true);
        EXPECT_TRUE(kleurIs(pixelOp(view, beeld, {kader.left() + 1.5, kader.center().y() + 0.5}),
                            QColor(255, 0, 0)));
        const QRect station = eigenaarRect(16, false);
        EXPECT_TRUE(kleurIs(pixelOp(view, beeld, {station.center().x() + 0.5, station.top() + 1.5}),
                            QColor(255, 255, 0)));
        // Pawns: Anna and Bert on square 7, Carla in jail.
        EXPECT_TRUE(kleurIs(pixelOp(view, beeld, QPointF(pionPlek(1, 7)) + QPointF(6, 6)),
                            QColor(255, 0, 0)));
        EXPECT_TRUE(kleurIs(pixelOp(view, beeld, QPointF(pionPlek(2, 7)) + QPointF(6, 6)),
                            QColor(0, 0, 255)));
        EXPECT_TRUE(kleurIs(pixelOp(view, beeld, QPointF(pionPlek(3, 0)) + QPointF(6, 6)),
                            QColor(255, 255, 0)));
        // The trade label of square 32 carries Bert's colour.
        EXPECT_TRUE(
            kleurIs(pixelOp(view, beeld, {ruilRect(32).left() + 2.5, ruilRect(32).top() + 2.5}),
                    QColor(0, 0, 255)));
        // Dark green round the board, which stays square and centred.
        EXPECT_TRUE(kleurIs(beeld.pixelColor(1, 1), QColor(0, 128, 0)));
        const QPointF linksboven = view.naarWidget(QPointF(0, 0));
        const QPointF rechtsonder = view.naarWidget(QPointF(kBordMaat, kBordMaat));
        EXPECT_NEAR(rechtsonder.x() - linksboven.x(), rechtsonder.y() - linksboven.y(), 0.01);
        EXPECT_NEAR(linksboven.x(), maat.width() - rechtsonder.x(), 1);
        EXPECT_NEAR(linksboven.y(), maat.height() - rechtsonder.y(), 1);
    }
}

TEST_F(BoardView, OwnerOptionOffHidesFramesAndMortgageMarks) {
    BordView view(&g);
    const QImage aan = teken(view, {600, 600});
    g.inst.eigenaartonen = 0;
    view.update();
    const QImage uit = teken(view, {600, 600});
    const QRect kader = eigenaarRect(9, true);
    const QPointF randpunt(kader.left() + 1.5, kader.center().y() + 0.5);
    EXPECT_TRUE(kleurIs(pixelOp(view, aan, randpunt), QColor(255, 0, 0)));
    EXPECT_FALSE(kleurIs(pixelOp(view, uit, randpunt), QColor(255, 0, 0)));
    EXPECT_FALSE(kleurIs(pixelOp(view, uit, midden(hotelRect(16))), QColor(128, 128, 128)));
    // Buildings do not depend on the option.
    EXPECT_TRUE(kleurIs(pixelOp(view, uit, midden(hotelRect(40))), QColor(255, 0, 0)));
}

// The fonts and text widths kept between paints must not change the picture: the board drawn
// again, at another size, after the other language's board and back, is the board a freshly
// started program draws.
TEST_F(BoardView, KeptFontsDrawTheSamePictureAsAFreshStart) {
    const std::vector<QSize> maten = {{262, 262}, {700, 737}, {1200, 1200}};
    std::vector<QImage> vers;
    for (QSize maat : maten) {
        vergeetBordmaten();
        BordView view(&g, &bed);
        vers.push_back(teken(view, maat));
    }
    BordView view(&g, &bed);
    for (QSize maat : maten)
        teken(view, maat);
    zetTaal(g, 2);
    zetBord(g, 4);
    const QImage engels = teken(view, {700, 737});
    zetTaal(g, 1);
    zetBord(g, 1);
    for (size_t i = 0; i < maten.size(); ++i) {
        SCOPED_TRACE(maten[i].width());
        EXPECT_EQ(teken(view, maten[i]), vers[i]);
    }
    // And the picture did change with the board in between.
    EXPECT_NE(engels, vers[1]);
}

// The board kept on disk from one run to the next: the next run's first paint takes it back only
// when all it is drawn from is the same, and then it looks exactly as the board drawn afresh.
// A view without trade labels or pot draws no text of its own, so a run that made no face of
// the board's letters took the board back instead of drawing it.
TEST_F(BoardView, AKeptBoardIsTakenBackOnlyWhenAllItIsDrawnFromIsTheSame) {
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString bestand = map.path() + QStringLiteral("/bord.bin");
    const QSize maat(523, 523);
    const auto vers = [&](QSize m) {
        vergeetBordmaten();
        BordView v(&g);
        return teken(v, m);
    };
    // One run of the program: its first paint, and what it keeps when it ends.
    const auto run = [&](QSize m, const QString& waar, bool* getekend) {
        vergeetBordmaten();
        BordView v(&g);
        v.zetBewaarmap(waar);
        const QImage beeld = teken(v, m);
        *getekend = bordlettersGebruikt() > 0;
        return beeld;
    };
    bool getekend = false;
    const QImage eerst = run(maat, map.path(), &getekend);
    EXPECT_TRUE(getekend);
    ASSERT_TRUE(QFile::exists(bestand));
    EXPECT_EQ(run(maat, map.path(), &getekend), eerst);
    EXPECT_FALSE(getekend);
    EXPECT_EQ(eerst, vers(maat));

    struct Verandering {
        const char* wat;
        std::function<void()> zet, terug;
        QSize maat;
    };
    const QString straat = g.bord.straatnaam[2];
    const Verandering veranderingen[] = {
        {"size", [] {}, [] {}, {700, 700}},
        {"language and board", [&] { zetTaal(g, 2), zetBord(g, 4); },
         [&] { zetTaal(g, 1), zetBord(g, 1); }, maat},
        {"a street's name", [&] { g.bord.straatnaam[2] = QStringLiteral("Dorpsstraat"); },
         [&] { g.bord.straatnaam[2] = straat; }, maat},
        {"money display", [&] { g.inst.valuta = QStringLiteral("EUR"); },
         [&] { g.inst.valuta = QStringLiteral("f"); }, maat},
    };
    for (const Verandering& v : veranderingen) {
        SCOPED_TRACE(v.wat);
        v.zet();
        const QImage anders = run(v.maat, map.path(), &getekend);
        EXPECT_TRUE(getekend);
        EXPECT_EQ(anders, vers(v.maat));
        EXPECT_NE(anders, eerst);
        // Now this board is the one kept.
        EXPECT_EQ(run(v.maat, map.path(), &getekend), anders);
        EXPECT_FALSE(getekend);
        v.terug();
        EXPECT_EQ(run(maat, map.path(), &getekend), eerst);
        EXPECT_TRUE(getekend);
    }

    // A damaged file only means the board is drawn (and kept anew).
    const auto inhoud = [&] {
        QFile f(bestand);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray goed = inhoud();
    ASSERT_GT(goed.size(), 523 * 523 * 4);
    QByteArray omgegooid = goed;
    omgegooid[20] = char(omgegooid[20] ^ 0x55);
    const QByteArray schade[] = {goed.left(goed.size() / 2), goed.left(10), QByteArray(), omgegooid,
                                 goed + QByteArray("x")};
    for (const QByteArray& b : schade) {
        SCOPED_TRACE(b.size());
        {
            QFile f(bestand);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(b);
        }
        EXPECT_EQ(run(maat, map.path(), &getekend), eerst);
        EXPECT_TRUE(getekend);
        EXPECT_EQ(inhoud(), goed);
        EXPECT_EQ(run(maat, map.path(), &getekend), eerst);
        EXPECT_FALSE(getekend);
    }

    // A folder that cannot be made (a file stands in its place): drawn every time, nothing lost.
    const QString geenMap = bestand + QStringLiteral("/binnen");
    for (int keer = 0; keer < 2; ++keer) {
        EXPECT_EQ(run(maat, geenMap, &getekend), eerst);
        EXPECT_TRUE(getekend);
    }
    EXPECT_EQ(inhoud(), goed);
}

// The board keeps each line of text shaped, and measures and draws it from there. That must put
// every pixel where the painter's own drawText puts it: centred or not, at the top, middle or
// bottom of its box, cut off at a box too small for it unless asked not to, turned, and for
// texts it does not keep (several lines) by handing them to the painter.
TEST(Bordregels, AKeptLineIsDrawnPixelForPixelAsThePainterDrawsIt) {
    struct Geval {
        const char* tekst;
        double pixels;
        int flags;
        QRectF vak;
        int weight;
        double draai;
        bool bewaard;  // a line the board keeps
    };
    const QRectF straat(2, 2.5, 39, 11);
    const Geval gevallen[] = {
        {"Kalverstraat", 8.5, Qt::AlignHCenter | Qt::AlignTop, straat, QFont::DemiBold, 0, true},
        {"f 2.000", kMinBordTekst, Qt::AlignCenter, {1, 41, 41, 12}, QFont::Normal, 0, true},
        {"Electriciteitsbedrijf", 9.5, Qt::AlignCenter, {3, 3, 20, 6}, QFont::Bold, 0, true},
        {"Electriciteitsbedrijf",
         9.5,
         Qt::AlignCenter | Qt::TextDontClip,
         {3, 3, 20, 6},
         QFont::Bold,
         0,
         true},
        {"Ëëïöü straße & Co.",
         8,
         Qt::AlignLeft | Qt::AlignBottom,
         {0.3, 0.7, 50, 19},
         QFont::DemiBold,
         0,
         true},
        {"Gent-Sint-Pieters", 8.5, Qt::AlignHCenter | Qt::AlignTop, straat, QFont::DemiBold, 90,
         true},
        {"Start", 17, Qt::AlignCenter, {-31, -15, 62, 22}, QFont::Black, -45, true},
        {"Vrij\nparkeren",
         9.5,
         Qt::AlignHCenter | Qt::AlignTop,
         {3, 3, 40, 23},
         QFont::Bold,
         0,
         false},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.tekst);
        const QString tekst = QString::fromUtf8(c.tekst);
        QImage beeld[2];
        int bewaard[2] = {};
        for (int aan : {0, 1}) {
            bewaarBordregels(aan != 0);
            beeld[aan] = QImage(180, 180, QImage::Format_ARGB32_Premultiplied);
            beeld[aan].fill(Qt::white);
            QPainter p(&beeld[aan]);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(90, 90);
            p.rotate(c.draai);
            p.scale(2.37, 2.37);
            p.translate(-20, -20);
            tekenTekst(p, c.vak, tekst, c.pixels, c.flags, c.weight);
            p.end();
            bewaard[aan] = bordregelsBewaard();
        }
        EXPECT_EQ(bewaard[0], 0);
        EXPECT_EQ(bewaard[1], c.bewaard ? 1 : 0);
        EXPECT_EQ(beeld[1], beeld[0]);
        // And the text is there.
        QImage leeg(beeld[1].size(), beeld[1].format());
        leeg.fill(Qt::white);
        EXPECT_NE(beeld[1], leeg);
    }
    bewaarBordregels(true);
}

// Black letters come from the bold face when the family on offer has nothing heavier than bold,
// which saves a face in the first paint. A black text must still look as it does in a face made
// at black weight, and the board makes one face per face Qt would give its weights.
TEST(Bordregels, BlackLettersLookAsInAFaceOfTheirOwnWeight) {
    vergeetBordmaten();
    const QString tekst = QStringLiteral("Start Kavelrij 4.2");
    const QRectF vak(2, 3, 70, 12);
    const auto leeg = [] {
        QImage b(300, 120, QImage::Format_ARGB32_Premultiplied);
        b.fill(Qt::white);
        return b;
    };
    QImage bord = leeg(), eigen = leeg();
    {
        QPainter p(&bord);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(3.1, 3.1);
        tekenTekst(p, vak, tekst, kMinBordTekst, Qt::AlignCenter, QFont::Black);
    }
    {
        QPainter p(&eigen);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(3.1, 3.1);
        QFont f = bordletter(QFont::Normal);
        f.setWeight(QFont::Black);
        const double s = kMinBordTekst / f.pixelSize();
        p.scale(s, s);
        p.setFont(f);
        p.drawText(QRectF(vak.topLeft() / s, vak.size() / s), Qt::AlignCenter, tekst);
    }
    EXPECT_NE(bord, leeg());
    EXPECT_EQ(bord, eigen);

    Game g;
    zetTaal(g, 1);
    zetBord(g, 1);
    vergeetBordmaten();
    QImage beeld = leeg();
    {
        QPainter p(&beeld);
        tekenBord(p, g);
    }
    QSet<QString> gezichten;
    for (int w : {QFont::Normal, QFont::DemiBold, QFont::Bold, QFont::Black}) {
        QFont f = bordletter(QFont::Normal);
        f.setWeight(QFont::Weight(w));
        f.setPixelSize(bordletter(w).pixelSize());
        const QFontInfo info(f);
        gezichten.insert(
            QStringLiteral("%1 %2 %3").arg(info.family(), info.styleName()).arg(info.pixelSize()));
    }
    EXPECT_EQ(bordlettersGebruikt(), int(gezichten.size()));
}

// The board draws signs as outlines of its own faces; each outline is made once and kept with its
// face, and what is kept is the outline a fresh face gives, for each text and weight apart.
TEST(Bordregels, AKeptOutlineIsTheOutlineOfItsTextInItsFace) {
    vergeetBordmaten();
    struct Geval {
        QString tekst;
        int weight;
    };
    const Geval gevallen[] = {
        {QStringLiteral("?"), QFont::Black}, {QStringLiteral("?"), QFont::Normal},
        {QStringLiteral("!"), QFont::Black}, {QStringLiteral("f"), QFont::Bold},
        {QStringLiteral("?"), QFont::Black},
    };
    QList<QPainterPath> gezien;
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.tekst.toStdString() + " " + std::to_string(c.weight));
        QPainterPath vers;
        vers.addText(0, 0, bordletter(c.weight), c.tekst);
        ASSERT_FALSE(vers.isEmpty());
        EXPECT_EQ(bordomtrek(c.tekst, c.weight), vers);
        EXPECT_EQ(bordomtrek(c.tekst, c.weight), vers);  // the second time from what was kept
        gezien << vers;
    }
    EXPECT_NE(gezien[0], gezien[1]);  // the weight counts
    EXPECT_NE(gezien[0], gezien[2]);  // and the text
    EXPECT_EQ(gezien[0], gezien[4]);
}

// The whole board in both languages: the same picture with and without the kept lines, and a
// board drawn again (here at another size) shapes no line anew.
TEST_F(BoardView, TheBoardLooksTheSameFromItsKeptLines) {
    for (int taal : {1, 2}) {
        SCOPED_TRACE(taal);
        zetTaal(g, taal);
        zetBord(g, taal == 1 ? 1 : 4);
        std::vector<QImage> zonder;
        bewaarBordregels(false);
        for (QSize maat : {QSize(523, 523), QSize(1111, 1200)}) {
            BordView view(&g, &bed);
            zonder.push_back(teken(view, maat));
        }
        bewaarBordregels(true);
        BordView view(&g, &bed);
        EXPECT_EQ(teken(view, {523, 523}), zonder[0]);
        const int bewaard = bordregelsBewaard();
        EXPECT_GT(bewaard, 40);
        EXPECT_EQ(teken(view, {1111, 1200}), zonder[1]);
        EXPECT_EQ(bordregelsBewaard(), bewaard);
    }
}

TEST_F(BoardView, PlayersBeyondTheGameHaveNoPawn) {
    BordView view(&g);
    g.spel.aantalspelers = QStringLiteral("1");
    const QImage beeld = teken(view, {523, 523});
    EXPECT_TRUE(
        kleurIs(pixelOp(view, beeld, QPointF(pionPlek(1, 7)) + QPointF(6, 6)), QColor(255, 0, 0)));
    EXPECT_FALSE(kleurIs(pixelOp(view, beeld, QPointF(pionPlek(3, 0)) + QPointF(6, 6)),
                         QColor(255, 255, 0)));
    // Square 16 now belongs to nobody in the game: no frame, no mortgage mark.
    EXPECT_FALSE(kleurIs(pixelOp(view, beeld, midden(hotelRect(16))), QColor(128, 128, 128)));
}

TEST_F(BoardView, MapsBetweenWidgetAndBoard) {
    BordView view(&g);
    view.resize(800, 600);
    EXPECT_DOUBLE_EQ(view.schaal(), 600.0 / kBordMaat);
    const QPointF terug = view.naarBord(view.naarWidget(QPointF(87, 431)));
    EXPECT_NEAR(terug.x(), 87, 1e-9);
    EXPECT_NEAR(terug.y(), 431, 1e-9);
    EXPECT_EQ(view.naarWidget(QPointF(0, 0)), QPointF(100, 0));
    EXPECT_EQ(view.middenRect(), view.naarWidget(QRectF(middenRect())).toRect());

    std::vector<QPointF> gezien;
    QObject::connect(&view, &BordView::muisBewogen,
                     [&](double x, double y) { gezien.emplace_back(x, y); });
    const QPointF plek = view.naarWidget(QPointF(30, 433.5));
    QMouseEvent beweging(QEvent::MouseMove, plek, view.mapToGlobal(plek), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &beweging);
    ASSERT_EQ(gezien.size(), 1u);
    EXPECT_NEAR(gezien[0].x(), 30, 1e-6);
    EXPECT_NEAR(gezien[0].y(), 433.5, 1e-6);
}

TEST_F(BoardView, ClicksAreReportedInBoardPixels) {
    BordView view(&g, &bed);
    view.resize(800, 600);
    std::vector<QPointF> gezien;
    QObject::connect(&view, &BordView::geklikt,
                     [&](double x, double y) { gezien.emplace_back(x, y); });
    const QPointF plek = view.naarWidget(QPointF(490, 120.5));
    for (Qt::MouseButton knop : {Qt::LeftButton, Qt::RightButton}) {
        QMouseEvent klik(QEvent::MouseButtonPress, plek, view.mapToGlobal(plek), knop, knop,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &klik);
    }
    ASSERT_EQ(gezien.size(), 1u);  // only the left button chooses
    EXPECT_NEAR(gezien[0].x(), 490, 1e-6);
    EXPECT_NEAR(gezien[0].y(), 120.5, 1e-6);
}

TEST_F(BoardView, TradeLabelsFollowTheControls) {
    BordView view(&g, &bed);
    const QPointF hoek(ruilRect(32).left() + 2.5, ruilRect(32).top() + 2.5);
    EXPECT_TRUE(kleurIs(pixelOp(view, teken(view, {523, 523}), hoek), QColor(0, 0, 255)));
    // The mark in the game stays, but the label is hidden: no label is drawn.
    bed.ruilblok[32] = 0;
    EXPECT_FALSE(kleurIs(pixelOp(view, teken(view, {523, 523}), hoek), QColor(0, 0, 255)));
    // A label can show a player without a mark, as when property has just changed hands.
    bed.ruilblok[40] = 1;
    const QPointF hoek40(ruilRect(40).left() + 2.5, ruilRect(40).top() + 2.5);
    EXPECT_TRUE(kleurIs(pixelOp(view, teken(view, {523, 523}), hoek40), QColor(255, 0, 0)));
}

TEST_F(BoardView, OwnPictureReplacesTheBoardOrIsReportedOnce) {
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    BordView view(&g);
    QStringList gemeld;
    QObject::connect(&view, &BordView::bordplaatjeNietGeladen,
                     [&](const QString& pad) { gemeld << pad; });

    const QString weg = map.filePath(QStringLiteral("bestaatniet.png"));
    view.setBordplaatje(weg);
    view.setBordplaatje(weg);  // the main window asks again at every activation
    EXPECT_EQ(gemeld, QStringList{weg});
    EXPECT_FALSE(view.toontEigenPlaatje());
    QFile kapot(map.filePath(QStringLiteral("kapot.png")));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("geen plaatje");
    kapot.close();
    view.setBordplaatje(kapot.fileName());
    EXPECT_EQ(gemeld.size(), 2);

    // The standard board is still drawn: the colour band of square 2 is dark purple.
    QImage beeld = teken(view, {523, 523});
    EXPECT_TRUE(kleurIs(pixelOp(view, beeld, {kleurband(2).left() + 3.5, kleurband(2).top() + 1.5}),
                        QColor(192, 0, 192)));

    QImage plaatje(1046, 1046, QImage::Format_RGB32);
    plaatje.fill(QColor(10, 200, 220));
    const QString goed = map.filePath(QStringLiteral("bord.png"));
    ASSERT_TRUE(plaatje.save(goed));
    view.setBordplaatje(goed);
    EXPECT_TRUE(view.toontEigenPlaatje());
    beeld = teken(view, {523, 523});
    EXPECT_TRUE(kleurIs(pixelOp(view, beeld, {kleurband(2).left() + 3.5, kleurband(2).top() + 1.5}),
                        QColor(10, 200, 220)));
    // Marks are still laid over it.
    EXPECT_TRUE(kleurIs(pixelOp(view, beeld, midden(hotelRect(40))), QColor(255, 0, 0)));

    view.setBordplaatje(QString());
    EXPECT_FALSE(view.toontEigenPlaatje());
    EXPECT_EQ(gemeld.size(), 2);
}

}  // namespace
