#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "map/map_layout.h"
#include "platform/geometry/geometry.h"

// Which cases the map shows as open, worked out once when the map is made from the progress in
// the game state. The arrow keeps every bob it was given; the one started last decides where it is
// drawn.
struct ArrowBob {
  float firstSeconds;  // the move to `a`; the move back to `b` always takes 0.5 s
  engine::Point a;
  engine::Point b;
};

struct OpenCaseLook {
  // Applied in this order: set the arrow, then start the bobs.
  std::optional<engine::Point> arrowSetTo;
  std::vector<ArrowBob> bobs;
  bool arrowGone = false;  // scale 0: every case is done
  bool locksGone = false;  // scale 0 for locks 2 to 12
  // Index = case number; entries 0 and 1 are unused for locks, entry 0 for icons.
  std::array<bool, kLastCase + 1> lockHidden{};
  std::array<bool, kLastCase + 1> iconLit{};
  std::vector<std::string> logLines;
};

OpenCaseLook openCaseLook(int level, int currentLevel);

constexpr float kArrowBobReturnSeconds = 0.5f;
