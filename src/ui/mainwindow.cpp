#include "ui/mainwindow.h"

#include "engine/engine.h"
#include "ui/bordview.h"
#include "ui/dobbelview.h"
#include "ui/qtscherm.h"
#include "ui/scorepaneel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Menu captions carry "&" for the access key; a caption from the language table has none, so
// the first letter becomes the access key.
QString metSneltoets(const QString& caption) {
    if (caption.contains(u'&') || caption.isEmpty()) return caption;
    return u'&' + caption;
}

}  // namespace

MainWindow::MainWindow(Engine& engine, QtScherm& scherm)
    : QMainWindow(nullptr), engine_(engine), scherm_(scherm) {
    setObjectName(QStringLiteral("frmMain"));
    auto* centraal = new QWidget(this);
    centraal->setObjectName(QStringLiteral("centraal"));
    centraal->setAutoFillBackground(true);
    QPalette pal = centraal->palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    centraal->setPalette(pal);
    auto* rij = new QHBoxLayout(centraal);
    rij->setContentsMargins(6, 6, 6, 6);
    rij->setSpacing(10);

    bord_ = new BordView(&engine_.game(), &engine_.bediening(), centraal);
    bord_->setObjectName(QStringLiteral("bord"));
    bord_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    bord_->setMouseTracking(true);
    rij->addWidget(bord_, 1);
    connect(bord_, &BordView::muisBewogen, this,
            [this](double x, double y) { roep([=, this] { engine_.muisOverBord(x, y); }); });
    connect(bord_, &BordView::geklikt, this,
            [this](double x, double y) { roep([=, this] { engine_.bordKlik(x, y); }); });
    connect(bord_, &BordView::bordplaatjeNietGeladen, this, [this](const QString& pad) {
        roep([=, this] { engine_.bordplaatjeNietGeladen(pad); });
    });

    dobbels_ = new DobbelView(bord_);
    dobbels_->hide();
    startpoen_ = new QLabel(QStringLiteral("$"), bord_);
    startpoen_->setObjectName(QStringLiteral("startpoen"));
    startpoen_->setAttribute(Qt::WA_TransparentForMouseEvents);
    startpoen_->setAlignment(Qt::AlignCenter);
    startpoen_->setStyleSheet(
        QStringLiteral("QLabel { color: #1a7a1a; background: #fff8c0; border: 2px solid #1a7a1a; "
                       "border-radius: 6px; font-weight: bold; }"));
    startpoen_->hide();

    tekstveld1_ = new QLabel(bord_);
    tekstveld1_->setObjectName(QStringLiteral("tekstveld1"));
    tekstveld1_->setWordWrap(true);
    tekstveld1_->setAlignment(Qt::AlignCenter);
    tekstveld1_->hide();

    auto* rechts = new QWidget(centraal);
    rechts->setFixedWidth(240);
    auto* rechtsKolom = new QVBoxLayout(rechts);
    rechtsKolom->setContentsMargins(0, 0, 0, 0);
    rechtsKolom->setSpacing(12);
    paneel_ = new ScorePaneel(&engine_.game(), rechts);
    rechtsKolom->addWidget(paneel_);
    auto* kolom = new QWidget(rechts);
    kolom->setObjectName(QStringLiteral("knoppenkolom"));
    bouwKnoppen(kolom);
    rechtsKolom->addWidget(kolom, 1);
    rij->addWidget(rechts, 0);
    setCentralWidget(centraal);

    balk_ = new QLabel(this);
    balk_->setObjectName(QStringLiteral("balk"));
    statusBar()->addWidget(balk_, 1);

    bouwMenus();
    resize(860, 620);

    scherm_.setParentWidget(this);
    scherm_.setSyncHandler([this] { sync(); });
    scherm_.setTickHandler([this](Timer t) {
        switch (t) {
            case Timer::Timer1:
                engine_.timer1Timer();
                break;
            case Timer::Computimer:
                engine_.computimerTimer();
                break;
        }
    });
}

void MainWindow::laad() {
    roep([this] {
        engine_.formLoad();
        engine_.formActivate();
    });
}

void MainWindow::roep(const std::function<void()>& f) {
    scherm_.roep(f);
    if (engine_.programmaEinde() && !sluiten_) {
        sluiten_ = true;
        close();
    }
}

void MainWindow::bouwMenus() {
    auto maak = [this](Menu m, QMenu* in, std::function<void()> actie, QKeySequence toets = {}) {
        auto* a = in->addAction(QString());
        a->setShortcut(toets);
        a->setShortcutContext(Qt::ApplicationShortcut);
        connect(a, &QAction::triggered, this, [this, actie] { roep(actie); });
        menus_[size_t(m)] = a;
        return a;
    };
    auto* bar = menuBar();
    auto* spel = bar->addMenu(QString());
    menus_[size_t(Menu::menuspel)] = spel->menuAction();
    maak(
        Menu::menuNieuw, spel, [this] { engine_.menuNieuwClick(); }, Qt::Key_F2);
    maak(
        Menu::menuLaden, spel, [this] { engine_.menuLadenClick(); }, Qt::Key_F7);
    maak(
        Menu::menuopslaan, spel, [this] { engine_.menuopslaanClick(); }, Qt::Key_F8);
    spel->addSeparator();
    auto* inst = spel->addMenu(QString());
    menus_[size_t(Menu::instmenu)] = inst->menuAction();
    maak(Menu::menuinstellingen, inst, [this] { engine_.menuinstellingenClick(); });
    maak(Menu::menukiesvariant, inst, [this] { engine_.menukiesvariantClick(); });
    maak(Menu::menumaakvariant, inst, [this] { engine_.menumaakvariantClick(); });
    spel->addSeparator();
    maak(Menu::menuEinde, spel, [this] { engine_.menuEindeClick(); });

    auto* bekijken = bar->addMenu(QString());
    menus_[size_t(Menu::menubekijken)] = bekijken->menuAction();
    maak(
        Menu::menueigd, bekijken, [this] { engine_.menueigdClick(); }, Qt::Key_F4);
    maak(
        Menu::menubewijzen, bekijken, [this] { engine_.menubewijzenClick(); }, Qt::Key_F5);
    maak(
        Menu::menustand, bekijken, [this] { engine_.menustandClick(); }, Qt::Key_F6);
    maak(
        Menu::menustatistiek, bekijken, [this] { engine_.menustatistiekClick(); },
        QKeySequence(Qt::SHIFT | Qt::Key_F6));

    auto* taal = bar->addMenu(QString());
    menus_[size_t(Menu::menutaal)] = taal->menuAction();
    maak(Menu::menutaaltje1, taal, [this] { engine_.menutaaltjeClick(1); })->setCheckable(true);
    maak(Menu::menutaaltje2, taal, [this] { engine_.menutaaltjeClick(2); })->setCheckable(true);
    maak(Menu::menutaalkies, taal, [this] { engine_.menutaalkiesClick(); });

    auto* help = bar->addMenu(QString());
    menus_[size_t(Menu::menuhelp)] = help->menuAction();
    maak(
        Menu::menuhellep, help, [this] { engine_.menuhellepClick(); }, Qt::Key_F1);
    maak(Menu::nieuwinknop, help, [this] { engine_.nieuwinknopClick(); });
    maak(Menu::menuspelregels, help, [this] { engine_.menuspelregelsClick(); });
    maak(Menu::menuspiekbriefje, help, [this] { engine_.menuspiekbriefjeClick(); });
    help->addSeparator();
    maak(
        Menu::menuoverditspel, help, [this] { engine_.menuoverditspelClick(); }, Qt::Key_F3);
}

void MainWindow::bouwKnoppen(QWidget* kolom) {
    auto* v = new QVBoxLayout(kolom);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    struct Def {
        Knop k;
        const char* naam;
        std::function<void()> actie;
    };
    const Def defs[] = {
        {Knop::gooiknop, "gooiknop", [this] { engine_.gooiknopClick(); }},
        {Knop::koopja, "koopja", [this] { engine_.koopjaClick(); }},
        {Knop::volgendeknop, "volgendeknop", [this] { engine_.volgendeknopClick(); }},
        {Knop::afsluitknop, "afsluitknop", [this] { engine_.afsluitknopClick(); }},
        {Knop::hypoknop, "hypoknop", {}},
        {Knop::aflosknop, "aflosknop", {}},
        {Knop::huiskoopknop, "huiskoopknop", {}},
        {Knop::huisverkoopknop, "huisverkoopknop", {}},
        {Knop::koopknop, "koopknop", {}},
        {Knop::verkoopknop, "verkoopknop", {}},
        {Knop::volgenderuilknop, "volgenderuilknop", [this] { engine_.volgenderuilknopClick(); }},
        {Knop::annuleerruilknop, "annuleerruilknop", [this] { engine_.annuleerruilknopClick(); }},
        {Knop::ruilvoorstelknop, "ruilvoorstelknop", {}},
    };
    for (const auto& d : defs) {
        auto* b = new QPushButton(kolom);
        b->setObjectName(QString::fromLatin1(d.naam));
        b->setAutoDefault(true);  // Enter presses the button that has the focus
        b->setMinimumHeight(30);
        b->hide();
        if (d.actie) {
            auto actie = d.actie;
            // A hidden button can still hold the keyboard focus and take an Enter; only a
            // button the player can see acts.
            connect(b, &QPushButton::clicked, this, [this, b, actie] {
                if (b->isVisible()) roep(actie);
            });
        }
        knoppen_[size_t(d.k)] = b;
        v->addWidget(b);
        if (d.k == Knop::afsluitknop) v->addSpacing(14);
    }
    QFont groot = knoppen_[size_t(Knop::afsluitknop)]->font();
    groot.setPointSizeF(groot.pointSizeF() * 1.15);
    groot.setBold(true);
    for (Knop k : {Knop::gooiknop, Knop::koopja, Knop::volgendeknop, Knop::afsluitknop}) {
        knoppen_[size_t(k)]->setFont(groot);
        knoppen_[size_t(k)]->setMinimumHeight(40);
    }
    // The money boxes of a selection, each with its currency label in front.
    const auto geldvak = [&](const char* naam, QLabel*& label, QLineEdit*& vak,
                             QString Bediening::*tekst) {
        auto* rij = new QWidget(kolom);
        rij->setObjectName(QString::fromLatin1(naam) + QStringLiteral("rij"));
        auto* h = new QHBoxLayout(rij);
        h->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(rij);
        vak = new QLineEdit(rij);
        vak->setObjectName(QString::fromLatin1(naam));
        h->addWidget(label);
        h->addWidget(vak, 1);
        connect(vak, &QLineEdit::textEdited, this,
                [this, tekst](const QString& t) { engine_.bediening().*tekst = t; });
        connect(vak, &QLineEdit::returnPressed, this,
                [this] { roep([this] { engine_.volgenderuilknopClick(); }); });
        rij->hide();
        v->addWidget(rij);
        return rij;
    };
    ruiltekstRij_ = geldvak("ruiltekst", ruilvaluta_, ruiltekst_, &Bediening::ruiltekst);
    ruiltekst2Rij_ = geldvak("ruiltekst2", ruilvaluta2_, ruiltekst2_, &Bediening::ruiltekst2);

    ruilvakje_ = new QCheckBox(kolom);
    ruilvakje_->setObjectName(QStringLiteral("ruilvakje"));
    ruilvakje_->hide();
    connect(ruilvakje_, &QCheckBox::toggled, this,
            [this](bool aan) { engine_.bediening().ruilvakjeAan = aan; });
    v->addWidget(ruilvakje_);
    v->addStretch(1);
}

void MainWindow::sync() {
    const Bediening& b = engine_.bediening();
    setWindowTitle(b.venstertitel);
    balk_->setText(b.balk);
    for (size_t i = 0; i < menus_.size(); ++i) {
        QAction* a = menus_[i];
        if (!a) continue;
        const MenuStand& m = b.menus[i];
        a->setText(a->menu() ? m.caption : metSneltoets(m.caption));
        a->setVisible(m.zichtbaar);
        if (a->isCheckable()) a->setChecked(m.aangevinkt);
    }
    for (size_t i = 0; i < knoppen_.size(); ++i) {
        QPushButton* knop = knoppen_[i];
        const KnopStand& k = b.knoppen[i];
        knop->setText(k.caption);
        knop->setVisible(k.zichtbaar);
        knop->setEnabled(k.enabled);
    }
    const auto zetGeldvak = [](QWidget* rij, QLabel* label, QLineEdit* vak, const QString& valuta,
                               const QString& tekst, bool zichtbaar) {
        label->setText(valuta);
        if (vak->text() != tekst) vak->setText(tekst);
        rij->setVisible(zichtbaar);
    };
    zetGeldvak(ruiltekstRij_, ruilvaluta_, ruiltekst_, b.ruilvaluta, b.ruiltekst,
               b.ruiltekstZichtbaar);
    zetGeldvak(ruiltekst2Rij_, ruilvaluta2_, ruiltekst2_, b.ruilvaluta2, b.ruiltekst2,
               b.ruiltekst2Zichtbaar);
    ruilvakje_->setText(b.ruilvakje);
    ruilvakje_->setVisible(b.ruilvakjeZichtbaar);
    {
        const QSignalBlocker block(ruilvakje_);
        ruilvakje_->setChecked(b.ruilvakjeAan);
    }
    tekstveld1_->setText(b.tekstveld1);
    tekstveld1_->setVisible(b.tekstveld1Zichtbaar);
    const QString stijl =
        QStringLiteral("QLabel { color: black; padding: 6px; font-size: 11pt; %1 %2 }")
            .arg(b.tekstveld1Ondoorzichtig ? QStringLiteral("background: #f4f0d8;")
                                           : QStringLiteral("background: transparent;"),
                 b.tekstveld1Rand ? QStringLiteral("border: 1px solid black;") : QString());
    if (stijl != tekstveldStijl_) {
        tekstveldStijl_ = stijl;
        tekstveld1_->setStyleSheet(stijl);
    }
    dobbels_->zet(b.dobbel[1], b.dobbel[2]);
    dobbels_->setVisible(b.dobbelZichtbaar);
    startpoen_->setVisible(b.startpoen);
    // Load the picture only when the board changes, not at every redraw.
    if (!bordplaatjeGezet_ || b.bordplaatje != bordplaatje_) {
        bordplaatjeGezet_ = true;
        bordplaatje_ = b.bordplaatje;
        bord_->setBordplaatje(b.bordplaatje);
    }
    paneel_->setVisible(b.scorepaneelZichtbaar);
    paneel_->vernieuw();
    plaatsOverlay();

    // The engine names the control that should take the keyboard next.
    Bediening& mb = engine_.bediening();
    if (mb.focus != Focus::geen) {
        QWidget* doel = nullptr;
        switch (mb.focus) {
            case Focus::gooiknop:
                doel = knoppen_[size_t(Knop::gooiknop)];
                break;
            case Focus::koopja:
                doel = knoppen_[size_t(Knop::koopja)];
                break;
            case Focus::volgendeknop:
                doel = knoppen_[size_t(Knop::volgendeknop)];
                break;
            case Focus::afsluitknop:
                doel = knoppen_[size_t(Knop::afsluitknop)];
                break;
            case Focus::volgenderuilknop:
                doel = knoppen_[size_t(Knop::volgenderuilknop)];
                break;
            case Focus::ruiltekst:
                doel = ruiltekst_;
                break;
            default:
                break;
        }
        if (doel && doel->isVisible()) doel->setFocus(Qt::OtherFocusReason);
        mb.focus = Focus::geen;
    }
    // While a computer plays, Enter must not reach whatever button the focus drifted to.
    if (engine_.computerBeurt() && qobject_cast<QPushButton*>(focusWidget()))
        bord_->setFocus(Qt::OtherFocusReason);
    bord_->update();
}

void MainWindow::plaatsOverlay() {
    // In the board's own pixels: the message over the upper middle, the dice below it, and the
    // salary mark just inside the corner of Start.
    tekstveld1_->setGeometry(bord_->naarWidget(QRectF(110, 120, 303, 150)).toRect());
    dobbels_->setGeometry(bord_->naarWidget(QRectF(196, 300, 131, 56)).toRect());
    const QRect poen = bord_->naarWidget(QRectF(402, 402, 48, 48)).toRect();
    startpoen_->setGeometry(poen);
    QFont f = startpoen_->font();
    f.setPixelSize(std::max(8, poen.height() * 2 / 3));
    startpoen_->setFont(f);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    plaatsOverlay();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // Closing the window ends the program at once; nothing is saved on exit.
    e->accept();
    QApplication::quit();
}
