// The soak: a long seeded monkey run on every screen `--start` accepts, under the sanitizer build
// (make soak). Not part of CTest; CI keeps the short monkey runs of the test suite. Each screen is
// one GoogleTest case, so --gtest_filter picks screens, and a failure names its seed and its last
// events. Per screen it reports the events played, the scene changes and the longest stretch of
// events without one.
//
//   detective-soak [--events N] [--seed S] [GoogleTest options]

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen_links.h"
#include "platform/engine/context.h"
#include "platform/host/number_text.h"
#include "platform/host/screen_registry.h"
#include "tests/harness/game_test.h"
#include "tests/harness/monkey.h"

namespace {

struct SoakSettings {
  int events = 100000;
  std::uint64_t seed = 1;
};

class ScreenSoak : public harness::GameTest {
 public:
  ScreenSoak(std::string screen, SoakSettings settings)
      : screen_(std::move(screen)), settings_(settings) {}

  void TestBody() override {
    ASSERT_TRUE(start());
    engine::ScreenRegistry screens;
    registerGameScreens(screens);
    ctx().director().replaceScene(screens.make(screen_));  // as --start does, in the first frame
    frame();
    ASSERT_EQ(runningName(), screen_);

    harness::MonkeyOptions options;
    options.seed = settings_.seed;
    options.weights.back = 0;  // Back on the title ends the engine, and with it the run
    harness::Monkey monkey(*this, options);
    std::string scene = runningName();
    int changes = 0, stretch = 0, longest = 0;
    const auto began = std::chrono::steady_clock::now();
    const int played = monkey.run(settings_.events, [&](const harness::MonkeyEvent&, int) {
      ++stretch;
      if (runningName() == scene) return;
      scene = runningName();
      ++changes;
      longest = std::max(longest, stretch);
      stretch = 0;
    });
    longest = std::max(longest, stretch);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    std::cout << "soak " << screen_ << " (seed " << settings_.seed << "): " << played << " events, "
              << changes << " scene changes, longest stretch without one " << longest << " events, "
              << now() << " s of game time in " << took.count() << " s" << std::endl;
    EXPECT_EQ(played, settings_.events) << "seed " << settings_.seed << ", last events:\n"
                                        << monkey.recentEvents();
  }

 private:
  std::string screen_;
  SoakSettings settings_;
};

// Takes --events and --seed out of the arguments; false with a message when one is bad.
bool readSettings(std::vector<char*>& args, SoakSettings& settings) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view name = args[i];
    if (name != "--events" && name != "--seed") continue;
    const auto value = i + 1 < args.size() ? std::string_view(args[i + 1]) : std::string_view();
    if (name == "--events") {
      const auto events = engine::parseNumberText<int>(value);
      if (!events || *events < 1) {
        std::cerr << "detective-soak: --events needs a whole number from 1\n";
        return false;
      }
      settings.events = *events;
    } else {
      const auto seed = engine::parseNumberText<std::uint64_t>(value);
      if (!seed) {
        std::cerr << "detective-soak: --seed needs a whole number\n";
        return false;
      }
      settings.seed = *seed;
    }
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i + 2));
    --i;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  SoakSettings settings;
  if (!readSettings(args, settings)) return 2;
  int count = static_cast<int>(args.size());
  ::testing::InitGoogleTest(&count, args.data());

  engine::ScreenRegistry screens;
  registerGameScreens(screens);
  // Each screen gets its own seed (the given one plus its place in the list), so the screens are
  // not all played with one stream of events. GoogleTest owns the fixture its factory returns.
  std::uint64_t seed = settings.seed;
  for (const std::string& screen : screens.names()) {
    const SoakSettings own{settings.events, seed++};
    ::testing::RegisterTest(
        "Soak", screen.c_str(), nullptr, nullptr, __FILE__, __LINE__,
        [screen, own]() -> ::testing::Test* { return new ScreenSoak(screen, own); });
  }
  std::cout << "soak: " << settings.events << " events a screen, seeds from " << settings.seed
            << std::endl;
  return RUN_ALL_TESTS();
}
