#pragma once

class Engine;
struct Bediening;

// The buttons for houses, mortgages and street trades, shown while a game runs.
void toonBezitknoppen(Bediening& bed);

// Greys out each property button of the main window that would do nothing now (nothing to build
// on, nothing mortgaged, a computer on turn, a selection or a move under way), so no button is
// ever silently dead; the others are enabled. The window calls it after every call into the
// core, before it draws the controls. "Huizen kopen" under the waiting rule stays enabled: its
// click says why.
void werkBezitknoppenBij(Engine& e);

// "Straten kopen of ruilen" and "Straten verkopen" act now (a proposal can start or an open one
// can be cancelled; a street can be sold).
bool koopknopDoetIets(Engine& e);
bool verkoopknopDoetIets(Engine& e);
