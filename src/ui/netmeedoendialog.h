#pragma once

class VensterModel;
class QWidget;

// The window that asks where to join a network game: draws the model's fields and passes the
// join and cancel clicks back.
void toonNetmeedoen(VensterModel& model, QWidget* parent);
