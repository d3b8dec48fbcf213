// The person's buttons in debt: "Failliet verklaren" (koopja) and "Bezit weggeven" (gooiknop).
// Until bankruptcy and the give-away are in place the buttons do nothing and the debt stays open.

#include "engine/engine.h"

void Engine::faillietVerklaren() {}

void Engine::bezitWeggeven() {}
