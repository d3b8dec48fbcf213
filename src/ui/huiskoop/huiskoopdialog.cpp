/*
 * Shows a modal dialog for buying and selling buildings, driven entirely by a Huiskoop model. Each
 * user action (choosing a group, a row button, OK, Escape) first calls the model. teken then
 * copies the model's texts, colours, visibility and focus request into the widgets. Closing is the
 * model's choice: sluitAls ends the dialog only once the model reports gesloten, so a click the
 * model does not accept as closing leaves the window open.
 */
#include "ui/huiskoop/huiskoopdialog.h"

#include "property/huiskoop.h"
#include "ui/kleur.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

HuiskoopDialog::HuiskoopDialog(Huiskoop& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("huiskoop"));
    setWindowTitle(model.venstertitel);

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont vet = label1_->font();
    vet.setBold(true);
    label1_->setFont(vet);

    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->addItems(model.combo1);
    combo1_->setMinimumWidth(200);
    connect(combo1_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An index of -1 comes from an emptied combo and has no group to choose.
        if (i < 0) return;
        model_.combo1Click(i);
        teken();
    });

    prijs_ = new QLabel(this);
    prijs_->setObjectName(QStringLiteral("Prijs"));

    // The group's frame: its border takes the group's colour.
    shape2_ = new QFrame(this);
    shape2_->setObjectName(QStringLiteral("Shape2"));
    auto* rijen = new QGridLayout(shape2_);
    rijen->setContentsMargins(14, 12, 14, 12);
    rijen->setHorizontalSpacing(16);
    rijen->setVerticalSpacing(8);
    rijen->setColumnStretch(0, 1);
    for (int i = 0; i < 3; ++i) {
        auto* naam = new QLabel(shape2_);
        naam->setObjectName(QStringLiteral("straatje%1").arg(i + 1));
        naam->setMinimumWidth(170);
        auto* niveau = new QLabel(shape2_);
        niveau->setObjectName(QStringLiteral("huisje%1").arg(i + 1));
        niveau->setMinimumWidth(80);
        QFont f = niveau->font();
        f.setBold(true);
        niveau->setFont(f);
        auto* knop = new QPushButton(shape2_);
        knop->setObjectName(QStringLiteral("koop%1").arg(i + 1));
        // A row button with the focus takes Enter instead of the default OK button.
        knop->setAutoDefault(true);  // Enter presses the row's button when it has the focus
        knop->setMinimumWidth(130);
        connect(knop, &QPushButton::clicked, this, [this, i] {
            model_.koopClick(i);
            teken();
        });
        rijen->addWidget(naam, i, 0);
        rijen->addWidget(niveau, i, 1);
        rijen->addWidget(knop, i, 2);
        straatje_[size_t(i)] = naam;
        huisje_[size_t(i)] = niveau;
        koop_[size_t(i)] = knop;
    }

    command1_ = new QPushButton(model.command1, this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setDefault(true);
    command1_->setMinimumWidth(96);
    connect(command1_, &QPushButton::clicked, this, [this] {
        model_.command1Click();
        sluitAls();
    });

    auto* kiezer = new QHBoxLayout;
    kiezer->addWidget(combo1_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(10);
    layout->addWidget(label1_);
    layout->addLayout(kiezer);
    layout->addWidget(prijs_);
    layout->addWidget(shape2_);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(command1_);
    layout->addLayout(knoppen);
    // The dialog cannot be shrunk below what its rows need, even when a street name grows.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    teken();
}

void HuiskoopDialog::teken() {
    label1_->setText(model_.label1);
    prijs_->setText(model_.prijs);
    {
        // Without the blocker, setting the index here would fire currentIndexChanged, call
        // combo1Click and teken again.
        const QSignalBlocker stil(combo1_);
        combo1_->setCurrentIndex(model_.combo1Index);
    }
    const QColor kleur = kleurVan(model_.shape2);
    shape2_->setStyleSheet(
        QStringLiteral("QFrame#Shape2 { border: 3px solid %1; border-radius: 6px; }")
            .arg(kleur.name()));
    for (size_t i = 0; i < 3; ++i) {
        const Huiskoop::Rij& r = model_.rijen[i];
        QFont f = straatje_[i]->font();
        // Each row gets its own point size from the model, so one long street name can be set
        // smaller without touching the others.
        f.setPointSizeF(r.straatjePunt);
        straatje_[i]->setFont(f);
        straatje_[i]->setText(r.straatje);
        huisje_[i]->setText(r.huisje);
        QPalette pal = huisje_[i]->palette();
        pal.setColor(QPalette::WindowText, kleurVan(r.huisjeKleur));
        huisje_[i]->setPalette(pal);
        koop_[i]->setText(r.koop);
        koop_[i]->setVisible(r.zichtbaar);
        koop_[i]->setEnabled(r.koopEnabled);
    }
    if (model_.focus == Huiskoop::Focus::command1) {
        command1_->setFocus(Qt::OtherFocusReason);
        // The request is cleared once served; otherwise every later redraw would pull the focus
        // back to OK.
        model_.focus = Huiskoop::Focus::combo1;  // asked once, after a purchase or sale
    }
    // The constructor's teken runs before the dialog is shown, when isVisible is false, so a model
    // closed from the start does not end a dialog that never opened.
    sluitAls();
}

void HuiskoopDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    combo1_->setFocus(Qt::OtherFocusReason);
}

// QDialog::reject is never called: Escape and the close box go through the model, and the window
// stays open unless the model then reports gesloten.
void HuiskoopDialog::reject() {
    // Escape and the close box are OK: whatever was bought or sold stands.
    model_.command1Click();
    sluitAls();
}

void HuiskoopDialog::sluitAls() {
    if (model_.gesloten && isVisible()) QDialog::done(QDialog::Accepted);
}

void toonHuiskoop(VensterModel& model, QWidget* parent) {
    auto* huiskoop = dynamic_cast<Huiskoop*>(&model);
    // A model that is already closed shows no dialog at all.
    if (!huiskoop || huiskoop->gesloten) return;
    HuiskoopDialog dialog(*huiskoop, parent);
    dialog.exec();
}
