#pragma once

// Shared helpers for the mini-game tests: start case N's third scene, reach its mini-game as the
// design it plays, and look at nodes in design units.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "app/game_state.h"
#include "cases/verdict/minigames/assembly_puzzle.h"
#include "cases/verdict/minigames/fingerprint_scan.h"
#include "cases/verdict/minigames/target_jigsaw.h"
#include "cases/verdict/third_scenes.h"
#include "kit/design_space.h"
#include "tests/harness/game_test.h"

namespace minigame_test {

using SceneMaker = std::unique_ptr<engine::Scene> (*)();

inline constexpr std::array<SceneMaker, 12> kThirdScenes = {
    &Crime_Scene_1_3::scene,  &Crime_Scene_2_3::scene,  &Crime_Scene_3_3::scene,
    &Crime_Scene_4_3::scene,  &Crime_Scene_5_3::scene,  &Crime_Scene_6_3::scene,
    &Crime_Scene_7_3::scene,  &Crime_Scene_8_3::scene,  &Crime_Scene_9_3::scene,
    &Crime_Scene_10_3::scene, &Crime_Scene_11_3::scene, &Crime_Scene_12_3::scene,
};

inline constexpr int kJigsawCases[] = {1, 5, 9};
inline constexpr int kScanCases[] = {2, 4, 6, 8, 10, 11, 12};
inline constexpr int kAssemblyCases[] = {3, 7};

inline constexpr engine::Point kNextDesignPoint{962, 63};
// The Next buttons wait at this window point before the mini-game is done.
inline constexpr engine::Point kNextWaitPoint{10000, 10000};

inline std::string caseName(const ::testing::TestParamInfo<int>& info) {
  return "Case" + std::to_string(info.param);
}

// Positions compared in design units: a tenth of a unit is far below anything the game tells apart.
inline ::testing::AssertionResult near(engine::Point actual, engine::Point expected) {
  if (std::abs(actual.x - expected.x) <= 0.1f && std::abs(actual.y - expected.y) <= 0.1f) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                       << expected.x << ", " << expected.y << ")";
}

// Index of a node among the layer's children in draw order (later draws on top).
inline std::ptrdiff_t drawIndex(const engine::Node& layer, const engine::Node* node) {
  const auto& children = layer.children();
  const auto it = std::find_if(children.begin(), children.end(),
                               [node](const auto& child) { return child.get() == node; });
  return it == children.end() ? -1 : it - children.begin();
}

class MiniGameTest : public harness::GameTest {
 protected:
  MiniGameTest() { resetGameState(); }

  VerdictScene* startCase(int caseNumber) {
    ctx();  // the factory already reads the window
    runScene(kThirdScenes[static_cast<std::size_t>(caseNumber - 1)]());
    frame();
    return running<VerdictScene>();
  }

  VerdictScene* current() { return running<VerdictScene>(); }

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

  void tapAt(engine::Point design) { tap(design.x, design.y); }
  void dragFromTo(engine::Point from, engine::Point to) { drag(from.x, from.y, to.x, to.y); }
};

}  // namespace minigame_test
