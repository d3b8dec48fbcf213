#pragma once

#include "property/kaartjes.h"

#include <QWidget>

// A title deed drawn as a printed card: for a street the group's coloured header with the name
// in capitals, the rent table by building level, the house and hotel prices and the mortgage
// value; a station and a utility in their own layouts; the MORTGAGED stamp across a mortgaged
// card. Drawn in a fixed card space scaled to the widget, so it stays sharp at any size and on
// high-DPI screens.
class EigendomsbewijsView : public QWidget {
    Q_OBJECT
  public:
    static constexpr double kBreedte = 250;
    static constexpr double kHoogte = 330;

    explicit EigendomsbewijsView(QWidget* parent = nullptr);

    void zet(const Eigendomsbewijs& kaart);
    const Eigendomsbewijs& kaart() const { return kaart_; }

    QSize sizeHint() const override { return {300, 396}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return int(w * kHoogte / kBreedte); }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    Eigendomsbewijs kaart_;
};
