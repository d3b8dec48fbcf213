#pragma once

#include <QDialog>

class EigendomsbewijsView;
class Kaartjes;
class QLabel;
class QListWidget;
class QPushButton;
class VensterModel;

// The title-deed window: the list of squares on the left, the deed card of the chosen one on
// the right. The list has the keyboard; the arrow keys walk the deeds, Enter (or a double
// click) is OK, Escape is Cancel where the window chooses and closes it where it only shows,
// F4 opens the property overview when the game has one.
class KaartjesDialog : public QDialog {
    Q_OBJECT
  public:
    KaartjesDialog(Kaartjes& model, QWidget* parent = nullptr);
    ~KaartjesDialog() override;

    QListWidget* list1() const { return list1_; }
    EigendomsbewijsView* kaart() const { return kaart_; }
    QPushButton* command1() const { return command1_; }
    QPushButton* command2() const { return command2_; }
    QPushButton* command3() const { return command3_; }
    QLabel* label15() const { return label15_; }

  public slots:
    void reject() override;

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void teken();
    void ok();
    void sluitAls();

    Kaartjes& model_;
    QLabel* label14_ = nullptr;
    QListWidget* list1_ = nullptr;
    QLabel* label15_ = nullptr;
    EigendomsbewijsView* kaart_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    bool geactiveerd_ = false;
};

// Shows the title-deed window for `model` modally; returns when it has closed.
void toonKaartjes(VensterModel& model, QWidget* parent);
