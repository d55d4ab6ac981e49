// Every case played the way a player gets through it: the second scene's evidence item, the third
// scene's mini-game, line-up, correct arrest and board, and the fade back to the case map; and the
// whole game, case 1 to case 12 in order through all 36 scenes, unlocking each next case.

#include "tests/game/game_player.h"

namespace verdict_test {
namespace {

// Plays each scene as the whole-game tests do, started here without the map in front.
class PlaysCases : public game_test::GamePlayer {};

class Playthrough : public PlaysCases, public ::testing::WithParamInterface<int> {};

TEST_P(Playthrough, FromTheEvidenceItemThroughTheVerdictToTheMap) {
  const int n = GetParam();
  Current_Level_Int = n;
  Level = n - 1;
  ctx();
  watchSceneChanges();
  runScene(followup_test::kSecondScenes[static_cast<std::size_t>(n - 1)]());
  frame();
  ASSERT_NO_FATAL_FAILURE(playSecondScene(n));
  EXPECT_EQ(score, 100);
  ASSERT_NO_FATAL_FAILURE(playThirdScene(n));
  EXPECT_EQ(Level, n);
  EXPECT_EQ(Current_Level_Int, n == 12 ? 1 : n + 1);
  EXPECT_EQ(star, 5);

  const std::vector<std::string> expected = {secondSceneName(n), thirdSceneName(n), "Map_View"};
  EXPECT_EQ(scenesEntered(), expected);
}

INSTANTIATE_TEST_SUITE_P(AllCases, Playthrough, ::testing::Range(1, 13), caseName);

TEST_F(PlaysCases, TheWholeGameInOrderUnlocksEveryCaseAndReturnsToCaseOne) {
  ctx();
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE("case " + std::to_string(n));
    ASSERT_EQ(Current_Level_Int, n);
    runScene(search_test::kFirstScenes[static_cast<std::size_t>(n - 1)]());
    frame();
    ASSERT_NO_FATAL_FAILURE(playFirstScene(n));
    ASSERT_NO_FATAL_FAILURE(playSecondScene(n));
    ASSERT_NO_FATAL_FAILURE(playThirdScene(n));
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
