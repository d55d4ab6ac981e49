// A second scene reloaded from its search (the pause popup's Restart, the wrong panel's button)
// starts over on a fresh briefing, with its talk again and exactly one scene loop playing.

#include <tuple>

#include "app/game_state.h"
#include "tests/cases/followup/followup_test_support.h"

namespace followup_test {
namespace {

// Restarts a running search in two ways for each of the twelve cases and checks the scene that
// replaces it. The test first finds an object so there is a score to lose, then triggers the
// restart, waits out the fade and inspects the new scene. Score, found count, touch and sound are
// all read after the transition has ended.
enum class Way { PauseRestart, WrongPanelButton };

class Restart : public FollowupTest, public ::testing::WithParamInterface<std::tuple<int, Way>> {
 protected:
  int caseNumber() const { return std::get<0>(GetParam()); }
  Way way() const { return std::get<1>(GetParam()); }

  // The wrong panel is opened by a direct call, which spares waiting for the time limit and also
  // works in cases 4 and 7, where the search has none.
  void restartFromTheSearch(FollowupScene& scene) {
    if (way() == Way::PauseRestart) {
      tap(search_test::kPauseButton);
      tap(search_test::kRestartItem);
    } else {
      scene.rong_panal();
      tap(search_test::kWrongPanelButton);
    }
  }
};

TEST_P(Restart, BringsBackAFreshBriefing) {
  FollowupScene* old = startSearchOf(caseNumber());
  // One find makes the score non-zero. Without it, the zero score expected after the restart would
  // prove nothing.
  tapObject(old->chainTable()[0].firstObject);
  advance(3);
  ASSERT_GT(state().score, 0);
  restartFromTheSearch(*old);
  // A short step is enough for the change to be reported. The fade lasts 1.0 s, so the further
  // second below carries the test past its end.
  advance(0.1);
  ASSERT_FALSE(sceneChanges().empty());
  EXPECT_EQ(sceneChanges().back().to, search_test::secondSceneName(caseNumber()));
  ASSERT_TRUE(sceneChanges().back().fade.has_value());
  EXPECT_FLOAT_EQ(*sceneChanges().back().fade, 1.0f);
  advance(1.0);
  EXPECT_FALSE(ctx().director().isInTransition());
  EXPECT_FALSE(ctx().director().isPaused());

  FollowupScene* fresh = followup();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, old);
  EXPECT_FALSE(fresh->searchStarted());
  EXPECT_FALSE(fresh->isTouchEnabled());
  EXPECT_EQ(state().score, 0);
  EXPECT_EQ(fresh->rightCount(), 0);
  // The count must be exactly one: a loop left over from the old scene would make it two.
  EXPECT_EQ(playingLoops("Play area BG MUSIC.mp3"), 1);
  EXPECT_EQ(playingLoops("alphabet.mp3"), 1);
  EXPECT_TRUE(urls().empty());
}

// Builds a distinct test name from both parameters, such as Case3Pause or Case3WrongPanel.
std::string restartName(const ::testing::TestParamInfo<std::tuple<int, Way>>& info) {
  const char* way = std::get<1>(info.param) == Way::PauseRestart ? "Pause" : "WrongPanel";
  return "Case" + std::to_string(std::get<0>(info.param)) + way;
}

INSTANTIATE_TEST_SUITE_P(AllCases, Restart,
                         ::testing::Combine(::testing::Range(1, 13),
                                            ::testing::Values(Way::PauseRestart,
                                                              Way::WrongPanelButton)),
                         restartName);

}  // namespace
}  // namespace followup_test
