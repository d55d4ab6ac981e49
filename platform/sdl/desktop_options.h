#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry/geometry.h"

namespace engine::sdl {

// What the desktop host is asked to do, from its command line.
struct DesktopOptions {
  struct Screenshot {
    double atSeconds = 0;  // game time
    std::filesystem::path file;
  };

  Size window{1024, 768};
  std::optional<std::filesystem::path> assets;
  std::optional<std::filesystem::path> store;
  std::optional<std::filesystem::path> script;
  std::optional<std::string> start;  // a screen shown in place of the title (QA)
  std::optional<double> seconds;     // quit after this much game time
  std::vector<Screenshot> screenshots;
  int fps = 60;
  bool fixedStep = false;  // exactly 1/fps of game time per frame, no waiting
  // For tests: at this game time the host posts the event that closing the window posts.
  std::optional<double> closeWindowAt;
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  std::optional<DesktopOptions> options;  // none when the command line is wrong
  std::string error;                      // what is wrong, for the user
};

// `args` are the arguments after the program name.
ParsedOptions parseDesktopOptions(const std::vector<std::string>& args);
std::string desktopUsage(const std::string& program);

}  // namespace engine::sdl
