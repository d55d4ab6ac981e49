#include "platform/sdl/desktop_host.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/audio/audio_device.h"
#include "platform/files/whole_file.h"
#include "platform/host/quit_signals.h"
#include "platform/host/scene_change_text.h"
#include "platform/host/start_screen.h"
#include "platform/log/visible_text.h"
#include "platform/sdl/context_lookups.h"
#include "platform/sdl/desktop_paths.h"
#include "platform/sdl/display.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/host_log.h"
#include "platform/sdl/loaded_libraries.h"
#include "platform/sdl/mixer_audio_device.h"
#include "platform/sdl/player_notice.h"
#include "platform/sdl/save_trouble.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/store/store_path.h"

namespace engine::sdl {
namespace {

std::string sizeText(Size size) {
  return std::to_string(static_cast<int>(size.width)) + "x" +
         std::to_string(static_cast<int>(size.height));
}

// The script's commands, read from the file a line at a time, or none with the reason.
std::optional<std::vector<ScriptCommand>> loadScript(const std::filesystem::path& file,
                                                     std::string* error) {
  const auto unreadable = [&](const std::string& reason) {
    *error = "cannot read the script " + quotedPath(file.string()) + ": " + reason;
    return std::nullopt;
  };
  std::string reason;
  auto in = openRegularFile(file, &reason);
  if (!in) return unreadable(reason);
  ScriptReading reading = readScript(*in);
  if (reading.unreadable) return unreadable(reading.error);
  if (!reading.commands) *error = quotedPath(file.string()) + ": " + reading.error;
  return std::move(reading.commands);
}

// The mixer when the machine has sound, else silence. `mixer` points at the same device (it does
// not own it): the frame loop collects from it the effects that played out.
struct Sound {
  std::unique_ptr<AudioDevice> device;
  MixerAudioDevice* mixer = nullptr;
};

Sound openSound() {
  std::string error;
  if (auto mixer = MixerAudioDevice::open(currentContextSounds(), hostLog, &error)) {
    MixerAudioDevice* playing = mixer.get();
    return {std::move(mixer), playing};
  }
  hostLog("no sound, playing silently: " + error);
  return {std::make_unique<NullAudioDevice>(), nullptr};
}

// Scene changes on stderr tell a player (or a test driving the window) where the game is.
void logSceneChanges(Director& director) {
  director.setSceneObserver(
      [](const std::string& from, const std::string& to, std::optional<float> fade) {
        hostLog(formatSceneChange(from, to, fade));
      });
}

void prepareStoreFolder(const std::filesystem::path& storeFile, SaveTrouble& trouble) {
  const auto folder = storeFile.parent_path();
  if (folder.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) trouble.folderNotMade(folder, error.message());
}

// A failed save is told to the player (once) and makes the run's exit code say so.
void watchSaves(HostSession& session, SaveTrouble& trouble) {
  session.setSaveObserver([&session, &trouble](HostSession::Save, bool written) {
    if (written) return;
    const SettingsStore& store = session.context().store();
    trouble.writeFailed(store.file(), store.writeError());
  });
}

// The code of a run that played: a failed save comes first, then a failed screenshot.
int exitCodeOf(const HostSession& session, const FrameLoop& loop) {
  if (session.saveFailed()) return kExitSaveFailed;
  if (loop.screenshotFailed()) return kExitScreenshotFailed;
  return kExitOk;
}

// The lock on the settings file, taken before the window opens or the file is read; none, once the
// player has been told, when another copy of the game has it. Without a file to keep, the game
// plays without saving and says so.
std::optional<StoreClaim> claimStore(const std::filesystem::path& storeFile,
                                     const PlayerNotice& notice, SaveTrouble& trouble) {
  if (storeFile.empty()) {
    const std::string reason =
        "there is no home folder to keep the settings in (HOME is unset or empty, and the "
        "password database names none)";
    trouble.nowhereToSave(reason);
    return StoreClaim::withoutSaving(reason);
  }
  std::string busy;
  auto claim = StoreClaim::take(storeFile, &busy);
  if (!claim) tellPlayer(notice, "The game is already open", busy);
  return claim;
}

}  // namespace

std::optional<DesktopPlan> planDesktopRun(const DesktopOptions& options, const AssetPlaces& places,
                                          const HostSession::AppFactory& makeApp,
                                          std::string* error) {
  DesktopPlan plan;
  plan.assetRoot = chooseAssetRoot(options.assets, places);
  std::error_code fsError;
  if (!std::filesystem::is_directory(plan.assetRoot, fsError)) {
    *error = "no asset folder at " + quotedPath(plan.assetRoot.string()) +
             " (give one with --assets DIR)";
    return std::nullopt;
  }
  if (options.store) {
    plan.storeFile = *options.store;
  } else {
    const std::optional<std::string> account = accountHomeFolder();
    plan.storeFile = defaultStoreFile(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                                      account ? account->c_str() : nullptr)
                         .value_or(std::filesystem::path());
  }
  if (const auto problem =
          plan.storeFile.empty() ? std::nullopt : notASettingsFile(plan.storeFile)) {
    *error = "cannot use the settings file: " + *problem;
    return std::nullopt;
  }
  if (options.script) {
    plan.script = loadScript(*options.script, error);
    if (!plan.script) return std::nullopt;
  }
  if (options.start) {
    // A wrong name must not cost a window: the screens are asked of an application object made
    // for that alone, which is never started.
    const auto game = makeApp();
    if (const auto problem = StartScreen(*game, options.start).problem()) {
      *error = *problem;
      return std::nullopt;
    }
  }
  return plan;
}

int runDesktop(const DesktopOptions& options, const DesktopPlan& plan,
               HostSession::AppFactory makeApp) {
  QuitSignals signals({SIGINT, SIGTERM});
  const PlayerNotice notice{.fixedStep = options.fixedStep};
  // One notice a run, whichever trouble comes first: no home, no folder, or a failed write.
  SaveTrouble saveTrouble(notice);
  std::optional<StoreClaim> claim = claimStore(plan.storeFile, notice, saveTrouble);
  if (!claim) return kExitBadCommandLine;
  std::string error;
  const auto runtime = SdlRuntime::start(&error);
  if (!runtime) {
    hostLog(error);
    return kExitCouldNotStart;
  }
  const auto display = Display::open({.window = options.window}, &error);
  if (!display) {
    hostLog(error);
    return kExitCouldNotStart;
  }
  hostLog("window " + sizeText(options.window) + ", " + SDL_GetCurrentVideoDriver() + " video, " +
          display->rendererName() + " renderer");

  Sound sound = openSound();
  keepLoadedLibrariesForLeakCheck();  // the drivers for video and sound are loaded by now
  ContextConfig config;
  config.windowSize = options.window;
  config.assetRoot = plan.assetRoot;
  config.storeFile = plan.storeFile;
  config.storeClaim = std::move(*claim);
  config.audioDevice = std::move(sound.device);
  config.logSink = writeLogLine;
  config.openURL = [](const std::string& url) { hostLog("open url " + url); };
  prepareStoreFolder(plan.storeFile, saveTrouble);
  HostSession session(std::move(config), std::move(makeApp));
  watchSaves(session, saveTrouble);
  Context& engine = session.context();

  SdlCanvas canvas(display->renderer(), canvasLookups(engine, hostLog));
  logSceneChanges(engine.director());
  // planDesktopRun has refused an unknown name before any window opened.
  const StartScreen start(session.application(), options.start);
  if (!session.start()) {
    hostLog("the game could not start");
    session.quit();
    return kExitCouldNotStart;
  }
  start.open(engine.director());

  FrameLoop loop(options, plan.script, {session, *display, canvas, sound.mixer});
  const std::string reason = loop.run(signals);
  session.quit();
  hostLog("quit at " + std::to_string(toSeconds(engine.director().now())) + " s: " + reason);
  return exitCodeOf(session, loop);
}

}  // namespace engine::sdl
