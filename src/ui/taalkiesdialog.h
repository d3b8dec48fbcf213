#pragma once

class VensterModel;
class QWidget;

// The first-start language question: two buttons, no close box.
void toonTaalkies(VensterModel& model, QWidget* parent);
