/*
 * Picks random events by weight, plays them through the test fixture and remembers the latest for
 * failure messages. All choices draw from one seeded generator, so the number and order of draws
 * decide what a seed replays; adding or moving a draw changes every later event. Aimed taps also
 * depend on what the running scene shows at that moment.
 */
#include "tests/harness/monkey.h"

#include <cstdio>

#include "platform/engine/scene_walk.h"
#include "platform/host/design_space.h"
#include "tests/harness/game_test.h"

namespace harness {

namespace {

constexpr std::size_t kRecentEvents = 20;

// Two decimals without trailing zeros: 0.75 stays, 1.50 becomes "1.5" and 100.00 becomes "100".
// The point always printed stops the stripping before it reaches the whole part.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

std::uint64_t SplitMix64::next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

std::uint64_t SplitMix64::below(std::uint64_t n) {
  return next() % n;
}

double SplitMix64::between(double low, double high) {
  // The top 53 bits fill a double's precision exactly, so unit runs from 0 up to but not including
  // 1.
  const double unit = static_cast<double>(next() >> 11) / static_cast<double>(1ull << 53);
  return low + (high - low) * unit;
}

std::string describe(const MonkeyEvent& event) {
  using Kind = MonkeyEvent::Kind;
  const std::string at = number(event.from.x) + " " + number(event.from.y);
  switch (event.kind) {
    case Kind::Tap:
      return "tap " + at;
    case Kind::Drag:
      return "drag " + at + " " + number(event.to.x) + " " + number(event.to.y) + " " +
             std::to_string(event.steps);
    case Kind::Wait:
      return "wait " + number(event.seconds);
    case Kind::Back:
      return "back";
    case Kind::Background:
      return "background";
    case Kind::Foreground:
      return "foreground";
  }
  return "?";
}

Monkey::Monkey(GameTest& test, MonkeyOptions options)
    : test_(test), options_(options), random_(options.seed) {}

engine::Point Monkey::anyPoint() {
  // Braces evaluate left to right, so x is always drawn before y and a seed gives the same point
  // with any compiler.
  return {static_cast<float>(random_.between(0, engine::kDesignSize.width)),
          static_cast<float>(random_.between(0, engine::kDesignSize.height))};
}

engine::Point Monkey::aimedPoint() {
  engine::Scene* scene = test_.scene();
  if (!scene) return anyPoint();
  // Screens park what they do not show far outside the window; no finger reaches it there.
  const engine::Rect window{{0, 0}, engine::kDesignSize};
  std::vector<engine::Point> targets;
  engine::forEachInDrawOrder(*scene, [this, &window, &targets](engine::Node& node) {
    // A sprite directly under a menu item is that item's own picture; leaving it out keeps the
    // item from counting twice.
    const bool tappable =
        dynamic_cast<engine::MenuItem*>(&node) ||
        (dynamic_cast<engine::Sprite*>(&node) && !dynamic_cast<engine::MenuItem*>(node.parent()));
    if (!tappable || !node.isVisibleInTree()) return;
    const engine::Point centre = test_.designPosition(node);
    if (window.contains(centre)) targets.push_back(centre);
  });
  if (targets.empty()) return anyPoint();
  return targets[random_.below(targets.size())];
}

engine::Point Monkey::tapPoint() {
  // The draw is always below 1, so a share of 1 aims every time and a share of 0 never does.
  return random_.between(0, 1) < options_.aimedTaps ? aimedPoint() : anyPoint();
}

MonkeyEvent Monkey::pick() {
  using Kind = MonkeyEvent::Kind;
  MonkeyEvent event;
  // Coming back is the only event possible in the background, and it uses up no random draw.
  if (inBackground_) {
    event.kind = Kind::Foreground;
    return event;
  }
  const MonkeyWeights& w = options_.weights;
  const std::pair<Kind, int> table[] = {{Kind::Tap, w.tap},
                                        {Kind::Drag, w.drag},
                                        {Kind::Wait, w.wait},
                                        {Kind::Back, w.back},
                                        {Kind::Background, w.background}};
  int total = 0;
  for (const auto& entry : table) total += std::max(entry.second, 0);
  // With no positive weight the event stays a wait of one frame, and below() is not asked for a
  // number under zero.
  if (total <= 0) {
    event.seconds = 1.0 / 60;
    return event;
  }
  // The default weights add up to 92. A roll of 62 less 50 for tap leaves 12, less 10 for drag
  // leaves 2, and less 25 for wait falls below zero, so it is a wait.
  auto roll = static_cast<int>(random_.below(static_cast<std::uint64_t>(total)));
  for (const auto& entry : table) {
    roll -= std::max(entry.second, 0);
    if (roll < 0) {
      event.kind = entry.first;
      break;
    }
  }
  switch (event.kind) {
    case Kind::Tap:
      event.from = tapPoint();
      break;
    case Kind::Drag:
      event.from = tapPoint();
      event.to = anyPoint();
      event.steps = 1 + static_cast<int>(random_.below(12));
      break;
    case Kind::Wait:
      event.seconds = random_.between(1.0 / 60, options_.maxWait);
      break;
    default:
      break;
  }
  return event;
}

void Monkey::play(const MonkeyEvent& event) {
  using Kind = MonkeyEvent::Kind;
  switch (event.kind) {
    case Kind::Tap:
      test_.tap(event.from.x, event.from.y);
      break;
    case Kind::Drag:
      test_.drag(event.from.x, event.from.y, event.to.x, event.to.y, event.steps);
      break;
    case Kind::Wait:
      test_.advance(event.seconds);
      break;
    case Kind::Back:
      test_.back();
      // Back and Foreground play a frame here so that the game has moved on before the check looks
      // at it; Background plays none.
      test_.frame();
      break;
    case Kind::Background:
      test_.background();
      inBackground_ = true;
      break;
    case Kind::Foreground:
      test_.foreground();
      inBackground_ = false;
      test_.frame();
      break;
  }
}

int Monkey::run(int events, const Check& check) {
  int played = 0;
  while (played < events) {
    // Asked before each pick, so an event that ends the game or fails the test is still counted
    // and is the last one played.
    if (test_.ctx().director().hasEnded() || ::testing::Test::HasFatalFailure()) break;
    const MonkeyEvent event = pick();
    // Recorded before it is played, so a failure during the event or its check finds it at the end
    // of recentEvents().
    recent_.push_back(event);
    if (recent_.size() > kRecentEvents) recent_.pop_front();
    play(event);
    if (check) check(event, played);
    ++played;
  }
  return played;
}

std::string Monkey::recentEvents() const {
  std::string text;
  for (const MonkeyEvent& event : recent_) text += describe(event) + "\n";
  return text;
}

}  // namespace harness
