// Time to draw one frame of a busy search screen (about 60 sprites and 10 labels, like a search
// with its HUD) at 1024 x 768, under the offscreen video driver unless another one is asked for, on
// two paths: the renderer the desktop host picks by itself (no overrides: what a player runs), and
// SDL's software renderer drawing into plain memory (the window surface kept off the GPU), whose
// cost all lies on the measured thread. Each figure's label names its renderer. Every frame waits
// until the renderer has drawn it, as fixed-step runs do, so a renderer that queues its work times
// the drawing, not the queueing. Beside the plain frame, a fading one: halfway through a cross-fade
// from the busy search to another as busy, both drawn whole and mixed. Target: under 4 ms a plain
// frame; a fading frame at most twice a plain one on the software path.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/context.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/headless/temp_folder.h"
#include "platform/sdl/context_lookups.h"
#include "platform/sdl/display.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_runtime.h"

namespace {

constexpr engine::Size kWindow{1024, 768};
constexpr engine::Micros kFrame = 16'667;

struct Placed {
  const char* picture;
  float x, y, scale;
};

constexpr int kIcons = 5;
constexpr int kHiddenObjects = 47;  // with the eight fixed pictures and the icons: 60 sprites
const char* const kObjects[] = {"Real_Obj_7_1.png",  "Real_Obj_7_2.png",  "Real_Obj_7_3.png",
                                "Real_Obj_7_4.png",  "Real_Obj_7_5.png",  "Real_Obj_7_6.png",
                                "Real_Obj_7_7.png",  "Real_Obj_7_8.png",  "Real_Obj_7_9.png",
                                "Real_Obj_7_10.png", "Real_Obj_7_11.png", "Real_Obj_7_12.png"};

// A search as the player sees it: background and decoration, the two HUD bars with their buttons,
// the object box with five icons, and the hidden objects (some twice, as decoy copies).
const std::vector<Placed>& busySprites() {
  static const std::vector<Placed> sprites = [] {
    std::vector<Placed> list = {
        {"Case_1_Decorate_Object.png", 512, 384, 1},
        {"Top_Panal.png", 512, 730, 1},
        {"Bottom-Panel.png", 512, 56, 1},
        {"Box.png", 512, 50, 1},
        {"Hint-Button.png", 961, 64, 1},
        {"Pause_Button.png", 60, 63, 1},
        {"Sound_On.png", 960, 730, 1},
    };
    for (int i = 0; i < kIcons; ++i) list.push_back({"Belt_img_icon.png", 300.0f + 100 * i, 50, 1});
    // Spread over the play band by two strides that share no factor with its size, at four scales.
    for (int i = 0; i < kHiddenObjects; ++i) {
      list.push_back({kObjects[i % std::size(kObjects)], 80.0f + (i * 97) % 880,
                      120.0f + (i * 61) % 440, 0.8f + 0.1f * (i % 4)});
    }
    return list;
  }();
  return sprites;
}

struct PlacedLabel {
  const char* text;
  const char* font;
  float size, x, y;
};

const PlacedLabel kLabels[] = {
    {"00:42", "SnowForSanta", 34, 512, 730},  {"Score : 120", "AlphaMaleModern", 30, 200, 730},
    {"5", "Times New Roman", 26, 985, 40},    {"+10", "AlphaMaleModern", 40, 400, 400},
    {"-5", "AlphaMaleModern", 40, 600, 300},  {"Case 7", "SnowForSanta", 44, 512, 640},
    {"Hint", "Times New Roman", 20, 961, 95}, {"Objects", "Times New Roman", 22, 120, 100},
    {"Find", "SnowForSanta", 28, 850, 600},   {"Level 7", "AlphaMaleModern", 24, 120, 730},
};

// The scene, shared by both paths.
struct World {
  engine::TempFolder folder{"detective-draw-bench"};  // for the settings file the context wants
  std::unique_ptr<engine::sdl::SdlRuntime> runtime;
  std::unique_ptr<engine::Context> context;
  engine::Label* clock = nullptr;  // the running scene's
};

// One way of drawing it: a window with its renderer.
struct Screen {
  std::unique_ptr<engine::sdl::Display> display;
  std::unique_ptr<engine::sdl::SdlCanvas> canvas;
};

// The busy search on `background`; `clock` gets its first label.
std::unique_ptr<engine::Scene> busyScene(const char* background, engine::Label** clock) {
  auto scene = engine::Scene::create("DrawBench");
  auto layer = std::make_unique<engine::Layer>();
  layer->init();
  auto addSprite = [&layer](const Placed& p) {
    auto sprite = engine::Sprite::create(p.picture);
    sprite->setPosition(p.x, p.y);
    sprite->setScale(p.scale);
    layer->addChild(std::move(sprite));
  };
  addSprite({background, 512, 384, 1});
  for (const Placed& p : busySprites()) addSprite(p);
  *clock = nullptr;
  for (const PlacedLabel& l : kLabels) {
    auto label = engine::Label::create(l.text, l.font, l.size);
    label->setPosition(l.x, l.y);
    engine::Label* added = layer->addChild(std::move(label), 10);
    if (!*clock) *clock = added;
  }
  scene->addChild(std::move(layer));
  return scene;
}

std::unique_ptr<World> makeWorld(std::string* error) {
  auto world = std::make_unique<World>();
  world->runtime = engine::sdl::SdlRuntime::start(error);
  if (!world->runtime) return nullptr;
  engine::ContextConfig config;
  config.windowSize = kWindow;
  config.assetRoot = DETECTIVE_ASSET_OUTPUT_DIR;
  config.storeFile = world->folder.path() / "settings.json";
  world->context = std::make_unique<engine::Context>(std::move(config));
  engine::Director& director = world->context->director();
  director.runWithScene(busyScene("Case_1_Bg.png", &world->clock));
  director.step(kFrame);
  return world;
}

enum class Path { HostDefault, Software };

std::unique_ptr<Screen> openScreen(World& world, Path path, std::string* error) {
  auto screen = std::make_unique<Screen>();
  if (path == Path::HostDefault) {
    // The host's own options (desktop_host.cpp), so the renderer is the one it would pick here.
    screen->display = engine::sdl::Display::open({.window = kWindow, .title = "draw bench"}, error);
  } else {
    // The window surface as plain memory: otherwise SDL may hand it to a GL texture on other
    // threads, and the frame's cost would hide outside the measured thread. Only for this window;
    // a value in the environment still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    screen->display = engine::sdl::Display::open(
        {.window = kWindow, .title = "draw bench (software)", .software = true, .resizable = false},
        error);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  }
  if (!screen->display) return nullptr;
  screen->canvas = std::make_unique<engine::sdl::SdlCanvas>(
      screen->display->renderer(),
      engine::sdl::canvasLookups(*world.context, [](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
      }));
  return screen;
}

void drawFrame(World& world, Screen& screen) {
  std::string error;
  screen.display->beginFrame(world.context->director().winSize(), &error);
  world.context->director().draw(*screen.canvas);
  screen.display->compose();
  screen.display->waitUntilDrawn();
  screen.display->present();
}

// Steady: every text is already rendered, as in most frames.
void drawBusySearchFrame(benchmark::State& state, World& world, Screen& screen) {
  drawFrame(world, screen);  // the first frame decodes the pictures and renders the texts
  for (auto _ : state) drawFrame(world, screen);
  state.SetLabel(std::string("renderer=") + screen.display->rendererName());
  state.counters["sprites"] = static_cast<double>(busySprites().size() + 1);  // and the background
  state.counters["labels"] = static_cast<double>(std::size(kLabels));
  // Proof that the frame really holds what it claims: pictures decoded, texts rendered.
  state.counters["decoded"] = screen.canvas->pictures().decodeCount();
  state.counters["texts"] = screen.canvas->texts().renderCount();
}

// The clock label changes every frame, so one text is rendered again each time (the worst case; the
// game's clock changes once a second).
void drawBusySearchFrameWithChangingClock(benchmark::State& state, World& world, Screen& screen) {
  int tick = 0;
  for (auto _ : state) {
    world.clock->setString("00:" + std::to_string(10 + tick++ % 50));
    drawFrame(world, screen);
  }
  state.SetLabel(std::string("renderer=") + screen.display->rendererName());
}

// Halfway through a cross-fade from the running search to another as busy: both scenes drawn each
// frame. The fade runs to its end afterwards, so the scene that stays is a plain busy search again.
void drawFadingSearchFrame(benchmark::State& state, World& world, Screen& screen) {
  constexpr float kFadeSeconds = 2;
  engine::Director& director = world.context->director();
  engine::Label* incomingClock = nullptr;
  director.replaceSceneWithFade(busyScene("Case_2_Bg.png", &incomingClock), kFadeSeconds);
  director.step(kFrame);  // the incoming scene enters; the fade starts
  director.step(engine::toMicros(kFadeSeconds / 2) - kFrame);
  drawFrame(world, screen);  // the incoming scene's pictures are decoded, its texts rendered
  for (auto _ : state) drawFrame(world, screen);
  state.SetLabel(std::string("renderer=") + screen.display->rendererName());
  director.step(engine::toMicros(kFadeSeconds));
  world.clock = incomingClock;
}

void registerFor(const std::string& pathName, World& world, Screen& screen) {
  using Measure = void (*)(benchmark::State&, World&, Screen&);
  const std::pair<const char*, Measure> measures[] = {
      {"DrawBusySearchFrame/", drawBusySearchFrame},
      {"DrawBusySearchFrameWithChangingClock/", drawBusySearchFrameWithChangingClock},
      {"DrawFadingSearchFrame/", drawFadingSearchFrame},
  };
  for (const auto& [name, measure] : measures) {
    // Wall time: an accelerated renderer may do its part on other threads.
    benchmark::RegisterBenchmark((name + pathName).c_str(),
                                 [&world, &screen, measure = measure](benchmark::State& state) {
                                   measure(state, world, screen);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto world = makeWorld(&error);
  auto hostDefault = world ? openScreen(*world, Path::HostDefault, &error) : nullptr;
  auto software = hostDefault ? openScreen(*world, Path::Software, &error) : nullptr;
  if (!software) {
    std::fprintf(stderr, "draw bench: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "draw bench: host default renderer \"%s\", software path \"%s\"\n",
               hostDefault->display->rendererName(), software->display->rendererName());
  registerFor("host-default", *world, *hostDefault);
  registerFor("software", *world, *software);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
