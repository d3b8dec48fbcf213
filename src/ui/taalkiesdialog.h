#pragma once

#include <QPixmap>

class VensterModel;
class QWidget;

// The small flag beside each button: the Dutch tricolour, or the Union flag for English.
QPixmap taalvlag(bool nederlands);

// The first-start language question: two buttons, no close box.
void toonTaalkies(VensterModel& model, QWidget* parent);
