#pragma once

#include <optional>

#include "harness/game_test.h"
#include "map/map_view.h"

// Shared by the map tests: opens a map with chosen progress and finds tappable points.
class MapTest : public harness::GameTest {
 protected:
  // Every icon lit, rewards high enough for every gate.
  Map_View* openMapWithAllCasesOpen();
  Map_View* openMapAt(int level, int currentLevel);
  // A design point inside `node` that lies in no case icon, so a tap there only reaches the node.
  std::optional<engine::Point> pointOnlyIn(const engine::Node& node);
  // Taps the case's icon, lets its popup pop in and taps the popup; returns the time of that tap.
  double openBriefing(int caseNumber);
  int effectCount(const char* file);
  int activeEffects(const char* file);

  Map_View* map = nullptr;
};
