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
    // The letters chosen when the area first shows are kept in the file `kolomletters.bin` in
    // `map`, with everything they were chosen from, so that a later start finding all of that
    // the same gives the column those letters without proving first that the size above does not
    // fit. Empty (as it starts) keeps nothing.
    void zetBewaarmap(const QString& map);
    // Everything the column's letters are chosen from at room `ruimte` (the column's width and
    // the board's height): the room, what the column holds and how it is drawn, the letters it
    // starts from, and what anything kept is made with. Empty when the column holds a widget it
    // cannot describe in full, whose size may hang on something left out.
    QByteArray letterSleutel(QSize ruimte) const;
    // How many times the column has been given a size of letters; each makes faces.
    int letterzettingen() const { return zettingen_; }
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
    void kiesKolomLetter(int bord, int kolom);
    int leesBewaardeLetter(const QByteArray& sleutel);
    void bewaarLetter(const QByteArray& sleutel, int px);

    QWidget* bord_ = nullptr;
    QWidget* kolom_ = nullptr;
    std::function<void(int)> letters_;
    struct Zijpaneel {
        QWidget* paneel;
        double aandeel;
    };
    std::vector<Zijpaneel> panelen_;
    int letter_ = 0;
    int zettingen_ = 0;
    bool bezig_ = false;
    QString bewaarmap_;
    int bewaardeLetter_ = 0;  // the size the kept file holds under this run's key, 0 for none
};
