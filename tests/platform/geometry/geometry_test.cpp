/*
 * Runs two tables of cases through Rect::contains and Rect::intersects, one loop per table, with
 * each row's label printed when it fails. Both tables pin the same rule: borders count as part of
 * a box, while a box without area holds no point and overlaps nothing.
 */
#include <gtest/gtest.h>

#include "platform/geometry/geometry.h"

namespace {

using engine::Point;
using engine::Rect;

struct ContainsCase {
  const char* what;
  Rect box;
  Point point;
  bool inside;
};

// A box is written as origin, then size, so {{-5, -5}, {10, 10}} spans -5 to 5 on both axes. The
// zero-width row puts its point on the box's own line, and still expects false.
const ContainsCase kContains[] = {
    {"centre", {{0, 0}, {10, 20}}, {5, 10}, true},
    {"left border", {{0, 0}, {10, 20}}, {0, 10}, true},
    {"top-right corner", {{0, 0}, {10, 20}}, {10, 20}, true},
    {"bottom-left corner", {{-5, -5}, {10, 10}}, {-5, -5}, true},
    {"just right of the box", {{0, 0}, {10, 20}}, {10.01f, 10}, false},
    {"just below the box", {{0, 0}, {10, 20}}, {5, -0.01f}, false},
    {"zero width, point on it", {{3, 3}, {0, 10}}, {3, 5}, false},
    {"zero height, its own origin", {{3, 3}, {10, 0}}, {3, 3}, false},
    {"zero size, its own origin", {{3, 3}, {0, 0}}, {3, 3}, false},
};

TEST(RectContains, BordersCountAndZeroAreaHoldsNothing) {
  for (const ContainsCase& c : kContains) {
    EXPECT_EQ(c.box.contains(c.point), c.inside) << c.what;
  }
}

struct OverlapCase {
  const char* what;
  Rect a;
  Rect b;
  bool overlap;
};

const OverlapCase kOverlaps[] = {
    {"partly overlapping", {{0, 0}, {10, 10}}, {{5, 5}, {10, 10}}, true},
    {"one inside the other", {{0, 0}, {10, 10}}, {{2, 2}, {1, 1}}, true},
    {"sharing an edge", {{0, 0}, {10, 10}}, {{10, 0}, {5, 5}}, true},
    {"sharing a corner", {{0, 0}, {10, 10}}, {{10, 10}, {5, 5}}, true},
    {"apart on x", {{0, 0}, {10, 10}}, {{10.5f, 0}, {5, 5}}, false},
    {"apart on y", {{0, 0}, {10, 10}}, {{0, -6}, {5, 5}}, false},
    {"zero-width box across the other", {{0, 0}, {10, 10}}, {{5, -5}, {0, 20}}, false},
    {"zero-height box inside the other", {{0, 0}, {10, 10}}, {{2, 5}, {3, 0}}, false},
};

TEST(RectIntersects, BordersCountAndZeroAreaOverlapsNothing) {
  for (const OverlapCase& c : kOverlaps) {
    EXPECT_EQ(c.a.intersects(c.b), c.overlap) << c.what;
    // The answer must not depend on which box is asked. Swapping also puts the zero-area box on
    // both sides of the call, so a check of only one of the two would fail here.
    EXPECT_EQ(c.b.intersects(c.a), c.overlap) << c.what << " (swapped)";
  }
}

}  // namespace
