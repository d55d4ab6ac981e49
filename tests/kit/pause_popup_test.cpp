/*
 * Follows the pause popup from the tap that opens it to each of its three exits: resume, restart
 * and home. Pausing stops the director and turns off the scene's touches, so the popup's own items
 * are the only way on. Resume returns to the same scene, while restart and home replace it through
 * a cross-fade whose length is checked from both sides. Options that shape the popup are set
 * before the scene is built.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "app/ad_hook.h"
#include "map/map_view.h"
#include "tests/game_support/effect_counts.h"
#include "tests/kit/probe_test.h"

namespace kit_test {
namespace {

using game_support::count;

class PausePopup : public ProbeTest {
 protected:
  ProbeScene* pausedProbe() {
    ProbeScene* probe = runProbe();
    // The extra 0.1 s puts the clock safely past 2 s and not on the edge of a tick. The records
    // are cleared before the tap, so they hold only what the pause step itself does.
    advance(2.1);
    clearRecords();
    tapPause();
    return probe;
  }
  // The replacement requested just now runs as a cross-fade of about `seconds`.
  void expectCrossFade(double seconds) {
    // One frame lets the requested replacement begin. The fade must then still run 0.1 s before
    // its nominal end and be over 0.1 s after it, so a one-second fade is told apart from a
    // half-second one.
    frame();
    EXPECT_TRUE(ctx().director().isInTransition());
    advance(seconds - 0.1);
    EXPECT_TRUE(ctx().director().isInTransition());
    advance(0.2);
    EXPECT_FALSE(ctx().director().isInTransition());
  }
};

TEST_F(PausePopup, PauseStepFreezesTheSceneAndBuildsThePopup) {
  probeOptions().config.adHookOnPause = true;
  // The values go to backdrop, panel, title and menu. They differ from the defaults, so a popup
  // that ignored the config would fail here.
  probeOptions().config.pauseZ = {1, 95, 100, 100};
  ProbeScene* probe = pausedProbe();
  EXPECT_TRUE(ctx().director().isPaused());
  EXPECT_FALSE(probe->isTouchEnabled());
  EXPECT_EQ(urls(), std::vector<std::string>{adUnitId()});
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"other button.mp3"});
  EXPECT_EQ(probe->pausePopup.backdrop()->zOrder(), 1);
  EXPECT_EQ(probe->pausePopup.panel()->zOrder(), 95);
  EXPECT_EQ(probe->pausePopup.title()->zOrder(), 100);
  EXPECT_EQ(probe->pausePopup.menu()->zOrder(), 100);
  EXPECT_EQ(designPosition(*probe->pausePopup.resumeItem()), (engine::Point{512, 440}));
  EXPECT_EQ(designPosition(*probe->pausePopup.restartItem()), (engine::Point{512, 340}));
  EXPECT_EQ(designPosition(*probe->pausePopup.homeItem()), (engine::Point{512, 240}));
  EXPECT_EQ(designPosition(*probe->pausePopup.title()), (engine::Point{512, 545}));

  // The clock stands still and taps outside the buttons do nothing while the popup is up.
  advance(3);
  EXPECT_EQ(probe->clock.seconds(), 2);
  const int before = state().score;
  // On a running scene the first tap would cost 5 points and the second would earn 10 and set the
  // mark, so an unchanged score and mark prove that neither was judged.
  tapNothing();
  tapObject(*probe, 0);
  EXPECT_EQ(state().score, before);
  EXPECT_EQ(probe->foundMarks[0], 0);
}

TEST_F(PausePopup, SearchPopupUsesItsDefaultLayersAndNoAdHook) {
  ProbeScene* probe = pausedProbe();
  EXPECT_TRUE(urls().empty());
  EXPECT_EQ(probe->pausePopup.backdrop()->zOrder(), 10);
  EXPECT_EQ(probe->pausePopup.panel()->zOrder(), 15);
  EXPECT_EQ(probe->pausePopup.menu()->zOrder(), 15);
}

TEST_F(PausePopup, ResumeHidesTheNewestPopupAndGoesOn) {
  ProbeScene* probe = pausedProbe();
  tapItem(*probe->pausePopup.resumeItem());
  EXPECT_TRUE(logged("clicked Resume popup"));
  // One click comes from the pause tap and one from resume.
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), 2);
  EXPECT_FALSE(ctx().director().isPaused());
  EXPECT_TRUE(probe->isTouchEnabled());
  const kit::PausePopup& popup = probe->pausePopup;
  // Resume does not remove the popup's nodes but scales them to 0, so they stay children of the
  // scene and pointers to them stay usable.
  for (const engine::Node* node : std::initializer_list<const engine::Node*>{
           popup.menu(), popup.backdrop(), popup.title(), popup.panel()}) {
    EXPECT_EQ(node->scaleX(), 0.0f);
  }
  // The clock goes on from 2.1 s, so 1.05 s more brings it to 3.15 s and it shows 3. Had it run
  // during the pause or started again, the number would differ.
  advance(1.05);
  EXPECT_EQ(probe->clock.seconds(), 3);

  // A second pause builds a second popup; the first stays at scale 0 under it.
  const engine::Sprite* firstBackdrop = probe->pausePopup.backdrop();
  tapPause();
  EXPECT_NE(probe->pausePopup.backdrop(), firstBackdrop);
  EXPECT_EQ(findAll("Tra_Bg.png").size(), 2u);
  EXPECT_EQ(firstBackdrop->scaleX(), 0.0f);
  tapItem(*probe->pausePopup.resumeItem());
  EXPECT_EQ(probe->pausePopup.backdrop()->scaleX(), 0.0f);
}

TEST_F(PausePopup, SilentResumeDoesNotClick) {
  probeOptions().config.clicks.resume = false;
  ProbeScene* probe = pausedProbe();
  // Cleared once more, or the click of the pause tap would still be in the list.
  clearRecords();
  tapItem(*probe->pausePopup.resumeItem());
  EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(PausePopup, RestartReloadsAFreshSceneWithAOneSecondFade) {
  ProbeScene* probe = pausedProbe();
  // The old scene is given a mark and a score so that leftovers would show. The marks are members
  // of the scene and start at 0 in a new one, but the score lives in the game state and is reset
  // by init.
  probe->foundMarks[3] = kit::kFoundMark;
  state().score = 30;
  tapItem(*probe->pausePopup.restartItem());
  EXPECT_TRUE(logged("game is restart"));
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), 2);
  EXPECT_FALSE(ctx().director().isPaused());
  expectCrossFade(1.0);
  ProbeScene* fresh = running<ProbeScene>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(scene()->name(), "ProbeScene");
  EXPECT_EQ(fresh->foundMarks[3], 0);
  EXPECT_EQ(state().score, 0);
  EXPECT_EQ(fresh->hud.timerLabel()->string(), "00:01");  // the new scene ran through the fade
  // Exactly one scene-music loop plays: the new scene's.
  EXPECT_EQ(game_support::playingEffects(ctx().audio(), "Play area BG MUSIC.mp3"), 1);
}

TEST_F(PausePopup, HomeLeadsToTheCaseMapWithAHalfSecondFade) {
  ProbeScene* probe = pausedProbe();
  tapItem(*probe->pausePopup.homeItem());
  EXPECT_TRUE(logged("home pop up clicked"));
  EXPECT_FALSE(ctx().director().isPaused());
  expectCrossFade(0.5);
  EXPECT_NE(running<Map_View>(), nullptr);
  EXPECT_EQ(scene()->name(), "Map_View");
}

TEST_F(PausePopup, HomePulsesTheHomeButtonWhileFading) {
  ProbeScene* probe = pausedProbe();
  tapItem(*probe->pausePopup.homeItem());
  frame();
  // Both checks fall at about 0.2 s and 0.35 s, inside the 0.5 s fade, while the old scene and its
  // button still exist.
  advance(0.2);
  EXPECT_GT(probe->pausePopup.homeItem()->scaleX(), probe->meanScale());
  advance(0.15);
  EXPECT_LT(probe->pausePopup.homeItem()->scaleX(), 1.2f * probe->meanScale());
}

}  // namespace
}  // namespace kit_test
