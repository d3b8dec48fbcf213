#pragma once

#include "port/venster.h"

#include <QString>

#include <cstdint>
#include <optional>

// The one port through which the core reaches the outside world. Every call is synchronous:
// a message box or a modal window returns when the player has answered it. The Qt layer
// implements it; tests use FakeScherm.

enum class Knoppen { Ok, JaNee, JaNeeAnnuleer };
enum class Icoon { Geen, Informatie, Waarschuwing, Fout, Vraag };
enum class Antwoord { Ok, Ja, Nee, Annuleer };

// The main window's timers. Each fires once per request; the flow asks again when it wants
// another tick. (The card window's own timer belongs to that window.)
enum class Timer { Timer1, Computimer };

class Scherm {
  public:
    virtual ~Scherm() = default;

    // A modal message box. An empty title shows the toolkit's default (program) title.
    virtual Antwoord bericht(const QString& tekst, const QString& titel, Knoppen knoppen,
                             Icoon icoon) = 0;

    // Shows the modal window for `model` and returns when it closes.
    virtual void toon(VensterModel& model) = 0;

    // Plays a sound file from the program folder without waiting; `volume` is 0..10.
    virtual void speelaf(const QString& bestand, int volume) = 0;

    virtual void startTimer(Timer timer, int milliseconden) = 0;
    virtual void stopTimer(Timer timer) = 0;

    // File dialogs: an empty result means the player cancelled.
    virtual QString openBestand(const QString& titel, const QString& filter) = 0;
    virtual QString bewaarBestand(const QString& titel, const QString& filter) = 0;
    // The file `pad`, chosen in a dialog with `filter`, has been read or written: the next
    // dialog for that kind of file opens in its folder. A choice that failed is never told, so
    // a dialog does not return to a folder where nothing worked.
    virtual void bestandGelukt(const QString& filter, const QString& pad) {
        (void)filter;
        (void)pad;
    }

    // Colour dialog, 0x00BBGGRR; nullopt when cancelled.
    virtual std::optional<int32_t> kiesKleur(int32_t huidig) = 0;

    virtual void openAdres(const QString& adres) = 0;

    // The state changed in the middle of a flow (a pawn step, a roll): draw it now.
    virtual void vernieuw() = 0;
};
