/*
 * Gives each modal window kind a short, fixed English name, used in logs and test output so that a
 * window can be named without its translated caption.
 */
#include "port/venster.h"

// Each Venster value has its own case; a window added to the enum without a case here falls
// through to the generic name below.
const char* vensternaam(Venster v) {
    switch (v) {
        case Venster::Splash:
            return "splash";
        case Venster::Taalkies:
            return "language";
        case Venster::Taalbestandkies:
            return "language file";
        case Venster::Spelvariantkies:
            return "variant";
        case Venster::Nieuwspel:
            return "new game";
        case Venster::Kansfonds:
            return "card";
        case Venster::Huiskoop:
            return "houses";
        case Venster::Kaartjes:
            return "title deeds";
        case Venster::Ruil:
            return "trade";
        case Venster::Verkoop:
            return "sale";
        case Venster::Straatkoopgeld:
            return "sale price";
        case Venster::Standform:
            return "score";
        case Venster::Statistiek:
            return "statistics";
        case Venster::Opties:
            return "options";
        case Venster::Eigendomzie:
            return "property";
        case Venster::Help:
            return "help";
        case Venster::About:
            return "about";
        case Venster::Netmeedoen:
            return "join a network game";
        case Venster::Maakzelf:
            return "variant editor";
    }
    // Reached only by a value outside the named windows, such as one cast from a stray integer.
    return "window";
}
