// Entry points of debt resolution and the computer's end of turn.

#include "engine/engine.h"

// Until debt resolution is in place the debt simply stays open: the handover collects it as
// soon as the cash covers it.
void Engine::rood() {}

bool Engine::computerEindeBeurt() { return true; }

Engine::RuilUitkomst Engine::computerRuilzoek() { return RuilUitkomst::niets; }
