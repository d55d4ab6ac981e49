// 2,000 seeded random events on every first scene, with the search's invariants checked after each:
// the right count matches the found marks and never passes ten, a found object is gone or still in
// its find pop, and the clock stands still while the engine is paused.

#include "tests/harness/monkey.h"
#include "platform/engine/context.h"
#include "tests/cases/search/search_test_support.h"

namespace search_test {
namespace {

class FirstSceneMonkey : public EveryCase {};

TEST_P(FirstSceneMonkey, RandomPlayKeepsTheSearchConsistent) {
  startCase(GetParam());
  harness::MonkeyOptions options;
  options.seed = 0x5EA4C0DEull + static_cast<std::uint64_t>(GetParam());
  options.weights.back = 0;  // Back from the title would end the run early
  harness::Monkey monkey(*this, options);

  const SearchScene* lastScene = nullptr;
  bool wasPaused = false;
  int lastElapsed = 0;
  int onSearch = 0;

  const int played = monkey.run(2000, [&](const harness::MonkeyEvent&, int index) {
    SearchScene* scene = current();
    const bool paused = ctx().director().isPaused();
    if (!scene) {
      lastScene = nullptr;
      return;
    }
    const auto& chains = scene->chains();
    ++onSearch;
    ASSERT_EQ(chains.rightCount(), chains.foundCount()) << "event " << index << "\n"
                                                        << monkey.recentEvents();
    ASSERT_LE(chains.rightCount(), 10);
    for (int slot = 0; slot < search::kSlots; ++slot) {
      const auto& names = scene->chainTable()[static_cast<std::size_t>(slot)];
      for (auto [picture, hintIndex] :
           {std::pair{names.firstObject, search::ChainModel::firstTierIndex(slot)},
            std::pair{names.followObject, search::ChainModel::followUpIndex(slot)}}) {
        if (!chains.isFound(hintIndex)) continue;
        const engine::Sprite* object = scene->object(picture);
        ASSERT_TRUE(object->scaleX() == 0 || object->numberOfRunningActions() > 0)
            << picture << " found but still in play, event " << index << "\n"
            << monkey.recentEvents();
      }
    }
    if (scene == lastScene && wasPaused && paused) {
      ASSERT_EQ(scene->elapsedSeconds, lastElapsed)
          << "clock ran while paused, event " << index << "\n"
          << monkey.recentEvents();
    }
    lastScene = scene;
    wasPaused = paused;
    lastElapsed = scene->elapsedSeconds;
  });
  EXPECT_EQ(played, 2000);
  EXPECT_GT(onSearch, 0);
}

INSTANTIATE_TEST_SUITE_P(AllCases, FirstSceneMonkey, ::testing::Range(1, 13), caseName);

}  // namespace
}  // namespace search_test
