#include "ui/vensters.h"

#include "engine/scherm.h"
#include "ui/kansfonds/kansfondsdialog.h"
#include "ui/nieuwspel/nieuwspeldialog.h"
#include "ui/spelvariantkies/spelvariantkiesdialog.h"
#include "ui/taalbestandkies/taalbestandkiesdialog.h"
#include "ui/taalkiesdialog.h"

bool toonVenster(VensterModel& model, QWidget* parent) {
    switch (model.soort()) {
        case Venster::Taalkies:
            toonTaalkies(model, parent);
            return true;
        case Venster::Taalbestandkies:
            toonTaalbestandkies(model, parent);
            return true;
        case Venster::Spelvariantkies:
            toonSpelvariantkies(model, parent);
            return true;
        case Venster::Nieuwspel:
            toonNieuwspel(model, parent);
            return true;
        case Venster::Kansfonds:
            toonKansfonds(model, parent);
            return true;
        default:
            return false;
    }
}
