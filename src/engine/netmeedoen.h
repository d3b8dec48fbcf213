#pragma once

#include "port/venster.h"

#include <QString>

struct Game;

// The window that asks where to join a network game: the host's address and port, the name to
// sit down under, and the table's password when it has one. It closes by its join button only
// when every field can be used; Escape and the close box close it without joining.
class Netmeedoen : public VensterModel {
  public:
    explicit Netmeedoen(const Game& g);
    Venster soort() const override { return Venster::Netmeedoen; }
    void sluitOnbekeken() override { annuleer(); }

    // Captions.
    QString venstertitel, labelHost, labelPoort, labelNaam, labelWachtwoord, knopMeedoen,
        knopAnnuleer;

    QString host;
    QString poort = QStringLiteral("4000");
    QString naam;
    QString wachtwoord;

    // Checks the fields: closes with `meedoen` set, or leaves the reason in `fout` and stays.
    void meedoenClick();
    void annuleer();

    QString fout;
    bool gesloten = false;
    bool meedoen = false;
    quint16 poortnummer() const { return quint16(poort.trimmed().toUInt()); }

  private:
    const Game& g_;
};
