#include "ui/scorepaneel.h"

#include "engine/standrijen.h"
#include "state/game.h"
#include "ui/kleur.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace {

const QColor kBeurtGrijs(192, 192, 192);

void zetAchtergrond(QWidget* w, const QColor& kleur) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kleur);
    pal.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(pal);
}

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
    const int hoogte = fontMetrics().height() + 8;
    for (int p = 1; p <= 6; ++p) {
        Rij& r = rijen_[size_t(p)];
        r.kleur = new QFrame(this);
        r.kleur->setFrameStyle(QFrame::Box | QFrame::Plain);
        r.kleur->setFixedSize(14, 14);
        r.kleur->setAutoFillBackground(true);
        QSizePolicy beleid = r.kleur->sizePolicy();
        beleid.setRetainSizeWhenHidden(true);  // the name boxes stay in line
        r.kleur->setSizePolicy(beleid);
        r.naam = maakHok(this, Qt::AlignLeft);
        r.geld = maakHok(this, Qt::AlignRight);
        r.naam->setMinimumWidth(fontMetrics().averageCharWidth() * 16);
        r.geld->setMinimumWidth(fontMetrics().averageCharWidth() * 12);
        r.naam->setFixedHeight(hoogte);
        r.geld->setFixedHeight(hoogte);
        raster->addWidget(r.kleur, p - 1, 0, Qt::AlignCenter);
        raster->addWidget(r.naam, p - 1, 1);
        raster->addWidget(r.geld, p - 1, 2);
    }
    raster->setColumnStretch(1, 3);
    raster->setColumnStretch(2, 2);
    raster->setRowStretch(6, 1);
    vernieuw();
}

void ScorePaneel::vernieuw() {
    const auto stand = standrijen(*game_);
    for (int p = 1; p <= 6; ++p) {
        const StandRij& s = stand[size_t(p)];
        Rij& r = rijen_[size_t(p)];
        r.kleur->setVisible(s.kleurZichtbaar);
        zetAchtergrond(r.kleur, kleurVan(s.kleur));
        r.naam->setText(s.naam);
        r.geld->setText(s.geld);
        zetAchtergrond(r.naam, s.aanDeBeurt ? kBeurtGrijs : QColor(Qt::white));
    }
}
