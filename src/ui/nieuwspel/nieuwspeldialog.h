#pragma once

#include "engine/nieuwspel.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class VensterModel;

// Draws the new-game dialog from its model and passes the clicks back. Enter starts the game;
// Escape and the close box close it without starting one.
class NieuwspelDialog : public QDialog {
    Q_OBJECT
  public:
    NieuwspelDialog(Nieuwspel& model, QWidget* parent = nullptr);

    QCheckBox* check1(int i) const { return rij(i).check1; }
    QLineEdit* naampje(int i) const { return rij(i).naampje; }
    QCheckBox* mens(int i) const { return rij(i).mens; }
    QCheckBox* compu(int i) const { return rij(i).compu; }
    QCheckBox* sterk(int i) const { return rij(i).sterk; }
    QCheckBox* afstand(int i) const { return rij(i).afstand; }
    QFrame* kleurtje(int i) const { return rij(i).kleurtje; }
    QPushButton* command2(int i) const { return rij(i).command2; }
    QCheckBox* regel(Nieuwspel::Regel r) const { return regel_[size_t(r)]; }
    QPushButton* command1() const { return command1_; }
    QPushButton* command3() const { return command3_; }

  public slots:
    void reject() override;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    struct Rij {
        QCheckBox* check1 = nullptr;
        QLineEdit* naampje = nullptr;
        QCheckBox* mens = nullptr;
        QCheckBox* compu = nullptr;
        QCheckBox* sterk = nullptr;
        QCheckBox* afstand = nullptr;
        QFrame* kleurtje = nullptr;
        QPushButton* command2 = nullptr;
    };
    const Rij& rij(int i) const { return rij_[size_t(i)]; }

    void handel(const std::function<void()>& klik);
    void vernieuw();

    Nieuwspel& model_;
    std::array<Rij, Nieuwspel::kStoelen + 1> rij_{};
    std::array<QCheckBox*, 10> regel_{};
    QPushButton* command1_ = nullptr;
    QPushButton* command3_ = nullptr;
};

// Shows the new-game dialog for `model` modally; returns when the game has been set up or the
// window was closed without a start.
void toonNieuwspel(VensterModel& model, QWidget* parent);
