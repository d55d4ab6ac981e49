/*
 * Lets a seeded random player loose on a small probe screen and checks what it does: the same seed
 * gives the same events, positions stay within the design space, aimed taps hit reachable buttons,
 * and play stops when the engine ends. Each fixture test first calls runProbe() to put up the
 * screen, then steers the player through its seed and event weights. A button that counts its
 * presses shows whether the taps landed.
 */
#include "tests/harness/monkey.h"

#include <gtest/gtest.h>

#include "tests/harness/game_test.h"
#include "tests/platform/host/probe_app.h"

namespace {

using harness::MonkeyEvent;

// The probe screen with one button, so aimed taps have something to hit.
class MonkeyTest : public harness::GameTest {
 protected:
  void runProbe() {
    ctx();  // pictures load through the context
    auto scene = host_test::makeProbeScene("Probe", record_);
    auto menu = engine::Menu::create();
    auto* item = menu->addItem(engine::MenuItem::create("Play.png", "Play.png",
                                                        [this](engine::MenuItem*) { ++presses_; }));
    item->setPosition(700, 500);
    // The menu must be attached before the scene is moved into runScene(), because the local
    // pointer is empty afterwards.
    scene->children().front()->addChild(std::move(menu));
    runScene(std::move(scene));
    frame();
  }

  // Plays up to the given number of events and returns them as text, so that two runs can be
  // compared as plain lists. The list is shorter if the engine ends on the way.
  std::vector<std::string> play(harness::MonkeyOptions options, int events) {
    std::vector<std::string> seen;
    harness::Monkey monkey(*this, options);
    monkey.run(events, [&seen](const MonkeyEvent& event, int) {
      seen.push_back(harness::describe(event));
    });
    return seen;
  }

  std::shared_ptr<host_test::ProbeRecord> record_ = std::make_shared<host_test::ProbeRecord>();
  int presses_ = 0;
};

harness::MonkeyOptions withoutBack(std::uint64_t seed) {
  harness::MonkeyOptions options;
  options.seed = seed;
  options.weights.back = 0;  // the probe ends the engine on Back
  options.maxWait = 0.1;
  return options;
}

TEST_F(MonkeyTest, TheSameSeedPlaysTheSameEvents) {
  runProbe();
  const auto first = play(withoutBack(42), 300);
  // Starts on the screen as the first run left it, so the comparison also requires that nothing
  // left over from that run changes the choice of events.
  const auto again = play(withoutBack(42), 300);
  const auto other = play(withoutBack(43), 300);
  EXPECT_EQ(first.size(), 300u);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

TEST_F(MonkeyTest, EventsStayInTheDesignSpaceAndBackgroundIsAlwaysFollowedByForeground) {
  runProbe();
  harness::MonkeyOptions options = withoutBack(7);
  // Raised so that the follow-up rule is really exercised; the count after the run guards against
  // passing without having seen enough backgrounds.
  options.weights.background = 20;
  harness::Monkey monkey(*this, options);
  MonkeyEvent previous;
  int backgrounds = 0;
  monkey.run(2000, [&](const MonkeyEvent& event, int) {
    const auto inside = [](engine::Point p) {
      return p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768;
    };
    if (event.kind == MonkeyEvent::Kind::Tap || event.kind == MonkeyEvent::Kind::Drag) {
      EXPECT_TRUE(inside(event.from)) << harness::describe(event);
    }
    if (event.kind == MonkeyEvent::Kind::Drag) {
      EXPECT_TRUE(inside(event.to)) << harness::describe(event);
    }
    // Each background is judged when the next event arrives, so one that came as the very last
    // event would go unchecked.
    if (previous.kind == MonkeyEvent::Kind::Background) {
      EXPECT_EQ(event.kind, MonkeyEvent::Kind::Foreground) << monkey.recentEvents();
      ++backgrounds;
    }
    previous = event;
  });
  EXPECT_GT(backgrounds, 10);
}

TEST_F(MonkeyTest, AimedTapsReachTheScreensButtons) {
  runProbe();
  harness::MonkeyOptions options = withoutBack(3);
  options.aimedTaps = 1;
  // With tap as the only weight above zero and every tap aimed, 200 events must give exactly 200
  // presses; one miss shows in the count.
  options.weights = {.tap = 1, .drag = 0, .wait = 0, .back = 0, .background = 0};
  play(options, 200);
  // The button is the only thing to aim at (its own pictures are not separate targets).
  EXPECT_EQ(presses_, 200);
}

TEST_F(MonkeyTest, AimedTapsSkipWhatIsParkedOutsideTheWindow) {
  runProbe();
  // Screens park what they do not show at (10000, 10000): visible, but out of every finger's reach.
  engine::Node* layer = scene()->children().front().get();
  auto parked = engine::Menu::create();
  // This item has no callback that counts, so any tap aimed at it would leave the total below 200.
  parked->addItem(engine::MenuItem::create("More.png", "More.png"))->setPosition(10000, 10000);
  layer->addChild(std::move(parked));
  layer->addChild(engine::Sprite::create("Arrow.png"))->setPosition(10000, 10000);
  harness::MonkeyOptions options = withoutBack(5);
  options.aimedTaps = 1;
  options.weights = {.tap = 1, .drag = 0, .wait = 0, .back = 0, .background = 0};
  play(options, 200);
  EXPECT_EQ(presses_, 200) << "every aimed tap lands on the one button inside the window";
}

TEST_F(MonkeyTest, StopsWhenTheGameEndsTheEngine) {
  runProbe();
  harness::MonkeyOptions options;
  // Waits and Backs are equally likely, so 2000 events without a single Back are practically
  // impossible, and the run must end early.
  options.weights = {.tap = 0, .drag = 0, .wait = 1, .back = 1, .background = 0};
  harness::Monkey monkey(*this, options);
  const int played = monkey.run(2000);
  EXPECT_LT(played, 2000);
  EXPECT_TRUE(ctx().director().hasEnded());
  EXPECT_NE(monkey.recentEvents().find("back\n"), std::string::npos);
}

TEST(MonkeyRandom, SplitMixIsDeterministicAndStaysInRange) {
  harness::SplitMix64 a(1);
  harness::SplitMix64 b(1);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(a.next(), b.next());
    EXPECT_LT(a.below(7), 7u);
    // The result is dropped, but the draw is needed: each call moves the generator on, and b must
    // take the same steps as a for the next comparison to hold.
    b.below(7);
    const double x = a.between(-2, 3);
    b.between(-2, 3);
    EXPECT_GE(x, -2);
    EXPECT_LE(x, 3);
  }
}

}  // namespace
