// The pause button in every first scene: ad hook, engine pause and popup; Resume, Restart and Home.

#include "app/ad_hook.h"
#include "platform/engine/context.h"
#include "tests/cases/search/search_test_support.h"

namespace search_test {
namespace {

// The test parameter is the case number, 1 to 12, so each test below runs once per first scene.
class Pause : public EveryCase {
 protected:
  // The records are cleared after the two seconds of play and just before the tap, so the urls,
  // effects and log lines a test then reads come from the pause or later. The two seconds also
  // move the clock off its starting value.
  SearchScene* startAndPause() {
    SearchScene* scene = startCase(GetParam());
    advance(2.0);
    clearRecords();
    tap(kPauseButton);
    return scene;
  }
};

TEST_P(Pause, PauseButtonCallsTheAdHookPausesAndFreezesTheClock) {
  SearchScene* scene = startAndPause();
  // Comparing the whole list checks both the id and that the hook ran exactly once.
  EXPECT_EQ(urls(), std::vector<std::string>{adUnitId()});
  EXPECT_TRUE(ctx().director().isPaused());
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), 1);
  EXPECT_FALSE(scene->isTouchEnabled());
  ASSERT_NE(scene->pausePopup.menu(), nullptr);
  EXPECT_EQ(scene->pausePopup.backdrop()->zOrder(), 10);
  EXPECT_EQ(scene->pausePopup.panel()->zOrder(), 15);
  EXPECT_EQ(state().score, 0) << "the pause tap is no miss";
  const std::string clock = scene->hud.timerLabel()->string();
  advance(5.0);
  EXPECT_EQ(scene->hud.timerLabel()->string(), clock);
  // Taps on the scene do nothing while the popup is up.
  tapObject(scene->chainTable()[0].firstObject);
  EXPECT_EQ(scene->rightCount(), 0);
  EXPECT_TRUE(ctx().audio().activeEffects().contains(scene->sceneMusicId()));
}

TEST_P(Pause, ResumeGoesOnWhereTheSearchStood) {
  SearchScene* scene = startAndPause();
  const std::string clock = scene->hud.timerLabel()->string();
  // Drops the pause tap's own "other button.mp3", so the count below belongs to Resume alone.
  clearRecords();
  tap(kResumeItem);
  EXPECT_FALSE(ctx().director().isPaused());
  EXPECT_TRUE(scene->isTouchEnabled());
  EXPECT_FLOAT_EQ(scene->pausePopup.menu()->scaleX(), 0);
  EXPECT_TRUE(logged("clicked Resume popup"));
  // Case 8's Resume is silent.
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), GetParam() == 8 ? 0 : 1);
  advance(1.0);
  EXPECT_NE(scene->hud.timerLabel()->string(), clock);
  tapObject(scene->chainTable()[0].firstObject);
  // At least one, not exactly one: targets can overlap, and a single tap then finds several.
  EXPECT_GE(scene->rightCount(), 1);
}

TEST_P(Pause, RestartReloadsTheSameCaseAfresh) {
  SearchScene* scene = startAndPause();
  tap(kRestartItem);
  EXPECT_FALSE(ctx().director().isPaused());
  EXPECT_TRUE(logged("game is restart"));
  advance(1.1);
  SearchScene* fresh = current();
  ASSERT_NE(fresh, nullptr);
  // The old pointer is only compared, never dereferenced, because the reload may already have
  // destroyed that scene.
  EXPECT_NE(fresh, scene);
  EXPECT_EQ(this->scene()->name(), firstSceneName(GetParam()));
  EXPECT_EQ(fresh->rightCount(), 0);
  EXPECT_EQ(state().score, 0);
}

TEST_P(Pause, HomeFadesToTheCaseMap) {
  startAndPause();
  tap(kHomeItem);
  EXPECT_TRUE(logged("home pop up clicked"));
  advance(0.6);
  EXPECT_EQ(this->scene()->name(), "Map_View");
}

INSTANTIATE_TEST_SUITE_P(AllCases, Pause, ::testing::Range(1, 13), caseName);

// Resume shrinks the popup to scale 0 but leaves it in the scene. That is why `first` can still be
// read after the second pause and why two panels are found.
TEST_F(SearchTest, ASecondPauseBuildsANewPopupOverTheShrunkOne) {
  SearchScene* scene = startCase(7);
  tap(kPauseButton);
  tap(kResumeItem);
  const engine::Menu* first = scene->pausePopup.menu();
  tap(kPauseButton);
  EXPECT_NE(scene->pausePopup.menu(), first);
  EXPECT_FLOAT_EQ(first->scaleX(), 0);
  EXPECT_EQ(findAll("Pause_Panal.png").size(), 2u);
  tap(kResumeItem);
  EXPECT_FALSE(ctx().director().isPaused());
}

}  // namespace
}  // namespace search_test
