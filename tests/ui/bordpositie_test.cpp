// The main window with a game position on the board, drawn at two window sizes: pawns, houses,
// a hotel, owner frames and a mortgage mark must land where the board geometry puts them.
// With KAVELRIJ_SCREENSHOTS set the pictures are also written there for looking at.

#include "engine/engine.h"
#include "state/bordgeometrie.h"
#include "state/game.h"
#include "state/random.h"
#include "storage/instellingen.h"
#include "storage/linefile.h"
#include "ui/bordview.h"
#include "ui/mainwindow.h"
#include "ui/qtscherm.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Positie {
    int taal;
    int variant;
    const char* naam;
};

class BordPositie : public ::testing::TestWithParam<Positie> {
  protected:
    QTemporaryDir dir;
    Game g;
    Random random{3};
    std::unique_ptr<QtScherm> scherm;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<MainWindow> w;

    void SetUp() override {
        Instellingen inst;
        zetStandaardInstellingen(inst, GetParam().taal);
        inst.variantnummer = int16_t(GetParam().variant);
        ASSERT_TRUE(writeLineFile(dir.filePath("kavelrij.ini"),
                                  instellingenRegels(inst, QStringLiteral("Kavelrij 4.2"))));
        scherm = std::make_unique<QtScherm>(g);
        engine = std::make_unique<Engine>(g, *scherm, random);
        engine->main(dir.path());
        w = std::make_unique<MainWindow>(*engine, *scherm);
        w->laad();
        zetPositie();
    }

    // Four players mid-game: a complete orange group with houses and a hotel, a mortgaged
    // station, pawns on each side of the board and one in jail.
    void zetPositie() {
        Spel& s = g.spel;
        s.spelbezig = 1;
        s.ronde = 7;
        s.beurt = 2;
        s.aantalspelers = QStringLiteral("4");
        const char* namen[] = {"", "Anna", "Max", "Sophie", "Willem"};
        for (int p = 1; p <= 4; ++p) {
            s.spelernaam[size_t(p)] = QString::fromLatin1(namen[p]);
            s.spelerkleur[size_t(p)] = standaardKleur(p);
            s.spelergeld[size_t(p)] = 1500.0f - 180.0f * float(p);
        }
        s.spelerplek = {0, 7, 24, 0, 36};
        s.celbeurten[3] = 1;
        for (int sq : {17, 19, 20})
            s.eigenaar[size_t(sq)] = 1;
        s.huizen[17] = 3;
        s.huizen[19] = 3;
        s.huizen[20] = 5;
        s.eigenaar[6] = 2;
        s.hypotheek[6] = 1;
        s.eigenaar[38] = 3;
        s.eigenaar[40] = 4;
        s.eigenaar[29] = 2;
        w->sync();
    }

    QColor pixel(const QImage& img, QPointF bordPunt) {
        const QPointF pt = w->bord()->mapTo(w.get(), w->bord()->naarWidget(bordPunt).toPoint());
        const qreal dpr = img.devicePixelRatio();
        return img.pixelColor((pt * dpr).toPoint());
    }
};

TEST_P(BordPositie, MarksAtTwoWindowSizes) {
    for (QSize grootte : {QSize(900, 640), QSize(1400, 1000)}) {
        w->resize(grootte);
        w->show();
        w->sync();
        const QImage img = w->grab().toImage();
        // House 1 of square 17 is green, the hotel on 20 red, the mortgage bar on 6 grey.
        EXPECT_EQ(pixel(img, QRectF(huisRect(17, 1)).center()), QColor(0, 192, 0));
        EXPECT_EQ(pixel(img, QRectF(hotelRect(20)).center()), QColor(255, 0, 0));
        EXPECT_EQ(pixel(img, QRectF(hotelRect(6)).center()), QColor(128, 128, 128));
        // Player 2's pawn stands on 24 in its own colour.
        const QPoint pion = pionPlek(2, 24);
        const int32_t k = standaardKleur(2);
        EXPECT_EQ(pixel(img, QPointF(pion) + QPointF(6, 6)),
                  QColor(k & 0xFF, (k >> 8) & 0xFF, (k >> 16) & 0xFF));
        const QString map = qEnvironmentVariable("KAVELRIJ_SCREENSHOTS");
        if (!map.isEmpty()) {
            QDir().mkpath(map);
            img.save(QStringLiteral("%1/%2-%3x%4.png")
                         .arg(map, QString::fromLatin1(GetParam().naam))
                         .arg(grootte.width())
                         .arg(grootte.height()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, BordPositie,
                         ::testing::Values(Positie{1, 1, "nederland"}, Positie{2, 4, "uk"}),
                         [](const auto& geval) { return std::string(geval.param.naam); });

}  // namespace
