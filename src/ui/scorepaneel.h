#pragma once

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
struct Game;

// The score panel beside the board: per player a square in the player's colour (Skleur), the
// name (naamhok, light grey for the player whose turn it is) and the cash (geldhok). Rows of
// players not in the game stay as empty white boxes.
class ScorePaneel : public QWidget {
    Q_OBJECT
  public:
    explicit ScorePaneel(const Game* game, QWidget* parent = nullptr);

    // Shows the rows as the game stands now; call it whenever cash or the turn changed.
    void vernieuw();

    QFrame* skleur(int p) const { return rijen_[size_t(p)].kleur; }
    QLabel* naamhok(int p) const { return rijen_[size_t(p)].naam; }
    QLabel* geldhok(int p) const { return rijen_[size_t(p)].geld; }
    // What the panel's size hangs on besides its letters, to tell whether a size measured before
    // still holds: which colour squares show and the words in the boxes. The rest of what it
    // measures (the boxes' heights, widths and squares) follows from the letters alone.
    QString maatInhoud() const;

  protected:
    void changeEvent(QEvent* e) override;

  private:
    void maten();
    struct Rij {
        QFrame* kleur = nullptr;
        QLabel* naam = nullptr;
        QLabel* geld = nullptr;
    };
    const Game* game_;
    std::array<Rij, 7> rijen_{};
};
