#include "ui/speelvlak.h"

#include "ui/bewaarstempel.h"
#include "ui/scorepaneel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QEvent>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPicture>
#include <QPushButton>
#include <QStyle>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kKolomAandeel = 0.56;  // the column's width, as a share of the board's
constexpr double kKolomExtra = 0.30;    // how much wider it may grow when the window is wide
constexpr int kMinKolom = 260;

constexpr char kBewaardKop[] = "Kavelrij kolomletters 1\n";
constexpr int kHashLengte = 32;  // SHA-256 of the letter size, see bewaarLetter

QString bewaardBestand(const QString& map) {
    return map + QStringLiteral("/kolomletters.bin");
}

// Numbers and texts of a key, as bytes: each number of a fixed width and each text with its
// length in front, so that no two keys read the same.
void voegToe(QByteArray& k, qint64 n) {
    const qsizetype eind = k.size();
    k.resize(eind + 4);
    qToLittleEndian(qint32(n), k.data() + eind);
}
void voegToe(QByteArray& k, const QString& s) {
    voegToe(k, s.size());
    const qsizetype eind = k.size();
    const qsizetype lengte = s.size() * qsizetype(sizeof(QChar));
    k.resize(eind + lengte);
    std::memcpy(k.data() + eind, s.constData(), size_t(lengte));
}
void voegToe(QByteArray& k, QSize m) {
    voegToe(k, m.width());
    voegToe(k, m.height());
}
void voegToe(QByteArray& k, const QMargins& m) {
    for (const int n : {m.left(), m.top(), m.right(), m.bottom()})
        voegToe(k, n);
}

// A font as a key has it, with what toString() leaves out and letters' widths hang on too: the
// hinting asked for, kerning, and the families tried after the first.
QString fontTekst(const QFont& f) {
    return f.toString() + u'/' + QString::number(int(f.hintingPreference())) + u'/' +
           QString::number(int(f.kerning())) + u'/' + f.families().join(u'/');
}

// Adds to `k` all that the size of `w` and everything in it can hang on while the program runs
// (what is fixed in the program is in its stamp). Only widgets whose sizes are known to come
// from these alone are described; for any other, false.
bool beschrijf(const QWidget* w, QByteArray& k) {
    // A style of its own would measure it otherwise than the rest.
    if (w->testAttribute(Qt::WA_SetStyle)) return false;
    const QMetaObject* soort = w->metaObject();
    voegToe(k, QString::fromLatin1(soort->className()));
    voegToe(k, w->objectName());
    // A hidden widget may keep its room, and then its content counts as well.
    voegToe(k, w->isHidden());
    const QSizePolicy b = w->sizePolicy();
    for (const int n : {int(b.horizontalPolicy()), int(b.verticalPolicy()), b.horizontalStretch(),
                        b.verticalStretch(), int(b.retainSizeWhenHidden()),
                        int(b.hasHeightForWidth()), int(b.hasWidthForHeight())})
        voegToe(k, n);
    voegToe(k, w->minimumSize());
    voegToe(k, w->maximumSize());
    voegToe(k, w->contentsMargins());
    voegToe(k, w->testAttribute(Qt::WA_SetFont) ? fontTekst(w->font()) : QString());
    voegToe(k, w->styleSheet());
    voegToe(k, int(w->layoutDirection()));
    const auto lijst = [&](const QFrame* f) {
        voegToe(k, f->frameStyle());
        voegToe(k, f->lineWidth());
        voegToe(k, f->midLineWidth());
    };
    const auto knop = [&](const QAbstractButton* a) {
        voegToe(k, a->text());
        voegToe(k, a->iconSize());
        return a->icon().isNull();
    };
    if (soort == &ScorePaneel::staticMetaObject) {
        voegToe(k, static_cast<const ScorePaneel*>(w)->maatInhoud());
    } else if (soort == &QLabel::staticMetaObject) {
        const auto* l = static_cast<const QLabel*>(w);
        if (!l->pixmap().isNull() || !l->picture().isNull() || l->movie()) return false;
        lijst(l);
        voegToe(k, l->text());
        for (const int n : {int(l->textFormat()), int(l->wordWrap()), l->margin(), l->indent(),
                            int(l->alignment())})
            voegToe(k, n);
    } else if (soort == &QPushButton::staticMetaObject) {
        const auto* p = static_cast<const QPushButton*>(w);
        if (!knop(p) || p->menu()) return false;
        for (const int n : {int(p->isFlat()), int(p->autoDefault()), int(p->isDefault())})
            voegToe(k, n);
    } else if (soort == &QCheckBox::staticMetaObject) {
        if (!knop(static_cast<const QCheckBox*>(w))) return false;
    } else if (soort == &QLineEdit::staticMetaObject) {
        const auto* e = static_cast<const QLineEdit*>(w);
        voegToe(k, e->text());
        voegToe(k, e->placeholderText());
        voegToe(k, e->textMargins());
        voegToe(k, int(e->hasFrame()));
        voegToe(k, int(e->alignment()));
    } else if (soort == &QFrame::staticMetaObject) {
        lijst(static_cast<const QFrame*>(w));
    } else if (soort != &QWidget::staticMetaObject) {
        return false;
    }
    const QLayout* l = w->layout();
    voegToe(k, l != nullptr);
    if (l) {
        voegToe(k, l->count());
        voegToe(k, l->spacing());
        voegToe(k, l->contentsMargins());
    }
    QList<const QWidget*> kinderen;
    for (const QObject* c : w->children())
        if (c->isWidgetType()) kinderen.append(static_cast<const QWidget*>(c));
    voegToe(k, kinderen.size());
    for (const QWidget* c : kinderen)
        if (!beschrijf(c, k)) return false;
    return true;
}

QByteArray hash(const QByteArray& b) {
    return QCryptographicHash::hash(b, QCryptographicHash::Sha256);
}

}  // namespace

Speelvlak::Speelvlak(QWidget* parent) : QWidget(parent) {}

void Speelvlak::zetBord(QWidget* bord) {
    bord_ = bord;
    bord_->setParent(this);
    indelen();
}

void Speelvlak::zetKolom(QWidget* kolom, std::function<void(int)> letters) {
    kolom_ = kolom;
    kolom_->setParent(this);
    letters_ = std::move(letters);
    letter_ = 0;
    indelen();
}

void Speelvlak::voegZijpaneelToe(QWidget* paneel, double aandeel) {
    paneel->setParent(this);
    paneel->installEventFilter(this);
    panelen_.push_back({paneel, aandeel});
    indelen();
}

int Speelvlak::kolomBreedte(int bord) {
    return std::max(kMinKolom, int(std::lround(bord * kKolomAandeel)));
}

int Speelvlak::kolomLetter(int bord) {
    // 13 px beside a board of 600 px: the size of a desktop's own buttons.
    return std::clamp(int(std::lround(bord * 13.0 / 600.0)), kMinLetter, 22);
}

QSize Speelvlak::sizeHint() const {
    const int bord = 640;
    int breed = 2 * kMarge + bord + kTussen + kolomBreedte(bord);
    for (const Zijpaneel& z : panelen_)
        if (!z.paneel->isHidden()) breed += kTussen + int(bord * z.aandeel);
    return {breed, 2 * kMarge + bord};
}

QSize Speelvlak::minimumSizeHint() const {
    // Side panels are left out: showing one makes the board smaller, never the window larger.
    return {2 * kMarge + kMinBord + kTussen + kolomBreedte(kMinBord), 2 * kMarge + kMinBord};
}

void Speelvlak::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    indelen();
}

void Speelvlak::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    indelen();
}

bool Speelvlak::eventFilter(QObject* o, QEvent* e) {
    // A side panel shown or hidden changes the share of the board; nothing else does.
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) indelen();
    return QWidget::eventFilter(o, e);
}

QSize Speelvlak::kolomMinimum(int px) {
    if (!kolom_) return {};
    if (letters_ && px != letter_) {
        letters_(px);
        letter_ = px;
        ++zettingen_;
    }
    const QLayout* l = kolom_->layout();
    return l ? l->totalMinimumSize() : kolom_->minimumSizeHint();
}

int Speelvlak::kiesLetter(int hoogste, int verwacht, QSize ruimte,
                          const std::function<QSize(int)>& meet) {
    hoogste = std::max(hoogste, kMinLetter);
    // Each size of letters tried makes faces and lays the column out anew, so few are tried:
    // the size expected and the one above it, and from a size too large a guess in proportion
    // to how much too large it was.
    int past = kMinLetter - 1;  // the largest size seen to fit
    int niet = hoogste + 1;     // the smallest size seen not to fit
    int laatst = 0;
    int volgende = std::clamp(verwacht + 1, kMinLetter, hoogste);
    while (past + 1 < niet) {
        laatst = volgende;
        const QSize m = meet(volgende);
        // The smallest letters are kept even when the column does not fit at them.
        if (volgende <= kMinLetter ||
            (m.width() <= ruimte.width() && m.height() <= ruimte.height())) {
            past = volgende;
            volgende = past + 1;
        } else {
            niet = volgende;
            double deel = 1;
            if (m.width() > ruimte.width())
                deel = std::min(deel, double(ruimte.width()) / m.width());
            if (m.height() > ruimte.height())
                deel = std::min(deel, double(ruimte.height()) / m.height());
            const int gok = std::clamp(int(std::floor(volgende * deel)), past + 1, niet - 1);
            // Above the guess first: when it does not fit, the guess is tried last and stays.
            volgende = std::min(gok + 1, niet - 1);
        }
        if (past + 1 < niet) volgende = std::clamp(volgende, past + 1, niet - 1);
    }
    if (laatst != past) meet(past);
    return past;
}

void Speelvlak::indelen() {
    if (bezig_ || !bord_) return;
    bezig_ = true;
    const int breed = width() - 2 * kMarge;
    const int hoog = height() - 2 * kMarge;

    double aandeel = 0;
    int tussen = kolom_ ? kTussen : 0;
    for (const Zijpaneel& z : panelen_) {
        if (z.paneel->isHidden()) continue;
        aandeel += z.aandeel;
        tussen += kTussen;
    }
    // The board is as large as the height allows, unless the width is short.
    int bord = hoog;
    const auto nodig = [&](int b) {
        return b + tussen + (kolom_ ? kolomBreedte(b) : 0) + int(b * aandeel);
    };
    if (nodig(bord) > breed) {
        bord = int((breed - tussen) / (1 + kKolomAandeel + aandeel));
        while (bord > 1 && nodig(bord) > breed)
            --bord;
    }
    bord = std::max(1, bord);
    int kolom = kolom_ ? kolomBreedte(bord) : 0;
    int over = std::max(0, breed - nodig(bord));
    const int groei = std::min(over, int(bord * kKolomExtra));
    kolom += groei;
    over -= groei;

    int x = kMarge + over / 2;
    const int y = kMarge + std::max(0, hoog - bord) / 2;
    bord_->setGeometry(x, y, bord, bord);
    x += bord + kTussen;
    if (kolom_) {
        kolom_->setGeometry(x, y, kolom, bord);
        x += kolom + kTussen;
        // Only once the play area shows: before that it passes through sizes nobody sees, and
        // each size of letters tried makes its faces, about a millisecond apiece.
        if (letters_ && isVisible()) kiesKolomLetter(bord, kolom);
    }
    for (const Zijpaneel& z : panelen_) {
        if (z.paneel->isHidden()) continue;
        const int w = int(bord * z.aandeel);
        z.paneel->setGeometry(x, y, w, bord);
        x += w + kTussen;
    }
    bezig_ = false;
}

void Speelvlak::kiesKolomLetter(int bord, int kolom) {
    const QSize ruimte(kolom, bord);
    const int hoogste = kolomLetter(bord);
    // The first letters of a run may be the ones a run before chose from all the same things;
    // the key is taken before anything is measured, as it was then.
    QByteArray sleutel;
    if (letter_ <= 0 && !bewaarmap_.isEmpty()) sleutel = letterSleutel(ruimte);
    if (!sleutel.isEmpty()) {
        const int px = leesBewaardeLetter(sleutel);
        if (px >= kMinLetter && px <= std::max(hoogste, kMinLetter)) {
            // They are measured all the same, which they must be to be shown; should they not
            // fit after all, they are chosen anew.
            const QSize m = kolomMinimum(px);
            if (px <= kMinLetter || (m.width() <= kolom && m.height() <= bord)) return;
        }
    }
    // The largest letters at which the column still fits next to the board; most often the
    // size it has. The first time, a guess from how large the column is at the letters it was
    // made with, which need no new faces.
    int verwacht = letter_;
    if (verwacht <= 0) {
        const QLayout* l = kolom_->layout();
        const QSize m = l ? l->totalMinimumSize() : kolom_->minimumSizeHint();
        double deel = 1;
        if (m.width() > 0) deel = std::min(deel, double(kolom) / m.width());
        if (m.height() > 0) deel = std::min(deel, double(bord) / m.height());
        verwacht = int(std::floor(QFontInfo(kolom_->font()).pixelSize() * deel));
    }
    const int px = kiesLetter(hoogste, verwacht, ruimte, [this](int p) { return kolomMinimum(p); });
    if (!sleutel.isEmpty()) bewaarLetter(sleutel, px);
}

void Speelvlak::zetBewaarmap(const QString& map) {
    bewaarmap_ = map;
    bewaardeLetter_ = 0;
}

QByteArray Speelvlak::letterSleutel(QSize ruimte) const {
    if (!kolom_) return {};
    QByteArray k;
    k.reserve(1 << 14);
    voegToe(k, ruimte);
    voegToe(k, kolomLetter(ruimte.height()));
    // The letters are made from the window's font; the style and the screen decide the room
    // round the words.
    voegToe(k, fontTekst(QApplication::font()));
    voegToe(k, fontTekst(font()));
    voegToe(k, style()->name());
    // Style sheets reach the column from every widget round it.
    voegToe(k, qApp->styleSheet());
    for (const QWidget* w = this; w; w = w->parentWidget())
        voegToe(k, w->styleSheet());
    voegToe(k, int(QGuiApplication::layoutDirection()));
    voegToe(k, QString::number(devicePixelRatioF(), 'g', 17));
    voegToe(k, logicalDpiX());
    voegToe(k, logicalDpiY());
    const QByteArray stempel = bewaarStempel();
    voegToe(k, stempel.size());
    k += stempel;
    if (!beschrijf(kolom_, k)) return {};
    return k;
}

int Speelvlak::leesBewaardeLetter(const QByteArray& sleutel) {
    // Anything amiss (no file, other things chosen from, a short or damaged file) and the
    // letters are chosen as ever.
    bewaardeLetter_ = 0;
    QFile f(bewaardBestand(bewaarmap_));
    if (!openBewaard(f, kBewaardKop, sleutel)) return 0;
    const QByteArray rest = f.read(4 + kHashLengte + 1);
    if (rest.size() != 4 + kHashLengte) return 0;
    const QByteArray px = rest.first(4);
    if (hash(px) != rest.last(kHashLengte)) return 0;
    bewaardeLetter_ = qFromLittleEndian<qint32>(px.constData());
    return bewaardeLetter_;
}

void Speelvlak::bewaarLetter(const QByteArray& sleutel, int px) {
    // What is there already need not be written again.
    if (px == bewaardeLetter_) return;
    // The key is read back whole and compared with the one worked out then, so only the size
    // after it needs a hash of its own to tell a damaged number from a size.
    uchar n[4];
    qToLittleEndian(qint32(px), n);
    const QByteArray grootte(reinterpret_cast<const char*>(n), 4);
    // Only the next start is the quicker for it: a folder that cannot be written costs nothing
    // but that, and the file there stays as it was.
    if (schrijfBewaard(bewaardBestand(bewaarmap_), kBewaardKop, sleutel, {grootte, hash(grootte)}))
        bewaardeLetter_ = px;
}
