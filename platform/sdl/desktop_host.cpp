#include "platform/sdl/desktop_host.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/audio/audio_device.h"
#include "platform/host/screen_registry.h"
#include "platform/sdl/context_lookups.h"
#include "platform/sdl/desktop_paths.h"
#include "platform/sdl/display.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/host_log.h"
#include "platform/sdl/mixer_audio_device.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_runtime.h"

namespace engine::sdl {
namespace {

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
  config.logSink = writeLogLine;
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

  FrameLoop loop(options, plan.script, {session, *display, canvas, mixer});
  const std::string reason = loop.run(signals);
  session.quit();
  hostLog("quit at " + std::to_string(toSeconds(engine.director().now())) + " s: " + reason);
  return 0;
}

}  // namespace engine::sdl
