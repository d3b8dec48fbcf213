#pragma once

#include "engine/bediening.h"

#include <QMainWindow>

#include <array>
#include <functional>

class Engine;
class QtScherm;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class BordView;
class DobbelView;
class ScorePaneel;

// frmMain: draws the engine's Bediening and the board, and passes every click, key and timer
// tick back to the engine through the QtScherm gate.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(Engine& engine, QtScherm& scherm);

    // The window's Load and first activation: settings or first-start questions, board, language.
    void laad();
    // Redraws every control from the engine's state.
    void sync();

    QAction* menuAction(Menu m) const { return menus_[size_t(m)]; }
    QPushButton* knop(Knop k) const { return knoppen_[size_t(k)]; }
    QLabel* balk() const { return balk_; }
    QLabel* tekstveld1() const { return tekstveld1_; }
    QLineEdit* ruiltekst() const { return ruiltekst_; }
    BordView* bord() const { return bord_; }
    ScorePaneel* scorepaneel() const { return paneel_; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void bouwMenus();
    void bouwKnoppen(QWidget* kolom);
    void roep(const std::function<void()>& f);
    void plaatsOverlay();

    Engine& engine_;
    QtScherm& scherm_;
    std::array<QAction*, size_t(Menu::aantal)> menus_{};
    std::array<QPushButton*, size_t(Knop::aantal)> knoppen_{};
    QCheckBox* ruilvakje_ = nullptr;
    QWidget* ruiltekstRij_ = nullptr;
    QWidget* ruiltekst2Rij_ = nullptr;
    QLabel* ruilvaluta_ = nullptr;
    QLabel* ruilvaluta2_ = nullptr;
    QLineEdit* ruiltekst_ = nullptr;
    QLineEdit* ruiltekst2_ = nullptr;
    QLabel* balk_ = nullptr;
    QLabel* tekstveld1_ = nullptr;
    BordView* bord_ = nullptr;
    ScorePaneel* paneel_ = nullptr;
    DobbelView* dobbels_ = nullptr;
    QLabel* startpoen_ = nullptr;
    QString tekstveldStijl_;
    QString bordplaatje_;
    bool bordplaatjeGezet_ = false;
    bool sluiten_ = false;
};
