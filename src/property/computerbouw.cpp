#include "property/computerbouw.h"

#include "property/bouwregels.h"
#include "state/bordregels.h"

int computerLostAf(const Bord& b, Spel& sp, int p) {
    int n = 0;
    // Most turns p has nothing mortgaged: one look at the squares settles it.
    bool ietsBelast = false;
    for (int s = 1; s <= kVelden && !ietsBelast; ++s)
        ietsBelast = sp.eigenaar[s] == p && sp.hypotheek[s] != 0;
    if (!ietsBelast) return n;
    for (int ronde = 1; ronde <= 3; ++ronde)
        for (int s = 1; s <= kVelden; ++s) {
            if (sp.eigenaar[s] != p || sp.hypotheek[s] == 0) continue;
            if (ronde == 1 && groepshuizen(b, sp, s) != 1) continue;
            if (ronde == 2 && !isStraat(b, s)) continue;
            const double kosten = aflosprijs(b, sp, s);
            if (sp.spelergeld[p] - 50.0 <= kosten) continue;
            sp.hypotheek[s] = 0;
            sp.spelergeld[p] -= float(kosten);
            ++n;
        }
    return n;
}

namespace {

// s lies in the stretch of group g, which p holds whole: a street of p there is in a complete
// group, and building changes no owner.
// `opBord` is what stands on the board now.
bool magBouwen(const Bord& b, const Spel& sp, int p, int g, int niveau, int s,
               const Voorraad& opBord) {
    // The cheap tests first: most squares fail on the owner or the level, and this runs a
    // thousand times at the end of every computer turn. Each test only reads the game, so
    // their order changes no answer.
    if (sp.eigenaar[s] != p || sp.huizen[s] >= niveau || sp.hypotheek[s] != 0) return false;
    if (!isStraat(b, s) || !(sp.spelergeld[p] > huisprijs(g) + 100)) return false;
    if (!gelijkBijbouwen(b, sp, s)) return false;
    return voorraadVoor(sp, s, opBord) == VoorraadGrens::vrij;
}

}  // namespace

int computerBouwt(const Bord& b, Spel& sp, int p) {
    static constexpr int kGroepen[8] = {4, 3, 2, 1, 5, 6, 7, 8};
    // Building changes no owner, so a group that is not p's whole at the start never becomes
    // so during these rounds: only p's complete groups need the full walk.
    bool heelGroep[9] = {};
    bool ietsHeel = false;
    for (int g = 1; g <= 8; ++g) {
        // Every street of p in the group gives the same answer: whether p holds the group.
        for (int s = 5 * (g - 1) + 1; s <= 5 * g; ++s) {
            if (!isStraat(b, s) || sp.eigenaar[s] != p) continue;
            heelGroep[g] = groepcompleet(b, sp, s) == 1;
            break;
        }
        ietsHeel = ietsHeel || heelGroep[g];
    }
    int n = 0;
    if (!ietsHeel) return n;
    // The buildings on the board are counted again only when one has been added.
    Voorraad opBord = opHetBord(sp);
    for (int ronde = 1; ronde <= 5; ++ronde) {
        // A round that adds nothing leaves the game as it was, so the next would add nothing.
        const int voorDezeRonde = n;
        for (int g : kGroepen) {
            if (!heelGroep[g]) continue;
            for (int niveau = 1; niveau <= 5; ++niveau)
                for (int s = 5 * (g - 1) + 1; s <= 5 * g; ++s) {
                    if (!magBouwen(b, sp, p, g, niveau, s, opBord)) continue;
                    sp.spelergeld[p] -= float(huisprijs(g));
                    ++sp.huizen[s];
                    ++n;
                    opBord = opHetBord(sp);
                }
        }
        if (n == voorDezeRonde) break;
    }
    return n;
}
