#include "port/stoel.h"

#include <QCryptographicHash>

#include <array>
#include <cstring>

namespace {

// Put before the seed in a seat's hash, so the hash means this and nothing else.
constexpr char kZaadmerk[] = "kavelrij seat seed";

}  // namespace

QString strategienaam(Strategie s) {
    switch (s) {
        case Strategie::standaard:
            return QStringLiteral("standard");
        case Strategie::willekeurig:
            return QStringLiteral("random");
        case Strategie::sterk:
            return QStringLiteral("strong");
    }
    return QStringLiteral("standard");
}

std::optional<Strategie> strategieVanNaam(const QString& naam) {
    for (int i = 0; i < kStrategieen; ++i)
        if (naam == strategienaam(Strategie(i))) return Strategie(i);
    return std::nullopt;
}

// What a seat answers when it is asked something it has no say in: a person is never asked the
// computer's questions (the main window's buttons ask them), so these only keep the game
// going should a flow ask anyway.

Aankoop Stoel::koopt(const Game&, int, int) {
    return {};
}

Celkeuze Stoel::celkeuze(const Game&, int) {
    return Celkeuze::gooien;
}

bool Stoel::geeftOp(const Game&, int) {
    return false;
}

int Stoel::lostAf(const Bord&, Spel&, int) {
    return 0;
}

int Stoel::bouwt(const Bord&, Spel&, int) {
    return 0;
}

Schuldplan Stoel::inSchuld(const Game&, int) {
    Schuldplan plan;
    plan.soort = Schuldplan::Soort::failliet;
    return plan;
}

bool Stoel::begintRuilzoek(Game&, int) {
    return false;
}

Ruilkeuze Stoel::volgendeRuil(Game&, int, bool) {
    return {};
}

Verzoekoordeel Stoel::beoordeelAntwoord(const Game&, int, int, int, const std::vector<int>&, int) {
    return Verzoekoordeel::geweigerd;
}

bool Stoel::neemtSwapAan(const Game&, int, int, int, int) {
    return false;
}

Oordeel Stoel::beoordeelVoorstel(const Game&, int, const Oordeelgegevens&) {
    return {};
}

int Stoel::suggereert(const Game&, int, int, const std::array<int16_t, kVelden + 1>&) {
    return 0;
}

bool Stoel::kiestKans(const Game&, int, const QString&) {
    return true;
}

bool Stoel::neemtBezitAan(const Game&, int, int, double, const QString&) {
    return false;
}

bool Stoel::kooptStraat(const Game&, int, int, int, const QString&) {
    return false;
}

// --- A person at this screen --------------------------------------------------------------------

bool Mensstoel::vraag(const QString& vraag) {
    return scherm_.bericht(vraag, g_.bord.titel, Knoppen::JaNee, Icoon::Vraag) == Antwoord::Ja;
}

bool Mensstoel::kiestKans(const Game&, int, const QString& vraag) {
    return this->vraag(vraag);
}

bool Mensstoel::neemtBezitAan(const Game&, int, int, double, const QString& vraag) {
    return this->vraag(vraag);
}

bool Mensstoel::kooptStraat(const Game&, int, int, int, const QString& vraag) {
    return this->vraag(vraag);
}

void Mensstoel::toon(const QString& tekst, const QString& titel, Icoon icoon) {
    scherm_.bericht(tekst, titel, Knoppen::Ok, icoon);
}

// --- The table
// ------------------------------------------------------------------------------------

Stoelen::Stoelen(const Game& g, Scherm& scherm, Maker maak)
    : g_(g), mens_(g, scherm), maak_(std::move(maak)) {}

Stoel& Stoelen::maakVoor(int p) {
    if (!maak_) return mens_;
    Plek& plek = plekken_[size_t(p)];
    plek.strategie = Strategie(g_.spel.strategie[size_t(p)]);
    plek.stoel = maak_(plek.strategie, zaadVoor(zaad_, p));
    return *plek.stoel;
}

void Stoelen::zaai(uint64_t zaad) {
    zaad_ = zaad;
    for (Plek& plek : plekken_)
        plek.stoel.reset();
}

void Stoelen::verwijder(int d) {
    if (d < 1 || d > kMaxSpelers) return;
    for (int i = d; i < kMaxSpelers; ++i)
        plekken_[size_t(i)] = std::move(plekken_[size_t(i + 1)]);
    plekken_[kMaxSpelers] = Plek{};
}

uint64_t Stoelen::zaadVoor(uint64_t zaad, int p) {
    // A one-way hash of the game's seed and the player number. A seat's seed goes to the player
    // a hosted table asks for that seat, and the game's seed gives every future throw and card:
    // nothing of the one may lead back to the other. Neighbouring seeds and seats still give
    // streams that have nothing to do with each other or with the dice.
    std::array<char, sizeof kZaadmerk + 9> invoer{};
    std::memcpy(invoer.data(), kZaadmerk, sizeof kZaadmerk);
    for (size_t i = 0; i < 8; ++i)
        invoer[sizeof kZaadmerk + i] = char(uint8_t(zaad >> (8 * i)));
    invoer[sizeof kZaadmerk + 8] = char(uint8_t(p));
    const QByteArray h = QCryptographicHash::hash(
        QByteArrayView(invoer.data(), qsizetype(invoer.size())), QCryptographicHash::Sha256);
    uint64_t z = 0;
    for (int i = 0; i < 8; ++i)
        z |= uint64_t(uint8_t(h[i])) << (8 * i);
    return z;
}
