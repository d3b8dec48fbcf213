#pragma once

#include "port/stoel.h"

#include <memory>

// A computer seat of strategy `s`, its generator seeded with `zaad`.
std::unique_ptr<Stoel> maakComputerstoel(Strategie s, uint64_t zaad);
