#pragma once

#include <QWidget>

// The two dice (dobbel 1 and 2 with their pips), drawn from the values the engine shows.
class DobbelView : public QWidget {
  public:
    explicit DobbelView(QWidget* parent = nullptr);
    void zet(int een, int twee);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    int waarden_[2] = {0, 0};
};
