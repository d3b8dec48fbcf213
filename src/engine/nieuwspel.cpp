#include "engine/nieuwspel.h"

#include "port/stoel.h"
#include "state/game.h"
#include "storage/instellingen.h"
#include "text/boodschap.h"
#include "text/tweetalig.h"

Nieuwspel::Nieuwspel(Game& g, Scherm& scherm, std::function<bool()> schrijfInstellingen)
    : g_(g), scherm_(scherm), schrijfInstellingen_(std::move(schrijfInstellingen)) {
    const Instellingen& inst = g.inst;
    for (int i = 1; i <= kStoelen; ++i) {
        Stoel& s = stoel[size_t(i)];
        const auto& rij = inst.nieuwspelkeuze[size_t(i)];
        s.check1 = rij[1] != 0;
        // Each seat shows the one box that tells what it will be: a seat stored with both
        // boxes ticked starts as a computer, one with neither as a person.
        s.compu = rij[3] != 0;
        s.mens = !s.compu;
        s.naampje = inst.nieuwspelnaam[size_t(i)];
        s.kleurtje = inst.nieuwspelkleur[size_t(i)];
    }
    for (Regel r : kRegels)
        regel[size_t(r)] = inst.nieuwspelkeuze[size_t(r)][4] != 0;
    check10Enabled = !regel[Check6];

    venstertitel = boodschap(g, 40);
    label1 = boodschap(g, 41);
    label2 = boodschap(g, 42);
    label3 = boodschap(g, 43);
    label4 = boodschap(g, 44);
    // The language table has no line for it, so a language file shows the English words.
    labelSterk =
        tweetalig(g.inst, QStringLiteral("Computer (sterk)"), QStringLiteral("Computer (strong)"));
    labelAfstand = tweetalig(g.inst, QStringLiteral("Op afstand"), QStringLiteral("Elsewhere"));
    command3 = boodschap(g, 45);
    command2 = g.taal.regel(46);
    label5 = boodschap(g, 47);
    for (size_t k = 0; k < kRegels.size(); ++k) {
        // Only the double salary rule names a square: Start, as this board calls it.
        regeltekst[size_t(kRegels[k])] = boodschap(
            g, kRegelBoodschap[k], kRegels[k] == Check4 ? g.bord.straatnaam[1] : QString());
    }
    command1 = boodschap(g, 55);
    doetMee = tweetalig(g.inst, QStringLiteral("Doet mee"), QStringLiteral("Takes part"));
}

QString Nieuwspel::toegang(const QString& kolom, int i) const {
    return tweetalig(g_.inst, QStringLiteral("%1, stoel %2"), QStringLiteral("%1, seat %2"))
        .arg(kolom.trimmed())
        .arg(i);
}

void Nieuwspel::mensClick(int i) {
    if (!geldigeStoel(i)) return;
    stoel[size_t(i)].afstand = false;
    stoel[size_t(i)].compu = false;
    stoel[size_t(i)].sterk = false;
    stoel[size_t(i)].mens = true;
}

void Nieuwspel::afstandClick(int i) {
    if (!geldigeStoel(i) || !hosten) return;
    stoel[size_t(i)].compu = false;
    stoel[size_t(i)].sterk = false;
    stoel[size_t(i)].mens = false;
    stoel[size_t(i)].afstand = true;
}

void Nieuwspel::compuClick(int i) {
    if (!geldigeStoel(i)) return;
    stoel[size_t(i)].afstand = false;
    stoel[size_t(i)].compu = true;
    stoel[size_t(i)].sterk = false;
    stoel[size_t(i)].mens = false;
}

void Nieuwspel::sterkClick(int i) {
    if (!geldigeStoel(i)) return;
    stoel[size_t(i)].afstand = false;
    stoel[size_t(i)].sterk = true;
    stoel[size_t(i)].compu = false;
    stoel[size_t(i)].mens = false;
}

void Nieuwspel::check1Click(int i, bool aan) {
    if (geldigeStoel(i)) stoel[size_t(i)].check1 = aan;
}

void Nieuwspel::naampjeChange(int i, const QString& tekst) {
    if (!geldigeStoel(i)) return;
    // A name is one line everywhere it goes: messages, the score panel, the files.
    QString naam = tekst;
    naam.replace(u'\r', u' ').replace(u'\n', u' ');
    stoel[size_t(i)].naampje = naam;
}

void Nieuwspel::command2Click(int i) {
    if (!geldigeStoel(i)) return;
    if (const auto kleur = scherm_.kiesKleur(stoel[size_t(i)].kleurtje))
        stoel[size_t(i)].kleurtje = *kleur;
}

void Nieuwspel::command3Click() {
    for (int i = 1; i <= kStoelen; ++i) {
        g_.inst.nieuwspelkleur[size_t(i)] = standaardKleur(i);
        stoel[size_t(i)].kleurtje = standaardKleur(i);
    }
}

void Nieuwspel::regelClick(Regel r, bool aan) {
    regel[size_t(r)] = aan;
    // Dealing the streets sells them all at once, so waiting for that is moot; the box keeps
    // its value and still counts.
    if (r == Check6) check10Enabled = !aan;
}

int Nieuwspel::deelnemers() const {
    int n = 0;
    for (int i = 1; i <= kStoelen; ++i)
        n += stoel[size_t(i)].check1 ? 1 : 0;
    return n;
}

void Nieuwspel::command1Click() {
    // Nothing is touched before it is sure the game can start, so a refused start never leaves
    // a half-filled player table behind.
    if (!kanBeginnen()) return;
    if (hosten) {
        // A player elsewhere joins under the seat's name, so that name must single the seat out.
        for (int i = 1; i <= kStoelen; ++i) {
            const Stoel& st = stoel[size_t(i)];
            if (!st.check1 || !st.afstand) continue;
            const QString naam = st.naampje.trimmed();
            bool dubbel = false;
            for (int j = 1; j <= kStoelen; ++j)
                dubbel = dubbel || (j != i && stoel[size_t(j)].check1 &&
                                    stoel[size_t(j)].naampje.trimmed() == naam);
            if (naam.isEmpty() || naam.size() > kMaxAfstandsnaam || dubbel) {
                scherm_.bericht(
                    tweetalig(g_.inst,
                              QStringLiteral("Een speler op afstand doet mee onder de naam van "
                                             "de stoel: geef stoel %1 een eigen naam van "
                                             "hoogstens %2 tekens."),
                              QStringLiteral("A player elsewhere joins under the seat's name: "
                                             "give seat %1 a name of its own of at most %2 "
                                             "characters."))
                        .arg(i)
                        .arg(kMaxAfstandsnaam),
                    venstertitel, Knoppen::Ok, Icoon::Waarschuwing);
                return;
            }
        }
    }

    Spel& s = g_.spel;
    int p = 0;
    for (int i = 1; i <= kStoelen; ++i) {
        const Stoel& st = stoel[size_t(i)];
        if (!st.check1) continue;
        ++p;
        s.spelernaam[size_t(p)] = st.naampje;
        s.spelerkleur[size_t(p)] = st.kleurtje;
        // A seat with no box ticked is a person; one with both the person and a computer box
        // ticked is that computer.
        s.computerspeler[size_t(p)] = st.compu || st.sterk ? 1 : 0;
        s.strategie[size_t(p)] = uint8_t(st.sterk ? Strategie::sterk : Strategie::standaard);
        if (hosten && st.afstand) {
            s.spelernaam[size_t(p)] = st.naampje.trimmed();
            s.computerspeler[size_t(p)] = 1;
            afstandsspelers.push_back(p);
        }
    }
    s.aantalspelers = QString::number(p);

    s.metpot = regel[Check3] ? 1 : 0;
    s.hypotheekrente = regel[Check2] ? 0 : 1;
    s.onbeperktbouwen = regel[Check8] ? 1 : 0;
    s.stratenverdelen = regel[Check6] ? 1 : 0;
    s.wachtenmetbouwen = regel[Check10] ? 1 : 0;
    s.dubbelsalaris = regel[Check4] ? 1 : 0;
    s.faillietbank = regel[Check9] ? 1 : 0;

    Instellingen& inst = g_.inst;
    for (int i = 1; i <= kStoelen; ++i) {
        const Stoel& st = stoel[size_t(i)];
        auto& rij = inst.nieuwspelkeuze[size_t(i)];
        rij[1] = st.check1 ? 1 : 0;
        rij[2] = st.mens ? 1 : 0;
        // The settings file knows a computer only; a strong seat is remembered as one.
        rij[3] = st.compu || st.sterk ? 1 : 0;
        inst.nieuwspelnaam[size_t(i)] = st.naampje;
        inst.nieuwspelkleur[size_t(i)] = st.kleurtje;
    }
    for (Regel r : kRegels)
        inst.nieuwspelkeuze[size_t(r)][4] = regel[size_t(r)] ? 1 : 0;
    inst.nieuwspelkeuze[4][4] = 0;
    inst.nieuwspelkeuze[6][4] = 0;

    // A failed write is reported by the writer; the game starts all the same and the choices
    // hold until the program closes.
    if (schrijfInstellingen_) schrijfInstellingen_();
    gesloten = true;
}

bool Nieuwspel::closeRequest() {
    if (!gesloten) {
        geannuleerd = true;
        gesloten = true;
    }
    return true;
}
