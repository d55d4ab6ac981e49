#include <gtest/gtest.h>

#include "app/game_application.h"
#include "tests/kit/probe_test.h"

namespace {

using kit_test::ProbeScene;
using kit_test::ProbeTest;

bool effectActive(engine::Context& ctx, unsigned id) {
  return ctx.audio().activeEffects().count(id) == 1;
}

TEST_F(ProbeTest, BackgroundPausesTitleMusicAndForegroundBringsItBack) {
  ASSERT_TRUE(start());
  frame();
  ASSERT_TRUE(ctx().audio().isBackgroundMusicPlaying());
  background();
  EXPECT_TRUE(ctx().director().isPaused());
  EXPECT_FALSE(ctx().audio().isBackgroundMusicPlaying());
  EXPECT_TRUE(ctx().audio().activeEffects().empty());
  foreground();
  EXPECT_FALSE(ctx().director().isPaused());
  EXPECT_TRUE(ctx().audio().isBackgroundMusicPlaying());
}

TEST_F(ProbeTest, CaseSceneLosesItsLoopButResumesAfterForeground) {
  ProbeScene* probe = runProbe();
  AppDelegate app;
  app.enterBackground();
  EXPECT_TRUE(ctx().director().isPaused());
  EXPECT_FALSE(effectActive(ctx(), probe->sceneMusicId()));
  app.enterForeground();
  EXPECT_FALSE(ctx().director().isPaused());
  EXPECT_FALSE(effectActive(ctx(), probe->sceneMusicId()));
  // The music the case scene had stopped stays stopped.
  EXPECT_FALSE(ctx().audio().isBackgroundMusicPlaying());
  advance(1.05);
  EXPECT_EQ(probe->clock.seconds(), 1);
}

TEST_F(ProbeTest, PausePopupKeepsTheEngineStoppedThroughForeground) {
  ProbeScene* probe = runProbe();
  advance(1.5);
  tapPause();
  AppDelegate app;
  app.enterBackground();
  app.enterForeground();
  EXPECT_TRUE(ctx().director().isPaused());
  advance(3);
  EXPECT_EQ(probe->clock.seconds(), 1);
  tapItem(*probe->pausePopup.resumeItem());
  EXPECT_FALSE(ctx().director().isPaused());
  advance(1);
  EXPECT_EQ(probe->clock.seconds(), 2);
}

// On the desktop a click that refocuses the window can arrive before the focus event: the pause it
// makes while the game is in the background must hold through the foreground event.
TEST_F(ProbeTest, APauseMadeInTheBackgroundHoldsThroughForeground) {
  ProbeScene* probe = runProbe();
  advance(1.5);
  AppDelegate app;
  app.enterBackground();
  tapPause();
  app.enterForeground();
  EXPECT_TRUE(ctx().director().isPaused());
  advance(3);
  EXPECT_EQ(probe->clock.seconds(), 1) << "the clock ran under the popup";
  tapItem(*probe->pausePopup.resumeItem());
  advance(1);
  EXPECT_EQ(probe->clock.seconds(), 2);
}

TEST_F(ProbeTest, RepeatedBackgroundStillResumesAGameThatWasRunning) {
  runProbe();
  AppDelegate app;
  app.enterBackground();
  app.enterBackground();
  app.enterForeground();
  EXPECT_FALSE(ctx().director().isPaused());
  // A foreground event without a background changes nothing.
  app.enterForeground();
  EXPECT_FALSE(ctx().director().isPaused());
}

}  // namespace
