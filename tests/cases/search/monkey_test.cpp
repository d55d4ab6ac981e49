// 2,000 seeded random events on every first scene, with the search's invariants checked after each:
// the right count matches the found marks and never passes ten, a found object is gone or still in
// its find pop, and the clock stands still while the engine is paused.

#include "tests/harness/monkey.h"
#include "platform/engine/context.h"
#include "tests/cases/search/search_invariants.h"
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

  PausedClockWatch clock;
  int onSearch = 0;
  const int played = monkey.run(2000, [&](const harness::MonkeyEvent&, int index) {
    const SearchScene* scene = current();
    const bool paused = ctx().director().isPaused();
    if (scene) {
      ++onSearch;
      const std::string problem = searchInconsistency(*scene);
      ASSERT_TRUE(problem.empty()) << problem << ", event " << index << "\n"
                                   << monkey.recentEvents();
    }
    ASSERT_TRUE(clock.stoodStill(scene, paused))
        << "clock ran while paused, event " << index << "\n"
        << monkey.recentEvents();
  });
  EXPECT_EQ(played, 2000);
  EXPECT_GT(onSearch, 0);
}

INSTANTIATE_TEST_SUITE_P(AllCases, FirstSceneMonkey, ::testing::Range(1, 13), caseName);

}  // namespace
}  // namespace search_test
