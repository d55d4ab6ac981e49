// Every second scene played the way a player gets there: the first scene's Next button, the
// briefing, Case_Play, the ten targets tapped in chain order, the evidence popup's active item (and
// in case 9 the investigation's Next), and the fade into the case's third scene.

#include "app/game_state.h"
#include "tests/cases/followup/followup_test_support.h"

namespace followup_test {
namespace {

class Playthrough : public EverySecondScene {};

TEST_P(Playthrough, FromTheFirstScenesNextToTheThirdScene) {
  const int n = GetParam();
  ctx();
  watchSceneChanges();
  runScene(search_test::kFirstScenes[static_cast<std::size_t>(n - 1)]());
  frame();
  SearchScene* first = current();
  ASSERT_NE(first, nullptr);
  state().score = 80;
  first->Investigat_Body();
  advance(5.2);
  tap(kNextButton);  // the first scene's Next
  advance(1.1);
  ASSERT_EQ(scene()->name(), search_test::secondSceneName(n));
  FollowupScene* second = followup();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(state().score, 0);
  EXPECT_FALSE(second->searchStarted());

  advance(2);
  pressCasePlay();
  ASSERT_TRUE(second->searchStarted());
  findAllTargets();
  EXPECT_EQ(second->rightCount(), 10);
  EXPECT_EQ(state().score, 100);
  ASSERT_TRUE(second->evidencePopup().isBuilt());
  advance(0.7);
  tap(kActiveItem);
  if (n == 9) {
    advance(5.2);
    tap(kNextButton);  // the investigation's Next
  }
  advance(1.1);
  EXPECT_EQ(scene()->name(), thirdSceneName(n));
  EXPECT_EQ(state().score, 100);

  const std::vector<std::string> expected = {search_test::firstSceneName(n),
                                             search_test::secondSceneName(n), thirdSceneName(n)};
  EXPECT_EQ(scenesEntered(), expected);
}

INSTANTIATE_TEST_SUITE_P(AllCases, Playthrough, ::testing::Range(1, 13), caseName);

}  // namespace
}  // namespace followup_test
