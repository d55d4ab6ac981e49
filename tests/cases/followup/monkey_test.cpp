// Seeded random play on every second scene, from its briefing on, with the search's invariants
// checked after every event: the right count equals the found marks set and never passes ten, a
// found object is gone or still in its find pop, nothing is found before Case_Play, and the clock
// stands still while the engine is paused.

#include "tests/harness/monkey.h"
#include "platform/engine/context.h"
#include "tests/cases/followup/followup_test_support.h"

namespace followup_test {
namespace {

class SecondSceneMonkey : public EverySecondScene {
 protected:
  // Empty when the scene is consistent, else what is wrong.
  std::string inconsistency(const FollowupScene& scene) {
    const search::ChainModel& chains = scene.chains();
    if (chains.rightCount() != chains.foundCount()) {
      return "right count " + std::to_string(chains.rightCount()) + " with " +
             std::to_string(chains.foundCount()) + " found marks";
    }
    if (chains.rightCount() > 10) return "right count above ten";
    if (!scene.searchStarted() && (chains.rightCount() != 0 || scene.elapsedSeconds != 0)) {
      return "search moved during the briefing";
    }
    for (int i = 0; i < search::kTargets; ++i) {
      if (!chains.isFound(i)) continue;
      const auto& slot = scene.chainTable()[static_cast<std::size_t>(i % search::kSlots)];
      const std::string_view picture = i < search::kSlots ? slot.firstObject : slot.followObject;
      const engine::Sprite* object = scene.object(picture);
      if (object->scaleX() != 0 && object->numberOfRunningActions() == 0) {
        return std::string(picture) + " found but still in play";
      }
    }
    return {};
  }
};

TEST_P(SecondSceneMonkey, RandomPlayKeepsTheSearchConsistent) {
  startSecond(GetParam());
  harness::MonkeyOptions options;
  options.seed = 0xF011'0000ull + static_cast<std::uint64_t>(GetParam());
  options.weights.back = 0;  // nothing to go back to without the title screen
  harness::Monkey monkey(*this, options);

  const FollowupScene* last = nullptr;
  bool wasPaused = false;
  int lastElapsed = 0;
  int searching = 0;
  const int played = monkey.run(2000, [&](const harness::MonkeyEvent&, int index) {
    const FollowupScene* scene = followup();
    const bool paused = ctx().director().isPaused();
    if (!scene) {
      last = nullptr;
      return;
    }
    if (scene->searchStarted()) ++searching;
    const std::string problem = inconsistency(*scene);
    ASSERT_TRUE(problem.empty()) << problem << ", event " << index << "\n" << monkey.recentEvents();
    if (scene == last && wasPaused && paused) {
      ASSERT_EQ(scene->elapsedSeconds, lastElapsed)
          << "clock ran while paused, event " << index << "\n"
          << monkey.recentEvents();
    }
    last = scene;
    wasPaused = paused;
    lastElapsed = scene->elapsedSeconds;
  });
  EXPECT_EQ(played, 2000);
  EXPECT_GT(searching, 0);
}

INSTANTIATE_TEST_SUITE_P(AllCases, SecondSceneMonkey, ::testing::Range(1, 13), caseName);

}  // namespace
}  // namespace followup_test
