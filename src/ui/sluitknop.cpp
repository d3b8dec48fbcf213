/*
 * Adds a right-aligned row with one default button to a dialog's layout. A click runs `klik`
 * before accept(), so `klik` still sees the dialog open; the dialog owns the button.
 */
#include "ui/sluitknop.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

QPushButton* voegSluitknopToe(QDialog* venster, QBoxLayout* layout, const QString& caption,
                              std::function<void()> klik) {
    auto* rij = new QHBoxLayout;
    auto* knop = new QPushButton(caption, venster);
    knop->setDefault(true);
    rij->addStretch(1);
    rij->addWidget(knop);
    layout->addLayout(rij);
    QObject::connect(knop, &QPushButton::clicked, venster, [venster, klik = std::move(klik)] {
        klik();
        venster->accept();
    });
    knop->setFocus();
    return knop;
}
