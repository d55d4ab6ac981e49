// The desktop game: a window, the mouse as a finger, sound through the mixer, progress in the
// per-user data folder.
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "platform/host/asset_root.h"
#include "platform/sdl/desktop_host.h"
#include "platform/sdl/desktop_options.h"

#ifndef DETECTIVE_ASSET_OUTPUT_DIR
#define DETECTIVE_ASSET_OUTPUT_DIR ""
#endif

int main(int argc, char** argv) {
  // With argc at 0, argv[0] is a null pointer, and building a std::string from null is undefined,
  // so a fixed name stands in.
  const std::string program = argc > 0 ? argv[0] : "detective";
  // The program name is skipped only when there is one: argc 3 yields two arguments, while argc 0
  // yields an empty list.
  const auto parsed = engine::sdl::parseDesktopOptions(
      std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(),
                 engine::sdl::desktopUsage(program).c_str());
    return engine::sdl::kExitBadCommandLine;
  }
  if (parsed.options->help) {
    std::fputs(engine::sdl::desktopUsage(program).c_str(), stdout);
    return engine::sdl::kExitOk;
  }
  if (parsed.options->version) {
    std::puts("detective " DETECTIVE_VERSION);
    return engine::sdl::kExitOk;
  }
  std::string error;
  // A refused plan ends the run here, before runDesktop is entered. It shares the exit code of a
  // failed parse but prints the message without the usage text.
  const auto plan = engine::sdl::planDesktopRun(
      *parsed.options, {engine::programFolder(program.c_str()), DETECTIVE_ASSET_OUTPUT_DIR},
      &makeGameApplication, &error);
  if (!plan) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
    return engine::sdl::kExitBadCommandLine;
  }
  return engine::sdl::runDesktop(*parsed.options, *plan, &makeGameApplication);
}
