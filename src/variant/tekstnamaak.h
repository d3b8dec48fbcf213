#pragma once

#include "text/herkomst.h"

#include <QString>

#include <optional>

struct Game;

// A text made again by game `g` from how another game made it (text/herkomst.h): its language
// table, its currency and money factor, its cards and terms. Nothing when a part cannot be made
// here (a line this language does not have, a card that does not exist).
std::optional<QString> maakNa(const Game& g, const Tekstbron& b);
