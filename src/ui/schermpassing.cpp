/*
 * Fits dialogs into the usable part of their screen. VensterPasser catches each dialog's Show
 * event and calls pasInScherm. pasInScherm gathers the wanted size, the minimum from the widget
 * and its layout, the frame from vensterrand and the area from beschikbaarVlak, and passes them to
 * passendeGeometrie, which returns a client rectangle. The window is then resized to it and moved
 * by its frame. Rolvlak asks for its body's full size but can shrink to a few lines and scroll.
 */
#include "ui/schermpassing.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// A title bar and a thin border: what most window managers add.
const QMargins kGeschatteRand(4, 30, 4, 4);

// Walks up from `w` through its parents: the first window with a native handle on a screen gives
// that screen, else the first visible window gives its own; a null `w` or no match falls back to
// the primary screen.
QScreen* schermVan(const QWidget* w) {
    for (const QWidget* v = w; v; v = v->parentWidget()) {
        if (QWindow* handle = v->window()->windowHandle()) {
            if (handle->screen()) return handle->screen();
        }
        if (v->window()->isVisible()) return v->window()->screen();
    }
    return QGuiApplication::primaryScreen();
}

// Client area against frame, side by side: a frame at (100,70) round a client at (104,100) gives
// left 4 and top 30.
QMargins randVan(const QWidget* w) {
    const QRect binnen = w->geometry();
    const QRect buiten = w->frameGeometry();
    return {binnen.left() - buiten.left(), binnen.top() - buiten.top(),
            buiten.right() - binnen.right(), buiten.bottom() - binnen.bottom()};
}

}  // namespace

QRect beschikbaarVlak(const QWidget* w) {
    QScreen* s = schermVan(w);
    // With no screen at all, a plain 1024 by 768 area is assumed.
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QMargins vensterrand(const QWidget* w) {
    if (!w) return kGeschatteRand;
    const QWidget* venster = w->window();
    // A shown window whose frame differs from its client area gives its real frame.
    if (venster->isVisible() && venster->frameGeometry() != venster->geometry())
        return randVan(venster);
    if (const QWidget* ouder = venster->parentWidget()) {
        const QWidget* ov = ouder->window();
        if (ov->isVisible() && ov->frameGeometry() != ov->geometry()) return randVan(ov);
        if (ov->isVisible()) return {};  // the parent shows no frame: no window manager
    }
    return kGeschatteRand;
}

QRect passendeGeometrie(QSize gewenst, QSize minimum, QMargins rand, QRect vlak, QPoint midden) {
    // The room left once the frame is taken off, at least 1 each way. A 1024x768 area with frame
    // (4,30,4,4) leaves 1016x734; asking 1200x500 with minimum 300x800 gives 1016x800.
    const QSize ruimte(std::max(1, vlak.width() - rand.left() - rand.right()),
                       std::max(1, vlak.height() - rand.top() - rand.bottom()));
    const QSize maat = gewenst.boundedTo(ruimte).expandedTo(minimum);
    // (-1,-1) means no centre was given.
    if (midden.x() < 0 && midden.y() < 0) midden = vlak.center();
    QRect r(QPoint(0, 0), maat);
    r.moveCenter(midden);
    // Inside the room, the frame included; the top-left wins when the window is too large.
    const int minX = vlak.left() + rand.left();
    const int minY = vlak.top() + rand.top();
    // QRect's right() and bottom() are inclusive, hence the +1: area right 1023, frame right 4 and
    // width 1016 give maxX 4, equal to minX, so the window just fits.
    const int maxX = vlak.right() - rand.right() - maat.width() + 1;
    const int maxY = vlak.bottom() - rand.bottom() - maat.height() + 1;
    // The max is taken last, so minX wins whenever maxX lies below it.
    r.moveLeft(std::max(minX, std::min(r.left(), maxX)));
    r.moveTop(std::max(minY, std::min(r.top(), maxY)));
    return r;
}

void pasInScherm(QWidget* venster) {
    if (!venster || !venster->isWindow()) return;
    const QRect vlak = beschikbaarVlak(venster);
    QSize gewenst = venster->size();
    // A window never resized by hand has no meaningful size of its own yet, so its size hint is
    // used.
    if (!venster->testAttribute(Qt::WA_Resized)) gewenst = venster->sizeHint();
    QPoint midden(-1, -1);
    // Without a parent, midden stays (-1,-1) and the window is centred on the screen area.
    if (QWidget* ouder = venster->parentWidget()) midden = ouder->window()->geometry().center();
    QSize minimum = venster->minimumSize();
    if (QLayout* l = venster->layout()) minimum = minimum.expandedTo(l->minimumSize());
    const QMargins rand = vensterrand(venster);
    const QRect r = passendeGeometrie(gewenst.expandedTo(minimum), minimum, rand, vlak, midden);
    venster->resize(r.size());
    // A window's position is that of its frame.
    venster->move(r.topLeft() - QPoint(rand.left(), rand.top()));
}

void zonderSluitknop(QDialog* d) {
    // setWindowFlags replaces every flag; CustomizeWindowHint drops the default decorations and
    // only the title hint is kept. In Qt this hides a visible widget, so it belongs before the
    // dialog is shown.
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

Rolvlak::Rolvlak(QWidget* inhoud, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // The body is stretched to the viewport, and scroll bars appear only when it no longer fits.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(inhoud);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The body keeps the dialog's own background.
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    inhoud->setAutoFillBackground(false);
}

QSize Rolvlak::sizeHint() const {
    if (!widget()) return QScrollArea::sizeHint();
    // The body's full size, never below its own minimum, so on a screen with room nothing scrolls.
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
}

QSize Rolvlak::minimumSizeHint() const {
    if (!widget()) return QScrollArea::minimumSizeHint();
    // Enough for a line or two and the scroll bars; the rest scrolls.
    const int balk = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize body = widget()->minimumSizeHint();
    // With a 7 px average letter, 16 px lines and 15 px bars this is 99 by 79, or the body's own
    // minimum when that is smaller.
    return {std::min(body.width(), 12 * fontMetrics().averageCharWidth() + balk),
            std::min(body.height(), 4 * fontMetrics().height() + balk)};
}

void VensterPasser::installeer() {
    auto* app = QCoreApplication::instance();
    // The filter is a direct child of the application, so finding one there means it is installed
    // already.
    if (!app || app->findChild<VensterPasser*>(QString(), Qt::FindDirectChildrenOnly)) return;
    app->installEventFilter(new VensterPasser(app));
}

bool VensterPasser::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Show && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        // Maximised and full-screen dialogs keep their size; a QMessageBox passes as a QDialog.
        if (w->isWindow() && qobject_cast<QDialog*>(w) && !w->isMaximized() && !w->isFullScreen()) {
            pasInScherm(w);
            // A message box sets its own size as it is shown, after this; its place is checked
            // again once it has.
            if (qobject_cast<QMessageBox*>(w)) QTimer::singleShot(0, w, [w] { pasInScherm(w); });
        }
    }
    // Never swallows the event, so every widget still gets its Show.
    return false;
}
