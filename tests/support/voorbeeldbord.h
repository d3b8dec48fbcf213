#pragma once

struct Game;

// A Dutch board for tests: street names of eight cities (one per colour group), the special
// squares named as the game names them, the fixed prices, guilders.
void vulVoorbeeldbord(Game& g);

// Fills the language table from the built-in text of language 1 (Dutch) or 2 (English).
void vulTaal(Game& g, int taal);
