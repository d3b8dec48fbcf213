#include "passing/tafel.h"
#include "state/game.h"
#include "support/bordspel.h"
#include "text/boodschap.h"
#include "ui/bordschrift.h"
#include "ui/bordtekening.h"
#include "ui/bordview.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

// No text on the board may be smaller than this many screen pixels at the window's first size.
constexpr double kMinSchermPixels = 7.5;

// A paint device that draws nothing and notes every piece of text with the size it reaches the
// screen at: the font's pixel size times the painter's scale.
class TekstTeller : public QPaintEngine {
  public:
    TekstTeller() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& st) override {
        if (st.state() & QPaintEngine::DirtyTransform) transform_ = st.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawTextItem(const QPointF&, const QTextItem& t) override {
        const double schaal = std::sqrt(std::abs(transform_.determinant()));
        const double px =
            t.font().pixelSize() > 0 ? t.font().pixelSize() : t.font().pointSizeF() * 96.0 / 72.0;
        teksten.push_back(
            {t.text(), px * schaal, t.font().pixelSize(), t.font().weight(), t.width() * schaal});
    }
    Type type() const override { return QPaintEngine::User; }

    struct Tekst {
        QString tekst;
        double pixels;   // as it reaches the screen
        int fontpixels;  // of the face it was drawn in
        int weight;
        double breedte;  // as drawn, in the painter's pixels
    };
    std::vector<Tekst> teksten;

  private:
    QTransform transform_;
};

class Doek : public QPaintDevice {
  public:
    QPaintEngine* paintEngine() const override { return &teller; }
    mutable TekstTeller teller;

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
            case PdmHeight:
                return 4000;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return 256;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            default:
                return 0;
        }
    }
};

TEST(Bordtekst, NothingOnTheBoardIsTooSmallToReadAtTheFirstWindowSize) {
    Tafel t;
    t.start();
    // Screen pixels per board pixel, as the window opened.
    const double schaal = t.w->bord()->schaal() * t.w->bord()->devicePixelRatioF();
    for (int taal : {1, 2}) {
        for (int variant = 1; variant <= 4; ++variant) {
            SCOPED_TRACE(
                QStringLiteral("language %1, board %2").arg(taal).arg(variant).toStdString());
            Game g;
            zetTaal(g, taal);
            zetBord(g, variant);
            Doek doek;
            {
                QPainter p(&doek);
                p.scale(schaal, schaal);
                tekenBord(p, g);
            }
            ASSERT_GT(doek.teller.teksten.size(), 20u);
            for (const auto& tekst : doek.teller.teksten)
                EXPECT_GE(tekst.pixels, kMinSchermPixels) << tekst.tekst.toStdString();
        }
    }
}

// The fitting measures every text in the face that draws it, so a text that fits is exactly as
// wide on the screen as it was measured; and each weight has one face for all of its sizes.
TEST(Bordtekst, TextsAreDrawnAsWideAsTheyWereMeasuredInOneFacePerWeight) {
    for (int taal : {1, 2}) {
        for (int variant : {1, 2, 4, 6}) {
            SCOPED_TRACE(
                QStringLiteral("language %1, board %2").arg(taal).arg(variant).toStdString());
            Game g;
            zetTaal(g, taal);
            zetBord(g, variant);
            Doek doek;
            {
                QPainter p(&doek);
                tekenBord(p, g);
            }
            std::map<int, int> face;  // weight -> font pixels
            std::set<double> maten;
            for (const auto& t : doek.teller.teksten) {
                SCOPED_TRACE(t.tekst.toStdString());
                EXPECT_NEAR(t.breedte, bordBreedte(t.tekst, t.pixels, t.weight), 1e-6);
                const auto [plek, nieuw] = face.emplace(t.weight, t.fontpixels);
                EXPECT_EQ(plek->second, t.fontpixels);
                maten.insert(t.pixels);
            }
            // The board does set its texts in several sizes.
            EXPECT_GE(maten.size(), 4u);
        }
    }
}

TEST(Bordtekst, LongNamesWrapOrShrinkWordByWordAndStayInTheirSquare) {
    struct {
        const char* naam;
        int regels;        // lines expected
        bool allesGelijk;  // every line at the size asked
    } const gevallen[] = {
        {"Nieuwe Rijn", 2, true},
        {"Kalverstraat", 2, true},
        {"Electriciteitsbedrijf", 3, false},
        {"Gent-Sint-Pieters", 3, true},
        {"Utrecht Centraal", 2, true},
        {"Kans", 1, true},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.naam);
        const auto regels =
            woordRegels(QString::fromUtf8(c.naam), 39, 8.5, kMinBordTekst, QFont::DemiBold);
        EXPECT_LE(int(regels.size()), c.regels);
        bool gelijk = true;
        for (const Regel& r : regels) {
            EXPECT_GE(r.pixels, kMinBordTekst) << r.tekst.toStdString();
            EXPECT_LE(bordBreedte(r.tekst, r.pixels, QFont::DemiBold), 39) << r.tekst.toStdString();
            gelijk = gelijk && r.pixels == 8.5;
        }
        if (c.allesGelijk) {
            EXPECT_TRUE(gelijk);
        }
        // Only a word too long for the line is set smaller; a short word beside it is not.
        QStringList samen;
        for (const Regel& r : regels)
            samen << r.tekst;
        EXPECT_EQ(samen.join(QString()).remove(u' ').remove(u'-'),
                  QString::fromUtf8(c.naam).remove(u' ').remove(u'-'));
    }
    // "Nieuwe Electriciteitsbedrijf": "Nieuwe" keeps the size, the long word alone shrinks.
    const auto regels = woordRegels(QStringLiteral("Nieuwe Electriciteitsbedrijf"), 39, 8.5,
                                    kMinBordTekst, QFont::DemiBold);
    ASSERT_GE(regels.size(), 2u);
    EXPECT_EQ(regels[0].tekst, "Nieuwe");
    EXPECT_EQ(regels[0].pixels, 8.5);
}

}  // namespace

namespace {

std::vector<QString> getekendeTeksten(QWidget* w) {
    Doek doek;
    w->render(&doek);
    std::vector<QString> uit;
    for (const auto& t : doek.teller.teksten)
        uit.push_back(t.tekst);
    return uit;
}

bool heeft(const std::vector<QString>& teksten, const QString& t) {
    return std::find(teksten.begin(), teksten.end(), t) != teksten.end();
}

TEST(Bordtekst, ThePotLiesOnFreeParkingWhileThePotRuleIsOn) {
    Tafel t;
    t.start();
    t.nieuwSpel();
    Spel& sp = t.g.spel;
    sp.potgeld = 1500;
    const QString bedrag = geldtekst(t.g, 1500);
    sp.metpot = 0;
    t.w->sync();
    EXPECT_FALSE(heeft(getekendeTeksten(t.w->bord()), bedrag));
    sp.metpot = 1;
    t.w->sync();
    EXPECT_TRUE(heeft(getekendeTeksten(t.w->bord()), bedrag));
    bewaarSchermafdrukVoorScherm(*t.w, QStringLiteral("pot.png"));
}

}  // namespace
