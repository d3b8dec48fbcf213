#pragma once

#include <QDialog>

#include <map>

class QComboBox;
class QLabel;
class QPushButton;
class Eigendomzie;
class VensterModel;

// Draws the property overview from its model: the owner list on top, then the groups under
// their coloured headings in two columns and the stations and utilities in a third. Enter and
// Escape close it.
class EigendomzieDialog : public QDialog {
    Q_OBJECT
  public:
    EigendomzieDialog(Eigendomzie& model, QWidget* parent = nullptr);

    QComboBox* combo1() const { return combo1_; }
    QPushButton* command1() const { return command1_; }
    QLabel* naam(int veld) const;
    QLabel* huis(int veld) const;

  private:
    void teken();

    Eigendomzie& model_;
    QComboBox* combo1_ = nullptr;
    QPushButton* command1_ = nullptr;
    std::map<int, QLabel*> namen_;
    std::map<int, QLabel*> huizen_;
};

void toonEigendomzie(VensterModel& model, QWidget* parent);
