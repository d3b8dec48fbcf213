#pragma once

#include "net/module/netmodule.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class Engine;

// The network module of a folder list: its factory, or why there is none (in a sentence).
struct Netmodule {
    netmodule::Maak maak = nullptr;
    QString fout;
};
// Looks for the module in `mappen`, in order, and loads the first that gives its factory.
Netmodule laadNetmodule(const QStringList& mappen);
// Where the game looks for the module: the program's folder, then the package's own library
// folder.
QStringList netmoduleMappen();

// Gives the engine the network handlers that show "Netwerkspel hosten..." and "Netwerkspel
// meedoen...", and loads the network module at the first use of either. The module's window side
// then sets the engine's handlers itself. Without a module (missing, broken, another version) the
// player is told why where the table would have opened or the join window would have come, and
// the game goes on as it was; the next use tries again.
class Netlader {
  public:
    explicit Netlader(Engine& engine, QStringList mappen = netmoduleMappen());
    ~Netlader();
    Netlader(const Netlader&) = delete;
    Netlader& operator=(const Netlader&) = delete;

    // Loads the module and makes its window side, once. Empty when it is there, else the reason.
    QString laad();
    // The module's window side once loaded, else nullptr.
    QObject* venster() const { return venster_.get(); }

  private:
    QString hosten(const std::vector<int>& stoelen, QString* fout);
    void meedoen();

    Engine& engine_;
    QStringList mappen_;
    std::unique_ptr<QObject> venster_;
};
