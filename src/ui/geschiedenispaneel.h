#pragma once

#include <QWidget>

class Geschiedenis;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct GeschiedenisTeksten;

// The panel beside the board that lists every message of the game. It only ever appends what is
// new since the last look, so a long game costs no more per message than a short one.
class GeschiedenisPaneel : public QWidget {
    Q_OBJECT
  public:
    explicit GeschiedenisPaneel(QWidget* parent = nullptr);

    void zetTeksten(const GeschiedenisTeksten& t);
    // Brings the list up to date with `h`: appends the entries it has not shown yet, or starts
    // over when `h` began a new game.
    void bij(const Geschiedenis& h, bool nederlands);
    // The whole list as text, or the selected part of it.
    QString kopieerTekst() const;

    QPlainTextEdit* lijst() const { return lijst_; }
    QPushButton* kopieerknop() const { return kopieer_; }
    QPushButton* bewaarknop() const { return bewaar_; }
    // The chat line, shown while the window is at a table on the network.
    void zetChat(bool zichtbaar, const QString& label);
    QLineEdit* chatregel() const { return chat_; }
    int getoond() const { return getoond_; }

  signals:
    void bewaren();
    void chatVerstuurd(const QString& tekst);

  protected:
    void changeEvent(QEvent* e) override;

  private:
    QLabel* titel_ = nullptr;
    QPlainTextEdit* lijst_ = nullptr;
    QPushButton* kopieer_ = nullptr;
    QPushButton* bewaar_ = nullptr;
    QLabel* chatlabel_ = nullptr;
    QLineEdit* chat_ = nullptr;
    int getoond_ = 0;
    int generatie_ = -1;
    bool nederlands_ = true;
};
