#include <gtest/gtest.h>

#include <functional>

#include "engine_fixture.h"
#include "platform/engine/director_impl.h"
#include "test_nodes.h"

namespace engine_test {
namespace {

using engine::Micros;
using Times = std::vector<Micros>;

class Timers : public EngineTest {
 protected:
  Ticker* addTicker(engine::Node& parent) { return parent.addChild(std::make_unique<Ticker>()); }
  Ticker* runningTicker() { return addTicker(*runNewScene()); }
};

TEST_F(Timers, ASecondClockFiresOnTheSecondWithSixtiethFrames) {
  Ticker* clock = runningTicker();
  clock->schedule(&Ticker::tick, 1.0f);
  advance(3.5);
  EXPECT_EQ(clock->ticks, (Times{seconds(1), seconds(2), seconds(3)}));
}

TEST_F(Timers, ARepeatingTimerKeepsTheRemainderAcrossUnevenFrames) {
  Ticker* clock = runningTicker();
  clock->schedule(&Ticker::tick, 1.0f);
  for (int i = 0; i < 10; ++i) step(0.3);
  // Late by 0.2 s at the first run, the next is due 0.8 s later, not a whole second.
  EXPECT_EQ(clock->ticks, (Times{seconds(1.2), seconds(2.1), seconds(3.0)}));
}

TEST_F(Timers, FirstRunIsOneIntervalAfterScheduling) {
  Ticker* ticker = runningTicker();
  step(0.3);
  ticker->schedule(&Ticker::tick, 0.5f);
  for (int i = 0; i < 10; ++i) step(0.1);
  EXPECT_EQ(ticker->ticks, (Times{seconds(0.8), seconds(1.3)}));
}

TEST_F(Timers, ALongFrameFiresOncePerIntervalThatPassed) {
  Ticker* ticker = runningTicker();
  ticker->schedule(&Ticker::tick, 0.1f);
  step(0.35);
  EXPECT_EQ(ticker->ticks.size(), 3u) << "catch-up within one frame";
  step(0.05);  // the remainder was kept: 0.4 s is due now
  EXPECT_EQ(ticker->ticks.size(), 4u);
}

TEST_F(Timers, RepeatCountsTheRunsAfterTheFirst) {
  struct Case {
    unsigned repeat;
    std::size_t runs;
  };
  engine::Scene* scene = runNewScene();
  for (const Case c : {Case{0, 1}, Case{2, 3}, Case{engine::kRepeatForever, 10}}) {
    Ticker* ticker = addTicker(*scene);
    ticker->schedule(&Ticker::tick, 0.1f, c.repeat);
    for (int i = 0; i < 10; ++i) step(0.1);
    EXPECT_EQ(ticker->ticks.size(), c.runs) << "repeat " << c.repeat;
    EXPECT_EQ(ticker->isScheduled(&Ticker::tick), c.runs == 10);
    ticker->unscheduleAllCallbacks();
  }
}

TEST_F(Timers, ReschedulingKeepsTheCountdownAndUpdatesIntervalAndRepeat) {
  Ticker* ticker = runningTicker();
  ticker->schedule(&Ticker::tick, 1.0f);
  for (int i = 0; i < 6; ++i) step(0.1);
  ticker->schedule(&Ticker::tick, 2.0f, 1);  // due at 1.0 still, then every 2 s, twice in all
  for (int i = 0; i < 60; ++i) step(0.1);
  EXPECT_EQ(ticker->ticks, (Times{seconds(1), seconds(3)}));
}

TEST_F(Timers, TimersDueInOneFrameRunInSchedulingOrder) {
  engine::Scene* scene = runNewScene();
  // Due earliest-last and drawn in yet another order: only the scheduling order may decide.
  Events calls;
  struct Recorder : engine::Node {
    Events* calls = nullptr;
    std::string name;
    void run(float) { calls->push_back(name); }
  };
  std::vector<Recorder*> recorders;
  for (const char* name : {"c", "a", "b"}) {
    auto r = std::make_unique<Recorder>();
    r->calls = &calls;
    r->name = name;
    recorders.push_back(scene->addChild(std::move(r), name[0] == 'a' ? -1 : 1));
  }
  recorders[1]->schedule(&Recorder::run, 0.4f);   // a
  recorders[2]->schedule(&Recorder::run, 0.3f);   // b
  recorders[0]->schedule(&Recorder::run, 0.35f);  // c
  step(0.45);
  EXPECT_EQ(calls, (Events{"a", "b", "c"}));
  for (Recorder* r : recorders) r->unscheduleAllCallbacks();
}

TEST_F(Timers, TheSameCallbackOnTwoNodesIsTwoTimersAndEachGoesWithItsNode) {
  engine::Scene* scene = runNewScene();
  Ticker* kept = addTicker(*scene);
  auto doomed = std::make_unique<Ticker>();
  doomed->schedule(&Ticker::tick, 0.5f);
  kept->schedule(&Ticker::tick, 1.0f);
  doomed.reset();
  // A node made now may take the destroyed one's address: it must not inherit its timer.
  auto fresh = std::make_unique<Ticker>();
  EXPECT_FALSE(fresh->isScheduled(&Ticker::tick));
  fresh->schedule(&Ticker::tock, 0.5f);
  EXPECT_FALSE(fresh->isScheduled(&Ticker::tick));
  EXPECT_TRUE(kept->isScheduled(&Ticker::tick));
  EXPECT_EQ(director().impl().scheduler.size(), 2u);

  kept->unschedule(&Ticker::tick);
  kept->schedule(&Ticker::tick, 0.25f);  // a new timer, counting from now
  step(0.25);
  EXPECT_EQ(kept->ticks, (Times{seconds(0.25)}));
}

// A node whose callbacks change the timers while the scheduler runs them.
class Meddler : public engine::Node {
 public:
  std::function<void(Meddler&)> onFirst;
  int firsts = 0, seconds_ = 0, thirds = 0;
  void first(float) {
    ++firsts;
    if (onFirst) onFirst(*this);
  }
  void second(float) { ++seconds_; }
  void third(float) { ++thirds; }
};

TEST_F(Timers, CallbacksMayUnscheduleThemselvesAndOthers) {
  Meddler* m = runNewScene()->addChild(std::make_unique<Meddler>());
  m->onFirst = [](Meddler& self) {
    self.unschedule(&Meddler::first);
    self.unschedule(&Meddler::second);  // due in this very frame, after this one
  };
  m->schedule(&Meddler::first, 0.1f);
  m->schedule(&Meddler::second, 0.1f);
  m->schedule(&Meddler::third, 0.1f);
  step(0.35);  // three intervals: only one run of first, none of second
  step(0.1);
  EXPECT_EQ(m->firsts, 1);
  EXPECT_EQ(m->seconds_, 0);
  EXPECT_EQ(m->thirds, 4);
  EXPECT_FALSE(m->isScheduled(&Meddler::first));
}

TEST_F(Timers, CallbacksMayScheduleAndTheNewTimerWaitsOneInterval) {
  Meddler* m = runNewScene()->addChild(std::make_unique<Meddler>());
  m->onFirst = [](Meddler& self) { self.schedule(&Meddler::second, 0.2f); };
  m->scheduleOnce(&Meddler::first, 0.1f);
  step(0.5);  // first runs; the new timer must not be stepped with this frame's time
  EXPECT_EQ(m->firsts, 1);
  EXPECT_EQ(m->seconds_, 0);
  step(0.1);
  EXPECT_EQ(m->seconds_, 0);
  step(0.1);
  EXPECT_EQ(m->seconds_, 1);
}

TEST_F(Timers, AOneShotMayScheduleItselfAgainFromItsCallback) {
  Meddler* m = runNewScene()->addChild(std::make_unique<Meddler>());
  m->onFirst = [](Meddler& self) {
    if (self.firsts < 3) self.scheduleOnce(&Meddler::first, 0.1f);
  };
  m->scheduleOnce(&Meddler::first, 0.1f);
  for (int i = 0; i < 10; ++i) step(0.1);
  EXPECT_EQ(m->firsts, 3);
}

TEST_F(Timers, TimersOfASceneThatHasNotEnteredStayFrozen) {
  auto scene = engine::Scene::create("Later");
  Ticker* ticker = addTicker(*scene);
  ticker->schedule(&Ticker::tick, 1.0f);
  runNewScene("First");
  advance(2);
  EXPECT_TRUE(ticker->ticks.empty());
  director().replaceScene(std::move(scene));
  const Micros entered = director().now();
  advance(1.5);
  ASSERT_EQ(ticker->ticks.size(), 1u);
  // Entered at the first frame after the request; a full second of countdown was left.
  EXPECT_GE(ticker->ticks[0] - entered, seconds(1));
  EXPECT_LE(ticker->ticks[0] - entered, seconds(1) + seconds(1.0 / 60) + 1);
}

TEST_F(Timers, PauseFreezesTimersAndKeepsTheirRemainingTime) {
  Ticker* ticker = runningTicker();
  ticker->schedule(&Ticker::tick, 1.0f);
  step(0.6);
  director().pause();
  step(5);
  EXPECT_TRUE(ticker->ticks.empty());
  director().resume();
  step(0.3);
  EXPECT_TRUE(ticker->ticks.empty());
  step(0.1);
  EXPECT_EQ(ticker->ticks, (Times{seconds(6.0)}));
}

TEST_F(Timers, AZeroIntervalRunsOncePerFrame) {
  Ticker* ticker = runningTicker();
  ticker->schedule(&Ticker::tick, 0.0f);
  step(0.5);
  step(0.5);
  frames(3);
  EXPECT_EQ(ticker->ticks.size(), 5u);
}

}  // namespace
}  // namespace engine_test
