#pragma once

struct Game;

// Another player in the game owns a square without buildings, in a group without buildings,
// that the player on turn could ask for: a trade proposal can start.
bool kanVoorstellen(const Game& g);
