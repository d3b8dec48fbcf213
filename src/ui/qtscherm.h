#pragma once

#include "port/scherm.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <set>

class QTimer;
class Geluidspeler;
struct Game;

// The Qt side of the port. It also guards the core: every call into the core goes through
// roep(), and a timer tick that arrives while a core call is still on the stack (a message box
// or dialog runs a nested event loop) is held until that call has returned.
class QtScherm : public QObject, public Scherm {
    Q_OBJECT
  public:
    QtScherm(const Game& g, QObject* parent = nullptr);
    ~QtScherm() override;

    void setParentWidget(QWidget* w) { parent_ = w; }
    // Called for each timer tick, inside roep().
    void setTickHandler(std::function<void(Timer)> f) { tick_ = std::move(f); }
    // Called whenever the outermost core call returns, and on vernieuw().
    void setSyncHandler(std::function<void()> f) { sync_ = std::move(f); }

    // Runs f as a call into the core.
    void roep(const std::function<void()>& f);
    bool inCore() const { return depth_ > 0; }

    Antwoord bericht(const QString& tekst, const QString& titel, Knoppen knoppen,
                     Icoon icoon) override;
    void toon(VensterModel& model) override;
    void speelaf(const QString& bestand, int volume) override;
    void startTimer(Timer timer, int milliseconden) override;
    void stopTimer(Timer timer) override;
    QString openBestand(const QString& titel, const QString& filter) override;
    QString bewaarBestand(const QString& titel, const QString& filter) override;
    void bestandGelukt(const QString& filter, const QString& pad) override;
    std::optional<int32_t> kiesKleur(int32_t huidig) override;
    void openAdres(const QString& adres) override;
    void vernieuw() override;

    // The folder a file dialog for this filter opens in: where the last file of its kind was
    // read or written, else the kind's own folder; never inside /proc, /sys or /dev.
    QString beginMap(const QString& filter) const;

  private:
    void tick(Timer t);
    QString kiesBestand(bool bewaren, const QString& titel, const QString& filter);
    QTimer* timer(Timer t);

    const Game& g_;
    QPointer<QWidget> parent_;
    std::function<void(Timer)> tick_;
    std::function<void()> sync_;
    std::map<Timer, QTimer*> timers_;
    std::set<Timer> held_;
    int depth_ = 0;
    Geluidspeler* geluid_ = nullptr;
    QHash<QString, QString> bronnen_;  // sound name -> the file it plays, for bronMap_
    QString bronMap_;
    // Each kind of file (by its filter) opens where the last one of its kind was read or
    // written.
    std::map<QString, QString> laatsteMap_;
};
