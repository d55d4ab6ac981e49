// The desktop game starts in a window, shows the title's intro, and a tap on Play leads to the case
// map: checked on screenshots, by the placeholder colours of the pictures that must be on screen.
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop_process.h"
#include "desktop_screenshot.h"
#include "platform/headless/temp_folder.h"

namespace desktop_test {
namespace {

// The case map 3 s after the Play tap (it replaces the title 2.1 s after the tap).
const OnScreen kMapAtEight[] = {
    {"Map.png", {512, 384}},
    {"Invest_1.png", {756, 284}},
};

struct WindowCase {
  const char* name;
  engine::Size size;
};

void PrintTo(const WindowCase& window, std::ostream* out) {
  *out << window.name;
}

std::string windowName(const ::testing::TestParamInfo<WindowCase>& window) {
  return window.param.name;
}

class DesktopSmokeTest : public ::testing::TestWithParam<WindowCase> {
 protected:
  engine::TempFolder folder_{"desktop-smoke"};
};

TEST_P(DesktopSmokeTest, TitleIntroThenPlayLeadsToTheCaseMap) {
  const engine::Size window = GetParam().size;
  const auto title = folder_.path() / "title.png", map = folder_.path() / "map.png";
  const std::string size = GetParam().name;

  const Outcome outcome =
      runDetective(scriptedRun(folder_.path(), kPlayAtFive,
                               {"--window", size, "--screenshot-at", "5", title.string(),
                                "--screenshot-at", "8", map.string(), "--seconds", "8"}));
  ASSERT_FALSE(outcome.timedOut) << outcome.err;
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;

  const AssetPack pack;
  std::string error;
  const auto titleShot = Screenshot::load(title, &error);
  ASSERT_TRUE(titleShot) << error << "\n" << outcome.err;
  EXPECT_EQ(titleShot->width(), window.width);
  EXPECT_EQ(titleShot->height(), window.height);
  for (const OnScreen& item : kTitleAtFive) expectOnScreen(*titleShot, pack, item, window);

  ASSERT_TRUE(outcome.errHas("scene HelloWorld -> Map_View")) << outcome.err;
  // Scene changes read as in the headless trace, so one pattern matches both hosts' lines.
  EXPECT_TRUE(outcome.errHas("scene -> HelloWorld\n")) << outcome.err;
  const auto mapShot = Screenshot::load(map, &error);
  ASSERT_TRUE(mapShot) << error << "\n" << outcome.err;
  EXPECT_EQ(mapShot->width(), window.width);
  EXPECT_EQ(mapShot->height(), window.height);
  for (const OnScreen& item : kMapAtEight) expectOnScreen(*mapShot, pack, item, window);
}

// The screens read the window size when they are made and scale the design space to it.
INSTANTIATE_TEST_SUITE_P(WindowSizes, DesktopSmokeTest,
                         ::testing::Values(WindowCase{"1024x768", {1024, 768}},
                                           WindowCase{"800x600", {800, 600}}),
                         windowName);

TEST(DesktopStartScreen, AnUnknownScreenIsRefusedWithTheKnownNames) {
  const engine::TempFolder folder("desktop-start");
  const Outcome outcome = runDetective(scriptedRun(folder.path(), "wait 1\n", {"--start", "Nope"}));
  EXPECT_EQ(outcome.exitCode, 2) << outcome.err;
  EXPECT_TRUE(outcome.errHas("unknown screen \"Nope\"; known screens:")) << outcome.err;
}

TEST(DesktopStartScreen, ANamedScreenIsShownInPlaceOfTheTitle) {
  const engine::TempFolder folder("desktop-start");
  const auto shot = folder.path() / "map.png";
  const Outcome outcome = runDetective(scriptedRun(
      folder.path(), "wait 60\n",
      {"--start", "Map_View", "--screenshot-at", "2", shot.string(), "--seconds", "2"}));
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_TRUE(outcome.errHas("-> Map_View")) << outcome.err;
  std::string error;
  const auto map = Screenshot::load(shot, &error);
  ASSERT_TRUE(map) << error;
  expectOnScreen(*map, AssetPack(), {"Map.png", {512, 384}}, {1024, 768});
}

TEST(DesktopRunEnd, AScreenshotLaterThanTheRunIsReportedNotTaken) {
  const engine::TempFolder folder("desktop-run-end");
  // The late one's folder is deep: its name is still shown whole, down to the file's name.
  const auto late = folder.path() / std::string(150, 'd') / "late.png";
  const auto early = folder.path() / "early.png";
  const Outcome outcome =
      runDetective(scriptedRun(folder.path(), "wait 60\n",
                               {"--seconds", "1", "--screenshot-at", "2", late.string(),
                                "--screenshot-at", "0.5", early.string()}));
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(early));
  EXPECT_FALSE(std::filesystem::exists(late));
  EXPECT_TRUE(
      outcome.errHas("screenshot \"" + late.string() + "\" not taken: the run ended at 1.000000 s"))
      << outcome.err;
  EXPECT_TRUE(outcome.errHas("quit at 1.000000 s: the time given with --seconds ran out"))
      << outcome.err;
}

TEST(DesktopRunEnd, HostLinesShowControlCharactersInWhatTheyQuoteEscaped) {
  const engine::TempFolder folder("desktop-run-end");
  const auto odd = folder.path() / "odd\n\x1b[2J.png";
  const Outcome outcome = runDetective(scriptedRun(
      folder.path(), "wait 60\n", {"--seconds", "0.5", "--screenshot-at", "2", odd.string()}));
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_TRUE(outcome.errHas("odd\\n\\x1b[2J.png\" not taken")) << outcome.err;
  EXPECT_FALSE(outcome.errHas("\x1b")) << "no raw escape reaches the terminal";
}

}  // namespace
}  // namespace desktop_test

#endif  // DETECTIVE_DESKTOP_TESTS
