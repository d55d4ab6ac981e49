/*
 * Builds a small scene tree and compares its complete text dump, which has one line per node,
 * indented by depth. Positions are set in window points but must come out in design units,
 * accumulated through the parents.
 */
#include "platform/host/scene_dump.h"

#include <gtest/gtest.h>

#include "platform/engine/actions.h"
#include "platform/engine/context.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/sprite.h"

namespace {

// A context whose window is twice the design size, so design units and window points differ.
class SceneDumpTest : public ::testing::Test {
 protected:
  // Tests give dumpScene the same 2048x1536 size again, so the two must be kept equal.
  SceneDumpTest() {
    engine::ContextConfig config;
    config.windowSize = {2048, 1536};
    context_ = std::make_unique<engine::Context>(std::move(config));
  }
  std::unique_ptr<engine::Context> context_;
};

TEST_F(SceneDumpTest, OneNodeALineIndentedByDepthInDesignUnits) {
  auto scene = engine::Scene::create("Crime_Scene_7");
  auto* layer = scene->addChild(std::make_unique<engine::Layer>());
  layer->setPosition(100, 50);  // window points: the layer is offset by 50 x 25 design units
  // The sprite is added first but dumped last: children are listed by z, and the label has -1. Its
  // world position is (100 + 200, 50 + 400) = (300, 450), which halves to 150.0,225.0.
  auto* sprite = layer->addChild(engine::Sprite::create("Play.png"), 3);
  sprite->setPosition(200, 400);
  sprite->setScaleY(0.5f);
  sprite->setOpacity(128);
  auto* label = layer->addChild(engine::Label::create("Time 1:30", "Times New Roman", 24), -1);
  label->setVisible(false);
  context_->director().runWithScene(std::move(scene));
  // No step follows, so both actions are still listed with their full durations, and position and
  // scale are unchanged.
  sprite->runAction(engine::MoveTo::create(1, {0, 0}));
  sprite->runAction(engine::ScaleTo::create(0.5f, 2));

  const std::string dump = engine::dumpScene(*context_->director().runningScene(), {2048, 1536});
  EXPECT_EQ(
      dump,
      "scene \"Crime_Scene_7\" pos=0.0,0.0 scale=1.00 z=0 visible=1 opacity=255 actions=0\n"
      "  layer pos=50.0,25.0 scale=1.00 z=0 visible=1 opacity=255 actions=0\n"
      "    label \"Time 1:30\" pos=50.0,25.0 scale=1.00 z=-1 visible=0 opacity=255 actions=0\n"
      "    sprite \"Play.png\" pos=150.0,225.0 scale=1.00x0.50 z=3 visible=1 opacity=128 "
      "actions=2 [move-to(1.00s), scale-to(0.50s)]\n");
}

}  // namespace
