/*
 * Sets the role of the handover button and looks its caption up in the language table by line
 * number.
 */
#include "port/bediening.h"

void Bediening::zetVolgende(VolgendeRol rol, const TaalTabel& taal) {
    volgendeRol = rol;
    // Starts at the first role's line, so a role value outside the named cases still gets a
    // caption.
    int regel = 112;
    switch (rol) {
        case VolgendeRol::volgende:
            regel = 112;
            break;
        case VolgendeRol::kaartGebruiken:
            regel = 124;
            break;
        case VolgendeRol::doorgaan:
            regel = 125;
            break;
    }
    knop(Knop::volgendeknop).caption = taal.regel(regel);
}
