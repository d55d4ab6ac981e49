// The desktop canvas on SDL's software renderer: pictures decoded once, label texts rendered again
// only when their text or size changes, and what the director draws lands where and how it should.
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "desktop_screenshot.h"
#include "platform/engine/context.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/particles.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/headless/temp_folder.h"
#include "platform/host/frame_clock.h"
#include "platform/sdl/context_lookups.h"
#include "platform/sdl/display.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_runtime.h"

namespace engine::sdl {
namespace {

// Fixture for pixel tests: each test starts with its own SDL runtime, context, window and canvas,
// and an empty layer in the running scene. frame() moves game time on, draw() paints the present
// moment and shot() reads the painted window back, so a test chooses freely how often it draws
// between steps.
class DesktopCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a video driver already set in the environment; the 1 on the next
    // line overrides whatever is there.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    std::string error;
    runtime_ = SdlRuntime::start(&error);
    // A skip leaves SetUp here and the test body does not run, but TearDown still does; it then
    // resets pointers that are null, which does nothing.
    if (!runtime_) GTEST_SKIP() << "no SDL video here: " << error;
    ContextConfig config;
    config.assetRoot = DETECTIVE_ASSET_DIR;
    config.storeFile = folder_.path() / "settings.json";
    config.logSink = [this](std::string_view line) { log_.emplace_back(line); };
    context_ = std::make_unique<Context>(std::move(config));
    // Needs context_, from which openWindow builds the canvas's lookups.
    openWindow({1024, 768});
    auto scene = Scene::create("Canvas");
    layer_ = scene->addChild(std::make_unique<Layer>());
    context_->director().runWithScene(std::move(scene));
    frame();
  }
  void frame() { context_->director().step(clock_.next()); }
  // The director keeps its 1024 x 768; a window of another size is one the player resized.
  void openWindow(Size window) {
    // The canvas draws with the old display's renderer, so it goes before the display does.
    canvas_.reset();
    display_.reset();
    std::string error;
    display_ = Display::open(
        {.window = window, .title = "canvas test", .software = true, .resizable = false}, &error);
    ASSERT_TRUE(display_) << error;
    canvas_ = std::make_unique<SdlCanvas>(display_->renderer(), canvasLookups(*context_, {}));
  }
  // Users go before what they use: the canvas before the context and the display, the SDL runtime
  // last. The members are declared so that plain destruction would follow the same order.
  void TearDown() override {
    canvas_.reset();
    context_.reset();
    display_.reset();
    runtime_.reset();
  }

  // Does not step the director, so two draws in a row show the same moment of the game.
  void draw() {
    std::string error;
    // The frame is laid out in the director's size, not the window's; a window of another size
    // gets it scaled.
    ASSERT_TRUE(display_->beginFrame(context_->director().winSize(), &error)) << error;
    context_->director().draw(*canvas_);
    display_->compose();
  }
  // Goes through a PNG in the temporary folder that the next call overwrites. The check is an
  // EXPECT because an ASSERT cannot be used in a function that returns a value.
  desktop_test::Screenshot shot() {
    const auto file = folder_.path() / "frame.png";
    std::string error;
    EXPECT_TRUE(display_->saveScreenshot(file, &error)) << error;
    auto loaded = desktop_test::Screenshot::load(file, &error);
    EXPECT_TRUE(loaded) << error;
    return std::move(*loaded);
  }
  // A one-second cross-fade from the running scene to one that shows `picture` full screen, run
  // until `share` of it has passed.
  void fadeTo(const std::string& picture, float share) {
    auto next = Scene::create("Next");
    next->addChild(Sprite::create(picture))->setPosition(512, 384);
    context_->director().replaceSceneWithFade(std::move(next), 1);
    frame();  // the fade starts
    // The fade lasts one second, so the share is also its time in seconds. The step in frame() has
    // used up a sixtieth of it, which is taken off here: for 0.25 about 0.233 s remain to be
    // stepped.
    context_->director().step(toMicros(share) - clock_.next());
  }
  // The position is in GL coordinates, with y counted from the bottom. The layer owns the sprite;
  // the returned pointer is for changing it afterwards.
  Sprite* add(const std::string& picture, Point at, int z = 0) {
    auto sprite = Sprite::create(picture);
    sprite->setPosition(at);
    return layer_->addChild(std::move(sprite), z);
  }

  TempFolder folder_{"desktop-canvas"};
  FrameClock clock_{60};
  std::vector<std::string> log_;
  std::unique_ptr<SdlRuntime> runtime_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<Context> context_;
  std::unique_ptr<SdlCanvas> canvas_;
  // Owned by the scene that SetUp runs. A test that replaces that scene must set this again before
  // it calls add().
  Layer* layer_ = nullptr;
};

TEST_F(DesktopCanvasTest, APictureIsDecodedOnceHoweverOftenItIsDrawn) {
  add("Play.png", {200, 200});
  add("Play.png", {600, 200});
  add("More.png", {400, 500});
  for (int i = 0; i < 3; ++i) draw();
  // Three sprites in three draws are nine uses of a picture, but they name just two files.
  EXPECT_EQ(canvas_->pictures().decodeCount(), 2);
}

TEST_F(DesktopCanvasTest, ALabelIsRenderedAgainOnlyWhenItsTextOrSizeChanges) {
  auto made = Label::create("00:42", "SnowForSanta", 30);
  made->setPosition(512, 384);
  Label* label = layer_->addChild(std::move(made));
  struct Step {
    const char* change;
    std::function<void()> apply;
    // The canvas's running total after this step, not the renders the step itself causes.
    int renders;
  };
  const Step steps[] = {
      {"first frame", [] {}, 1},
      {"nothing", [] {}, 1},
      {"colour",
       [label] {
         label->setColor({255, 0, 0});
       },
       1},
      {"opacity and position",
       [label] {
         label->setOpacity(100);
         label->setPosition(300, 300);
       },
       1},
      {"the same text again", [label] { label->setString("00:42"); }, 1},
      {"new text", [label] { label->setString("00:43"); }, 2},
      {"twice the size", [label] { label->setScale(2); }, 3},
      {"hidden", [label] { label->setVisible(false); }, 3},
      {"shown again", [label] { label->setVisible(true); }, 3},
  };
  // The steps build on each other: the label is still red, moved and at twice the size when it is
  // hidden. Showing it again leaves the total at 3, so its rendered text must outlive a frame in
  // which it is not drawn.
  for (const Step& step : steps) {
    step.apply();
    draw();
    EXPECT_EQ(canvas_->texts().renderCount(), step.renders) << "after " << step.change;
  }
}

TEST_F(DesktopCanvasTest, DrawsInZOrderWithOpacityAndVisibility) {
  const desktop_test::AssetPack pack;
  const Size window{1024, 768};
  add("Main_Bg.png", {512, 384}, -1);
  add("Officer-new-1.png", {200, 300}, 2);
  add("Play.png", {200, 300}, 1);  // under the officer, although added later
  add("More.png", {700, 300})->setVisible(false);
  add("Type_1.png", {700, 600})->setOpacity(0);
  add("Case_1.png", {700, 300})->setScale(0);
  draw();
  const desktop_test::Screenshot frame = shot();

  // Share of the box that `picture` would fill at `at` which has the fill colour of `colourOf`.
  // Asking for the background's colour where a sprite stands shows that the sprite left nothing
  // there.
  const auto share = [&](const char* picture, Point at, const char* colourOf) {
    return frame.share(desktop_test::viewBoxOf(pack.picture(picture), at, window),
                       pack.fillOf(colourOf));
  };
  EXPECT_GE(share("Officer-new-1.png", {200, 300}, "Officer-new-1.png"), 0.5);
  EXPECT_EQ(share("Play.png", {200, 300}, "Play.png"), 0)
      << "Play shows through the officer drawn above it";
  EXPECT_GE(share("More.png", {700, 300}, "Main_Bg.png"), 0.9) << "a hidden sprite is drawn";
  EXPECT_GE(share("Type_1.png", {700, 600}, "Main_Bg.png"), 0.9) << "a clear sprite is drawn";
  EXPECT_GE(share("Case_1.png", {700, 300}, "Main_Bg.png"), 0.9) << "a sprite at scale 0 is drawn";
}

TEST_F(DesktopCanvasTest, HalfOpacityBlendsWithWhatIsBelow) {
  add("Main_Bg.png", {512, 384}, -1);
  add("Map.png", {512, 384})->setOpacity(128);
  draw();
  const desktop_test::AssetPack pack;
  const desktop_test::Rgb bg = pack.fillOf("Main_Bg.png"), map = pack.fillOf("Map.png");
  // Opacity 128 of 255 is slightly more than half, and these divisions round down: from 0 to 255
  // the blend is 128 and the mean here 127. The tolerance of 3 covers that.
  const desktop_test::Rgb mixed{(bg.r + map.r) / 2, (bg.g + map.g) / 2, (bg.b + map.b) / 2};
  EXPECT_GE(shot().share({{100, 100}, {100, 100}}, mixed, 3), 0.9);
}

TEST_F(DesktopCanvasTest, AFadesLayerIsMadeOnceForItsSizesAndAgainForAResizedWindow) {
  add("Main_Bg.png", {512, 384});
  fadeTo("Map.png", 0.25f);
  // The fade moves on between these draws, so its layer has to be reused while the mix changes.
  for (int i = 0; i < 3; ++i) {
    draw();
    frame();
  }
  EXPECT_EQ(canvas_->layerTexturesMade(), 1);
  // Resizes the live window instead of calling openWindow, which would make a new canvas and with
  // it a new count.
  SDL_SetWindowSize(display_->window(), 800, 300);
  SDL_PumpEvents();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(display_->renderer(), &w, &h);
  ASSERT_EQ(w, 800) << "the window was not resized";
  // The first draw makes a layer for the new size and the second reuses it, which brings the total
  // to 2.
  draw();
  draw();
  EXPECT_EQ(canvas_->layerTexturesMade(), 2);
  // Still a mix of both scenes, now scaled into the resized window.
  const desktop_test::AssetPack pack;
  const desktop_test::Rgb bg = pack.fillOf("Main_Bg.png"), map = pack.fillOf("Map.png");
  // Three parts of the old scene to one of the new, as a quarter of the way through: from 200 to
  // 100 gives 175. The frames stepped above have taken the fade slightly further, which the
  // tolerance has to absorb.
  const auto mixOf = [](int from, int to) { return (from * 3 + to) / 4; };
  const desktop_test::Rgb mixed{mixOf(bg.r, map.r), mixOf(bg.g, map.g), mixOf(bg.b, map.b)};
  // At 800 x 300 the picture spans x from 200 to 600, so this box lies just inside its left edge.
  EXPECT_GE(shot().share({{210, 10}, {60, 60}}, mixed, 4), 0.9);
}

TEST_F(DesktopCanvasTest, HalfwayAFadeMixesEachSceneAsDrawnAloneOnBlack) {
  const desktop_test::AssetPack pack;
  const desktop_test::Rgb bg = pack.fillOf("Main_Bg.png"), map = pack.fillOf("Map.png");
  // The mean of a colour and black, rounded up: 201 becomes 101.
  const auto half = [](desktop_test::Rgb c) {
    return desktop_test::Rgb{(c.r + 1) / 2, (c.g + 1) / 2, (c.b + 1) / 2};
  };
  const Rect corner{{100, 100}, {100, 100}};  // away from the pictures' labels
  struct Case {
    const char* incoming;
    desktop_test::Rgb halfway;
  };
  // The map covers the frame; Play leaves the corner to the black an incoming scene starts on.
  const Case cases[] = {
      {"Map.png", {(bg.r + map.r + 1) / 2, (bg.g + map.g + 1) / 2, (bg.b + map.b + 1) / 2}},
      {"Play.png", half(bg)},
  };
  for (const Case& c : cases) {
    add("Main_Bg.png", {512, 384});
    fadeTo(c.incoming, 0.5f);
    draw();
    EXPECT_GE(shot().share(corner, c.halfway, 2), 0.95) << "fading to " << c.incoming;
    // Half of the fade is left, so a whole second surely completes it. The incoming scene then
    // runs in place of the one that held layer_, and the next case needs a fresh scene and layer.
    context_->director().step(toMicros(1));  // the fade ends
    auto scene = Scene::create("Canvas");
    layer_ = scene->addChild(std::make_unique<Layer>());
    context_->director().replaceScene(std::move(scene));
    frame();
  }
}

TEST_F(DesktopCanvasTest, WithoutRenderTargetsAFadeCutsAtItsMidpoint) {
  std::vector<std::string> said;
  canvas_ = std::make_unique<SdlCanvas>(
      display_->renderer(),
      canvasLookups(*context_, [&said](const std::string& line) { said.push_back(line); }),
      SdlCanvas::Layers::HardCut);
  // The line is logged when the canvas is made, before anything is drawn.
  EXPECT_EQ(said, (std::vector<std::string>{
                      "the renderer has no render targets, so fades cut at their midpoint"}));
  add("Main_Bg.png", {512, 384});
  const desktop_test::AssetPack pack;
  const Rect corner{{100, 100}, {100, 100}};
  fadeTo("Map.png", 0.4f);
  draw();
  EXPECT_GE(shot().share(corner, pack.fillOf("Main_Bg.png"), 0), 0.95) << "before the midpoint";
  // Takes the fade from 0.4 to 0.6, across the midpoint. The colours are compared with tolerance 0
  // on both sides, since a cut must not mix in any of the other scene.
  context_->director().step(toMicros(0.2));
  draw();
  EXPECT_GE(shot().share(corner, pack.fillOf("Map.png"), 0), 0.95) << "after the midpoint";
  EXPECT_EQ(canvas_->layerTexturesMade(), 0);
}

TEST_F(DesktopCanvasTest, AResizedWindowShowsTheWholeFrameScaledWithBars) {
  add("Main_Bg.png", {512, 384});
  // Replaces the window and the canvas but not the context, so the sprite added above is still in
  // the scene.
  openWindow({800, 300});
  draw();
  const desktop_test::Screenshot frame = shot();
  ASSERT_EQ(frame.width(), 800);
  ASSERT_EQ(frame.height(), 300);
  // 1024 x 768 scaled by 300/768 is 400 x 300, centred: bars 200 wide on both sides.
  const desktop_test::Rgb black{0, 0, 0};
  // Both bar boxes stop 5 pixels short of the picture, which keeps its scaled edge out of the
  // count.
  EXPECT_GE(frame.share({{0, 0}, {195, 300}}, black, 0), 0.99);
  EXPECT_GE(frame.share({{605, 0}, {195, 300}}, black, 0), 0.99);
  const desktop_test::Rgb bg = desktop_test::AssetPack().fillOf("Main_Bg.png");
  // One box near the picture's top left corner and one near its bottom right, so a cropped or
  // shifted frame fails too.
  EXPECT_GE(frame.share({{210, 10}, {90, 90}}, bg), 0.95);
  EXPECT_GE(frame.share({{500, 200}, {90, 90}}, bg), 0.95);
}

TEST_F(DesktopCanvasTest, ParticlesAreDrawnAsDotsAroundTheirEmitterWhileVisible) {
  auto made = ParticleSystem::create("hideen_obj_hint_partical.plist");
  made->setPosition(300, 200);
  ParticleSystem* sparks = layer_->addChild(std::move(made));
  // One second of game time, for the emitter to send out particles. With none alive, the check for
  // dots upside down would pass without proving anything.
  for (int i = 0; i < 60; ++i) frame();
  ASSERT_FALSE(sparks->particles().empty());
  const desktop_test::Rgb black{0, 0, 0};
  const Rect aroundEmitter{{200, 468}, {200, 200}};  // GL (300, 200) is view (300, 568)
  const Rect mirrored{{200, 100}, {200, 200}};       // where it would be without the y flip
  draw();
  const desktop_test::Screenshot frame = shot();
  EXPECT_LE(frame.share(aroundEmitter, black, 0), 0.95) << "no dots near the emitter";
  EXPECT_EQ(frame.share(mirrored, black, 0), 1.0) << "dots upside down";
  // No step follows, so the particles are still alive and visibility is all that has changed.
  sparks->setVisible(false);
  draw();
  EXPECT_EQ(shot().share(aroundEmitter, black, 0), 1.0) << "a hidden emitter's dots are drawn";
}

TEST_F(DesktopCanvasTest, LabelsShowTheirTextInTheirColourWhereTheyStand) {
  auto made = Label::create("MMMM", "AlphaMaleModern", 60);
  made->setPosition(200, 600);  // view (200, 168)
  made->setColor({255, 0, 0});
  layer_->addChild(std::move(made));
  draw();
  const desktop_test::Screenshot frame = shot();
  const desktop_test::Rgb red{255, 0, 0};
  EXPECT_GE(frame.share({{100, 128}, {200, 80}}, red, 40), 0.1) << "no red text at the label";
  // The mirrored place: without the y flip, GL y 600 would be drawn at view y 600, the middle of
  // this box.
  EXPECT_EQ(frame.share({{100, 560}, {200, 80}}, red, 40), 0) << "text upside down";
}

}  // namespace
}  // namespace engine::sdl

#endif  // DETECTIVE_DESKTOP_TESTS
