/*
 * Shows the players' standing as a six-row grid, one row per player numbered 1 to 6; slot 0 of
 * rijen_ is never used. Each row holds a colour square, a name box and a cash box. maten sizes all
 * of them from the font and runs again on every font change. vernieuw fills the rows from
 * standrijen and the accessibility texts. maatInhoud gives a text that changes whenever the shown
 * squares or words do.
 */
#include "ui/scorepaneel.h"

#include "engine/standrijen.h"
#include "engine/toegankelijkheid.h"
#include "state/game.h"
#include "ui/kleur.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace {

// Background of the name box of the player whose turn it is.
const QColor kBeurtGrijs(192, 192, 192);

// Black text goes with every background so the words stay readable; the colour only shows on
// widgets that fill their background.
void zetAchtergrond(QWidget* w, const QColor& kleur) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kleur);
    pal.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(pal);
}

// Plain text, so a name is never read as markup.
QLabel* maakHok(QWidget* ouder, Qt::Alignment uitlijning) {
    auto* l = new QLabel(ouder);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAutoFillBackground(true);
    l->setAlignment(uitlijning | Qt::AlignVCenter);
    l->setMargin(2);
    l->setTextFormat(Qt::PlainText);
    zetAchtergrond(l, Qt::white);
    return l;
}

}  // namespace

ScorePaneel::ScorePaneel(const Game* game, QWidget* parent) : QWidget(parent), game_(game) {
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setHorizontalSpacing(6);
    raster->setVerticalSpacing(4);
    // Player p sits in grid row p-1.
    for (int p = 1; p <= 6; ++p) {
        Rij& r = rijen_[size_t(p)];
        r.kleur = new QFrame(this);
        r.kleur->setFrameStyle(QFrame::Box | QFrame::Plain);
        r.kleur->setAutoFillBackground(true);
        QSizePolicy beleid = r.kleur->sizePolicy();
        beleid.setRetainSizeWhenHidden(true);  // the name boxes stay in line
        r.kleur->setSizePolicy(beleid);
        r.naam = maakHok(this, Qt::AlignLeft);
        r.geld = maakHok(this, Qt::AlignRight);
        raster->addWidget(r.kleur, p - 1, 0, Qt::AlignCenter);
        raster->addWidget(r.naam, p - 1, 1);
        raster->addWidget(r.geld, p - 1, 2);
    }
    // Extra width goes 3:2 to names and cash; the empty row below the last player takes the extra
    // height, keeping the rows at the top.
    raster->setColumnStretch(1, 3);
    raster->setColumnStretch(2, 2);
    raster->setRowStretch(6, 1);
    maten();
    vernieuw();
}

void ScorePaneel::maten() {
    // Everything follows the letters, which follow the board.
    const QFontMetrics fm = fontMetrics();
    // A 16 px font gives 20 px boxes and a 24 px one 30 px.
    const int hoogte = fm.height() + std::max(4, fm.height() / 4);
    const int vierkant = std::max(8, fm.height());
    for (int p = 1; p <= 6; ++p) {
        Rij& r = rijen_[size_t(p)];
        r.kleur->setFixedSize(vierkant, vierkant);
        r.naam->setMinimumWidth(fm.averageCharWidth() * 12);
        r.geld->setMinimumWidth(fm.averageCharWidth() * 9);
        r.naam->setFixedHeight(hoogte);
        r.geld->setFixedHeight(hoogte);
    }
    if (auto* raster = qobject_cast<QGridLayout*>(layout()))
        raster->setVerticalSpacing(std::max(2, fm.height() / 5));
}

QString ScorePaneel::maatInhoud() const {
    QString s;
    // Player 1 shown, named "Ann" with cash "12", gives "1+3:Ann2:12".
    for (int p = 1; p <= 6; ++p) {
        const Rij& r = rijen_[size_t(p)];
        // Each text with its length in front, so no text can pass for two.
        s += QString::number(p) + (r.kleur->isHidden() ? u'-' : u'+') +
             QString::number(r.naam->text().size()) + u':' + r.naam->text() +
             QString::number(r.geld->text().size()) + u':' + r.geld->text() + u'\n';
    }
    return s;
}

void ScorePaneel::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) maten();
}

void ScorePaneel::vernieuw() {
    // Indexed by player, 1 to 6, as rijen_ is.
    const auto stand = standrijen(*game_);
    const Toegankelijkheidsteksten t = toegankelijkheidsteksten(*game_);
    for (int p = 1; p <= 6; ++p) {
        const StandRij& s = stand[size_t(p)];
        Rij& r = rijen_[size_t(p)];
        r.kleur->setVisible(s.kleurZichtbaar);
        // The colour is set even while the square is hidden, so it is right once it shows again.
        zetAchtergrond(r.kleur, kleurVan(s.kleur));
        r.naam->setText(s.naam);
        r.geld->setText(s.geld);
        // What a screen reader calls the boxes that have no words, or none yet.
        const QString kleurnaam = s.naam.isEmpty() ? t.leeg : t.kleur.arg(s.naam);
        if (r.kleur->accessibleName() != kleurnaam) r.kleur->setAccessibleName(kleurnaam);
        // A filled name box gets no name of its own, leaving it to be read by its text.
        const QString naamnaam = s.naam.isEmpty() ? t.leeg : QString();
        if (r.naam->accessibleName() != naamnaam) r.naam->setAccessibleName(naamnaam);
        const QString geldnaam =
            s.naam.isEmpty() ? t.leeg : t.geld.arg(s.naam) + QStringLiteral(": ") + s.geld;
        if (r.geld->accessibleName() != geldnaam) r.geld->setAccessibleName(geldnaam);
        zetAchtergrond(r.naam, s.aanDeBeurt ? kBeurtGrijs : QColor(Qt::white));
    }
}
