#include "ui/verkoop/verkoopdialogen.h"

#include "trade/verkoop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Neither window has a close box: the buttons decide.
void zonderSluitknop(QDialog& d) {
    d.setWindowFlags((d.windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                     ~Qt::WindowCloseButtonHint);
}

}  // namespace

StraatkoopgeldDialog::StraatkoopgeldDialog(Straatkoopgeld& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    zonderSluitknop(*this);
    setWindowTitle(model.venstertitel);
    auto* layout = new QVBoxLayout(this);
    auto* label1 = new QLabel(model.label1, this);
    label1->setWordWrap(true);
    layout->addWidget(label1);
    auto* rij = new QHBoxLayout;
    rij->addWidget(new QLabel(model.label2, this));
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(12);
    rij->addWidget(text1_, 1);
    command1_ = new QPushButton(model.command1, this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setDefault(true);
    rij->addWidget(command1_);
    layout->addLayout(rij);
    // Enter in the box presses OK as the default button; the box itself does not answer Enter
    // too, or a refused price would be refused twice.
    connect(command1_, &QPushButton::clicked, this, [this] { ok(); });
    // The window steps aside only for the buyer window. Hiding ends its modal loop, so a window
    // that was hidden is never shown again: it closes after the buyer window.
    model_.verberg = [this] { hide(); };
    model_.activate();
    text1_->setFocus();
}

StraatkoopgeldDialog::~StraatkoopgeldDialog() {
    model_.verberg = nullptr;
}

void StraatkoopgeldDialog::ok() {
    model_.text1 = text1_->text();
    model_.command1Click();
    if (model_.gesloten) {
        done(QDialog::Accepted);
        return;
    }
    // A refused price: the window stays open, the box as the model left it, ready for another.
    text1_->setText(model_.text1);
    text1_->setFocus();
}

void StraatkoopgeldDialog::reject() {
    model_.gesloten = true;
    QDialog::reject();
}

VerkoopDialog::VerkoopDialog(Verkoop& model, QWidget* parent) : QDialog(parent), model_(model) {
    zonderSluitknop(*this);
    setWindowTitle(model.venstertitel);
    auto* layout = new QVBoxLayout(this);
    auto* label1 = new QLabel(model.label1, this);
    label1->setWordWrap(true);
    layout->addWidget(label1);
    auto* rij = new QHBoxLayout;
    for (int i = 0; i <= 6; ++i) {
        auto* b = new QPushButton(model.knop[size_t(i)], this);
        b->setObjectName(QStringLiteral("knop_%1").arg(i));
        b->setVisible(model.knopZichtbaar[size_t(i)]);
        b->setAutoDefault(true);
        knoppen_[size_t(i)] = b;
        rij->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            model_.knopClick(i);
            if (model_.gesloten) done(QDialog::Accepted);
        });
    }
    layout->addLayout(rij);
}

void VerkoopDialog::reject() {
    model_.knopClick(0);
    QDialog::reject();
}

void toonStraatkoopgeld(VensterModel& model, QWidget* parent) {
    auto* m = dynamic_cast<Straatkoopgeld*>(&model);
    if (!m) return;
    StraatkoopgeldDialog d(*m, parent);
    d.exec();
}

void toonVerkoop(VensterModel& model, QWidget* parent) {
    auto* m = dynamic_cast<Verkoop*>(&model);
    if (!m) return;
    VerkoopDialog d(*m, parent);
    d.exec();
}
