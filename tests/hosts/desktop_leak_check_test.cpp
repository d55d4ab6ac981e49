// The desktop game on the renderer a player gets (the driver's own, not the software one the other
// desktop tests pick) ends cleanly. In the sanitizer build this is the run the leak checker reads:
// what the graphics driver keeps must not be reported as our leak.
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include "desktop_process.h"
#include "platform/headless/temp_folder.h"

namespace desktop_test {
namespace {

TEST(DesktopLeakCheck, ARunOnTheDefaultRendererEndsWithoutALeakReport) {
  const engine::TempFolder folder("desktop-leak");
  Launch run = scriptedRun(folder.path(), kPlayAtFive, {"--seconds", "8"});
  // Empty hints leave the choice to SDL, as on a player's machine.
  run.env.push_back({"SDL_RENDER_DRIVER", ""});
  run.env.push_back({"SDL_FRAMEBUFFER_ACCELERATION", ""});
  const Outcome outcome = runDetective(run);
  ASSERT_FALSE(outcome.timedOut) << outcome.err;
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_FALSE(outcome.errHas("LeakSanitizer")) << outcome.err;
  EXPECT_TRUE(outcome.errHas("scene HelloWorld -> Map_View")) << outcome.err;
}

}  // namespace
}  // namespace desktop_test

#endif  // DETECTIVE_DESKTOP_TESTS
