/*
 * Builds the drawn-card dialog over a Kansfonds model: title and text on a KaartVlak in the deck's
 * colour, an OK button and a single-shot timer. OK, Escape, the close box and the timer each call
 * the model first. sluitAls() then ends the modal loop only when the model has set gesloten, and
 * it stops the timer so no tick arrives after the close. The timer is started in showEvent when
 * the model asks for it.
 */
#include "ui/kansfonds/kansfondsdialog.h"

#include "engine/kansfonds.h"
#include "ui/kansfonds/kaartvlak.h"
#include "ui/kleur.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

KansfondsDialog::KansfondsDialog(Kansfonds& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(model.venstertitel);

    // shape1 holds the deck colour in the game's BGR form; kleurVan converts it, and the stripe
    // reuses it darkened.
    const QColor kleur = kleurVan(model.shape1);
    kaart_ = new KaartVlak(kleur, this);
    kaart_->setMinimumSize(380, 230);

    label1_ = new QLabel(model.label1, kaart_);
    label1_->setAlignment(Qt::AlignCenter);
    QFont titel = label1_->font();
    titel.setBold(true);
    titel.setPointSizeF(titel.pointSizeF() * 1.45);
    titel.setLetterSpacing(QFont::PercentageSpacing, 112);
    label1_->setFont(titel);

    auto* streep = new QFrame(kaart_);
    streep->setFixedHeight(2);
    streep->setStyleSheet(QStringLiteral("background: %1;").arg(kleur.darker(150).name()));

    label2_ = new QLabel(model.label2, kaart_);
    label2_->setAlignment(Qt::AlignCenter);
    // Plain text, so a card text that contains markup-like characters is shown exactly as written.
    label2_->setTextFormat(Qt::PlainText);
    label2_->setWordWrap(true);
    QFont tekst = label2_->font();
    tekst.setPointSizeF(tekst.pointSizeF() * 1.2);
    label2_->setFont(tekst);

    // The card is printed in dark ink whatever the desktop's colours are.
    for (QLabel* l : {label1_, label2_}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x28));
        l->setPalette(pal);
    }

    auto* kaartLayout = new QVBoxLayout(kaart_);
    kaartLayout->setContentsMargins(28, 24, 30, 28);
    kaartLayout->setSpacing(10);
    kaartLayout->addWidget(label1_);
    kaartLayout->addWidget(streep);
    kaartLayout->addStretch(1);
    kaartLayout->addWidget(label2_);
    kaartLayout->addStretch(2);

    ok_ = new QPushButton(model.ok, this);
    ok_->setDefault(true);
    ok_->setMinimumWidth(96);
    // When OK is hidden, only the timer or reject() can close the card.
    ok_->setVisible(model.okZichtbaar);
    connect(ok_, &QPushButton::clicked, this, [this] {
        model_.okClick();
        sluitAls();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(12);
    layout->addWidget(kaart_, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(ok_);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    timer1_ = new QTimer(this);
    // Fires once; if timer1Tick leaves the model open, no further tick comes unless the dialog is
    // shown again.
    timer1_->setSingleShot(true);
    timer1_->setInterval(model.timerInterval);
    connect(timer1_, &QTimer::timeout, this, [this] {
        model_.timer1Tick();
        sluitAls();
    });
}

void KansfondsDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (model_.okFocus && ok_->isVisible()) ok_->setFocus();
    // The isActive check keeps a repeated show from restarting a countdown that is already
    // running.
    if (model_.timerAan && !timer1_->isActive()) timer1_->start();
}

void KansfondsDialog::reject() {
    // Closing the card any other way is the same as OK: the card has been seen.
    if (!model_.gesloten) model_.okClick();
    sluitAls();
}

void KansfondsDialog::sluitAls() {
    if (!model_.gesloten) return;
    // Stopping first keeps a pending timeout from calling timer1Tick on a model that has already
    // closed.
    timer1_->stop();
    QDialog::done(QDialog::Accepted);
}

void toonKansfonds(VensterModel& model, QWidget* parent) {
    auto* kaart = dynamic_cast<Kansfonds*>(&model);
    if (!kaart) return;
    KansfondsDialog dialog(*kaart, parent);
    dialog.exec();
}
