/*
 * Builds the first-start language window: the question in both languages at 1.2 times the normal
 * font, then two rows, each a small flag from taalvlag beside a button. A button passes its row
 * index to the Taalkies model and accepts the dialog. That is the only way out, because Escape is
 * swallowed and close requests are ignored while the model is still open. taalvlag paints its flag
 * on a fixed 36 by 24 pixmap with a one-pixel black border.
 */
#include "ui/taalkiesdialog.h"

#include "engine/taalkies.h"
#include "ui/schermpassing.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QVBoxLayout>

QPixmap taalvlag(bool nederlands) {
    QPixmap pm(36, 24);
    QPainter p(&pm);
    if (nederlands) {
        // The three bands are 8 pixels high each, covering rows 0–8, 8–16 and 16–24, so the whole
        // pixmap is painted.
        p.fillRect(0, 0, 36, 8, QColor(174, 28, 40));
        p.fillRect(0, 8, 36, 8, Qt::white);
        p.fillRect(0, 16, 36, 8, QColor(33, 70, 139));
    } else {
        // The Union flag, drawn on a field of 60 by 30 units: the white saltire with the red one
        // counterchanged on it (in each quarter the red runs off the centre line, turning
        // round the middle), then the white cross with the red cross on it.
        const QColor blauw(1, 33, 105), rood(200, 16, 46);
        p.setRenderHint(QPainter::Antialiasing);
        // The scale is uneven, 0.6 across and 0.8 down, so the 60 by 30 field fills the 36 by 24
        // pixmap exactly and every coordinate up to resetTransform is in field units.
        p.scale(36.0 / 60.0, 24.0 / 30.0);
        p.fillRect(QRectF(0, 0, 60, 30), blauw);
        p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(0, 0), QPointF(60, 30));
        p.drawLine(QPointF(0, 30), QPointF(60, 0));
        struct Kwart {
            QRectF vak;
            QPointF hoek;
            double verschuiving;  // of the red, down (+) or up (-)
        };
        const Kwart kwarten[] = {{QRectF(0, 0, 30, 15), QPointF(0, 0), 1.2},
                                 {QRectF(30, 0, 30, 15), QPointF(60, 0), -1.2},
                                 {QRectF(30, 15, 30, 15), QPointF(60, 30), -1.2},
                                 {QRectF(0, 15, 30, 15), QPointF(0, 30), 1.2}};
        p.setPen(QPen(rood, 2, Qt::SolidLine, Qt::FlatCap));
        for (const Kwart& k : kwarten) {
            p.save();
            p.setClipRect(k.vak);
            const QPointF d(0, k.verschuiving);
            // Past the corner and the middle, so the clip decides where the stripe ends.
            const QPointF richting = QPointF(30, 15) - k.hoek;
            // In the top-left quarter: richting is (30,15) and 0.2 of it is (6,3). With the shift
            // of 1.2 down, the line runs from (-6,-1.8) to (36,19.2), and the clip to that quarter
            // cuts it.
            p.drawLine(k.hoek - richting * 0.2 + d, QPointF(30, 15) + richting * 0.2 + d);
            p.restore();
        }
        p.setPen(Qt::NoPen);
        // The white crosses are 10 units wide and the red ones 6 units wide on the same centre,
        // which leaves a white edge of 2 on each side. They are painted last so they cover the
        // diagonals where these meet at the centre.
        p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
        p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
        p.fillRect(QRectF(27, 0, 6, 30), rood);
        p.fillRect(QRectF(0, 12, 60, 6), rood);
        // This returns to pixel coordinates without antialiasing, so the border below is a sharp
        // one-pixel line and not a scaled, blurred one.
        p.resetTransform();
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    p.setPen(Qt::black);
    // The adjustment of -1 keeps the right and bottom edges of the rectangle inside the 36 by 24
    // pixmap.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}

namespace {

class TaalkiesDialog : public QDialog {
  public:
    TaalkiesDialog(Taalkies& m, QWidget* parent) : QDialog(parent), m_(m) {
        setWindowTitle(QString::fromLatin1(Taalkies::kCaption));
        zonderSluitknop(this);
        auto* layout = new QVBoxLayout(this);
        auto* nl = new QLabel(QString::fromLatin1(Taalkies::kLabelNl));
        auto* en = new QLabel(QString::fromLatin1(Taalkies::kLabelEn));
        QFont f = nl->font();
        f.setPointSizeF(f.pointSizeF() * 1.2);
        nl->setFont(f);
        en->setFont(f);
        layout->addWidget(nl);
        layout->addWidget(en);
        layout->addSpacing(8);
        for (int i = 0; i < 2; ++i) {
            auto* row = new QHBoxLayout;
            auto* pic = new QLabel;
            pic->setPixmap(taalvlag(i == 0));
            auto* knop = new QPushButton(
                QString::fromLatin1(i == 0 ? Taalkies::kKnopNl : Taalkies::kKnopEn));
            // Fixed object names let each button be found by name with findChild.
            knop->setObjectName(i == 0 ? QStringLiteral("Command1_0")
                                       : QStringLiteral("Command1_1"));
            knop->setMinimumWidth(160);
            connect(knop, &QPushButton::clicked, this, [this, i] {
                m_.command1Click(i);
                // The model is told the choice before accept ends exec in toonTaalkies.
                accept();
            });
            row->addWidget(pic);
            row->addWidget(knop, 1);
            layout->addLayout(row);
            // Only the first row's button is the default, so Enter chooses its language unless
            // another button has the focus.
            if (i == 0) knop->setDefault(true);
        }
    }

  protected:
    void closeEvent(QCloseEvent* e) override {
        // A close event is accepted by default, so it passes only once the model has closed.
        if (!m_.gesloten) e->ignore();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) return;  // a language must be chosen
        QDialog::keyPressEvent(e);
    }

  private:
    Taalkies& m_;
};

}  // namespace

void toonTaalkies(VensterModel& model, QWidget* parent) {
    // The caller must pass a Taalkies; the static_cast does not check this.
    auto& m = static_cast<Taalkies&>(model);
    TaalkiesDialog dlg(m, parent);
    dlg.exec();
}
