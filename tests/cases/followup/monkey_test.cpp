// Seeded random play on every second scene, from its briefing on, with the search's invariants
// checked after every event: the right count equals the found marks set and never passes ten, a
// found object is gone or still in its find pop, nothing is found before Case_Play, and the clock
// stands still while the engine is paused.

#include "tests/harness/monkey.h"
#include "platform/engine/context.h"
#include "tests/cases/followup/followup_test_support.h"
#include "tests/cases/search/search_invariants.h"

namespace followup_test {
namespace {

class SecondSceneMonkey : public EverySecondScene {};

TEST_P(SecondSceneMonkey, RandomPlayKeepsTheSearchConsistent) {
  startSecond(GetParam());
  harness::MonkeyOptions options;
  options.seed = 0xF011'0000ull + static_cast<std::uint64_t>(GetParam());
  options.weights.back = 0;  // nothing to go back to without the title screen
  harness::Monkey monkey(*this, options);

  search_test::PausedClockWatch clock;
  int searching = 0;
  const int played = monkey.run(2000, [&](const harness::MonkeyEvent&, int index) {
    const FollowupScene* scene = followup();
    const bool paused = ctx().director().isPaused();
    if (scene) {
      if (scene->searchStarted()) ++searching;
      std::string problem = search_test::searchInconsistency(*scene);
      if (problem.empty() && !scene->searchStarted() &&
          (scene->chains().rightCount() != 0 || scene->clock.seconds() != 0)) {
        problem = "search moved during the briefing";
      }
      ASSERT_TRUE(problem.empty()) << problem << ", event " << index << "\n"
                                   << monkey.recentEvents();
    }
    ASSERT_TRUE(clock.stoodStill(scene, paused))
        << "clock ran while paused, event " << index << "\n"
        << monkey.recentEvents();
  });
  EXPECT_EQ(played, 2000);
  EXPECT_GT(searching, 0);
}

INSTANTIATE_TEST_SUITE_P(AllCases, SecondSceneMonkey, ::testing::Range(1, 13), caseName);

}  // namespace
}  // namespace followup_test
