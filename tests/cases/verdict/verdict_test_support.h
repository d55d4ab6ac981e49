#pragma once

// Shared helpers for the third-scene tests: start case N's third scene, end its evidence mini-game
// the way every mini-game ends (the first Next button placed), and play the line-up.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "cases/verdict/third_scenes.h"
#include "tests/game_support/case_instance_name.h"
#include "tests/game_support/effect_counts.h"
#include "tests/game_support/scene_names.h"
#include "tests/harness/game_test.h"

namespace verdict_test {

using SceneMaker = std::unique_ptr<engine::Scene> (*)();

inline constexpr std::array<SceneMaker, 12> kThirdScenes = {
    &Crime_Scene_1_3::scene,  &Crime_Scene_2_3::scene,  &Crime_Scene_3_3::scene,
    &Crime_Scene_4_3::scene,  &Crime_Scene_5_3::scene,  &Crime_Scene_6_3::scene,
    &Crime_Scene_7_3::scene,  &Crime_Scene_8_3::scene,  &Crime_Scene_9_3::scene,
    &Crime_Scene_10_3::scene, &Crime_Scene_11_3::scene, &Crime_Scene_12_3::scene,
};

using game_support::secondSceneName;
using game_support::thirdSceneName;

using game_support::count;

// Where the arrest button of a suspect's side stands, in design units.
inline engine::Point arrestPoint(verdict::Side side) {
  return side == verdict::Side::Left ? verdict::kLeftArrestPoint : verdict::kRightArrestPoint;
}

class VerdictTest : public harness::GameTest {
 protected:
  VerdictScene* startCase(int caseNumber) {
    ctx();  // the factory below already reads the window
    runScene(kThirdScenes[static_cast<std::size_t>(caseNumber - 1)]());
    frame();
    return current();
  }

  VerdictScene* current() { return running<VerdictScene>(); }

  // Every mini-game ends by placing the first Next button; the line-up only needs that.
  void finishMiniGame() { current()->placeFirstNext(); }
  void tapFirstNext() { tap(verdict::kNextPoint); }
  void tapClue(std::size_t index) { tap(verdict::kCluePoints[index]); }
  void tapAllClues() {
    for (std::size_t i = 0; i < verdict::kCluePoints.size(); ++i) tapClue(i);
  }
  void tapArrest(verdict::Side side) { tap(arrestPoint(side)); }
  // Only the touch's beginning, so a test can look before the touch-ended handler runs.
  void pressArrest(verdict::Side side) {
    const engine::Point p = arrestPoint(side);
    touchDown(p.x, p.y);
  }
  static verdict::Side other(verdict::Side side) {
    return side == verdict::Side::Left ? verdict::Side::Right : verdict::Side::Left;
  }

  // Mini-game done, line-up open, all clues ticked.
  void reachArrest() {
    finishMiniGame();
    tapFirstNext();
    tapAllClues();
  }
  // ... and the culprit arrested, so the second Next button waits.
  void reachCaseClose() {
    reachArrest();
    tapArrest(current()->table().culprit);
  }

  bool isParked(const engine::Node& node) {
    return node.position().x >= 1000 && node.position().y >= 1000;
  }
  void expectAt(const engine::Node& node, engine::Point design, const std::string& what) {
    const engine::Point p = designPosition(node);
    EXPECT_NEAR(p.x, design.x, 0.01) << what;
    EXPECT_NEAR(p.y, design.y, 0.01) << what;
  }
};

// Parameterised over the twelve cases; tests print as "Case7".
class EveryCase : public VerdictTest, public ::testing::WithParamInterface<int> {};

using game_support::caseName;

}  // namespace verdict_test
