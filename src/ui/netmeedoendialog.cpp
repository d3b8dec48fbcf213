/*
 * Shows a modal form for joining a network game, with the four fields filled from the Netmeedoen
 * model. On the join button the typed text is written back into the model before its meedoenClick
 * runs. The model decides whether the window closes: when it reports gesloten the dialog accepts;
 * otherwise its fout message appears under the fields and the person can try again. Any other way
 * out calls the model's annuleer.
 */
#include "ui/netmeedoendialog.h"

#include "engine/netmeedoen.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

void toonNetmeedoen(VensterModel& model, QWidget* parent) {
    // Any other kind of model is ignored and nothing is shown.
    auto* m = dynamic_cast<Netmeedoen*>(&model);
    if (!m) return;
    QDialog d(parent);
    d.setObjectName(QStringLiteral("netmeedoen"));
    d.setWindowTitle(m->venstertitel);
    auto* layout = new QVBoxLayout(&d);
    auto* form = new QFormLayout;
    // Each field is a child of the stack dialog, so it goes away with the dialog when the function
    // returns.
    const auto veld = [&](const QString& label, const QString& tekst, const char* naam) {
        auto* e = new QLineEdit(tekst, &d);
        e->setObjectName(QLatin1String(naam));
        form->addRow(label, e);
        return e;
    };
    QLineEdit* host = veld(m->labelHost, m->host, "host");
    QLineEdit* poort = veld(m->labelPoort, m->poort, "poort");
    QLineEdit* naam = veld(m->labelNaam, m->naam, "naam");
    QLineEdit* wachtwoord = veld(m->labelWachtwoord, m->wachtwoord, "wachtwoord");
    naam->setMaxLength(24);
    wachtwoord->setMaxLength(64);
    wachtwoord->setEchoMode(QLineEdit::Password);
    layout->addLayout(form);
    // Stays hidden until a join attempt fails; plain text keeps the model's message from being
    // read as markup.
    auto* fout = new QLabel(&d);
    fout->setObjectName(QStringLiteral("fout"));
    fout->setTextFormat(Qt::PlainText);
    fout->setWordWrap(true);
    fout->setStyleSheet(QStringLiteral("color: #a00000;"));
    fout->hide();
    layout->addWidget(fout);
    auto* knoppen = new QDialogButtonBox(&d);
    QPushButton* meedoen = knoppen->addButton(m->knopMeedoen, QDialogButtonBox::AcceptRole);
    meedoen->setObjectName(QStringLiteral("meedoen"));
    meedoen->setDefault(true);
    knoppen->addButton(m->knopAnnuleer, QDialogButtonBox::RejectRole);
    layout->addWidget(knoppen);
    // All four fields are copied back even when the join is refused, so the model always holds
    // what was last typed.
    QObject::connect(knoppen, &QDialogButtonBox::accepted, &d, [&] {
        m->host = host->text();
        m->poort = poort->text();
        m->naam = naam->text();
        m->wachtwoord = wachtwoord->text();
        m->meedoenClick();
        if (m->gesloten) {
            d.accept();
            return;
        }
        fout->setText(m->fout);
        fout->show();
    });
    QObject::connect(knoppen, &QDialogButtonBox::rejected, &d, [&] { d.reject(); });
    // Only an empty host gets the focus; otherwise the dialog's own focus order decides.
    if (m->host.isEmpty()) host->setFocus();
    // A modal window waits for the person, as every window of the game does; nothing in it waits
    // on the network (joining happens after it closes, with its own time limit).
    if (d.exec() != QDialog::Accepted) m->annuleer();
}
