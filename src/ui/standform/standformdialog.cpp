/*
 * Builds the score window from a Standform model once: a grid with a row per player, the model's
 * labels, a box of house-rule checkboxes and a close button. Only the rule checkboxes talk back to
 * the model, and after each click all boxes are set again from the model, so a click the model
 * does not take shows no change. The layout fixes the window's size. toonStandform runs the dialog
 * modally and then marks the model closed, however the window ended.
 */
#include "ui/standform/standformdialog.h"

#include "property/standform.h"
#include "ui/kleur.h"
#include "ui/sluitknop.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A sunken horizontal rule, used between player rows and between sections.
QFrame* lijn(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

}  // namespace

StandformDialog::StandformDialog(Standform& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(model.venstertitel);
    auto* layout = new QVBoxLayout(this);

    // The table: place, colour, name, then four amounts aligned on the right.
    auto* tabel = new QGridLayout;
    tabel->setHorizontalSpacing(14);
    tabel->setVerticalSpacing(4);
    QFont vet = font();
    vet.setBold(true);
    // Headings 1 to 5 go in grid columns 2 to 6; the place and colour columns (0 and 1) have none
    // and kop[0] is not used. The name heading is left-aligned, the amounts right-aligned.
    for (int k = 1; k <= 5; ++k) {
        auto* kop = new QLabel(model.kop[size_t(k)], this);
        kop->setFont(vet);
        kop->setAlignment(k == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                 : Qt::AlignRight | Qt::AlignVCenter);
        tabel->addWidget(kop, 0, k + 1);
    }
    tabel->addWidget(lijn(this), 1, 0, 1, 7);
    int rij = 2;
    // Players are counted from 1, so player p lands in grid row 2p, with a rule in the row between
    // two players and none after the last; for three players the rows are 2, 4 and 6.
    for (int p = 1; p <= model.aantalRijen; ++p) {
        const Standform::Rij& r = model.rijen[size_t(p)];
        auto* plaats = new QLabel(QStringLiteral("%1.").arg(r.plaats), this);
        plaats->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tabel->addWidget(plaats, rij, 0);
        auto* kleurt = new QLabel(this);
        // A 16 px square filled with the player's colour through the palette's window colour.
        kleurt->setFixedSize(16, 16);
        kleurt->setAutoFillBackground(true);
        kleurt->setFrameShape(QFrame::Box);
        QPalette pal = kleurt->palette();
        pal.setColor(QPalette::Window, kleurVan(r.kleur));
        kleurt->setPalette(pal);
        tabel->addWidget(kleurt, rij, 1);
        // The empty first entry makes teksten[k] line up with heading k.
        const QString teksten[6] = {{}, r.naam, r.geld, r.straten, r.gebouwen, r.totaal};
        for (int k = 1; k <= 5; ++k) {
            auto* cel = new QLabel(teksten[k], this);
            cel->setAlignment(k == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                     : Qt::AlignRight | Qt::AlignVCenter);
            if (k == 5) cel->setFont(vet);
            cel->setTextInteractionFlags(Qt::NoTextInteraction);
            // Kept so cel() can reach a player's cells later; row 0 and column 0 of cellen_ stay
            // null.
            cellen_[size_t(p)][size_t(k)] = cel;
            tabel->addWidget(cel, rij, k + 1);
        }
        ++rij;
        if (p < model.aantalRijen) tabel->addWidget(lijn(this), rij++, 0, 1, 7);
    }
    // The name column takes any spare width.
    tabel->setColumnStretch(2, 1);
    layout->addLayout(tabel);
    layout->addWidget(lijn(this));

    auto* label10 = new QLabel(model.label10, this);
    layout->addWidget(label10);
    label7_ = new QLabel(model.label7, this);
    // Shown or hidden once, from the model as it is when the window opens.
    label7_->setVisible(model.potZichtbaar);
    layout->addWidget(label7_);
    auto* voorraad = new QHBoxLayout;
    label8_ = new QLabel(model.label8, this);
    label9_ = new QLabel(model.label9, this);
    label8_->setVisible(model.voorraadZichtbaar);
    label9_->setVisible(model.voorraadZichtbaar);
    voorraad->addWidget(label8_);
    voorraad->addSpacing(24);
    voorraad->addWidget(label9_);
    voorraad->addStretch(1);
    layout->addLayout(voorraad);

    // The house rules of the running game in two columns; they cannot be changed here.
    auto* regelvak = new QGroupBox(this);
    auto* kolommen = new QGridLayout(regelvak);
    for (size_t i = 0; i < model.regels.size(); ++i) {
        const Standform::Regel& r = model.regels[i];
        auto* box = new QCheckBox(r.caption, regelvak);
        box->setFocusPolicy(Qt::NoFocus);
        regels_[i] = box;
        // Rules with rij up to 4 go in the left column at grid row i, the others in the right
        // column at row i - 4; the sixth rule (i = 5) with rij 6 goes to row 1 on the right.
        const bool links = r.rij <= 4;
        kolommen->addWidget(box, links ? int(i) : int(i) - 4, links ? 0 : 1);
        // clicked fires only for the user, not for setChecked, so zetRegels refreshing the boxes
        // never sends the model another click.
        connect(box, &QCheckBox::clicked, this, [this] {
            model_.regelClick();
            zetRegels();
        });
    }
    layout->addWidget(regelvak);
    zetRegels();

    command1_ = voegSluitknopToe(this, layout, model.command1, [this] { model_.command1Click(); });
    // The window takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* StandformDialog::cel(int speler, int kolom) const {
    // Outside players 1 to 6 and columns 1 to 5 the answer is null rather than an out-of-range
    // read.
    if (speler < 1 || speler > 6 || kolom < 1 || kolom > 5) return nullptr;
    return cellen_[size_t(speler)][size_t(kolom)];
}

void StandformDialog::zetRegels() {
    for (size_t i = 0; i < model_.regels.size(); ++i) {
        regels_[i]->setChecked(model_.regels[i].aangevinkt);
        regels_[i]->setEnabled(model_.regels[i].ingeschakeld);
    }
}

void toonStandform(VensterModel& model, QWidget* parent) {
    auto* stand = dynamic_cast<Standform*>(&model);
    if (!stand) return;
    StandformDialog dialog(*stand, parent);
    dialog.exec();
    stand->gesloten = true;
}
