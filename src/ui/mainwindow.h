#pragma once

#include "port/bediening.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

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
class GeschiedenisPaneel;
class ScorePaneel;
class Speelvlak;
class QSettings;
class QTranslator;

// frmMain: draws the engine's Bediening and the board, and passes every click, key and timer
// tick back to the engine through the QtScherm gate.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(Engine& engine, QtScherm& scherm);
    ~MainWindow() override;

    // The window's Load and first activation: settings or first-start questions, board, language.
    void laad();
    // Redraws every control from the engine's state.
    void sync();
    // Where the drawn board and the column's letter size are kept for the next start (the
    // user's cache folder); empty keeps nothing.
    void zetBewaarmap(const QString& map);

    QAction* menuAction(Menu m) const { return menus_[size_t(m)]; }
    QPushButton* knop(Knop k) const { return knoppen_[size_t(k)]; }
    QLabel* balk() const { return balk_; }
    QLabel* tekstveld1() const { return tekstveld1_; }
    QLineEdit* ruiltekst() const { return ruiltekst_; }
    BordView* bord() const { return bord_; }
    ScorePaneel* scorepaneel() const { return paneel_; }
    Speelvlak* speelvlak() const { return vlak_; }
    QWidget* knoppenkolom() const { return kolom_; }
    GeschiedenisPaneel* geschiedenis() const { return geschiedenis_; }
    QAction* geschiedenisActie() const { return geschiedenisActie_; }
    QWidget* dobbels() const;

    // The window's first place on a screen with room `vlak`, for a frame `rand` round it and
    // `extra` pixels of menu and status bar above and below the play area: nearly as tall as
    // the room, as wide as the board and its column want, centred.
    static QRect beginGeometrie(const QRect& vlak, const QMargins& rand, int extra);
    // Where the window's size, place and maximised state are kept between runs: a file of the
    // user's own, apart from the game's settings file.
    static std::unique_ptr<QSettings> vensterstand();

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void bouwMenus();
    void bouwKnoppen(QWidget* kolom);
    void roep(const std::function<void()>& f);
    void plaatsOverlay();
    void plaatsVenster();
    void bewaarVenster();
    void zetKolomLetters(int pixels);
    void herstelFocus();
    void zetToegankelijkeNamen();
    void volgTaal();
    QWidget* focusDoel(Focus f) const;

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
    Speelvlak* vlak_ = nullptr;
    QWidget* kolom_ = nullptr;
    BordView* bord_ = nullptr;
    ScorePaneel* paneel_ = nullptr;
    DobbelView* dobbels_ = nullptr;
    GeschiedenisPaneel* geschiedenis_ = nullptr;
    QAction* geschiedenisActie_ = nullptr;
    QLabel* startpoen_ = nullptr;
    QString tekstveldStijl_;
    QString bordplaatje_;
    bool bordplaatjeGezet_ = false;
    bool sluiten_ = false;
    bool chatGetoond_ = false;
    std::unique_ptr<QTranslator> qtVertaler_;
    QString qtTaal_;
    Focus benoemd_ = Focus::geen;  // the control the game flow last named for the keyboard
};
