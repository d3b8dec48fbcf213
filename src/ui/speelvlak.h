#pragma once

#include <QWidget>

#include <functional>
#include <vector>

// The main window's play area: the square board on the left, the column of score and buttons
// beside it, and room for further side panels to the right of the column. Everything scales with
// the board: the column is a share of the board's width and its letters grow and shrink with
// it. The area asks for nothing of its children: what it shows never makes the window grow, and
// the window can be made as small as minimumSizeHint() whatever is shown.
class Speelvlak : public QWidget {
    Q_OBJECT
  public:
    explicit Speelvlak(QWidget* parent = nullptr);

    void zetBord(QWidget* bord);
    // The column's letter size follows the board. `letters` gives the column (and whatever in it
    // has a size of its own) the pixel size asked; the largest size at which the column still
    // fits its height is kept.
    void zetKolom(QWidget* kolom, std::function<void(int pixels)> letters);
    // A panel beside the column, `aandeel` times the board's width (for instance a history of the
    // game). Hidden panels take no room.
    void voegZijpaneelToe(QWidget* paneel, double aandeel);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The column's width for a board of side `bord`, and the letter size it starts from.
    static int kolomBreedte(int bord);
    static int kolomLetter(int bord);
    int letterPixels() const { return letter_; }
    // Gives the column `pixels` letters and says how small it can then be.
    QSize kolomMinimum(int pixels);
    // The largest letters from kMinLetter up to `hoogste` at which a column fits `ruimte`,
    // kMinLetter when none does. `meet` gives the column a size of letters and says how small it
    // can then be; the last size given is the answer. Larger letters never make the column
    // smaller, so the answer is the size that fits with the one above it not fitting: the search
    // starts at `verwacht` and guesses from each size that did not fit how far to go down.
    static int kiesLetter(int hoogste, int verwacht, QSize ruimte,
                          const std::function<QSize(int pixels)>& meet);

    static constexpr int kMarge = 6;
    static constexpr int kTussen = 10;
    static constexpr int kMinBord = 270;
    static constexpr int kMinLetter = 7;

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void indelen();

    QWidget* bord_ = nullptr;
    QWidget* kolom_ = nullptr;
    std::function<void(int)> letters_;
    struct Zijpaneel {
        QWidget* paneel;
        double aandeel;
    };
    std::vector<Zijpaneel> panelen_;
    int letter_ = 0;
    bool bezig_ = false;
};
