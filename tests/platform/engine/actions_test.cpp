/*
 * Pins down when actions advance, what they write to their node and when they stop counting. Tests
 * give a node an action, move time on by exact steps and compare the node's values with
 * hand-computed ones. Starting an action just registers it; the next frame captures no new start
 * but takes the first step, and timers run after the actions of a frame. Later tests cover
 * nesting, stopping from within a step, scenes that are not running, pausing and cloning.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/engine/actions.h"
#include "platform/engine/sprite.h"
#include "test_nodes.h"

namespace engine_test {
namespace {

using engine::MoveTo;
using engine::Point;
using engine::ScaleTo;
using engine::Sequence;

class Actions : public EngineTest {
 protected:
  // The scene owns the node, so the plain pointer is good for as long as that scene lives.
  engine::Node* runningNode() { return runNewScene()->addChild(std::make_unique<engine::Node>()); }
};

TEST_F(Actions, StartValuesAreCapturedWhenRunAndTheFirstStepIsNextFrame) {
  engine::Node* node = runningNode();
  node->runAction(MoveTo::create(1, {100, 0}));
  node->setPosition(50, 0);  // moved after the run: the action still starts from 0
  EXPECT_EQ(node->position(), (Point{50, 0})) << "nothing happens before the next frame";
  step(0.25);
  // A quarter of the way from 0 to 100 is 25. Had the start been taken at the first step, it would
  // be 50 + 0.25 * 50 = 62.5.
  EXPECT_EQ(node->position(), (Point{25, 0}));
}

TEST_F(Actions, AnActionStartedByATimerIsFirstSteppedInTheNextFrame) {
  struct Starter : engine::Node {
    void go(float) { runAction(MoveTo::create(0.4f, {40, 0})); }
  };
  auto* node = runNewScene()->addChild(std::make_unique<Starter>());
  node->scheduleOnce(&Starter::go, 0.1f);
  step(0.1);  // the timer runs after this frame's actions
  EXPECT_EQ(node->position(), (Point{0, 0}));
  step(0.1);
  // The first step counts the frame's full time: 0.1 of 0.4 seconds towards 40 gives 10.
  EXPECT_EQ(node->position(), (Point{10, 0}));
}

TEST_F(Actions, OnOneNodeTheLastStartedWritesLast) {
  engine::Node* node = runningNode();
  node->runAction(MoveTo::create(1, {100, 0}));
  node->runAction(MoveTo::create(1, {0, 100}));
  step(0.5);
  // Both actions write the whole position, first (50, 0) and then (0, 50), so the later one wins
  // instead of the two adding up. Both still count as running.
  EXPECT_EQ(node->position(), (Point{0, 50}));
  EXPECT_EQ(node->numberOfRunningActions(), 2);
}

TEST_F(Actions, AFinishedActionKeepsItsEndValuesAndStopsCounting) {
  engine::Node* node = runningNode();
  node->runAction(ScaleTo::create(0.5f, 3));
  step(0.3);
  EXPECT_EQ(node->numberOfRunningActions(), 1);
  // Total time is now 0.6 of 0.5 seconds. Progress stops at the end, so the scale is 3 and not 1 +
  // 1.2 * 2 = 3.4.
  step(0.3);
  EXPECT_FLOAT_EQ(node->scale(), 3);
  EXPECT_EQ(node->numberOfRunningActions(), 0);
  node->setScale(1);  // a finished action writes nothing any more
  step(0.3);
  EXPECT_FLOAT_EQ(node->scale(), 1);
}

TEST_F(Actions, AZeroLengthActionCompletesOnItsFirstUpdate) {
  engine::Node* node = runningNode();
  node->setOpacity(200);
  node->runAction(engine::FadeOut::create(0));
  node->runAction(MoveTo::create(0, {7, 7}));
  EXPECT_EQ(node->numberOfRunningActions(), 2) << "not done before its first update";
  EXPECT_EQ(node->opacity(), 200);
  // One frame is enough for both: an action without length goes straight to its end values.
  frame();
  EXPECT_EQ(node->opacity(), 0);
  EXPECT_EQ(node->position(), (Point{7, 7}));
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Actions, FadeOutGoesFromTheCurrentOpacityToZero) {
  engine::Node* node = runningNode();
  node->setOpacity(200);
  node->runAction(engine::FadeOut::create(1));
  step(0.25);
  // Three quarters of the starting 200 are left. Fading from full opacity would give about 191.
  EXPECT_EQ(node->opacity(), 150);
}

TEST_F(Actions, SequenceStartsEachStepFromTheNodesValuesAtThatMoment) {
  engine::Node* node = runningNode();
  node->runAction(Sequence::of(ScaleTo::create(0.5f, 2), MoveTo::create(0.5f, {100, 0})));
  step(0.25);
  node->setPosition(40, 0);  // while the first step runs
  step(0.25);
  EXPECT_EQ(node->position(), (Point{40, 0}));
  // The move began at 0.5 seconds from the 40 set meanwhile, and is half done: 40 + 0.5 * 60 = 70.
  // A start captured when the sequence was run would give 50.
  step(0.25);
  EXPECT_EQ(node->position(), (Point{70, 0}));
}

TEST_F(Actions, SequenceCarriesOvershootIntoTheNextStep) {
  engine::Node* node = runningNode();
  node->runAction(Sequence::of(MoveTo::create(0.3f, {30, 0}), MoveTo::create(0.3f, {30, 30}),
                               MoveTo::create(0, {-1, -1}), MoveTo::create(0.3f, {0, 0})));
  // The first move uses 0.3 of the 0.4 seconds and hands on 0.1, a third of the second move: y is
  // 30 / 3 = 10. Dropping the rest would leave y at 0 and make long sequences lag.
  step(0.4);
  EXPECT_FLOAT_EQ(node->position().x, 30);
  EXPECT_NEAR(node->position().y, 10, 1e-4);
  step(0.2);  // second step ends exactly; the zero-length third completes in the same update
  EXPECT_EQ(node->position(), (Point{-1, -1}));
  step(0.3);
  EXPECT_EQ(node->position(), (Point{0, 0}));
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Actions, RepeatForeverRestartsAndCarriesTimeAcrossRestarts) {
  engine::Node* node = runningNode();
  node->runAction(engine::RepeatForever::create(
      Sequence::of(MoveTo::create(0.5f, {100, 0}), MoveTo::create(0.5f, {0, 0}))));
  step(1.25);  // one whole round and a quarter into the next
  // A round lasts 1 second, so 0.25 seconds remain, half of the first move.
  EXPECT_NEAR(node->position().x, 50, 1e-3);
  step(10);
  EXPECT_EQ(node->numberOfRunningActions(), 1) << "never done";
}

TEST_F(Actions, RepeatForeverOfAZeroLengthActionDoesNotSpinWithinOneUpdate) {
  // A custom zero-length action that counts how often it ran.
  struct Counter : engine::IntervalAction {
    // Holds a reference, so runs of a clone are counted in the same variable, which must outlive
    // the action.
    explicit Counter(int& runs) : IntervalAction(0), runs_(runs) {}
    void apply(float) override { ++runs_; }
    std::unique_ptr<engine::Action> clone() const override {
      return std::make_unique<Counter>(runs_);
    }
    std::string describe() const override { return "counter"; }
    int& runs_;
  };
  int runs = 0;
  engine::Node* node = runningNode();
  node->runAction(engine::RepeatForever::create(std::make_unique<Counter>(runs)));
  frames(5);
  // One run per update. A zero-length action uses up no time, so restarting it for as long as time
  // is left would never come to an end.
  EXPECT_EQ(runs, 5);
}

TEST_F(Actions, AnimateShowsEachFrameForItsDelayAndKeepsTheLast) {
  auto* sprite = runNewScene()->addChild(engine::Sprite::create("Walk_0.png"));
  auto animate = engine::Animate::create({"Walk_1.png", "Walk_2.png", "Walk_3.png"}, 0.1f);
  EXPECT_EQ(animate->duration(), seconds(0.3));
  // The node takes over the action; the returned pointer only observes it. No frame is chosen
  // before the first update, hence -1.
  engine::Animate* running = static_cast<engine::Animate*>(sprite->runAction(std::move(animate)));
  EXPECT_EQ(running->currentFrame(), -1);

  struct Expect {
    double stepSeconds;
    int frame;
    const char* picture;
  };
  // The times add up to 0.01, 0.09, 0.10, 0.25, 0.29 and 1.29 seconds. A frame gives way exactly
  // at its end, so 0.10 already shows the second picture, and the last picture stays after the
  // action is over.
  const Expect steps[] = {{0.01, 0, "Walk_1.png"}, {0.08, 0, "Walk_1.png"}, {0.01, 1, "Walk_2.png"},
                          {0.15, 2, "Walk_3.png"}, {0.04, 2, "Walk_3.png"}, {1.0, 2, "Walk_3.png"}};
  double elapsed = 0;
  for (const Expect& e : steps) {
    step(e.stepSeconds);
    elapsed += e.stepSeconds;
    if (elapsed < 0.3) {  // the pointer is valid only while the action runs
      EXPECT_EQ(running->currentFrame(), e.frame) << "at " << elapsed;
    }
    EXPECT_EQ(sprite->pictureName(), e.picture) << "at " << elapsed;
  }
  EXPECT_EQ(sprite->numberOfRunningActions(), 0);
}

TEST_F(Actions, StoppingActionsFromInsideAStepIsSafe) {
  struct Stopper : engine::IntervalAction {
    Stopper() : IntervalAction(engine::toMicros(1)) {}
    // Removes the node's actions, this one included, while the engine is still stepping it.
    void apply(float) override { target()->stopAllActions(); }
    std::unique_ptr<engine::Action> clone() const override { return std::make_unique<Stopper>(); }
    std::string describe() const override { return "stopper"; }
  };
  engine::Node* node = runningNode();
  engine::Node* other = node->parent()->addChild(std::make_unique<engine::Node>());
  node->runAction(std::make_unique<Stopper>());
  node->runAction(MoveTo::create(1, {100, 0}));  // stopped before its turn in the same frame
  other->runAction(MoveTo::create(1, {100, 0}));
  step(0.5);
  EXPECT_EQ(node->numberOfRunningActions(), 0);
  EXPECT_EQ(node->position(), (Point{0, 0}));
  // The other node's action comes later in the same frame and still gets its full step, so
  // stopping one node's actions does not cut the round short.
  EXPECT_EQ(other->position(), (Point{50, 0}));
}

TEST_F(Actions, ActionsOfASceneThatHasNotEnteredStayFrozen) {
  runNewScene("First");
  auto later = engine::Scene::create("Later");
  engine::Node* node = later->addChild(std::make_unique<engine::Node>());
  node->runAction(MoveTo::create(1, {100, 0}));
  // Time passes for the running scene, but this node's scene has not entered, so the two seconds
  // leave its action untouched.
  advance(2);
  EXPECT_EQ(node->position(), (Point{0, 0}));
  director().replaceScene(std::move(later));
  frame();  // applies the replacement and takes the first step
  step(0.5);
  // The half second gives 50 and the frame before it a little more, so the exact value depends on
  // the length of a frame.
  EXPECT_GT(node->position().x, 50);
  EXPECT_LT(node->position().x, 52);
}

TEST_F(Actions, PauseFreezesActionsAndKeepsTheirRemainingTime) {
  engine::Node* node = runningNode();
  node->runAction(MoveTo::create(1, {100, 0}));
  step(0.25);
  director().pause();
  // These three seconds are not made up later: after resuming, 0.25 + 0.25 seconds give 50, not
  // the end value.
  step(3);
  EXPECT_EQ(node->position(), (Point{25, 0}));
  director().resume();
  step(0.25);
  EXPECT_EQ(node->position(), (Point{50, 0}));
}

TEST_F(Actions, ACloneRunsOnItsOwnFromItsNewTarget) {
  engine::Node* a = runningNode();
  engine::Node* b = a->parent()->addChild(std::make_unique<engine::Node>());
  b->setPosition(100, 100);
  auto original = Sequence::of(MoveTo::create(0.5f, {0, 100}), ScaleTo::create(0.5f, 2));
  // The clone has to be made before the original is moved away. Each takes its start from its own
  // node: b goes from x 100 to 0, a from y 0 to 100.
  b->runAction(original->clone());
  a->runAction(std::move(original));
  step(0.25);
  EXPECT_EQ(a->position(), (Point{0, 50}));
  EXPECT_EQ(b->position(), (Point{50, 100}));
}

}  // namespace
}  // namespace engine_test
