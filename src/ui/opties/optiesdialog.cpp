#include "ui/opties/optiesdialog.h"

#include "engine/opties.h"
#include "ui/schermpassing.h"
#include "ui/sneltoetsen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// A group of related controls, framed like the others of its column.
QFrame* vak(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

QSlider* maakSlider(QWidget* parent) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setRange(0, Opties::kSliderMax);
    s->setPageStep(1);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(1);
    s->setMinimumWidth(160);
    return s;
}

}  // namespace

OptiesDialog::OptiesDialog(Opties& model, QWidget* parent) : QDialog(parent), model_(model) {
    setWindowTitle(model.venstertitel);

    // Shortcut letters in the order the controls are read: left column, right column, buttons.
    const QStringList c =
        metSneltoetsen({model.check1, model.check2, model.label1, model.check4, model.label2,
                        model.check3, model.check5, model.label3, model.option1, model.option2,
                        model.check7, model.check6, model.command1, model.command2});

    auto* body = new QWidget(this);
    // Two columns whose rows line up: left the pawns, the computer players and the owner marks;
    // right the sound, the currency with the money factor and the names under the mouse.
    auto* kolommen = new QGridLayout(body);
    kolommen->setContentsMargins(0, 0, 0, 0);

    auto* pionnen = vak(body);
    auto* pl = new QVBoxLayout(pionnen);
    check_[0] = new QCheckBox(c[0], pionnen);
    check_[1] = new QCheckBox(c[1], pionnen);
    label_[0] = new QLabel(c[2], pionnen);
    slider_[0] = maakSlider(pionnen);
    pl->addWidget(check_[0]);
    pl->addWidget(check_[1]);
    pl->addWidget(label_[0]);
    pl->addWidget(slider_[0]);
    auto* computers = vak(body);
    auto* cl = new QVBoxLayout(computers);
    check_[3] = new QCheckBox(c[3], computers);
    label_[1] = new QLabel(c[4], computers);
    slider_[1] = maakSlider(computers);
    cl->addWidget(check_[3]);
    cl->addWidget(label_[1]);
    cl->addWidget(slider_[1]);
    check_[2] = new QCheckBox(c[5], body);
    auto* geluid = vak(body);
    auto* gl = new QVBoxLayout(geluid);
    check_[4] = new QCheckBox(c[6], geluid);
    label_[2] = new QLabel(c[7], geluid);
    slider_[2] = maakSlider(geluid);
    gl->addWidget(check_[4]);
    gl->addWidget(label_[2]);
    gl->addWidget(slider_[2]);
    gl->addStretch(1);
    auto* geld = vak(body);
    auto* vl = new QGridLayout(geld);
    option_[0] = new QRadioButton(c[8], geld);
    option_[1] = new QRadioButton(c[9], geld);
    option_[2] = new QRadioButton(geld);
    text1_ = new QLineEdit(geld);
    // Room for a symbol of two characters and a little more, so a longer one can be seen and
    // corrected; OK says what is wrong with it.
    text1_->setMaxLength(8);
    text1_->setMaximumWidth(text1_->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMM")));
    check_[6] = new QCheckBox(c[10], geld);
    vl->addWidget(option_[0], 0, 0, 1, 2);
    vl->addWidget(option_[1], 1, 0, 1, 2);
    vl->addWidget(option_[2], 2, 0);
    vl->addWidget(text1_, 2, 1, Qt::AlignLeft);
    vl->addWidget(check_[6], 3, 0, 1, 2);
    vl->setColumnStretch(1, 1);
    check_[5] = new QCheckBox(c[11], body);
    cl->addStretch(1);
    // Side by side where the screen has the room (the groups of a row line up); on a narrow
    // screen, or at a large scale, one column that scrolls down instead of sideways.
    QWidget* vakken[] = {pionnen, geluid, computers, geld, check_[2], check_[5]};
    int kolomBreedte = 0;
    for (QWidget* v : vakken)
        kolomBreedte = std::max(kolomBreedte, v->sizeHint().width());
    const int marge = 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin) +
                      style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) +
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
    const bool naastElkaar =
        2 * kolomBreedte + marge <= beschikbaarVlak(parent ? parent : this).width();
    for (int i = 0; i < 6; ++i) {
        if (naastElkaar) {
            kolommen->addWidget(vakken[i], i / 2, i % 2);
        } else {
            // Left column first, then the right one.
            kolommen->addWidget(vakken[i], (i % 2) * 3 + i / 2, 0);
        }
    }
    kolommen->setColumnStretch(0, 1);
    if (naastElkaar) kolommen->setColumnStretch(1, 1);
    kolommen->setRowStretch(6, 1);

    auto* groep = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i)
        groep->addButton(option_[i], i);
    for (int i = 0; i < 3; ++i)
        label_[i]->setBuddy(slider_[i]);

    command1_ = new QPushButton(c[12], this);
    command2_ = new QPushButton(c[13], this);
    command1_->setDefault(true);
    command2_->setAutoDefault(false);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(command1_);
    knoppen->addWidget(command2_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new Rolvlak(body, this), 1);
    layout->addLayout(knoppen);

    // The keyboard goes through the window as it is read.
    QWidget* volgorde[] = {check_[0], check_[1],  slider_[0], check_[3],  slider_[1], check_[2],
                           check_[4], slider_[2], option_[0], option_[1], option_[2], text1_,
                           check_[6], check_[5],  command1_,  command2_};
    for (size_t i = 1; i < std::size(volgorde); ++i)
        setTabOrder(volgorde[i - 1], volgorde[i]);

    // Every change goes to the model at once; only OK stores it.
    const std::pair<int, bool Opties::*> vinkjes[] = {
        {0, &Opties::pionlopen},     {1, &Opties::computerpionlopen},
        {2, &Opties::eigenaartonen}, {3, &Opties::computersnel},
        {4, &Opties::geluid},        {5, &Opties::straatnaamtonen},
        {6, &Opties::maalHonderd}};
    for (const auto& [i, veld] : vinkjes) {
        connect(check_[i], &QCheckBox::toggled, this,
                [this, veld = veld](bool aan) { model_.*veld = aan; });
    }
    const std::pair<int, int Opties::*> schuiven[] = {
        {0, &Opties::slider1}, {1, &Opties::slider2}, {2, &Opties::slider3}};
    for (const auto& [i, veld] : schuiven) {
        connect(slider_[i], &QSlider::valueChanged, this,
                [this, veld = veld](int p) { model_.*veld = p; });
    }
    connect(groep, &QButtonGroup::idToggled, this, [this](int id, bool aan) {
        if (!aan) return;
        model_.valuta = id == 0   ? Opties::Valuta::Gulden
                        : id == 1 ? Opties::Valuta::Euro
                                  : Opties::Valuta::Eigen;
    });
    connect(text1_, &QLineEdit::textEdited, this, [this](const QString& t) {
        model_.text1Change(t);
        const QSignalBlocker blokkeer(option_[2]);
        option_[2]->setChecked(true);
    });
    // Choosing the own symbol puts the cursor in its box.
    connect(option_[2], &QRadioButton::clicked, this, [this] { text1_->setFocus(); });
    connect(command1_, &QPushButton::clicked, this, [this] { okClick(); });
    connect(command2_, &QPushButton::clicked, this, [this] { reject(); });

    vernieuw();
    check_[0]->setFocus();
}

void OptiesDialog::okClick() {
    model_.command1Click();
    if (model_.gesloten) {
        QDialog::done(QDialog::Accepted);
        return;
    }
    // The symbol was refused: back to its box, ready to be typed over.
    vernieuw();
    text1_->setFocus();
    text1_->selectAll();
}

void OptiesDialog::reject() {
    if (!model_.gesloten) model_.command2Click();
    QDialog::reject();
}

void OptiesDialog::vernieuw() {
    const bool vinkjes[] = {
        model_.pionlopen, model_.computerpionlopen, model_.eigenaartonen, model_.computersnel,
        model_.geluid,    model_.straatnaamtonen,   model_.maalHonderd};
    for (int i = 0; i < 7; ++i) {
        const QSignalBlocker blokkeer(check_[i]);
        check_[i]->setChecked(vinkjes[i]);
    }
    const int posities[] = {model_.slider1, model_.slider2, model_.slider3};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blokkeer(slider_[i]);
        slider_[i]->setValue(posities[i]);
    }
    const int gekozen = model_.valuta == Opties::Valuta::Gulden ? 0
                        : model_.valuta == Opties::Valuta::Euro ? 1
                                                                : 2;
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blokkeer(option_[i]);
        option_[i]->setChecked(i == gekozen);
    }
    if (text1_->text() != model_.text1) text1_->setText(model_.text1);
}

void toonOpties(VensterModel& model, QWidget* parent) {
    auto* opties = dynamic_cast<Opties*>(&model);
    if (!opties) return;
    OptiesDialog dialog(*opties, parent);
    dialog.exec();
}
