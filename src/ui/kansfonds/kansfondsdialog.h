#pragma once

#include <QDialog>

class Kansfonds;
class QLabel;
class QPushButton;
class QTimer;
class VensterModel;

// The card window: the drawn card as a card on the table, in the colour of its deck. A person
// closes it with OK (or Enter, Escape, the close box); a computer's card closes by itself. It
// owns its timer, because the main window holds its own ticks while the card is open.
class KansfondsDialog : public QDialog {
    Q_OBJECT
  public:
    KansfondsDialog(Kansfonds& model, QWidget* parent = nullptr);

    QLabel* label1() const { return label1_; }
    QLabel* label2() const { return label2_; }
    QPushButton* ok() const { return ok_; }
    QTimer* timer1() const { return timer1_; }
    QWidget* kaart() const { return kaart_; }

  public slots:
    void reject() override;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void sluitAls();

    Kansfonds& model_;
    QWidget* kaart_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QPushButton* ok_ = nullptr;
    QTimer* timer1_ = nullptr;
};

// Shows the card window for `model` modally; returns when it has closed.
void toonKansfonds(VensterModel& model, QWidget* parent);
