// A cross-fade on the desktop is the blend of two finished pictures, on both renderers the host may
// pick: halfway, every pixel is the mean of the two scenes' own, and nothing that a scene hides
// under its background shows through.
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "desktop_process.h"
#include "desktop_screenshot.h"
#include "generator/png_io.h"
#include "map/map_layout.h"
#include "pack_copy.h"
#include "platform/headless/temp_folder.h"
#include "platform/host/design_space.h"

namespace desktop_test {
namespace {

namespace fs = std::filesystem;
using hosts_test::PackCopy;

// The third scene of case 2 played to its score board, whose Next starts the 10 s fade to the map
// at 12.8 s. The map's twelve reward spots lie under its opaque picture.
constexpr const char* kToTheMap =
    "wait 5.2\ntap 962 63\ntap 360 130\ntap 515 130\ntap 665 130\ntap 330 240\n"
    "wait 0.6\ntap 962 63\nwait 25\n";
constexpr const char* kBefore = "12.5";  // the score board alone
constexpr const char* kHalfway = "17.8";
constexpr const char* kAfter = "23.5";  // the map alone

// Rounding of the mix; more is a fault.
constexpr int kTolerance = 4;

// Share of the pixels in `box` (view coordinates) of `mid` within kTolerance of the mean of `a`
// and `b` on every channel.
double shareAtTheMean(const Screenshot& a, const Screenshot& mid, const Screenshot& b,
                      const engine::Rect& box) {
  const int x0 = std::max(0, static_cast<int>(box.minX()));
  const int y0 = std::max(0, static_cast<int>(box.minY()));
  const int x1 = std::min(mid.width(), static_cast<int>(box.maxX()));
  const int y1 = std::min(mid.height(), static_cast<int>(box.maxY()));
  if (x1 <= x0 || y1 <= y0) return 0;
  int near = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Rgb p = a.at(x, y), m = mid.at(x, y), q = b.at(x, y);
      const auto close = [](int pa, int pm, int pb) {
        return std::abs(2 * pm - pa - pb) <= 2 * kTolerance;
      };
      if (close(p.r, m.r, q.r) && close(p.g, m.g, q.g) && close(p.b, m.b, q.b)) ++near;
    }
  }
  return static_cast<double>(near) / ((x1 - x0) * (y1 - y0));
}

struct Renderer {
  const char* name;
  bool hostsOwnChoice;  // else SDL's software renderer, as the other desktop tests draw
};

class DesktopFadeTest : public ::testing::TestWithParam<Renderer> {};

TEST_P(DesktopFadeTest, HalfwayEveryPixelIsTheMeanOfBothScenesAndNothingHiddenShows) {
  const engine::TempFolder folder("desktop-fade");
  // The hidden pictures in pure white, so any share of them would lift the frame.
  assets::RgbaImage white(48, 48);
  white.fillRect(0, 0, 48, 48, {255, 255, 255, 255});
  const fs::path whiteFile = folder.path() / "white.png";
  ASSERT_EQ(assets::writePng(whiteFile.string(), white), "");
  std::ifstream in(whiteFile, std::ios::binary);
  const std::string whiteBytes((std::istreambuf_iterator<char>(in)), {});
  const PackCopy pack(folder.path(), {}, {{"Reward.png", whiteBytes}});

  const fs::path before = folder.path() / "before.png", halfway = folder.path() / "halfway.png",
                 after = folder.path() / "after.png";
  Launch run =
      scriptedRun(folder.path(), kToTheMap,
                  {"--assets", pack.root().string(), "--start", "Crime_Scene_2_3", "--seconds",
                   "24", "--screenshot-at", kBefore, before.string(), "--screenshot-at", kHalfway,
                   halfway.string(), "--screenshot-at", kAfter, after.string()});
  if (GetParam().hostsOwnChoice) {
    // Empty hints leave the choice to SDL, as on a player's machine.
    run.env.push_back({"SDL_RENDER_DRIVER", ""});
    run.env.push_back({"SDL_FRAMEBUFFER_ACCELERATION", ""});
  }
  run.timeoutSeconds = 300;  // 24 s of frames, slow under the sanitizers
  const Outcome outcome = runDetective(run);
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  ASSERT_TRUE(outcome.errHas("scene Crime_Scene_2_3 -> Map_View fade=10.0")) << outcome.err;

  std::string error;
  const auto a = Screenshot::load(before, &error);
  ASSERT_TRUE(a) << error;
  const auto m = Screenshot::load(halfway, &error);
  ASSERT_TRUE(m) << error;
  const auto b = Screenshot::load(after, &error);
  ASSERT_TRUE(b) << error;

  // What moves (the clock's digits, a blinking arrow) is the little left over.
  const engine::Size window{static_cast<float>(m->width()), static_cast<float>(m->height())};
  EXPECT_GE(shareAtTheMean(*a, *m, *b, {{0, 0}, window}), 0.99)
      << "halfway, the frame is not the mean of the two scenes";
  const AssetPack assets;
  for (const auto& spot : map_layout::kCases) {
    const engine::Rect hidden = viewBoxOf(assets.picture("Reward.png"), spot.reward, window, 0);
    EXPECT_GE(shareAtTheMean(*a, *m, *b, hidden), 0.95)
        << "a reward hidden under the map shows at " << spot.reward.x << "," << spot.reward.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, DesktopFadeTest,
                         ::testing::Values(Renderer{"Software", false},
                                           Renderer{"HostsOwnChoice", true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace desktop_test

#endif  // DETECTIVE_DESKTOP_TESTS
