#pragma once

struct Game;

// Puts built-in language 1 (Dutch) or 2 (English) in the table, as applying the language does.
void zetTaal(Game& g, int taal);

// Puts built-in board 1, 2, 4 or 6 on the game with the fixed prices and rents, as start-up
// leaves it.
void zetBord(Game& g, int variant);
