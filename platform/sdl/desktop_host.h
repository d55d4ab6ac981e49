#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/asset_root.h"
#include "platform/host/host_session.h"
#include "platform/host/script.h"
#include "platform/sdl/desktop_options.h"

namespace engine::sdl {

// The desktop game's exit codes.
constexpr int kExitOk = 0;                // a normal quit, whatever ended the run; --help
constexpr int kExitCouldNotStart = 1;     // no window, or the game did not start
constexpr int kExitBadCommandLine = 2;    // also an unknown --start screen, a settings file in use
constexpr int kExitSaveFailed = 3;        // a save failed or progress is not saved; play went on
constexpr int kExitScreenshotFailed = 4;  // a --screenshot-at that was due could not be written

// Everything a run needs that can be checked before a window opens.
struct DesktopPlan {
  std::filesystem::path assetRoot;
  std::filesystem::path storeFile;  // empty when there is no home folder to keep it in
  std::optional<std::vector<ScriptCommand>> script;
};

// Resolves the folders, reads the script and checks the --start screen against the screens the
// game registers; none, with a message for the user in *error, when the command line asks for
// something that cannot work (a missing asset folder, an unreadable script, an unknown screen).
std::optional<DesktopPlan> planDesktopRun(const DesktopOptions& options, const AssetPlaces& places,
                                          const HostSession::AppFactory& makeApp,
                                          std::string* error);

// Plays the game in a window, from a plan that planDesktopRun made, until the player closes it, the
// game ends, the script or --seconds runs out, or SIGINT/SIGTERM arrives; every way out writes the
// pending settings. Returns one of the exit codes above; of a failed save and a failed screenshot,
// the save's.
int runDesktop(const DesktopOptions& options, const DesktopPlan& plan,
               HostSession::AppFactory makeApp);

}  // namespace engine::sdl
