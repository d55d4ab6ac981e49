/*
 * Checks the points for finds and misses, the labels that show them and the wrong panel at -10.
 * Some tests tap the scene and so run the whole touch judge; others set the score and call the
 * scoring step directly to reach values that taps would take long to reach. The short-lived texts
 * that rise from the finger are found among the scene's children by their look, since the scene
 * offers no accessor for them here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/label.h"
#include "tests/kit/probe_test.h"

namespace kit_test {
namespace {

// Every score float of the running scene, oldest first.
std::vector<engine::Label*> floats(engine::Node& root, const std::string& text) {
  std::vector<engine::Label*> found;
  for (const auto& child : root.children()) {
    // The cast gives null for children that are not labels. Font and size are compared as well as
    // the text because the HUD score label can also read "-5".
    auto* label = dynamic_cast<engine::Label*>(child.get());
    if (label && label->string() == text && label->fontFamily() == "SnowForSanta" &&
        label->fontSize() == 30) {
      found.push_back(label);
    }
  }
  return found;
}

TEST_F(ProbeTest, FindFromZeroRewardsTenAndFloatsUp) {
  ProbeScene* probe = runProbe();
  clearRecords();
  const engine::Point at = objectAt(*probe, 0);
  // Only the press is sent at first, so the text's position can be compared with the finger before
  // any time is advanced.
  touchDown(at.x, at.y);
  const auto plus = floats(*probe, "+10");
  ASSERT_EQ(plus.size(), 1u);
  EXPECT_EQ(designPosition(*plus[0]), at);  // made at the finger
  touchUp(at.x, at.y);
  EXPECT_EQ(state().score, 10);
  EXPECT_EQ(probe->hud.scoreLabel()->string(), "10");
  EXPECT_TRUE(probe->hud.scoreLabel()->isVisible());
  EXPECT_FALSE(probe->hud.zeroOverlay()->isVisible());
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Correct.mp3"});
  EXPECT_TRUE(logged("10"));

  EXPECT_EQ(plus[0]->color(), (engine::Color3{255, 255, 0}));
  EXPECT_EQ(plus[0]->zOrder(), 0);
  // The rise of 50 design points is complete by 0.55 s, and the text is fully transparent by 0.6
  // s. It is still a child of the scene then, so the pointer can be read.
  advance(0.55);
  const engine::Point risen = designPosition(*plus[0]);
  EXPECT_FLOAT_EQ(risen.x, at.x);
  EXPECT_FLOAT_EQ(risen.y, at.y + 50);
  advance(0.05);
  EXPECT_EQ(plus[0]->opacity(), 0);
}

TEST_F(ProbeTest, FloatRisesInWindowPixelsOfTheDesignScale) {
  useWindow(2048, 1536);
  ProbeScene* probe = runProbe();
  touchDown(512, 560);
  const auto minus = floats(*probe, "-5");
  ASSERT_EQ(minus.size(), 1u);
  const float startY = minus[0]->position().y;
  EXPECT_FLOAT_EQ(minus[0]->scaleX(), 2.0f);
  advance(0.6);
  // 50 design points at a scale of 2 make 100 window pixels.
  EXPECT_FLOAT_EQ(minus[0]->position().y - startY, 100.0f);
  EXPECT_EQ(minus[0]->color(), (engine::Color3{255, 0, 0}));
}

TEST_F(ProbeTest, MissUnderTheZeroOverlayKeepsShowingZero) {
  ProbeScene* probe = runProbe();
  clearRecords();
  // The score is 0 when the touch arrives, so the overlay goes up first. The miss then updates the
  // text of the score label while that label stays hidden.
  tapNothing();
  EXPECT_EQ(state().score, -5);
  EXPECT_TRUE(probe->hud.zeroOverlay()->isVisible());
  EXPECT_FALSE(probe->hud.scoreLabel()->isVisible());
  EXPECT_EQ(probe->hud.scoreLabel()->string(), "-5");
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"wrong answer.mp3"});
  EXPECT_TRUE(logged("=====-5"));
  // The next find brings the score label back: -5 + 10.
  tapObject(*probe, 1);
  EXPECT_EQ(state().score, 5);
  EXPECT_EQ(probe->hud.scoreLabel()->string(), "5");
  EXPECT_TRUE(probe->hud.scoreLabel()->isVisible());
  EXPECT_FALSE(probe->hud.zeroOverlay()->isVisible());
}

TEST_F(ProbeTest, ScoreReachingExactlyMinusTenShowsTheWrongPanel) {
  ProbeScene* probe = runProbe();
  probe->hud.hideZeroOverlay();
  state().score = -5;
  // -5 - 5 lands on -10, which brings the panel from its parking point to the centre of the
  // screen. The two steps of a miss are called by hand here, in the order in which the touch judge
  // runs them.
  probe->negativeScore();
  EXPECT_EQ(state().score, -10);
  EXPECT_EQ(designPosition(*probe->wrongPanel.panel()), (engine::Point{512, 384}));
  // The float is still made, under the wrong panel.
  probe->Bg_Touch_method();
  const auto minus = floats(*probe, "-5");
  ASSERT_EQ(minus.size(), 1u);
  EXPECT_LT(minus[0]->zOrder(), probe->wrongPanel.panel()->zOrder());
}

// The panel depends on the score after the miss being equal to -10, not on its being that low: -10
// becomes -15 and the panel stays parked.
TEST_F(ProbeTest, OnlyExactlyMinusTenCounts) {
  ProbeScene* probe = runProbe();
  state().score = -10;
  probe->negativeScore();
  EXPECT_EQ(state().score, -15);
  EXPECT_EQ(designPosition(*probe->wrongPanel.panel()), (engine::Point{10000, 10000}));
}

TEST_F(ProbeTest, TenFindsWithoutAMissScoreOneHundred) {
  ProbeScene* probe = runProbe();
  for (int i = 0; i < kProbeObjects; ++i) tapObject(*probe, i);
  EXPECT_EQ(state().score, 100);
  EXPECT_EQ(probe->hud.scoreLabel()->string(), "100");
}

TEST_F(ProbeTest, ScoreSaturatesInsteadOfWrapping) {
  ProbeScene* probe = runProbe();
  // Only 3 points are left below the limit, so the reward of 10 must stop at INT32_MAX. In the
  // same way the loss of 5 must stop at INT32_MIN, which is 2 away.
  state().score = INT32_MAX - 3;
  probe->isScore();
  EXPECT_EQ(state().score, INT32_MAX);
  EXPECT_EQ(probe->hud.scoreLabel()->string(), "2147483647");
  state().score = INT32_MIN + 2;
  probe->negativeScore();
  EXPECT_EQ(state().score, INT32_MIN);
  EXPECT_EQ(probe->hud.scoreLabel()->string(), "-2147483648");
}

}  // namespace
}  // namespace kit_test
