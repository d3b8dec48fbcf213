#include "ui/mainwindow.h"

#include "engine/bezitknoppen.h"
#include "engine/engine.h"
#include "engine/toegankelijkheid.h"
#include "state/bordgeometrie.h"
#include "text/tweetalig.h"
#include "ui/bordview.h"
#include "ui/dobbelview.h"
#include "ui/geldweergave.h"
#include "ui/geschiedenispaneel.h"
#include "ui/qtscherm.h"
#include "ui/schermpassing.h"
#include "ui/scorepaneel.h"
#include "ui/sneltoetsen.h"
#include "ui/speelvlak.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTranslator>
#include <QVBoxLayout>

#include <cmath>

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
    VensterPasser::installeer();
    vlak_ = new Speelvlak(this);
    vlak_->setObjectName(QStringLiteral("centraal"));
    vlak_->setAutoFillBackground(true);
    QPalette pal = vlak_->palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    vlak_->setPalette(pal);

    bord_ = new BordView(&engine_.game(), &engine_.bediening(), vlak_);
    bord_->setObjectName(QStringLiteral("bord"));
    bord_->setMouseTracking(true);
    bord_->installEventFilter(this);
    vlak_->zetBord(bord_);
    connect(bord_, &BordView::muisBewogen, this,
            [this](double x, double y) { roep([=, this] { engine_.muisOverBord(x, y); }); });
    connect(bord_, &BordView::geklikt, this,
            [this](double x, double y) { roep([=, this] { engine_.bordKlik(x, y); }); });
    // The keyboard's cursor names its square in the status bar as the mouse does, and Space or
    // Enter chooses it as a click would.
    connect(bord_, &BordView::cursorBewogen, this, [this](int s) {
        const QPointF m = QRectF(veldRect(s)).center();
        roep([=, this] { engine_.muisOverBord(m.x(), m.y()); });
    });
    connect(bord_, &BordView::veldGekozen, this,
            [this](int s) { roep([=, this] { engine_.veldKlik(s); }); });
    // Ctrl+B takes the keyboard to the board from anywhere in the window.
    auto* naarBord = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this);
    connect(naarBord, &QShortcut::activated, this,
            [this] { bord_->setFocus(Qt::ShortcutFocusReason); });
    connect(bord_, &BordView::bordplaatjeNietGeladen, this, [this](const QString& pad) {
        roep([=, this] { engine_.bordplaatjeNietGeladen(pad); });
    });

    // What lies over the board lets the mouse through, so the status bar keeps naming the
    // square or the round underneath.
    dobbels_ = new DobbelView(bord_);
    dobbels_->setAttribute(Qt::WA_TransparentForMouseEvents);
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
    tekstveld1_->setTextFormat(Qt::PlainText);
    tekstveld1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    tekstveld1_->hide();

    kolom_ = new QWidget(vlak_);
    kolom_->setObjectName(QStringLiteral("knoppenkolom"));
    // Labels straight on the green read in white.
    QPalette kolomPal = kolom_->palette();
    kolomPal.setColor(QPalette::WindowText, Qt::white);
    kolom_->setPalette(kolomPal);
    paneel_ = new ScorePaneel(&engine_.game(), kolom_);
    bouwKnoppen(kolom_);
    vlak_->zetKolom(kolom_, [this](int px) { zetKolomLetters(px); });
    geschiedenis_ = new GeschiedenisPaneel(vlak_);
    geschiedenis_->setFont(kolom_->font());
    vlak_->voegZijpaneelToe(geschiedenis_, 0.42);
    connect(geschiedenis_, &GeschiedenisPaneel::chatVerstuurd, this, [this](const QString& t) {
        roep([=, this] {
            if (engine_.chatregel(t)) geschiedenis_->chatregel()->clear();
        });
    });
    connect(geschiedenis_, &GeschiedenisPaneel::bewaren, this, [this] {
        // Straight to the window's port: saving the history is not a message of the game.
        roep([this] { bewaarGeschiedenis(engine_.game(), scherm_, engine_.geschiedenis()); });
    });
    setCentralWidget(vlak_);

    balk_ = new QLabel(this);
    balk_->setObjectName(QStringLiteral("balk"));
    // A long square name must not widen the window.
    balk_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    balk_->setMinimumWidth(1);
    statusBar()->addWidget(balk_, 1);

    bouwMenus();
    plaatsVenster();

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

MainWindow::~MainWindow() {
    if (qtVertaler_) QCoreApplication::removeTranslator(qtVertaler_.get());
}

QWidget* MainWindow::dobbels() const {
    return dobbels_;
}

std::unique_ptr<QSettings> MainWindow::vensterstand() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Kavelrij"), QStringLiteral("venster"));
}

QRect MainWindow::beginGeometrie(const QRect& vlak, const QMargins& rand, int extra) {
    const int hoog = vlak.height() - rand.top() - rand.bottom();
    // A little air above and below, so the window reads as a window and not as the desktop.
    const int lucht = std::min(40, hoog / 25);
    const int bord = std::max(Speelvlak::kMinBord, hoog - lucht - extra - 2 * Speelvlak::kMarge);
    const QSize maat(2 * Speelvlak::kMarge + bord + Speelvlak::kTussen +
                         Speelvlak::kolomBreedte(bord) + bord / 10,
                     bord + 2 * Speelvlak::kMarge + extra);
    return passendeGeometrie(maat, QSize(1, 1), rand, vlak);
}

void MainWindow::plaatsVenster() {
    // The play area's minimum is fixed, so the window's is too: nothing shown later raises it.
    const QSize minst = layout()->minimumSize();
    const int extra = minst.height() - vlak_->minimumSizeHint().height();
    const QRect vlak = beschikbaarVlak(this);
    const QMargins rand = vensterrand(this);
    QRect r = beginGeometrie(vlak, rand, extra);
    const auto opslag = vensterstand();
    const QRect bewaard = opslag->value(QStringLiteral("geometrie")).toRect();
    // A place from an earlier run is taken back as far as this screen allows.
    if (bewaard.isValid())
        r = passendeGeometrie(bewaard.size(), minst, rand, vlak, bewaard.center());
    // The inside of the window goes where it stood, whatever frame the desktop gives it. Moved
    // by its frame instead, the window would creep by the difference between the frame guessed
    // before it shows and the real one, at every start.
    setGeometry(r);
    if (opslag->value(QStringLiteral("gemaximaliseerd")).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::bewaarVenster() {
    const auto opslag = vensterstand();
    // Written only when the window moved or changed: each write waits for the disk, and most
    // games end where they started. The file keeps a yes or no as text, so it is compared as
    // what it is read back as.
    const QString geometrie = QStringLiteral("geometrie");
    const QString gemaximaliseerd = QStringLiteral("gemaximaliseerd");
    const QRect r = normalGeometry();
    const bool groot = isMaximized();
    if (!opslag->contains(geometrie) || opslag->value(geometrie).toRect() != r)
        opslag->setValue(geometrie, r);
    if (!opslag->contains(gemaximaliseerd) || opslag->value(gemaximaliseerd).toBool() != groot)
        opslag->setValue(gemaximaliseerd, groot);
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
    maak(Menu::menunethosten, spel, [this] {
        engine_.menunethostenClick();
    })->setObjectName(QStringLiteral("menunethosten"));
    maak(Menu::menunetmeedoen, spel, [this] {
        engine_.menunetmeedoenClick();
    })->setObjectName(QStringLiteral("menunetmeedoen"));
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
    bekijken->addSeparator();
    // The history panel is the window's own: shown or hidden it changes nothing of the game, and
    // the choice is kept with the window's place, apart from the game's settings file.
    geschiedenisActie_ = bekijken->addAction(QString());
    geschiedenisActie_->setObjectName(QStringLiteral("menugeschiedenis"));
    geschiedenisActie_->setCheckable(true);
    geschiedenisActie_->setShortcut(Qt::Key_F9);
    geschiedenisActie_->setShortcutContext(Qt::ApplicationShortcut);
    const bool tonen = vensterstand()->value(QStringLiteral("geschiedenis"), false).toBool();
    geschiedenisActie_->setChecked(tonen);
    geschiedenis_->setVisible(tonen);
    connect(geschiedenisActie_, &QAction::toggled, this, [this](bool aan) {
        geschiedenis_->setVisible(aan);
        vensterstand()->setValue(QStringLiteral("geschiedenis"), aan);
        if (aan)
            geschiedenis_->bij(engine_.geschiedenis(), tweetaligNederlands(engine_.game().inst));
    });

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
    // Every control has a place of its own that stays reserved while it is hidden, so nothing
    // moves under the mouse when a button comes or goes. Six columns take halves and thirds.
    auto* raster = new QGridLayout(kolom);
    raster->setContentsMargins(0, 0, 0, 0);
    const auto vast = [](QWidget* w) {
        QSizePolicy beleid = w->sizePolicy();
        beleid.setRetainSizeWhenHidden(true);
        w->setSizePolicy(beleid);
    };
    vast(paneel_);
    raster->addWidget(paneel_, 0, 0, 1, 6);

    struct Def {
        Knop k;
        const char* naam;
        int rij, kolom, breedte;
        std::function<void()> actie;
    };
    const Def defs[] = {
        {Knop::gooiknop, "gooiknop", 1, 0, 6, [this] { engine_.gooiknopClick(); }},
        {Knop::koopja, "koopja", 2, 0, 6, [this] { engine_.koopjaClick(); }},
        {Knop::volgendeknop, "volgendeknop", 3, 0, 6, [this] { engine_.volgendeknopClick(); }},
        {Knop::afsluitknop, "afsluitknop", 4, 0, 6, [this] { engine_.afsluitknopClick(); }},
        // Mortgages, houses and streets side by side: taking on above, letting go below.
        {Knop::hypoknop, "hypoknop", 6, 0, 2, [this] { engine_.hypoknopClick(); }},
        {Knop::aflosknop, "aflosknop", 7, 0, 2, [this] { engine_.aflosknopClick(); }},
        {Knop::huiskoopknop, "huiskoopknop", 6, 2, 2, [this] { engine_.huiskoopknopClick(); }},
        {Knop::huisverkoopknop, "huisverkoopknop", 7, 2, 2,
         [this] { engine_.huisverkoopknopClick(); }},
        {Knop::koopknop, "koopknop", 6, 4, 2, [this] { engine_.koopknopClick(); }},
        {Knop::verkoopknop, "verkoopknop", 7, 4, 2, [this] { engine_.verkoopknopClick(); }},
        {Knop::volgenderuilknop, "volgenderuilknop", 8, 0, 2,
         [this] { engine_.volgenderuilknopClick(); }},
        {Knop::annuleerruilknop, "annuleerruilknop", 8, 2, 2,
         [this] { engine_.annuleerruilknopClick(); }},
        {Knop::ruilvoorstelknop, "ruilvoorstelknop", 8, 4, 2,
         [this] { engine_.ruilvoorstelknopClick(); }},
    };
    for (const auto& d : defs) {
        auto* b = new QPushButton(kolom);
        b->setObjectName(QString::fromLatin1(d.naam));
        b->setAutoDefault(true);  // Enter presses the button that has the focus
        vast(b);
        b->hide();
        if (d.actie) {
            auto actie = d.actie;
            // A hidden button can still hold the keyboard focus and take an Enter; only a
            // button the player can see acts.
            connect(b, &QPushButton::clicked, this, [this, b, actie] {
                if (b->isVisible()) roep(actie);
            });
        } else {
            connect(b, &QPushButton::clicked, this, [this] { herstelFocus(); });
        }
        knoppen_[size_t(d.k)] = b;
        raster->addWidget(b, d.rij, d.kolom, 1, d.breedte);
    }
    // The side buttons are for the mouse (and Tab); a click on one leaves the keyboard where
    // the game flow put it, so Enter goes on playing.
    for (Knop k : {Knop::hypoknop, Knop::aflosknop, Knop::huiskoopknop, Knop::huisverkoopknop,
                   Knop::koopknop, Knop::verkoopknop, Knop::annuleerruilknop})
        knoppen_[size_t(k)]->setFocusPolicy(Qt::TabFocus);
    // A little room between the game's own buttons and the property buttons.
    raster->setRowMinimumHeight(5, 2);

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
        vast(rij);
        rij->hide();
        return rij;
    };
    ruiltekstRij_ = geldvak("ruiltekst", ruilvaluta_, ruiltekst_, &Bediening::ruiltekst);
    ruiltekst2Rij_ = geldvak("ruiltekst2", ruilvaluta2_, ruiltekst2_, &Bediening::ruiltekst2);
    raster->addWidget(ruiltekstRij_, 9, 0, 1, 3);
    raster->addWidget(ruiltekst2Rij_, 9, 3, 1, 3);

    ruilvakje_ = new QCheckBox(kolom);
    ruilvakje_->setObjectName(QStringLiteral("ruilvakje"));
    ruilvakje_->setFocusPolicy(Qt::TabFocus);
    vast(ruilvakje_);
    ruilvakje_->hide();
    connect(ruilvakje_, &QCheckBox::toggled, this, [this](bool aan) {
        engine_.bediening().ruilvakjeAan = aan;
        herstelFocus();
    });
    raster->addWidget(ruilvakje_, 10, 0, 1, 6);
    raster->setRowStretch(11, 1);
    for (int k = 0; k < 6; ++k)
        raster->setColumnStretch(k, 1);
}

void MainWindow::zetBewaarmap(const QString& map) {
    bord_->zetBewaarmap(map);
    vlak_->zetBewaarmap(map);
}

void MainWindow::zetKolomLetters(int px) {
    QFont f = font();
    f.setPixelSize(px);
    kolom_->setFont(f);
    // The history beside the column reads in the column's letters.
    if (geschiedenis_) geschiedenis_->setFont(f);
    // The game's own buttons stand out: larger, bold, and taller than the rest.
    QFont groot = f;
    groot.setPixelSize(int(std::lround(px * 1.15)));
    groot.setBold(true);
    for (Knop k : {Knop::gooiknop, Knop::koopja, Knop::volgendeknop, Knop::afsluitknop}) {
        QPushButton* b = knoppen_[size_t(k)];
        b->setFont(groot);
        b->setMinimumHeight(0);
        b->setMinimumHeight(std::max(int(std::lround(px * 2.3)), b->minimumSizeHint().height()));
    }
    if (auto* raster = qobject_cast<QGridLayout*>(kolom_->layout())) {
        raster->setVerticalSpacing(std::max(2, px / 3));
        raster->setHorizontalSpacing(std::max(2, px / 3));
        raster->setRowMinimumHeight(5, std::max(2, px / 2));
    }
}

void MainWindow::volgTaal() {
    // Qt's own windows (colour chooser, file dialogs, standard buttons) speak the game's
    // language. English is Qt's own; a language file has no Qt translation to go with it.
    const QString taal =
        tweetaligNederlands(engine_.game().inst) ? QStringLiteral("nl") : QString();
    if (taal == qtTaal_) return;
    qtTaal_ = taal;
    if (qtVertaler_) {
        QCoreApplication::removeTranslator(qtVertaler_.get());
        qtVertaler_.reset();
    }
    if (taal.isEmpty()) return;
    auto vertaler = std::make_unique<QTranslator>();
    if (vertaler->load(QLocale(taal), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(vertaler.get());
        qtVertaler_ = std::move(vertaler);
    }
}

void MainWindow::sync() {
    werkBezitknoppenBij(engine_);
    const Bediening& b = engine_.bediening();
    volgTaal();
    setWindowTitle(b.venstertitel);
    balk_->setText(b.balk);
    // The menus of the bar open with Alt and a letter; the letters follow the language, so each
    // title gets one no title before it took. An entry takes the first letter of its caption. A
    // caption that brings its own letter ('&', from a language file) keeps it.
    const QList<QAction*> balk = menuBar()->actions();
    std::vector<QAction*> titelacties;
    QStringList titels;
    for (size_t i = 0; i < menus_.size(); ++i) {
        QAction* a = menus_[i];
        if (!a) continue;
        const MenuStand& m = b.menus[i];
        if (balk.contains(a)) {
            titelacties.push_back(a);
            titels << m.caption;
        } else {
            a->setText(a->menu() ? m.caption : metSneltoets(m.caption));
        }
        a->setVisible(m.zichtbaar);
        a->setEnabled(m.enabled);
        if (a->isCheckable()) a->setChecked(m.aangevinkt);
    }
    const QStringList metLetter = metSneltoetsen(titels);
    for (size_t i = 0; i < titelacties.size(); ++i)
        titelacties[i]->setText(titels[qsizetype(i)].contains(u'&') ? titels[qsizetype(i)]
                                                                    : metLetter[qsizetype(i)]);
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
    tekstveld1_->setText(geldOngebroken(b.tekstveld1, engine_.game().inst.valuta));
    tekstveld1_->setVisible(b.tekstveld1Zichtbaar);
    const QString stijl =
        QStringLiteral("QLabel { color: black; padding: 0.3em; %1 %2 }")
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
    const GeschiedenisTeksten gt = geschiedenisTeksten(engine_.game());
    geschiedenisActie_->setText(gt.menu);
    geschiedenis_->zetTeksten(gt);
    // At a table on the network the history holds the chat: the panel opens with it.
    if (b.chatZichtbaar && !chatGetoond_ && !geschiedenisActie_->isChecked())
        geschiedenisActie_->setChecked(true);
    chatGetoond_ = b.chatZichtbaar;
    geschiedenis_->zetChat(b.chatZichtbaar, b.chatlabel);
    // Looking writes down the message line now drawn, whether the panel shows or not.
    const Geschiedenis& verloop = engine_.geschiedenis();
    if (geschiedenisActie_->isChecked())
        geschiedenis_->bij(verloop, tweetaligNederlands(engine_.game().inst));
    plaatsOverlay();

    // The engine names the control that should take the keyboard next; it keeps that place
    // until the flow names another, whatever the player clicked in between.
    Bediening& mb = engine_.bediening();
    const bool nieuwBenoemd = mb.focus != Focus::geen;
    if (nieuwBenoemd) {
        benoemd_ = mb.focus;
        mb.focus = Focus::geen;
    }
    // A player walking the board with the keyboard stays there until the flow names a control
    // anew.
    if (nieuwBenoemd || !bord_->hasFocus()) herstelFocus();
    zetToegankelijkeNamen();
    bord_->update();
}

void MainWindow::zetToegankelijkeNamen() {
    const Game& g = engine_.game();
    const Bediening& b = engine_.bediening();
    const Toegankelijkheidsteksten t = toegankelijkheidsteksten(g);
    const auto noem = [](QWidget* w, const QString& naam) {
        // Setting the same name again would announce it again.
        if (w->accessibleName() != naam) w->setAccessibleName(naam);
    };
    // The message line is named by its message, so a screen reader hears each new one.
    noem(tekstveld1_, b.tekstveld1.isEmpty() ? t.bericht : tekstveld1_->text());
    tekstveld1_->setAccessibleDescription(t.bericht);
    // A label with words is named by them; an empty one by what it is for.
    noem(balk_, balk_->text().isEmpty() ? t.balk : QString());
    noem(dobbels_, b.dobbelZichtbaar ? dobbeltekst(g, b.dobbel[1], b.dobbel[2]) : t.dobbels);
    noem(startpoen_, t.startpoen);
    noem(ruiltekst_, t.ruiltekst);
    noem(ruiltekst2_, t.ruiltekst2);
    noem(paneel_, t.scorepaneel);
    noem(kolom_, t.scorepaneel);
    for (QSizeGrip* greep : statusBar()->findChildren<QSizeGrip*>())
        noem(greep, t.greep);
}

QWidget* MainWindow::focusDoel(Focus f) const {
    switch (f) {
        case Focus::gooiknop:
            return knoppen_[size_t(Knop::gooiknop)];
        case Focus::koopja:
            return knoppen_[size_t(Knop::koopja)];
        case Focus::volgendeknop:
            return knoppen_[size_t(Knop::volgendeknop)];
        case Focus::afsluitknop:
            return knoppen_[size_t(Knop::afsluitknop)];
        case Focus::volgenderuilknop:
            return knoppen_[size_t(Knop::volgenderuilknop)];
        case Focus::annuleerruilknop:
            return knoppen_[size_t(Knop::annuleerruilknop)];
        case Focus::ruiltekst:
            return ruiltekst_;
        case Focus::ruiltekst2:
            return ruiltekst2_;
        case Focus::geen:
            break;
    }
    return nullptr;
}

void MainWindow::herstelFocus() {
    QWidget* doel = focusDoel(benoemd_);
    const bool gevraagd = doel && doel->isVisible() && doel->isEnabled();
    // While a computer plays, Enter must not reach whatever button the focus drifted to; only
    // the button its step waits for (the next button when the computer is not in a hurry)
    // takes the keyboard.
    if (engine_.computerBeurt() && !gevraagd) {
        if (qobject_cast<QPushButton*>(focusWidget())) bord_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!gevraagd) return;
    // What the player is typing into a money box stays where it is.
    QWidget* nu = focusWidget();
    if (nu == doel || ((nu == ruiltekst_ || nu == ruiltekst2_) && nu->isVisible())) return;
    doel->setFocus(Qt::OtherFocusReason);
}

void MainWindow::plaatsOverlay() {
    // In the board's own pixels: the message over the upper middle, the dice below it, and the
    // salary mark just inside the corner of Start.
    const QRect vak = bord_->naarWidget(QRectF(110, 120, 303, 150)).toRect();
    tekstveld1_->setGeometry(vak);
    // The message grows and shrinks with the board, and a long one gets smaller letters
    // rather than being cut off. A hidden message is fitted when it is shown (sync places the
    // overlay after every change): measuring it before would make faces of letters nobody
    // sees, at start-up as the window passes through its first sizes.
    if (!tekstveld1_->isHidden()) {
        const double schaal = bord_->schaal();
        double px = std::max(8.0, 14.0 * schaal);
        const double minst = std::max(7.0, 8.5 * schaal);
        QFont f = font();
        for (;; px -= 0.5) {
            f.setPixelSize(int(std::lround(px)));
            if (px <= minst) break;
            const QFontMetrics fm(f);
            const int marge = 2 * (int(std::lround(0.3 * f.pixelSize())) + 1);
            const QRect nodig =
                fm.boundingRect(QRect(0, 0, vak.width() - marge, 100000),
                                Qt::TextWordWrap | Qt::AlignCenter, tekstveld1_->text());
            if (nodig.height() + marge <= vak.height()) break;
        }
        if (tekstveld1_->font() != f) tekstveld1_->setFont(f);
    }
    dobbels_->setGeometry(bord_->naarWidget(QRectF(196, 300, 131, 56)).toRect());
    const QRect poen = bord_->naarWidget(QRectF(402, 402, 48, 48)).toRect();
    startpoen_->setGeometry(poen);
    QFont pf = startpoen_->font();
    pf.setPixelSize(std::max(8, poen.height() * 2 / 3));
    startpoen_->setFont(pf);
}

bool MainWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == bord_ && e->type() == QEvent::Resize) plaatsOverlay();
    return QMainWindow::eventFilter(o, e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // Closing the window ends the program at once; nothing of the game is saved on exit, only
    // where the window stood.
    bewaarVenster();
    e->accept();
    QApplication::quit();
}
