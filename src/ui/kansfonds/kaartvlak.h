#pragma once

#include <QColor>
#include <QWidget>

// A playing card: rounded corners in the deck's colour, with a thin inner frame as printed
// cards have. The card window and the variant editor's preview lay their text on it.
class KaartVlak : public QWidget {
  public:
    KaartVlak(QColor kleur, QWidget* parent) : QWidget(parent), kleur_(kleur) {}
    void setKleur(QColor kleur) {
        kleur_ = kleur;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QColor kleur_;
};
