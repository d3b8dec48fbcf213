#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class Standform;
class VensterModel;

// Draws the score window from its model: a table of the players, the variant, the house rules
// (read-only), the pot and the bank's buildings. Enter and Escape close it.
class StandformDialog : public QDialog {
    Q_OBJECT
  public:
    StandformDialog(Standform& model, QWidget* parent = nullptr);

    QLabel* cel(int speler, int kolom) const;  // kolom 1..5: name, cash, streets, buildings, total
    QCheckBox* regel(size_t i) const { return regels_[i]; }
    QLabel* label7() const { return label7_; }
    QLabel* label8() const { return label8_; }
    QLabel* label9() const { return label9_; }
    QPushButton* command1() const { return command1_; }

  private:
    void zetRegels();

    Standform& model_;
    std::array<std::array<QLabel*, 6>, 7> cellen_{};
    std::array<QCheckBox*, 7> regels_{};
    QLabel* label7_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label9_ = nullptr;
    QPushButton* command1_ = nullptr;
};

void toonStandform(VensterModel& model, QWidget* parent);
