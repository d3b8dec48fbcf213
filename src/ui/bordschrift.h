#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

// Text on the board is set in the board's own pixel space, where a square is 43 px wide, so the
// sizes are fractions of a pixel. Fonts only take whole pixel sizes; these helpers draw in a
// finer grid and scale back, which keeps the layout the same at every zoom.

// The board's face at this size. The board itself draws every size of a weight with one face,
// scaled: a face looked up for each size would cost more than the drawing.
QFont bordFont(double pixels, int weight = QFont::Normal);

// The one face the board draws every size of this weight with, at its own size. Black is the
// bold face when the family has no heavier one: it would look the same.
QFont bordletter(int weight);

// The outline of a text in that face, at the face's own size with the pen at the origin. It is
// kept with the face: the board draws the same sign on several squares.
QPainterPath bordomtrek(const QString& tekst, int weight);

// The width of a text as the board draws it at this size, in board pixels.
double bordBreedte(const QString& tekst, double pixels, int weight = QFont::Normal);

// The face of each weight is made once and the width of every text measured in it is kept, for
// the life of the program. This forgets them all, as the program has at its start.
void vergeetBordmaten();

// How many faces the board has made since then: one per weight it used, except that black
// letters share the bold face when the family on offer has nothing heavier than bold.
int bordlettersGebruikt();

// The board keeps every line of text it has shaped, measures it and draws it from there. Off,
// each text is measured and drawn by the painter and shaped anew every time; both give the same
// picture. Either way the board starts afresh, as after vergeetBordmaten.
void bewaarBordregels(bool aan);

// How many shaped lines the board keeps since vergeetBordmaten.
int bordregelsBewaard();

// No text on the board is set smaller than this, in board pixels: on the smallest window a
// screen of 1280 x 720 allows that is still about 8 screen pixels.
inline constexpr double kMinBordTekst = 7.5;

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

// A line of text at its own size.
struct Regel {
    QString tekst;
    double pixels = 0;
};

// Lays out text in lines no wider than `breedte` at `pixels`, breaking between words. A word too
// wide for a line of its own gets smaller letters of its own (down to `minPixels`), or is split
// before a known ending, or as a last resort anywhere; the other words keep their size.
std::vector<Regel> woordRegels(const QString& tekst, double breedte, double pixels,
                               double minPixels, int weight = QFont::Normal);
double hoogteVan(const std::vector<Regel>& regels, int weight = QFont::Normal);

// Draws the text at `pixels` as woordRegels lays it out, centred across the box; only when the
// lines are too tall for the box does the whole text get smaller, never below `minPixels`.
void tekenWoorden(QPainter& p, const QRectF& vak, const QString& tekst, double pixels,
                  double minPixels, int verticaal, int weight = QFont::Normal);

// Draws text (which may hold '\n') in the box at a fractional pixel size.
void tekenTekst(QPainter& p, const QRectF& vak, const QString& tekst, double pixels, int flags,
                int weight = QFont::Normal);

// Fits the text into the box, then draws it centred horizontally with `flags` for the vertical.
void tekenPassend(QPainter& p, const QRectF& vak, const QString& tekst, double maxPixels,
                  double minPixels, int verticaal, int weight = QFont::Normal);
