/*
 * Shows a Taalbestandkies model as a modal dialog. The constructor builds the option radio
 * buttons, a read-only path box and three buttons from the model's texts, and each click goes
 * straight to the model. After a button click, naKlik ends the dialog when the model reports
 * itself closed; otherwise it redraws the selection and the path from the model. Esc and the close
 * box go through reject, which cancels through the model unless the model has already closed.
 */
#include "ui/taalbestandkies/taalbestandkiesdialog.h"

#include "text/taalbestandkies.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TaalbestandkiesDialog::TaalbestandkiesDialog(Taalbestandkies& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(model_.caption);

    auto* label1 = new QLabel(model_.label1, this);
    label1->setWordWrap(true);

    opties_ = new QButtonGroup(this);
    opties_->setExclusive(true);
    auto* optieLijst = new QVBoxLayout;
    // There are as many radio buttons as optieKnoppen_ holds, three, and their group ids 0..2 are
    // the indexes that option1Click receives.
    for (int i = 0; i < int(optieKnoppen_.size()); ++i) {
        const auto& optie = model_.option1[size_t(i)];
        auto* knop = new QRadioButton(optie.tekst, this);
        knop->setVisible(optie.zichtbaar);
        opties_->addButton(knop, i);
        optieLijst->addWidget(knop);
        optieKnoppen_[size_t(i)] = knop;
    }
    // Toggled rather than clicked, so choosing with the arrow keys counts as well.
    connect(opties_, &QButtonGroup::idToggled, this, [this](int id, bool aan) {
        // idToggled also fires for the button being switched off, so only the newly checked one is
        // passed on.
        if (aan) model_.option1Click(id);
    });

    // The path is only shown: OK takes the file that was picked, never typed text.
    text1_ = new QLineEdit(this);
    text1_->setReadOnly(true);
    text1_->setMinimumWidth(320);

    auto* command1 = new QPushButton(model_.command1, this);
    auto* command2 = new QPushButton(model_.command2, this);
    auto* command3 = new QPushButton(model_.command3, this);
    // Enter means OK, except on a button that has the focus, which Enter presses.
    command2->setDefault(true);

    connect(command1, &QPushButton::clicked, this, [this] {
        model_.command1Click();
        naKlik();
    });
    connect(command2, &QPushButton::clicked, this, [this] {
        model_.command2Click();
        naKlik();
    });
    connect(command3, &QPushButton::clicked, this, [this] {
        model_.command3Click();
        naKlik();
    });

    auto* padRegel = new QHBoxLayout;
    padRegel->addWidget(text1_, 1);
    padRegel->addWidget(command1);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(command2);
    knoppen->addWidget(command3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addLayout(optieLijst);
    layout->addLayout(padRegel);
    layout->addLayout(knoppen);

    setTabOrder(optieKnoppen_[0], text1_);
    setTabOrder(text1_, command1);
    setTabOrder(command1, command2);
    setTabOrder(command2, command3);

    toonModel();
    // Focus goes to the chosen option only when gekozenOptie names a button in the group; for any
    // other id, button() gives null and Qt's default focus stands.
    if (auto* gekozen = opties_->button(model_.gekozenOptie)) gekozen->setFocus();
}

void TaalbestandkiesDialog::toonModel() {
    // When this button was not checked yet, setChecked emits idToggled, which passes the same
    // option back to option1Click.
    if (auto* gekozen = opties_->button(model_.gekozenOptie)) gekozen->setChecked(true);
    text1_->setText(model_.text1);
}

void TaalbestandkiesDialog::naKlik() {
    if (model_.gesloten)
        QDialog::done(QDialog::Accepted);
    else
        toonModel();
}

// Esc and the close box mean Cancel.
void TaalbestandkiesDialog::reject() {
    // The cancel reaches the model only once: a model that has already closed itself is not
    // clicked again.
    if (!model_.gesloten) model_.command3Click();
    QDialog::done(QDialog::Rejected);
}

void toonTaalbestandkies(VensterModel& m, QWidget* parent) {
    // The caller must pass a Taalbestandkies; the static_cast does not check this.
    auto& model = static_cast<Taalbestandkies&>(m);
    TaalbestandkiesDialog dialoog(model, parent);
    dialoog.exec();
}
