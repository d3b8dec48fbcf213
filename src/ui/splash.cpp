/*
 * Paints the start-up picture and shows it in a frameless splash window. tekenSplash places
 * everything relative to the rectangle it gets: heights and type sizes are fractions of its height
 * and the tiles a sixteenth of its width, so the same picture fits the 560 by 340 window or any
 * other size. toonEnWacht shows the window and then keeps handling events other than user input
 * until the time is up, so its caller waits that long.
 */
#include "ui/splash.h"

#include "text/help.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QThread>

void tekenSplash(QPainter& p, const QRect& r, bool engels) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(r.topLeft(), r.bottomRight());
    bg.setColorAt(0, QColor(0, 110, 40));
    bg.setColorAt(1, QColor(0, 60, 25));
    p.fillRect(r, bg);

    // A ring of little board tiles in the group colours.
    static const QColor tegels[8] = {QColor(192, 0, 192), QColor(0, 255, 255), QColor(255, 0, 255),
                                     QColor(255, 128, 0), QColor(255, 0, 0),   QColor(255, 255, 0),
                                     QColor(0, 192, 0),   QColor(0, 0, 255)};
    // A sixteenth of the width, so a 560 px window has 35 px tiles; each is drawn 2 px narrower to
    // leave a gap, and half as high.
    const int tile = r.width() / 16;
    for (int i = 0; i < 16; ++i) {
        const QRect top(r.left() + i * tile, r.top(), tile - 2, tile / 2);
        const QRect bottom(r.left() + i * tile, r.bottom() - tile / 2, tile - 2, tile / 2);
        p.fillRect(top, tegels[i % 8]);
        // The bottom row is four colours further along, so it never mirrors the row above.
        p.fillRect(bottom, tegels[(i + 4) % 8]);
    }

    // Each line of text is centred in a full-width box from `y`, 1.6 times the pixel size tall;
    // the shadow is drawn first, 2 px down and right, so the coloured text lies over it.
    auto tekst = [&](const QString& s, int y, double size, QColor kleur, bool schaduw,
                     bool vet = true) {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(int(size));
        f.setBold(vet);
        p.setFont(f);
        const QRect box(r.left(), r.top() + y, r.width(), int(size * 1.6));
        if (schaduw) {
            p.setPen(Qt::black);
            p.drawText(box.translated(2, 2), Qt::AlignHCenter | Qt::AlignVCenter, s);
        }
        p.setPen(kleur);
        p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, s);
    };
    const int h = r.height();
    tekst(engels ? QStringLiteral("Windmolenteam presents")
                 : QStringLiteral("Windmolenteam presenteert"),
          int(h * 0.16), h * 0.07, QColor(255, 230, 0), true, false);
    // For the 340 px window the title is 68 px high, starting 102 px from the top.
    tekst(QStringLiteral("Kavelrij"), int(h * 0.30), h * 0.20, Qt::white, true);

    // The framed "for Linux" label and the version.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(h * 0.055));
    f.setBold(true);
    p.setFont(f);
    const QString voor = platformregel(engels);
    const int bw = int(r.width() * 0.34);
    // A frame 34% of the width, centred, from 66% of the height and a tenth of it tall: 190 by 34
    // px at y 224 in the 560 by 340 window.
    const QRect frame(r.center().x() - bw / 2, r.top() + int(h * 0.66), bw, int(h * 0.1));
    p.setPen(QPen(QColor(255, 230, 0), 2));
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(frame, 6, 6);
    p.setPen(Qt::white);
    p.drawText(frame, Qt::AlignCenter, voor);
    tekst(engels ? QStringLiteral("version 4.2") : QStringLiteral("Versie 4.2"), int(h * 0.78),
          h * 0.045, QColor(230, 230, 230), false, false);
}

SplashWindow::SplashWindow(bool engels) : QWidget(nullptr), engels_(engels) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // Closing only hides the window; whoever made it still owns it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(560, 340);
    // Centred in the primary screen's free area; with no screen it stays where it was placed.
    if (auto* s = QApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    tekenSplash(p, rect(), engels_);
}

void SplashWindow::toonEnWacht(int ms) {
    show();
    // repaint paints at once instead of waiting for the event loop, which does not run until the
    // loop below.
    repaint();
    QElapsedTimer t;
    t.start();
    // Keep the window painted while we wait; a monotonic clock does not wrap at midnight.
    while (t.elapsed() < ms) {
        // Each pass handles events for up to 20 ms and then sleeps 10 ms, so the wait can run up
        // to about 30 ms past `ms`.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(10);
    }
}
