/*
 * Builds a dialog over an Eigendomzie model: the constructor lays out a name label and a buildings
 * label for each square, keyed by square number in namen_ and huizen_, and teken recolours the
 * names and fills in the buildings from model_.velden. Changing the combo reports the new index
 * through combo1Click and then redraws; the close button calls command1Click. toonEigendomzie
 * shows the dialog modally only when the model given is an Eigendomzie, and marks it closed
 * afterwards.
 */
#include "ui/eigendomzie/eigendomziedialog.h"

#include "property/eigendomzie.h"
#include "ui/kleur.h"
#include "ui/sluitknop.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

EigendomzieDialog::EigendomzieDialog(Eigendomzie& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(model.venstertitel);
    auto* layout = new QVBoxLayout(this);

    auto* boven = new QHBoxLayout;
    auto* label1 = new QLabel(model.label1, this);
    combo1_ = new QComboBox(this);
    combo1_->addItems(model.combo1);
    // The model's current choice is set before the signal is connected below, so it calls no
    // combo1Click.
    combo1_->setCurrentIndex(model.keuze());
    label1->setBuddy(combo1_);
    boven->addWidget(label1);
    boven->addWidget(combo1_, 1);
    layout->addLayout(boven);

    // The squares on white, so the names of other owners can fade without vanishing.
    auto* vlak = new QFrame(this);
    vlak->setFrameShape(QFrame::StyledPanel);
    vlak->setAutoFillBackground(true);
    QPalette wit = vlak->palette();
    wit.setColor(QPalette::Window, Qt::white);
    wit.setColor(QPalette::WindowText, Qt::black);
    vlak->setPalette(wit);
    auto* raster = new QGridLayout(vlak);
    raster->setHorizontalSpacing(10);
    raster->setVerticalSpacing(2);
    // Puts a square's name at (rij, kolom) and its buildings at (rij, kolom + 1), and records both
    // under the square number for teken and the naam and huis lookups.
    auto regelVoor = [&](const Eigendomzie::Veld* v, int rij, int kolom) {
        auto* naam = new QLabel(v->naam, vlak);
        if (v->klein) {
            QFont f = naam->font();
            f.setPointSizeF(f.pointSizeF() * 0.85);
            naam->setFont(f);
        }
        namen_[v->veld] = naam;
        raster->addWidget(naam, rij, kolom);
        auto* huis = new QLabel(vlak);
        huis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        huizen_[v->veld] = huis;
        raster->addWidget(huis, rij, kolom + 1);
    };
    // Groups 1..4 in the first column, 5..8 in the second.
    for (int kolom = 0; kolom < 2; ++kolom) {
        int rij = 0;
        // The first pass takes groups 1..4 into grid columns 0 and 1, the second groups 5..8 into
        // columns 3 and 4; columns 2 and 5 are the 18-pixel spacers set below.
        for (int gr = kolom * 4 + 1; gr <= kolom * 4 + 4; ++gr) {
            const auto& kop = model.koppen[size_t(gr)];
            auto* l = new QLabel(kop.tekst, vlak);
            l->setAutoFillBackground(true);
            l->setMargin(3);
            QFont vet = l->font();
            vet.setBold(true);
            l->setFont(vet);
            const QColor achter = kleurVan(kop.kleur);
            QPalette pal = l->palette();
            pal.setColor(QPalette::Window, achter);
            // White on the dark headings (purple, pink, red, green, blue), black on the light ones.
            pal.setColor(QPalette::WindowText, qGray(achter.rgb()) < 140 ? Qt::white : Qt::black);
            l->setPalette(pal);
            raster->addWidget(l, rij++, kolom * 3, 1, 2);
            for (const auto* v : model.groep(gr))
                regelVoor(v, rij++, kolom * 3);
            // An 8-pixel empty row separates each group from the next.
            raster->setRowMinimumHeight(rij++, 8);
        }
    }
    // Stations and then utilities fill grid columns 6 and 7 from the top, with one spacer row
    // between them.
    int rij = 0;
    for (const auto* v : model.vanSoort(Eigendomzie::Soort::station))
        regelVoor(v, rij++, 6);
    raster->setRowMinimumHeight(rij++, 8);
    for (const auto* v : model.vanSoort(Eigendomzie::Soort::bedrijf))
        regelVoor(v, rij++, 6);
    raster->setColumnMinimumWidth(2, 18);
    raster->setColumnMinimumWidth(5, 18);
    layout->addWidget(vlak);
    layout->addStretch(1);

    command1_ = voegSluitknopToe(this, layout, model.command1, [this] { model_.command1Click(); });

    connect(combo1_, &QComboBox::currentIndexChanged, this, [this](int i) {
        model_.combo1Click(i);
        teken();
    });
    teken();
    command1_->setFocus();
}

// Null for a square that has no label.
QLabel* EigendomzieDialog::naam(int veld) const {
    const auto it = namen_.find(veld);
    return it == namen_.end() ? nullptr : it->second;
}

QLabel* EigendomzieDialog::huis(int veld) const {
    const auto it = huizen_.find(veld);
    return it == huizen_.end() ? nullptr : it->second;
}

void EigendomzieDialog::teken() {
    for (const auto& v : model_.velden) {
        // Each square in velden must have been laid out by the constructor, since operator[]
        // yields a null label for an unknown square.
        QLabel* naam = namen_[v.veld];
        QPalette pal = naam->palette();
        QColor kleur = Qt::black;
        if (v.stijl == Eigendomzie::Stijl::hypotheek) kleur = QColor(220, 0, 0);
        // Mortgaged names turn red, names in the ander style fade to light grey, and every other
        // name is black.
        if (v.stijl == Eigendomzie::Stijl::ander) kleur = QColor(224, 224, 224);
        pal.setColor(QPalette::WindowText, kleur);
        naam->setPalette(pal);
        QLabel* huis = huizen_[v.veld];
        huis->setText(v.gebouwen);
        // An empty buildings text hides its label.
        huis->setVisible(!v.gebouwen.isEmpty());
    }
}

void toonEigendomzie(VensterModel& model, QWidget* parent) {
    auto* zie = dynamic_cast<Eigendomzie*>(&model);
    if (!zie) return;
    EigendomzieDialog dialog(*zie, parent);
    // exec blocks until the dialog closes, so gesloten is set only after it is gone.
    dialog.exec();
    zie->gesloten = true;
}
