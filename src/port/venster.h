#pragma once

#include <QString>

// The modal windows. Each has a model class in the core that holds its logic and controls;
// the port shows the matching widget for the model and returns when it closes.
enum class Venster {
    Splash,
    Taalkies,
    Taalbestandkies,
    Spelvariantkies,
    Nieuwspel,
    Kansfonds,
    Huiskoop,
    Kaartjes,
    Ruil,
    Verkoop,
    Straatkoopgeld,
    Standform,
    Statistiek,
    Opties,
    Eigendomzie,
    Help,
    About,
    Maakzelf,
    Netmeedoen,
};

// A short English name of a window, for logs and test output.
const char* vensternaam(Venster v);

// The core side of a modal window: its controls, its captions and what its buttons do.
//
// A new window is a subclass here in the core plus one registration of its dialog in the Qt
// layer (ui/vensters.cpp). Ports that show nothing (the headless runner, tests that do not script
// the window) close it through sluitOnbekeken(), so they need no change for a new window.
class VensterModel {
  public:
    virtual ~VensterModel() = default;
    virtual Venster soort() const = 0;

    // Closes the window as it closes when nobody is watching: the way a computer player's turn
    // closes it, or else the way that changes nothing (cancel). Never asks anything.
    virtual void sluitOnbekeken() = 0;

    // What a watcher would have read in the window, as one line for a log; empty when the
    // window shows nothing worth a line.
    virtual QString samenvatting() const { return {}; }
};
