#pragma once

#include "state/game.h"

#include <QDialog>

#include <array>
#include <functional>

class Maakzelf;
class KaartVlak;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class VensterModel;

// The board as the editor would leave it: the whole board small, with the square being edited
// framed, and that square drawn large beside it.
class VakVoorbeeld : public QWidget {
  public:
    explicit VakVoorbeeld(QWidget* parent = nullptr);
    void toon(Game game, int vak);
    QSize sizeHint() const override { return {400, 220}; }
    QSize minimumSizeHint() const override { return {300, 160}; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Game game_;
    int vak_ = 2;
};

// The variant editor: the general section on top, a page each for the streets, the cards and
// the other names, with a live preview of the square or card being edited. Every box passes what
// is typed to the model at once; the buttons call the model and the window is drawn again from it.
class MaakzelfDialog : public QDialog {
    Q_OBJECT
  public:
    MaakzelfDialog(Maakzelf& model, QWidget* parent = nullptr);

    QTabWidget* paginas() const { return paginas_; }
    QLineEdit* text1(int i) const { return text1_[size_t(i)]; }
    QCheckBox* check2() const { return check2_; }
    QRadioButton* option1(int i) const { return option1_[size_t(i)]; }
    QLineEdit* text2() const { return text2_; }
    QLineEdit* text3() const { return text3_; }
    QLabel* label4() const { return label4_; }
    QLabel* label5() const { return label5_; }
    QLabel* vakLabel() const { return vakLabel_; }
    QPlainTextEdit* text4() const { return text4_; }
    QComboBox* combo2() const { return combo2_; }
    QLineEdit* text5() const { return text5_; }
    QLineEdit* text6(int i) const { return text6_[size_t(i)]; }
    QLineEdit* text7(int i) const { return text7_[size_t(i)]; }
    QPushButton* command(int n) const;  // 1..8 as the model names them
    QLabel* kaartTekst() const { return kaartTekst_; }
    VakVoorbeeld* vakVoorbeeld() const { return vakVoorbeeld_; }

  public slots:
    void reject() override;

  private:
    QWidget* maakAlgemeen();
    QWidget* maakStraten();
    QWidget* maakKaarten();
    QWidget* maakBenamingen();
    void handel(const std::function<void()>& klik);
    void vorige();
    void volgende();
    void vernieuw();
    void vernieuwVoorbeeld();
    void zetFocus();

    Maakzelf& model_;
    QTabWidget* paginas_ = nullptr;
    std::array<QLineEdit*, 3> text1_{};
    QCheckBox* check2_ = nullptr;
    QButtonGroup* groep_ = nullptr;
    std::array<QRadioButton*, 3> option1_{};
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QFrame* shape1_ = nullptr;
    QLabel* vakLabel_ = nullptr;
    QLabel* label5_ = nullptr;
    QPlainTextEdit* text4_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QLabel* uitleg_ = nullptr;
    std::array<QLineEdit*, 12> text6_{};
    std::array<QLineEdit*, 6> text7_{};
    std::array<QPushButton*, 9> command_{};
    VakVoorbeeld* vakVoorbeeld_ = nullptr;
    KaartVlak* kaart_ = nullptr;
    QLabel* kaartTitel_ = nullptr;
    QLabel* kaartTekst_ = nullptr;
};

// Shows the variant editor for `model` modally; returns when it has closed.
void toonMaakzelf(VensterModel& model, QWidget* parent);
