#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class Straatkoopgeld;
class Verkoop;
class VensterModel;

// The price window of a street sale: the price box and OK. Enter means OK; Escape closes the
// window without selling.
class StraatkoopgeldDialog : public QDialog {
  public:
    StraatkoopgeldDialog(Straatkoopgeld& model, QWidget* parent = nullptr);
    ~StraatkoopgeldDialog() override;
    QLineEdit* text1() const { return text1_; }
    QPushButton* command1() const { return command1_; }
    void reject() override;

  private:
    void ok();

    Straatkoopgeld& model_;
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
};

// The buyer window: "Niemand" and one button per other player. Escape means "Niemand".
class VerkoopDialog : public QDialog {
  public:
    VerkoopDialog(Verkoop& model, QWidget* parent = nullptr);
    QPushButton* knop(int i) const { return knoppen_[size_t(i)]; }
    void reject() override;

  private:
    Verkoop& model_;
    std::array<QPushButton*, 7> knoppen_{};
};

void toonStraatkoopgeld(VensterModel& model, QWidget* parent);
void toonVerkoop(VensterModel& model, QWidget* parent);
