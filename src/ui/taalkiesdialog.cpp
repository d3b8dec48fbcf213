#include "ui/taalkiesdialog.h"

#include "engine/taalkies.h"
#include "ui/schermpassing.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A small flag drawn beside each button: horizontal bands for Dutch, a simple cross for English.
QPixmap vlag(bool nederlands) {
    QPixmap pm(36, 24);
    QPainter p(&pm);
    if (nederlands) {
        p.fillRect(0, 0, 36, 8, QColor(174, 28, 40));
        p.fillRect(0, 8, 36, 8, Qt::white);
        p.fillRect(0, 16, 36, 8, QColor(33, 70, 139));
    } else {
        p.fillRect(pm.rect(), QColor(1, 33, 105));
        p.fillRect(0, 9, 36, 6, Qt::white);
        p.fillRect(15, 0, 6, 24, Qt::white);
        p.fillRect(0, 10, 36, 4, QColor(200, 16, 46));
        p.fillRect(16, 0, 4, 24, QColor(200, 16, 46));
    }
    p.setPen(Qt::black);
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}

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
            pic->setPixmap(vlag(i == 0));
            auto* knop = new QPushButton(
                QString::fromLatin1(i == 0 ? Taalkies::kKnopNl : Taalkies::kKnopEn));
            knop->setObjectName(i == 0 ? QStringLiteral("Command1_0")
                                       : QStringLiteral("Command1_1"));
            knop->setMinimumWidth(160);
            connect(knop, &QPushButton::clicked, this, [this, i] {
                m_.command1Click(i);
                accept();
            });
            row->addWidget(pic);
            row->addWidget(knop, 1);
            layout->addLayout(row);
            if (i == 0) knop->setDefault(true);
        }
    }

  protected:
    void closeEvent(QCloseEvent* e) override {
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
    auto& m = static_cast<Taalkies&>(model);
    TaalkiesDialog dlg(m, parent);
    dlg.exec();
}
