#include "ui/vensters.h"

#include "port/venster.h"
#include "ui/eigendomzie/eigendomziedialog.h"
#include "ui/help/helpdialog.h"
#include "ui/huiskoop/huiskoopdialog.h"
#include "ui/kaartjes/kaartjesdialog.h"
#include "ui/kansfonds/kansfondsdialog.h"
#include "ui/maakzelf/maakzelfdialog.h"
#include "ui/netmeedoendialog.h"
#include "ui/nieuwspel/nieuwspeldialog.h"
#include "ui/opties/optiesdialog.h"
#include "ui/spelvariantkies/spelvariantkiesdialog.h"
#include "ui/standform/standformdialog.h"
#include "ui/statistiek/statistiekdialog.h"
#include "ui/taalbestandkies/taalbestandkiesdialog.h"
#include "ui/taalkiesdialog.h"
#include "ui/verkoop/verkoopdialogen.h"

namespace {

// The one registry of dialogs: a new window adds its line here, and nothing else in the Qt layer
// needs to know about it.
struct Registratie {
    Venster soort;
    void (*toon)(VensterModel&, QWidget*);
};

constexpr Registratie kVensters[] = {
    {Venster::Taalkies, toonTaalkies},
    {Venster::Taalbestandkies, toonTaalbestandkies},
    {Venster::Spelvariantkies, toonSpelvariantkies},
    {Venster::Nieuwspel, toonNieuwspel},
    {Venster::Kansfonds, toonKansfonds},
    {Venster::Maakzelf, toonMaakzelf},
    {Venster::Straatkoopgeld, toonStraatkoopgeld},
    {Venster::Verkoop, toonVerkoop},
    {Venster::Huiskoop, toonHuiskoop},
    {Venster::Kaartjes, toonKaartjes},
    {Venster::Standform, toonStandform},
    {Venster::Statistiek, toonStatistiek},
    {Venster::Eigendomzie, toonEigendomzie},
    {Venster::Help, toonHelpvenster},
    {Venster::About, toonOver},
    {Venster::Opties, toonOpties},
    {Venster::Netmeedoen, toonNetmeedoen},
};

}  // namespace

bool toonVenster(VensterModel& model, QWidget* parent) {
    for (const Registratie& r : kVensters)
        if (r.soort == model.soort()) {
            r.toon(model, parent);
            return true;
        }
    // No dialog yet: the window closes as it does unwatched, so the flow never waits on it.
    model.sluitOnbekeken();
    return false;
}
