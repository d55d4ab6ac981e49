/*
 * Brings the map tests to a known state and finds points that can be tapped without hitting a case
 * icon. Progress is written first, then the map is run and kept in `map`, which the other helpers
 * read, so a map must be open before they are used.
 */
#include "map_test_support.h"

#include <string>

#include "app/game_state.h"
#include "tests/game_support/effect_counts.h"

Map_View* MapTest::openMapAt(int level, int currentLevel) {
  state().Level = level;
  state().Current_Level_Int = currentLevel;
  map = runScreen<Map_View>();
  return map;
}

// 100 in both copies clears the highest gate, 26 for case 12.
Map_View* MapTest::openMapWithAllCasesOpen() {
  state().getRewords_1 = 100;
  state().getRewords_2 = 100;
  return openMapAt(11, 12);
}

std::optional<engine::Point> MapTest::pointOnlyIn(const engine::Node& node) {
  const engine::Rect box = node.worldBoundingBox();
  const engine::Point origin = designPosition(node);
  // The box is in window units; dividing by the map's scales gives design units. A box 200 wide at
  // scale 2 has a half width of 50.
  const float halfW = box.size.width / 2 / map->scaleX, halfH = box.size.height / 2 / map->scaleY;
  // Tries a grid over the middle 80 percent of the box, lowest row first, keeping away from its
  // edges.
  for (float fy = -0.8f; fy <= 0.8f; fy += 0.1f) {
    for (float fx = -0.8f; fx <= 0.8f; fx += 0.1f) {
      const engine::Point design{origin.x + fx * halfW, origin.y + fy * halfH};
      // Icon boxes are compared in window units, so the design point is converted back.
      const engine::Point window = toWindow(design.x, design.y);
      bool onIcon = false;
      for (int n = 1; n <= 12; ++n)
        onIcon = onIcon || map->caseIcon(n)->boundingBox().contains(window);
      if (!onIcon) return design;
    }
  }
  return std::nullopt;
}

double MapTest::openBriefing(int caseNumber) {
  tap(designPosition(*map->caseIcon(caseNumber)));
  advance(0.7);
  const std::optional<engine::Point> popup = pointOnlyIn(*map->casePopup(caseNumber));
  // ASSERT macros need a void function, so a missing point is reported here and the tap is skipped
  // below.
  EXPECT_TRUE(popup.has_value()) << "no free point on popup " << caseNumber;
  const double tapped = now();
  if (popup) tap(popup->x, popup->y);
  return tapped;
}

// Counts starts since the last clearRecords(), whereas activeEffects() asks what is playing now.
int MapTest::effectCount(const char* file) {
  return game_support::count(effectsPlayed(), file);
}

int MapTest::activeEffects(const char* file) {
  return game_support::playingEffects(ctx().audio(), file);
}
