#pragma once

#include <QPixmap>
#include <QSet>
#include <QString>
#include <QWidget>

struct Game;
struct Bediening;

// The board: the standard board drawn from the variant in force (or the variant's own picture),
// with the pawns, houses, hotels, owner frames and mortgage marks laid over it straight from the
// game state, and the trade labels the game flow shows (Bediening::ruilblok). Everything is laid
// out in the board's 523 x 523 pixel space and scaled to the widget, square and centred, with dark
// green round it.
//
// The arrow keys walk a cursor over the squares (the next square in each direction is the core's
// rule, buurveld) and Space or Enter chooses the square under it, as a click on it would. The
// board tells screen readers about each of its squares (ui/bordtoegang.h).
//
// The widget only reads the game. Call update() after the game changed; the drawn board itself
// is kept and redrawn only when the variant, language or money display changes.
class BordView : public QWidget {
    Q_OBJECT
  public:
    // Without a Bediening no trade labels are drawn.
    explicit BordView(const Game* game, const Bediening* bediening = nullptr,
                      QWidget* parent = nullptr);
    ~BordView() override;

    // A folder where the drawn board is kept from one run of the program to the next: the first
    // paint takes it from there when everything it is drawn from is as it was (the variant, the
    // language, the money display, the size, this program and the fonts on offer), and the board
    // last drawn is written there when the view goes. Empty, the default: nothing is kept.
    void zetBewaarmap(const QString& map);

    // The variant's own board picture (a full path), drawn instead of the standard board. Empty
    // shows the standard board. A picture that cannot be loaded leaves the standard board in
    // place and is reported once through bordplaatjeNietGeladen.
    void setBordplaatje(const QString& pad);
    bool toontEigenPlaatje() const { return !plaatje_.isNull(); }

    // The middle of the board in widget coordinates, where the message and the dice go.
    QRect middenRect() const;

    // Where the pot is shown on Free Parking, in board pixels.
    static QRectF potRect();

    // Between board pixels and widget coordinates.
    QPointF naarWidget(const QPointF& bord) const;
    QRectF naarWidget(const QRectF& bord) const;
    QPointF naarBord(const QPointF& widget) const;
    // Widget pixels per board pixel.
    double schaal() const;

    // The keyboard cursor: the square the arrow keys stand on, 0 before the board first had the
    // keyboard. It is drawn while the board has the focus.
    int cursor() const { return cursor_; }
    const Game* game() const { return game_; }
    const Bediening* bediening() const { return bediening_; }
    void zetCursor(int s);

    QSize sizeHint() const override { return {640, 640}; }
    QSize minimumSizeHint() const override { return {262, 262}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w; }

  signals:
    // The mouse moved to (x, y) in board pixels; may lie off the board.
    void muisBewogen(double x, double y);
    // The left mouse button went down at (x, y) in board pixels; may lie off the board.
    void geklikt(double x, double y);
    void bordplaatjeNietGeladen(const QString& pad);
    // The keyboard cursor moved to square s; Space or Enter chose square s.
    void cursorBewogen(int s);
    void veldGekozen(int s);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QRect bordRect() const;  // the board's square in widget pixels
    void tekenAchtergrond(QPainter& p, const QRect& bord, qreal dpr);
    bool leesBewaardBord(const QByteArray& sleutel, QSize pixels, qreal dpr);
    void bewaarBord() const;
    void tekenPlaatje(QPainter& p) const;
    void tekenMarkeringen(QPainter& p) const;
    void tekenCursor(QPainter& p) const;

    const Game* game_;
    const Bediening* bediening_;
    QString plaatjePad_;
    QPixmap plaatje_;
    QSet<QString> gemeld_;
    QPixmap cache_;
    QString cacheSleutel_;
    QString bewaarmap_;
    bool bewaardGeprobeerd_ = false;  // the kept board is looked for at the first paint only
    QByteArray teBewaren_;            // what the board drawn in this run is kept under
    int cursor_ = 0;
};
