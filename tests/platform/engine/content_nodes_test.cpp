/*
 * Tests the nodes that show something: how labels, sprites and menu items get their size, where
 * nodes are anchored, and what layers do by default. Sprites look their textures up in the current
 * context, which the fixture provides, so pictures that do not exist still give a node with a
 * placeholder. The last test makes its own context over the built asset pack and is compiled only
 * when that folder is defined.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/menu.h"
#include "platform/engine/particles.h"
#include "platform/engine/sprite.h"

namespace engine_test {
namespace {

using engine::Point;
using engine::Size;

class ContentNodes : public EngineTest {};

TEST_F(ContentNodes, LabelSizeIsEstimatedFromCodePointsAndFontSize) {
  struct Case {
    const char* text;
    float fontSize;
    Size expected;
  };
  // Width is 0.55 * font size * code points and height 1.2 * font size: "Score" at 20 gives 55 x
  // 24. The third text has five bytes but four code points, so it is 22 wide, not 27.5. The 5
  // after the three-byte character stands in a literal of its own, because a hex escape would
  // swallow it as another digit.
  const Case cases[] = {
      {"Score", 20, {0.55f * 20 * 5, 24}},
      {"", 30, {0, 36}},
      {"caf\xC3\xA9", 10, {0.55f * 10 * 4, 12}},  // two-byte code point
      {"\xE2\x82\xAC"
       "5",
       10,
       {0.55f * 10 * 2, 12}},                          // three-byte code point
      {"\xF0\x9F\x94\x8D", 10, {0.55f * 10 * 1, 12}},  // four-byte code point
  };
  for (const Case& c : cases) {
    auto label = engine::Label::create(c.text, "Arial", c.fontSize);
    EXPECT_FLOAT_EQ(label->contentSize().width, c.expected.width) << c.text;
    EXPECT_FLOAT_EQ(label->contentSize().height, c.expected.height) << c.text;
  }
}

TEST_F(ContentNodes, ALabelsRevisionMovesOnlyWhenItsTextChanges) {
  auto label = engine::Label::create("00:10", "Arial", 20);
  // Compared for being different, not for growing by one, so nothing here fixes the size of a
  // revision step.
  const unsigned before = label->revision();
  label->setString("00:10");
  EXPECT_EQ(label->revision(), before);
  label->setString("00:09");
  EXPECT_NE(label->revision(), before);
  EXPECT_EQ(label->string(), "00:09");
}

TEST_F(ContentNodes, AMissingPictureGivesAPlaceholderAndOneTexturePerName) {
  auto a = engine::Sprite::create("Nowhere.png");
  auto b = engine::Sprite::create("Nowhere.png");
  EXPECT_EQ(a->contentSize(), engine::AssetCatalog::kPlaceholderSize);
  ASSERT_NE(a->texture(), nullptr);
  EXPECT_TRUE(a->texture()->placeholder);
  // Compares pointers: both sprites share one texture from the context's cache. Asking contains()
  // for another name must not add it.
  EXPECT_EQ(a->texture(), b->texture());
  EXPECT_EQ(a->pictureName(), "Nowhere.png");
  EXPECT_TRUE(ctx().textures().contains("Nowhere.png"));
  EXPECT_FALSE(ctx().textures().contains("Elsewhere.png"));
}

TEST_F(ContentNodes, SwappingASpritesTextureChangesItsSize) {
  // Declared before the sprite, which is given its address, so that it outlives the sprite.
  engine::Texture wide{"Wide.png", {200, 50}, false};
  auto sprite = engine::Sprite::create("Small.png");
  sprite->setPosition(100, 100);
  sprite->setTexture(&wide);
  EXPECT_EQ(sprite->contentSize(), (Size{200, 50}));
  // The anchor is the centre, so the corner lies half the new size from (100, 100): 100 - 100 = 0
  // and 100 - 25 = 75.
  EXPECT_EQ(sprite->boundingBox(), (engine::Rect{{0, 75}, {200, 50}}));
  EXPECT_EQ(sprite->describe(), "Wide.png");
}

TEST_F(ContentNodes, AnchorsFollowTheHouseRules) {
  struct Case {
    const char* what;
    std::unique_ptr<engine::Node> node;
    Point anchor;
  };
  // Things that are drawn are anchored at their centre, while layer, menu and scene are anchored
  // at their corner. The cases own their nodes and cannot be copied, so the loop takes them by
  // reference.
  Case cases[] = {
      {"sprite", engine::Sprite::create("a.png"), {0.5f, 0.5f}},
      {"label", engine::Label::create("a", "Arial", 10), {0.5f, 0.5f}},
      {"menu item", engine::MenuItem::create("a.png", "b.png"), {0.5f, 0.5f}},
      {"particles",
       std::make_unique<engine::ParticleSystem>(engine::ParticleDescription{}),
       {0.5f, 0.5f}},
      {"layer", std::make_unique<engine::Layer>(), {0, 0}},
      {"menu", engine::Menu::create(), {0, 0}},
      {"scene", engine::Scene::create("S"), {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.node->anchorPoint(), c.anchor) << c.what;
}

TEST_F(ContentNodes, AMenuItemTakesItsNormalPicturesSizeAndCentresBothPictures) {
  auto item = engine::MenuItem::create("Play.png", "Play_sel.png");
  engine::Texture big{"Big.png", {120, 40}, false};
  // Replacing the normal picture resizes the item to 120 x 40 and must centre both pictures anew
  // at (60, 20), the selected one too although it was not replaced. The box starts at 500 - 60 =
  // 440 and 300 - 20 = 280.
  item->setNormalImage(engine::Sprite::createWithTexture(&big));
  item->setPosition(500, 300);
  EXPECT_EQ(item->contentSize(), (Size{120, 40}));
  EXPECT_EQ(item->boundingBox(), (engine::Rect{{440, 280}, {120, 40}}));
  EXPECT_EQ(item->normalImage()->position(), (Point{60, 20}));
  EXPECT_EQ(item->selectedImage()->position(), (Point{60, 20}));
  EXPECT_EQ(item->describe(), "Big.png");
}

TEST_F(ContentNodes, ActivateFiresTheCallbackWithTheItem) {
  engine::MenuItem* seen = nullptr;
  auto item =
      engine::MenuItem::create("a.png", "b.png", [&seen](engine::MenuItem* s) { seen = s; });
  item->activate();
  EXPECT_EQ(seen, item.get());
  engine::MenuItem::create("a.png", "b.png")->activate();  // no callback: nothing happens
}

TEST_F(ContentNodes, ALayerInitialisesAndIgnoresInputByDefault) {
  engine::Layer layer;
  EXPECT_TRUE(layer.init());
  EXPECT_FALSE(layer.isTouchEnabled());
  EXPECT_FALSE(layer.isBackKeyEnabled());
  const engine::TouchSet touches({engine::Touch{}});
  // Calls the base handlers directly, bypassing the disabled flags; they must accept input without
  // any override.
  layer.touchesBegan(touches);
  layer.backKeyPressed();
}

#ifdef DETECTIVE_ASSET_DIR
// The built asset pack: a real picture takes its size from its PNG header.
TEST(TextureCacheWithAssets, APresentPictureHasItsOwnSizeAndNoPlaceholder) {
  // Declared before the context, so the folder with the settings file is removed after the context
  // has ended.
  engine::TempFolder folder("engine-assets");
  engine::ContextConfig config;
  config.assetRoot = DETECTIVE_ASSET_DIR;
  config.storeFile = folder.path() / "settings.json";
  // Becomes the current context, so the sprite below takes its texture from the built pack.
  engine::Context context(std::move(config));
  auto arrow = engine::Sprite::create("Arrow.png");
  ASSERT_NE(arrow->texture(), nullptr);
  EXPECT_FALSE(arrow->texture()->placeholder);
  EXPECT_EQ(arrow->contentSize(), (Size{40, 56}));
}
#endif

}  // namespace
}  // namespace engine_test
