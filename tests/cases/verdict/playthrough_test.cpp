// Every case played the way a player gets through it: the second scene's evidence item, the third
// scene's mini-game, line-up, correct arrest and board, and the fade back to the case map; and the
// whole game, case 1 to case 12 in order through all 36 scenes, unlocking each next case.

#include "cases/search/crime_scenes.h"
#include "cases/verdict/third_scenes.h"
#include "tests/cases/followup/followup_test_support.h"
#include "tests/cases/verdict/mini_game_solver.h"
#include "tests/cases/verdict/verdict_test_support.h"

namespace verdict_test {
namespace {

class PlaysCases : public SolvesMiniGames<followup_test::FollowupTest> {
 protected:
  VerdictScene* verdictScene() { return running<VerdictScene>(); }

  // From the first scene's creation to its Next button's fade into the second scene.
  void playFirstScene(int n) {
    runScene(search_test::kFirstScenes[static_cast<std::size_t>(n - 1)]());
    frame();
    advance(1.0);  // shutter and banners out of the way
    findAllTargets();
    advance(1.1);
    tap(664, 239);  // the evidence popup's active item
    advance(5.1);
    tap(960, 64);  // the investigation's Next
    advance(1.1);
  }

  // From the second scene's briefing to the fade into the third scene.
  void playSecondScene(int n) {
    advance(2);
    pressCasePlay();
    findAllTargets();
    advance(0.7);
    tap(followup_test::kActiveItem.x, followup_test::kActiveItem.y);
    if (n == 9) {
      advance(5.2);
      tap(960, 64);  // case 9's investigation Next
    }
    advance(1.1);
  }

  // From the third scene's creation to the case map; false where it got stuck.
  ::testing::AssertionResult playThirdScene(int n) {
    VerdictScene* third = verdictScene();
    if (!third) return ::testing::AssertionFailure() << "no third scene for case " << n;
    if (!solveMiniGame(*third)) {
      return ::testing::AssertionFailure() << "case " << n << ": mini-game not solved";
    }
    tap(verdict::kNextPoint.x, verdict::kNextPoint.y);
    for (engine::Point clue : verdict::kCluePoints) tap(clue.x, clue.y);
    const engine::Point arrest = arrestPoint(third->table().culprit);
    tap(arrest.x, arrest.y);
    advance(0.6);
    tap(verdict::kNextPoint.x, verdict::kNextPoint.y);
    if (!third->board().board->isVisible()) {
      return ::testing::AssertionFailure() << "case " << n << ": no board after the second Next";
    }
    advance(third->table().mapDelaySeconds + third->table().mapFadeSeconds + 0.5);
    if (runningName() != "Map_View") {
      return ::testing::AssertionFailure() << "case " << n << " ended on " << runningName();
    }
    return ::testing::AssertionSuccess();
  }
};

class Playthrough : public PlaysCases, public ::testing::WithParamInterface<int> {};

TEST_P(Playthrough, FromTheEvidenceItemThroughTheVerdictToTheMap) {
  const int n = GetParam();
  Current_Level_Int = n;
  Level = n - 1;
  ctx();
  watchSceneChanges();
  runScene(followup_test::kSecondScenes[static_cast<std::size_t>(n - 1)]());
  frame();
  playSecondScene(n);
  ASSERT_EQ(runningName(), thirdSceneName(n));
  EXPECT_EQ(score, 100);
  ASSERT_TRUE(playThirdScene(n));
  EXPECT_EQ(Level, n);
  EXPECT_EQ(Current_Level_Int, n == 12 ? 1 : n + 1);
  EXPECT_EQ(star, 5);

  std::vector<std::string> path;
  for (const followup_test::SceneChange& change : sceneChanges()) path.push_back(change.to);
  const std::vector<std::string> expected = {secondSceneName(n), thirdSceneName(n), "Map_View"};
  EXPECT_EQ(path, expected);
}

INSTANTIATE_TEST_SUITE_P(AllCases, Playthrough, ::testing::Range(1, 13), caseName);

TEST_F(PlaysCases, TheWholeGameInOrderUnlocksEveryCaseAndReturnsToCaseOne) {
  ctx();
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE("case " + std::to_string(n));
    ASSERT_EQ(Current_Level_Int, n);
    playFirstScene(n);
    ASSERT_EQ(runningName(), search_test::secondSceneName(n));
    playSecondScene(n);
    ASSERT_EQ(runningName(), thirdSceneName(n));
    ASSERT_TRUE(playThirdScene(n));
    EXPECT_EQ(Level, n);
  }
  EXPECT_EQ(Current_Level_Int, 1) << "after case 12 the map starts over";
  // Five stars in every case: the reward totals pass every gate of the map.
  EXPECT_EQ(ctx().store().getInt("get_Rewords"), 33);
  EXPECT_EQ(ctx().store().getInt("Get_Level"), 12);
  EXPECT_EQ(ctx().store().getInt("Get_Current_Level"), 1);
}

}  // namespace
}  // namespace verdict_test
