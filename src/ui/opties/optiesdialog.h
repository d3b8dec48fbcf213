#pragma once

#include <QDialog>

class Opties;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class VensterModel;

// Draws the options window from its model and passes every change back. Every control has an
// Alt+letter shortcut; Enter means OK, Escape (or closing the window) means Cancel.
class OptiesDialog : public QDialog {
    Q_OBJECT
  public:
    explicit OptiesDialog(Opties& model, QWidget* parent = nullptr);

    QCheckBox* check(int n) const { return check_[n - 1]; }       // Check1..Check7
    QSlider* slider(int n) const { return slider_[n - 1]; }       // Slider1..Slider3
    QLabel* label(int n) const { return label_[n - 1]; }          // Label1..Label3
    QRadioButton* option(int n) const { return option_[n - 1]; }  // Option1..Option3
    QLineEdit* text1() const { return text1_; }
    QPushButton* command1() const { return command1_; }
    QPushButton* command2() const { return command2_; }

  public slots:
    void reject() override;

  private:
    void okClick();
    void vernieuw();

    Opties& model_;
    QCheckBox* check_[7] = {};
    QSlider* slider_[3] = {};
    QLabel* label_[3] = {};
    QRadioButton* option_[3] = {};
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

// Shows the options window for `model` modally; returns when it has closed.
void toonOpties(VensterModel& model, QWidget* parent);
