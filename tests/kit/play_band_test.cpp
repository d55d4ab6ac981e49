/*
 * Checks the scaling from design points to window points and the band in which taps count as finds
 * or misses. The borders are first tested as plain arithmetic in DesignSpace, then with real taps
 * on a probe scene, where the score shows whether a tap was judged. Both use the same list of
 * windows.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "kit/design_space.h"
#include "tests/kit/probe_test.h"

namespace kit_test {
namespace {

struct BandCase {
  float x, y;
  bool inside;
};

// Every bound is exclusive: the border lines themselves are outside the band.
constexpr BandCase kBandCases[] = {
    {512, 90, false}, {512, 590, false}, {0, 300, false},     {1024, 300, false},
    {512, 91, true},  {512, 589, true},  {1, 300, true},      {1023, 300, true},
    {512, 20, false}, {512, 700, false}, {512, 89.5f, false}, {512, 589.5f, true},
};

struct WindowCase {
  float width, height;
  friend std::ostream& operator<<(std::ostream& out, const WindowCase& w) {
    return out << w.width << "x" << w.height;
  }
};
// The scales are 1, 2, 1.25 and 0.9375, all exact in binary floating point. A border such as 90 *
// 0.9375 = 84.375 therefore has no rounding error that could push it into the band.
constexpr WindowCase kWindows[] = {{1024, 768}, {2048, 1536}, {1280, 720}};

TEST(PlayBand, BordersAreOutsideOnEveryWindow) {
  for (const WindowCase& window : kWindows) {
    const kit::DesignSpace space = kit::DesignSpace::forWindow({window.width, window.height});
    for (const BandCase& c : kBandCases) {
      EXPECT_EQ(space.inPlayBand(space.at(c.x, c.y)), c.inside)
          << window.width << "x" << window.height << " at design (" << c.x << ", " << c.y << ")";
    }
  }
}

TEST(DesignSpace, ScalesFollowTheWindow) {
  const kit::DesignSpace wide = kit::DesignSpace::forWindow({1280, 720});
  EXPECT_FLOAT_EQ(wide.scaleX, 1.25f);
  EXPECT_FLOAT_EQ(wide.scaleY, 720.0f / 768.0f);
  EXPECT_FLOAT_EQ(wide.meanScale(), (1.25f + 720.0f / 768.0f) / 2);
  EXPECT_EQ(wide.windowCentre(), (engine::Point{640, 360}));
  const kit::DesignSpace big = kit::DesignSpace::forWindow({2048, 1536});
  EXPECT_EQ(big.at(512, 90), (engine::Point{1024, 180}));
  // The parking point is design (10000, 10000), doubled here by the scale of 2.
  EXPECT_EQ(big.park(), (engine::Point{20000, 20000}));
}

// The same borders through a real tap on a scene: a tap on a border is neither find nor miss.
class PlayBandTap : public ProbeTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(PlayBandTap, OnlyTapsInsideTheBandAreJudged) {
  useWindow(GetParam().width, GetParam().height);
  runProbe();
  // It has to be set after runProbe, because init puts the score back to 0.
  state().score = 5;  // away from the zero-overlay rule, so a miss shows as 0
  const BandCase taps[] = {
      {512, 90, false}, {512, 590, false}, {0, 560, false}, {512, 91, true}, {512, 589, true}};
  for (const BandCase& c : taps) {
    // The score is read again before each tap because the judged ones change it: 5 stays 5 on the
    // three borders, then falls to 0 and to -5.
    const int before = state().score;
    tap(c.x, c.y);
    EXPECT_EQ(state().score, c.inside ? before - 5 : before)
        << "tap at (" << c.x << ", " << c.y << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, PlayBandTap, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& param) {
                           // The cast to int keeps the decimal point out of the test name, where
                           // gtest does not allow it.
                           return std::to_string(static_cast<int>(param.param.width)) + "x" +
                                  std::to_string(static_cast<int>(param.param.height));
                         });

}  // namespace
}  // namespace kit_test
