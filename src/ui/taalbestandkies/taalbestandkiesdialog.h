#pragma once

#include "port/scherm.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QLineEdit;
class QRadioButton;
class Taalbestandkies;

// Draws the language choice window from its model and passes the clicks back. The model
// decides everything; the dialog closes when the model says it is closed.
class TaalbestandkiesDialog : public QDialog {
    Q_OBJECT

  public:
    TaalbestandkiesDialog(Taalbestandkies& model, QWidget* parent = nullptr);

    void reject() override;

  private:
    void toonModel();
    void naKlik();

    Taalbestandkies& model_;
    QButtonGroup* opties_ = nullptr;
    std::array<QRadioButton*, 3> optieKnoppen_{};
    QLineEdit* text1_ = nullptr;
};

// Shows the language choice window for `m` (a Taalbestandkies) and returns when it closes.
void toonTaalbestandkies(VensterModel& m, QWidget* parent);
