#pragma once

#include <QDialog>
#include <QWidget>

class QPushButton;
class Statistiek;
class VensterModel;

// The two bar charts of the statistics window, drawn to whatever size the window has: yield on
// the left growing from the middle outwards, visits on the right, the street names between.
class StatistiekGrafiek : public QWidget {
  public:
    explicit StatistiekGrafiek(const Statistiek& model, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {820, 600}; }
    QSize minimumSizeHint() const override { return {560, 420}; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    const Statistiek& model_;
};

class StatistiekDialog : public QDialog {
    Q_OBJECT
  public:
    StatistiekDialog(Statistiek& model, QWidget* parent = nullptr);
    QPushButton* command1() const { return command1_; }
    StatistiekGrafiek* grafiek() const { return grafiek_; }

  private:
    Statistiek& model_;
    StatistiekGrafiek* grafiek_ = nullptr;
    QPushButton* command1_ = nullptr;
};

void toonStatistiek(VensterModel& model, QWidget* parent);
