#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// Text on the board is set in the board's own pixel space, where a square is 43 px wide, so the
// sizes are fractions of a pixel. Fonts only take whole pixel sizes; these helpers draw in a
// finer grid and scale back, which keeps the layout the same at every zoom.

QFont bordFont(double pixels, int weight = QFont::Normal);

// How far a word that is too wide for its line may be split with a hyphen.
enum class Afbreken { nooit, achtervoegsel, overal };

// Breaks `tekst` into lines no wider than `breedte` at this size. Empty when it cannot be done.
QStringList breekRegels(const QString& tekst, double pixels, int weight, double breedte,
                        Afbreken afbreken);

struct PassendeTekst {
    QString tekst;  // lines joined by '\n'
    double pixels = 0;
};

// The largest size from `maxPixels` down to `minPixels` at which the text fits the box. Words
// stay whole while that keeps the text readable; then a long word is split before a known
// ending ("Barteljoris-straat"), and only as a last resort anywhere.
PassendeTekst pasIn(const QString& tekst, QSizeF vak, double maxPixels, double minPixels,
                    int weight = QFont::Normal);

// One line in the given width: the largest size that fits, or cut short with "..." at the
// smallest.
PassendeTekst eenRegel(const QString& tekst, double breedte, double maxPixels, double minPixels,
                       int weight = QFont::Normal);

// Draws text (which may hold '\n') in the box at a fractional pixel size.
void tekenTekst(QPainter& p, const QRectF& vak, const QString& tekst, double pixels, int flags,
                int weight = QFont::Normal);

// Fits the text into the box, then draws it centred horizontally with `flags` for the vertical.
void tekenPassend(QPainter& p, const QRectF& vak, const QString& tekst, double maxPixels,
                  double minPixels, int verticaal, int weight = QFont::Normal);
