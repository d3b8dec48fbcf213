// The network module: the window's side of play over the network, the only part of the game
// that uses Qt Network and Qt WebSockets. Loaded at the first use of its menu entries (see
// netmodule.h).

#include "net/module/netmodule.h"

#include "net/netwerkvenster.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT QObject* kavelrij_net_maak(int versie, Engine& engine) {
    if (versie != netmodule::kVersie) return nullptr;
    return new Netwerkvenster(engine);
}

// The type of the export is checked against what the game expects.
static_assert(std::is_same_v<decltype(&kavelrij_net_maak), netmodule::Maak>);
