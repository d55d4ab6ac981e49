#pragma once

// Shared helpers for the mini-game tests, on top of the third-scene fixture: reach the running
// scene's mini-game as the design it plays, and look at nodes in design units and draw order.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cases/verdict/minigames/assembly_puzzle.h"
#include "cases/verdict/minigames/fingerprint_scan.h"
#include "cases/verdict/minigames/target_jigsaw.h"
#include "kit/case_scene.h"
#include "tests/cases/verdict/verdict_test_support.h"
#include "tests/game_support/draw_order.h"

namespace minigame_test {

using verdict_test::caseName;
using verdict_test::kThirdScenes;

inline constexpr int kJigsawCases[] = {1, 5, 9};
inline constexpr int kScanCases[] = {2, 4, 6, 8, 10, 11, 12};
inline constexpr int kAssemblyCases[] = {3, 7};

inline constexpr engine::Point kNextDesignPoint = verdict::kNextPoint;
// The Next buttons wait at this window point before the mini-game is done.
inline constexpr engine::Point kNextWaitPoint{10000, 10000};

// Positions compared in design units: a tenth of a unit is far below anything the game tells apart.
inline ::testing::AssertionResult near(engine::Point actual, engine::Point expected) {
  if (std::abs(actual.x - expected.x) <= 0.1f && std::abs(actual.y - expected.y) <= 0.1f) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                       << expected.x << ", " << expected.y << ")";
}

using game_support::drawIndex;

class MiniGameTest : public verdict_test::VerdictTest {
 protected:
  template <class Game>
  Game* game() {
    VerdictScene* scene = current();
    return scene ? dynamic_cast<Game*>(scene->miniGame()) : nullptr;
  }

  // Where a node's centre is in design units (its layer point divided by the design scale).
  engine::Point designOf(const engine::Node* node) { return designPosition(*node); }

  engine::Sprite* firstNext() { return current()->lineUp().firstNext; }
  bool firstNextWaiting() { return firstNext()->position() == kNextWaitPoint; }
  bool firstNextPlaced() { return near(designOf(firstNext()), kNextDesignPoint); }

  void dragFromTo(engine::Point from, engine::Point to) { drag(from.x, from.y, to.x, to.y); }
};

}  // namespace minigame_test
