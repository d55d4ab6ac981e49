/*
 * Runs a probe scene frame by frame and checks how its clock drives the timer label and the wrong
 * panel. The fixture writes the limit and ad setting into the probe's options, then starts the
 * scene and steps it until the clock reads a given second. The tests then look at label text, node
 * positions, touch state and recorded ad requests. They cover the panel coming up by time limit,
 * by score and by direct call, and the restart its button causes.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "app/ad_hook.h"
#include "tests/kit/probe_test.h"

namespace kit_test {
namespace {

class Clock : public ProbeTest {
 protected:
  // The options must be set before runProbe() starts the scene. A limit of 0 means no time limit.
  ProbeScene* probeWithLimit(int seconds, bool adHook) {
    probeOptions().config.timeLimitSeconds = seconds;
    probeOptions().config.adHookInWrongPanel = adHook;
    return runProbe();
  }
  // Position tells whether the panel is up: it waits at (10000, 10000) and moves to (512, 384)
  // when shown.
  bool wrongPanelShown(const ProbeScene& probe) {
    return designPosition(*probe.wrongPanel.panel()) == engine::Point{512, 384};
  }
  // Runs the clock to just past `seconds` (the clock started with the scene).
  void runClockTo(ProbeScene& probe, int seconds) {
    while (probe.clock.seconds() < seconds) frame();
  }
};

// The label texts expected one second before the limit and on it, such as 00:59 and 01:00 for 60.
struct LimitCase {
  int limit;
  const char* before;
  const char* at;
  friend std::ostream& operator<<(std::ostream& out, const LimitCase& c) {
    return out << c.limit << " s limit";
  }
};

// Clock is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class ClockLimit : public Clock, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ClockLimit, BringsUpTheWrongPanelOnItsTick) {
  const LimitCase& c = GetParam();
  ProbeScene* probe = probeWithLimit(c.limit, true);
  // Emptied once the scene is running, so the urls() checks below count only requests made from
  // here on.
  clearRecords();
  runClockTo(*probe, c.limit - 1);
  EXPECT_EQ(probe->hud.timerLabel()->string(), c.before);
  EXPECT_FALSE(wrongPanelShown(*probe));
  EXPECT_TRUE(probe->isTouchEnabled());
  runClockTo(*probe, c.limit);
  EXPECT_EQ(probe->hud.timerLabel()->string(), c.at);
  EXPECT_TRUE(wrongPanelShown(*probe));
  EXPECT_EQ(designPosition(*probe->wrongPanel.backdrop()), (engine::Point{512, 384}));
  EXPECT_EQ(designPosition(*probe->wrongPanel.caption()), (engine::Point{512, 384}));
  EXPECT_EQ(designPosition(*probe->wrongPanel.button()), (engine::Point{512, 300}));
  EXPECT_FALSE(probe->isTouchEnabled());
  EXPECT_EQ(urls(), std::vector<std::string>{adUnitId()});
  // The clock counts on and the limit never fires again.
  runClockTo(*probe, c.limit + 5);
  EXPECT_EQ(urls().size(), 1u);
  EXPECT_FALSE(ctx().director().isPaused());
}

INSTANTIATE_TEST_SUITE_P(Limits, ClockLimit,
                         ::testing::Values(LimitCase{60, "00:59", "01:00"},
                                           LimitCase{130, "02:09", "02:10"}),
                         [](const ::testing::TestParamInfo<LimitCase>& param) {
                           // Gives suffixes such as "60s". They must be unique, so two cases
                           // cannot share a limit.
                           return std::to_string(param.param.limit) + "s";
                         });

TEST_F(Clock, WithoutLimitMinutesWrapAfterAnHour) {
  ProbeScene* probe = probeWithLimit(0, false);
  // Starting at 3598 spares an hour of frames. 3599 s is 59:59; at 3600 the 60 minutes wrap to 00,
  // as the label has no hours.
  probe->clock.reset(3598);
  runClockTo(*probe, 3599);
  EXPECT_EQ(probe->hud.timerLabel()->string(), "59:59");
  runClockTo(*probe, 3600);
  EXPECT_EQ(probe->hud.timerLabel()->string(), "00:00");
  EXPECT_FALSE(wrongPanelShown(*probe));
}

TEST_F(Clock, TicksExactlyEverySecondFromTheStart) {
  ProbeScene* probe = probeWithLimit(0, false);
  // 0.95 s falls just short of the first tick and 1.05 s in total just past it.
  advance(0.95);
  EXPECT_EQ(probe->clock.seconds(), 0);
  advance(0.1);
  EXPECT_EQ(probe->clock.seconds(), 1);
  probe->stopClock();
  advance(3);
  EXPECT_EQ(probe->clock.seconds(), 1);
}

TEST_F(Clock, ScorePanelThenLimitRunsTheWrongPanelTwice) {
  ProbeScene* probe = probeWithLimit(60, true);
  clearRecords();
  tapNothing();  // 0 -> -5
  tapNothing();  // -5 -> -10: wrong panel
  EXPECT_EQ(state().score, -10);
  EXPECT_TRUE(wrongPanelShown(*probe));
  EXPECT_EQ(urls().size(), 1u);
  // The panel brought up by score neither stops the clock nor uses up the limit, so second 60
  // makes a second ad request.
  runClockTo(*probe, 60);
  EXPECT_EQ(urls().size(), 2u);
  EXPECT_TRUE(wrongPanelShown(*probe));
}

TEST_F(Clock, WrongPanelButtonRestartsTheSceneAndNothingElseTakesTaps) {
  ProbeScene* probe = probeWithLimit(60, false);
  EXPECT_EQ(designPosition(*probe->wrongPanel.panel()), (engine::Point{10000, 10000}));
  EXPECT_EQ(probe->wrongPanel.menu()->zOrder(), 1000);
  EXPECT_EQ(probe->wrongPanel.panel()->zOrder(), 100);
  // Brings the panel up directly, with no need to reach the limit or lose points.
  probe->rong_panal();
  const int before = state().score;
  // A tap on an object must leave the score alone while the panel is up; only the button at (512,
  // 300) responds.
  tapObject(*probe, 0);
  EXPECT_EQ(state().score, before);
  tap(512, 300);
  EXPECT_TRUE(logged("game is restart"));
  advance(1.1);
  ProbeScene* fresh = running<ProbeScene>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, probe);
  EXPECT_TRUE(fresh->isTouchEnabled());
}

TEST_F(Clock, ThirdScenesParkAPlainButtonSprite) {
  // This family builds no menu: its button is a bare sprite, parked off screen like the panel.
  probeOptions().config.family = kit::SceneFamily::Verdict;
  ProbeScene* probe = runProbe();
  EXPECT_EQ(probe->wrongPanel.menu(), nullptr);
  ASSERT_NE(probe->wrongPanel.buttonSprite(), nullptr);
  EXPECT_EQ(probe->wrongPanel.buttonSprite()->zOrder(), 100);
  EXPECT_EQ(designPosition(*probe->wrongPanel.buttonSprite()), (engine::Point{10000, 10000}));
}

}  // namespace
}  // namespace kit_test
