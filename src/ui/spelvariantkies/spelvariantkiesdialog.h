#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class Spelvariantkies;
class VensterModel;

// Draws the variant choice window from its model and passes the clicks back. Enter means OK,
// Escape (or closing the window) means Cancel.
class SpelvariantkiesDialog : public QDialog {
    Q_OBJECT
  public:
    SpelvariantkiesDialog(Spelvariantkies& model, QWidget* parent = nullptr);

    QRadioButton* optie(int index) const { return option1_[size_t(index)]; }
    QLineEdit* text1() const { return text1_; }
    QPushButton* command1() const { return command1_; }
    QPushButton* command2() const { return command2_; }
    QPushButton* command3() const { return command3_; }

  public slots:
    void reject() override;

  private:
    void handel(const std::function<void()>& klik);
    void vernieuw();

    Spelvariantkies& model_;
    QLabel* label1_ = nullptr;
    QButtonGroup* groep_ = nullptr;
    std::array<QRadioButton*, 7> option1_{};
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
};

// Shows the variant choice window for `model` modally; returns when it has closed.
void toonSpelvariantkies(VensterModel& model, QWidget* parent);
