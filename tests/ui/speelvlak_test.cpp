#include "ui/speelvlak.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// A play area with a column such as the window's: a title, rows of buttons that grow with the
// letters, a hidden button that keeps its room, a tick box and a money box. Its letters are
// bounded by the board's height, so the size above them is one a first choice has to prove.
struct Vlak {
    Speelvlak vlak;
    QWidget* bord = new QWidget;
    QWidget* kolom = new QWidget;
    QLabel* titel = new QLabel(QStringLiteral("Stand"), kolom);
    std::vector<QPushButton*> knoppen;
    QPushButton* verborgen = new QPushButton(QStringLiteral("Verborgen knop"), kolom);

    Vlak(const QString& map, QSize maat) {
        auto* rij = new QVBoxLayout(kolom);
        rij->setContentsMargins(0, 0, 0, 0);
        rij->addWidget(titel);
        for (const char* tekst :
             {"Gooi de stenen", "Koop", "Volgende speler", "Stoppen", "Hypotheek", "Aflossen",
              "Huis kopen", "Huis verkopen", "Volgend voorstel", "Annuleren", "Ruil voorstellen"}) {
            auto* b = new QPushButton(QString::fromLatin1(tekst), kolom);
            rij->addWidget(b);
            knoppen.push_back(b);
        }
        QSizePolicy beleid = verborgen->sizePolicy();
        beleid.setRetainSizeWhenHidden(true);
        verborgen->setSizePolicy(beleid);
        verborgen->hide();
        rij->addWidget(verborgen);
        rij->addWidget(new QCheckBox(QStringLiteral("Ruilen"), kolom));
        rij->addWidget(new QLineEdit(kolom));
        rij->addStretch(1);
        vlak.zetBord(bord);
        vlak.zetKolom(kolom, [this](int px) {
            QFont f = vlak.font();
            f.setPixelSize(px);
            kolom->setFont(f);
            for (QPushButton* b : knoppen) {
                b->setMinimumHeight(0);
                b->setMinimumHeight(std::max(px * 4, b->minimumSizeHint().height()));
            }
        });
        vlak.zetBewaarmap(map);
        vlak.resize(maat);
    }
};

// The column's letters as they were always chosen: down from the board's size one at a time
// until the column fits, and the smallest size when none does.
int stapVoorStap(Vlak& v) {
    const int hoogte = v.bord->height();
    int px = std::max(Speelvlak::kolomLetter(hoogte), Speelvlak::kMinLetter);
    for (;; --px) {
        const QSize m = v.vlak.kolomMinimum(px);
        if (px <= Speelvlak::kMinLetter) break;
        if (m.width() <= v.kolom->width() && m.height() <= hoogte) break;
    }
    return px;
}

struct Start {
    int px = 0, zettingen = 0, stap = 0, hoogste = 0;
};

// One start: a play area made anew, changed by `zet`, shown.
Start start(const QString& map, QSize maat, const std::function<void(Vlak&)>& zet = {}) {
    Vlak v(map, maat);
    if (zet) zet(v);
    v.vlak.show();
    QApplication::processEvents();
    Start s;
    s.px = v.vlak.letterPixels();
    s.zettingen = v.vlak.letterzettingen();
    s.hoogste = Speelvlak::kolomLetter(v.bord->height());
    s.stap = stapVoorStap(v);
    return s;
}

QByteArray inhoud(const QString& bestand) {
    QFile f(bestand);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schrijf(const QString& bestand, const QByteArray& b) {
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

const QSize kMaat(820, 520);

class KeptLetters : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(map.isValid());
        eerst = start(map.path(), kMaat);
        // Without this the size above the letters would need no proof at all.
        ASSERT_LT(eerst.px, eerst.hoogste);
        ASSERT_EQ(eerst.px, eerst.stap);
        ASSERT_GE(eerst.zettingen, 2);
        goed = inhoud(bestand());
        ASSERT_FALSE(goed.isEmpty());
    }
    QString bestand() const { return map.path() + QStringLiteral("/kolomletters.bin"); }

    QTemporaryDir map;
    Start eerst;
    QByteArray goed;
};

TEST_F(KeptLetters, AreMeasuredAloneAtTheNextStartAndTheFileIsLeftAsItWas) {
    // Set back in time, so that a file written again would show.
    const QDateTime vroeger = QDateTime::currentDateTime().addDays(-3);
    {
        QFile f(bestand());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(vroeger, QFileDevice::FileModificationTime));
    }
    for (int keer = 0; keer < 2; ++keer) {
        const Start weer = start(map.path(), kMaat);
        EXPECT_EQ(weer.px, eerst.px);
        EXPECT_EQ(weer.stap, eerst.px);
        EXPECT_EQ(weer.zettingen, 1);
    }
    EXPECT_EQ(QFileInfo(bestand()).lastModified(), vroeger);
    EXPECT_EQ(inhoud(bestand()), goed);
    // Without a folder nothing is kept or looked for.
    const Start zonder = start(QString(), kMaat);
    EXPECT_EQ(zonder.px, eerst.px);
    EXPECT_GE(zonder.zettingen, 2);
}

TEST_F(KeptLetters, AreChosenAnewAndKeptAfterAnyChangeOfWhatTheyHangOn) {
    const QFont font = QApplication::font();
    struct Verandering {
        const char* wat;
        QSize maat;
        std::function<void(Vlak&)> zet;
    };
    const Verandering veranderingen[] = {
        {"a taller room", kMaat + QSize(0, 60), {}},
        {"a narrower room", QSize(700, kMaat.height()), {}},
        {"a caption", kMaat,
         [](Vlak& v) { v.knoppen[2]->setText(QStringLiteral("Volgende speler aan de beurt")); }},
        {"the title", kMaat,
         [](Vlak& v) { v.titel->setText(QStringLiteral("Stand na ronde 12")); }},
        {"a hidden caption that keeps its room", kMaat,
         [](Vlak& v) { v.verborgen->setText(QStringLiteral("Een verborgen knop die breed is")); }},
        {"a button hidden", kMaat, [](Vlak& v) { v.knoppen[5]->hide(); }},
        {"the window's font", kMaat,
         [&](Vlak& v) {
             QFont vet = font;
             vet.setBold(true);
             v.vlak.setFont(vet);
         }},
        {"the hinting the window's font asks for", kMaat,
         [&](Vlak& v) {
             QFont f = font;
             f.setHintingPreference(QFont::PreferNoHinting);
             v.vlak.setFont(f);
         }},
        {"kerning", kMaat,
         [&](Vlak& v) {
             QFont f = font;
             f.setKerning(!f.kerning());
             v.vlak.setFont(f);
         }},
    };
    for (const Verandering& v : veranderingen) {
        SCOPED_TRACE(v.wat);
        const Start anders = start(map.path(), v.maat, v.zet);
        EXPECT_EQ(anders.px, anders.stap);
        ASSERT_LT(anders.px, anders.hoogste);
        EXPECT_GE(anders.zettingen, 2);
        const Start andersWeer = start(map.path(), v.maat, v.zet);
        EXPECT_EQ(andersWeer.px, anders.px);
        EXPECT_EQ(andersWeer.stap, anders.px);
        EXPECT_EQ(andersWeer.zettingen, 1);
        // Back as it was: the letters kept are those of the change.
        const Start terug = start(map.path(), kMaat);
        EXPECT_EQ(terug.px, eerst.px);
        EXPECT_GE(terug.zettingen, 2);
        EXPECT_EQ(inhoud(bestand()), goed);
    }
}

TEST_F(KeptLetters, AreNeverTrustedForAColumnHoldingAWidgetTheyCannotDescribe) {
    const auto spin = [](Vlak& v) { v.kolom->layout()->addWidget(new QSpinBox(v.kolom)); };
    for (int keer = 0; keer < 2; ++keer) {
        const Start s = start(map.path(), kMaat, spin);
        EXPECT_EQ(s.px, s.stap);
        EXPECT_GE(s.zettingen, 2);
    }
    // What was kept for the column without it stays.
    EXPECT_EQ(inhoud(bestand()), goed);
    EXPECT_EQ(start(map.path(), kMaat).zettingen, 1);
}

TEST_F(KeptLetters, FromADamagedFileAreChosenAsEverAndKeptAnew) {
    // The size lies just before its hash, at the end of the file.
    const qsizetype grootte = goed.size() - 32 - 4;
    const auto metGrootte = [&](int px, bool hashErbij) {
        QByteArray b = goed;
        uchar n[4];
        qToLittleEndian(qint32(px), n);
        const QByteArray nieuw(reinterpret_cast<const char*>(n), 4);
        b.replace(grootte, 4, nieuw);
        if (hashErbij)
            b.replace(b.size() - 32, 32,
                      QCryptographicHash::hash(nieuw, QCryptographicHash::Sha256));
        return b;
    };
    QByteArray sleutelOm = goed;
    sleutelOm[40] = char(sleutelOm[40] ^ 0x55);
    const struct {
        const char* wat;
        QByteArray b;
    } schade[] = {
        {"half", goed.left(goed.size() / 2)},
        {"the head only", goed.left(10)},
        {"empty", QByteArray()},
        {"a byte of the key", sleutelOm},
        {"a byte more", goed + QByteArray("x")},
        {"the size without its hash", metGrootte(eerst.px - 1, false)},
        // Well made, but a size at which the column does not fit: measured, then chosen anew.
        {"a size too large", metGrootte(eerst.hoogste, true)},
        {"a size out of range", metGrootte(1000, true)},
    };
    for (const auto& s : schade) {
        SCOPED_TRACE(s.wat);
        schrijf(bestand(), s.b);
        const Start na = start(map.path(), kMaat);
        EXPECT_EQ(na.px, eerst.px);
        EXPECT_EQ(na.stap, eerst.px);
        EXPECT_GE(na.zettingen, 2);
        EXPECT_EQ(inhoud(bestand()), goed);
        EXPECT_EQ(start(map.path(), kMaat).zettingen, 1);
    }
}

TEST_F(KeptLetters, CostOnlySpeedWhenTheirFolderCannotBeMade) {
    // A file stands where the folder should be made.
    const QString geenMap = bestand() + QStringLiteral("/binnen");
    for (int keer = 0; keer < 2; ++keer) {
        const Start s = start(geenMap, kMaat);
        EXPECT_EQ(s.px, eerst.px);
        EXPECT_GE(s.zettingen, 2);
    }
    EXPECT_EQ(inhoud(bestand()), goed);
}

}  // namespace
