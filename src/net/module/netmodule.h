#pragma once

class Engine;
class QObject;

// The window's network side lives in a module of its own, loaded when "Netwerkspel hosten..."
// or "Netwerkspel meedoen..." is first used: Qt Network and Qt WebSockets are then read from
// disk and set up only by a player who plays over the network, never at start-up. The module
// holds its own copy of the game's core code and shares Qt and the C++ library with the game;
// what crosses is the engine (whose network handlers the module sets) and one plain function.
namespace netmodule {

// Raised whenever what crosses between the two changes, so a module of another build is refused.
inline constexpr int kVersie = 1;

// The module's file, without the folder: next to the program in a build, in the package's own
// library folder when installed.
inline constexpr char kBestand[] = "libkavelrij-net.so";

// The one function the module exports, of type `Maak`.
inline constexpr char kMaakNaam[] = "kavelrij_net_maak";

// Makes the window's network side for `engine`, which from then on has its network handlers
// set by it; the caller owns the object and deletes it before the engine. nullptr for another
// `versie`.
using Maak = QObject* (*)(int versie, Engine& engine);

}  // namespace netmodule
