#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// Small pictures on the squares, each drawn to fit the box it is given (board pixels).

void tekenTrein(QPainter& p, const QRectF& vak);
void tekenLamp(QPainter& p, const QRectF& vak);
void tekenKraan(QPainter& p, const QRectF& vak);
void tekenVraagteken(QPainter& p, const QRectF& vak);
void tekenKist(QPainter& p, const QRectF& vak);
// A gold coin with the board's currency symbol on it.
void tekenMunt(QPainter& p, const QRectF& vak, const QString& valuta);
void tekenParkeerbord(QPainter& p, const QRectF& vak);
// A bold arrow from `van` to `naar`.
void tekenPijl(QPainter& p, QPointF van, QPointF naar, double dikte, const QColor& kleur);
