#pragma once

// Case numbers as the per-case tables are looked up by: 1..12, one table row each.

#include <cstddef>

#include "app/game_state.h"

namespace kit {

// The 0-based row of case 1..12. Any other number is reported on stderr in the name of `lookup`
// and replaced by `fallbackCase`, so a bad number still gets a working scene.
std::size_t caseRow(const char* lookup, int caseNumber, int fallbackCase);

}  // namespace kit
