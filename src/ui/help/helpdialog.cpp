/*
 * Shows the help and about windows modally, each built from a model and reporting clicks and keys
 * back to it. HelpDialog searches its page with zoekVolgende, from the find box's signals and from
 * its event filter, and passes F-keys pressed in the page to the model. OverDialog draws the
 * start-up picture in its paintEvent and lays its widgets out below it. toonHelpvenster and
 * toonOver show the window only when the model is of the right kind, and mark the model closed
 * once exec returns.
 */
#include "ui/help/helpdialog.h"

#include "text/help.h"
#include "ui/splash.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpDialog::HelpDialog(Help& model, QWidget* parent) : QDialog(parent), model_(model) {
    setWindowTitle(model.venstertitel);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);

    zoek_ = new QLineEdit(this);
    zoek_->setClearButtonEnabled(true);
    zoek_->setPlaceholderText(model.zoektekst);
    layout->addWidget(zoek_);

    text1_ = new QTextBrowser(this);
    // Links in the page are not followed by the browser itself, so a click never replaces the help
    // page.
    text1_->setOpenLinks(false);
    text1_->setHtml(model.text1);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The filter sits on the browser and on its viewport, so keys are caught whichever of the two
    // receives them.
    text1_->installEventFilter(this);
    text1_->viewport()->installEventFilter(this);
    layout->addWidget(text1_, 1);

    auto* onder = new QHBoxLayout;
    auto* label2 = new QLabel(model.label2, this);
    label1_ = new QLabel(this);
    label1_->setText(QStringLiteral("<a href=\"#\" style=\"color:#0000c0; font-weight:bold\">") +
                     model.label1.toHtmlEscaped() + QStringLiteral("</a>"));
    label1_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The link's target is ignored; any activation, by mouse or keyboard, reaches the model's
    // label1Click.
    connect(label1_, &QLabel::linkActivated, this, [this] { model_.label1Click(); });
    command1_ = new QPushButton(model.command1, this);
    command1_->setDefault(true);
    onder->addWidget(label2);
    onder->addWidget(label1_);
    onder->addStretch(1);
    onder->addWidget(command1_);
    layout->addLayout(onder);

    connect(command1_, &QPushButton::clicked, this, [this] {
        model_.command1Click();
        accept();
    });
    // Each edit starts the search from the top again, so the box always shows the first place of
    // what is typed so far; Enter then walks on from there.
    connect(zoek_, &QLineEdit::textChanged, this, [this] {
        text1_->moveCursor(QTextCursor::Start);
        zoekVolgende();
    });
    connect(zoek_, &QLineEdit::returnPressed, this, [this] { zoekVolgende(); });
    zoek_->installEventFilter(this);

    // Readable on a normal screen: about two thirds of it, never more than fits.
    // The cheat sheet's price table wants more width than prose.
    QSize grootte(model.pagina == Helppagina::spiekbriefje ? 1000 : 760, 660);
    // The wanted size is capped at 90% of the screen's free area: with 1280x700 free, 760x660
    // becomes 760x630.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        grootte = grootte.boundedTo(s->availableGeometry().size() * 0.9);
    resize(grootte);
    text1_->setFocus();
}

// Searches forward from the cursor and, failing that, once more from the top. It returns false for
// an empty box or a text found nowhere.
bool HelpDialog::zoekVolgende() {
    const QString t = zoek_->text();
    if (t.isEmpty()) return false;
    if (text1_->find(t)) return true;
    text1_->moveCursor(QTextCursor::Start);
    return text1_->find(t);
}

bool HelpDialog::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (object == zoek_ && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            zoekVolgende();
            // Eating the key keeps it from the dialog's default button, which would otherwise
            // close the window.
            return true;  // Enter in the find box searches, it does not close the window
        }
        if ((object == text1_ || object == text1_->viewport()) && k->key() >= Qt::Key_F1 &&
            k->key() <= Qt::Key_F12) {
            // F1 to F12 reach the model as 1 to 12 with a Shift flag, F3 giving 3. The key is not
            // eaten, so the browser still sees it.
            model_.text1Toets(k->key() - Qt::Key_F1 + 1, k->modifiers() & Qt::ShiftModifier);
        }
        if (object == text1_ && k->matches(QKeySequence::Find)) {
            zoek_->setFocus();
            // The old search text is selected, so typing replaces it.
            zoek_->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(object, event);
}

OverDialog::OverDialog(Over& model, QWidget* parent) : QDialog(parent), model_(model) {
    setWindowTitle(model.venstertitel);
    setFixedSize(560, 470);
    auto* layout = new QVBoxLayout(this);
    // The start-up picture takes the top 300 pixels (paintEvent).
    layout->addSpacing(300 - layout->contentsMargins().top());
    layout->addStretch(1);
    auto* label6 = new QLabel(model.label6, this);
    label6->setWordWrap(true);
    label6->setAlignment(Qt::AlignCenter);
    label6->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: rgba(0, 0, 0, 110); padding: 8px; "
                       "border-radius: 6px; }"));
    layout->addWidget(label6);
    bestanden_ = new QLabel(model.bestanden, this);
    bestanden_->setObjectName(QStringLiteral("bestanden"));
    bestanden_->setWordWrap(true);
    bestanden_->setAlignment(Qt::AlignCenter);
    // The folder can be selected and copied, to find it in a file manager.
    bestanden_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bestanden_->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
    layout->addWidget(bestanden_);
    auto* knoppen = new QHBoxLayout;
    cmdOK_ = new QPushButton(model.cmdOK, this);
    cmdOK_->setDefault(true);
    knoppen->addStretch(1);
    knoppen->addWidget(cmdOK_);
    layout->addLayout(knoppen);
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        model_.cmdOKClick();
        accept();
    });
    cmdOK_->setFocus();
}

void OverDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The start-up picture fills the upper part; the note and OK stand below it.
    tekenSplash(p, QRect(0, 0, width(), 300), model_.engels);
    // The band below the picture is 470 - 300 = 170 pixels high at the fixed size.
    p.fillRect(QRect(0, 300, width(), height() - 300), QColor(0, 60, 25));
}

void toonHelpvenster(VensterModel& model, QWidget* parent) {
    // A model of another kind shows nothing.
    auto* help = dynamic_cast<Help*>(&model);
    if (!help) return;
    HelpDialog dialog(*help, parent);
    dialog.exec();
    // Closing by any route, OK or Escape alike, marks the model closed.
    help->gesloten = true;
}

void toonOver(VensterModel& model, QWidget* parent) {
    auto* over = dynamic_cast<Over*>(&model);
    if (!over) return;
    OverDialog dialog(*over, parent);
    dialog.exec();
    over->gesloten = true;
}
