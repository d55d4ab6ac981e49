// A resized window shows the whole frame, scaled evenly and centred; mouse positions map back to
// the frame's view coordinates.
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include "platform/sdl/letterbox.h"

namespace engine::sdl {
namespace {

struct Fit {
  const char* name;
  Size window;
  Rect shown;
};

TEST(DesktopLetterbox, FrameIsScaledEvenlyAndCentred) {
  const Size frame{1024, 768};
  const Fit fits[] = {
      {"same size", {1024, 768}, {{0, 0}, {1024, 768}}},
      {"twice as large", {2048, 1536}, {{0, 0}, {2048, 1536}}},
      {"wider: bars left and right", {1600, 768}, {{288, 0}, {1024, 768}}},
      {"taller: bars above and below", {1024, 1000}, {{0, 116}, {1024, 768}}},
      {"smaller and wider", {800, 300}, {{200, 0}, {400, 300}}},
  };
  for (const Fit& fit : fits) EXPECT_EQ(letterbox(frame, fit.window), fit.shown) << fit.name;
  EXPECT_TRUE(letterbox(frame, {0, 0}).empty());
  EXPECT_TRUE(letterbox({0, 0}, {800, 600}).empty());
}

TEST(DesktopLetterbox, MousePositionsMapToTheFramesViewCoordinates) {
  const Size frame{1024, 768};
  struct Case {
    Size window;
    Point pixel;
    Point view;
  };
  const Case cases[] = {
      {{1024, 768}, {512, 270}, {512, 270}},
      {{2048, 1536}, {1024, 540}, {512, 270}},
      {{1600, 768}, {288, 0}, {0, 0}},          // top left corner of the picture
      {{1600, 768}, {1312, 768}, {1024, 768}},  // bottom right corner
      {{1600, 768}, {100, 384}, {-188, 384}},   // over a bar: outside the frame
      {{1024, 1000}, {512, 116 + 384}, {512, 384}},
      {{512, 384}, {256, 135}, {512, 270}},
  };
  for (const Case& c : cases) {
    const Point view = windowToView(c.pixel, frame, c.window);
    EXPECT_FLOAT_EQ(view.x, c.view.x) << c.window.width << "x" << c.window.height;
    EXPECT_FLOAT_EQ(view.y, c.view.y) << c.window.width << "x" << c.window.height;
  }
}

}  // namespace
}  // namespace engine::sdl

#endif  // DETECTIVE_DESKTOP_TESTS
