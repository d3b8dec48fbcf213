/*
 * Helpers that drive the real Qt main window from gtest: they run the event loop until a condition
 * holds, send keys straight to widgets, fill in and answer dialogs, and start the program in a
 * scratch folder. startProgramma works in a fixed order. It writes the settings file, builds the
 * Engine on the given port and runs its main on the folder. Only then does it create, load, show
 * and activate the MainWindow, which is built on that engine. Speeltafel::start puts a
 * Stoelenscherm in front of it, whose toon answers the new-game window from its seat list, so a
 * game begins with nobody at the keyboard.
 */
#include "uisupport/venstertafel.h"

#include "engine/kansfonds.h"
#include "engine/nieuwspel.h"
#include "storage/linefile.h"
#include "support/bordspel.h"
#include "text/boodschap.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

// Tests `klaar` before each pass, so a condition that already holds returns at once without
// running any events. Each failed pass runs pending events for up to 5 ms and then sleeps 1 ms.
// The clock is only checked after a failed test, so the real wait can pass `ms` by about one pass.
bool wachtTot(const std::function<bool()>& klaar, int ms) {
    QElapsedTimer klok;
    klok.start();
    while (!klaar()) {
        if (klok.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Both events go through sendEvent, which delivers them synchronously and past the window system,
// so `doel` gets the key even when it does not have focus. A null target records a non-fatal gtest
// failure and sends nothing.
void druk(QWidget* doel, int key, Qt::KeyboardModifiers mod) {
    if (!doel) {
        ADD_FAILURE() << "a key for no widget";
        return;
    }
    QKeyEvent neer(QEvent::KeyPress, key, mod);
    QApplication::sendEvent(doel, &neer);
    QKeyEvent los(QEvent::KeyRelease, key, mod);
    QApplication::sendEvent(doel, &los);
}

void vulMeedoenIn(QWidget& venster, quint16 poort, const QString& naam) {
    // The window must hold QLineEdit children with the object names host, poort and naam and a
    // QPushButton named meedoen. The address is always the loopback one.
    venster.findChild<QLineEdit*>(QStringLiteral("host"))->setText(QStringLiteral("127.0.0.1"));
    venster.findChild<QLineEdit*>(QStringLiteral("poort"))->setText(QString::number(poort));
    venster.findChild<QLineEdit*>(QStringLiteral("naam"))->setText(naam);
    venster.findChild<QPushButton*>(QStringLiteral("meedoen"))->click();
}

bool antwoordJa(QMessageBox& box) {
    // A box with more than one button counts as a question, and only a Ja or Yes button is
    // clicked. A box with one button is clicked only when that button reads OK. Ampersands are
    // removed first, so &Yes matches Yes. For example, Yes plus No clicks Yes, while a lone Close
    // button gives false.
    const bool vraag = box.buttons().size() > 1;
    for (QAbstractButton* b : box.buttons()) {
        const QString t = b->text().remove(u'&');
        if ((vraag && (t == QStringLiteral("Ja") || t == QStringLiteral("Yes"))) ||
            (!vraag && t == QStringLiteral("OK"))) {
            b->click();
            return true;
        }
    }
    return false;
}

void bewaarSchermafdruk(QWidget& w, const QString& naam) {
    // An unset or empty variable makes this a no-op, so tests can call it every time.
    const QString map = qEnvironmentVariable("KAVELRIJ_SCREENSHOTS");
    if (map.isEmpty()) return;
    QDir().mkpath(map);
    // start becomes start.png, while start.jpg keeps its own suffix, from which QPixmap::save also
    // picks the image format.
    const QString bestand =
        QFileInfo(naam).suffix().isEmpty() ? naam + QStringLiteral(".png") : naam;
    if (!w.grab().save(map + u'/' + bestand))
        ADD_FAILURE() << "cannot save " << bestand.toStdString();
}

void zetSpelInTaal(Game& g, int taal) {
    zetTaal(g, taal);
    // Any language other than 1 gets the English set: board 6, dollars and a money factor of 1.
    // Language 1 gets board 1, guilders and a factor of 100.
    zetBord(g, taal == 1 ? 1 : 6);
    g.inst.valuta = taal == 1 ? QStringLiteral("f") : QStringLiteral("$");
    g.inst.geldfactor = taal == 1 ? 100 : 1;
    g.bord.titel =
        taal == 1 ? QStringLiteral("Kavelrij (Nederland)") : QStringLiteral("Kavelrij (USA)");
    // zetTaal has already run, so building texts 0 to 5 are looked up from messages 70 to 75 in
    // the chosen language.
    for (int i = 0; i <= 5; ++i)
        g.bord.bouwtekst[size_t(i)] =
            boodschap(g, 70 + i, {}, {}, {}, {}, QStringLiteral("geenhoofd"));
}

std::vector<Tafelstoel> annaEnBert() {
    return {{QStringLiteral("Anna"), false}, {QStringLiteral("Bert"), false}};
}

std::vector<Tafelstoel> annaEnRobo() {
    return {{QStringLiteral("Anna"), false}, {QStringLiteral("Robo"), true}};
}

// With kaartenWeg set, a Kansfonds window is put away through its own okClick and is never shown.
// Every window other than Nieuwspel goes to the real port.
void Stoelenscherm::toon(VensterModel& model) {
    if (kaartenWeg && model.soort() == Venster::Kansfonds) {
        static_cast<Kansfonds&>(model).okClick();
        return;
    }
    if (model.soort() != Venster::Nieuwspel) {
        QtScherm::toon(model);
        return;
    }
    auto& n = static_cast<Nieuwspel&>(model);
    const int aantal = int(stoelen.size());
    // Every seat from 1 to kStoelen is set, and seats past the list are switched off. With two
    // seats, seats 1 and 2 are checked and all later ones unchecked, before names and kinds are
    // set and command1Click confirms.
    for (int i = 1; i <= Nieuwspel::kStoelen; ++i)
        n.check1Click(i, i <= aantal);
    for (int i = 1; i <= aantal; ++i) {
        const Tafelstoel& s = stoelen[size_t(i - 1)];
        if (!s.naam.isEmpty()) n.naampjeChange(i, s.naam);
        // The kinds are tried in the order afstand, sterk, computer. A seat with both afstand and
        // computer set becomes a remote seat, and a seat with none set is a human.
        if (s.afstand)
            n.afstandClick(i);
        else if (s.sterk)
            n.sterkClick(i);
        else if (s.computer)
            n.compuClick(i);
        else
            n.mensClick(i);
    }
    n.command1Click();
}

Instellingen testinstellingen(int taal, int loopinterval, int computerinterval) {
    // Starts from the language's defaults, so only sound and the two intervals differ from a
    // normal first start.
    Instellingen inst;
    zetStandaardInstellingen(inst, taal);
    inst.geluid = 0;
    inst.loopinterval = int16_t(loopinterval);
    inst.computerinterval = int16_t(computerinterval);
    return inst;
}

bool startProgramma(const QString& map, const Instellingen& inst, Game& g, QtScherm& scherm,
                    Random& random, std::unique_ptr<Engine>& engine, std::unique_ptr<MainWindow>& w,
                    const std::function<void(MainWindow&)>& voorTonen) {
    // The settings file kavelrij.ini is written under the version string Kavelrij 4.2 before any
    // engine exists. If the write fails, nothing is created and the caller's pointers stay as they
    // were.
    if (!writeLineFile(QDir(map).filePath(QStringLiteral("kavelrij.ini")),
                       instellingenRegels(inst, QStringLiteral("Kavelrij 4.2")))) {
        ADD_FAILURE() << "cannot write the settings file";
        return false;
    }
    // The engine and window are handed back through the references, so the caller owns them. The
    // window is built on *engine, and Speeltafel declares w after engine, so the window is
    // destroyed first.
    engine = std::make_unique<Engine>(g, scherm, random);
    engine->main(map);
    w = std::make_unique<MainWindow>(*engine, scherm);
    w->laad();
    if (voorTonen) voorTonen(*w);
    w->show();
    w->activateWindow();
    // Under a window manager the window is only active once the manager says so.
    if (!QTest::qWaitForWindowActive(w.get())) {
        ADD_FAILURE() << "the main window did not become active";
        return false;
    }
    return true;
}

bool Speeltafel::start(const Instellingen& inst, std::vector<Tafelstoel> stoelen) {
    // A QTemporaryDir that could not be created reports itself invalid, and then the program is
    // not started.
    if (!dir.isValid()) {
        ADD_FAILURE() << "no scratch folder";
        return false;
    }
    // Each call replaces the screen, and the seats are moved into it for toon to read.
    scherm = std::make_unique<Stoelenscherm>(g, std::move(stoelen));
    return startProgramma(dir.path(), inst, g, *scherm, random, engine, w);
}

void Speeltafel::menu(Menu m) const {
    // Fires the menu item's action directly, without opening the menu, so start must have
    // succeeded first.
    w->menuAction(m)->trigger();
}
