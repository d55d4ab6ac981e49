// A fixed-step run does not wait for the clock between frames, so nothing else may let frames pile
// up either. Under the offscreen driver, presenting on the renderer SDL picks (GL on a pbuffer)
// neither flushes nor waits: a driver that queues the frames undrawn grows by hundreds of MB a
// minute of game time, while a run that keeps up stays near its start-up size.
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include "desktop_process.h"
#include "platform/headless/temp_folder.h"
#include "tests/harness/headless_process.h"

namespace desktop_test {
namespace {

// 1200 frames: long enough that a pile-up shows far above the bound, short enough for a few
// seconds of wall time.
constexpr const char* kGameSeconds = "20";
// A run that keeps up peaks near 120 MB on the GL renderer and 155 MB on the software one.
constexpr long kPeakBoundKb = 250 * 1024;

TEST(DesktopMemory, AFixedStepRunOnTheDefaultRendererStaysFlat) {
  if (harness::kAddressSanitized)
    GTEST_SKIP() << "the sanitizer's shadow memory and quarantine outweigh the bound";
  const engine::TempFolder folder("desktop-memory");
  Launch run;
  run.args = {"--fixed-step", "--seconds", kGameSeconds, "--store",
              (folder.path() / "settings.json").string()};
  run.env = headlessEnvironment();
  // Empty hints leave the choice to SDL, as on a player's machine.
  run.env.push_back({"SDL_RENDER_DRIVER", ""});
  run.env.push_back({"SDL_FRAMEBUFFER_ACCELERATION", ""});
  const Outcome outcome = runDetective(run);
  ASSERT_FALSE(outcome.timedOut) << outcome.err;
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_LT(outcome.peakResidentKb, kPeakBoundKb)
      << "peak resident " << outcome.peakResidentKb / 1024 << " MB after " << kGameSeconds
      << " s of fixed steps\n"
      << outcome.err;
}

}  // namespace
}  // namespace desktop_test

#endif  // DETECTIVE_DESKTOP_TESTS
