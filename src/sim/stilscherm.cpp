/*
 * Stands in for the screen during headless play: boxes and windows close at once with a fixed
 * answer, timers queue until the runner takes them with neemTimer, and what a player would see
 * goes to the log. volg must get the controls before kijkNaarRegel can log the message line.
 * zetTafel must come before the new-game window is shown, because zetAan reads the seats and rules
 * it stored.
 */
#include "sim/stilscherm.h"

#include "engine/nieuwspel.h"
#include "port/bediening.h"
#include "state/game.h"
#include "storage/instellingen.h"

#include <algorithm>

QString alsLogregel(const QString& tekst) {
    QString regel = tekst;
    regel.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
    regel.replace(u'\r', QStringLiteral(" / "));
    regel.replace(u'\n', QStringLiteral(" / "));
    return regel;
}

// The current line counts as already logged, so only later changes of tekstveld1 produce a log
// line; a null pointer turns line watching off.
void StilScherm::volg(const Bediening* bediening) {
    bediening_ = bediening;
    laatsteRegel_ = bediening ? bediening->tekstveld1 : QString();
}

void StilScherm::zetTafel(int spelers, const Huisregels& regels, int taal,
                          std::vector<Strategie> strategieen) {
    spelers_ = spelers;
    regels_ = regels;
    taal_ = taal;
    strategieen_ = std::move(strategieen);
}

void StilScherm::log(const char* soort, const QString& tekst) {
    if (logboek_) logboek_(QLatin1String(soort) + QStringLiteral(": ") + alsLogregel(tekst));
}

void StilScherm::kijkNaarRegel() {
    // Without a log nothing is compared or remembered, so laatsteRegel_ keeps the value volg gave
    // it.
    if (!logboek_ || !bediening_ || bediening_->tekstveld1 == laatsteRegel_) return;
    laatsteRegel_ = bediening_->tekstveld1;
    log("line", laatsteRegel_);
}

Antwoord StilScherm::bericht(const QString& tekst, const QString&, Knoppen knoppen, Icoon) {
    // The message line may have changed just before the box: keep the order the player sees.
    kijkNaarRegel();
    log("box", tekst);
    if (knoppen == Knoppen::Ok) return Antwoord::Ok;
    // Any box with more than an OK button is a question: it is counted, then answered Yes.
    ++vragen;
    return Antwoord::Ja;
}

void StilScherm::toon(VensterModel& model) {
    kijkNaarRegel();
    if (model.soort() == Venster::Nieuwspel) {
        zetAan();
        // This window skips samenvatting and sluitOnbekeken: it is closed here once zetAan has
        // written the seats and rules into the game.
        static_cast<Nieuwspel&>(model).gesloten = true;
        return;
    }
    const QString gelezen = model.samenvatting();
    if (!gelezen.isEmpty()) log(vensternaam(model.soort()), gelezen);
    model.sluitOnbekeken();
}

// The new-game window's start, with the runner's seats and without the settings file: the game
// gets its players and house rules, and the remembered choices of a player are left alone.
void StilScherm::zetAan() {
    Spel& s = g_.spel;
    // The seat count asked for is held within 2..kMaxSpelers: asking for 1 seats two players, and
    // asking for more than kMaxSpelers seats the maximum.
    const int n = std::clamp(spelers_, 2, kMaxSpelers);
    for (int p = 1; p <= n; ++p) {
        s.spelernaam[size_t(p)] = standaardSpelernaam(p, taal_);
        s.spelerkleur[size_t(p)] = standaardKleur(p);
        s.computerspeler[size_t(p)] = 1;
        s.strategie[size_t(p)] = uint8_t(
            size_t(p) <= strategieen_.size() ? strategieen_[size_t(p - 1)] : Strategie::standaard);
    }
    s.aantalspelers = QString::number(n);
    s.metpot = regels_.metpot ? 1 : 0;
    s.hypotheekrente = regels_.hypotheekrente ? 1 : 0;
    s.dubbelsalaris = regels_.dubbelsalaris ? 1 : 0;
    s.stratenverdelen = regels_.stratenverdelen ? 1 : 0;
    s.onbeperktbouwen = regels_.onbeperktbouwen ? 1 : 0;
    s.faillietbank = regels_.faillietbank ? 1 : 0;
    s.wachtenmetbouwen = regels_.wachtenmetbouwen ? 1 : 0;
}

void StilScherm::speelaf(const QString& bestand, int) {
    kijkNaarRegel();
    log("sound", bestand);
}

void StilScherm::startTimer(Timer timer, int) {
    // A timer asked for again keeps its place: it still fires once.
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) timers_.push_back(timer);
}

void StilScherm::stopTimer(Timer timer) {
    // Removes every queued entry of this timer; startTimer never queues one twice.
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

std::optional<Timer> StilScherm::neemTimer() {
    if (timers_.empty()) return std::nullopt;
    const Timer t = timers_.front();
    // First in, first out: timers fire in the order they were first started.
    timers_.pop_front();
    return t;
}

QString StilScherm::openBestand(const QString&, const QString&) {
    return {};
}

QString StilScherm::bewaarBestand(const QString&, const QString&) {
    return {};
}

std::optional<int32_t> StilScherm::kiesKleur(int32_t) {
    return std::nullopt;
}

void StilScherm::openAdres(const QString&) {}

void StilScherm::vernieuw() {
    kijkNaarRegel();
}
