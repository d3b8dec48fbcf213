#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class Help;
class Over;
class VensterModel;

// The help window: the page as formatted text with a find box over it, the web address and OK.
// Enter in the find box finds the next place; elsewhere Enter and Escape close the window.
class HelpDialog : public QDialog {
    Q_OBJECT
  public:
    HelpDialog(Help& model, QWidget* parent = nullptr);

    QTextBrowser* text1() const { return text1_; }
    QLineEdit* zoekvak() const { return zoek_; }
    QLabel* label1() const { return label1_; }
    QPushButton* command1() const { return command1_; }
    // Finds the next place of the find box's text, from the top again after the last one.
    bool zoekVolgende();

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    Help& model_;
    QTextBrowser* text1_ = nullptr;
    QLineEdit* zoek_ = nullptr;
    QLabel* label1_ = nullptr;
    QPushButton* command1_ = nullptr;
};

// The about window: the start-up picture with the version, a word to the player, where the game
// keeps its files, and OK.
class OverDialog : public QDialog {
    Q_OBJECT
  public:
    OverDialog(Over& model, QWidget* parent = nullptr);
    QPushButton* cmdOK() const { return cmdOK_; }
    QLabel* bestanden() const { return bestanden_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Over& model_;
    QLabel* bestanden_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

void toonHelpvenster(VensterModel& model, QWidget* parent);
void toonOver(VensterModel& model, QWidget* parent);
