#include "app/netlader.h"

#include "engine/engine.h"
#include "text/tweetalig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

Netmodule laadNetmodule(const QStringList& mappen) {
    Netmodule uit;
    QStringList fouten;
    for (const QString& map : mappen) {
        const QString pad = QDir(map).filePath(QLatin1String(netmodule::kBestand));
        if (!QFileInfo(pad).isFile()) continue;
        // Kept loaded to the end of the process: the window side and its connections live in it.
        QLibrary bibliotheek(pad);
        uit.maak = reinterpret_cast<netmodule::Maak>(bibliotheek.resolve(netmodule::kMaakNaam));
        if (uit.maak) return uit;
        fouten << bibliotheek.errorString();
    }
    uit.fout = fouten.isEmpty()
                   ? QStringLiteral("the network module %1 was not found in %2")
                         .arg(QLatin1String(netmodule::kBestand), mappen.join(QStringLiteral(", ")))
                   : QStringLiteral("the network module could not be loaded: %1")
                         .arg(fouten.join(QStringLiteral("; ")));
    return uit;
}

QStringList netmoduleMappen() {
    QStringList mappen{QCoreApplication::applicationDirPath()};
#ifdef KAVELRIJ_NET_DIR
    mappen << QStringLiteral(KAVELRIJ_NET_DIR);
#endif
    return mappen;
}

Netlader::Netlader(Engine& engine, QStringList mappen)
    : engine_(engine), mappen_(std::move(mappen)) {
    // Before the module there is no table and no connection: nothing to close, leave or chat to.
    Engine::Netwerk n;
    n.hosten = [this](const std::vector<int>& stoelen, QString* fout) {
        return hosten(stoelen, fout);
    };
    n.sluiten = [] {};
    n.meedoen = [this] { meedoen(); };
    n.verlaten = [] {};
    n.chat = [](const QString&) { return false; };
    engine_.zetNetwerk(std::move(n));
}

Netlader::~Netlader() {
    // The window side takes its handlers back from the engine as it goes; without it these go.
    if (!venster_) engine_.zetNetwerk({});
}

QString Netlader::laad() {
    if (venster_) return {};
    const Netmodule module = laadNetmodule(mappen_);
    if (!module.maak) return module.fout;
    QObject* v = module.maak(netmodule::kVersie, engine_);
    if (!v) return QStringLiteral("the network module is of another version");
    venster_.reset(v);
    return {};
}

// The two handlers below run once at most with the module in place: making the window side sets
// the engine's handlers anew, which ends the life of the one running (nothing of it is touched
// after that), and the call goes on to the module's own handler.

QString Netlader::hosten(const std::vector<int>& stoelen, QString* fout) {
    const bool eerder = venster_ != nullptr;
    QString reden = laad();
    if (reden.isEmpty() && (eerder || !engine_.netwerk().hosten))
        reden = QStringLiteral("the network module took no part in the game");
    if (!reden.isEmpty()) {
        *fout = reden;
        return {};
    }
    return engine_.netwerk().hosten(stoelen, fout);
}

void Netlader::meedoen() {
    const bool eerder = venster_ != nullptr;
    QString reden = laad();
    if (reden.isEmpty() && (eerder || !engine_.netwerk().meedoen))
        reden = QStringLiteral("the network module took no part in the game");
    if (reden.isEmpty()) return engine_.netwerk().meedoen();
    const Instellingen& i = engine_.game().inst;
    engine_.scherm().bericht(tweetalig(i, QStringLiteral("Meedoen lukte niet: %1"),
                                       QStringLiteral("Joining did not work: %1"))
                                 .arg(reden),
                             engine_.titel(), Knoppen::Ok, Icoon::Waarschuwing);
}
