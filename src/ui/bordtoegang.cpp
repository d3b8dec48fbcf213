/*
 * Exposes the board widget to screen readers as a list with one item per square, followed by the
 * widget's own accessible children. A factory, installed once, makes a BordToegang for each
 * BordView; its constructor registers one VeldToegang per square and its destructor deletes them
 * again. A square keeps only a guarded pointer to the board and its square number, and asks the
 * board afresh for its name, description, screen rectangle, focus and selection. Child indexes
 * count from 0 while squares count from 1, so index i is square i + 1.
 */
#include "ui/bordtoegang.h"

#include "engine/toegankelijkheid.h"
#include "state/bordgeometrie.h"
#include "state/game.h"
#include "ui/bordview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <array>

namespace {

class BordToegang;

// One square of the board. It has no object of its own: it asks the board for everything, and
// says nothing once the board is gone.
class VeldToegang : public QAccessibleInterface {
  public:
    VeldToegang(BordView* bord, int veld) : bord_(bord), veld_(veld) {}

    // QPointer clears itself when the board is destroyed, so every square turns invalid at that
    // moment.
    bool isValid() const override { return !bord_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return bord_ ? QAccessible::queryAccessibleInterface(bord_.data())->window() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return bord_ ? QAccessible::queryAccessibleInterface(bord_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!bord_ || !bord_->game()) return {};
        switch (t) {
            case QAccessible::Name:
                return veldnaam(*bord_->game(), veld_);
            case QAccessible::Description:
                return veldbeschrijving(*bord_->game(), bord_->bediening(), veld_);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!bord_) return {};
        // The square's rectangle in board pixels is mapped to widget coordinates, then moved to
        // global screen coordinates, which is where accessibility rectangles are placed.
        const QRect r = bord_->naarWidget(QRectF(veldRect(veld_))).toRect();
        return QRect(bord_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!bord_) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        s.invisible = !bord_->isVisible();
        // Focused needs both keyboard focus on the board and the cursor on this square; selected
        // follows the cursor alone.
        s.focused = bord_->hasFocus() && bord_->cursor() == veld_;
        s.selected = bord_->cursor() == veld_;
        return s;
    }

  private:
    QPointer<BordView> bord_;
    int veld_;
};

class BordToegang : public QAccessibleWidget {
  public:
    explicit BordToegang(BordView* bord) : QAccessibleWidget(bord, QAccessible::List) {
        // The Ids are stored by square number, so slot 0 of velden_ is never filled and stays
        // zero.
        for (int s = 1; s <= kVelden; ++s)
            velden_[size_t(s)] = QAccessible::registerAccessibleInterface(new VeldToegang(bord, s));
    }
    ~BordToegang() override {
        for (int s = 1; s <= kVelden; ++s)
            QAccessible::deleteAccessibleInterface(velden_[size_t(s)]);
    }

    BordView* bord() const { return static_cast<BordView*>(widget()); }

    // The 40 squares, then the controls that lie over the board (the message line, the dice,
    // the salary mark): a screen reader must reach those too.
    int childCount() const override { return kVelden + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int i) const override {
        // Indexes from kVelden upward belong to the widget's own children: index kVelden + 2 gives
        // its child 2, while index 0 gives square 1.
        if (i >= kVelden) return QAccessibleWidget::child(i - kVelden);
        if (i < 0) return nullptr;
        return QAccessible::accessibleInterface(velden_[size_t(i + 1)]);
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (int s = 1; s <= kVelden; ++s)
            if (QAccessible::accessibleInterface(velden_[size_t(s)]) == c) return s - 1;
        const int i = QAccessibleWidget::indexOfChild(c);
        return i >= 0 ? kVelden + i : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // What lies over the board comes first.
        if (QAccessibleInterface* boven = QAccessibleWidget::childAt(x, y)) return boven;
        // The global point is taken into widget coordinates and then into board pixels; muisveld
        // gives the square there, and a value below 1 means no square.
        const QPointF b = bord()->naarBord(bord()->mapFromGlobal(QPoint(x, y)));
        const int s = muisveld(b.x(), b.y());
        return s >= 1 ? child(s - 1) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int s = bord()->cursor();
        // There is no focused child unless the board holds focus and its cursor is on a square.
        return bord()->hasFocus() && s >= 1 ? child(s - 1) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && bord()->game())
            return toegankelijkheidsteksten(*bord()->game()).bord;
        return QAccessibleWidget::text(t);
    }

  private:
    std::array<QAccessible::Id, kVelden + 1> velden_{};
};

QAccessibleInterface* fabriek(const QString& klasse, QObject* object) {
    // Other classes get nullptr, which leaves them to Qt's other factories.
    if (klasse == QLatin1String("BordView") && object && object->isWidgetType())
        return new BordToegang(static_cast<BordView*>(object));
    return nullptr;
}

}  // namespace

void installeerBordtoegang() {
    // The flag keeps the factory from being installed a second time when this is called again.
    static bool gedaan = false;
    if (gedaan) return;
    gedaan = true;
    QAccessible::installFactory(fabriek);
}
