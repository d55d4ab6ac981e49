/*
 * Checks how the director swaps scenes: a request is stored, applied at the start of the next
 * frame, and may bring a cross-fade during which both scenes run. Probe nodes write their enter,
 * exit and destroy events into the fixture's shared list, so a test clears that list after its
 * set-up and then compares the exact order. Time is driven by the fixture's frame helpers, which
 * makes fade lengths and timer counts exact. Later tests cover pausing, the observer, ending and
 * requests without a scene.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine_fixture.h"
#include "test_nodes.h"

namespace engine_test {
namespace {

using engine::Scene;

class Scenes : public EngineTest {
 protected:
  // A scene whose single probe child writes enter/exit/destroy events under the scene's name.
  std::unique_ptr<Scene> probedScene(const std::string& name) {
    auto scene = Scene::create(name);
    scene->addChild(std::make_unique<Probe>(name, events));
    return scene;
  }
  Ticker* tickerIn(Scene& scene) { return scene.addChild(std::make_unique<Ticker>()); }
  // Gives an empty string while no scene runs. During a cross-fade this is the incoming scene's
  // name.
  std::string runningName() {
    Scene* scene = director().runningScene();
    return scene ? scene->name() : "";
  }
};

TEST_F(Scenes, ReplacementIsDeferredToTheStartOfTheNextFrame) {
  // With nothing running yet, this enters A at once instead of waiting for a frame; the clear
  // below drops that entry.
  director().runWithScene(probedScene("A"));
  events.clear();
  director().replaceScene(probedScene("B"));
  EXPECT_EQ(runningName(), "A") << "the call only records the request";
  EXPECT_TRUE(events.empty());
  frame();
  EXPECT_EQ(runningName(), "B");
  EXPECT_EQ(events, (Events{"exit A", "destroy A", "enter B"}));
}

TEST_F(Scenes, TheLastRequestBeforeTheFrameWins) {
  director().runWithScene(probedScene("A"));
  director().replaceScene(probedScene("B"));
  director().replaceSceneWithFade(probedScene("C"), 1);
  director().replaceScene(probedScene("D"));
  events.clear();
  frame();
  EXPECT_EQ(runningName(), "D");
  EXPECT_FALSE(director().isInTransition());
  // B and C never entered; they went when a later request replaced them.
  EXPECT_EQ(events, (Events{"exit A", "destroy A", "enter D"}));
}

TEST_F(Scenes, ACrossFadeRunsBothScenesForItsLengthThenDropsTheOldOne) {
  auto first = probedScene("A");
  Ticker* oldClock = tickerIn(*first);
  director().runWithScene(std::move(first));
  oldClock->schedule(&Ticker::tick, 0.25f);
  auto second = probedScene("B");
  Ticker* newClock = tickerIn(*second);
  newClock->schedule(&Ticker::tick, 0.25f);
  director().replaceSceneWithFade(std::move(second), 1);
  events.clear();

  frame();
  EXPECT_EQ(events, (Events{"enter B"})) << "the new scene enters at once; the old one stays";
  EXPECT_TRUE(director().isInTransition());
  EXPECT_EQ(runningName(), "B");
  frames(58);
  EXPECT_TRUE(director().isInTransition());
  // 59 frames are 0.983 s, so a 0.25 s timer has fired at 0.25, 0.5 and 0.75. The old scene's
  // timer has to be read here, because the next frame destroys it along with A.
  EXPECT_EQ(oldClock->ticks.size(), 3u);
  frame();  // 60 frames: one second of fade
  EXPECT_FALSE(director().isInTransition());
  EXPECT_EQ(events, (Events{"enter B", "exit A", "destroy A"}));
  // The frame that applied the fade counts for the new scene's timers too, so 60 frames reach 1 s
  // and the fourth tick.
  EXPECT_EQ(newClock->ticks.size(), 4u);
}

// Writes "<name> tick" into the shared event list.
class EventTicker : public engine::Node {
 public:
  // Keeps a reference, so the list must outlive the node.
  EventTicker(std::string name, Events& events) : name_(std::move(name)), events_(events) {}
  void tick(float) { events_.push_back(name_ + " tick"); }

 private:
  std::string name_;
  Events& events_;
};

TEST_F(Scenes, TheOutgoingScenesTimersRunBeforeTheFadeEndsInThatFrame) {
  auto first = probedScene("A");
  auto* clock = first->addChild(std::make_unique<EventTicker>("A", events));
  director().runWithScene(std::move(first));
  director().replaceSceneWithFade(probedScene("B"), 0.5f);
  frame();
  // One frame of the 0.5 s fade has already run, so this falls due 0.5 s after the fade began, in
  // frame 30 of 30. If the fade ended before the timers ran, A would be gone and its tick lost.
  clock->scheduleOnce(&EventTicker::tick, 0.5f - 1.0f / 60);  // due in the fade's last frame
  events.clear();
  advance(1);
  EXPECT_EQ(events, (Events{"A tick", "exit A", "destroy A"}));
}

TEST_F(Scenes, ARequestDuringAFadeFinishesThatFadeFirst) {
  director().runWithScene(probedScene("A"));
  director().replaceSceneWithFade(probedScene("B"), 2);
  frames(10);
  director().replaceScene(probedScene("C"));
  events.clear();
  frame();
  EXPECT_FALSE(director().isInTransition());
  EXPECT_EQ(runningName(), "C");
  // The interrupted fade completes first, taking A out; then B, by now the running scene, gives
  // way to C in the same frame.
  EXPECT_EQ(events, (Events{"exit A", "destroy A", "exit B", "destroy B", "enter C"}));
}

TEST_F(Scenes, TheObserverSeesEveryAppliedReplacementWithItsFade) {
  struct Seen {
    std::string from, to;
    std::optional<float> fade;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  director().setSceneObserver(
      [&seen](const std::string& from, const std::string& to, std::optional<float> fade) {
        seen.push_back({from, to, fade});
      });
  director().runWithScene(Scene::create("A"));
  director().replaceScene(Scene::create("Dropped"));
  director().replaceScene(Scene::create("B"));
  frame();
  director().replaceSceneWithFade(Scene::create("C"), 0.5f);
  // Two so far: the first scene, reported with an empty name to come from, and B.
  EXPECT_EQ(seen.size(), 2u) << "reported when applied, not when asked";
  frame();
  EXPECT_EQ(seen, (std::vector<Seen>{
                      {"", "A", std::nullopt}, {"A", "B", std::nullopt}, {"B", "C", 0.5f}}));
}

TEST_F(Scenes, PauseFreezesTheFadeButAReplacementIsStillApplied) {
  director().runWithScene(probedScene("A"));
  director().pause();
  director().replaceSceneWithFade(probedScene("B"), 0.5f);
  advance(3);
  EXPECT_EQ(runningName(), "B");
  EXPECT_TRUE(director().isInTransition()) << "a paused fade keeps its remaining time";
  director().resume();
  // The fade kept its whole 0.5 s through the three paused seconds: 0.4 s leaves it running and
  // 0.6 s in all ends it.
  advance(0.4);
  EXPECT_TRUE(director().isInTransition());
  advance(0.2);
  EXPECT_FALSE(director().isInTransition());
}

TEST_F(Scenes, PauseAndResumeAreIdempotent) {
  Ticker* clock = tickerIn(*runNewScene());
  clock->schedule(&Ticker::tick, 1);
  director().resume();  // not paused: nothing changes
  EXPECT_FALSE(director().isPaused());
  director().pause();
  director().pause();
  EXPECT_TRUE(director().isPaused());
  step(5);
  director().resume();
  EXPECT_FALSE(director().isPaused());
  // One tick proves two things: a single resume undoes both pauses, and the five paused seconds
  // did not count towards the timer.
  step(1);
  EXPECT_EQ(clock->ticks.size(), 1u);
}

TEST_F(Scenes, VirtualTimeAndFramesCountPausedFramesToo) {
  runNewScene();
  step(0.5);
  director().pause();
  step(0.25);
  step(0.125);
  EXPECT_EQ(director().now(), seconds(0.875));
  EXPECT_EQ(director().frameCount(), 3u);
}

TEST_F(Scenes, EndAsksTheHostToQuit) {
  runNewScene();
  EXPECT_FALSE(director().hasEnded());
  director().end();
  EXPECT_TRUE(director().hasEnded());
}

TEST_F(Scenes, ARequestWithoutASceneIsLoggedAndChangesNothing) {
  director().runWithScene(probedScene("A"));
  director().replaceScene(nullptr);
  director().replaceSceneWithFade(nullptr, 1);
  frame();
  EXPECT_EQ(runningName(), "A");
  EXPECT_FALSE(director().isInTransition());
  // One line for each refused request; the assertion stops the test before a missing line is
  // indexed.
  ASSERT_EQ(logLines().size(), 2u);
  EXPECT_EQ(logLines()[0], "director: replaceScene without a scene, ignored");
}

TEST_F(Scenes, RunWithSceneWhileOneRunsIsAnOrdinaryReplacement) {
  director().runWithScene(probedScene("A"));
  director().runWithScene(probedScene("B"));
  EXPECT_EQ(runningName(), "A");
  frame();
  EXPECT_EQ(runningName(), "B");
}

}  // namespace
}  // namespace engine_test
