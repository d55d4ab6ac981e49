#include "platform/sdl/desktop_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/audio/audio_device.h"
#include "platform/host/screen_registry.h"
#include "platform/sdl/context_lookups.h"
#include "platform/sdl/desktop_input.h"
#include "platform/sdl/desktop_paths.h"
#include "platform/sdl/display.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/mixer_audio_device.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_input_event.h"
#include "platform/sdl/sdl_runtime.h"

namespace engine::sdl {
namespace {

void writeLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

// The host's own lines carry a prefix so they stand apart from the game's log.
void hostLog(const std::string& line) {
  writeLine("desktop: " + line);
}

std::string sizeText(Size size) {
  return std::to_string(static_cast<int>(size.width)) + "x" +
         std::to_string(static_cast<int>(size.height));
}

std::optional<std::vector<ScriptCommand>> readScript(const std::filesystem::path& file,
                                                     std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    *error = "cannot read the script " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string reason;
  auto commands = parseScript(text.str(), &reason);
  if (!commands) *error = file.string() + ": " + reason;
  return commands;
}

std::unique_ptr<AudioDevice> openSound(MixerAudioDevice** mixer) {
  std::string error;
  if (auto device = MixerAudioDevice::open(currentContextSounds(), hostLog, &error)) {
    *mixer = device.get();
    return device;
  }
  hostLog("no sound, playing silently: " + error);
  return std::make_unique<NullAudioDevice>();
}

void prepareStoreFolder(const std::filesystem::path& storeFile) {
  const auto folder = storeFile.parent_path();
  if (folder.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
    hostLog("cannot create " + folder.string() + ": " + error.message() +
            "; progress is not saved");
}

// Screenshots still to take, earliest first.
class ScreenshotQueue {
 public:
  explicit ScreenshotQueue(std::vector<DesktopOptions::Screenshot> shots)
      : shots_(std::move(shots)) {
    std::stable_sort(shots_.begin(), shots_.end(),
                     [](const auto& a, const auto& b) { return a.atSeconds < b.atSeconds; });
  }
  // Takes every screenshot that is due at game time `now` from the composed window.
  void takeDue(double now, Display& display) {
    while (!shots_.empty() && shots_.front().atSeconds <= now + 1e-9) {
      std::string error;
      if (display.saveScreenshot(shots_.front().file, &error))
        hostLog("screenshot " + shots_.front().file.string() + " at " + std::to_string(now) + " s");
      else
        hostLog("screenshot failed: " + error);
      shots_.erase(shots_.begin());
    }
  }
  void reportMissed(double now) const {
    for (const auto& shot : shots_)
      hostLog("screenshot " + shot.file.string() + " not taken: the run ended at " +
              std::to_string(now) + " s");
  }

 private:
  std::vector<DesktopOptions::Screenshot> shots_;
};

}  // namespace

std::optional<DesktopPlan> planDesktopRun(const DesktopOptions& options,
                                          const DesktopDefaults& defaults, std::string* error) {
  DesktopPlan plan;
  plan.assetRoot = chooseAssetRoot(options.assets, defaults.builtAssets, defaults.binaryFolder);
  std::error_code fsError;
  if (!std::filesystem::is_directory(plan.assetRoot, fsError)) {
    *error = "no asset folder at " + plan.assetRoot.string() + " (give one with --assets DIR)";
    return std::nullopt;
  }
  plan.storeFile = options.store
                       ? *options.store
                       : defaultStoreFile(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (options.script) {
    plan.script = readScript(*options.script, error);
    if (!plan.script) return std::nullopt;
  }
  return plan;
}

int runDesktop(const DesktopOptions& options, const DesktopPlan& plan,
               HostSession::AppFactory makeApp) {
  QuitSignals signals;
  std::string error;
  const auto runtime = SdlRuntime::start(&error);
  if (!runtime) {
    hostLog(error);
    return 1;
  }
  const auto display = Display::open({options.window}, &error);
  if (!display) {
    hostLog(error);
    return 1;
  }
  hostLog("window " + sizeText(options.window) + ", " + SDL_GetCurrentVideoDriver() + " video, " +
          display->rendererName() + " renderer");

  MixerAudioDevice* mixer = nullptr;
  ContextConfig config;
  config.windowSize = options.window;
  config.assetRoot = plan.assetRoot;
  config.storeFile = plan.storeFile;
  config.audioDevice = openSound(&mixer);
  config.logSink = writeLine;
  config.openURL = [](const std::string& url) { hostLog("open url " + url); };
  prepareStoreFolder(plan.storeFile);
  HostSession session(std::move(config), std::move(makeApp));
  Context& engine = session.context();

  SdlCanvas canvas(display->renderer(), canvasLookups(engine, hostLog));
  // Scene changes on stderr tell a player (or a test driving the window) where the game is.
  engine.director().setSceneObserver(
      [](const std::string& from, const std::string& to, std::optional<float> fade) {
        hostLog("scene " + (from.empty() ? std::string("(start)") : from) + " -> " + to +
                (fade ? " fade=" + std::to_string(*fade) : std::string()));
      });
  ScreenRegistry screens;
  session.application().registerScreens(screens);
  if (options.start && !screens.contains(*options.start)) {
    std::string known;
    for (const std::string& name : screens.names()) known += (known.empty() ? "" : ", ") + name;
    hostLog("unknown screen \"" + *options.start + "\"; known screens: " + known);
    return 2;
  }
  if (!session.start()) {
    hostLog("the game could not start");
    session.quit();
    return 1;
  }
  if (options.start) engine.director().replaceScene(screens.make(*options.start));

  std::optional<ScriptPlayer> player;
  if (plan.script)
    player.emplace(*plan.script, [](const std::string& tree) { std::fputs(tree.c_str(), stdout); });
  DesktopInput input([&display](Point window) { return display->toView(window); });
  FrameClock clock(options.fps, options.fixedStep);
  ScreenshotQueue screenshots(options.screenshots);
  bool closePosted = false;
  std::string reason = "the window was closed";

  for (;;) {
    if (signals.requested()) {
      reason = "a quit signal arrived";
      break;
    }
    SDL_Event event;
    bool closed = false;
    while (SDL_PollEvent(&event))
      closed = input.handle(fromSdl(event), session) == DesktopInput::Outcome::Quit || closed;
    if (closed) break;

    const Micros dt = clock.nextStep();
    if (player) {
      player->beforeFrame(session, dt);
      if (player->quitRequested()) {
        reason = "the script quit";
        break;
      }
    }
    session.frame(dt);
    if (mixer)
      for (const unsigned id : mixer->takeFinished()) engine.audio().effectFinished(id);

    std::string drawError;
    if (!display->beginFrame(engine.director().winSize(), &drawError)) {
      hostLog(drawError);
      reason = "drawing failed";
      break;
    }
    engine.director().draw(canvas);
    display->compose();
    const double now = toSeconds(engine.director().now());
    screenshots.takeDue(now, *display);
    display->present();

    if (session.ended()) {
      reason = "the game ended";
      break;
    }
    if (player && player->finished()) {
      reason = "the script ended";
      break;
    }
    if (options.seconds && now >= *options.seconds - 1e-9) {
      reason = "the time given with --seconds ran out";
      break;
    }
    if (options.closeWindowAt && !closePosted && now >= *options.closeWindowAt - 1e-9) {
      SDL_Event close{};
      close.type = SDL_QUIT;
      SDL_PushEvent(&close);
      closePosted = true;
    }
    clock.waitForNextFrame();
  }

  const double end = toSeconds(engine.director().now());
  screenshots.reportMissed(end);
  session.quit();
  hostLog("quit at " + std::to_string(end) + " s: " + reason);
  return 0;
}

}  // namespace engine::sdl
