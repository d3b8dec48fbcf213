#pragma once

#include <QDialog>

#include <array>

class Huiskoop;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class VensterModel;

// The house dialog: the player's cash, the group chooser, the group's streets in a frame of
// the group's colour, each with its building level and a button to add or take off one
// building. Draws the model after every click; OK, Enter on OK, Escape and the close box all
// close it (every purchase has already taken effect).
class HuiskoopDialog : public QDialog {
    Q_OBJECT
  public:
    HuiskoopDialog(Huiskoop& model, QWidget* parent = nullptr);

    QComboBox* combo1() const { return combo1_; }
    QPushButton* koop(int rij) const { return koop_[size_t(rij)]; }
    QLabel* huisje(int rij) const { return huisje_[size_t(rij)]; }
    QLabel* straatje(int rij) const { return straatje_[size_t(rij)]; }
    QLabel* label1() const { return label1_; }
    QPushButton* command1() const { return command1_; }

  public slots:
    void reject() override;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void teken();
    void sluitAls();

    Huiskoop& model_;
    QLabel* label1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QLabel* prijs_ = nullptr;
    QFrame* shape2_ = nullptr;
    std::array<QLabel*, 3> straatje_{};
    std::array<QLabel*, 3> huisje_{};
    std::array<QPushButton*, 3> koop_{};
    QPushButton* command1_ = nullptr;
};

// Shows the house dialog for `model` modally; returns when it has closed.
void toonHuiskoop(VensterModel& model, QWidget* parent);
