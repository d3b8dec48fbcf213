/*
 * Scans all kVelden squares and keeps the one whose screen centre lies straight in the arrow's
 * direction at the smallest distance.
 */
#include "state/bordcursor.h"

#include "state/bordgeometrie.h"
#include "state/spel.h"

int buurveld(int s, Richting r) {
    if (s < 1 || s > kVelden) return 1;
    // Twice the centres, to stay in whole numbers.
    const auto midden = [](int v) {
        const QRect t = veldRect(v);
        return QPoint(2 * t.left() + t.width(), 2 * t.top() + t.height());
    };
    const QPoint van = midden(s);
    int beste = s;
    int afstand = 0;
    for (int t = 1; t <= kVelden; ++t) {
        const QPoint d = midden(t) - van;
        int ver = 0;
        switch (r) {
            case Richting::links:
                // Only a square whose centre is on exactly the same horizontal line counts; the
                // others keep ver at 0 and are skipped.
                ver = d.y() == 0 ? -d.x() : 0;
                break;
            case Richting::rechts:
                ver = d.y() == 0 ? d.x() : 0;
                break;
            case Richting::omhoog:
                ver = d.x() == 0 ? -d.y() : 0;
                break;
            case Richting::omlaag:
                ver = d.x() == 0 ? d.y() : 0;
                break;
        }
        // beste == s means nothing has been found yet, so the first square ahead is taken at any
        // distance; with none ahead, s itself comes back.
        if (ver > 0 && (beste == s || ver < afstand)) {
            beste = t;
            afstand = ver;
        }
    }
    return beste;
}
