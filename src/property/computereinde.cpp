#include "property/computereinde.h"

#include "property/bouwregels.h"

Computereinde::Uitkomst Computereinde::eindeBeurt() {
    if (!k_.computerAanZet()) return Uitkomst::geenComputer;
    Spel& sp = k_.g.spel;
    const int p = sp.beurt;
    Stoel& stoel = k_.stoel(p);
    if (stoel.lostAf(k_.g.bord, sp, p) > 0) k_.speelaf(QStringLiteral("Hypotheek weg.wav"));
    if (wachtMetBouwen(k_.g.bord, sp)) return Uitkomst::gewacht;
    const int gebouwd = stoel.bouwt(k_.g.bord, sp, p);
    k_.scherm.vernieuw();
    if (gebouwd > 0) k_.speelaf(QStringLiteral("Huizenbouw.wav"));
    // A computer trades only at the end of a turn without doubles, with money to spare.
    if (sp.dubbelteller != 0 || sp.spelergeld[size_t(p)] < 180) return Uitkomst::klaar;
    return Uitkomst::magRuilen;
}
