/*
 * Builds the new-game dialog from a Nieuwspel model: a grid with one row per seat (numbered from
 * 1), a rules group and a start button. Most clicks go through handel, which calls the model and
 * then either closes the dialog once the model reports gesloten or redraws every control from the
 * model with vernieuw. Redrawing blocks the controls' signals, so setting a box never feeds back
 * into the model. Whether Escape or the close box may close the window is left to the model's
 * closeRequest.
 */
#include "ui/nieuwspel/nieuwspeldialog.h"

#include "ui/kleur.h"
#include "ui/schermpassing.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Bold heading for a grid column; the caller picks the horizontal alignment, and it is always
// centred vertically.
QLabel* kop(const QString& tekst, QWidget* parent, Qt::Alignment uitlijning) {
    auto* l = new QLabel(tekst, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(uitlijning | Qt::AlignVCenter);
    return l;
}

// A check box standing alone in its grid cell, centred under its heading.
QWidget* gecentreerd(QCheckBox* box, QWidget* parent) {
    auto* houder = new QWidget(parent);
    auto* l = new QHBoxLayout(houder);
    l->setContentsMargins(0, 0, 0, 0);
    l->addStretch(1);
    l->addWidget(box);
    l->addStretch(1);
    return houder;
}

}  // namespace

NieuwspelDialog::NieuwspelDialog(Nieuwspel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(model.venstertitel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(14);

    // Seats and rules scroll on a small screen; the start button below them never does.
    auto* body = new QWidget;
    // body has no parent here; it is handed to the Rolvlak below, which gets stretch 1 so it takes
    // all room the start button row leaves.
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(14);
    layout->addWidget(new Rolvlak(body, this), 1);

    auto* stoelen = new QGroupBox(body);
    auto* grid = new QGridLayout(stoelen);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    grid->addWidget(kop(model.label1, stoelen, Qt::AlignLeft), 0, 1);
    // The heading is trimmed, but the untrimmed label2 still names each mens box for screen
    // readers.
    grid->addWidget(kop(model.label2.trimmed(), stoelen, Qt::AlignHCenter), 0, 2);
    grid->addWidget(kop(model.label3, stoelen, Qt::AlignHCenter), 0, 3);
    grid->addWidget(kop(model.labelSterk, stoelen, Qt::AlignHCenter), 0, 4);
    // Hosting a table adds a column for the players elsewhere.
    const int na = model.hosten ? 1 : 0;
    if (model.hosten) grid->addWidget(kop(model.labelAfstand, stoelen, Qt::AlignHCenter), 0, 5);
    grid->addWidget(kop(model.label4, stoelen, Qt::AlignLeft), 0, 5 + na, 1, 2);

    // Seats run from 1 to kStoelen and rij_ has kStoelen + 1 entries, so entry 0 is never built
    // and stays all null.
    for (int i = 1; i <= Nieuwspel::kStoelen; ++i) {
        Rij& r = rij_[size_t(i)];
        r.check1 = new QCheckBox(stoelen);
        r.naampje = new QLineEdit(stoelen);
        r.naampje->setMinimumWidth(190);
        r.mens = new QCheckBox(stoelen);
        r.compu = new QCheckBox(stoelen);
        r.sterk = new QCheckBox(stoelen);
        r.afstand = new QCheckBox(stoelen);
        // The afstand box is made for every seat even when not hosting, only hidden and kept out
        // of the grid, so vernieuw and the tab order can treat every row alike.
        r.afstand->setVisible(model.hosten);
        r.kleurtje = new QFrame(stoelen);
        r.kleurtje->setFixedSize(44, 22);
        r.kleurtje->setFrameShape(QFrame::Box);
        r.kleurtje->setAutoFillBackground(true);
        r.command2 = new QPushButton(model.command2, stoelen);
        // With autoDefault off, Enter keeps going to the start button, the dialog's default, even
        // while a row's button has focus.
        r.command2->setAutoDefault(false);
        // The boxes of a row show no words: a screen reader hears the column and the seat.
        r.check1->setAccessibleName(model.toegang(model.doetMee, i));
        r.naampje->setAccessibleName(model.toegang(model.label1, i));
        r.mens->setAccessibleName(model.toegang(model.label2, i));
        r.compu->setAccessibleName(model.toegang(model.label3, i));
        r.sterk->setAccessibleName(model.toegang(model.labelSterk, i));
        r.afstand->setAccessibleName(model.toegang(model.labelAfstand, i));
        r.kleurtje->setAccessibleName(model.toegang(model.label4, i));
        r.command2->setAccessibleName(model.toegang(model.command2, i));

        grid->addWidget(r.check1, i, 0);
        grid->addWidget(r.naampje, i, 1);
        grid->addWidget(gecentreerd(r.mens, stoelen), i, 2);
        grid->addWidget(gecentreerd(r.compu, stoelen), i, 3);
        grid->addWidget(gecentreerd(r.sterk, stoelen), i, 4);
        if (model.hosten) grid->addWidget(gecentreerd(r.afstand, stoelen), i, 5);
        grid->addWidget(r.kleurtje, i, 5 + na);
        grid->addWidget(r.command2, i, 6 + na);

        // check1 uses toggled, which also fires on programmatic changes; vernieuw blocks signals,
        // so only the person's changes reach the model.
        connect(r.check1, &QCheckBox::toggled, this,
                [this, i](bool aan) { handel([this, i, aan] { model_.check1Click(i, aan); }); });
        // Name edits go straight to the model without handel, so typing neither redraws the dialog
        // nor can close it; textEdited fires only for the person's own typing.
        connect(r.naampje, &QLineEdit::textEdited, this,
                [this, i](const QString& t) { model_.naampjeChange(i, t); });
        connect(r.mens, &QCheckBox::clicked, this,
                [this, i] { handel([this, i] { model_.mensClick(i); }); });
        connect(r.compu, &QCheckBox::clicked, this,
                [this, i] { handel([this, i] { model_.compuClick(i); }); });
        connect(r.sterk, &QCheckBox::clicked, this,
                [this, i] { handel([this, i] { model_.sterkClick(i); }); });
        connect(r.afstand, &QCheckBox::clicked, this,
                [this, i] { handel([this, i] { model_.afstandClick(i); }); });
        connect(r.command2, &QPushButton::clicked, this,
                [this, i] { handel([this, i] { model_.command2Click(i); }); });
    }
    // Only the name column takes extra width.
    grid->setColumnStretch(1, 1);

    command3_ = new QPushButton(model.command3, stoelen);
    command3_->setAutoDefault(false);
    // command3 sits under the colour and row-button columns, one row below the last seat.
    grid->addWidget(command3_, Nieuwspel::kStoelen + 1, 5 + na, 1, 2);
    connect(command3_, &QPushButton::clicked, this,
            [this] { handel([this] { model_.command3Click(); }); });
    bodyLayout->addWidget(stoelen);

    auto* regels = new QGroupBox(model.label5, body);
    auto* regelLayout = new QVBoxLayout(regels);
    regelLayout->setSpacing(4);
    // One box per rule in kRegels, stored by the rule's value; regel_ has room for 10.
    for (Nieuwspel::Regel r : Nieuwspel::kRegels) {
        auto* box = new QCheckBox(model.regeltekst[size_t(r)], regels);
        regel_[size_t(r)] = box;
        regelLayout->addWidget(box);
        connect(box, &QCheckBox::toggled, this,
                [this, r](bool aan) { handel([this, r, aan] { model_.regelClick(r, aan); }); });
    }
    bodyLayout->addWidget(regels);
    bodyLayout->addStretch(1);

    auto* knoppen = new QHBoxLayout;
    command1_ = new QPushButton(model.command1, this);
    command1_->setDefault(true);
    command1_->setMinimumWidth(150);
    QFont vet = command1_->font();
    vet.setBold(true);
    command1_->setFont(vet);
    knoppen->addStretch(1);
    knoppen->addWidget(command1_);
    layout->addLayout(knoppen);
    connect(command1_, &QPushButton::clicked, this,
            [this] { handel([this] { model_.command1Click(); }); });

    // Tab walks each seat's row from left to right, then the rules, then the start button.
    QWidget* vorige = nullptr;
    // Each call places w directly after the widget before it, so the chain follows the order of
    // the calls; a hidden afstand box is skipped by Qt when tabbing.
    auto volgende = [&vorige](QWidget* w) {
        if (vorige) setTabOrder(vorige, w);
        vorige = w;
    };
    for (int i = 1; i <= Nieuwspel::kStoelen; ++i) {
        const Rij& r = rij_[size_t(i)];
        for (QWidget* w : {static_cast<QWidget*>(r.check1), static_cast<QWidget*>(r.naampje),
                           static_cast<QWidget*>(r.mens), static_cast<QWidget*>(r.compu),
                           static_cast<QWidget*>(r.sterk), static_cast<QWidget*>(r.afstand),
                           static_cast<QWidget*>(r.command2)})
            volgende(w);
    }
    volgende(command3_);
    for (Nieuwspel::Regel r : Nieuwspel::kRegels)
        volgende(regel_[size_t(r)]);
    volgende(command1_);

    // Fills every control from the model before the dialog is first shown.
    vernieuw();
}

void NieuwspelDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Enter starts the game with the choices as shown.
    command1_->setFocus();
}

// When the model refuses (closeRequest false) the dialog stays open; when it agrees, geannuleerd
// picks whether exec returns Rejected or Accepted.
void NieuwspelDialog::reject() {
    // Escape and the close box never start a game: the window closes and the game goes back
    // to how it was.
    if (model_.closeRequest())
        QDialog::done(model_.geannuleerd ? QDialog::Rejected : QDialog::Accepted);
}

// The redraw rereads every seat and rule rather than only the clicked control, so whatever else
// the model changed for this click shows at once.
void NieuwspelDialog::handel(const std::function<void()>& klik) {
    klik();
    if (model_.gesloten) {
        QDialog::done(QDialog::Accepted);
        return;
    }
    vernieuw();
}

void NieuwspelDialog::vernieuw() {
    // Seats are read from model_.stoel, indexed from 1 like rij_.
    for (int i = 1; i <= Nieuwspel::kStoelen; ++i) {
        const Nieuwspel::Stoel& s = model_.stoel[size_t(i)];
        const Rij& r = rij_[size_t(i)];
        for (auto [box, aan] :
             {std::pair{r.check1, s.check1}, std::pair{r.mens, s.mens}, std::pair{r.compu, s.compu},
              std::pair{r.sterk, s.sterk}, std::pair{r.afstand, s.afstand}}) {
            // Without the block, setChecked on check1 would fire toggled and call the model back.
            const QSignalBlocker blokkeer(box);
            box->setChecked(aan);
        }
        // The name is only set when it differs, so a line being typed in keeps its cursor and
        // selection.
        if (r.naampje->text() != s.naampje) {
            const QSignalBlocker blokkeer(r.naampje);
            r.naampje->setText(s.naampje);
        }
        // The seat's kleurtje is painted as the frame's Window colour, which shows because
        // autoFillBackground was set at construction.
        QPalette pal = r.kleurtje->palette();
        pal.setColor(QPalette::Window, kleurVan(s.kleurtje));
        r.kleurtje->setPalette(pal);
    }
    for (Nieuwspel::Regel r : Nieuwspel::kRegels) {
        const QSignalBlocker blokkeer(regel_[size_t(r)]);
        regel_[size_t(r)]->setChecked(model_.regel[size_t(r)]);
    }
    // check10Enabled governs only that one rule's box; vernieuw never changes the other rules'
    // enabled state.
    regel_[Nieuwspel::Check10]->setEnabled(model_.check10Enabled);
}

// A model that is not a Nieuwspel shows nothing; exec blocks until handel or reject ends the
// dialog.
void toonNieuwspel(VensterModel& model, QWidget* parent) {
    auto* nieuw = dynamic_cast<Nieuwspel*>(&model);
    if (!nieuw) return;
    NieuwspelDialog dialog(*nieuw, parent);
    dialog.exec();
}
