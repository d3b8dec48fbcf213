#pragma once

class VensterModel;
class QWidget;

// Shows the Qt window that belongs to a core window model, modally. False when this build has
// no widget for that window yet; the model is then closed as it closes unwatched.
bool toonVenster(VensterModel& model, QWidget* parent);
