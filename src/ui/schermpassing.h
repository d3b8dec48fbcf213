#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QScrollArea>

class QDialog;
class QWidget;

// Keeping windows on the screen. Every dialog the game shows is fitted to the screen it opens on
// (VensterPasser does that as the dialog is shown); a dialog whose body may be taller than a small
// screen puts that body in a Rolvlak, so only the body scrolls and its buttons stay in view.

// The part of the screen a window may use: the available geometry of the screen `w` (or its
// parent window) is on, else of the primary screen.
QRect beschikbaarVlak(const QWidget* w);

// What the window manager adds round a top-level window's client area. Known once the window has
// been shown; before that the frame of its parent window is the best guess, and without either a
// title bar's worth is assumed.
QMargins vensterrand(const QWidget* w);

// Where a window of client size `gewenst` goes so that, with its frame `rand`, it lies inside
// `vlak`: as large as asked but no larger than the room (never below `minimum`), centred on
// `midden` when given, else on `vlak`, and moved inside `vlak`.
QRect passendeGeometrie(QSize gewenst, QSize minimum, QMargins rand, QRect vlak,
                        QPoint midden = QPoint(-1, -1));

// Fits a top-level window into its screen as passendeGeometrie says, centred on its parent window.
void pasInScherm(QWidget* venster);

// A dialog that has no close box: a title bar only, and the window manager is told so (no close
// button, no close item in its menu). Escape and a forced close are the dialog's own affair: it
// must treat them as Cancel, or ignore them, never as OK.
void zonderSluitknop(QDialog* d);

// A scroll area for the body of a dialog. It asks for the body's full size, so on a screen with
// room nothing scrolls; on a small screen it shrinks and scrolls, and the focus moving into a
// control scrolls that control into view.
class Rolvlak : public QScrollArea {
    Q_OBJECT
  public:
    explicit Rolvlak(QWidget* inhoud, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// Installed once on the application: every dialog and message box is fitted to its screen as it
// is shown, whoever created it.
class VensterPasser : public QObject {
    Q_OBJECT
  public:
    static void installeer();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    using QObject::QObject;
};
