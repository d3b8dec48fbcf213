#include "ui/geschiedenispaneel.h"

#include "engine/geschiedenis.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

GeschiedenisPaneel::GeschiedenisPaneel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("geschiedenis"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    titel_ = new QLabel(this);
    titel_->setObjectName(QStringLiteral("geschiedenistitel"));
    QPalette wit = titel_->palette();
    wit.setColor(QPalette::WindowText, Qt::white);
    titel_->setPalette(wit);
    v->addWidget(titel_);

    lijst_ = new QPlainTextEdit(this);
    lijst_->setObjectName(QStringLiteral("geschiedenislijst"));
    lijst_->setReadOnly(true);
    // Read-only, but the keyboard can still walk it and select from it.
    lijst_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lijst_->setFocusPolicy(Qt::StrongFocus);
    lijst_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    lijst_->setUndoRedoEnabled(false);
    lijst_->setTabChangesFocus(true);
    titel_->setBuddy(lijst_);
    v->addWidget(lijst_, 1);

    // The chat line of a table on the network: plain text, sent with Enter.
    chatlabel_ = new QLabel(this);
    chatlabel_->setPalette(wit);
    chatlabel_->setTextFormat(Qt::PlainText);
    chat_ = new QLineEdit(this);
    chat_->setObjectName(QStringLiteral("chatregel"));
    chat_->setMaxLength(200);
    chatlabel_->setBuddy(chat_);
    v->addWidget(chatlabel_);
    v->addWidget(chat_);
    chatlabel_->hide();
    chat_->hide();
    connect(chat_, &QLineEdit::returnPressed, this, [this] { emit chatVerstuurd(chat_->text()); });

    // One above the other: the panel is narrow, and neither caption may be cut.
    auto* knoppen = new QVBoxLayout;
    kopieer_ = new QPushButton(this);
    kopieer_->setObjectName(QStringLiteral("geschiedeniskopieer"));
    bewaar_ = new QPushButton(this);
    bewaar_->setObjectName(QStringLiteral("geschiedenisbewaar"));
    knoppen->addWidget(kopieer_);
    knoppen->addWidget(bewaar_);
    v->addLayout(knoppen);
    for (QPushButton* b : {kopieer_, bewaar_}) {
        // Nothing to copy or save before the first message.
        b->setEnabled(false);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        b->setMinimumWidth(1);
    }
    connect(kopieer_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(kopieerTekst()); });
    connect(bewaar_, &QPushButton::clicked, this, &GeschiedenisPaneel::bewaren);
    // The panel never makes the window grow.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    lijst_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    lijst_->setMinimumSize(1, 1);
}

void GeschiedenisPaneel::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // The title is the panel's letters in bold, whatever size the window gives them.
    if (e->type() == QEvent::FontChange) {
        QFont vet = font();
        vet.setBold(true);
        titel_->setFont(vet);
    }
}

void GeschiedenisPaneel::zetChat(bool zichtbaar, const QString& label) {
    chatlabel_->setText(label);
    chatlabel_->setVisible(zichtbaar);
    chat_->setVisible(zichtbaar);
    chat_->setAccessibleName(label);
}

void GeschiedenisPaneel::zetTeksten(const GeschiedenisTeksten& t) {
    titel_->setText(t.titel);
    kopieer_->setText(t.kopieer);
    bewaar_->setText(t.bewaar);
    lijst_->setAccessibleName(t.naam);
    lijst_->setAccessibleDescription(t.titel);
}

void GeschiedenisPaneel::bij(const Geschiedenis& h, bool nederlands) {
    if (h.generatie() != generatie_ || h.aantal() < getoond_ || nederlands != nederlands_) {
        // A new game, or the labels changed language: the list starts over.
        generatie_ = h.generatie();
        nederlands_ = nederlands;
        getoond_ = 0;
        lijst_->clear();
    }
    if (h.aantal() > getoond_) {
        QScrollBar* schuif = lijst_->verticalScrollBar();
        const bool onderaan = schuif->value() >= schuif->maximum() - 2;
        QString nieuw = h.alsTekst(nederlands, getoond_);
        nieuw.chop(1);  // appendPlainText starts a line of its own
        lijst_->appendPlainText(nieuw);
        getoond_ = h.aantal();
        // Follow the game, unless the player scrolled back to read.
        if (onderaan) schuif->setValue(schuif->maximum());
    }
    kopieer_->setEnabled(getoond_ > 0);
    bewaar_->setEnabled(getoond_ > 0);
}

QString GeschiedenisPaneel::kopieerTekst() const {
    QString gekozen = lijst_->textCursor().selectedText();
    if (!gekozen.isEmpty()) return gekozen.replace(QChar::ParagraphSeparator, u'\n');
    QString alles = lijst_->toPlainText();
    if (!alles.isEmpty()) alles += u'\n';
    return alles;
}
