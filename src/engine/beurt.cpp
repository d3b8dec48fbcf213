// The turn flow of the main window. Filled in by the turn loop.

#include "engine/engine.h"

void Engine::nieuwpotje() {}
void Engine::gooiknopClick() {}
void Engine::koopjaClick() {}
void Engine::volgendeknopClick() {}
void Engine::timer1Timer() {}
void Engine::computimerTimer() {}
