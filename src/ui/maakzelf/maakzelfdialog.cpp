/*
 * Variant editor over a Maakzelf model: general fields on top, tabs for streets, cards and terms,
 * and previews of the edited square and card. Typing in a box writes straight into the matching
 * model field and redraws the previews. Buttons, radio buttons, the checkbox and the combo go
 * through handel(). handel() tells the model the current page, runs the model's click, then ends
 * the dialog or reloads every widget with vernieuw() and moves the page and focus as the model
 * asks. vernieuw() writes with signals blocked, so the reload does not come back as edits.
 */
#include "ui/maakzelf/maakzelfdialog.h"

#include "engine/kansfonds.h"
#include "state/bordgeometrie.h"
#include "ui/bordtekening.h"
#include "ui/kansfonds/kaartvlak.h"
#include "ui/kleur.h"
#include "variant/maakzelf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// These match the order of addTab in the constructor; the terms tab, third, has no paging.
constexpr int kStratenPagina = 0;
constexpr int kKaartenPagina = 1;

QLabel* kop(const QString& tekst, QWidget* parent) {
    auto* l = new QLabel(tekst, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Unchanged text is left alone because setText would move the cursor in the box being typed in;
// the blocker silences the box while the model's text is copied in.
void zetTekst(QLineEdit* box, const QString& tekst) {
    if (box->text() == tekst) return;
    const QSignalBlocker blokkeer(box);
    box->setText(tekst);
}

}  // namespace

// --- The square preview ----------------------------------------------------------------------

VakVoorbeeld::VakVoorbeeld(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void VakVoorbeeld::toon(Game game, int vak) {
    game_ = std::move(game);
    vak_ = vak;
    update();
}

void VakVoorbeeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The left part holds the whole board as a square of side zijde: the smaller of the height and
    // half the width, less 2. Example: 600 by 300 gives min(300, 300) - 2 = 298. A side of 10 or
    // less draws nothing.
    const double zijde = std::min(double(height()), width() * 0.5) - 2;
    if (zijde <= 10) return;

    // The whole board, with the square being edited framed in red.
    p.save();
    // The board sits at x = 1, centred vertically, and is scaled from kBordMaat board units to
    // zijde pixels.
    p.translate(1, (height() - zijde) / 2);
    p.scale(zijde / kBordMaat, zijde / kBordMaat);
    tekenBord(p, game_);
    p.setBrush(Qt::NoBrush);
    // The width is given in board units so that after scaling it is always 4.5 / 2 = 2.25 pixels,
    // whatever the board's size.
    p.setPen(QPen(QColor(220, 20, 20), 4.5 * kBordMaat / zijde / 2));
    p.drawRect(QRectF(veldRect(vak_)).adjusted(-1, -1, 1, 1));
    p.restore();

    // The square itself, large, with a little of its neighbours round it.
    const QRectF vak = QRectF(veldRect(vak_)).adjusted(-8, -8, 8, 8);
    // The zoomed square gets the rest of the width, 14 px past the board with a 2 px margin.
    // Example: 600 by 300 with zijde 298 gives x 312, width 286 and height 296; below 20 px it is
    // not drawn.
    const QRectF ruimte(zijde + 14, 2, width() - zijde - 16, height() - 4);
    if (ruimte.width() < 20) return;
    // One scale for both axes keeps the square's shape; doel is that size centred in ruimte.
    const double schaal = std::min(ruimte.width() / vak.width(), ruimte.height() / vak.height());
    const QSizeF maat = vak.size() * schaal;
    const QRectF doel(ruimte.center() - QPointF(maat.width() / 2, maat.height() / 2), maat);
    p.save();
    // The clip limits drawing to doel; the three transforms map the top-left of vak onto the
    // top-left of doel at the chosen scale.
    p.setClipRect(doel);
    p.translate(doel.topLeft());
    p.scale(schaal, schaal);
    p.translate(-vak.topLeft());
    tekenBord(p, game_);
    p.restore();
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(doel.adjusted(0.5, 0.5, -0.5, -0.5));
}

// --- The editor ------------------------------------------------------------------------------

MaakzelfDialog::MaakzelfDialog(Maakzelf& model, QWidget* parent) : QDialog(parent), model_(model) {
    setWindowTitle(model.venstertitel);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    auto* label1 = new QLabel(model.label1, this);
    QFont groot = label1->font();
    groot.setBold(true);
    groot.setPointSizeF(groot.pointSizeF() * 1.35);
    label1->setFont(groot);
    layout->addWidget(label1);
    layout->addWidget(maakAlgemeen());

    paginas_ = new QTabWidget(this);
    paginas_->addTab(maakStraten(), model.label8);
    paginas_->addTab(maakKaarten(), model.label9);
    paginas_->addTab(maakBenamingen(), model.label10);
    layout->addWidget(paginas_, 1);
    // When handel switches tabs, this runs zetFocus first and uses up model_.focus, so handel's
    // own later call finds Geen.
    connect(paginas_, &QTabWidget::currentChanged, this, [this] { zetFocus(); });

    auto* knoppen = new QHBoxLayout;
    // command_ is indexed by the model's button number 1 to 8; slot 0 stays null, and the
    // autoDefault loop skips it.
    command_[8] = new QPushButton(model.command8, this);
    command_[6] = new QPushButton(model.command6, this);
    command_[7] = new QPushButton(model.command7, this);
    knoppen->addWidget(command_[8]);
    knoppen->addStretch(1);
    knoppen->addWidget(command_[6]);
    knoppen->addWidget(command_[7]);
    layout->addLayout(knoppen);
    connect(command_[8], &QPushButton::clicked, this,
            [this] { handel([this] { model_.command8Click(); }); });
    connect(command_[6], &QPushButton::clicked, this,
            [this] { handel([this] { model_.command6Click(); }); });
    connect(command_[7], &QPushButton::clicked, this,
            [this] { handel([this] { model_.command7Click(); }); });

    // Enter in a box goes to the next square or card (see the boxes); no button takes it.
    for (QPushButton* knop : command_)
        if (knop) knop->setAutoDefault(false);

    // « and » from the keyboard, wherever the focus is on the page.
    for (auto toets : {QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::ALT | Qt::Key_Right)})
        connect(new QShortcut(toets, this), &QShortcut::activated, this, [this] { volgende(); });
    // Page Up and Alt+Left step back through vorige(), which does nothing on the terms tab.
    for (auto toets : {QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::ALT | Qt::Key_Left)})
        connect(new QShortcut(toets, this), &QShortcut::activated, this, [this] { vorige(); });

    // The widgets are filled from the model before the first focus goes to the name box.
    vernieuw();
    text1_[0]->setFocus();
    // Room for the preview, well inside a 1366 x 768 screen even at 125 %.
    resize(QSize(900, 520).expandedTo(sizeHint()));
}

QWidget* MaakzelfDialog::maakAlgemeen() {
    auto* vak = new QFrame(this);
    auto* grid = new QGridLayout(vak);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        text1_[size_t(i)] = new QLineEdit(vak);
        auto* label = new QLabel(model_.label2[size_t(i)], vak);
        label->setBuddy(text1_[size_t(i)]);
        grid->addWidget(label, 0, i * 2);
        grid->addWidget(text1_[size_t(i)], 0, i * 2 + 1);
        // i is captured by value, so each box writes its own slot; only boxes 0 and 1 redraw the
        // preview.
        connect(text1_[size_t(i)], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            model_.text1[size_t(i)] = t;
            vernieuwVoorbeeld();
        });
    }
    text1_[1]->setMaximumWidth(90);
    check2_ = new QCheckBox(model_.check2Caption.trimmed(), vak);
    text1_[2] = new QLineEdit(vak);
    command_[1] = new QPushButton(model_.command1, vak);
    grid->addWidget(check2_, 1, 0);
    grid->addWidget(text1_[2], 1, 1);
    grid->addWidget(command_[1], 1, 2, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    connect(text1_[2], &QLineEdit::textEdited, this,
            [this](const QString& t) { model_.text1[2] = t; });
    // clicked, unlike toggled, comes only from the user, so vernieuw()'s setChecked never calls
    // check2Click.
    connect(check2_, &QCheckBox::clicked, this,
            [this] { handel([this] { model_.check2Click(); }); });
    connect(command_[1], &QPushButton::clicked, this,
            [this] { handel([this] { model_.command1Click(); }); });
    return vak;
}

QWidget* MaakzelfDialog::maakStraten() {
    auto* pagina = new QWidget(this);
    auto* rij = new QHBoxLayout(pagina);

    auto* links = new QVBoxLayout;
    // The ids are 0 to 2, as option1Click takes them, while vernieuw() compares against kladvorm()
    // counted from 1.
    groep_ = new QButtonGroup(pagina);
    for (int k = 0; k < 3; ++k) {
        option1_[size_t(k)] = new QRadioButton(model_.option1[size_t(k)], pagina);
        groep_->addButton(option1_[size_t(k)], k);
        links->addWidget(option1_[size_t(k)]);
        // toggled fires for the button turned off as well; only the one turned on calls the model.
        connect(option1_[size_t(k)], &QRadioButton::toggled, this, [this, k](bool aan) {
            if (aan) handel([this, k] { model_.option1Click(k); });
        });
    }
    links->addSpacing(6);

    auto* form = new QGridLayout;
    label3_ = new QLabel(model_.label3, pagina);
    label4_ = new QLabel(model_.label4, pagina);
    text2_ = new QLineEdit(pagina);
    text3_ = new QLineEdit(pagina);
    label3_->setBuddy(text2_);
    label4_->setBuddy(text3_);
    form->addWidget(label3_, 0, 0);
    form->addWidget(text2_, 0, 1);
    form->addWidget(label4_, 1, 0);
    form->addWidget(text3_, 1, 1);
    links->addLayout(form);
    connect(text2_, &QLineEdit::textEdited, this, [this](const QString& t) {
        model_.text2 = t;
        vernieuwVoorbeeld();
    });
    connect(text3_, &QLineEdit::textEdited, this, [this](const QString& t) {
        model_.text3 = t;
        vernieuwVoorbeeld();
    });
    // Enter in the street or city box goes on to the next square by clicking ».
    for (QLineEdit* box : {text2_, text3_})
        connect(box, &QLineEdit::returnPressed, this, [this] { volgende(); });

    auto* blader = new QHBoxLayout;
    command_[2] = new QPushButton(QStringLiteral("\u00ab"), pagina);
    command_[3] = new QPushButton(QStringLiteral("\u00bb"), pagina);
    shape1_ = new QFrame(pagina);
    shape1_->setFixedSize(22, 22);
    shape1_->setFrameShape(QFrame::Box);
    // Auto-filled, so the palette's Window colour that vernieuw() sets from shape1() shows as a
    // colour swatch.
    shape1_->setAutoFillBackground(true);
    vakLabel_ = new QLabel(pagina);
    for (QPushButton* k : {command_[2], command_[3]})
        k->setFixedWidth(44);
    command_[2]->setToolTip(QStringLiteral("Page Up, Alt+\u2190"));
    command_[3]->setToolTip(QStringLiteral("Page Down, Alt+\u2192"));
    blader->addWidget(command_[2]);
    blader->addWidget(shape1_);
    blader->addWidget(vakLabel_, 1, Qt::AlignCenter);
    blader->addWidget(command_[3]);
    links->addLayout(blader);
    links->addStretch(1);
    connect(command_[2], &QPushButton::clicked, this,
            [this] { handel([this] { model_.command2Click(); }); });
    connect(command_[3], &QPushButton::clicked, this,
            [this] { handel([this] { model_.command3Click(); }); });

    vakVoorbeeld_ = new VakVoorbeeld(pagina);
    rij->addLayout(links, 5);
    rij->addWidget(vakVoorbeeld_, 6);
    setTabOrder(option1_[2], text2_);
    setTabOrder(text2_, text3_);
    setTabOrder(text3_, command_[2]);
    setTabOrder(command_[2], command_[3]);
    return pagina;
}

QWidget* MaakzelfDialog::maakKaarten() {
    auto* pagina = new QWidget(this);
    auto* rij = new QHBoxLayout(pagina);
    auto* links = new QGridLayout;

    label5_ = new QLabel(pagina);
    QFont vet = label5_->font();
    vet.setBold(true);
    label5_->setFont(vet);
    text4_ = new QPlainTextEdit(pagina);
    // Tab moves the focus on instead of inserting a tab into the card text.
    text4_->setTabChangesFocus(true);
    text4_->setMinimumHeight(64);
    text4_->setMaximumHeight(96);
    label5_->setBuddy(text4_);
    // textChanged also fires on setPlainText, which is why vernieuw() compares the text first and
    // blocks the signal.
    connect(text4_, &QPlainTextEdit::textChanged, this, [this] {
        model_.text4 = text4_->toPlainText();
        vernieuwVoorbeeld();
    });

    command_[4] = new QPushButton(QStringLiteral("\u00ab"), pagina);
    command_[5] = new QPushButton(QStringLiteral("\u00bb"), pagina);
    command_[4]->setToolTip(QStringLiteral("Page Up, Alt+\u2190"));
    command_[5]->setToolTip(QStringLiteral("Page Down, Alt+\u2192"));
    for (QPushButton* k : {command_[4], command_[5]})
        k->setFixedWidth(44);
    auto* blader = new QHBoxLayout;
    blader->addWidget(command_[4]);
    blader->addWidget(label5_, 1, Qt::AlignCenter);
    blader->addWidget(command_[5]);
    connect(command_[4], &QPushButton::clicked, this,
            [this] { handel([this] { model_.command4Click(); }); });
    connect(command_[5], &QPushButton::clicked, this,
            [this] { handel([this] { model_.command5Click(); }); });

    auto* label6 = new QLabel(model_.label6, pagina);
    combo2_ = new QComboBox(pagina);
    for (const QString& item : model_.combo2Items)
        combo2_->addItem(item);
    label6->setBuddy(combo2_);
    // activated comes only from the user; the full vernieuw() also refreshes uitleg_ and the other
    // fields read from the model.
    connect(combo2_, &QComboBox::activated, this, [this](int index) {
        model_.combo2 = index;
        vernieuw();
    });

    auto* label7 = new QLabel(model_.label7, pagina);
    text5_ = new QLineEdit(pagina);
    text5_->setMaximumWidth(110);
    label7->setBuddy(text5_);
    uitleg_ = new QLabel(pagina);
    // The placeholder colour shows the explanation dimmed, apart from the values the user enters.
    uitleg_->setForegroundRole(QPalette::PlaceholderText);
    connect(text5_, &QLineEdit::textEdited, this, [this](const QString& t) {
        model_.text5 = t;
        vernieuwVoorbeeld();
    });
    connect(text5_, &QLineEdit::returnPressed, this, [this] { volgende(); });

    links->addLayout(blader, 0, 0, 1, 3);
    links->addWidget(text4_, 1, 0, 1, 3);
    links->addWidget(label6, 2, 0);
    links->addWidget(combo2_, 2, 1, 1, 2);
    links->addWidget(label7, 3, 0);
    links->addWidget(text5_, 3, 1);
    links->addWidget(uitleg_, 3, 2);
    links->setColumnStretch(2, 1);
    links->setRowStretch(4, 1);

    // The card as the card window shows it.
    kaart_ = new KaartVlak(kleurVan(kKansKleur), pagina);
    kaart_->setMinimumSize(300, 190);
    kaartTitel_ = new QLabel(kaart_);
    kaartTitel_->setAlignment(Qt::AlignCenter);
    QFont titel = kaartTitel_->font();
    titel.setBold(true);
    titel.setPointSizeF(titel.pointSizeF() * 1.2);
    titel.setLetterSpacing(QFont::PercentageSpacing, 112);
    kaartTitel_->setFont(titel);
    kaartTekst_ = new QLabel(kaart_);
    kaartTekst_->setAlignment(Qt::AlignCenter);
    kaartTekst_->setTextFormat(Qt::PlainText);
    kaartTekst_->setWordWrap(true);
    for (QLabel* l : {kaartTitel_, kaartTekst_}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x28));
        l->setPalette(pal);
    }
    auto* kaartLayout = new QVBoxLayout(kaart_);
    kaartLayout->setContentsMargins(22, 18, 24, 22);
    kaartLayout->addWidget(kaartTitel_);
    kaartLayout->addStretch(1);
    kaartLayout->addWidget(kaartTekst_);
    kaartLayout->addStretch(2);

    rij->addLayout(links, 5);
    rij->addWidget(kaart_, 4);
    setTabOrder(command_[4], command_[5]);
    setTabOrder(command_[5], text4_);
    setTabOrder(text4_, combo2_);
    setTabOrder(combo2_, text5_);
    return pagina;
}

QWidget* MaakzelfDialog::maakBenamingen() {
    auto* pagina = new QWidget(this);
    auto* rij = new QHBoxLayout(pagina);
    auto* paren = new QGridLayout;
    auto* enkel = new QGridLayout;
    paren->addWidget(kop(model_.label12, pagina), 0, 1);
    paren->addWidget(kop(model_.label13, pagina), 0, 2);
    enkel->addWidget(kop(model_.label12, pagina), 0, 1);
    // The first six terms go in the paren grid with a second box each, the last six in enkel with
    // one box. r = i % 6 + 1 keeps row 0 for the headers; i = 8 goes to enkel, row 3.
    for (int i = 0; i < 12; ++i) {
        QGridLayout* grid = i < 6 ? paren : enkel;
        const int r = i % 6 + 1;
        auto* label = new QLabel(model_.label11[size_t(i)], pagina);
        text6_[size_t(i)] = new QLineEdit(pagina);
        // Each placeholder shows the model's default term while the box is empty.
        text6_[size_t(i)]->setPlaceholderText(model_.text6Standaard[size_t(i)]);
        label->setBuddy(text6_[size_t(i)]);
        grid->addWidget(label, r, 0);
        grid->addWidget(text6_[size_t(i)], r, 1);
        connect(text6_[size_t(i)], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            model_.text6[size_t(i)] = t;
            vernieuwVoorbeeld();
        });
        if (i < 6) {
            text7_[size_t(i)] = new QLineEdit(pagina);
            text7_[size_t(i)]->setPlaceholderText(model_.text7Standaard[size_t(i)]);
            grid->addWidget(text7_[size_t(i)], r, 2);
            // Edits in these second boxes are stored but do not redraw the preview.
            connect(text7_[size_t(i)], &QLineEdit::textEdited, this,
                    [this, i](const QString& t) { model_.text7[size_t(i)] = t; });
        }
    }
    paren->setRowStretch(7, 1);
    enkel->setRowStretch(7, 1);
    rij->addLayout(paren, 2);
    rij->addSpacing(16);
    rij->addLayout(enkel, 1);
    // Along each row, then down.
    QWidget* vorige = nullptr;
    // The tab chain runs text6_[0], text7_[0], text6_[1] and so on through row 5, then text6_[6]
    // to text6_[11]; null entries are skipped.
    for (int i = 0; i < 12; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(text6_[size_t(i)]),
                           i < 6 ? static_cast<QWidget*>(text7_[size_t(i)]) : nullptr}) {
            if (!w) continue;
            if (vorige) setTabOrder(vorige, w);
            vorige = w;
        }
    }
    return pagina;
}

QPushButton* MaakzelfDialog::command(int n) const {
    // Any number outside 1 to 8 gives nullptr.
    return n >= 1 && n <= 8 ? command_[size_t(n)] : nullptr;
}

void MaakzelfDialog::vorige() {
    const int p = paginas_->currentIndex();
    // Clicking the button, rather than calling the model directly, sends the keyboard step through
    // the same handel() path as the mouse.
    if (p == kStratenPagina) command_[2]->click();
    if (p == kKaartenPagina) command_[4]->click();
}

void MaakzelfDialog::volgende() {
    const int p = paginas_->currentIndex();
    if (p == kStratenPagina) command_[3]->click();
    if (p == kKaartenPagina) command_[5]->click();
}

void MaakzelfDialog::reject() {
    // Escape and the close box: the window closes at once when nothing was changed; otherwise
    // the model asks whether to save first, and may keep the window open.
    if (model_.gesloten) {
        // Once the model is closed, Escape just closes without asking the model again.
        QDialog::reject();
        return;
    }
    handel([this] { model_.sluitVerzoek(); });
}

void MaakzelfDialog::handel(const std::function<void()>& klik) {
    const int voor = paginas_->currentIndex();
    // The model learns the current page before the click; focus is reset so it changes only if the
    // click asks for it.
    model_.pagina = Maakzelf::Pagina(voor);
    model_.focus = Maakzelf::Veld::Geen;
    klik();
    if (model_.gesloten) {
        // Accepted only when the model reports that it saved; any other close is Rejected.
        QDialog::done(model_.bewaard ? QDialog::Accepted : QDialog::Rejected);
        return;
    }
    vernieuw();
    // The page changes only when the model moved it, which also triggers zetFocus through
    // currentChanged.
    if (int(model_.pagina) != voor) paginas_->setCurrentIndex(int(model_.pagina));
    zetFocus();
}

void MaakzelfDialog::vernieuw() {
    for (int i = 0; i < 3; ++i)
        zetTekst(text1_[size_t(i)], model_.text1[size_t(i)]);
    {
        const QSignalBlocker blokkeer(check2_);
        check2_->setChecked(model_.check2);
    }
    text1_[2]->setEnabled(model_.text1PlaatjeAan());

    for (int k = 0; k < 3; ++k) {
        const QSignalBlocker blokkeer(option1_[size_t(k)]);
        option1_[size_t(k)]->setChecked(model_.kladvorm() == k + 1);
    }
    zetTekst(text2_, model_.text2);
    zetTekst(text3_, model_.text3);
    text3_->setVisible(model_.text3Zichtbaar());
    label4_->setVisible(model_.text3Zichtbaar());
    QPalette pal = shape1_->palette();
    pal.setColor(QPalette::Window, kleurVan(model_.shape1()));
    shape1_->setPalette(pal);
    vakLabel_->setText(model_.vakAanduiding());

    label5_->setText(model_.label5());
    if (text4_->toPlainText() != model_.text4) {
        const QSignalBlocker blokkeer(text4_);
        text4_->setPlainText(model_.text4);
    }
    {
        const QSignalBlocker blokkeer(combo2_);
        combo2_->setCurrentIndex(model_.combo2);
    }
    zetTekst(text5_, model_.text5);
    uitleg_->setText(model_.argumentUitleg());

    for (int i = 0; i < 12; ++i)
        zetTekst(text6_[size_t(i)], model_.text6[size_t(i)]);
    for (int i = 0; i < 6; ++i)
        zetTekst(text7_[size_t(i)], model_.text7[size_t(i)]);
    vernieuwVoorbeeld();
}

void MaakzelfDialog::vernieuwVoorbeeld() {
    Game voorbeeld = model_.voorbeeld();
    // Deck number 2 takes kFondsKleur and street name 3 as its title; every other deck takes
    // kKansKleur and street name 8.
    const bool fonds = model_.stapelnummer() == 2;
    kaart_->setKleur(kleurVan(fonds ? kFondsKleur : kKansKleur));
    kaartTitel_->setText(voorbeeld.bord.straatnaam[fonds ? 3 : 8].toUpper());
    kaartTekst_->setText(::kaartTekst(voorbeeld, model_.stapelnummer(), model_.kaartnummer()));
    // The example game is moved into the square preview only after the card title and text have
    // been built from it.
    vakVoorbeeld_->toon(std::move(voorbeeld), model_.vaknummer());
}

void MaakzelfDialog::zetFocus() {
    QWidget* doel = nullptr;
    switch (model_.focus) {
        case Maakzelf::Veld::Naam:
            doel = text1_[0];
            break;
        case Maakzelf::Veld::Valuta:
            doel = text1_[1];
            break;
        case Maakzelf::Veld::Plaatje:
            doel = text1_[2];
            break;
        case Maakzelf::Veld::Straat:
            doel = text2_;
            break;
        case Maakzelf::Veld::Stad:
            doel = text3_;
            break;
        case Maakzelf::Veld::Kaarttekst:
            doel = text4_;
            break;
        case Maakzelf::Veld::Werking:
            doel = combo2_;
            break;
        case Maakzelf::Veld::Argument:
            doel = text5_;
            break;
        case Maakzelf::Veld::Term:
            doel = text6_[0];
            break;
        case Maakzelf::Veld::Geen:
            break;
    }
    // A target on a hidden tab, or a hidden city box, gets no focus; selectAll lets typing replace
    // the old text.
    if (doel && doel->isVisible()) {
        doel->setFocus();
        if (auto* box = qobject_cast<QLineEdit*>(doel)) box->selectAll();
    }
    // Each focus request from the model is used once.
    model_.focus = Maakzelf::Veld::Geen;
}

void toonMaakzelf(VensterModel& model, QWidget* parent) {
    auto* maak = dynamic_cast<Maakzelf*>(&model);
    // A model of any other type opens no window.
    if (!maak) return;
    MaakzelfDialog dialog(*maak, parent);
    dialog.exec();
}
