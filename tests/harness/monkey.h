#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/geometry/geometry.h"

namespace harness {

class GameTest;

// A small seeded generator of our own, so a failing monkey run replays exactly from its seed on
// every platform and library (std::rand and the standard distributions differ between them).
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // Uniform in [0, n); n > 0.
  std::uint64_t below(std::uint64_t n);
  // Uniform in [low, high].
  double between(double low, double high);

 private:
  std::uint64_t state_;
};

struct MonkeyEvent {
  enum class Kind { Tap, Drag, Wait, Back, Background, Foreground };
  Kind kind = Kind::Wait;
  engine::Point from;  // design units (Tap, Drag)
  engine::Point to;    // design units (Drag)
  int steps = 0;       // Drag
  double seconds = 0;  // Wait
};
// "tap 512 270", "drag 10 20 300 400 5", "wait 0.75", "back", ... (the script's words, so a failing
// run's tail can be pasted into a script for the headless runner).
std::string describe(const MonkeyEvent& event);

// How often each kind is picked, relative to the others (0 leaves it out). Background is always
// followed by Foreground, as on a device.
struct MonkeyWeights {
  int tap = 50;
  int drag = 10;
  int wait = 25;
  int back = 5;
  int background = 2;
};

struct MonkeyOptions {
  std::uint64_t seed = 1;
  MonkeyWeights weights;
  double maxWait = 1.5;  // seconds
  // Share of taps aimed at the centre of a visible sprite or menu item of the running scene that
  // lies inside the window (the rest land anywhere in the design space), so the monkey gets past
  // the first screen.
  double aimedTaps = 0.6;
};

// Random input on whatever screen is running, with a check after every event.
class Monkey {
 public:
  // Gets the event just played and its index; may use the test's EXPECT/ASSERT macros.
  using Check = std::function<void(const MonkeyEvent& event, int index)>;

  Monkey(GameTest& test, MonkeyOptions options);

  // Plays up to `events` events; stops early after a fatal test failure or when the game ended the
  // engine (Back on the title). Returns how many were played.
  int run(int events, const Check& check = {});

  // The last events played, oldest first, one a line (for failure messages).
  std::string recentEvents() const;

 private:
  MonkeyEvent pick();
  engine::Point aimedPoint();
  engine::Point anyPoint();
  // Where a tap or the start of a drag lands: aimed or anywhere, by options_.aimedTaps.
  engine::Point tapPoint();
  void play(const MonkeyEvent& event);

  GameTest& test_;
  MonkeyOptions options_;
  SplitMix64 random_;
  bool inBackground_ = false;
  std::deque<MonkeyEvent> recent_;
};

}  // namespace harness
