// Every case played the way a player gets through it: the second scene's evidence item, the third
// scene's mini-game, line-up, correct arrest and board, and the fade back to the case map; and the
// whole game, case 1 to case 12 in order through all 36 scenes, unlocking each next case.

#include <tuple>

#include "app/ad_hook.h"
#include "kit/hud_layout.h"
#include "tests/game/game_player.h"
#include "tests/game_support/play_windows.h"

namespace verdict_test {
namespace {

using game_support::PlayWindow;

// Plays each scene as the whole-game tests do, started here without the map in front.
class PlaysCases : public game_test::GamePlayer {};

class Playthrough : public PlaysCases,
                    public ::testing::WithParamInterface<std::tuple<int, PlayWindow>> {
 protected:
  // What the second Next's tap asks for: the ad request in cases 1 to 10, and a click, with a
  // second one after the unlock in cases 2, 3, 5, 6 and 7.
  static std::vector<std::string> adRequestsAtTheClose(int n) {
    return n <= 10 ? std::vector<std::string>{adUnitId()} : std::vector<std::string>{};
  }
  static int clicksAtTheClose(int n) {
    for (int twice : {2, 3, 5, 6, 7}) {
      if (n == twice) return 2;
    }
    return 1;
  }
};

TEST_P(Playthrough, FromTheEvidenceItemThroughTheVerdictToTheMap) {
  const auto& [n, window] = GetParam();
  useWindow(window.width, window.height);
  state().Current_Level_Int = n;
  state().Level = n - 1;
  ctx();
  watchSceneChanges();
  runScene(followup_test::kSecondScenes[static_cast<std::size_t>(n - 1)]());
  frame();
  ASSERT_NO_FATAL_FAILURE(playSecondScene(n));
  EXPECT_EQ(state().score, 100);
  ASSERT_NO_FATAL_FAILURE(reachSecondNext(n));

  clearRecords();
  ASSERT_NO_FATAL_FAILURE(tapSecondNext(n));
  EXPECT_EQ(urls(), adRequestsAtTheClose(n));
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), clicksAtTheClose(n));
  // The case closes once: until the first star switches touch off, nothing answers where the
  // Next buttons and the pause button stood.
  for (engine::Point point : {verdict::kNextPoint, kit::kPauseButtonPoint, verdict::kNextPoint}) {
    frame();
    tapDesignPoint(point);
  }
  ASSERT_TRUE(running<VerdictScene>()->isTouchEnabled()) << "the taps came after the first star";
  EXPECT_EQ(urls(), adRequestsAtTheClose(n));
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), clicksAtTheClose(n));
  EXPECT_FALSE(ctx().director().isPaused()) << "paused over the board";

  ASSERT_NO_FATAL_FAILURE(returnToMap(n));
  EXPECT_EQ(state().Level, n);
  EXPECT_EQ(state().Current_Level_Int, n == 12 ? 1 : n + 1);
  EXPECT_EQ(state().star, 5);

  const std::vector<std::string> expected = {secondSceneName(n), thirdSceneName(n), "Map_View"};
  EXPECT_EQ(scenesEntered(), expected);
}

INSTANTIATE_TEST_SUITE_P(AllCases, Playthrough,
                         ::testing::Combine(::testing::Range(1, 13),
                                            ::testing::ValuesIn(game_support::kPlayWindows)),
                         [](const ::testing::TestParamInfo<std::tuple<int, PlayWindow>>& param) {
                           return "Case" + std::to_string(std::get<0>(param.param)) + "_" +
                                  std::get<1>(param.param).name;
                         });

TEST_F(PlaysCases, TheWholeGameInOrderUnlocksEveryCaseAndReturnsToCaseOne) {
  ctx();
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE("case " + std::to_string(n));
    ASSERT_EQ(state().Current_Level_Int, n);
    runScene(search_test::kFirstScenes[static_cast<std::size_t>(n - 1)]());
    frame();
    ASSERT_NO_FATAL_FAILURE(playFirstScene(n));
    ASSERT_NO_FATAL_FAILURE(playSecondScene(n));
    ASSERT_NO_FATAL_FAILURE(playThirdScene(n));
    EXPECT_EQ(state().Level, n);
  }
  EXPECT_EQ(state().Current_Level_Int, 1) << "after case 12 the map starts over";
  // Five stars in every case: the reward totals pass every gate of the map.
  EXPECT_EQ(ctx().store().getInt("get_Rewords"), 33);
  EXPECT_EQ(ctx().store().getInt("Get_Level"), 12);
  EXPECT_EQ(ctx().store().getInt("Get_Current_Level"), 1);
}

}  // namespace
}  // namespace verdict_test
