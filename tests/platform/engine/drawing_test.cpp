/*
 * Checks what a node tree turns into when drawn: the order of the draw calls, their opacity and
 * their world rectangles. A test builds a scene, has the director draw it into a recording canvas
 * and compares the recorded calls, so no real pictures or screen are needed. Menus, cross-fades
 * and particles are checked the same way, the fade as a pair of layer calls around the incoming
 * scene.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/engine/label.h"
#include "platform/engine/menu.h"
#include "platform/engine/particles.h"
#include "platform/engine/sprite.h"
#include "test_nodes.h"

namespace engine_test {
namespace {

using engine::Sprite;
using Names = std::vector<std::string>;

class Drawing : public EngineTest {
 protected:
  Sprite* addSprite(engine::Node& parent, const std::string& name, int z = 0) {
    return parent.addChild(Sprite::create(name), z);
  }
  // Leaves just this drawing's calls in the canvas, so a test may draw several times and compare
  // each result alone.
  const std::vector<RecordingCanvas::Call>& draw() {
    director().draw(canvas);
    return canvas.calls;
  }
  RecordingCanvas canvas;
};

TEST_F(Drawing, NegativeZDrawsBeforeTheParentTheRestAfter) {
  engine::Scene* scene = runNewScene();
  Sprite* parent = addSprite(*scene, "parent");
  addSprite(*parent, "above", 1);
  addSprite(*parent, "below", -1);
  addSprite(*parent, "level", 0);
  addSprite(*parent, "far below", -3);
  addSprite(*scene, "sibling behind", -1);
  Sprite* raised = addSprite(*scene, "raised", 2);
  addSprite(*scene, "top", 2);
  raised->setZOrder(2);  // fresh arrival: now above "top"
  draw();
  // Each subtree stays together: the scene's z -1 child comes first, then the parent with its own
  // children at -3 and -1 before it and 0 and 1 after it, and last the two siblings at z 2.
  EXPECT_EQ(canvas.names(), (Names{"sibling behind", "far below", "below", "parent", "level",
                                   "above", "top", "raised"}));
}

TEST_F(Drawing, AHiddenNodeHidesItsWholeSubtree) {
  engine::Scene* scene = runNewScene();
  Sprite* hidden = addSprite(*scene, "hidden");
  addSprite(*hidden, "child");
  addSprite(*hidden, "behind", -1);
  addSprite(*scene, "shown");
  hidden->setVisible(false);
  draw();
  EXPECT_EQ(canvas.names(), (Names{"shown"}));
}

TEST_F(Drawing, OpacityMultipliesDownTheTree) {
  engine::Scene* scene = runNewScene();
  auto* layer = scene->addChild(std::make_unique<engine::Layer>());
  layer->setOpacity(51);  // 0.2
  Sprite* parent = addSprite(*layer, "parent");
  parent->setOpacity(128);
  addSprite(*parent, "child")->setOpacity(255);
  draw();
  ASSERT_EQ(canvas.calls.size(), 2u);
  // 51 / 255 is 0.2 and 128 / 255 is about 0.502, giving about 0.1004. The child's own 255 is a
  // factor of 1, so it ends up equal to its parent.
  EXPECT_NEAR(canvas.calls[0].opacity, 0.2f * 128 / 255, 1e-6);
  EXPECT_NEAR(canvas.calls[1].opacity, 0.2f * 128 / 255, 1e-6);
}

TEST_F(Drawing, SpritesAndLabelsAreDrawnInTheirWorldBoxes) {
  engine::Scene* scene = runNewScene();
  auto* layer = scene->addChild(std::make_unique<engine::Layer>());
  layer->setPosition(10, 20);
  layer->setScale(2);
  Sprite* sprite = addSprite(*layer, "Missing.png");  // placeholder 64 x 64
  sprite->setPosition(100, 100);
  auto* label = layer->addChild(engine::Label::create("Hello", "Arial", 20));
  label->setPosition(0, 0);
  draw();
  ASSERT_EQ(canvas.calls.size(), 2u);
  EXPECT_EQ(canvas.calls[0].what, "Missing.png");
  // The sprite is centred on (100, 100), so its corner in the layer is 100 - 32 = 68. In the world
  // that is 10 + 2 * 68 = 146 and 20 + 2 * 68 = 156, with the 64 doubled to 128.
  EXPECT_EQ(canvas.calls[0].rect, (engine::Rect{{146, 156}, {128, 128}}));
  EXPECT_EQ(canvas.calls[1].what, "Hello");
  EXPECT_EQ(canvas.calls[1].rect, label->worldBoundingBox());
  // The layer's scale, then 0.55 of the font size for each of the five characters: 110.
  EXPECT_FLOAT_EQ(canvas.calls[1].rect.size.width, 2 * 0.55f * 20 * 5);
}

TEST_F(Drawing, AMenuItemDrawsOnlyItsCurrentPicture) {
  engine::Scene* scene = runNewScene();
  auto* menu = scene->addChild(engine::Menu::create());
  auto* item = menu->addItem(engine::MenuItem::create("Play.png", "Play_sel.png"));
  draw();
  EXPECT_EQ(canvas.names(), (Names{"Play.png"}));
  item->setSelected(true);
  draw();
  EXPECT_EQ(canvas.names(), (Names{"Play_sel.png"}));
  // Replaced while the other picture is showing, so the new one must turn up only once the item is
  // deselected.
  item->setNormalImage(Sprite::create("Other.png"));
  item->setSelected(false);
  draw();
  EXPECT_EQ(canvas.names(), (Names{"Other.png"}));
  EXPECT_EQ(item->children().size(), 2u) << "the old picture was replaced, not kept";
}

TEST_F(Drawing, ACrossFadeDrawsBothScenesWholeAndLaysTheIncomingOverAtTheFadesShare) {
  engine::Scene* first = runNewScene("A");
  addSprite(*first, "old");
  auto next = engine::Scene::create("B");
  addSprite(*next, "new")->setOpacity(0);
  addSprite(*next, "new opaque");
  director().replaceSceneWithFade(std::move(next), 1);
  // This frame applies the request and already runs 1/60 s of the fade; the 29 frames after it
  // make 30 of 60.
  frame();
  advance(0.5 - 1.0 / 60);  // exactly half of the fade has run
  draw();
  // The outgoing scene is drawn first at full opacity. The incoming one is drawn whole between the
  // layer calls, and the layer alone carries the share of 0.5, so overlapping nodes do not show
  // through each other.
  ASSERT_EQ(canvas.names(), (Names{"old", "layer", "new", "new opaque", "end layer"}));
  EXPECT_FLOAT_EQ(canvas.calls[0].opacity, 1.0f) << "the outgoing scene is faded node by node";
  EXPECT_NEAR(canvas.calls[1].opacity, 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(canvas.calls[2].opacity, 0.0f);
  EXPECT_FLOAT_EQ(canvas.calls[3].opacity, 1.0f) << "the incoming scene is faded node by node";
  advance(0.6);
  draw();
  EXPECT_EQ(canvas.names(), (Names{"new", "new opaque"})) << "a layer without a fade";
  EXPECT_FLOAT_EQ(canvas.calls[1].opacity, 1.0f);
}

TEST_F(Drawing, ParticlesAreDotsAroundTheEmitterScaledWithIt) {
  engine::Scene* scene = runNewScene();
  auto* holder = scene->addChild(std::make_unique<engine::Layer>());
  holder->setScale(2);
  engine::ParticleDescription still;
  // Without speed the dots stay on the emitter, and equal sizes keep them from changing with age,
  // so one expected dot fits them all.
  still.speed = 0;
  still.angleVariance = 0;
  still.startSize = still.finishSize = 10;
  auto* emitter = holder->addChild(std::make_unique<engine::ParticleSystem>(still));
  emitter->setPosition(100, 50);
  frames(30);
  draw();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(canvas.calls.empty());
  ASSERT_EQ(canvas.calls.size(), emitter->particles().size());
  for (const RecordingCanvas::Call& dot : canvas.calls) {
    EXPECT_EQ(dot.what, "dot");
    EXPECT_EQ(dot.centre, (engine::Point{200, 100}));
    EXPECT_FLOAT_EQ(dot.diameter, 20);
  }
}

}  // namespace
}  // namespace engine_test
