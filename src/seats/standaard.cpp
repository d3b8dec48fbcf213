#include "seats/standaard.h"

#include "property/bouwregels.h"
#include "property/computerbouw.h"
#include "property/schuldregels.h"
#include "state/bordregels.h"
#include "trade/ruilregels.h"

namespace {

void bewaarLijst(Spel& sp, const Ruillijst& l) {
    sp.ruilwinst = l.winst;
    sp.ruilvolgorde = l.volgorde;
    sp.ruilpoging = 0;
}

Ruillijst bewaardeLijst(const Spel& sp) {
    Ruillijst l;
    l.winst = sp.ruilwinst;
    l.volgorde = sp.ruilvolgorde;
    return l;
}

}  // namespace

// Short of cash, it mortgages its free squares from square 40 down until the cash exceeds the
// price, when they can bring that much; it buys whenever the cash then covers the price.
Aankoop Standaardcomputer::koopt(const Game& g, int p, int s) {
    const Spel& sp = g.spel;
    const Bord& bord = g.bord;
    const float prijs = bord.prijs[size_t(s)];
    const auto vrij = [&](int t) { return kanHypotheek(bord, sp, p, t); };
    Aankoop a;
    a.kopen = true;
    float geld = sp.spelergeld[size_t(p)];
    if (geld >= prijs) return a;
    float reserve = 0;
    for (int t = 1; t <= kVelden; ++t)
        if (vrij(t)) reserve += bord.prijs[size_t(t)] / 2;
    if (!(geld + reserve > prijs)) return a;
    for (int t = kVelden; t >= 1 && !(geld > prijs); --t) {
        if (!vrij(t)) continue;
        a.hypotheken.push_back(t);
        geld += bord.prijs[size_t(t)] / 2;
    }
    return a;
}

// While more than two squares are for sale it leaves jail at once, with a card or by paying;
// otherwise, or when it can do neither, it stays and throws for doubles.
Celkeuze Standaardcomputer::celkeuze(const Game& g, int p) {
    const Spel& sp = g.spel;
    int onverkocht = 0;
    for (int s = 1; s <= kVelden; ++s)
        if (g.bord.prijs[size_t(s)] != 0 && sp.eigenaar[size_t(s)] == 0) ++onverkocht;
    if (onverkocht <= 2) return Celkeuze::gooien;
    if (sp.vrijkaarten[size_t(p)] > 0) return Celkeuze::kaart;
    if (sp.spelergeld[size_t(p)] >= 50) return Celkeuze::betalen;
    return Celkeuze::gooien;
}

// Two players left, and the other one's hotels all over the board: it gives up.
bool Standaardcomputer::geeftOp(const Game& g, int p) {
    const Spel& sp = g.spel;
    if (sp.aantal() != 2) return false;
    int vreemd = 0;
    int eigen = 0;
    int ander = 0;
    for (int s = 1; s <= kVelden; ++s) {
        if (sp.huizen[size_t(s)] > 3 && sp.eigenaar[size_t(s)] != 0 &&
            sp.eigenaar[size_t(s)] != p) {
            ++vreemd;
            ander = sp.eigenaar[size_t(s)];
        }
        if (sp.huizen[size_t(s)] > 1 && sp.eigenaar[size_t(s)] == p) ++eigen;
    }
    return vreemd > 6 && eigen < 3 && ander != 0 &&
           sp.spelergeld[size_t(p)] < sp.spelergeld[size_t(ander)];
}

int Standaardcomputer::lostAf(const Bord& b, Spel& sp, int p) {
    return computerLostAf(b, sp, p);
}

int Standaardcomputer::bouwt(const Bord& b, Spel& sp, int p) {
    return computerBouwt(b, sp, p);
}

Schuldplan Standaardcomputer::inSchuld(const Game&, int) {
    return {};
}

Ruilzoeksleutel Standaardcomputer::sleutelVoor(const Game& g, int c) {
    if (!bord_ || !bord_->isZoals(g.bord)) {
        bord_.emplace(g.bord);
        zoekbegin_.reset();
        zoekstap_.reset();
    }
    return ruilzoeksleutel(bord_->banden, g.spel, c);
}

bool Standaardcomputer::begintRuilzoek(Game& g, int c) {
    Spel& sp = g.spel;
    const Ruilzoeksleutel sleutel = sleutelVoor(g, c);
    if (!zoekbegin_ || !(zoekbegin_->sleutel == sleutel)) {
        Zoekbegin nieuw{sleutel, magRuilzoeken(g.bord, sp, c), {}};
        if (nieuw.mag) nieuw.lijst = ruilkandidaten(g.bord, sp, c);
        zoekbegin_ = std::move(nieuw);
    }
    if (!zoekbegin_->mag) return false;
    bewaarLijst(sp, zoekbegin_->lijst);
    return true;
}

// The search keeps its place in the state (`ruilvolgorde`, `ruilpoging`), so it goes on where it
// stopped after a person's answer, also in a game saved meanwhile.
Ruilkeuze Standaardcomputer::volgendeRuil(Game& g, int c, bool geenVerzoeken) {
    Spel& sp = g.spel;
    const Ruillijst lijst = bewaardeLijst(sp);
    const int poging = sp.ruilpoging;
    const Ruilzoeksleutel sleutel = sleutelVoor(g, c);
    if (!zoekstap_ || !(zoekstap_->sleutel == sleutel) || zoekstap_->poging != poging ||
        zoekstap_->geenVerzoeken != geenVerzoeken || zoekstap_->lijst.winst != lijst.winst ||
        zoekstap_->lijst.volgorde != lijst.volgorde) {
        int na = poging;
        Zoekuitkomst uit = zoekRuil(g.bord, sp, c, lijst, na, geenVerzoeken);
        zoekstap_ = Zoekstap{sleutel, lijst, poging, geenVerzoeken, std::move(uit), na};
    }
    const Zoekuitkomst& z = zoekstap_->uitkomst;
    sp.ruilpoging = int16_t(zoekstap_->pogingNa);
    Ruilkeuze k;
    k.w = z.w;
    k.o = z.o;
    k.f = z.f;
    switch (z.soort) {
        case Zoekuitkomst::ruil:
            k.soort = Ruilkeuze::Soort::swap;
            break;
        case Zoekuitkomst::verzoek:
            k.soort = Ruilkeuze::Soort::verzoek;
            break;
        case Zoekuitkomst::niets:
            k.soort = Ruilkeuze::Soort::niets;
            break;
    }
    return k;
}

Verzoekoordeel Standaardcomputer::beoordeelAntwoord(const Game& g, int c, int o, int w,
                                                    const std::vector<int>& gegeven, int bedrag) {
    switch (::beoordeelAntwoord(g.bord, g.spel, c, o, w, gegeven, bedrag).soort) {
        case Antwoordoordeel::leeg:
            return Verzoekoordeel::leeg;
        case Antwoordoordeel::teveel:
            return Verzoekoordeel::teveel;
        case Antwoordoordeel::akkoord:
            return Verzoekoordeel::akkoord;
        case Antwoordoordeel::geweigerd:
            break;
    }
    return Verzoekoordeel::geweigerd;
}

// Both computers of a swap agree by the same six conditions on both gains.
bool Standaardcomputer::neemtSwapAan(const Game& g, int o, int c, int w, int f) {
    return swapAkkoord(swapwinsten(g.bord, g.spel, c, o, w, f));
}

Oordeel Standaardcomputer::beoordeelVoorstel(const Game&, int, const Oordeelgegevens& o) {
    return computerOordeel(o);
}

int Standaardcomputer::suggereert(const Game& g, int p, int voorsteller,
                                  const std::array<int16_t, kVelden + 1>& merk) {
    return ruilsuggestie(g.bord, g.spel, voorsteller, p, merk);
}

// It always takes the card rather than pay the fine.
bool Standaardcomputer::kiestKans(const Game&, int, const QString&) {
    return true;
}

bool Standaardcomputer::neemtBezitAan(const Game& g, int, int, double winst, const QString&) {
    return winst >= g.spel.schuld;
}

bool Standaardcomputer::kooptStraat(const Game& g, int b, int s, int prijs, const QString&) {
    const double r1 = random_.next();
    const double r2 = random_.next();
    return computerKooptStraat(g.bord, s, prijs, g.spel.spelergeld[size_t(b)], r1, r2);
}
