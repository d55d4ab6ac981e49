/*
 * Checks the node tree without drawing it: sibling order, entering and leaving, bounding boxes,
 * inherited visibility, and the clean-up of timers and actions. Many tests build loose nodes and
 * call onEnter and onExit themselves, since these rules hold without a director; the clean-up test
 * uses a running scene, because it counts what the director still holds. A parent owns its
 * children through unique pointers, and the raw pointers kept by the tests are valid for as long
 * as the child stays in the tree.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_fixture.h"
#include "platform/engine/actions.h"
#include "platform/engine/director_impl.h"
#include "platform/engine/sprite.h"
#include "test_nodes.h"

namespace engine_test {
namespace {

using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Size;

// Reads the children in the order the parent hands them out, which is the order under test, and
// names them by tag.
std::vector<int> tagsInOrder(const Node& parent) {
  std::vector<int> tags;
  for (const auto& child : parent.children()) tags.push_back(child->tag());
  return tags;
}

// The tag is set before the parent takes ownership; the returned pointer is for looking and
// changing, not for deleting.
Node* addTagged(Node& parent, int tag, int z) {
  auto child = std::make_unique<Node>();
  child->setTag(tag);
  return parent.addChild(std::move(child), z);
}

class NodeTree : public EngineTest {};

TEST_F(NodeTree, ChildrenAreOrderedByZThenArrival) {
  Node parent;
  addTagged(parent, 1, 1);
  addTagged(parent, 2, 0);
  addTagged(parent, 3, 1);
  addTagged(parent, 4, -2);
  addTagged(parent, 5, 0);
  // By z: 4 at -2, then 2 and 5 at 0, then 1 and 3 at 1, with arrival deciding inside each z.
  EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{4, 2, 5, 1, 3}));
}

TEST_F(NodeTree, EveryZChangeGivesAFreshArrival) {
  Node parent;
  Node* first = addTagged(parent, 1, 0);
  addTagged(parent, 2, 0);
  Node* third = addTagged(parent, 3, 0);
  // Raising to the same z later puts the node above every sibling of that z, even an unchanged z.
  first->setZOrder(5);
  third->setZOrder(5);
  EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 1, 3}));
  first->setZOrder(5);
  EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(first->zOrder(), 5);
}

TEST_F(NodeTree, DrawOrderHoldsThroughAnyMixOfArrivalsRaisesAndReads) {
  // Against a plain model: a list kept by (z, the moment of the last arrival or z change).
  struct Expected {
    int tag, z;
    int stamp;
  };
  std::vector<Expected> model;
  std::vector<Node*> nodes;
  Node parent;
  unsigned seed = 7;
  auto next = [&seed](unsigned range) {
    // A small generator with a fixed start, so a failing step can be reproduced. Unsigned
    // arithmetic wraps by definition, and the upper bits are used because the low bits of such a
    // generator repeat quickly.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (int stamp = 0; stamp < 300; ++stamp) {
    // From -4 to 4. Nine values over 300 steps give many equal z, where the order of arrival
    // matters.
    const int z = static_cast<int>(next(9)) - 4;
    // Two steps in three add a node. The empty check comes first and also keeps the other branch
    // from asking for a number below zero nodes, which would divide by zero.
    if (nodes.empty() || next(3) != 0) {
      const int tag = static_cast<int>(nodes.size());
      nodes.push_back(addTagged(parent, tag, z));
      model.push_back({tag, z, stamp});
    } else {
      const unsigned pick = next(static_cast<unsigned>(nodes.size()));
      nodes[pick]->setZOrder(z);
      // A node's tag is its index in both lists, so the pick finds the same node in the tree and
      // in the model. The new stamp makes the change a fresh arrival.
      model[pick] = {static_cast<int>(pick), z, stamp};
    }
    if (next(4) != 0) continue;  // read now and then, so both the sorted and unsorted paths run
    // A copy is sorted, because the model itself must stay indexed by tag.
    std::vector<Expected> sorted = model;
    std::sort(sorted.begin(), sorted.end(), [](const Expected& a, const Expected& b) {
      // Each step gives its stamp to one node, so no two entries tie and an unstable sort is
      // enough.
      return a.z != b.z ? a.z < b.z : a.stamp < b.stamp;
    });
    std::vector<int> tags;
    for (const Expected& e : sorted) tags.push_back(e.tag);
    ASSERT_EQ(tagsInOrder(parent), tags) << "after step " << stamp;
  }
}

TEST_F(NodeTree, EnteringAndLeavingReachTheWholeSubtree) {
  auto root = std::make_unique<Probe>("root", events);
  Probe* child = root->addChild(std::make_unique<Probe>("child", events));
  Probe* grandchild = child->addChild(std::make_unique<Probe>("grandchild", events));
  EXPECT_TRUE(events.empty()) << "nothing enters before the root does";
  EXPECT_FALSE(grandchild->isRunning());

  root->onEnter();
  EXPECT_EQ(events, (Events{"enter root", "enter child", "enter grandchild"}));
  EXPECT_TRUE(grandchild->isRunning());

  events.clear();
  Probe* late = child->addChild(std::make_unique<Probe>("late", events));
  EXPECT_EQ(events, (Events{"enter late"})) << "a child added to a running parent enters at once";
  EXPECT_TRUE(late->isRunning());

  events.clear();
  root->onExit();
  // A parent reports its exit before its children, the same direction as entering. The late child
  // was added to child, so it follows grandchild.
  EXPECT_EQ(events, (Events{"exit root", "exit child", "exit grandchild", "exit late"}));
  EXPECT_FALSE(late->isRunning());
  events.clear();
  root.reset();
}

TEST_F(NodeTree, ReorderingARunningChildDoesNotEnterItAgain) {
  auto root = std::make_unique<Probe>("root", events);
  Probe* child = root->addChild(std::make_unique<Probe>("child", events));
  root->addChild(std::make_unique<Probe>("other", events));
  root->onEnter();
  events.clear();
  child->setZOrder(3);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(child->isRunning());
  root->onExit();
}

// Raises itself when it enters, which reorders its siblings in the middle of their parent's walk.
class RaisesOnEnter : public Probe {
 public:
  using Probe::Probe;
  void onEnter() override {
    // The entry is recorded before the reorder, so the parent's walk is disturbed right after this
    // node was entered.
    Probe::onEnter();
    setZOrder(10);
  }
};

TEST_F(NodeTree, AChildReorderingItselfOnEnterDoesNotMakeASiblingMissTheEntry) {
  auto root = std::make_unique<Probe>("root", events);
  root->addChild(std::make_unique<RaisesOnEnter>("raiser", events));
  Probe* second = root->addChild(std::make_unique<Probe>("second", events));
  Probe* third = root->addChild(std::make_unique<Probe>("third", events));
  root->onEnter();
  EXPECT_TRUE(second->isRunning());
  EXPECT_TRUE(third->isRunning());
  // A walk by index over the live list would go wrong here: the raiser leaves place 0 for the end,
  // second slides into place 0, and the walk goes on at place 1 with third. The count of one also
  // rules out a sibling being entered twice.
  EXPECT_EQ(std::count(events.begin(), events.end(), "enter second"), 1);
  root->onExit();
}

// One row of the bounding box table: the node's settings and the box, as corner and size, they
// must give in the parent's space.
struct BoxCase {
  const char* what;
  Point position;
  Point anchor;
  Size content;
  float scaleX, scaleY;
  Rect expected;
};

// The corner is the position less anchor times scaled size. In the third row the size is 40 * 2 =
// 80 by 20 * 0.5 = 10, so the corner is 100 - 40 = 60 and 50 - 5 = 45. A scale of 0 shrinks the
// box onto the position.
const BoxCase kBoxes[] = {
    {"centre anchor", {100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, {{80, 40}, {40, 20}}},
    {"origin anchor", {100, 50}, {0, 0}, {40, 20}, 1, 1, {{100, 50}, {40, 20}}},
    {"scaled about the anchor", {100, 50}, {0.5f, 0.5f}, {40, 20}, 2, 0.5f, {{60, 45}, {80, 10}}},
    {"top-right anchor", {0, 0}, {1, 1}, {10, 10}, 1, 1, {{-10, -10}, {10, 10}}},
    {"scale 0", {100, 50}, {0.5f, 0.5f}, {40, 20}, 0, 0, {{100, 50}, {0, 0}}},
};

TEST_F(NodeTree, BoundingBoxUsesPositionAnchorContentAndScale) {
  for (const BoxCase& c : kBoxes) {
    // A new node for each row, so no setting carries over from the row before.
    Node node;
    node.setPosition(c.position);
    node.setAnchorPoint(c.anchor);
    node.setContentSize(c.content);
    node.setScaleX(c.scaleX);
    node.setScaleY(c.scaleY);
    EXPECT_EQ(node.boundingBox(), c.expected) << c.what;
  }
}

TEST_F(NodeTree, WorldBoxMultipliesTheAncestorsTransforms) {
  Node root;  // a layer-like origin placed at (100, 50), scale 2
  root.setAnchorPoint({0, 0});
  root.setPosition(100, 50);
  root.setScale(2);
  auto middle = std::make_unique<Node>();
  middle->setAnchorPoint({0.5f, 0.5f});
  middle->setContentSize({20, 10});
  middle->setPosition(10, 10);  // box in root: (0, 5) .. (20, 15)
  middle->setScale(0.5f);       // box in root: (5, 7.5) .. (15, 12.5)
  Node* inner = root.addChild(std::move(middle));
  auto leaf = std::make_unique<Node>();
  leaf->setContentSize({4, 4});
  leaf->setPosition(0, 0);  // centred on inner's bottom-left corner
  Node* deepest = inner->addChild(std::move(leaf));

  // The corner is 100 + 2 * 5 = 110 and 50 + 2 * 7.5 = 65; the size 20 by 10 is halved by its own
  // scale and doubled by the root's.
  EXPECT_EQ(inner->worldBoundingBox(), (Rect{{110, 65}, {20, 10}}));
  // inner's corner sits at root (5, 7.5) = world (110, 65); leaf scale 1 * 0.5 * 2 = 1.
  EXPECT_EQ(deepest->worldBoundingBox(), (Rect{{108, 63}, {4, 4}}));
  EXPECT_FLOAT_EQ(deepest->worldScaleX(), 1.0f);
  // (2, 2) is the middle of the 4 by 4 leaf, where its anchor sits, so it lands on inner's corner.
  EXPECT_EQ(deepest->convertToWorldSpace({2, 2}), (Point{110, 65}));
}

TEST_F(NodeTree, AScaleOfZeroAnywhereTakesTheNodeOutOfPlay) {
  Node root;
  root.setAnchorPoint({0, 0});
  auto child = std::make_unique<Node>();
  child->setContentSize({50, 50});
  child->setPosition(100, 100);
  Node* node = root.addChild(std::move(child));
  ASSERT_TRUE(node->worldBoundingBox().contains({100, 100}));
  root.setScaleY(0);
  EXPECT_FALSE(node->worldBoundingBox().contains({0, 0}));
  // With the y scale at 0 the box is a flat line from x 75 to 125 at y 0. This point lies on that
  // line and must still miss, so a flattened node cannot be hit.
  EXPECT_FALSE(node->worldBoundingBox().contains({100, 0}));
}

TEST_F(NodeTree, VisibilityIsInheritedButIndependentOfOwnFlag) {
  Node root;
  Node* child = root.addChild(std::make_unique<Node>());
  EXPECT_TRUE(child->isVisibleInTree());
  root.setVisible(false);
  EXPECT_TRUE(child->isVisible());
  EXPECT_FALSE(child->isVisibleInTree());
}

TEST_F(NodeTree, OpacityIsClamped) {
  Node node;
  node.setOpacity(300);
  EXPECT_EQ(node.opacity(), 255);
  node.setOpacity(-4);
  EXPECT_EQ(node.opacity(), 0);
}

TEST_F(NodeTree, ANodesTimersAndActionsDieWithIt) {
  engine::Scene* scene = runNewScene();
  auto* holder = scene->addChild(std::make_unique<Probe>("holder", events));
  auto* doomed = holder->addChild(std::make_unique<Ticker>());
  auto* child = doomed->addChild(std::make_unique<Ticker>());
  doomed->schedule(&Ticker::tick, 0.1f);
  child->schedule(&Ticker::tock, 0.1f);
  doomed->runAction(engine::MoveTo::create(1, {100, 0}));
  child->runAction(engine::ScaleTo::create(1, 2));
  // The counts are for the whole context, so the two timers and two actions made above must be the
  // only ones before the node goes.
  auto& impl = director().impl();
  ASSERT_EQ(impl.scheduler.size(), 2u);
  ASSERT_EQ(impl.actions.size(), 2u);

  // detach hands the node back to the caller, and reset destroys it at once together with its
  // child. Both must take their timers and actions along, since those refer to the nodes.
  holder->detach(doomed).reset();
  EXPECT_EQ(impl.scheduler.size(), 0u);
  EXPECT_EQ(impl.actions.size(), 0u);
  frames(30);  // under the sanitizers a dangling timer or action would be caught here
}

TEST_F(NodeTree, LooseNodesOutliveTheirContextSafely) {
  auto loose = engine::Sprite::create("Loose.png");
  loose->runAction(engine::MoveTo::create(1, {1, 1}));
  // Not part of any scene: destroying it with the context gone must not reach for a director.
  auto keep = std::move(loose);
  // The action is counted on the node although the node is in no scene.
  EXPECT_EQ(keep->numberOfRunningActions(), 1);
  keep.reset();
  EXPECT_EQ(director().impl().actions.size(), 0u);
}

}  // namespace
}  // namespace engine_test
