/*
 * Builds the title-deed dialog over a Kaartjes model and keeps it in step with that model. Each
 * user action (a new list row, OK, Cancel, F4) is passed to one of the model's click methods.
 * teken() then copies the model's chosen card, price line and list row back into the widgets.
 * sluitAls() ends the modal loop once the model has set gesloten. The model is activated only on
 * the first show, and it holds a verberg callback into this dialog that the destructor clears.
 */
#include "ui/kaartjes/kaartjesdialog.h"

#include "property/kaartjes.h"
#include "ui/kaartjes/eigendomsbewijsview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

KaartjesDialog::KaartjesDialog(Kaartjes& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("kaartjes"));
    setWindowTitle(model.venstertitel);

    label14_ = new QLabel(model.label14, this);
    label14_->setObjectName(QStringLiteral("Label14"));
    label14_->setWordWrap(true);

    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->addItems(model.list1);
    list1_->setMinimumWidth(190);
    // The filter catches F4 while the list or the OK button has the focus; see eventFilter.
    list1_->installEventFilter(this);
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int rij) {
        // The list reports -1 when it has no current row; that case is ignored so list1Click never
        // gets a negative index.
        if (rij < 0) return;
        model_.list1Click(rij);
        teken();
    });
    // Enter and double click on an item take the same path as the OK button.
    connect(list1_, &QListWidget::itemActivated, this, [this] { ok(); });

    label15_ = new QLabel(this);
    label15_->setObjectName(QStringLiteral("Label15"));
    label15_->setAlignment(Qt::AlignCenter);
    QFont vet = label15_->font();
    vet.setBold(true);
    label15_->setFont(vet);

    kaart_ = new EigendomsbewijsView(this);
    kaart_->setObjectName(QStringLiteral("kaart"));

    command1_ = new QPushButton(model.command1, this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setDefault(true);
    command1_->setMinimumWidth(96);
    command1_->installEventFilter(this);
    connect(command1_, &QPushButton::clicked, this, [this] { ok(); });

    command2_ = new QPushButton(model.command2, this);
    command2_->setObjectName(QStringLiteral("Command2"));
    // Without autoDefault, focusing this button does not make it the default, so Enter keeps going
    // to OK.
    command2_->setAutoDefault(false);
    command2_->setVisible(model.command2Zichtbaar);
    connect(command2_, &QPushButton::clicked, this, [this] {
        model_.command2Click();
        sluitAls();
    });

    command3_ = new QPushButton(model.command3, this);
    command3_->setObjectName(QStringLiteral("Command3"));
    command3_->setAutoDefault(false);
    // Read once here; teken() does not refresh the enabled state.
    command3_->setEnabled(model.command3Enabled());
    // Neither teken() nor sluitAls() follows, so the window stays as it is after this click.
    connect(command3_, &QPushButton::clicked, this, [this] { model_.command3Click(); });

    auto* links = new QVBoxLayout;
    links->addWidget(label14_);
    links->addWidget(list1_, 1);
    links->addWidget(command3_);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(label15_);
    rechts->addWidget(kaart_, 1);
    auto* boven = new QHBoxLayout;
    boven->setSpacing(16);
    boven->addLayout(links, 0);
    boven->addLayout(rechts, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(command1_);
    knoppen->addWidget(command2_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addLayout(boven, 1);
    layout->addLayout(knoppen);
    resize(560, 470);
    // Choosing a street to sell hides this window while the price window is open. Hiding ends
    // the window's modal loop, so it must never be shown again afterwards: it only closes.
    model_.verberg = [this] { hide(); };

    // Signals are blocked so that setting the starting row does not call list1Click for a row the
    // model already holds.
    if (model.list1Index >= 0) {
        const QSignalBlocker stil(list1_);
        list1_->setCurrentRow(model.list1Index);
    }
    teken();
}

KaartjesDialog::~KaartjesDialog() {
    // Clears the model's callback so it no longer holds a lambda that captures this destroyed
    // dialog.
    model_.verberg = nullptr;
}

void KaartjesDialog::teken() {
    label15_->setText(model_.kaart.prijsregel);
    kaart_->zet(model_.kaart);
    // The model may move its own index during a click; the list follows it with signals blocked so
    // the change does not loop back into list1Click. Example: model at 3, list at 5, so the row
    // becomes 3 and list1Click is not called.
    if (model_.list1Index >= 0 && list1_->currentRow() != model_.list1Index) {
        const QSignalBlocker stil(list1_);
        list1_->setCurrentRow(model_.list1Index);
    }
}

void KaartjesDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // showEvent comes again after hide() and a later show; the flag keeps activate() to one call
    // per dialog.
    if (geactiveerd_) return;
    geactiveerd_ = true;
    model_.activate();
    teken();
    if (model_.lijstFocus) list1_->setFocus(Qt::OtherFocusReason);
    // activate() may already have closed the model, and then the window ends at once.
    sluitAls();
}

bool KaartjesDialog::eventFilter(QObject* o, QEvent* e) {
    // F4 is always consumed, even when command3 is disabled, so the list never receives it.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4) {
        if (model_.command3Enabled()) model_.command3Click();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void KaartjesDialog::ok() {
    model_.command1Click();
    teken();
    sluitAls();
}

void KaartjesDialog::reject() {
    // Escape and the close box: Cancel where the window chooses, OK where it only shows.
    if (model_.command2Zichtbaar)
        model_.command2Click();
    else
        model_.command1Click();
    // The window closes only if that click left the model gesloten; otherwise it stays open.
    sluitAls();
}

void KaartjesDialog::sluitAls() {
    // Always Accepted: the outcome is kept in the model, not in the dialog's result.
    if (model_.gesloten) QDialog::done(QDialog::Accepted);
}

void toonKaartjes(VensterModel& model, QWidget* parent) {
    auto* kaartjes = dynamic_cast<Kaartjes*>(&model);
    // A model of another type, or one that is already closed, opens no window.
    if (!kaartjes || kaartjes->gesloten) return;
    KaartjesDialog dialog(*kaartjes, parent);
    dialog.exec();
}
