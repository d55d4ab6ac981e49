/*
 * Checks both conversions between design units and window points: designToView takes a design
 * point to a view with its origin at the top left, and designPositionOf takes a node's world
 * position back to design units.
 */
#include "platform/host/design_space.h"

#include <gtest/gtest.h>

#include "platform/engine/node.h"

namespace {

TEST(DesignToView, ScalesToTheWindowAndFlipsToTopLeftOrigin) {
  struct Case {
    engine::Point design;
    engine::Size window;
    engine::Point view;
  };
  // Each axis has its own scale, and y is flipped after scaling. For (512, 270) in a 2048x1536
  // window the scale is 2, so x is 1024 and y is 1536 - 540 = 996.
  const Case cases[] = {
      {{0, 0}, {1024, 768}, {0, 768}},       {{512, 270}, {1024, 768}, {512, 498}},
      {{1024, 768}, {1024, 768}, {1024, 0}}, {{512, 270}, {2048, 1536}, {1024, 996}},
      {{256, 192}, {512, 384}, {128, 288}},  {{512, 384}, {1280, 720}, {640, 360}},
  };
  for (const Case& c : cases) {
    const engine::Point view = engine::designToView(c.design, c.window);
    EXPECT_FLOAT_EQ(view.x, c.view.x);
    EXPECT_FLOAT_EQ(view.y, c.view.y);
  }
}

TEST(DesignPositionOf, DividesTheWorldPositionByTheWindowsScale) {
  engine::Node root;
  root.setAnchorPoint({0, 0});
  root.setPosition(100, 50);
  engine::Node* child = root.addChild(std::make_unique<engine::Node>());
  child->setPosition(412, 334);  // world (512, 384)
  EXPECT_EQ(engine::designPositionOf(*child, {1024, 768}), (engine::Point{512, 384}));
  // The window is twice the design size here, so the world position (512, 384) is halved.
  EXPECT_EQ(engine::designPositionOf(*child, {2048, 1536}), (engine::Point{256, 192}));
  EXPECT_EQ(engine::designPositionOf(root, {2048, 1536}), (engine::Point{50, 25}))
      << "a root's own position is its world position";
}

}  // namespace
