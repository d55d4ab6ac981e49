#pragma once

// Shared helpers for the second-scene tests: start case N's second scene on its briefing, press
// Case_Play, and look at what the scene built. The search helpers (tapping objects at their table
// points, walking the chains, finding an empty spot) come from the first scenes' test support,
// since both families run the same search.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cases/followup/second_scenes.h"
#include "tests/cases/search/search_test_support.h"
#include "tests/game_support/draw_order.h"
#include "tests/game_support/scene_names.h"

namespace followup_test {

using game_support::count;

using search_test::SceneMaker;

inline constexpr std::array<SceneMaker, 12> kSecondScenes = {
    &Crime_Scene_1_2::scene,  &Crime_Scene_2_2::scene,  &Crime_Scene_3_2::scene,
    &Crime_Scene_4_2::scene,  &Crime_Scene_5_2::scene,  &Crime_Scene_6_2::scene,
    &Crime_Scene_7_2::scene,  &Crime_Scene_8_2::scene,  &Crime_Scene_9_2::scene,
    &Crime_Scene_10_2::scene, &Crime_Scene_11_2::scene, &Crime_Scene_12_2::scene,
};

using game_support::thirdSceneName;

// Design points of the briefing's two buttons.
inline constexpr engine::Point kCaseMapButton{61, 62};
inline constexpr engine::Point kCasePlayButton{961, 62};
using search_test::kActiveItem;
using search_test::kInertItem;
using search_test::kNextButton;

// A scene change as the director reports it.
struct SceneChange {
  std::string from;
  std::string to;
  std::optional<float> fade;
};

class FollowupTest : public search_test::SearchTest {
 protected:
  // Case N's second scene, entered and one frame old, on its briefing.
  FollowupScene* startSecond(int caseNumber) {
    ctx();
    watchSceneChanges();
    runScene(kSecondScenes[static_cast<std::size_t>(caseNumber - 1)]());
    frame();
    return followup();
  }

  // Case N's second scene with its search started.
  FollowupScene* startSearchOf(int caseNumber) {
    startSecond(caseNumber);
    pressCasePlay();
    return followup();
  }

  FollowupScene* followup() { return running<FollowupScene>(); }

  void pressCasePlay() { tap(kCasePlayButton); }
  void pressCaseMap() { tap(kCaseMapButton); }

  // Every scene change since the test started watching.
  void watchSceneChanges() {
    ctx().director().setSceneObserver(
        [this](const std::string& from, const std::string& to, std::optional<float> fade) {
          changes_.push_back({from, to, fade});
        });
  }
  const std::vector<SceneChange>& sceneChanges() const { return changes_; }
  // The scenes those changes entered, in order.
  std::vector<std::string> scenesEntered() const {
    std::vector<std::string> names;
    for (const SceneChange& change : changes_) names.push_back(change.to);
    return names;
  }

  // Position of a child of the screen layer in its draw order (later draws on top).
  int drawIndex(const engine::Node* node) {
    const int index = game_support::drawIndex(*layer(), node);
    if (index < 0) ADD_FAILURE() << "not a child of the screen layer";
    return index;
  }

  bool isParked(const engine::Node& node) { return designPosition(node).x > 5000; }

 private:
  std::vector<SceneChange> changes_;
};

// For suites that run over all twelve cases.
class EverySecondScene : public FollowupTest, public ::testing::WithParamInterface<int> {};

using search_test::caseName;

}  // namespace followup_test
