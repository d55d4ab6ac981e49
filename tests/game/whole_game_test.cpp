// The whole game as a player gets through it: the title's Play, then cases 1 to 12 in order, each
// opened from the case map through its icon, popup and briefing and played through its three
// scenes back to the map. After each case the map and the saved progress must show the next case
// open; after case 12 the map looks as on a first start, and case 1 played again opens case 2.

#include <nlohmann/json.hpp>

#include "app/settings_keys.h"
#include "tests/game/game_player.h"
#include "tests/game_support/effect_counts.h"
#include "tests/game_support/play_windows.h"

namespace game_test {
namespace {

using game_support::kPlayWindows;
using game_support::PlayWindow;

class WholeGame : public GamePlayer, public ::testing::WithParamInterface<PlayWindow> {
 protected:
  void expectSavedProgress(int done) {
    const nlohmann::json values = storeFileValues();
    EXPECT_EQ(values.value(settings_keys::kGetLevel, -1), done) << "after case " << done;
    EXPECT_EQ(values.value(settings_keys::kGetCurrentLevel, -1), done == 12 ? 1 : done + 1)
        << "after case " << done;
  }

  static bool lockShown(const engine::Node& lock) {
    return lock.isVisible() && lock.scaleX() != 0 && lock.scaleY() != 0;
  }

  void expectCaseOpen(const Map_View& map, int n) {
    EXPECT_EQ(map.caseIcon(n)->opacity(), map_layout::kLitOpacity) << "icon " << n << " not lit";
    if (n > 1) {
      EXPECT_FALSE(lockShown(*map.lock(n))) << "lock " << n << " still shown";
    }
  }

  void expectStartingLook(const Map_View& map) {
    EXPECT_EQ(map.caseIcon(1)->opacity(), map_layout::kLitOpacity);
    for (int n = 2; n <= kLastCase; ++n) {
      EXPECT_EQ(map.caseIcon(n)->opacity(), map_layout::kLockedOpacity) << "icon " << n;
      EXPECT_TRUE(lockShown(*map.lock(n))) << "lock " << n;
    }
    EXPECT_NE(map.arrow()->scaleX(), 0) << "no arrow over case 1";
  }
};

TEST_P(WholeGame, FromTheTitleThroughEveryCaseInOrderBackToTheStartingMapAndCaseOneAgain) {
  useWindow(GetParam().width, GetParam().height);
  ASSERT_NO_FATAL_FAILURE(startAndPlay());
  std::vector<std::string> expectedPath = {"HelloWorld", "Map_View"};
  {
    SCOPED_TRACE("first start");
    Map_View* map = running<Map_View>();
    ASSERT_NE(map, nullptr);
    expectStartingLook(*map);
  }
  // After case 12 the map starts over, so case 1 is played once more and opens case 2 again.
  constexpr int kPlayOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1};
  int played = 0;
  for (int n : kPlayOrder) {
    SCOPED_TRACE("case " + std::to_string(n) + ", the " + std::to_string(++played) +
                 ". case played");
    ASSERT_NO_FATAL_FAILURE(playCase(n));
    for (const std::string& name :
         {firstSceneName(n), secondSceneName(n), thirdSceneName(n), std::string("Map_View")}) {
      expectedPath.push_back(name);
    }
    ASSERT_EQ(path(), expectedPath);

    expectSavedProgress(n);
    Map_View* map = running<Map_View>();
    ASSERT_NE(map, nullptr);
    if (n < 12) {
      expectCaseOpen(*map, n + 1);
    } else {
      expectStartingLook(*map);
    }
  }

  // Nothing passed between the steps either: every scene the director ran is on the path.
  EXPECT_EQ(scenesEntered(), expectedPath);
  // No screen on the way stopped an effect it had never started.
  EXPECT_EQ(game_support::stopsOfUnstartedEffects(audioCalls()), 0);
  // Case 1 played again kept the total that five stars in every case earned.
  EXPECT_EQ(storeFileValues().value(settings_keys::kGetRewords, -1), 33);
}

INSTANTIATE_TEST_SUITE_P(Windows, WholeGame, ::testing::ValuesIn(kPlayWindows),
                         [](const ::testing::TestParamInfo<PlayWindow>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace game_test
