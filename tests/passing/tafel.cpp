/*
 * Drives the real main window for tests. TafelScherm stands in for the screen that shows dialogs
 * and messages, and Tafel starts the program with quick, silent settings and offers click and key
 * helpers. The new-game window is filled in through its model unless echtNieuwspel is set; every
 * other dialog runs for real and is handed to bijVenster once open. Each helper ends by processing
 * pending events, so the window has caught up before the test looks at it.
 */
#include "passing/tafel.h"

#include "storage/instellingen.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

void TafelScherm::toon(VensterModel& model) {
    if (model.soort() != Venster::Nieuwspel || echtNieuwspel) {
        // Every dialog is looked at while it is open, then left as the player would leave it.
        QTimer::singleShot(0, [this] {
            QWidget* d = QApplication::activeModalWidget();
            if (d && bijVenster) bijVenster(d);
        });
        QtScherm::toon(model);
        return;
    }
    auto& n = static_cast<Nieuwspel&>(model);
    const int stoelen = personen + computers;
    // Seats past personen + computers are unchecked; with 2 people and 1 computer, seats 1 to 3
    // are checked: Anna and Bert as people, Cor as a computer.
    for (int i = 1; i <= Nieuwspel::kStoelen; ++i)
        n.check1Click(i, i <= stoelen);
    const char* namen[] = {"", "Anna", "Bert", "Cor", "Dirk", "Eva", "Fien"};
    for (int i = 1; i <= stoelen; ++i) {
        n.naampjeChange(i, QString::fromLatin1(namen[i]));
        if (i <= personen)
            n.mensClick(i);
        else
            n.compuClick(i);
    }
    n.command1Click();
}

Antwoord TafelScherm::bericht(const QString& tekst, const QString&, Knoppen knoppen, Icoon) {
    berichten << tekst;
    // Every message is kept in berichten. An Ok-only box is answered Ok; any other set of buttons
    // gets Ja.
    return knoppen == Knoppen::Ok ? Antwoord::Ok : Antwoord::Ja;
}

void Tafel::start(int personen, int computers, bool bewaard) {
    // Dropping the stored window state makes the window open at its default place unless the test
    // asks to keep it.
    if (!bewaard) MainWindow::vensterstand()->clear();
    Instellingen inst;
    zetStandaardInstellingen(inst, 1);
    inst.loopinterval = 5;
    inst.computerinterval = 10;
    inst.geluid = 0;
    inst.pionlopen = 0;
    scherm = std::make_unique<TafelScherm>(g);
    scherm->personen = personen;
    scherm->computers = computers;
    // On a failed start the events are left unprocessed, and w may stay empty; callers such as
    // startMetBewaardeLetters check for that.
    if (!startProgramma(dir.path(), inst, g, *scherm, random, engine, w, voorTonen)) return;
    QApplication::processEvents();
}

void Tafel::nieuwSpel() {
    knop(Knop::afsluitknop)->click();
    QApplication::processEvents();
}

void Tafel::enter() {
    if (QWidget* doel = w->focusWidget()) druk(doel, Qt::Key_Return);
    QApplication::processEvents();
}

QString schermNaam() {
    QByteArray s = qgetenv("KAVELRIJ_SCHERM");
    return s.isEmpty() ? QStringLiteral("1280x720@1") : QString::fromLatin1(s);
}

void bewaarSchermafdrukVoorScherm(QWidget& w, const QString& naam) {
    bewaarSchermafdruk(w, schermNaam() + u'-' + naam);
}
