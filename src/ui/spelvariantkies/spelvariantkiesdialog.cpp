/*
 * Builds the variant choice window from a Spelvariantkies model: a label, a group of radio
 * buttons, a read-only path box with its button, and two buttons below. Every click goes to the
 * model through handel, which then either ends the dialog, if the model reports itself closed, or
 * redraws the buttons and path from the model with vernieuw. Escape or closing the window goes
 * through reject, which gives the model the third button's click unless it has already closed.
 * toonSpelvariantkies runs the dialog modally for a model that is a Spelvariantkies and does
 * nothing for any other model.
 */
#include "ui/spelvariantkies/spelvariantkiesdialog.h"

#include "variant/spelvariantkies.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

SpelvariantkiesDialog::SpelvariantkiesDialog(Spelvariantkies& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(model.venstertitel);

    auto* layout = new QVBoxLayout(this);
    label1_ = new QLabel(model.label1, this);
    label1_->setWordWrap(true);
    layout->addWidget(label1_);

    groep_ = new QButtonGroup(this);
    // Each radio button gets its index as its id in the group, so button i always stands for the
    // model's option i, even when optieZichtbaar hides it.
    for (int i = 0; i < Spelvariantkies::kOpties; ++i) {
        auto* knop = new QRadioButton(model.option1[size_t(i)], this);
        option1_[size_t(i)] = knop;
        groep_->addButton(knop, i);
        layout->addWidget(knop);
        knop->setVisible(Spelvariantkies::optieZichtbaar(i));
        // Switching options also fires toggled(false) on the button switched off; only the one
        // switched on is passed on, so each choice reaches the model once.
        connect(knop, &QRadioButton::toggled, this, [this, i](bool aan) {
            if (aan) handel([this, i] { model_.option1Click(i); });
        });
    }

    auto* bestandsrij = new QHBoxLayout;
    text1_ = new QLineEdit(this);
    // OK takes the picked file, not typed text, so the box only shows the path.
    text1_->setReadOnly(true);
    text1_->setMinimumWidth(320);
    command1_ = new QPushButton(model.command1, this);
    bestandsrij->addWidget(text1_, 1);
    bestandsrij->addWidget(command1_);
    layout->addLayout(bestandsrij);

    auto* knoppenrij = new QHBoxLayout;
    command2_ = new QPushButton(model.command2, this);
    command3_ = new QPushButton(model.command3, this);
    // Enter always means OK, wherever the focus is.
    command1_->setAutoDefault(false);
    command3_->setAutoDefault(false);
    command2_->setDefault(true);
    knoppenrij->addStretch(1);
    knoppenrij->addWidget(command2_);
    knoppenrij->addWidget(command3_);
    layout->addLayout(knoppenrij);

    connect(command1_, &QPushButton::clicked, this,
            [this] { handel([this] { model_.command1Click(); }); });
    connect(command2_, &QPushButton::clicked, this,
            [this] { handel([this] { model_.command2Click(); }); });
    connect(command3_, &QPushButton::clicked, this,
            [this] { handel([this] { model_.command3Click(); }); });

    vernieuw();
}

void SpelvariantkiesDialog::reject() {
    // Closing by Escape or the window frame counts as the third button; a model already closed
    // gets no second click.
    if (!model_.gesloten) model_.command3Click();
    QDialog::reject();
}

void SpelvariantkiesDialog::handel(const std::function<void()>& klik) {
    klik();
    // done(Accepted) ends exec without passing through reject, so a model that closed itself is
    // not also sent a cancel; vernieuw is skipped because the window is going away.
    if (model_.gesloten) {
        QDialog::done(QDialog::Accepted);
        return;
    }
    vernieuw();
}

void SpelvariantkiesDialog::vernieuw() {
    const int gekozen = model_.gekozenOptie();
    for (int i = 0; i < Spelvariantkies::kOpties; ++i) {
        // The blocker keeps setChecked from firing toggled, which would send the model's own
        // choice back to it as a click. The exclusive group unchecks the other buttons; when
        // gekozen is outside 0 to kOpties-1, no button changes.
        const QSignalBlocker blokkeer(option1_[size_t(i)]);
        if (i == gekozen) option1_[size_t(i)]->setChecked(true);
    }
    text1_->setText(model_.text1);
}

void toonSpelvariantkies(VensterModel& model, QWidget* parent) {
    auto* kies = dynamic_cast<Spelvariantkies*>(&model);
    if (!kies) return;
    SpelvariantkiesDialog dialog(*kies, parent);
    dialog.exec();
}
